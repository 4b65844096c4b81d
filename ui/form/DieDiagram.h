#pragma once
// The picture of the end-fed die shown above the entry fields: the cavity
// narrowing to the right, the slot in front of it, the flow arrows and the
// names of the dimensions the fields ask for.

#include <QImage>

constexpr int kDieDiagramWidth = 408;
constexpr int kDieDiagramHeight = 203;

// Drawn for a screen with this many device pixels per pixel of the layout, so
// the picture stays sharp on high-density screens; its layout size is always
// kDieDiagramWidth × kDieDiagramHeight.
QImage DrawDieDiagram(qreal devicePixelRatio = 1);
