#pragma once
// A progress bar on standard error, drawn only when standard error is a terminal.

#include <cstddef>

namespace fluvane {

class TProgressBar {
public:
    TProgressBar();
    ~TProgressBar();  // clears the bar's line
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    // Redraws when the shown per mille changes; called one call at a time.
    void Show(std::size_t done, std::size_t total);

private:
    bool enabled_;
    bool drawn_ = false;
    long shownPerMille_ = -1;
};

}  // namespace fluvane
