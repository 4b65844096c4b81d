/*
 * Draws each picture with QPainter on a transparent square image, scaled from a 32-unit design
 * grid to the requested pixel size. The window icon is drawn as cavity, then slot, then arrows, so
 * each later part covers the earlier ones. SharpIcon pairs a 1× and a 2× rendering of any such
 * drawing function.
 */
#include "ui/common/Icons.h"

#include <QPainter>
#include <QPixmap>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Every picture is designed on a grid of this many units and scaled to size.
constexpr double kDesignUnits = 32.0;

QImage TransparentImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Starting fully transparent means only the drawn shapes are visible and the corners show what
    // lies behind.
    image.fill(Qt::transparent);
    return image;
}

void ScaleToDesign(QPainter& painter, int size, bool smooth) {
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // For example, size 64 scales by 2, so the design point (8, 4) lands on pixel (16, 8).
    painter.scale(size / kDesignUnits, size / kDesignUnits);
}

// A filled triangle at tip: two copies of the line from tip towards from, each cut to length and
// turned 30 degrees to either side about tip, give the two back corners.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from, double length) {
    const QLineF shaft(tip, from);
    QLineF side1 = shaft;
    side1.setLength(length);
    side1.setAngle(shaft.angle() + 30);
    QLineF side2 = shaft;
    side2.setLength(length);
    side2.setAngle(shaft.angle() - 30);
    painter.drawPolygon(QPolygonF({tip, side1.p2(), side2.p2()}));
}

// The cavity narrows from the open feed end on the left to the closed far end.
void DrawIconCavity(QPainter& painter) {
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(QColor(0, 128, 128));
    painter.drawEllipse(QRectF(27, 5, 2, 4));
    painter.drawPolygon(QPolygonF({{8, 4}, {28, 5}, {28, 9}, {8, 16}}));
    painter.drawEllipse(QRectF(4.5, 4, 7, 12));
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(QRectF(6.5, 6.5, 3, 7));
}

void DrawIconSlot(QPainter& painter) {
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPolygon(QPolygonF({{10, 15}, {28, 8.5}, {31, 15}, {13, 23}}));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(QPolygonF({{13, 23}, {31, 15}, {31, 17}, {13, 25}}));
}

void DrawIconArrows(QPainter& painter) {
    const QColor red(255, 0, 0);
    painter.setPen(QPen(red, 1.5));
    painter.setBrush(red);
    painter.drawLine(QPointF(0, 10), QPointF(3, 10));
    DrawArrowHead(painter, QPointF(5.5, 10), QPointF(0, 10), 3);
    // Three arrows at 15%, 50% and 85% along a line parallel to the slot's lower edge; t = 0.5
    // gives start (22, 21.5) and tip (23.2, 25.5).
    for (double t : {0.15, 0.5, 0.85}) {
        const QPointF start(13 + 18 * t, 25.5 - 8 * t);
        const QPointF tip = start + QPointF(1.2, 4);
        painter.drawLine(start, tip);
        // The head's point sits a little past the shaft's end, and taking start as the from point
        // aims it roughly along the shaft.
        DrawArrowHead(painter, tip + QPointF(0.4, 1.4), start, 2.5);
    }
}

}  // namespace

QImage WindowIconImage(int size) {
    QImage image = TransparentImage(size);
    QPainter painter(&image);
    // Antialiasing only above 32 pixels, so the small icon keeps hard edges.
    ScaleToDesign(painter, size, size > 32);
    DrawIconCavity(painter);
    DrawIconSlot(painter);
    DrawIconArrows(painter);
    return image;
}

QImage CheckMarkPicture(int size) {
    QImage image = TransparentImage(size);
    QPainter painter(&image);
    ScaleToDesign(painter, size, true);
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(12.5, 25);
    tick.lineTo(27, 7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 90, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    // The narrower light stroke over the wider dark one leaves a dark outline 1.25 units wide on
    // each side.
    painter.setPen(QPen(QColor(0, 190, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return image;
}

QImage DoorPicture(int size) {
    QImage image = TransparentImage(size);
    QPainter painter(&image);
    ScaleToDesign(painter, size, true);

    // The lit exit sign: a bright green plate with a soft glow and a white arrow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 255, 120, 90));
    painter.drawRoundedRect(QRectF(8, 0, 16, 8), 2, 2);
    painter.setBrush(QColor(0, 200, 60));
    painter.drawRect(QRectF(10, 1.5, 12, 5));
    painter.setPen(QPen(Qt::white, 1.2));
    painter.drawLine(QPointF(12, 4), QPointF(19, 4));
    painter.setBrush(Qt::white);
    DrawArrowHead(painter, QPointF(20.5, 4), QPointF(12, 4), 2.5);

    // Frame and dark doorway.
    painter.setPen(QPen(QColor(90, 60, 30), 1.2));
    painter.setBrush(QColor(40, 40, 50));
    painter.drawRect(QRectF(11, 9, 13, 22));
    // The door leaf swung open towards the viewer, hinged on the left.
    painter.setBrush(QColor(190, 130, 70));
    // The leaf shares the frame's left edge from (11, 9) to (11, 31) and splays out to x = 4. It
    // is drawn after the doorway, so it covers it.
    painter.drawPolygon(QPolygonF({{11, 9}, {4, 11}, {4, 31}, {11, 31}}));
    painter.setBrush(QColor(240, 200, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(5.8, 21), 0.9, 0.9);
    return image;
}

QIcon SharpIcon(QImage (*draw)(int size), int size) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(draw(size)));
    icon.addPixmap(QPixmap::fromImage(draw(2 * size)));
    return icon;
}

QIcon WindowIcon() { return SharpIcon(WindowIconImage, 32); }
