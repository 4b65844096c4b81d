#include "ui/charts/ContourLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

using TSegment = std::pair<QPointF, QPointF>;

struct TCorner {
    double x, y, value;
};

// Where the level crosses the edge from a to b. Each edge is always taken from
// its lower grid index to its higher, so the two cells that share it find the
// very same point and the segments join up.
QPointF Crossing(const TCorner& a, const TCorner& b, double level) {
    const double t = (level - a.value) / (b.value - a.value);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The segments in one cell with corners a (i, j), b (i+1, j), c (i+1, j+1), d (i, j+1).
void CellSegments(const TCorner& a, const TCorner& b, const TCorner& c, const TCorner& d, double level,
                  std::vector<TSegment>& segments) {
    const bool above[] = {a.value >= level, b.value >= level, c.value >= level, d.value >= level};
    // The edges a–b, b–c, d–c, a–d, each from its lower index; a crossing where the sides differ.
    const std::pair<const TCorner*, const TCorner*> edges[] = {{&a, &b}, {&b, &c}, {&d, &c}, {&a, &d}};
    const bool crossed[] = {above[0] != above[1], above[1] != above[2], above[3] != above[2], above[0] != above[3]};
    std::vector<int> crossedEdges;
    for (int e = 0; e < 4; ++e)
        if (crossed[e]) crossedEdges.push_back(e);
    auto point = [&](int e) { return Crossing(*edges[e].first, *edges[e].second, level); };
    if (crossedEdges.size() == 2) {
        segments.emplace_back(point(crossedEdges[0]), point(crossedEdges[1]));
    } else if (crossedEdges.size() == 4) {
        // A saddle: the mean of the corners tells which pair of opposite corners
        // the region of a and c joins through the middle.
        const bool middleAbove = (a.value + b.value + c.value + d.value) / 4 >= level;
        if (middleAbove == above[0]) {
            segments.emplace_back(point(0), point(1));  // around b
            segments.emplace_back(point(2), point(3));  // around d
        } else {
            segments.emplace_back(point(3), point(0));  // around a
            segments.emplace_back(point(1), point(2));  // around c
        }
    }
}

struct TPointOrder {
    bool operator()(const QPointF& p, const QPointF& q) const {
        return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
    }
};

// Joins segments that share an end into lines.
std::vector<TContourLine> JoinSegments(const std::vector<TSegment>& segments) {
    std::multimap<QPointF, std::size_t, TPointOrder> ends;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        ends.emplace(segments[s].first, s);
        ends.emplace(segments[s].second, s);
    }
    std::vector<bool> used(segments.size(), false);
    auto nextFrom = [&](const QPointF& point) -> std::ptrdiff_t {
        auto [first, last] = ends.equal_range(point);
        for (auto it = first; it != last; ++it)
            if (!used[it->second]) return std::ptrdiff_t(it->second);
        return -1;
    };
    auto extend = [&](TContourLine& line) {
        for (std::ptrdiff_t s = nextFrom(line.back()); s >= 0; s = nextFrom(line.back())) {
            used[s] = true;
            const TSegment& segment = segments[s];
            line.push_back(segment.first == line.back() ? segment.second : segment.first);
        }
    };
    std::vector<TContourLine> lines;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s]) continue;
        used[s] = true;
        TContourLine line = {segments[s].first, segments[s].second};
        extend(line);
        std::reverse(line.begin(), line.end());
        extend(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<TContourLine> ContourLines(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::function<double(std::size_t, std::size_t)>& value,
                                       double level) {
    std::vector<TSegment> segments;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        for (std::size_t j = 0; j + 1 < y.size(); ++j) {
            const TCorner a{x[i], y[j], value(i, j)}, b{x[i + 1], y[j], value(i + 1, j)},
                c{x[i + 1], y[j + 1], value(i + 1, j + 1)}, d{x[i], y[j + 1], value(i, j + 1)};
            if (std::isnan(a.value) || std::isnan(b.value) || std::isnan(c.value) || std::isnan(d.value)) continue;
            CellSegments(a, b, c, d, level, segments);
        }
    }
    return JoinSegments(segments);
}
