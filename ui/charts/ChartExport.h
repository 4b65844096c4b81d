#pragma once
// A plot as a file: PNG at twice its size on screen, so it stays sharp on
// high-density screens and in documents, or SVG as a vector drawing.

#include <QString>

#include "ui/common/SaveFile.h"

class QChart;
class QPainter;
class QRectF;

// Both write the file whole or leave it as it was, and tell why not.
TWriteFailure SaveChartPng(QChart* chart, const QString& path);
TWriteFailure SaveChartSvg(QChart* chart, const QString& path);

// Draws the chart, which must stand in a scene, into target. On a vector
// device (SVG, PDF) the drawing stays vectors.
void RenderChart(QChart* chart, QPainter& painter, const QRectF& target);
