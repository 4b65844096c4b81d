#pragma once
// How the main window asks the user for a data file.

#include <QString>
#include <optional>

class TDataFileChooser {
public:
    virtual ~TDataFileChooser() = default;
    // Opens in the directory; the full path of the one file chosen, or nothing
    // when the user cancels.
    virtual std::optional<QString> ChooseDataFile(const QString& directory) = 0;
};
