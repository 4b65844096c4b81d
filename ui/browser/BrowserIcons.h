#pragma once
// The small pictures of the drive selector and the directory list.

#include <QIcon>

enum class TDriveKind { Fixed, Removable, Network, Optical, Ram };

QIcon ClosedFolderIcon();
QIcon OpenFolderIcon();
QIcon CurrentFolderIcon();
QIcon DriveIcon(TDriveKind kind);
