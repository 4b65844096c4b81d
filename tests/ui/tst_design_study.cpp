// Tools > Design Study…: a study of the form's case runs in the background and
// solves the grid the command line's sweep solves; Cancel and closing stop it;
// a click loads a case into the fields, whose run then gives the study's
// figures; failed cases are counted and drawn apart; a text in the form that
// is not a number stops the study before it starts.

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTest>
#include <QTextLayout>
#include <QValueAxis>

#include "ui/studies/DesignStudyDialog.h"
#include "ui/common/EntryNumber.h"
#include "ui/form/FormCase.h"
#include "tests/ui/FrameTestSupport.h"
#include "engine/ParameterNames.h"
#include "ui/form/RunStatusBar.h"
#include "ui/studies/StudyCharts.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/HeatMapItems.h"
#include "ui/studies/StudyPlotView.h"
#include "ui/studies/StudyRunBar.h"
#include "study/DesignRule.h"
#include "study/SweepGrid.h"

namespace {

// Each slot builds its own TFrameFixture, opens the study through the frame's menu action and
// drives the dialog by its widgets. A slot fills the two input rows with SetRange, clicks Run and
// polls IsRunning while events are processed, so figures computed in the background reach the
// dialog. It then checks the shared result, the run bar's text, the plot's series or cells, or the
// form's fields. No state carries over between slots. The ranges must be set after the dialog is
// opened, and results read only once the run has ended; the twenty-second limit covers a full run
// of the larger grids.
constexpr int kStudyTimeoutMs = 20000;

// Looks up an input's index by its short name, so rows and expected fields are chosen by name
// rather than by number.
int Input(const char* name) { return *fluvane::ParameterIndexByShortName(name); }

// The dialog is found among the frame's children after the action fires, so it is null if none was
// made. The thread count is set only when one is found, and slots check for null where it matters.
TDesignStudyDialog* OpenStudy(TFrameFixture& f) {
    f.frame.findChild<QAction*>("actionDesignStudy")->trigger();
    auto* dialog = f.frame.findChild<TDesignStudyDialog*>();
    if (dialog) dialog->SetThreads(2);
    return dialog;
}

// The input is chosen before the texts are set: choosing an input refills its range, as the
// prefill slot shows with Qin, so texts typed first would be overwritten.
void SetRange(TStudyInputRow* row, const char* input, const QString& start, const QString& stop, int count) {
    row->SetUsed(true);
    row->ChooseInput(Input(input));
    row->Low()->setText(start);
    row->High()->setText(stop);
    row->Count()->setValue(count);
}

// QTRY keeps the event loop turning while it polls, which is what lets the background results
// arrive; it fails after kStudyTimeoutMs.
void RunToEnd(TDesignStudyDialog* dialog) {
    QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), kStudyTimeoutMs);
}

// The texts are in parameter order, so two lists compare field by field and kParameterFields[k]
// matches texts[k].
QStringList FieldTexts(const TForm1& form) {
    QStringList texts;
    const auto fields = form.EntryFields();
    for (int k = 0; k < fluvane::kParameterCount; ++k) texts.append(fields[k]->text());
    return texts;
}

// QTest::mouseMove only moves the cursor, which sends nothing without a display.
void MoveMouse(TStudyPlotView* plot, const QPoint& to, Qt::MouseButtons buttons = Qt::NoButton) {
    QWidget* viewport = plot->viewport();
    // The event's own button is NoButton because a move presses nothing, while buttons carries
    // what is held, so a drag passes Qt::LeftButton. sendEvent delivers it at once, before the
    // call returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// A grid of 30,000 cases: many seconds of work, so a Cancel finds it running.
void MakeLongStudy(TDesignStudyDialog* dialog) {
    // 1000 × 30 = 30,000 cases.
    SetRange(dialog->FirstInput(), "gamma", "0.05", "0.6", 1000);
    SetRange(dialog->SecondInput(), "Lend", "2.3", "3", 30);
}

}  // namespace

