// The window under the desktop's palette: black labels and field texts on a
// light palette, the palette's own text colours on a dark one, and the colours
// the window gives of its own kept on both.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <optional>

#include "ui/common/CaptionedGroupBox.h"
#include "ui/form/FinishForm.h"
#include "tests/ui/FrameTestSupport.h"

namespace {

// A dark desktop theme as Qt gets it from the platform: light text on dark
// backgrounds, greyed text for disabled controls.
QPalette DarkPalette() {
    QPalette palette = QApplication::palette();
    const QColor text(232, 232, 232);
    palette.setColor(QPalette::Window, QColor(49, 49, 49));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(32, 32, 32));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(60, 60, 60));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return palette;
}

// Relative luminance and contrast ratio as the accessibility guidelines count them.
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Every label and every field that takes input, with the palette role of its text.
QList<QPair<QWidget*, QPalette::ColorRole>> TextsOf(const TForm1& form) {
    QList<QPair<QWidget*, QPalette::ColorRole>> texts;
    for (QLabel* label : form.findChildren<QLabel*>(QRegularExpression("^Label\\d+$")))
        texts.append({label, QPalette::WindowText});
    for (QLineEdit* field : form.EntryFields())
        if (field->isEnabled()) texts.append({field, QPalette::Text});
    return texts;
}

}  // namespace

class DesktopPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        UseProgramStyle();
        defaultPalette_ = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(defaultPalette_); }

    void labelsAndFieldsStayReadable_data() {
        QTest::addColumn<bool>("darkWhenOpened");
        QTest::addColumn<bool>("darkNow");
        QTest::addColumn<bool>("inFrame");
        for (const bool inFrame : {false, true}) {
            const char* where = inFrame ? "in the frame" : "alone";
            QTest::addRow("default palette, %s", where) << false << false << inFrame;
            QTest::addRow("dark palette, %s", where) << true << true << inFrame;
            QTest::addRow("dark palette chosen while the window is open, %s", where) << false << true << inFrame;
            QTest::addRow("light palette again after a dark one, %s", where) << true << false << inFrame;
        }
    }

    void labelsAndFieldsStayReadable() {
        QFETCH(bool, darkWhenOpened);
        QFETCH(bool, darkNow);
        QFETCH(bool, inFrame);
        if (darkWhenOpened) QApplication::setPalette(DarkPalette());
        std::optional<TFormFixture> alone;
        std::optional<TFrameFixture> framed;
        if (inFrame) framed.emplace();
        else alone.emplace();
        const TForm1& form = inFrame ? framed->form : alone->form;
        QApplication::setPalette(darkNow ? DarkPalette() : defaultPalette_);
        // The widgets learn of the new palette through posted events.
        QCoreApplication::processEvents();

        for (const auto& [widget, textRole] : TextsOf(form)) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = widget->palette().color(group, textRole);
                const QColor background = widget->palette().color(group, widget->backgroundRole());
                const double ratio = ContrastRatio(text, background);
                const QString shown = QStringLiteral("%1: %2 on %3, contrast %4")
                                          .arg(widget->objectName(), text.name(), background.name())
                                          .arg(ratio, 0, 'f', 2);
                QVERIFY2(ratio >= 4.5, qPrintable(shown));
                // On the light palettes the window was drawn for, the texts stay black.
                if (!darkNow) QVERIFY2(text == QColor(Qt::black), qPrintable(shown));
            }
        }
    }

    // The window's own blue and red texts: as they are on a light palette; on
    // a dark one a lighter tone of the same hue that reads on its background.
    void theWindowsOwnColoursReadOnEveryPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("darkWhenOpened");
        QTest::newRow("default palette") << false << false;
        QTest::newRow("dark palette") << true << true;
        QTest::newRow("dark palette chosen while the window is open") << true << false;
        QTest::newRow("light palette again after a dark one") << false << true;
    }

    void theWindowsOwnColoursReadOnEveryPalette() {
        QFETCH(bool, dark);
        QFETCH(bool, darkWhenOpened);
        if (darkWhenOpened) QApplication::setPalette(DarkPalette());
        TFormFixture f;
        TFinishForm finished([] {});
        TFinishForm gaveUp([] {});
        gaveUp.ShowOutcome(fluvane::SolveOutcome::NotConverged);
        QApplication::setPalette(dark ? DarkPalette() : defaultPalette_);
        QCoreApplication::processEvents();

        struct TColouredText {
            QString name;
            QColor shown;
            QColor background;
            QColor specified;
        };
        const auto text = [](QWidget* widget, QPalette::ColorRole role) {
            return widget->palette().color(QPalette::Active, role);
        };
        const auto window = [](QWidget* widget) { return widget->palette().color(QPalette::Active, QPalette::Window); };
        std::vector<TColouredText> texts;
        for (TCaptionedGroupBox* group :
             {f.form.GroupBox1, f.form.GroupBox2, f.form.GroupBox3, f.form.GroupBox4, f.form.GroupBox5}) {
            const QColor specified = group == f.form.GroupBox4 ? QColor(Qt::red) : QColor(Qt::blue);
            QCOMPARE(group->CaptionColor(), specified);
            texts.push_back({group->objectName(), group->ShownCaptionColor(), window(group), specified});
        }
        texts.push_back({"BitBtn3", text(f.form.BitBtn3, QPalette::ButtonText),
                         f.form.BitBtn3->palette().color(QPalette::Active, QPalette::Button), QColor(Qt::red)});
        texts.push_back({"finish Label1", text(finished.Label1, QPalette::WindowText), window(&finished), Qt::blue});
        texts.push_back({"gave-up Label1", text(gaveUp.Label1, QPalette::WindowText), window(&gaveUp), Qt::red});
        texts.push_back({"finish Label4", text(finished.Label4, QPalette::WindowText), window(&finished), Qt::red});
        for (const TColouredText& t : texts) {
            const QString shown = QStringLiteral("%1: %2 on %3, contrast %4")
                                      .arg(t.name, t.shown.name(), t.background.name())
                                      .arg(ContrastRatio(t.shown, t.background), 0, 'f', 2);
            if (!dark) {
                QVERIFY2(t.shown == t.specified, qPrintable(shown));
                continue;
            }
            QVERIFY2(ContrastRatio(t.shown, t.background) >= 4.5, qPrintable(shown));
            QVERIFY2(t.shown.hslHue() == t.specified.hslHue(), qPrintable(shown));
            QVERIFY2(t.shown.lightness() > t.specified.lightness(), qPrintable(shown));
        }
        // The die picture keeps its own light background.
        QCOMPARE(f.form.Image1->grab().toImage().pixelColor(0, 0), QColor(218, 237, 252));
    }

    // The finish dialog's date is black like the window's labels, and like them
    // takes the palette's text colour on a dark palette.
    void theFinishDialogsDateStaysReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void theFinishDialogsDateStaysReadable() {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(DarkPalette());
        TFinishForm finish([] {});
        const QColor text = finish.Label2->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor background = finish.palette().color(QPalette::Active, QPalette::Window);
        QVERIFY2(ContrastRatio(text, background) >= 4.5, qPrintable(text.name() + " on " + background.name()));
        if (!dark) QCOMPARE(text, QColor(Qt::black));
    }

private:
    QPalette defaultPalette_;
};

QTEST_MAIN(DesktopPalette)
#include "tst_palette.moc"
