/*
 * Paints a fixed oblique sketch of the die into an image. At projects a small 3-D system onto the
 * screen: x runs along the width, d towards the exit and z upwards. The cavity radius and the land
 * length narrow linearly along x. DrawDieDiagram paints back to front (cavity, slot, flow,
 * dimensions), so each part covers the ones before it. All sizes are layout pixels, and the
 * image's device pixel ratio scales them.
 */
#include "ui/form/DieDiagram.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// The die in an oblique view from the feed end: x runs along the die width,
// d from the cavity towards the slot exit (towards the viewer), z upwards.
const QPointF kOrigin(62, 78);       // the cavity axis at the feed end
// Screen step per unit of x: one pixel right and 0.18 up, because screen y grows downwards, so the
// die rises slightly to the right.
const QPointF kAlongWidth(1, -0.18);
// Per unit of d, down and to the right, which gives the oblique depth towards the viewer.
const QPointF kTowardsExit(0.46, 0.56);
const QPointF kUpwards(0, -1);

// Sizes in the units At takes: the cavity radius narrows from 30 at the feed to 12 at the far end,
// and the land narrows from 76 to 62.
constexpr double kWidth = 250;
constexpr double kFeedRadius = 30;
constexpr double kEndRadius = 12;
constexpr double kFeedLand = 76;   // land length at the feed end
constexpr double kEndLand = 62;    // land length at the far end
constexpr double kSlotThickness = 5;

// Fixed RGB colours, independent of the desktop palette, because the picture is a bitmap with its
// own background.
const QColor kBackground(218, 237, 252);
const QColor kOrange(255, 140, 0);
const QColor kDimension(40, 40, 90);

// For example, At(250, 0, 0) = (62 + 250, 78 − 45) = (312, 33), the cavity axis at the far end.
QPointF At(double x, double d, double z) {
    return kOrigin + x * kAlongWidth + d * kTowardsExit + z * kUpwards;
}

// Linear in x from the feed (x = 0) to the far end (x = kWidth); for example, CavityRadius(125) =
// 30 + (12 − 30) · 125 / 250 = 21.
double Interpolate(double atFeed, double atEnd, double x) {
    return atFeed + (atEnd - atFeed) * x / kWidth;
}
double CavityRadius(double x) { return Interpolate(kFeedRadius, kEndRadius, x); }
double LandLength(double x) { return Interpolate(kFeedLand, kEndLand, x); }
// The slot exit's distance from the axis: 30 + 76 = 106 at the feed and 12 + 62 = 74 at the far
// end.
double ExitDepth(double x) { return CavityRadius(x) + LandLength(x); }

// The cavity's cross-section at x: a circle in the d–z plane.
QPolygonF CrossSection(double x) {
    QPolygonF outline;
    const double r = CavityRadius(x);
    // 72 points, 5° apart, are enough for the circle to look smooth at these sizes.
    for (int i = 0; i < 72; ++i) {
        const double angle = 2 * M_PI * i / 72;
        outline << At(x, r * std::cos(angle), r * std::sin(angle));
    }
    return outline;
}

// The two points of a section farthest above and below the cavity's axis on screen.
std::pair<QPointF, QPointF> SilhouettePoints(const QPolygonF& section) {
    // The screen direction perpendicular to the die's width; the section points at the ends of
    // this direction are where the cylinder's outline touches the end circle.
    const QPointF normal(kAlongWidth.y(), -kAlongWidth.x());
    auto across = [&](const QPointF& p) { return p.x() * normal.x() + p.y() * normal.y(); };
    auto [low, high] = std::minmax_element(section.begin(), section.end(),
                                           [&](const QPointF& a, const QPointF& b) {
                                               return across(a) < across(b);
                                           });
    return {*low, *high};
}

// The two sides start from the line back from tip towards from and are turned ±25°. The head is
// filled with the pen colour, which also leaves that brush set on the painter.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from, double length) {
    const QLineF back(tip, from);
    QLineF side1 = back, side2 = back;
    side1.setLength(length);
    side2.setLength(length);
    side1.setAngle(back.angle() + 25);
    side2.setAngle(back.angle() - 25);
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF({tip, side1.p2(), side2.p2()}));
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, double head) {
    QLineF shaft(from, to);
    // The shaft stops 0.6 head lengths short, so a thick pen ends inside the head instead of
    // poking through its tip.
    shaft.setLength(shaft.length() - head * 0.6);
    painter.drawLine(shaft);
    DrawArrowHead(painter, to, from, head);
}

