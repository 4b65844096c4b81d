#pragma once
// The result file: an input section written before the analysis and a result
// section appended after it. Shift-JIS bytes, CRLF after every line.

#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

namespace fluvane {

inline constexpr const char* kFileCannotOpenMessage = "File can not open!";

// Creates or replaces the file with lines 1–16, and hands them to inputSection
// when given. Returns false, touching nothing, when the file cannot be opened;
// throws EInOutError when a write or the close fails. A regular file is
// replaced whole at once (see ReplaceFileContent); other files are emptied and
// written in place.
bool WriteInputData(const TAnalysisParameters& parameters, std::vector<std::string>* inputSection = nullptr);

// Adds lines 17–74, and after a solve that gave up one more line with
// kNotConvergedMessage, to the existing file. Given the input section that
// WriteInputData wrote, a regular file is replaced whole by that section and
// these lines; otherwise the lines are appended to whatever the file holds.
// Returns false when the file cannot be opened for appending; throws
// EInOutError when a write or the close fails.
bool WriteResults(const TAnalysisParameters& parameters, const TFlowSolution& solution, SolveOutcome outcome,
                  const std::vector<std::string>* inputSection = nullptr);

// The message for a file layer error code (2 "ファイルが見つかりません", …).
std::string InOutErrorMessage(int code);

// The file layer's code for a system errno: the code whose text says the same
// thing (ENOENT 2, ENOTDIR 3, EMFILE 4, EACCES 5, ENOSPC 101, …), or one without
// a text of its own (EIO 29, most others their own number).
int InOutErrorCode(int errnoValue);

}  // namespace fluvane
