// The range and ticks every value axis of the window gets: whatever the
// values (one value, values a hair apart, values near the largest double),
// an axis Qt Charts can lay out, with ticks a step apart that its labels
// tell apart.

#include <QTest>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ui/charts/AxisScale.h"
#include "ui/charts/ColourScale.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Label(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(TAxisEnds)

class AxisScale : public QObject {
    Q_OBJECT
private slots:
    // Hand-worked ends: the values widened where needed, then (round ends)
    // moved out to the round step, the widest 1, 2 or 5 × 10^k giving four
    // intervals, or the next one up where the ends take more than six.
    void theEndsAreWorkedOutByHand_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<TAxisEnds>("ends");
        QTest::addColumn<double>("axisLow");
        QTest::addColumn<double>("axisHigh");
        QTest::addColumn<int>("tickCount");  // -1: not checked (the step of 1e299 and more hangs on rounding)
        // 0.14 / 4 = 0.035, down to 0.02: 0.82 … 0.98 is eight intervals, more than six;
        // the next step up, 0.05: 0.8 … 1.
        QTest::newRow("ordinary") << 0.83 << 0.97 << TAxisEnds::Round << 0.8 << 1.0 << 5;
        QTest::newRow("ordinary, either order") << 0.97 << 0.83 << TAxisEnds::Round << 0.8 << 1.0 << 5;
        // A cavity pressure of 0 … 174 kPa: by 20 nine intervals, by 50 four: 0 … 200.
        QTest::newRow("cavity pressure") << 0.0 << 174.0 << TAxisEnds::Round << 0.0 << 200.0 << 5;
        // One value: a tenth of it on either side, 0.45 … 0.55, by 0.02 out to 0.44 … 0.56.
        QTest::newRow("zero span") << 0.5 << 0.5 << TAxisEnds::Round << 0.44 << 0.56 << 7;
        // Zero itself: ±1, by 0.5.
        QTest::newRow("zero span at zero") << 0.0 << 0.0 << TAxisEnds::Round << -1.0 << 1.0 << 5;
        // 1e-13 of 0.1 apart: the least span 1e-10 × 0.1 = 1e-11 around the middle.
        QTest::newRow("1e-13 relative, exact ends")
            << 0.1 << 0.1 + 1e-14 << TAxisEnds::Exact << 0.1 - 0.5e-11 + 0.5e-14 << 0.1 + 0.5e-11 + 0.5e-14 << 5;
        // A die 1e-12 cm wide from 0: the least span 1e-11, kept at and above 0.
        QTest::newRow("die 1e-12 cm wide") << 0.0 << 1e-12 << TAxisEnds::Exact << 0.0 << 1e-11 << 6;
        QTest::newRow("below zero, a hair") << -1e-13 << 0.0 << TAxisEnds::Exact << -1e-11 << 0.0 << 6;
        // The largest values stand at ±1e300, a finite span apart.
        QTest::newRow("±1e308") << -1e308 << 1e308 << TAxisEnds::Exact << -1e300 << 1e300 << -1;
        QTest::newRow("infinite") << -kInfinity << kInfinity << TAxisEnds::Round << -1e300 << 1e300 << -1;
        // 1e308 twice: 1e300 twice, a tenth of it below.
        QTest::newRow("huge, one value") << 1e308 << 1e308 << TAxisEnds::Exact << 0.8e300 << 1e300 << -1;
        QTest::newRow("a number and not a number") << 2.0 << kNaN << TAxisEnds::Round << 1.8 << 2.2 << 5;
    }

    void theEndsAreWorkedOutByHand() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(TAxisEnds, ends);
        QFETCH(double, axisLow);
        QFETCH(double, axisHigh);
        QFETCH(int, tickCount);
        const TAxisScale scale = LinearAxisScale(low, high, ends);
        const double tolerance = 1e-9 * (axisHigh - axisLow) + 1e-15 * std::max(std::abs(axisLow), std::abs(axisHigh));
        QVERIFY2(std::abs(scale.low - axisLow) <= tolerance, qPrintable(QString::number(scale.low, 'g', 17)));
        QVERIFY2(std::abs(scale.high - axisHigh) <= tolerance, qPrintable(QString::number(scale.high, 'g', 17)));
        if (tickCount >= 0) QCOMPARE(scale.tickCount, tickCount);
    }

    // For every range, ordinary or not: a finite span Qt Charts does not take
    // for none (above 1e-12, and above 1e-12 of the ends), the values within
    // (as far as ±1e300 reaches), 2 to 7 ticks within the ends, a step that
    // moves every tick, and labels that differ.
    void everyAxisCanBeLaidOutAndLabelled_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        const struct {
            const char* name;
            double low, high;
        } ranges[] = {
            {"ordinary", 0.83, 0.97},
            {"across zero", -0.3, 0.6},
            {"zero span", 0.92043, 0.92043},
            {"zero span at zero", 0, 0},
            {"1e-6 relative", 0.920430, 0.920431},
            {"1e-13 relative", 0.1, 0.1000000000001},
            {"1e-16 relative", 0.1, 0.10000000000000002},
            {"1e-13 relative, large", 1e6, 1e6 + 1e-7},
            {"die 1e-12 cm wide", 0, 1e-12},
            {"smallest positive", 0, 5e-324},
            {"±1e308", -1e308, 1e308},
            {"largest double", 1.7976931348623157e308, 1.7976931348623157e308},
            {"huge but finite", 1e250, 1e299},
            {"huge, narrow", 1e299, 1e299 * (1 + 1e-15)},
            {"minus infinity", -kInfinity, 1},
        };
        for (const auto& range : ranges) {
            QTest::newRow(range.name) << range.low << range.high;
            QTest::newRow(qPrintable(QStringLiteral("%1, mirrored").arg(range.name))) << -range.high << -range.low;
        }
    }

    void everyAxisCanBeLaidOutAndLabelled() {
        QFETCH(double, low);
        QFETCH(double, high);
        for (TAxisEnds ends : {TAxisEnds::Round, TAxisEnds::Exact}) {
            const TAxisScale scale = LinearAxisScale(low, high, ends);
            const double span = scale.high - scale.low;
            QVERIFY(std::isfinite(span));
            QVERIFY(span > 1e-12);
            QVERIFY(span > 1e-12 * std::max(std::abs(scale.low), std::abs(scale.high)));
            QVERIFY(scale.low <= std::max(low, -1e300) && scale.high >= std::min(high, 1e300));
            QVERIFY2(scale.tickCount >= 2 && scale.tickCount <= 7, qPrintable(QString::number(scale.tickCount)));
            std::set<std::string> labels;
            for (int k = 0; k < scale.tickCount; ++k) {
                const double tick = scale.Tick(k);
                QVERIFY(tick >= scale.low - span * 1e-9 && tick <= scale.high + span * 1e-9);
                QVERIFY(tick + scale.tickStep != tick);
                labels.insert(Label(tick, scale.labelDigits));
            }
            QVERIFY2(int(labels.size()) == scale.tickCount,
                     qPrintable(QStringLiteral("%1 ticks, %2 labels").arg(scale.tickCount).arg(labels.size())));
        }
    }

    // The colour bar's labels too: 0.920430 … 0.920431 by 2e-7 reads
    // 0.92043, 0.9204302, …, rather than 0.92043 three times.
    void theColourBarsLabelsDiffer() {
        const TColourScale scale(0.920430, 0.920431);
        std::vector<std::string> labels;
        for (double tick : scale.Ticks()) labels.push_back(Label(tick, scale.LabelDigits()));
        QCOMPARE(labels, (std::vector<std::string>{"0.92043", "0.9204302", "0.9204304", "0.9204306", "0.9204308",
                                                   "0.920431"}));
    }

    // Whole decades around the values, at most four labelled intervals, and
    // never beyond 1e±300 (where 10^decade would overflow).
    void logarithmicAxesTakeWholeDecades_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("lowDecade");
        QTest::addColumn<int>("highDecade");
        QTest::addColumn<int>("decadesPerLabel");
        QTest::newRow("two decades") << 0.5 << 30.0 << -1 << 2 << 1;
        QTest::newRow("one value") << 10.0 << 10.0 << 0 << 2 << 1;  // 10^1 widened a decade each way
        QTest::newRow("twelve decades") << 1e-3 << 1e9 << -3 << 9 << 3;
        QTest::newRow("largest double") << 1e-300 << 1.7976931348623157e308 << -300 << 300 << 150;
        QTest::newRow("at the top") << 1e300 << 1e300 << 299 << 300 << 1;
    }

    void logarithmicAxesTakeWholeDecades() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, lowDecade);
        QFETCH(int, highDecade);
        QFETCH(int, decadesPerLabel);
        const TLogAxisScale scale = LogAxisScale(low, high);
        QCOMPARE(scale.lowDecade, lowDecade);
        QCOMPARE(scale.highDecade, highDecade);
        QCOMPARE(scale.decadesPerLabel, decadesPerLabel);
        QVERIFY(std::isfinite(std::pow(10.0, scale.highDecade)) && std::pow(10.0, scale.lowDecade) > 0);
    }
};

QTEST_MAIN(AxisScale)
#include "tst_axis_scale.moc"
