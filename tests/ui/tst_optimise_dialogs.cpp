// Tools > Optimise… and Tools > Uniform-Flow Design: the best case and the
// rule's γ and Lend go into the form's fields, at full precision, and the
// status bar says so; what cannot be found or read is said in the dialog.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "study/DesignRule.h"
#include "ui/common/EntryNumber.h"
#include "ui/form/FormCase.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/studies/OptimiseDialog.h"
#include "engine/ParameterNames.h"
#include "ui/form/RunStatusBar.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/StudyRunBar.h"
#include "ui/studies/UniformFlowDialog.h"

namespace {

// The longest any search may take before a wait for its end fails; RunToEnd and the cancel test
// both poll against it.
constexpr int kSearchTimeoutMs = 20000;

// Maps a parameter's short name to its index in the engine's parameter list; the result is
// dereferenced as it comes, so the name must be one ParameterIndexByShortName resolves.
int Input(const char* name) { return *fluvane::ParameterIndexByShortName(name); }

// The optimiser is reached through its menu action and then looked up among the frame's children,
// so when the action reuses its dialog a second call gives the same pointer, as
// eachStudyToolHasItsOwnDialog checks. Two threads are set only on a dialog that was found; a null
// is returned as it is.
TOptimiseDialog* OpenOptimiser(TFrameFixture& f) {
    f.frame.findChild<QAction*>("actionOptimise")->trigger();
    auto* dialog = f.frame.findChild<TOptimiseDialog*>();
    if (dialog) dialog->SetThreads(2);
    return dialog;
}

// γ 0.05 … 0.6 and Lend 2.3 … 3, the box of the README's example.
void ChooseTheReadmeBox(TOptimiseDialog* dialog) {
    // Row 0 varies γ and row 1 Lend. The bounds go in as text and are read when Run is pressed, so
    // a test may still overwrite them afterwards, as the refusal tests do.
    dialog->Input(0)->ChooseInput(Input("gamma"));
    dialog->Input(0)->Low()->setText("0.05");
    dialog->Input(0)->High()->setText("0.6");
    dialog->Input(1)->ChooseInput(Input("Lend"));
    dialog->Input(1)->Low()->setText("2.3");
    dialog->Input(1)->High()->setText("3");
}

// Clicks Run, checks that the search has started rather than ended at once, then polls, processing
// events, until IsRunning turns false or kSearchTimeoutMs (20 s) runs out.
void RunToEnd(TOptimiseDialog* dialog) {
    QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
    QVERIFY(dialog->IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), kSearchTimeoutMs);
}

// Every visible control of the dialog lies wholly within it, none scrolled or cut off.
QStringList ControlsOutside(QWidget* dialog) {
    QStringList outside;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Only line edits, buttons, spin boxes, combo boxes, labels and chart views count; the
        // chart view is matched by class name through inherits. Layout and container widgets are
        // left out.
        const bool counts = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                            qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                            qobject_cast<QLabel*>(control) || control->inherits("QChartView");
        // Controls hidden within the dialog, or laid out with no area, cannot be cut off and are
        // skipped.
        if (!counts || !control->isVisibleTo(dialog) || control->size().isEmpty()) continue;
        // The control's rectangle in the dialog's coordinates: its top-left corner mapped through
        // every parent, with its own size. A control at 700,500 of size 100 × 30 in a 768 × 536
        // dialog reaches 800,530 and is listed.
        const QRect within(control->mapTo(dialog, QPoint(0, 0)), control->size());
        // Each control outside is named by object name and class, so a failure message says which
        // one.
        if (!dialog->rect().contains(within)) outside.append(control->objectName() + u' ' + control->metaObject()->className());
    }
    return outside;
}

// Texts of all kParameterCount entry fields in parameter order, so index 1 is the taper factor γ
// and index 4 the end slot length Lend, as the uniform-flow test compares them.
QStringList FieldTexts(const TForm1& form) {
    QStringList texts;
    const auto fields = form.EntryFields();
    for (int k = 0; k < fluvane::kParameterCount; ++k) texts.append(fields[k]->text());
    return texts;
}

}  // namespace

class OptimiseDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    // The best-case test runs once without a cap and once under a cap of 0.18 MPa.
    void theOptimiserLoadsItsBestCase_data() {
        QTest::addColumn<QString>("cap");  // MPa; empty for none
        QTest::newRow("without a cap") << QString();
        QTest::newRow("under a cap") << QStringLiteral("0.18");
    }

    // The best case is the optimiser's, read back as the fields hold it, and
    // a run of the form gives the figures the dialog shows.
    void theOptimiserLoadsItsBestCase() {
        QFETCH(QString, cap);
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        QVERIFY(dialog && dialog->isVisible());
        ChooseTheReadmeBox(dialog);
        // The cap box is ticked only when the row gives a cap; the field gets the row's text
        // either way, empty when there is none.
        dialog->CapBox()->setChecked(!cap.isEmpty());
        dialog->CapField()->setText(cap);
        RunToEnd(dialog);

        // Outcome() is null until a search has run; found is false when no case was feasible.
        QVERIFY(dialog->Outcome() && dialog->Outcome()->result.found);
        const TOptimiseOutcome& outcome = *dialog->Outcome();
        // The bar the best uniformity must clear is 0.9998 without a cap and a lower 0.96 under
        // one.
        QVERIFY(outcome.bestFigures.uniformity > (cap.isEmpty() ? 0.9998 : 0.96));
        // The cap is in MPa and the figures are in Pa: 0.18 MPa × 10⁶ = 180000 Pa.
        if (!cap.isEmpty()) QVERIFY(outcome.bestFigures.entrancePressure <= 180000.0);
        const QString said = dialog->RunBar()->Message()->text();
        // The run bar's sentence carries both counts; the captures must equal the solves and
        // starts the outcome records.
        const QRegularExpressionMatch counts =
            QRegularExpression(QStringLiteral("^Best of (\\d+) solves from (\\d+) starting points:$")).match(said);
        QVERIFY2(counts.hasMatch(), qPrintable(said));
        QCOMPARE(counts.captured(1).toInt(), outcome.result.solves);
        QCOMPARE(counts.captured(2).toInt(), outcome.result.starts);
        // The answer quotes γ's bounds as ChooseTheReadmeBox typed them.
        QVERIFY(dialog->BestText()->text().contains(QStringLiteral("(bounds 0.05 to 0.6)")));
        QVERIFY(dialog->LoadButton()->isEnabled());

        // Loading must set each field to its best value's full-precision text, through the
        // pointer-to-member table kParameterFields; γ (1) and Lend (4), the two varied inputs,
        // must also differ from the form's own texts.
        const QStringList before = FieldTexts(f.form);
        QTest::mouseClick(dialog->LoadButton(), Qt::LeftButton);
        const QStringList after = FieldTexts(f.form);
        for (int k = 0; k < fluvane::kParameterCount; ++k)
            QCOMPARE(after[k], FullPrecisionText(outcome.best.*fluvane::kParameterFields[k]));
        QVERIFY(after[1] != before[1] && after[4] != before[4]);
        // The status bar names the loaded case and the new save file name, which is built from γ.
        QVERIFY(f.frame.RunStatus()->currentMessage().startsWith(QStringLiteral("Loaded the best case γ = ")));
        QVERIFY(f.frame.RunStatus()->currentMessage().contains(
            QStringLiteral(" cm from the optimiser. Save File Name is now result-gamma")));

        // Running the form's case on the loaded fields must reproduce the dialog's figures: the
        // uniformity, and the entrance pressure as P[1].
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.form.FlowSolution.uniformity, outcome.bestFigures.uniformity);
        QCOMPARE(f.form.FlowSolution.P[1], outcome.bestFigures.entrancePressure);
    }

    // Bounds centred on the form's γ, with the rule's taper outside them, leave
    // the optimiser one place to start from.
    void oneStartingPointIsSaidInTheSingular() {
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        dialog->Input(0)->ChooseInput(Input("gamma"));
        dialog->Input(0)->Low()->setText("0.05");
        dialog->Input(0)->High()->setText("0.15");
        // With Lend's row unused, γ alone varies, over 0.05 to 0.15.
        dialog->Input(1)->SetUsed(false);
        RunToEnd(dialog);
        const QString said = dialog->RunBar()->Message()->text();
        // "1 starting point", not "points": the sentence takes the singular for a count of one.
        QVERIFY2(QRegularExpression(QStringLiteral("^Best of \\d+ solves from 1 starting point:$")).match(said).hasMatch(),
                 qPrintable(said));
    }

    // Each tool keeps its one dialog, whatever else is open.
    void eachStudyToolHasItsOwnDialog() {
        TFrameFixture f;
        // The design study dialog is opened first, so another study dialog is present when the
        // optimiser is looked up by type.
        f.frame.findChild<QAction*>("actionDesignStudy")->trigger();
        TOptimiseDialog* optimiser = OpenOptimiser(f);
        QVERIFY(optimiser && optimiser->objectName() == QStringLiteral("OptimiseDialog"));
        // Triggering Optimise again must not make a second dialog.
        QVERIFY(OpenOptimiser(f) == optimiser);
        // Two dialogs in all: the design study's and the optimiser's.
        QCOMPARE(f.frame.findChildren<QDialog*>().size(), 2);
    }

    void theOptimiserSaysWhenNothingIsFeasible() {
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        ChooseTheReadmeBox(dialog);
        dialog->CapBox()->setChecked(true);
        // A cap of 0.001 MPa, 1000 Pa, which no case of the box meets.
        dialog->CapField()->setText("0.001");
        RunToEnd(dialog);
        // With nothing found, the message starts with "No feasible case in " and ends by naming
        // the cap, and Load stays disabled because there is no case to load.
        QVERIFY(!dialog->Outcome()->result.found);
        QVERIFY2(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("No feasible case in ")),
                 qPrintable(dialog->RunBar()->Message()->text()));
        QVERIFY(dialog->RunBar()->Message()->text().endsWith(
            QStringLiteral("or needs an entrance pressure above 0.001 MPa.")));
        QVERIFY(!dialog->LoadButton()->isEnabled());
    }

    // Four inputs on one thread: some 400 solves, a fifth of a second or
    // more, so Cancel finds the search under way.
    void cancelEndsTheSearchEarly() {
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        // One thread instead of OpenOptimiser's two, so the search runs slowly enough for Cancel
        // to reach it.
        dialog->SetThreads(1);
        ChooseTheReadmeBox(dialog);
        // Rows 2 and 3 join γ and Lend with the inputs and bounds those rows already hold.
        dialog->Input(2)->SetUsed(true);
        dialog->Input(3)->SetUsed(true);
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        // Cancel is clicked straight after Run, with no wait between the two.
        QTest::mouseClick(dialog->RunBar()->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), kSearchTimeoutMs);
        QVERIFY(dialog->Outcome()->cancelled);
        // Fewer than 200 solves, under half of the some 400 a full run needs, shows that the
        // search stopped early.
        QVERIFY(dialog->Outcome()->result.solves < 200);
        QVERIFY2(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("Cancelled after ")),
                 qPrintable(dialog->RunBar()->Message()->text()));
        // Run is enabled again after a cancel.
        QVERIFY(dialog->RunBar()->RunButton()->isEnabled());
    }

    void theOptimiserRefusesWhatItCannotRun_data() {
        // formText goes into Edit7 (H). "0,0254" has a comma for the decimal point and cannot be
        // read; the other rows give "0.0254".
        QTest::addColumn<QString>("formText");  // Edit7, H
        QTest::addColumn<QString>("lowText");
        QTest::addColumn<bool>("sameTwice");
        QTest::addColumn<QString>("message");
        // Messages are compared whole; the middle of the form row's message is the number reader's
        // own text, quoted as it comes.
        QTest::newRow("form") << "0,0254" << "0.05" << false
                              << "Slot gap H in the form cannot take this text: '0,0254' は浮動小数点数ではありません. "
                                 "Nothing was solved.";
        // A low bound of 0.7 lies above the high bound of 0.6 that ChooseTheReadmeBox set.
        QTest::newRow("bounds") << "0.0254" << "0.7" << false << "The low bound of γ must be below its high bound.";
        // sameTwice turns row 1 to γ as well, so γ is chosen in both rows 0 and 1.
        QTest::newRow("twice") << "0.0254" << "0.05" << true << "γ is chosen twice; choose each input once.";
    }

    void theOptimiserRefusesWhatItCannotRun() {
        QFETCH(QString, formText);
        QFETCH(QString, lowText);
        QFETCH(bool, sameTwice);
        QFETCH(QString, message);
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        ChooseTheReadmeBox(dialog);
        // The form's text is set after the box and before Run. Each refusal comes when Run is
        // pressed, so no search starts and no Outcome exists.
        f.form.Edit7->setText(formText);
        dialog->Input(0)->Low()->setText(lowText);
        if (sameTwice) dialog->Input(1)->ChooseInput(Input("gamma"));
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsRunning());
        QVERIFY(!dialog->Outcome());
        QCOMPARE(dialog->RunBar()->Message()->text(), message);
    }

    // The rows are read in order: an input chosen again is said before what a
    // later row holds wrong.
    void anInputChosenTwiceIsSaidBeforeALaterRowsProblem() {
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        ChooseTheReadmeBox(dialog);
        // Row 1 repeats γ and row 2 holds an unreadable low bound; only the duplicate may be
        // reported.
        dialog->Input(1)->ChooseInput(Input("gamma"));
        dialog->Input(2)->SetUsed(true);
        dialog->Input(2)->Low()->setText("abc");
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsRunning());
        QCOMPARE(dialog->RunBar()->Message()->text(), QStringLiteral("γ is chosen twice; choose each input once."));
    }

    // The answer says when the best case lies on a bound (the rule's γ 0.427
    // lies above 0.15), and, when no case meets the cap, the lowest entrance
    // pressure reached: the sentences of the command line.
    void theAnswerSaysWhenItLiesOnABoundOrNothingMeetsTheCap_data() {
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("cap");  // MPa; empty for none
        QTest::addColumn<QString>("remark");
        // A high bound of 0.15 lies below the rule's γ of 0.427, so the best γ sits on the bound
        // and the answer says so, giving the bound's value.
        QTest::newRow("on a bound") << QStringLiteral("0.15") << QString()
                                    << QStringLiteral("γ = 0.15 lies on its upper bound 0.15: a more uniform case may lie beyond it.");
        // A cap of 0.001 MPa with the full bound of 0.6: no case is feasible, and the answer gives
        // the lowest entrance pressure. Only the sentence's start is checked, since the figure
        // follows it.
        QTest::newRow("nothing under the cap") << QStringLiteral("0.6") << QStringLiteral("0.001")
                                               << QStringLiteral("The lowest entrance pressure reached was ");
    }

    void theAnswerSaysWhenItLiesOnABoundOrNothingMeetsTheCap() {
        QFETCH(QString, high);
        QFETCH(QString, cap);
        QFETCH(QString, remark);
        TFrameFixture f;
        TOptimiseDialog* dialog = OpenOptimiser(f);
        dialog->Input(0)->ChooseInput(Input("gamma"));
        dialog->Input(0)->Low()->setText("0.05");
        dialog->Input(0)->High()->setText(high);
        dialog->Input(1)->SetUsed(false);
        dialog->CapBox()->setChecked(!cap.isEmpty());
        // Unlike the best-case test, the cap field is left as it was when no cap is given.
        if (!cap.isEmpty()) dialog->CapField()->setText(cap);
        RunToEnd(dialog);
        // The answer is the dialog's label named "best".
        const QString answer = dialog->findChild<QLabel*>(QStringLiteral("best"))->text();
        QVERIFY2(answer.contains(remark), qPrintable(answer));
    }

    // Each study dialog opens within the screen, and fits the screen of a
    // laptop at 200 % (1600 × 1200 pixels, 800 × 600 for the window, less
    // 32 × 64 for the frame) with all its controls in view; the uniform-flow
    // text starts at the top of its place.
    void everyStudyDialogFitsASmallScreen_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("Design Study") << QStringLiteral("actionDesignStudy") << QStringLiteral("DesignStudyDialog");
        QTest::newRow("Optimise") << QStringLiteral("actionOptimise") << QStringLiteral("OptimiseDialog");
        QTest::newRow("Uniform-Flow Design") << QStringLiteral("actionUniformFlowDesign")
                                             << QStringLiteral("UniformFlowDialog");
    }

    void everyStudyDialogFitsASmallScreen() {
        QFETCH(QString, action);
        QFETCH(QString, dialogName);
        // The primary screen's area free of panels, which every dialog's frame must lie within.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The window of an 800 × 600 screen less 32 × 64 of frame, so dialogs are resized to 768 ×
        // 536.
        const QSize smallScreen(800, 600), frameRoom(32, 64);
        TFrameFixture f;
        bool checked = false;
        // One check for each dialog, however it was reached. checked is set only at the check's
        // end, so a row whose dialog never reached the check fails below.
        const auto check = [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // A short wait lets the layout settle before any geometry is read.
            QTest::qWait(20);
            QVERIFY2(available.contains(dialog->frameGeometry()),
                     qPrintable(QStringLiteral("%1 × %2").arg(dialog->frameGeometry().width()).arg(dialog->frameGeometry().height())));
            const QSize least = dialog->minimumSizeHint();
            // The least size the layout needs must fit the 800 × 600 screen.
            QVERIFY(least.width() <= smallScreen.width() && least.height() <= smallScreen.height());
            dialog->resize(smallScreen - frameRoom);
            QTest::qWait(20);
            // The size must be taken as asked, which a larger minimum size would prevent.
            QCOMPARE(dialog->size(), smallScreen - frameRoom);
            const QStringList outside = ControlsOutside(dialog);
            QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
            // Only the uniform-flow dialog has a label named "design". Its text counts as starting
            // at the top when it is aligned to the top, or when the label is at most 2 pixels
            // taller than its text needs at that width, which leaves no band to fill.
            if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("design"))) {
                const bool fromTheTop = (text->alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop ||
                                        text->height() <= text->heightForWidth(text->width()) + 2;
                QVERIFY2(fromTheTop, "an empty band above the text");
            }
            checked = true;
        };
        // The uniform-flow dialog is modal, so it is checked from WhenModalOpens, set up before
        // the action fires, and rejected to close it. The other two dialogs are found by object
        // name after the trigger.
        if (action == QStringLiteral("actionUniformFlowDesign")) {
            WhenModalOpens([&](QWidget* modal) {
                check(modal);
                static_cast<QDialog*>(modal)->reject();
            });
            f.frame.findChild<QAction*>(action)->trigger();
        } else {
            f.frame.findChild<QAction*>(action)->trigger();
            auto* dialog = f.frame.findChild<QDialog*>(dialogName);
            QVERIFY(dialog);
            check(dialog);
        }
        QVERIFY(checked);
    }

    // Only γ and Lend change, to the rule's values as the fields read them back.
    void theUniformFlowDesignLoadsGammaAndLend() {
        TFrameFixture f;
        const QStringList before = FieldTexts(f.form);
        // The dialog is built directly on the frame, not from the menu; its Load button and design
        // can be read at once after construction.
        TUniformFlowDialog dialog(f.frame, &f.frame);
        QVERIFY(dialog.LoadButton()->isEnabled());
        // The same design is made independently from the form's shown case; the dialog's γ and
        // Lend must match it to within 1e-16 and 1e-15.
        const fluvane::TUniformFlowDesign design = fluvane::DesignUniformFlow(*ReadFormCase(f.form).shown);
        QVERIFY(std::abs(dialog.Designed()->taperFactor - design.taperFactor) <= 1e-16);
        QVERIFY(std::abs(dialog.Designed()->endSlotLength - design.endSlotLength) <= 1e-15);
        QVERIFY(dialog.Text()->text().contains(FullPrecisionText(dialog.Designed()->taperFactor)));
        // The text states the value of 2n/(3n+1); 0.4 is what that gives for n = 0.5, since 1/(1.5
        // + 1) = 0.4.
        QVERIFY(dialog.Text()->text().contains(QStringLiteral("2n/(3n+1) = 0.4 ")));
        // The text is HTML: a table row for the check solve without inertia, with its outcome in
        // the next cell.
        QVERIFY(dialog.Text()->text().contains(QStringLiteral("without inertia (α = 0)</td><td>converged, uniformity 0.9998")));

        QTest::mouseClick(dialog.LoadButton(), Qt::LeftButton);
        const QStringList after = FieldTexts(f.form);
        // Loading changes only field 1, γ, and field 4, Lend, to their full-precision texts; every
        // other field keeps its text.
        for (int k = 0; k < fluvane::kParameterCount; ++k) {
            if (k == 1) QCOMPARE(after[k], FullPrecisionText(dialog.Designed()->taperFactor));
            else if (k == 4) QCOMPARE(after[k], FullPrecisionText(dialog.Designed()->endSlotLength));
            else QCOMPARE(after[k], before[k]);
        }
        // Read back through the form, every parameter must equal the design's own, so the
        // full-precision texts lose nothing.
        const fluvane::TAnalysisParameters read = *ReadFormCase(f.form).shown;
        for (int k = 0; k < fluvane::kParameterCount; ++k)
            QCOMPARE(read.*fluvane::kParameterFields[k], (*dialog.Designed()).*fluvane::kParameterFields[k]);
        // The message rounds γ and Lend to six significant digits (0.427091, 2.83655) and the save
        // file name to five (0.42709, 2.8365).
        QCOMPARE(f.frame.RunStatus()->currentMessage(),
                 QStringLiteral("Loaded γ = 0.427091, Lend = 2.83655 cm from the uniform-flow design. Save File Name is "
                                "now result-gamma0.42709-Lend2.8365.txt, so the next run keeps Result.txt."));
    }

    // fluvane-cli design prints, for the program's own case, "converged,
    // uniformity 0.999880, entrance pressure 0.186088 MPa (27 sweeps)" without
    // inertia and "converged, uniformity 0.999836, entrance pressure 0.186071
    // MPa (27 sweeps)" with it (CliStudy_test): the window says the same to six
    // significant digits.
    void theWindowGivesTheFiguresTheCommandLinePrints() {
        TFrameFixture f;
        TUniformFlowDialog dialog(f.frame, &f.frame);
        // The window writes 0.999880 as 0.99988, six significant digits with the trailing zero
        // dropped, while 0.999836 and 0.186088 keep all six.
        const QString text = dialog.Text()->text();
        QVERIFY2(text.contains(QStringLiteral("without inertia (α = 0)</td><td>converged, uniformity 0.99988, "
                                              "entrance pressure 0.186088 MPa (27 sweeps)</td>")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("with α = 1.3 and ρ = 1.2 g/cm³</td><td>converged, uniformity 0.999836, "
                                              "entrance pressure 0.186071 MPa (27 sweeps)</td>")),
                 qPrintable(text));
    }

    void theUniformFlowDesignOpensFromTheMenu() {
        TFrameFixture f;
        bool loadable = false;
        // The handler is registered before the trigger. The modal must be the uniform-flow dialog
        // with its "load" button enabled, and rejecting it closes it.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            loadable = modal->objectName() == QStringLiteral("UniformFlowDialog") &&
                       modal->findChild<QPushButton*>("load")->isEnabled();
            dialog->reject();
        });
        f.frame.findChild<QAction*>("actionUniformFlowDesign")->trigger();
        // loadable stays false if the modal never opened.
        QVERIFY(loadable);
    }

    void theUniformFlowDesignSaysWhyThereIsNone_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        // Field 3 at 0.01 leaves the land too short for any design. Field 2 holding "abc" cannot
        // be read, and the message names the field (Pein) and its text.
        QTest::newRow("land too short") << 3 << "0.01" << "No uniform-flow design: the land would have to drop by ";
        QTest::newRow("not a number") << 2 << "abc"
                                      << "Entrance cavity perimeter Pein in the form cannot take this text: 'abc' "
                                         "は浮動小数点数ではありません. No design was made.";
        // A design whose check solves both end in an arithmetic error is not offered.
        const QString unchecked = QStringLiteral("No usable uniform-flow design: the designed case ends in an arithmetic "
                                                 "error with the full model. Without inertia: ");
        // Field 11, n, at 0.01 and at 100, and field 13, Qin, at 0: a design is made but its check
        // solves end in errors. Each row checks the message only up to the start of the error from
        // the solve without inertia.
        QTest::newRow("n 0.01") << 11 << "0.01" << unchecked + QStringLiteral("不正な浮動小数点数演算命令 (invalid");
        QTest::newRow("n 100") << 11 << "100" << unchecked + QStringLiteral("浮動小数点数のオーバーフロー (floating");
        QTest::newRow("Qin 0") << 13 << "0" << unchecked + QStringLiteral("0 による浮動小数点数除算 (floating");
    }

    void theUniformFlowDesignSaysWhyThereIsNone() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, start);
        TFrameFixture f;
        // The bad text goes in before the dialog is built, since the dialog's state is read
        // straight after construction.
        f.form.EntryFields()[field]->setText(text);
        const QStringList before = FieldTexts(f.form);
        TUniformFlowDialog dialog(f.frame, &f.frame);
        QVERIFY(!dialog.LoadButton()->isEnabled());
        QVERIFY(!dialog.Designed());
        QVERIFY2(dialog.Text()->text().startsWith(start), qPrintable(dialog.Text()->text()));
        // Load is called directly, past the disabled button, and must leave every field as it was.
        dialog.Load();
        QCOMPARE(FieldTexts(f.form), before);
    }
};

QTEST_MAIN(OptimiseDialogs)
#include "tst_optimise_dialogs.moc"
