#include "textfiles/InOutError.h"

#include <cerrno>
#include <string>

namespace fluvane {

namespace {

// The file layer's codes that are shown with a text of their own.
const char* OwnText(int code) {
    switch (code) {
        case 2: return "ファイルが見つかりません";
        case 3: return "ファイル名の指定が間違っています";
        case 4: return "オープンしたファイルが多すぎます";
        case 5: return "ファイルへのアクセスが拒否されました";
        case 100: return "ファイルの末尾以降を読み込みました";
        case 101: return "ディスクがいっぱいです";
        case 106: return "入力値が数値ではありません";
        default: return nullptr;
    }
}

// The file layer's code for a write fault: it has no text of its own.
constexpr int kWriteFaultCode = 29;

// Added to an errno whose number is a code with a text it does not mean.
constexpr int kMovedErrnoBase = 1000;

}  // namespace

// An errno becomes the code whose text says the same thing:
//   ENOENT                                  2  file not found
//   ENOTDIR, ENAMETOOLONG, ELOOP, EISDIR,   3  the file name is wrong
//   EINVAL
//   EMFILE, ENFILE                          4  too many open files
//   EACCES, EPERM, EROFS                    5  access denied
//   ENOSPC, EDQUOT                        101  disk full
//   EIO                                    29  write fault ("I/O エラー (29)")
// Every other errno keeps its own number, shown as "I/O エラー (n)", unless that
// number is a code with a text of its own (ESRCH 3, EINTR 4, ENETDOWN 100,
// ENETUNREACH 101, EISCONN 106 on Linux): such an errno becomes 1000 + errno, so
// that it never shows a cause the system did not report.
int InOutErrorCode(int errnoValue) {
    switch (errnoValue) {
        case ENOENT: return 2;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EISDIR:
        case EINVAL: return 3;
        case EMFILE:
        case ENFILE: return 4;
        case EACCES:
        case EPERM:
        case EROFS: return 5;
        case ENOSPC:
        case EDQUOT: return 101;
        case EIO: return kWriteFaultCode;
        default: break;
    }
    if (OwnText(errnoValue) != nullptr) return kMovedErrnoBase + errnoValue;
    return errnoValue;
}

std::string InOutErrorMessage(int code) {
    if (const char* text = OwnText(code)) return text;
    return "I/O エラー (" + std::to_string(code) + ")";
}

}  // namespace fluvane
