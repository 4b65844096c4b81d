// The keyboard: Tab order, Enter as the default button, Esc, Alt+C.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/UiTestSupport.h"

namespace {

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

QStringList FocusWalk(Qt::KeyboardModifiers modifiers, int steps) {
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.append(FocusName());
    }
    return visited;
}

}  // namespace

class Keyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    // Tab starts from the widget the fixture focuses; the walk opens at Edit2, so that widget is
    // Edit1. Twelve presses come full circle back to it. Edit8 and Edit10 to Edit12 are not in the
    // list, so Tab passes over them.
    void tabVisitsTheFieldsThenReadDataFileThenEdit1() {
        TFormFixture f;
        const QStringList expected = {"Edit2", "Edit3",  "Edit4",  "Edit5",  "Edit6",   "Edit7",
                                      "Edit9", "Edit13", "Edit14", "Edit15", "BitBtn3", "Edit1"};
        // The step count is the length of the expected list, so a longer or shorter cycle shows up
        // as a mismatch rather than an extra step.
        QCOMPARE(FocusWalk(Qt::NoModifier, int(expected.size())), expected);
    }

    void shiftTabWalksBack() {
        TFormFixture f;
        // Shift+Tab from Edit1 reaches BitBtn3 first, which reverses the forward walk's last
        // steps. Going from Edit9 straight to Edit7 shows that Edit8 is skipped this way too.
        const QStringList expected = {"BitBtn3", "Edit15", "Edit14", "Edit13", "Edit9", "Edit7"};
        QCOMPARE(FocusWalk(Qt::ShiftModifier, int(expected.size())), expected);
    }

    // Each row names the field to focus and the key to press. The key is stored as an int and cast
    // back to Qt::Key in the test.
    void enterInAnEntryFieldRunsTheCalculation_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("Edit1, Return") << "Edit1" << int(Qt::Key_Return);
        QTest::newRow("Edit5, Return") << "Edit5" << int(Qt::Key_Return);
        QTest::newRow("Edit14, keypad Enter") << "Edit14" << int(Qt::Key_Enter);
        QTest::newRow("Edit15, Return") << "Edit15" << int(Qt::Key_Return);
    }

    void enterInAnEntryFieldRunsTheCalculation() {
        QFETCH(QString, field);
        QFETCH(int, key);
        TFormFixture f;
        // The field is found by object name, so each row must name an existing QLineEdit.
        auto* edit = f.form.findChild<QLineEdit*>(field);
        edit->setFocus();
        // Keypad Enter is sent with KeypadModifier, as a real keypad delivers it; Return goes
        // without a modifier.
        QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // One finish message plus a Result.txt in the scratch directory show that the calculation
        // ran once. No error message may appear alongside.
        QCOMPARE(f.messages.finishes.size(), size_t(1));
        QVERIFY(QFile::exists(f.scratch.FilePath("Result.txt")));
        QVERIFY(f.messages.errors.isEmpty());
    }

    void enterOnReadDataFilePressesItNotOk() {
        TFormFixture f;
        f.form.BitBtn3->setFocus();
        // On a focused push button, Return presses that button instead of the default one. The
        // only effect is a single request to the chooser, with no run and no result file.
        QTest::keyClick(f.form.BitBtn3, Qt::Key_Return);
        QCOMPARE(f.chooser.askedIn.size(), 1);
        QVERIFY(f.messages.finishes.empty());
        QVERIFY(!QFile::exists(f.scratch.FilePath("Result.txt")));
    }

    void escapePressesNoButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("entry field") << "Edit3";
        QTest::newRow("Read Data File") << "BitBtn3";
    }

    void escapePressesNoButton() {
        QFETCH(QString, focus);
        TFormFixture f;
        auto* widget = f.form.findChild<QWidget*>(focus);
        widget->setFocus();
        // Esc must neither hide the form nor press any button, whether an entry field or BitBtn3
        // has the focus.
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(f.form.isVisible());
        QVERIFY(f.messages.finishes.empty());
        QVERIFY(f.chooser.askedIn.isEmpty());
        QVERIFY(!QFile::exists(f.scratch.FilePath("Result.txt")));
    }

    void altCClosesTheWindow() {
        TFormFixture f;
        f.form.Edit4->setFocus();
        // The window must close from any field, here Edit4, and the close does not count as a
        // finished run.
        QTest::keyClick(f.form.Edit4, Qt::Key_C, Qt::AltModifier);
        // A mnemonic shows the button pressed for a moment before it acts.
        QTRY_VERIFY(!f.form.isVisible());
        QVERIFY(f.messages.finishes.empty());
    }
};

QTEST_MAIN(Keyboard)
#include "tst_keyboard.moc"
