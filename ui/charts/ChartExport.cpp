/*
 * Draws a chart's scene into a painter and writes it out through WriteFileDrawn, whose callback
 * returns a failure message or nullopt. PNG renders into an image twice the chart's size with
 * pixel ratio 2, so drawing still uses chart units. SVG draws vectors at the chart's size.
 */
#include "ui/charts/ChartExport.h"

#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr qreal kPngPixelRatio = 2;

}  // namespace

void RenderChart(QChart* chart, QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // IgnoreAspectRatio stretches the chart's scene rectangle to fill the target exactly.
    chart->scene()->render(&painter, target, chart->sceneBoundingRect(), Qt::IgnoreAspectRatio);
}

TWriteFailure SaveChartPng(QChart* chart, const QString& path) {
    const QSizeF size = chart->size();
    QImage image((size * kPngPixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A null image means the pixel buffer could not be allocated, for example for a very large
    // chart.
    if (image.isNull()) return QStringLiteral("not enough memory for the picture");
    image.setDevicePixelRatio(kPngPixelRatio);
    // A new QImage holds undefined pixels, so the background colour fills it before drawing.
    image.fill(chart->backgroundBrush().color());
    {
        // The painter ends with this block, so painting is complete before the image is encoded.
        QPainter painter(&image);
        RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    }
    return WriteFileDrawn(path, [&image](QIODevice& device) -> TWriteFailure {
        QImageWriter writer(&device, "PNG");
        if (!writer.write(image)) return writer.errorString();
        return std::nullopt;
    });
}

TWriteFailure SaveChartSvg(QChart* chart, const QString& path) {
    return WriteFileDrawn(path, [chart](QIODevice& device) -> TWriteFailure {
        const QSize size = chart->size().toSize();
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        // Its printed size as on a screen of 96 pixels per inch.
        generator.setResolution(96);
        generator.setTitle(chart->title());
        generator.setDescription(QStringLiteral("Fluvane"));
        QPainter painter;
        if (!painter.begin(&generator)) return QStringLiteral("the drawing could not be started");
        RenderChart(chart, painter, QRectF(QPointF(0, 0), chart->size()));
        // The closing tag is written here.
        if (!painter.end()) return QStringLiteral("the drawing could not be finished");
        return std::nullopt;
    });
}
