#pragma once
// Which file a name or descriptor stands for, and where a file's replacement is
// made: shared by the writers that replace a file whole by renaming a
// temporary file over it.

#include <sys/stat.h>

#include <optional>
#include <string>

namespace fluvane {

// One file: the same device and inode, whatever the names.
bool SameFile(const struct stat& a, const struct stat& b);

// The program's standard input, output or error is open on the file, so its
// descriptor must keep pointing at it: a rename must not put another file in
// its place.
bool IsStandardStream(const struct stat& file);

// The name with every link resolved; nothing when it cannot be resolved.
std::optional<std::string> ResolvedPath(const std::string& name);

// ".<name>.XXXXXX" in the file's own folder, for mkstemp: the rename stays
// within one file system, and the leftovers of a killed run are recognisable.
std::string TemporaryTemplateBeside(const std::string& path);

}  // namespace fluvane
