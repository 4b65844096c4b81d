/*
 * Draws a textual bar on standard error only when standard error is a terminal, redraws it only
 * when the per mille done changes, and blanks the line on destruction if anything was drawn.
 */
#include "cli/ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace fluvane {

namespace {
constexpr int kBarWidth = 40;
}

TProgressBar::TProgressBar() : enabled_(isatty(STDERR_FILENO) == 1) {}

TProgressBar::~TProgressBar() {
    if (drawn_) std::fprintf(stderr, "\r%*s\r", kBarWidth + 40, "");
}

void TProgressBar::Show(std::size_t done, std::size_t total) {
    if (!enabled_ || total == 0) return;
    // With 3 of 7 done the per mille is 428, so 17 of the 40 marks are filled.
    const long perMille = static_cast<long>(done * 1000 / total);
    if (perMille == shownPerMille_) return;
    shownPerMille_ = perMille;
    const int filled = static_cast<int>(perMille * kBarWidth / 1000);
    const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
    std::fprintf(stderr, "\r[%s] %zu/%zu", bar.c_str(), done, total);
    std::fflush(stderr);
    drawn_ = true;
}

}  // namespace fluvane
