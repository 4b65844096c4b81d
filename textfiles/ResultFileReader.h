#pragma once
// Reads a result file back: the 74 lines (75 after a run that gave up) in
// Shift-JIS with CRLF (or LF alone, after a conversion), numbers with either
// decimal separator.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Errors.h"
#include "textfiles/ResultRecord.h"

namespace fluvane {

// A result file is about 8 KB; anything much larger is refused unread.
inline constexpr std::size_t kMostResultFileBytes = 1024 * 1024;

// A file that is not a result file; the message names the file and the first
// line that does not fit.
class EResultFileFormat : public EFluvaneError {
public:
    using EFluvaneError::EFluvaneError;
};

// The file a run that ended in an error leaves: its input section (lines
// 1–16) and nothing after it. The message says so; the inputs are those of
// the run, in entry-field order.
class EResultFileOfFailedRun : public EResultFileFormat {
public:
    EResultFileOfFailedRun(const std::string& fileName, const std::array<double, kParameterCount>& inputs);
    const std::array<double, kParameterCount>& Inputs() const { return inputs_; }

private:
    std::array<double, kParameterCount> inputs_;
};

// The record the bytes describe; fileName is only used in messages. The
// positions and land lengths come from the file's W, Lin and Lend; the file
// holds neither the sweep count nor the outflow's standard deviation.
TResultRecord ParseResultFile(std::string_view bytes, const std::string& fileName);

// Reads and parses the file; EResultFileFormat also when it cannot be read.
TResultRecord ReadResultFile(const std::string& path);

}  // namespace fluvane
