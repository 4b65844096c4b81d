#pragma once
// Lines of one value through a grid of values, by marching squares: the value
// at (i, j) stands at the point (x[i], y[j]), and each line crosses the cell
// edges where the value passes the level, linearly between the corners. A cell
// with a corner that is not a number is left out, so lines end at failed cases.

#include <QPointF>
#include <cstddef>
#include <functional>
#include <vector>

using TContourLine = std::vector<QPointF>;

std::vector<TContourLine> ContourLines(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::function<double(std::size_t i, std::size_t j)>& value,
                                       double level);
