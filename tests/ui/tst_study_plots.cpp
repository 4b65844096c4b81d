// The pieces of the study plots Qt Charts does not have: contour lines by
// marching squares, and the heat map's cells drawn in the plot area.

#include <QChart>
#include <QChartView>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "ui/charts/ColourScale.h"
#include "ui/charts/ContourLines.h"
#include "ui/studies/HeatMapItems.h"
#include "ui/studies/StudyCharts.h"
#include "tests/ui/UiTestSupport.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using TValues = std::vector<std::vector<double>>;  // [i][j]

std::vector<double> Steps(std::size_t count) {
    std::vector<double> steps;
    for (std::size_t k = 0; k < count; ++k) steps.push_back(double(k));
    return steps;
}

std::vector<TContourLine> Contour(const TValues& values, double level) {
    return ContourLines(Steps(values.size()), Steps(values[0].size()),
                        [&values](std::size_t i, std::size_t j) { return values[i][j]; }, level);
}

// A study of n × m cases with made-up figures: uniformity i + j, pressure 1e5.
fluvane::TSweepResult MadeUpStudy(std::size_t n, std::size_t m) {
    fluvane::TSweepResult result;
    result.grid.axes = {{1, {}}, {4, {}}};
    for (std::size_t i = 0; i < n; ++i) result.grid.axes[0].values.push_back(0.1 + 0.1 * double(i));
    for (std::size_t j = 0; j < m; ++j) result.grid.axes[1].values.push_back(2.3 + 0.1 * double(j));
    for (std::size_t index = 0; index < n * m; ++index) {
        fluvane::TCaseFigures f;
        f.outcome = fluvane::CaseOutcome::Converged;
        f.uniformity = double(index / m + index % m);
        f.entrancePressure = 1e5;
        result.figures.push_back(f);
    }
    return result;
}

}  // namespace

Q_DECLARE_METATYPE(TValues)

class StudyPlots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void contourLines_data() {
        QTest::addColumn<TValues>("values");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("points");  // over all lines
        // v = i on 3 × 2: a straight line at x = 0.5 through the one row of cells.
        QTest::newRow("plane") << TValues{{0, 0}, {1, 1}, {2, 2}} << 0.5 << 1 << 2;
        QTest::newRow("plane, three rows") << TValues{{0, 0, 0, 0}, {1, 1, 1, 1}} << 0.25 << 1 << 4;
        QTest::newRow("outside the values") << TValues{{0, 0}, {1, 1}} << 3.0 << 0 << 0;
        // A saddle: two lines, each cutting off one corner.
        QTest::newRow("saddle") << TValues{{1, 0}, {0, 1}} << 0.5 << 2 << 4;
        // A cell with a failed corner is left out, and the line stops there.
        QTest::newRow("failed corner") << TValues{{0, 0, 0}, {1, 1, kNaN}} << 0.5 << 1 << 2;
        // A bowl: one closed line around the middle, its ends the same point.
        QTest::newRow("bowl") << TValues{{2, 2, 2}, {2, 0, 2}, {2, 2, 2}} << 1.0 << 1 << 5;
    }

    void contourLines() {
        QFETCH(TValues, values);
        QFETCH(double, level);
        QFETCH(int, lines);
        QFETCH(int, points);
        const std::vector<TContourLine> found = Contour(values, level);
        QCOMPARE(int(found.size()), lines);
        int total = 0;
        for (const TContourLine& line : found) total += int(line.size());
        QCOMPARE(total, points);
    }

    // Each point of a line lies on a cell edge where the value, taken
    // linearly along the edge, is the level.
    void contourPointsLieOnTheLevel() {
        const TValues values = {{0, 1, 4}, {1, 2, 5}, {4, 5, 8}};  // i² + j²
        for (const TContourLine& line : Contour(values, 3.0)) {
            for (const QPointF& p : line) {
                const double x = p.x(), y = p.y();
                const bool onVertical = x == std::floor(x), onHorizontal = y == std::floor(y);
                QVERIFY(onVertical || onHorizontal);
                double along;
                if (onVertical) {
                    const std::size_t i = std::size_t(x), j = std::size_t(std::floor(y));
                    along = values[i][j] + (y - double(j)) * (values[i][j + 1 < 3 ? j + 1 : j] - values[i][j]);
                } else {
                    const std::size_t j = std::size_t(y), i = std::size_t(std::floor(x));
                    along = values[i][j] + (x - double(i)) * (values[i + 1 < 3 ? i + 1 : i][j] - values[i][j]);
                }
                QVERIFY2(std::abs(along - 3.0) < 1e-12, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
        QCOMPARE(Contour(values, 3.0).size(), 1u);
    }

    void cellEdgesLieHalfwayBetweenTheValues() {
        QCOMPARE(CellEdges({1, 2, 4}), (std::vector<double>{0.5, 1.5, 3, 5}));
        QCOMPARE(CellEdges({3, 2}), (std::vector<double>{3.5, 2.5, 1.5}));
        QCOMPARE(CellEdges({2}), (std::vector<double>{1.9, 2.1}));
    }

    // The cells show above the plot area's background, each in its colour;
    // a failed case is grey and hatched; a case not run shows the background.
    void theHeatMapPaintsItsCells() {
        fluvane::TSweepResult result = MadeUpStudy(4, 3);
        result.figures[4].outcome = fluvane::CaseOutcome::Error;
        result.figures[11].outcome = fluvane::CaseOutcome::NotRun;
        QChartView view;
        view.resize(640, 480);
        TStudyChart parts = NewStudyChart(result, TChartLook::Light);
        std::unique_ptr<QChart> replaced(view.chart());  // the view lets go of the chart it made
        view.setChart(parts.chart);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage picture = view.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        auto colourAt = [&](std::size_t i, std::size_t j) {
            const QPointF centre = view.mapFromScene(parts.chart->mapToScene(parts.heatMap->CellRect(i, j).center()));
            return picture.pixelColor((centre * ratio).toPoint());
        };
        // The converged uniformities run from 0 to 4: the 5 of the case not run does not count.
        const TColourScale scale(0, 4);
        QCOMPARE(colourAt(0, 0), scale.At(0));
        QCOMPARE(colourAt(2, 1), scale.At(3));
        QCOMPARE(colourAt(3, 0), scale.At(3));
        const QColor failed = colourAt(1, 1);
        QVERIFY(failed == FailedCellColour() || failed == FailedHatchColour());
        QCOMPARE(colourAt(3, 2), parts.chart->isPlotAreaBackgroundVisible() ? parts.chart->plotAreaBackgroundBrush().color()
                                                                          : parts.chart->backgroundBrush().color());
    }
};

QTEST_MAIN(StudyPlots)
#include "tst_study_plots.moc"
