#include "cli/ConsoleOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "textfiles/SystemFile.h"

namespace fluvane::cli {

namespace {

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

std::string EscapeControlBytes(const std::string& text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsControlByte(byte)) {
            escaped += c;
            continue;
        }
        escaped += "\\x";
        escaped += kHexDigits[byte >> 4];
        escaped += kHexDigits[byte & 0xF];
    }
    return escaped;
}

// A message that cannot be written has nowhere else to go: it is dropped.
void WriteMessageLine(const std::string& text) { WriteAll(STDERR_FILENO, EscapeControlBytes(text) + '\n'); }

// A standard output that was closed from the start and never written to is no
// failure; anything written that did not arrive is.
bool FinishStandardOutput() {
    std::cout.flush();
    errno = 0;
    bool delivered = std::fflush(stdout) == 0 && !std::ferror(stdout) && !std::cout.fail();
    int failure = errno;
    if (std::fclose(stdout) != 0 && errno != EBADF && delivered) {
        delivered = false;
        failure = errno;
    }
    if (delivered) return true;
    WriteMessageLine(std::string("Standard output could not be written: ") +
                     (failure != 0 ? std::strerror(failure) : "write error"));
    return false;
}

}  // namespace fluvane::cli
