// The pieces of the study plots Qt Charts does not have: contour lines by
// marching squares, the colour scale's round labels, and the heat map's cells
// drawn in the plot area.

#include <QChart>
#include <QChartView>
#include <QTest>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "ui/charts/ColourScale.h"
#include "ui/charts/ContourLines.h"
#include "ui/studies/HeatMapItems.h"
#include "ui/studies/MapQuantity.h"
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

// The colour of cell (i, j) as the view shows the chart, a quarter of the
// way into it (clear of the best case's star in the middle).
QColor CellColour(QChartView& view, const TStudyChart& parts, const QImage& picture, std::size_t i, std::size_t j) {
    const QRectF cell = parts.heatMap->CellRect(i, j);
    const QPointF at = view.mapFromScene(parts.chart->mapToScene(cell.topLeft() + QPointF(cell.width(), cell.height()) / 4));
    return picture.pixelColor((at * picture.devicePixelRatio()).toPoint());
}

// A 3 × 1 study whose cases have the given uniformities and pressures (Pa).
fluvane::TSweepResult ThreeCases(const std::array<double, 3>& uniformities, const std::array<double, 3>& pressures) {
    fluvane::TSweepResult result = MadeUpStudy(3, 1);
    for (std::size_t k = 0; k < 3; ++k) {
        result.figures[k].uniformity = uniformities[k];
        result.figures[k].entrancePressure = pressures[k];
        result.figures[k].qDiffMax = 10.0 * double(k);
        result.figures[k].qDiffMin = -10.0 * double(k);
        result.figures[k].sweeps = 20 + int(k);
    }
    return result;
}

// Shows the chart in the view and takes its picture.
QImage Shown(QChartView& view, const TStudyChart& parts) {
    view.resize(640, 480);
    std::unique_ptr<QChart> replaced(view.chart());
    view.setChart(parts.chart);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) return {};
    return view.grab().toImage();
}

}  // namespace

Q_DECLARE_METATYPE(TValues)
Q_DECLARE_METATYPE(TMapQuantity)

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
        // One value gets a tenth of itself on either side, as an axis does: 0.45 … 0.55 by 0.02.
        QTest::newRow("one value") << 0.5 << 0.5 << QList<double>{0.46, 0.48, 0.5, 0.52, 0.54};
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

    // Each figure of the sweep's CSV can colour the cells; the middle case's
    // colour is the middle of the scale (its value halfway between the
    // others'), and the colour bar is titled with the quantity and its unit.
    // The top-spread uniformity colours by −log10(1 − U): 0.9, 0.99, 0.999
    // stand at 1, 2, 3.
    void everyFigureOfTheSweepCanColourTheMap_data() {
        QTest::addColumn<TMapQuantity>("quantity");
        QTest::addColumn<QString>("title");
        QTest::newRow("uniformity") << TMapQuantity::Uniformity << QStringLiteral("Uniformity");
        QTest::newRow("top spread") << TMapQuantity::UniformityTopSpread
                                    << QStringLiteral("Uniformity, top spread (log of 1 − U)");
        QTest::newRow("pressure") << TMapQuantity::EntrancePressure << QStringLiteral("Entrance pressure");
        QTest::newRow("largest Q_DIFF") << TMapQuantity::LargestQDiff << QStringLiteral("Largest Q_DIFF");
        QTest::newRow("smallest Q_DIFF") << TMapQuantity::SmallestQDiff << QStringLiteral("Smallest Q_DIFF");
        QTest::newRow("sweeps") << TMapQuantity::Sweeps << QStringLiteral("Sweeps");
    }

    void everyFigureOfTheSweepCanColourTheMap() {
        QFETCH(TMapQuantity, quantity);
        QFETCH(QString, title);
        // Uniformities 0.9, 0.95, 1 (even on a linear scale) or 0.9, 0.99, 0.999 (on the spread one).
        const bool spread = quantity == TMapQuantity::UniformityTopSpread;
        const fluvane::TSweepResult result =
            ThreeCases(spread ? std::array<double, 3>{0.9, 0.99, 0.999} : std::array<double, 3>{0.9, 0.95, 1.0},
                       {1e5, 2e5, 3e5});
        QChartView view;
        const TStudyChart parts = NewStudyChart(result, TChartLook::Light, quantity);
        const QImage picture = Shown(view, parts);
        QCOMPARE(parts.chart->title(), title);
        const TColourScale scale(0, 1);  // the middle of any scale is its 0.5
        const QColor expected = scale.At(0.5), found = CellColour(view, parts, picture, 1, 0);
        QVERIFY2(std::abs(found.red() - expected.red()) <= 2 && std::abs(found.green() - expected.green()) <= 2 &&
                     std::abs(found.blue() - expected.blue()) <= 2,
                 qPrintable(found.name() + u' ' + expected.name()));
    }

    // The spread scale's labels read as uniformity, with a digit per decade.
    void theSpreadScaleIsLabelledAsUniformity_data() {
        QTest::addColumn<double>("colourValue");
        QTest::addColumn<QString>("label");
        QTest::newRow("1: 0.9") << 1.0 << QStringLiteral("0.9");
        QTest::newRow("2: 0.99") << 2.0 << QStringLiteral("0.99");
        QTest::newRow("4: 0.9999") << 4.0 << QStringLiteral("0.9999");
        QTest::newRow("1.5: 0.9684") << 1.5 << QStringLiteral("0.9684");  // 1 − 10^−1.5 = 0.968377…
        QTest::newRow("0: 0") << 0.0 << QStringLiteral("0");
    }

    void theSpreadScaleIsLabelledAsUniformity() {
        QFETCH(double, colourValue);
        QFETCH(QString, label);
        QCOMPARE(MapColourLabel(TMapQuantity::UniformityTopSpread, colourValue, 6), label);
    }

    // Under a cap, the converged cases above it are veiled (lighter than
    // their colour); those within it show their colour plainly.
    void theInfeasibleSideOfTheCapIsShaded() {
        fluvane::TSweepResult result = ThreeCases({0.9, 0.95, 0.999}, {1e5, 2e5, 3e5});
        result.pressureCap = 1.5e5;
        QChartView view;
        const TStudyChart parts = NewStudyChart(result, TChartLook::Light);
        const QImage picture = Shown(view, parts);
        const TColourScale scale(0.9, 0.999);
        QCOMPARE(CellColour(view, parts, picture, 0, 0), scale.At(0.9));
        for (std::size_t i : {1, 2}) {
            const QColor plain = scale.At(result.figures[i].uniformity), shown = CellColour(view, parts, picture, i, 0);
            QVERIFY2(shown.lightness() > plain.lightness() + 20, qPrintable(shown.name() + u' ' + plain.name()));
        }
        QStringList names;
        for (QAbstractSeries* series : parts.chart->series()) names.append(series->name());
        QVERIFY2(names.contains(QStringLiteral("above the cap, shaded (2)")), qPrintable(names.join(u'|')));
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
