// Rules of the window as a whole: resizing, closing, the locale, the title and
// the two message boxes.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/app/ApplicationTitle.h"
#include "ui/common/CaptionedGroupBox.h"
#include "ui/browser/FileListBox.h"
#include "ui/form/FinishForm.h"
#include "textfiles/DecimalSeparator.h"
#include "ui/form/QtRunMessages.h"
#include "tests/ui/UiTestSupport.h"

// Qt Test runs each private slot below as a test, and a slot ending in "_data" supplies the rows
// for the test of the same name, which reads them back with QFETCH.
class WindowRules : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test after it uses the same style.
    void initTestCase() { UseProgramStyle(); }

    void resizing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider and taller") << QSize(900, 700);
        QTest::newRow("narrower") << QSize(620, 543);
    }

    void resizing() {
        QFETCH(QSize, size);
        TFormFixture f;
        QHash<QWidget*, QRect> before;
        for (QWidget* child : f.form.findChildren<QWidget*>()) before.insert(child, child->geometry());
        f.form.resize(size);
        // The right edge of each following widget moves by this difference: for 900 wide, grown is
        // 900 - 689 = 211, and for 620 it is -69, so those widgets narrow by 69.
        const int grown = size.width() - 689;

        const QList<QWidget*> following = {f.form.GroupBox4, f.form.Edit15, f.form.FileListBox1};
        for (QWidget* widget : following) {
            // adjusted(0, 0, grown, 0) keeps the left edge, the top and the height, and moves only
            // the right edge.
            QCOMPARE(widget->geometry(), before[widget].adjusted(0, 0, grown, 0));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // Only children whose object name ends in a digit are held to their old geometry; the
            // three that follow the width were already checked above.
            if (following.contains(it.key()) || !it.key()->objectName().contains(QRegularExpression("\\d$")))
                continue;
            // QVERIFY2 names the widget whose geometry changed, so a failure says which one moved.
            QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
        }
    }

    // The hidden finish dialog must not keep the program alive.
    void closingTheMainWindowEndsTheProgram() {
        TRecordedMessages messages;
        TScriptedChooser chooser;
        auto* form = new TForm1(messages, chooser);
        // A finish form exists, unshown, while the main window closes, so the test shows whether
        // it keeps the event loop running.
        TFinishForm finish([form] { form->RefreshFileList(); });
        form->ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // A zero-delay timer only fires once exec() below has started the event loop, so the close
        // happens inside that loop.
        QTimer::singleShot(0, form, [form] { form->close(); });
        // A guard of this test's own: left pending, it would end whatever event
        // loop a later test is running, and every one after it, when it fired.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        // exec() returns 0 only if the loop ends by itself; the guard above ends it with 1 after
        // five seconds, which makes ended false.
        const bool ended = QCoreApplication::exec() == 0;
        delete form;
        QVERIFY(ended);
    }

    void aLocaleChangeReadsTheDecimalSeparatorAgain() {
        TFormFixture f;
        // Setting ',' first means the check below can only pass if the locale change read the
        // separator again.
        fluvane::SetProgramDecimalSeparator(',');
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event at once, so the separator is already refreshed on the next
        // line.
        QApplication::sendEvent(&f.form, &change);
        QCOMPARE(fluvane::ProgramDecimalSeparator(), fluvane::LocaleDecimalSeparator());
        // This holds only where the locale the test runs in uses '.' as its decimal separator.
        QCOMPARE(fluvane::ProgramDecimalSeparator(), '.');
    }

    void titleFromTheProgramFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/fluvane" << "Fluvane";
        // The title is the file name up to its first dot, first letter upper case and the rest
        // lower case: "FLUVANE.Old.exe" gives "Fluvane".
        QTest::newRow("upper case, several dots") << "/opt/x/FLUVANE.Old.exe" << "Fluvane";
        QTest::newRow("mixed case") << "build/ui/SlotDie.bin" << "Slotdie";
        QTest::newRow("dot in the folder only") << "/home/a.b/tool" << "Tool";
        // Nothing comes before the first dot here, so the title is empty.
        QTest::newRow("starts with a dot") << "/tmp/.hidden" << "";
    }

    void titleFromTheProgramFile() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void messageBoxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("icon");
        QTest::newRow("message box") << false << int(QMessageBox::NoIcon);
        QTest::newRow("error box") << true << int(QMessageBox::Critical);
    }

    void messageBoxes() {
        QFETCH(bool, error);
        QFETCH(int, icon);
        TQtRunMessages messages(QStringLiteral("Fluvane"));
        QString caption, text;
        int shownIcon = -1;
        int buttons = 0;
        // The callback records what the box shows and then clicks Ok, which closes the box and
        // lets the message call below return.
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        // Non-ASCII text checks that the shown text arrives unchanged; QString::fromStdString
        // below reads the bytes as UTF-8.
        const std::string shown = "'abc' は浮動小数点数ではありません.";
        if (error)
            messages.ShowErrorMessage(shown);
        else
            messages.ShowMessage(shown);
        QCOMPARE(caption, QStringLiteral("Fluvane"));
        QCOMPARE(text, QString::fromStdString(shown));
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
    }
};

// QTEST_MAIN creates the application object and runs every test slot in order.
QTEST_MAIN(WindowRules)
#include "tst_window_rules.moc"
