// What the user sees when the program opens.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "ui/common/CaptionedGroupBox.h"
#include "ui/form/FinishForm.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Whether the pixel is clearly of the pure colour's hue (blue or red here).
bool Dominates(const QColor& pixel, const QColor& pure) {
    // Compares the pure colour's channel with the stronger of the other two. Only blue is told
    // apart; any other colour is judged by its red channel.
    const int own = pure == QColor(Qt::blue) ? pixel.blue() : pixel.red();
    const int others = pure == QColor(Qt::blue) ? std::max(pixel.red(), pixel.green())
                                                : std::max(pixel.green(), pixel.blue());
    // For blue, a pixel of (20, 30, 230) gives 230 − 30 = 200 and counts; a smoothed edge of (120,
    // 120, 250) gives 130 and does not.
    return own - others > 150;
}

}  // namespace

class FirstDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void titleAndClientSize() {
        TFormFixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Horizontal Slot Die"));
        QCOMPARE(f.form.size(), QSize(689, 543));
    }

    void theWindowOpensCentred() {
        TRecordedMessages messages;
        TScriptedChooser chooser;
        TForm1 form(messages, chooser);
        form.ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint screenCentre = form.screen()->availableGeometry().center();
        // frameGeometry includes the window frame. Two pixels of Manhattan distance allow for
        // halving an odd size.
        QVERIFY((form.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void onlyTheMainWindowShows() {
        TFormFixture f;
        // The finish dialog exists but must not show until a run ends.
        TFinishForm finish([] {});
        QVERIFY(f.form.isVisible());
        QVERIFY(!finish.isVisible());
    }

    void entryFieldStartsWithItsDefault_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // The texts run from Edit1 to Edit15. The false entries are Edit8, Edit10, Edit11 and
        // Edit12, the four fields the fluid dialog sets.
        const char* texts[] = {"3.0",  "0.1", "6.14", "3.0", "2.5", "66.0", "0.0254", "16.0",
                               "1.3",  "10.0", "1.0", "0.5", "1.2", "33.0", "Result.txt"};
        const bool enabled[] = {true, true, true, true, true, true, true, false,
                                true, false, false, false, true, true, true};
        // Each array holds 15 entries, so the loop stays within them only while kEntryFieldCount
        // is at most 15.
        for (int k = 0; k < kEntryFieldCount; ++k)
            QTest::addRow("Edit%d", k + 1) << k << QString::fromLatin1(texts[k]) << enabled[k];
    }

    void entryFieldStartsWithItsDefault() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        TFormFixture f;
        QLineEdit* edit = f.form.EntryFields()[field];
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->isEnabled(), enabled);
        // A greyed field shows its text in the disabled colour.
        const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
        // For an enabled field the colour is compared with itself, so the result is true. For a
        // greyed one the disabled text colour must differ from the active one.
        QCOMPARE(edit->palette().color(group, QPalette::Text) ==
                     edit->palette().color(QPalette::Active, QPalette::Text),
                 enabled);
    }

    void focusIsInEdit1() {
        TFormFixture f;
        QCOMPARE(QApplication::focusWidget(), f.form.Edit1);
    }

    // The labels are laid out in fixed pixels; with the chosen face every one
    // must end before the field of its row begins.
    void everyLabelEndsBeforeItsField() {
        TFormFixture f;
        // Only children named "Label" followed by digits are checked.
        for (QLabel* label : f.form.findChildren<QLabel*>(QRegularExpression("^Label\\d+$"))) {
            // The end is measured by the text's advance, not by the widget's width, which can
            // reach past the field.
            const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(textEnd < 240, qPrintable(QStringLiteral("%1 ends at %2").arg(label->text()).arg(textEnd)));
        }
    }

    void groupCaptionsAreColoured_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("color");
        QTest::newRow("GroupBox1") << "GroupBox1" << "Die Shape" << QColor(Qt::blue);
        QTest::newRow("GroupBox5") << "GroupBox5" << "Shape Factors" << QColor(Qt::blue);
        QTest::newRow("GroupBox3") << "GroupBox3" << "Material Properties" << QColor(Qt::blue);
        QTest::newRow("GroupBox2") << "GroupBox2" << "Operating Condition" << QColor(Qt::blue);
        QTest::newRow("GroupBox4") << "GroupBox4" << "Save File Name" << QColor(Qt::red);
    }

    // Looks at the drawn pixels: the caption must be painted in its colour
    // (smoothed edges aside, so the test asks for the colour's clear dominance).
    void groupCaptionsAreColoured() {
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QColor, color);
        TFormFixture f;
        auto* box = f.form.findChild<TCaptionedGroupBox*>(group);
        QVERIFY(box);
        QCOMPARE(box->Caption(), caption);
        const QImage picture = box->grab().toImage();
        // Scans a strip one text line high, from x = 8 across the caption's width, and stops at
        // the first pixel of the caption colour.
        const int captionHeight = box->fontMetrics().height();
        bool found = false;
        for (int y = 0; y < captionHeight && !found; ++y)
            for (int x = 8; x < 8 + box->fontMetrics().horizontalAdvance(caption) && !found; ++x)
                found = Dominates(picture.pixelColor(x, y), color);
        QVERIFY2(found, "no pixel of the caption colour in the caption");
    }

    // The picture is wider and taller than its frame and shows from its top-left corner.
    void diagramIsClippedInItsPanel() {
        TFormFixture f;
        const QImage shown = f.form.Image1->grab().toImage();
        // The grab is the panel's size, smaller than the 408 × 203 picture. The top-left pixel
        // must be the picture's own, so the picture is neither centred nor scaled.
        QCOMPARE(shown.size(), QSize(405, 197));
        QCOMPARE(shown.pixelColor(0, 0), QColor(218, 237, 252));
        QCOMPARE(f.form.Image1->pixmap().size(), QSize(408, 203));
    }
};

QTEST_MAIN(FirstDisplay)
#include "tst_first_display.moc"
