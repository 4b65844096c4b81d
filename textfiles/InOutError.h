#pragma once
// The file layer's error codes and their texts, for a system call that failed.

#include <string>

namespace fluvane {

// The message for a file layer error code (2 "ファイルが見つかりません", …).
std::string InOutErrorMessage(int code);

// The file layer's code for a system errno: the code whose text says the same
// thing (ENOENT 2, ENOTDIR 3, EMFILE 4, EACCES 5, ENOSPC 101, …), or one without
// a text of its own (EIO 29, most others their own number).
int InOutErrorCode(int errnoValue);

}  // namespace fluvane
