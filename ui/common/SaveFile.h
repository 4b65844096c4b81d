#pragma once
// Writing a file the menus save or export, and telling how it went. The whole
// content is made in memory first and then written into a temporary file
// beside the target, which is renamed over it only once every byte is on disk
// and the file is closed: a full disk or any other failure leaves the old file
// as it was (or no file), never a truncated one.

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QIODevice;
class QStatusBar;

namespace fluvane {
class TRunMessages;
}

// Why a file could not be written; nothing when it was written whole.
using TWriteFailure = std::optional<QString>;

// The bytes as given, nothing added.
TWriteFailure WriteFileBytes(const QString& path, const std::string& bytes);

// The content that draw puts into a memory device, once draw reports no
// failure of its own.
TWriteFailure WriteFileDrawn(const QString& path, const std::function<TWriteFailure(QIODevice&)>& draw);

// A written file is named for a few seconds in the status bar, a failure in
// the error box with its reason. Returns whether the file was written.
bool TellWritten(const TWriteFailure& failure, const QString& path, QStatusBar& status,
                 fluvane::TRunMessages& messages);
