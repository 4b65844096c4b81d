#pragma once
// Writing a file the menus save or export, and telling how it went.

#include <QString>
#include <string>

class QStatusBar;

namespace fluvane {
class TRunMessages;
}

// The bytes as given, nothing added. False when the file cannot be created or
// written whole.
bool WriteFileBytes(const QString& path, const std::string& bytes);

// A written file is named for a few seconds in the status bar, a failure in
// the error box. Returns written.
bool TellWritten(bool written, const QString& path, QStatusBar& status, fluvane::TRunMessages& messages);
