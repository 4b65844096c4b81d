/*
 * Draws the browser's small pictures with QPainter: folders in closed, open and lit forms, and one
 * picture for each drive kind. Every picture is drawn in 16-unit coordinates on a pixmap scaled by
 * 1 or 2. Both pixmaps go into one icon.
 */
#include "ui/browser/BrowserIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Every drawing coordinate below lies on this 16-by-16 grid.
constexpr int kSize = 16;

const QColor kFolderYellow(240, 200, 80);
const QColor kFolderEdge(150, 110, 20);

// Each picture is drawn on the 16-pixel grid, at 1× and at 2× for screens with
// two device pixels per layout pixel.
QPixmap BlankPicture(int scale) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    // A new pixmap's contents are undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawFolderBack(QPainter& painter) {
    painter.setPen(kFolderEdge);
    // darker(115) divides the yellow's brightness by 1.15, so the back reads as lying behind the
    // front.
    painter.setBrush(kFolderYellow.darker(115));
    painter.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7, 4}, {14, 4}, {14, 13}, {1, 13}}));
}

QPixmap FolderPicture(bool open, const QColor& paper, int scale) {
    QPixmap pixmap = BlankPicture(scale);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    DrawFolderBack(painter);
    // A closed folder is covered by a plain front rectangle over its lower part, hiding the
    // inside.
    if (!open) {
        painter.setBrush(kFolderYellow);
        painter.drawRect(QRectF(1, 6, 13, 7));
        return pixmap;
    }
    // An open folder shows a strip of paper in the given colour. The slanted front flap drawn next
    // covers its lower half.
    painter.fillRect(QRectF(3, 5, 10, 5), paper);
    painter.setBrush(kFolderYellow);
    painter.drawPolygon(QPolygonF({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
    return pixmap;
}

QPixmap DrivePicture(TDriveKind kind, int scale) {
    QPixmap pixmap = BlankPicture(scale);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    // Antialiasing smooths the round disc and the half-pixel edges below.
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case TDriveKind::Optical:
        painter.setPen(QColor(110, 110, 130));
        painter.setBrush(QColor(215, 220, 235));
        painter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(8, 8), 1.8, 1.8);
        return pixmap;
    case TDriveKind::Ram:
        painter.setPen(QColor(20, 60, 20));
        painter.setBrush(QColor(40, 130, 60));
        painter.drawRect(QRectF(1.5, 4.5, 13, 7));
        painter.setBrush(QColor(30, 30, 30));
        // x runs 3, 7, 11: three dark chips on the green board.
        for (int x = 3; x <= 11; x += 4) painter.drawRect(QRectF(x, 6, 2, 4));
        return pixmap;
    // Fixed, Removable and Network fall out of the switch into the shared box below.
    default:
        break;
    }
    // Fixed, removable and network drives share a box; the details tell them apart.
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(QRectF(1.5, 5.5, 13, 6));
    if (kind == TDriveKind::Fixed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 200, 0));
        painter.drawRect(QRectF(11, 9, 2, 1.5));
    } else if (kind == TDriveKind::Removable) {
        painter.setPen(QColor(40, 40, 40));
        painter.drawLine(QPointF(4, 8), QPointF(12, 8));
    } else {
        painter.setPen(QPen(QColor(0, 80, 180), 1.5));
        painter.drawLine(QPointF(8, 11.5), QPointF(8, 15));
        painter.drawLine(QPointF(3, 15), QPointF(13, 15));
    }
    return pixmap;
}

// The icon holds the picture at 16 and at 32 pixels, and Qt chooses between them by the size asked
// for.
template <typename Draw>
QIcon AtOneAndTwoTimes(Draw draw) {
    QIcon icon(draw(1));
    icon.addPixmap(draw(2));
    return icon;
}

}  // namespace

QIcon ClosedFolderIcon() {
    return AtOneAndTwoTimes([](int scale) { return FolderPicture(false, Qt::white, scale); });
}

QIcon OpenFolderIcon() {
    return AtOneAndTwoTimes([](int scale) { return FolderPicture(true, Qt::white, scale); });
}

// The current folder is open and lit, so the eye finds where the list stands.
QIcon CurrentFolderIcon() {
    // The lit paper colour is the only difference from the open folder.
    return AtOneAndTwoTimes([](int scale) { return FolderPicture(true, QColor(120, 200, 255), scale); });
}

QIcon DriveIcon(TDriveKind kind) {
    return AtOneAndTwoTimes([kind](int scale) { return DrivePicture(kind, scale); });
}
