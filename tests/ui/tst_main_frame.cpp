// The window around the form: its size and place, the menus and their keys,
// Alt+C, closing, and the status bar after each kind of run.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ui/form/FinishForm.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/viewer/ResultViewer.h"
#include "ui/form/RunStatusBar.h"

namespace {

// Looks up an action by object name anywhere among the frame's children, returning nullptr when
// none has that name.
QAction* Action(const TMainFrame& frame, const char* name) {
    return frame.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

class MainFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void theFormKeepsItsClientAreaBetweenMenuAndStatusBar() {
        TFrameFixture f;
        QCOMPARE(f.frame.windowTitle(), QStringLiteral("Horizontal Slot Die"));
        QVERIFY(!f.frame.windowIcon().isNull());
        QCOMPARE(f.form.size(), QSize(689, 543));
        // The form sits directly below the menu bar, and the status bar starts just past the
        // form's 543-pixel height, so the form keeps its full client area.
        QCOMPARE(f.form.y(), f.frame.menuBar()->height());
        QCOMPARE(f.frame.statusBar()->y(), f.form.y() + 543);
        QCOMPARE(QApplication::focusWidget(), f.form.Edit1);
    }

    void theFrameOpensCentred() {
        TRecordedMessages messages;
        TScriptedChooser chooser;
        TScriptedPaths paths;
        // The frame is built by hand rather than through the fixture, so this test controls how it
        // is shown.
        TMainFrame frame(messages, chooser, paths);
        frame.ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QPoint screenCentre = frame.screen()->availableGeometry().center();
        // A Manhattan distance of at most 2 allows a pixel of rounding on each axis.
        QVERIFY((frame.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
        QCOMPARE(frame.Form().size(), QSize(689, 543));
    }

    // On a screen too small for it (a 1600 × 1200 screen at twice the scale,
    // less a panel) the window takes the room there is, and the form keeps its
    // size and scrolls inside it.
    void theFrameFitsASmallScreen() {
        TRecordedMessages messages;
        TScriptedChooser chooser;
        TScriptedPaths paths;
        TMainFrame frame(messages, chooser, paths);
        // The form's 543-pixel height plus the menu bar and status bar cannot fit into 540 pixels.
        // The frame must therefore scroll inside this rect.
        const QRect available(0, 40, 800, 540);
        frame.ShowCentredIn(available);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY2(available.contains(frame.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(frame.frameGeometry().width()).arg(frame.frameGeometry().height())));
        QCOMPARE(frame.Form().size(), QSize(689, 543));
        // The central widget is a scroll area whose widget is the form itself, at its full 689 ×
        // 543.
        auto* scroll = qobject_cast<QScrollArea*>(frame.centralWidget());
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), &frame.Form());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Only the height scrolls where the width has room.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }

    void menuCommands_data() {
        // Each row gives an action's object name, its text with the & mnemonic, its shortcut
        // (empty when none) and whether it is enabled before any run.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabledAtStart");
        QTest::newRow("Open Result") << "actionOpenResult" << "&Open Result…" << QKeySequence("Ctrl+O") << true;
        QTest::newRow("Save Inputs As") << "actionSaveInputsAs" << "&Save Inputs As…" << QKeySequence() << true;
        // The Export and Results commands start disabled; the status-bar test below enables them
        // once a run gives results.
        QTest::newRow("Export CSV") << "actionExportCsv" << "Export &CSV…" << QKeySequence() << false;
        QTest::newRow("Export Report") << "actionExportReport" << "Export &Report (PDF)…" << QKeySequence()
                                       << false;
        QTest::newRow("Quit") << "actionQuit" << "&Quit" << QKeySequence("Ctrl+Q") << true;
        QTest::newRow("Results") << "actionResults" << "&Results" << QKeySequence("Ctrl+R") << false;
        QTest::newRow("Fluid") << "actionFluidFactors" << "&Fluid and Shape Factors…" << QKeySequence() << true;
        // HelpContents is the platform's standard help key, not a fixed sequence.
        QTest::newRow("Help") << "actionHelp" << "&Help" << QKeySequence(QKeySequence::HelpContents) << true;
        QTest::newRow("About") << "actionAbout" << "&About Fluvane" << QKeySequence() << true;
    }

    void menuCommands() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabledAtStart);
        TFrameFixture f;
        // The name is converted to Latin-1 because Action takes a C string.
        QAction* found = Action(f.frame, action.toLatin1().constData());
        QVERIFY(found);
        QCOMPARE(found->text(), text);
        QCOMPARE(found->shortcut(), shortcut);
        QCOMPARE(found->isEnabled(), enabledAtStart);
    }

    void topLevelMenusLeaveAltCToClose() {
        TFrameFixture f;
        QStringList titles;
        for (QAction* menu : f.frame.menuBar()->actions()) titles.append(menu->text());
        // The menus use the mnemonics F, V, T and H, so none of them takes Alt+C.
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Tools", "&Help"}));
    }

    void altCClosesTheWindow() {
        TFrameFixture f;
        f.form.Edit4->setFocus();
        QTest::keyClick(f.form.Edit4, Qt::Key_C, Qt::AltModifier);
        // QTRY_VERIFY waits, because the mnemonic acts only after showing the button pressed.
        QTRY_VERIFY(!f.frame.isVisible());
        QVERIFY(f.messages.finishes.empty());
    }

    // The menu bar and the status bar take no part in the form's keyboard.
    void enterRunsAndTabWalksAsInTheForm() {
        TFrameFixture f;
        f.form.Edit15->setFocus();
        // Tab goes from Edit15 to BitBtn3 and back round to Edit1, never into the menu bar or the
        // status bar.
        QTest::keyClick(f.form.Edit15, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.form.BitBtn3);
        QTest::keyClick(f.form.BitBtn3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.form.Edit1);
        QTest::keyClick(f.form.Edit1, Qt::Key_Return);
        QCOMPARE(f.messages.finishes.size(), size_t(1));
    }

    void theCloseButtonClosesTheWindow() {
        TFrameFixture f;
        // A plain verify suffices here, since a mouse click closes the window at once, with no
        // mnemonic delay.
        QTest::mouseClick(f.form.BitBtn2, Qt::LeftButton);
        QVERIFY(!f.frame.isVisible());
    }

    void aToolsCommandCanBeAdded() {
        TFrameFixture f;
        int calls = 0;
        // The lambda captures calls by reference, and trigger runs it directly, so the count is 1
        // right afterwards.
        QAction* added = f.frame.AddToolsAction(QStringLiteral("Design Study…"), [&calls] { ++calls; });
        added->trigger();
        QCOMPARE(calls, 1);
        // The added action shares its parent with the Fluid and Shape Factors command, which
        // places it beside that command.
        QCOMPARE(added->parent(), Action(f.frame, "actionFluidFactors")->parent());
    }

    // Viewers stand as windows of their own; they must not keep the program alive.
    void closingTheWindowEndsTheProgramWithAViewerOpen() {
        TRecordedMessages messages;
        TScriptedChooser chooser;
        TScriptedPaths paths;
        TScratchDirectory scratch;
        // The frame lives on the heap because it is deleted by hand after the event loop has
        // ended.
        auto* frame = new TMainFrame(messages, chooser, paths);
        TFinishForm finish([frame] { frame->Form().RefreshFileList(); });
        frame->ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QTest::mouseClick(frame->Form().BitBtn1, Qt::LeftButton);
        // The QPointer turns null once the viewer is destroyed, which the last check relies on.
        QPointer<TResultViewer> viewer = frame->ShowLastRun();
        QVERIFY(viewer && viewer->isVisible());
        // The close is posted so that it runs inside the event loop started below.
        QTimer::singleShot(0, frame, [frame] { frame->close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // If closing does not end the loop within 5 seconds, the guard exits with code 1, which
        // makes ended false instead of hanging the test.
        guard.start(5000);
        const bool ended = QCoreApplication::exec() == 0;
        QVERIFY(!viewer || !viewer->isVisible());
        delete frame;
        QVERIFY(ended);
        // The viewer is destroyed along with the frame, so it does not outlive it.
        QVERIFY(!viewer);
    }

    void theStatusBarTellsHowTheRunEnded_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("resultsAfter");
        // Each row sets one entry field and then runs. It names the status text expected and
        // whether results exist afterwards; a run that did not converge still yields results.
        QTest::newRow("converged") << 13 << "33.0" << "Entrance pressure 0.175 MPa, uniformity 0.920, converged"
                                   << true;
        QTest::newRow("gave up") << 0 << "0.3" << "Entrance pressure -0.002 MPa, uniformity -6.404, not converged"
                                 << true;
        // Index 2 is reported as field 3, so fields are numbered from one in messages.
        QTest::newRow("not a number") << 2 << "abc"
                                      << "Run ended with an error: 'abc' は浮動小数点数ではありません. (not a "
                                         "number: Entrance cavity perimeter Pein, field 3)"
                                      << false;
        QTest::newRow("arithmetic fault") << 5 << "0"
                                          << "Run ended with an error: 不正な浮動小数点数演算命令. (invalid "
                                             "floating-point operation)"
                                          << false;
        // Field 14 holds the result file name, and a path into a folder that does not exist stops
        // the run.
        QTest::newRow("result file not opened") << 14 << "no/such/folder/Result.txt"
                                                << "Run stopped: File can not open!" << false;
    }

    void theStatusBarTellsHowTheRunEnded() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, status);
        QFETCH(bool, resultsAfter);
        TFrameFixture f;
        // The status bar's height is taken before the run, so any growth from a long status text
        // shows.
        const int statusHeight = f.frame.statusBar()->height();
        f.form.EntryFields()[field]->setText(text);
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.frame.RunStatus()->RunText(), status);
        // A text in the status bar takes no room from the form.
        QTest::qWait(0);
        QCOMPARE(f.form.size(), QSize(689, 543));
        QCOMPARE(f.frame.statusBar()->height(), statusHeight);
        // The run label must be at least one text line tall.
        QVERIFY(f.frame.RunStatus()->RunLabel()->height() >= f.frame.RunStatus()->RunLabel()->fontMetrics().height());
        QCOMPARE(f.frame.LastRun().has_value(), resultsAfter);
        // The three commands that need results are enabled exactly when LastRun holds one.
        for (const char* name : {"actionExportCsv", "actionExportReport", "actionResults"})
            QCOMPARE(Action(f.frame, name)->isEnabled(), resultsAfter);
    }

    // The outcome of a run that reached its results stays after a later run
    // fails; the status bar tells of the failure.
    void aFailedRunKeepsTheLastResults() {
        TFrameFixture f;
        // The first run succeeds with the fixture's inputs; the second fails on "x" in Edit3.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        f.form.Edit3->setText(QStringLiteral("x"));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QVERIFY(f.frame.RunStatus()->RunText().startsWith(QStringLiteral("Run ended with an error")));
        QVERIFY(f.frame.LastRun().has_value());
        QVERIFY(Action(f.frame, "actionExportCsv")->isEnabled());
    }

    // The notices of a run's inputs reach the status bar, never a message box.
    void aRunTellsItsImpossibleInputsInTheStatusBar() {
        TFrameFixture f;
        // A negative H produces a notice in the status bar, and no message box is recorded. The
        // run with 0.0254 afterwards clears the note.
        f.form.Edit7->setText(QStringLiteral("-0.0254"));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.frame.RunStatus()->NoteText(),
                 QStringLiteral("Notice: Slot gap H = -0.0254 cm is negative; a slot gap must be positive."));
        QVERIFY(f.messages.messages.isEmpty());
        f.form.Edit7->setText(QStringLiteral("0.0254"));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.frame.RunStatus()->NoteText(), QString());
    }

    // A unit after a data file's value that is not the field's own is told in
    // the status bar when the file is read; the field gets the value as it is.
    void unitsInADataFileAreNoticedInTheStatusBar() {
        TFrameFixture f;
        // H, lambda and rho carry units. Only H's unit is reported, because lambda's field is
        // greyed and rho's unit is its field's own.
        f.scratch.WriteFile("mm.txt", "Ain = 3.0\ngamma = 0.1\nPein = 6.14\nLin = 3.0\nLend = 2.5\nW = 66.0\n"
                                      "H = 0.254 mm\nlambda = 16.0 mm\nalpha = 1.3\neta0 = 10.0\ngamma0 = 1.0\n"
                                      "n = 0.5\nrho = 1.2 g/cm3\nQin = 33.0\n");
        f.chooser.answers.push_back(f.scratch.FilePath("mm.txt"));
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
        // The field keeps the number as written, 0.254, without converting millimetres.
        QCOMPARE(f.form.Edit7->text(), QStringLiteral("0.254"));
        // λ's greyed field keeps its text, so its unit is no matter; ρ's is its own.
        QCOMPARE(f.frame.RunStatus()->NoteText(),
                 QStringLiteral("Notice: line 7, Slot gap H: \"0.254 mm\" is read as 0.254 cm; 0.254 mm would be "
                                "0.0254 cm."));
        QVERIFY(f.messages.messages.isEmpty());
    }

    void noticesAreListedInTheStatusBar_data() {
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tooltip");
        // No notices leave the note empty, and one notice is shown as it is. Several notices show
        // as a count, with every one of them in the tooltip on separate lines.
        QTest::newRow("none") << QStringList() << "" << "";
        QTest::newRow("one") << QStringList{"n must be positive"} << "n must be positive" << "n must be positive";
        QTest::newRow("several") << QStringList{"n must be positive", "W must be positive"}
                                 << "2 notices"
                                 << "n must be positive\nW must be positive";
    }

    void noticesAreListedInTheStatusBar() {
        QFETCH(QStringList, notices);
        QFETCH(QString, shown);
        QFETCH(QString, tooltip);
        TFrameFixture f;
        f.frame.RunStatus()->ShowNotices(notices);
        QCOMPARE(f.frame.RunStatus()->NoteText(), shown);
        QCOMPARE(f.frame.RunStatus()->NoteLabel()->toolTip(), tooltip);
    }

    // A long note is shortened on screen, never widening the window.
    void aLongNoteKeepsTheWindowsWidth() {
        TFrameFixture f;
        const int width = f.frame.width();
        // A 400-character note would widen the window if it were laid out at full length.
        f.frame.RunStatus()->ShowNotices({QString(400, u'x')});
        QTest::qWait(0);
        QCOMPARE(f.frame.width(), width);
        QCOMPARE(f.form.size(), QSize(689, 543));
    }
};

QTEST_MAIN(MainFrame)
#include "tst_main_frame.moc"