void DrawCavity(QPainter& painter) {
    const QPolygonF feedEnd = CrossSection(0);
    const QPolygonF farEnd = CrossSection(kWidth);
    const auto [feedLow, feedHigh] = SilhouettePoints(feedEnd);
    const auto [farLow, farHigh] = SilhouettePoints(farEnd);

    // One vertical gradient across the feed circle shades both the far end and the body, so they
    // match where they meet.
    QLinearGradient shade(At(0, 0, kFeedRadius), At(0, 0, -kFeedRadius));
    shade.setColorAt(0, QColor(235, 238, 245));
    shade.setColorAt(0.45, QColor(160, 170, 190));
    shade.setColorAt(1, QColor(95, 105, 125));
    painter.setPen(QPen(QColor(60, 65, 80), 1.2));
    painter.setBrush(shade);
    // The far end goes first; the body then covers its near half, and only the far half of its rim
    // stays visible.
    painter.drawPolygon(farEnd);
    painter.setPen(Qt::NoPen);
    // No pen here, so the quad's end edges do not cut across the cylinder; only the two silhouette
    // lines are stroked.
    painter.drawPolygon(QPolygonF({feedLow, farLow, farHigh, feedHigh}));
    painter.setPen(QPen(QColor(60, 65, 80), 1.2));
    painter.drawLine(feedLow, farLow);
    painter.drawLine(feedHigh, farHigh);

    // The open feed end: the rim and the dark inside.
    painter.setBrush(QColor(70, 75, 95));
    painter.drawPolygon(feedEnd);
    painter.setBrush(QColor(35, 38, 50));
    painter.setPen(Qt::NoPen);
    QPolygonF inside;
    // Each rim point moves 82% of the way out from the axis, which leaves a ring of 18% as the
    // visible wall.
    for (const QPointF& p : feedEnd) inside << At(0, 0, 0) + (p - At(0, 0, 0)) * 0.82;
    painter.drawPolygon(inside);
}

void DrawSlot(QPainter& painter) {
    // The top face of the slot, at z = 0, from the cavity surface out to the exit, narrowing with
    // the land.
    const QPolygonF land({At(0, CavityRadius(0), 0), At(kWidth, CavityRadius(kWidth), 0),
                          At(kWidth, ExitDepth(kWidth), 0), At(0, ExitDepth(0), 0)});
    const QPolygonF exitFace({At(0, ExitDepth(0), 0), At(kWidth, ExitDepth(kWidth), 0),
                              At(kWidth, ExitDepth(kWidth), -kSlotThickness),
                              At(0, ExitDepth(0), -kSlotThickness)});
    const QPolygonF feedSide({At(0, CavityRadius(0), 0), At(0, ExitDepth(0), 0),
                              At(0, ExitDepth(0), -kSlotThickness),
                              At(0, CavityRadius(0), -kSlotThickness)});
    painter.setPen(QPen(QColor(60, 65, 80), 1));
    painter.setBrush(QColor(110, 118, 135));
    // The feed side is drawn first, then the land and the exit face over it; all three come after
    // the cavity, so they cover its lower front.
    painter.drawPolygon(feedSide);
    QLinearGradient shade(At(0, 0, 0), At(0, ExitDepth(0), 0));
    shade.setColorAt(0, QColor(175, 185, 200));
    shade.setColorAt(1, QColor(225, 230, 238));
    painter.setBrush(shade);
    painter.drawPolygon(land);
    painter.setBrush(QColor(135, 143, 160));
    painter.drawPolygon(exitFace);
}

void DrawFeedArrow(QPainter& painter) {
    painter.setPen(QPen(kOrange, 3));
    DrawArrow(painter, At(-58, 0, 0), At(-4, 0, 0), 10);
}

// Flow running along the cavity and turning into the slot, seen through the walls.
void DrawCavityFlow(QPainter& painter) {
    QPen dashed(kOrange, 1.8, Qt::DashLine);
    painter.setPen(dashed);
    // Three streams end at these widths; their starting heights 6, 0 and −6 keep them apart where
    // they leave the feed.
    const double ends[] = {70, 140, 210};
    for (int k = 0; k < 3; ++k) {
        const double x = ends[k];
        const double z = 6.0 - 6.0 * k;
        // Each stream ends 55% of the way across the land.
        const QPointF end = At(x, CavityRadius(x) + 0.55 * LandLength(x), 0);
        QPainterPath path(At(6, 0, z));
        path.lineTo(At(x - 45, 0, z * 0.5));
        // The curve bends from along the axis into the slot shortly before its end.
        path.cubicTo(At(x - 12, 0, 0), At(x - 3, CavityRadius(x), 0), end);
        // Reset each time because DrawArrowHead leaves a filled brush on the painter, which would
        // fill the next path.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(QPen(kOrange, 1.8));
        // The head points along the path's last 3%, so it follows the curve; it uses a solid pen,
        // and the dashed pen comes back afterwards.
        DrawArrowHead(painter, end, path.pointAtPercent(0.97), 7);
        painter.setPen(dashed);
    }
}

