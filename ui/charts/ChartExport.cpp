#include "ui/charts/ChartExport.h"

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr qreal kPngPixelRatio = 2;

}  // namespace

void RenderChart(QChart* chart, QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart->scene()->render(&painter, target, chart->sceneBoundingRect(), Qt::IgnoreAspectRatio);
}

bool SaveChartPng(QChart* chart, const QString& path) {
    const QSizeF size = chart->size();
    QImage image((size * kPngPixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngPixelRatio);
    image.fill(chart->backgroundBrush().color());
    {
        QPainter painter(&image);
        RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    }
    return image.save(path, "PNG");
}

bool SaveChartSvg(QChart* chart, const QString& path) {
    // QSvgGenerator does not report a file it could not open, so ask first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QSize size = chart->size().toSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Its printed size as on a screen of 96 pixels per inch.
    generator.setResolution(96);
    generator.setTitle(chart->title());
    generator.setDescription(QStringLiteral("Fluvane"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    RenderChart(chart, painter, QRectF(QPointF(0, 0), chart->size()));
    painter.end();
    return file.error() == QFileDevice::NoError;
}
