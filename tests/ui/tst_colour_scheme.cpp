// FLUVANE_COLOUR_SCHEME=dark gives the window a dark palette whose texts stay
// readable; without it the desktop's palette is left as it is.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "ui/app/ColourScheme.h"

namespace {

// Linearises each sRGB channel (straight division below 0.03928, a 2.4 power above) and weights
// the channels 0.2126, 0.7152 and 0.0722; white gives 1 and black gives 0.
double Luminance(const QColor& color) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The ratio does not depend on argument order and runs from 1 for equal colours to 21 for black on
// white: (1 + 0.05) / (0 + 0.05).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestColourScheme : public QObject {
    Q_OBJECT
private slots:
    void otherValuesLeaveThePaletteAlone() {
        const QPalette before = QApplication::palette();
        // Only the exact value "dark" counts; an empty value, another name, or another case leaves
        // the palette unchanged.
        for (const char* value : {"", "light", "Dark"}) {
            qputenv("FLUVANE_COLOUR_SCHEME", value);
            ApplyColourSchemeFromEnvironment();
            QCOMPARE(QApplication::palette(), before);
        }
    }
    void darkGivesReadableLightTextOnDarkGrey() {
        qputenv("FLUVANE_COLOUR_SCHEME", "dark");
        ApplyColourSchemeFromEnvironment();
        const QPalette palette = QApplication::palette();
        QVERIFY(palette.color(QPalette::Window).lightness() < 128);
        // Main text needs a ratio of at least 7; the disabled text below needs only 1.5.
        QVERIFY(Contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)) >= 7);
        QVERIFY(Contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)) >= 7);
        QVERIFY(Contrast(palette.color(QPalette::Disabled, QPalette::Text),
                         palette.color(QPalette::Disabled, QPalette::Base)) >= 1.5);
    }
};

QTEST_MAIN(TestColourScheme)
#include "tst_colour_scheme.moc"
