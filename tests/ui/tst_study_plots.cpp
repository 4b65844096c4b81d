// The pieces of the study plots Qt Charts does not have: contour lines by
// marching squares, the colour scale's round labels, and the heat map's cells
// drawn in the plot area.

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

    // 1, 2 or 5 times a power of ten, the widest that still gives four
    // intervals: span / 4 rounded down to such a step.
    void roundStepGivesAtLeastFourIntervals_data() {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("step");
        QTest::newRow("1: a quarter is 0.25, down to 0.2") << 1.0 << 0.2;
        QTest::newRow("4: a quarter is 1") << 4.0 << 1.0;
        QTest::newRow("10: 2.5 down to 2") << 10.0 << 2.0;
        QTest::newRow("20: 5") << 20.0 << 5.0;
        QTest::newRow("0.35: 0.0875 down to 0.05") << 0.35 << 0.05;
        QTest::newRow("3999: 999.75 down to 500") << 3999.0 << 500.0;
        QTest::newRow("4000: 1000, a whole decade") << 4000.0 << 1000.0;
        QTest::newRow("1e-6: 2.5e-7 down to 2e-7") << 1e-6 << 2e-7;
        QTest::newRow("zero") << 0.0 << 1.0;
        QTest::newRow("negative") << -3.0 << 1.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("not a number") << kNaN << 1.0;
    }

    void roundStepGivesAtLeastFourIntervals() {
        QFETCH(double, span);
        QFETCH(double, step);
        QCOMPARE(RoundStep(span), step);
    }

    // Every multiple of the round step within the scale, ends included.
    void colourScaleTicks_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("0 … 1 by 0.2") << 0.0 << 1.0 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
        QTest::newRow("0.83 … 0.97 by 0.02")
            << 0.83 << 0.97 << QList<double>{0.84, 0.86, 0.88, 0.9, 0.92, 0.94, 0.96};
        QTest::newRow("across zero by 0.2") << -0.3 << 0.6 << QList<double>{-0.2, 0, 0.2, 0.4, 0.6};
        QTest::newRow("1200 … 5200 by 1000") << 1200.0 << 5200.0 << QList<double>{2000, 3000, 4000, 5000};
        // One value gets a millionth of itself on either side: 0.4999995 … 0.5000005 by 2e-7.
        QTest::newRow("one value") << 0.5 << 0.5
                                   << QList<double>{0.4999996, 0.4999998, 0.5, 0.5000002, 0.5000004};
    }

    void colourScaleTicks() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QList<double>, ticks);
        const std::vector<double> found = TColourScale(low, high).Ticks();
        QCOMPARE(qsizetype(found.size()), ticks.size());
        const double tolerance = 1e-9 * (high - low + 1e-6);
        for (qsizetype k = 0; k < ticks.size(); ++k)
            QVERIFY2(std::abs(found[std::size_t(k)] - ticks[k]) <= tolerance,
                     qPrintable(QStringLiteral("tick %1: %2, not %3").arg(k).arg(found[std::size_t(k)], 0, 'g', 17).arg(ticks[k])));
    }

    // A label at zero reads "0", never "-0", even where the first multiple is
    // reached from below zero (-0.1 / 0.2 rounds up to minus zero).
    void aTickAtZeroIsPlainZero() {
        const std::vector<double> ticks = TColourScale(-0.1, 0.9).Ticks();
        QCOMPARE(ticks.front(), 0.0);
        QVERIFY(!std::signbit(ticks.front()));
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
