#include "textfiles/WholeFileWrite.h"

#include "textfiles/OutputFile.h"

namespace fluvane {

// Returns Open's reason when the file cannot be opened; otherwise the result of Finish is the
// result of the whole write.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes) {
    TOutputFile file;
    if (std::optional<std::string> failure = file.Open(path)) return failure;
    file.Write(bytes);
    return file.Finish();
}

}  // namespace fluvane
