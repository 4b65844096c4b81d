/*
 * Gives a test a fresh directory made with mkdtemp under /tmp and makes it the process's current
 * directory until the object is destroyed, when the earlier directory comes back and the new one
 * is removed with all it holds. The free functions read, write and count the lines of files in it
 * as raw bytes.
 */
#pragma once
// A fresh temporary directory that is the process's current directory for the
// life of the object; result files with relative names land in it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fluvane::testing {

class TempDirectory {
public:
    TempDirectory() : previous_(std::filesystem::current_path()) {
        // mkdtemp fills in the six X's of this writable array, and path_ copies the result before
        // the array leaves scope.
        char pattern[] = "/tmp/fluvane-test-XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::current_path(path_);
    }
    ~TempDirectory() {
        // The earlier directory comes back before the removal, and the error_code form of
        // remove_all keeps the destructor from throwing.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline int CountLines(const std::string& bytes) {
    int lines = 0;
    // Only CRLF pairs count. A bare LF, or a last line without CRLF, adds nothing, and each search
    // resumes past the pair it found.
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
    return lines;
}

}  // namespace fluvane::testing
