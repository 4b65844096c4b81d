#pragma once
// The window is laid out in fixed pixels for a Tahoma-sized face; where Tahoma
// is missing the closest narrow sans-serif keeps the labels clear of the fields.

#include <QFont>

QFont TahomaFont(int pixelSize);