void DrawOutflow(QPainter& painter) {
    painter.setPen(QPen(kOrange, 2));
    for (int i = 0; i < 9; ++i) {
        // Nine arrows 28.5 apart, from x = 12 to x = 240, inside the width of 250.
        const double x = 12 + i * 28.5;
        const double z = -kSlotThickness / 2;
        // Mid-thickness of the slot, from 3 to 22 units beyond the exit.
        DrawArrow(painter, At(x, ExitDepth(x) + 3, z), At(x, ExitDepth(x) + 22, z), 7);
    }
}

void DrawSubscripted(QPainter& painter, QPointF baseline, const QString& symbol,
                     const QString& subscript) {
    QFont font(QStringLiteral("Times"));
    // A list of serif families, so some serif face is found on most systems. Pixel sizes keep the
    // lettering the same size whatever the screen's DPI.
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Times")});
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(kDimension);
    painter.drawText(baseline, symbol);
    // The subscript starts after the symbol's advance, 4 pixels lower, in a smaller size.
    const double advance = QFontMetricsF(font).horizontalAdvance(symbol);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(baseline + QPointF(advance + 0.5, 4), subscript);
}

void DrawDimensionLine(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(kDimension, 1));
    // Two arrows from the midpoint outwards make one line with a head at each end.
    DrawArrow(painter, (from + to) / 2, from, 6);
    DrawArrow(painter, (from + to) / 2, to, 6);
}

void DrawDimensions(QPainter& painter) {
    // Land length at each end, beside the slot's side edges.
    DrawDimensionLine(painter, At(-14, CavityRadius(0), 0), At(-14, ExitDepth(0), 0));
    DrawSubscripted(painter, At(-14, ExitDepth(0) * 0.55, 0) + QPointF(-34, 6),
                    QStringLiteral("L"), QStringLiteral("in"));
    DrawDimensionLine(painter, At(kWidth + 12, CavityRadius(kWidth), 0),
                      At(kWidth + 12, ExitDepth(kWidth), 0));
    DrawSubscripted(painter, At(kWidth + 12, ExitDepth(kWidth) * 0.35, 0) + QPointF(8, 0),
                    QStringLiteral("L"), QStringLiteral("end"));

    // Die width, along the slot exit beyond the outflow arrows.
    const double offset = 36;
    painter.setPen(QPen(kDimension, 1, Qt::DotLine));
    // Dotted extension lines join the slot's lower exit corners to the width dimension.
    painter.drawLine(At(0, ExitDepth(0) + 4, -kSlotThickness),
                     At(0, ExitDepth(0) + offset + 4, -kSlotThickness));
    painter.drawLine(At(kWidth, ExitDepth(kWidth) + 4, -kSlotThickness),
                     At(kWidth, ExitDepth(kWidth) + offset + 4, -kSlotThickness));
    DrawDimensionLine(painter, At(0, ExitDepth(0) + offset, -kSlotThickness),
                      At(kWidth, ExitDepth(kWidth) + offset, -kSlotThickness));
    DrawSubscripted(painter, At(kWidth / 2, ExitDepth(kWidth / 2) + offset, 0) + QPointF(2, 22),
                    QStringLiteral("W"), QString());

    // Slot gap at the front right corner, between two small arrows.
    const QPointF top = At(kWidth, ExitDepth(kWidth), 0) + QPointF(7, 0);
    const QPointF bottom = At(kWidth, ExitDepth(kWidth), -kSlotThickness) + QPointF(7, 0);
    painter.setPen(QPen(kDimension, 1));
    DrawArrow(painter, top + QPointF(0, -12), top, 5);
    DrawArrow(painter, bottom + QPointF(0, 12), bottom, 5);
    DrawSubscripted(painter, bottom + QPointF(6, 3), QStringLiteral("H"), QString());
}

}  // namespace

QImage DrawDieDiagram(qreal devicePixelRatio) {
    // The pixel count is scaled and rounded, and setDevicePixelRatio lets the painter keep using
    // layout coordinates. At a ratio of 1.5 the image is 612 × 305 pixels, because 203 · 1.5 =
    // 304.5 rounds to 305.
    QImage image(qRound(kDieDiagramWidth * devicePixelRatio), qRound(kDieDiagramHeight * devicePixelRatio),
                 QImage::Format_RGB888);
    image.setDevicePixelRatio(devicePixelRatio);
    // RGB888 has no alpha channel, so the picture is fully opaque with this background.
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCavity(painter);
    DrawSlot(painter);
    DrawCavityFlow(painter);
    DrawFeedArrow(painter);
    DrawOutflow(painter);
    DrawDimensions(painter);
    // The inflow label sits 14 units above the axis over the feed arrow's tail.
    DrawSubscripted(painter, At(-58, 0, 14), QStringLiteral("Q"), QStringLiteral("in"));
    return image;
}
