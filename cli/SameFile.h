#pragma once
// Whether two names, or a name and an open stream, stand for the same file:
// the same device and inode, however the names are spelled (links, "./",
// /dev/stdout, /proc/self/fd/1).

#include <string>

namespace fluvane::cli {

// False when either name names no file.
bool NamesSameFile(const std::string& first, const std::string& second);

// Whether the name stands for the file standard output writes to.
bool NamesStandardOutput(const std::string& name);

}  // namespace fluvane::cli
