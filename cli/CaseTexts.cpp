/*
 * Builds the texts a calculation run takes: kParameterCount parameter texts followed by the result
 * file name, taken either from the default case or from a data file.
 */
#include "cli/CaseTexts.h"

#include <algorithm>

#include "cli/ConsoleOutput.h"
#include "run/DefaultCase.h"
#include "run/UnitNotices.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/DataFile.h"

namespace fluvane::cli {

TEntryTexts DefaultCaseTexts(const std::string& resultFileName, char decimalSeparator) {
    TEntryTexts texts = kDefaultEntryTexts;
    // Only '.' characters are replaced, so the default values are written with the given decimal
    // separator.
    for (int k = 0; k < kParameterCount; ++k) std::replace(texts[k].begin(), texts[k].end(), '.', decimalSeparator);
    texts[kParameterCount] = resultFileName;
    return texts;
}

std::optional<TEntryTexts> DataFileCaseTexts(const std::string& path, const std::string& resultFileName) {
    const std::optional<TDataLines> lines = ReadDataLines(path);
    // A file that cannot be opened and a file without valid values get different messages; only
    // the second names the path.
    if (!lines) {
        WriteMessageLine(kDataFileCannotOpenMessage);
        return std::nullopt;
    }
    const std::optional<TDataValues> values = ExtractDataValues(*lines);
    if (!values) {
        WriteMessageLine(NotCorrectDataFileMessage(path));
        return std::nullopt;
    }
    // Unit notices are printed but do not stop the texts from being formed.
    for (const std::string& notice : UnitNotices(*lines, ProgramDecimalSeparator())) WriteMessageLine(notice);
    TEntryTexts texts;
    for (int k = 0; k < kParameterCount; ++k) texts[k] = (*values)[k];
    texts[kParameterCount] = resultFileName;
    return texts;
}

}  // namespace fluvane::cli