// Each private slot is one Qt Test case; the _data slots feed rows to the slot of the same name.
class DesignStudy : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before every other slot, so layouts and pixel colours are measured under the
    // program's own style.
    void initTestCase() { UseProgramStyle(); }

    // The ranges start around the form's values; the cap at the case's own pressure.
    void theDialogIsPrefilledFromTheForm() {
        TFrameFixture f;
        // Edit5 is the field the Lend range is built from: 2.0 × 0.8 gives the 1.6 checked below.
        f.form.Edit5->setText("2.0");
        TDesignStudyDialog* dialog = OpenStudy(f);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->FirstInput()->Input(), Input("gamma"));
        // γ 0.1 ± 20 %, reaching up to the uniform-flow rule's 2 (n + ε) / (3n + 1) = 0.42712 for
        // n = 0.5, ε = 0.0339, and 5 % of 0.08 … 0.42712 beyond: 0.444476, up to three digits.
        QCOMPARE(dialog->FirstInput()->Low()->text(), QStringLiteral("0.08"));
        QCOMPARE(dialog->FirstInput()->High()->text(), QStringLiteral("0.445"));
        QCOMPARE(dialog->SecondInput()->Input(), Input("Lend"));
        QCOMPARE(dialog->SecondInput()->Low()->text(), QStringLiteral("1.6"));
        // Lend 2.0 ± 20 %, reaching the rule's end land length.
        const double ruleLend = fluvane::DesignUniformFlow(*ReadFormCase(f.form).parameters).endSlotLength;
        // The rule's length must exceed 2.0 × 1.2 = 2.4, so that the high end comes from the rule
        // and not from the ± 20 % span.
        QVERIFY(ruleLend > 2.4);
        const double high = ReadEntryNumber(dialog->SecondInput()->High()->text()).value;
        // The high end must lie past the rule's value but within 10 % of the span beyond it. For
        // example, a rule value of 2.5 gives a span of 0.9 and an upper bound of 2.59.
        QVERIFY2(high > ruleLend && high < ruleLend + 0.1 * (ruleLend - 1.6), qPrintable(QString::number(high)));
        // Choosing another input refills its row from that input's form value at once, without
        // reopening the dialog.
        dialog->FirstInput()->ChooseInput(Input("Qin"));
        QCOMPARE(dialog->FirstInput()->Low()->text(), QStringLiteral("26.4"));
        // The cap starts unticked but already holds a value, so ticking it alone gives a usable
        // cap.
        QVERIFY(!dialog->CapBox()->isChecked());
        QVERIFY(!dialog->CapField()->text().isEmpty());
    }

    // Opened on a form it cannot read, the dialog says why; called up again
    // once the form is right, it prefills and the message goes.
    void aFormItCannotReadIsToldWhenTheDialogOpens() {
        TFrameFixture f;
        // A comma decimal is not read as a number, so the prefill cannot be computed.
        f.form.Edit2->setText("0,1");
        TDesignStudyDialog* dialog = OpenStudy(f);
        QCOMPARE(dialog->RunBar()->Message()->text(),
                 QStringLiteral("Cavity taper factor γ in the form cannot take this text: '0,1' は浮動小数点数ではありません."));
        // With the form unreadable, no range is filled in.
        QVERIFY(dialog->FirstInput()->Low()->text().isEmpty());
        f.form.Edit2->setText("0.1");
        // Triggering again reuses the dialog pointer kept above, so the same instance clears its
        // message and prefills.
        f.frame.findChild<QAction*>("actionDesignStudy")->trigger();
        QCOMPARE(dialog->RunBar()->Message()->text(), QString());
        QCOMPARE(dialog->FirstInput()->Low()->text(), QStringLiteral("0.08"));
    }

    void aStudyRunsInTheBackgroundAndSolvesTheSweepsGrid_data() {
        QTest::addColumn<bool>("twoInputs");
        QTest::newRow("one input") << false;
        QTest::newRow("two inputs") << true;
    }

    void aStudyRunsInTheBackgroundAndSolvesTheSweepsGrid() {
        QFETCH(bool, twoInputs);
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.05", "0.6", 5);
        // Untick the second row so the one-input row truly runs one axis.
        if (twoInputs) SetRange(dialog->SecondInput(), "Lend", "2.3", "3", 4);
        else dialog->SecondInput()->SetUsed(false);

        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        // Run returns at once; the figures come later, through the event loop.
        QVERIFY(dialog->IsRunning());
        QVERIFY(!dialog->RunBar()->RunButton()->isEnabled());
        QVERIFY(dialog->RunBar()->CancelButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), kStudyTimeoutMs);

        const std::shared_ptr<const fluvane::TSweepResult> result = dialog->Result();
        QVERIFY(result);
        // 5 × 4 = 20 cases with two axes, 5 with one.
        const std::size_t expected = twoInputs ? 20 : 5;
        QCOMPARE(result->figures.size(), expected);
        QCOMPARE(result->AxisCount(), twoInputs ? 2u : 1u);
        // The same grid as fluvane-cli sweep --vary gamma=0.05:0.6:5 [--vary Lend=2.3:3:4].
        fluvane::TSweepGrid grid{*ReadFormCase(f.form).parameters, {}};
        grid.axes.push_back(fluvane::ParseSweepAxis("gamma=0.05:0.6:5"));
        if (twoInputs) grid.axes.push_back(fluvane::ParseSweepAxis("Lend=2.3:3:4"));
        // The reference solve runs in the test's own thread, and its figures are compared index by
        // index, so both must order the grid the same way. QCOMPARE on doubles uses Qt's fuzzy
        // comparison.
        const std::vector<fluvane::TCaseFigures> figures = fluvane::RunSweep(grid, fluvane::TStudyOptions{});
        for (std::size_t k = 0; k < expected; ++k) {
            QCOMPARE(int(result->figures[k].outcome), int(figures[k].outcome));
            QCOMPARE(result->figures[k].uniformity, figures[k].uniformity);
            QCOMPARE(result->figures[k].entrancePressure, figures[k].entrancePressure);
        }
        // The progress bar ends at the case count, one step per case.
        QCOMPARE(dialog->RunBar()->Progress()->value(), int(expected));
        // QString::arg fills both %1 with the same number, so 20 cases give "20 cases: 20
        // converged".
        QVERIFY(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("%1 cases: %1 converged").arg(expected)));
        QVERIFY(dialog->RunBar()->RunButton()->isEnabled());
        // A heat map exists only when there are two axes.
        QCOMPARE(dialog->Plot()->Parts().heatMap != nullptr, twoInputs);
    }

    // The study's grid is the command line's: the values between the ends are
    // those a user would type (2.305, not 2.3049999999999997).
    void theGridValuesAreWhatAUserWouldType() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "Lend", "2.3", "2.7", 81);
        const auto axis = dialog->FirstInput()->SweepAxis();
        // SweepAxis yields a variant; any alternative other than an axis fails this check.
        QVERIFY(std::holds_alternative<fluvane::TSweepAxis>(axis));
        const std::vector<double>& values = std::get<fluvane::TSweepAxis>(axis).values;
        QCOMPARE(values.size(), std::size_t(81));
        // == instead of QCOMPARE, because QCOMPARE's fuzzy match would accept 2.3049999999999997.
        // The step is 0.4 / 80 = 0.005, so values[1] = 2.305 and values[63] = 2.3 + 63 × 0.005 =
        // 2.615.
        QVERIFY(values[1] == 2.305);
        QVERIFY(values[63] == 2.615);
        QVERIFY(values == fluvane::ParseSweepAxis("Lend=2.3:2.7:81").values);
    }

    void cancelStopsTheStudyAndLeavesTheDialogUsable() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        MakeLongStudy(dialog);
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        // The window goes on while the study runs: the progress bar moves.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->RunBar()->Progress()->value() > 0, kStudyTimeoutMs);
        QVERIFY(dialog->IsRunning());
        QTest::mouseClick(dialog->RunBar()->CancelButton(), Qt::LeftButton);
        // The cancel must take effect within five seconds, well under the 30,000 cases' full run.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), 5000);

        const std::shared_ptr<const fluvane::TSweepResult> result = dialog->Result();
        QVERIFY(result && result->cancelled);
        // At least one case must be left NotRun, which shows that the run stopped early.
        QVERIFY(std::any_of(result->figures.begin(), result->figures.end(),
                            [](const fluvane::TCaseFigures& f) { return f.outcome == fluvane::CaseOutcome::NotRun; }));
        QVERIFY(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("Cancelled after ")));

        // A short study after the cancel shows that the dialog can run again and that its result
        // is not marked cancelled.
        SetRange(dialog->FirstInput(), "gamma", "0.1", "0.2", 3);
        dialog->SecondInput()->SetUsed(false);
        RunToEnd(dialog);
        QCOMPARE(dialog->Result()->figures.size(), 3u);
        QVERIFY(!dialog->Result()->cancelled);
    }

    void closingTheDialogCancels() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        MakeLongStudy(dialog);
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        QVERIFY(dialog->IsRunning());
        // close() while running, with no Cancel click, must still stop the work.
        dialog->close();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), 5000);
        QVERIFY(dialog->Result()->cancelled);
        // Called up again, it is the same dialog with its ranges.
        f.frame.findChild<QAction*>("actionDesignStudy")->trigger();
        // Triggering again must not make a second dialog; the count of 1000 shows the ranges were
        // kept.
        QCOMPARE(f.frame.findChildren<TDesignStudyDialog*>().size(), 1);
        QCOMPARE(dialog->FirstInput()->Count()->value(), 1000);
    }

    // Loaded, the fields hold the case at full precision, greyed ones included,
    // and a run of the form gives the very figures the study showed.
    void aClickLoadsTheCaseIntoTheForm_data() {
        QTest::addColumn<bool>("twoInputs");
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<QString>("note");
        // n takes 0.45, 0.5, 0.55 and 0.6, so case 2 is n = 0.55.
        QTest::newRow("one input") << false << 2
                                   << "Loaded the case n = 0.55 from the design study.";
        // With the second input varying fastest, case 9 = 2 × 4 + 1 gives n index 2 (0.55) and
        // Lend index 1, where Lend runs 2.3, 2.41667, 2.53333, 2.65.
        QTest::newRow("two inputs") << true << 9
                                    << "Loaded the case n = 0.55, Lend = 2.41667 cm from the design study.";
    }

    void aClickLoadsTheCaseIntoTheForm() {
        QFETCH(bool, twoInputs);
        QFETCH(int, caseIndex);
        QFETCH(QString, note);
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        // n is one of the greyed fields.
        SetRange(dialog->FirstInput(), "n", "0.45", "0.6", 4);
        if (twoInputs) SetRange(dialog->SecondInput(), "Lend", "2.3", "2.65", 4);
        else dialog->SecondInput()->SetUsed(false);
        RunToEnd(dialog);
        const std::shared_ptr<const fluvane::TSweepResult> result = dialog->Result();

        TStudyPlotView* plot = dialog->Plot();
        const QPoint at = plot->PositionOfCase(std::size_t(caseIndex));
        // The position and the case lookup must agree before clicking, otherwise a wrong load
        // would be blamed on the click.
        QCOMPARE(plot->CaseAt(at), std::optional<std::size_t>(caseIndex));
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, {}, at);
        // A plain click must not zoom; only a drag does.
        QVERIFY(!plot->chart()->isZoomed());

        const fluvane::TAnalysisParameters expected = result->grid.CaseAt(std::size_t(caseIndex));
        const QStringList texts = FieldTexts(f.form);
        for (int k = 0; k < fluvane::kParameterCount; ++k)
            QCOMPARE(texts[k], FullPrecisionText(expected.*fluvane::kParameterFields[k]));
        // The note, then the result file name proposed for the loaded case.
        QVERIFY2(f.frame.RunStatus()->currentMessage().startsWith(note + " Save File Name is now result-"),
                 qPrintable(f.frame.RunStatus()->currentMessage()));
        // Edit12 stays greyed after the load; the loaded n value still sits in it.
        QVERIFY(!f.form.Edit12->isEnabled());

        // BitBtn1 runs the form's own solve on the loaded fields.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.form.AnalysisParameters.powerLawIndex, expected.powerLawIndex);
        QCOMPARE(f.form.FlowSolution.uniformity, result->figures[caseIndex].uniformity);
        QCOMPARE(f.form.FlowSolution.P[1], result->figures[caseIndex].entrancePressure);
    }

    // A drag zooms and loads nothing.
    void aDragZoomsWithoutLoading() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.05", "0.6", 6);
        SetRange(dialog->SecondInput(), "Lend", "2.3", "3", 6);
        RunToEnd(dialog);
        const QStringList before = FieldTexts(f.form);
        TStudyPlotView* plot = dialog->Plot();
        // On a 6 × 6 grid, case 14 is row 2, column 2, so the drag spans a diagonal box.
        const QPoint from = plot->PositionOfCase(0), to = plot->PositionOfCase(14);
        QTest::mousePress(plot->viewport(), Qt::LeftButton, {}, from);
        // A move in between makes this a real drag rather than a press and release at two points.
        MoveMouse(plot, (from + to) / 2, Qt::LeftButton);
        MoveMouse(plot, to, Qt::LeftButton);
        QTest::mouseRelease(plot->viewport(), Qt::LeftButton, {}, to);
        // Unchanged field texts show the drag loaded nothing.
        QCOMPARE(FieldTexts(f.form), before);
        QVERIFY(plot->chart()->isZoomed());
    }

    void theReadoutNamesTheCaseUnderTheCursor() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.1", "0.3", 3);
        SetRange(dialog->SecondInput(), "Lend", "2.5", "2.7", 3);
        RunToEnd(dialog);
        TStudyPlotView* plot = dialog->Plot();
        // On a 3 × 3 grid, case 5 = 1 × 3 + 2 is γ index 1 (0.2) and Lend index 2 (2.7).
        MoveMouse(plot, plot->PositionOfCase(5));
        QVERIFY2(dialog->Readout()->text().startsWith(QStringLiteral("γ = 0.2, Lend = 2.7 cm: converged, uniformity 0.")),
                 qPrintable(dialog->Readout()->text()));
        // The readout ends with the pressure in MPa and the sweep count in parentheses.
        QVERIFY(dialog->Readout()->text().contains(QRegularExpression(QStringLiteral(" MPa \\(\\d+ sweeps\\)$"))));
    }

    // A negative perimeter, and none, is an error in every case; the plots
    // leave those cases out of the lines and out of the colours, and say how
    // many.
    void failedCasesAreCountedAndDrawnApart_data() {
        QTest::addColumn<bool>("twoInputs");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("legendEntry");
        // Pein −2 and 0 fail, and 2, 4 and 6 converge: 3 converged and 2 errors.
        QTest::newRow("one input") << false
                                   << QStringLiteral("5 cases: 3 converged, 0 did not converge, 2 ended in an error.")
                                   << QStringLiteral("ended in an error (2)");
        // Two Lend values double each count: 10 cases, 6 converged, 4 errors.
        QTest::newRow("two inputs") << true
                                    << QStringLiteral("10 cases: 6 converged, 0 did not converge, 4 ended in an error.")
                                    << QStringLiteral("ended in an error (4)");
    }

    void failedCasesAreCountedAndDrawnApart() {
        QFETCH(bool, twoInputs);
        QFETCH(QString, summary);
        QFETCH(QString, legendEntry);
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "Pein", "-2", "6", 5);  // -2, 0, 2, 4, 6
        if (twoInputs) SetRange(dialog->SecondInput(), "Lend", "2.3", "2.7", 2);
        else dialog->SecondInput()->SetUsed(false);
        RunToEnd(dialog);
        QVERIFY2(dialog->RunBar()->Message()->text().startsWith(summary), qPrintable(dialog->RunBar()->Message()->text()));

        QStringList legend;
        for (QAbstractSeries* series : dialog->Plot()->chart()->series()) {
            // Unnamed series are not legend entries and are skipped.
            if (series->name().isEmpty()) continue;
            if (auto* line = qobject_cast<QXYSeries*>(series); line && series->type() == QAbstractSeries::SeriesTypeLine) {
                // No line runs across a failed case.
                for (const QPointF& point : line->points()) QVERIFY(point.x() > 1);
            }
            legend.append(series->name());
        }
        QVERIFY2(legend.contains(legendEntry), qPrintable(legend.join('|')));
        // Case 0 is the first value of each input, Pein −2 (and Lend 2.3), one of the failed
        // cases.
        MoveMouse(dialog->Plot(), dialog->Plot()->PositionOfCase(0));
        QVERIFY2(dialog->Readout()->text().startsWith(QStringLiteral("Pein = -2 cm") +
                                                      (twoInputs ? QStringLiteral(", Lend = 2.3 cm") : QString()) +
                                                      QStringLiteral(": error: ")),
                 qPrintable(dialog->Readout()->text()));
    }

    // The cap goes through the cells where the entrance pressure crosses it.
    void thePressureCapIsDrawnAsAContour() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.05", "0.6", 8);
        SetRange(dialog->SecondInput(), "Lend", "2.3", "3", 8);
        dialog->CapBox()->setChecked(true);
        dialog->CapField()->setText("0.18");
        RunToEnd(dialog);
        const std::shared_ptr<const fluvane::TSweepResult> result = dialog->Result();
        // The cap is typed in MPa and stored in pascals: 0.18 × 10⁶ = 180,000.
        QCOMPARE(result->pressureCap, std::optional<double>(180000.0));
        int contourLines = 0, contourPoints = 0;
        for (QAbstractSeries* series : dialog->Plot()->chart()->series()) {
            // Only series named after the cap are counted; there may be several pieces, one per
            // crossing.
            if (!series->name().startsWith(QStringLiteral("pressure cap 0.18 MPa"))) continue;
            ++contourLines;
            contourPoints += int(static_cast<QXYSeries*>(series)->count());
        }
        QVERIFY(contourLines >= 1);
        QVERIFY(contourPoints >= 2);
        QVERIFY(dialog->RunBar()->Message()->text().contains(QStringLiteral("within the pressure cap")));
    }

    void theStudyRefusesWhatItCannotRun_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("formText");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("capText");  // empty: no cap
        QTest::addColumn<QString>("message");
        // Field 2 is Pein; a form text that cannot be read stops the study with the parser's
        // reason.
        QTest::newRow("form") << 2 << "abc" << "0.05" << ""
                              << "Entrance cavity perimeter Pein in the form cannot take this text: 'abc' "
                                 "は浮動小数点数ではありません. Nothing was solved.";
        // Field 13 is Qin; 1e400 is beyond a double's range.
        QTest::newRow("form overflow") << 13 << "1e400" << "0.05" << ""
                                       << "Initial flow rate Qin in the form cannot take this text: "
                                          "浮動小数点数のオーバーフロー. Nothing was solved.";
        // The form gets a valid 6.14 here, so only the range's start is at fault.
        QTest::newRow("range") << 2 << "6.14" << "x" << ""
                               << "The start of γ cannot take this text: 'x' は浮動小数点数ではありません.";
        // A ticked cap of 0 is refused.
        QTest::newRow("cap") << 2 << "6.14" << "0.05" << "0"
                             << "The entrance pressure cap must be above 0 MPa.";
    }

    void theStudyRefusesWhatItCannotRun() {
        QFETCH(int, field);
        QFETCH(QString, formText);
        QFETCH(QString, startText);
        QFETCH(QString, capText);
        QFETCH(QString, message);
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        // The form is changed after the dialog opens, so the bad text is found when Run is
        // clicked, not by the prefill.
        f.form.EntryFields()[field]->setText(formText);
        dialog->FirstInput()->Low()->setText(startText);
        dialog->CapBox()->setChecked(!capText.isEmpty());
        dialog->CapField()->setText(capText);
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsRunning());
        // A refusal leaves no result at all, not an empty one.
        QVERIFY(!dialog->Result());
        QCOMPARE(dialog->RunBar()->Message()->text(), message);
        // The refusal is shown only in the run bar; no error box is raised.
        QVERIFY(f.messages.errors.isEmpty());
    }

    // Inputs a hair apart (or equal) still give a chart with an axis it can
    // label: the plot shows every case's cell, side by side, at once.
    void aNarrowRangeShowsItsChartAtOnce_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("1e-12 of the value") << QStringLiteral("0.1000000000001");
        QTest::newRow("1e-16 of the value") << QStringLiteral("0.10000000000000001");
        QTest::newRow("the same value") << QStringLiteral("0.1");
    }

    void aNarrowRangeShowsItsChartAtOnce() {
        QFETCH(QString, stop);
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.1", stop, 3);
        SetRange(dialog->SecondInput(), "Lend", "2", "3", 3);
        // The watch names this chart in case the run or the painting hangs.
        const THangWatch watch(30, "the study chart of a narrow range");
        RunToEnd(dialog);
        // Grabbing paints the plot, which lays out the chart before the cell rectangles are read.
        dialog->Plot()->grab();
        const TStudyChart& parts = dialog->Plot()->Parts();
        QVERIFY(parts.heatMap);
        auto* x = qobject_cast<QValueAxis*>(parts.chart->axes(Qt::Horizontal).front());
        // The axis must still span 0.1 to 0.1000000000001 when the ends are equal or closer than a
        // double can tell apart.
        QVERIFY(x->min() <= 0.1 && x->max() >= 0.1000000000001);
        // The three columns side by side, each a visible width, in the plot area.
        qreal previousRight = -1;
        for (std::size_t i = 0; i < 3; ++i) {
            const QRectF cell = parts.heatMap->CellRect(i, 0);
            QVERIFY2(cell.width() > 10, qPrintable(QString::number(cell.width())));
            // A 1 px overlap is tolerated; previousRight starts at −1, so the first cell always
            // passes.
            QVERIFY(cell.left() >= previousRight - 1);
            // The plot area is widened by 1 px on each side to allow for rounding of the edges.
            QVERIFY(parts.chart->plotArea().adjusted(-1, -1, 1, 1).contains(cell));
            previousRight = cell.right();
        }
    }

    // A study of one input and one point, and the identical range of a second
    // input where every case ends in an error: the summary counts "1 case",
    // the map shows its hatched cells around the value.
    void aStudyOfOneCaseIsCountedInTheSingular() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        // A count of 1 yields a single case even though the stop differs from the start.
        SetRange(dialog->FirstInput(), "gamma", "0.1", "0.2", 1);
        dialog->SecondInput()->SetUsed(false);
        RunToEnd(dialog);
        QVERIFY2(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("1 case: 1 converged")),
                 qPrintable(dialog->RunBar()->Message()->text()));
    }

    // However narrow the dialog, the summary breaks between values, never
    // within one: "cm." never starts a line of its own.
    void theSummaryKeepsEachValueWithItsUnit() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.1", "0.2", 2);
        SetRange(dialog->SecondInput(), "Lend", "2.3", "2.7", 2);
        RunToEnd(dialog);
        const QString summary = dialog->RunBar()->Message()->text();
        QVERIFY2(summary.contains(QStringLiteral("Best uniformity")), qPrintable(summary));
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WordWrap);
        // Every width from 120 to 900 px is tried, with a new layout at each width.
        for (int width = 120; width <= 900; ++width) {
            QTextLayout layout(summary, dialog->RunBar()->Message()->font());
            layout.setTextOption(wrapping);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // Leading spaces are trimmed, so a line starting " cm" also counts as a break
                // inside a value.
                const QString text = summary.mid(line.textStart(), line.textLength()).trimmed();
                QVERIFY2(!text.startsWith(QStringLiteral("cm")), qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(text)));
            }
            layout.endLayout();
        }
    }

    void anIdenticalRangeOfFailedCasesShowsItsHatchedCells() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        // Equal ends with count 3 give three cases at Pein −2; two Lend values make 6, and all of
        // them fail.
        SetRange(dialog->FirstInput(), "Pein", "-2", "-2", 3);
        SetRange(dialog->SecondInput(), "Lend", "2.3", "2.7", 2);
        RunToEnd(dialog);
        QVERIFY2(dialog->RunBar()->Message()->text().startsWith(QStringLiteral("6 cases: 0 converged, 0 did not converge, 6 ended")),
                 qPrintable(dialog->RunBar()->Message()->text()));
        const QImage picture = dialog->Plot()->grab().toImage();
        const TStudyChart& parts = dialog->Plot()->Parts();
        auto* x = qobject_cast<QValueAxis*>(parts.chart->axes(Qt::Horizontal).front());
        // The axis must straddle −2, not collapse onto it.
        QVERIFY2(x->min() < -2 && x->max() > -2, qPrintable(QStringLiteral("%1 … %2").arg(x->min()).arg(x->max())));
        for (std::size_t i = 0; i < 3; ++i) {
            const QRectF cell = parts.heatMap->CellRect(i, 0);
            QVERIFY2(cell.width() > 10, qPrintable(QString::number(cell.width())));
            // The cell centre goes from chart coordinates to the scene, then to view pixels;
            // multiplying by the image's device pixel ratio finds it on high-density grabs.
            const QPoint centre = dialog->Plot()->mapFromScene(parts.chart->mapToScene(cell.center()));
            const QColor colour = picture.pixelColor((QPointF(centre) * picture.devicePixelRatio()).toPoint());
            // Either colour passes, since the centre may fall on the fill or on a hatch stroke.
            QVERIFY2(colour == FailedCellColour() || colour == FailedHatchColour(), qPrintable(colour.name()));
        }
    }

    // The heat map's colour follows the chooser; the study is not run again.
    void theMapCanBeColouredByAnotherFigure() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        SetRange(dialog->FirstInput(), "gamma", "0.1", "0.3", 3);
        SetRange(dialog->SecondInput(), "Lend", "2.3", "2.7", 3);
        RunToEnd(dialog);
        // The chooser is found by its object name.
        QComboBox* chooser = dialog->findChild<QComboBox*>(QStringLiteral("mapQuantity"));
        QVERIFY(chooser);
        const auto result = dialog->Result();
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Entrance pressure")));
        // The title changes at once on the index change, without waiting for events.
        QCOMPARE(dialog->Plot()->chart()->title(), QStringLiteral("Entrance pressure"));
        // Equal shared pointers mean the same result object, so nothing was solved again.
        QCOMPARE(dialog->Result(), result);
        QVERIFY(dialog->Plot()->Parts().heatMap);
    }

    void theSameInputTwiceIsRefused() {
        TFrameFixture f;
        TDesignStudyDialog* dialog = OpenStudy(f);
        // The first row is prefilled with γ, so both rows now name the same input.
        dialog->SecondInput()->ChooseInput(Input("gamma"));
        QTest::mouseClick(dialog->RunBar()->RunButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsRunning());
        QCOMPARE(dialog->RunBar()->Message()->text(),
                 QStringLiteral("Choose two different inputs, or untick the second."));
    }
};

// Builds the application object and runs every slot in declaration order.
QTEST_MAIN(DesignStudy)
#include "tst_design_study.moc"
