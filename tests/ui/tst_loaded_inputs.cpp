// Inputs the program writes into the form (a case loaded from a study, a data
// file, the fluid dialog): the fields show where their texts start and the
// whole of them in the tooltip, the status bar stops presenting the last run's
// figures as those of the form, and a loaded case gets a result file name of
// its own.

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <functional>

#include "engine/ParameterNames.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/form/FluidDialog.h"
#include "ui/form/RunStatusBar.h"

namespace {

// These are indices into both kParameterFields and EntryFields. The data file below lists its keys
// in this order, so 1 is gamma, 4 is Lend and 7 is lambda.
constexpr int kTaper = 1;
constexpr int kEndLand = 4;
constexpr int kFriction = 7;

// The form's case with γ and Lend as a study's grid gives them.
fluvane::TAnalysisParameters StudyCase(TFrameFixture& f, double taper, double endLand) {
    // StudyCase starts from a copy of the case the frame shows. kParameterFields holds pointers to
    // members, so the two .* assignments overwrite only γ and Lend and leave the rest as shown.
    fluvane::TAnalysisParameters parameters = *f.frame.ShownCase().parameters;
    parameters.*fluvane::kParameterFields[kTaper] = taper;
    parameters.*fluvane::kParameterFields[kEndLand] = endLand;
    return parameters;
}

// Each way the program fills fields, with the fields it filled.
struct TFilling {
    const char* name;
    // fill puts the texts into the form by one route.
    std::function<void(TFrameFixture&)> fill;
    // fields lists the indices of the fields that fill gives texts longer than 12 characters. Only
    // these fields can show whether the line edit scrolled to the start.
    std::vector<int> fields;
};

const TFilling kFillings[] = {
    {"a case loaded from a study",
     [](TFrameFixture& f) { f.frame.LoadCase(StudyCase(f, 0.42706771767146, 2.6149999999999998), "loaded"); },
     {kTaper, kEndLand}},
    {"a data file",
     [](TFrameFixture& f) {
         // The file has CRLF line endings. Only gamma and Lend have long digit strings; every
         // other value is short.
         f.scratch.WriteFile("case.txt", "Ain = 3.0\r\ngamma = 0.42706771767146\r\nPein = 6.14\r\nLin = 3.0\r\n"
                                         "Lend = 2.6149999999999998\r\nW = 66.0\r\nH = 0.0254\r\nlambda = 16.0\r\n"
                                         "alpha = 1.3\r\neta0 = 10.0\r\ngamma0 = 1.0\r\nn = 0.5\r\nrho = 1.2\r\n"
                                         "Qin = 33.0\r\n");
         // The answer is queued before the click, because BitBtn3 asks the chooser for a file and
         // the scripted chooser replies with the next queued path.
         f.chooser.answers.push_back(f.scratch.FilePath("case.txt"));
         QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
     },
     {kTaper, kEndLand}},
    {"the fluid dialog",
     [](TFrameFixture& f) { f.frame.SetFluidTexts({"10.000000000000002", "1.0", "0.5", "16.000000000000004"}); },
     {9, kFriction}},
};

}  // namespace

class LoadedInputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void aFilledFieldShowsTheStartOfItsText_data() {
        QTest::addColumn<int>("filling");
        // There is one data row per filling, named after it and carrying its index into kFillings.
        for (int k = 0; k < int(std::size(kFillings)); ++k) QTest::addRow("%s", kFillings[k].name) << k;
    }

    void aFilledFieldShowsTheStartOfItsText() {
        QFETCH(int, filling);
        TFrameFixture f;
        // The frame is shown and exposed so the line edits have real widths before they are
        // filled.
        f.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
        kFillings[filling].fill(f);
        for (int k : kFillings[filling].fields) {
            QLineEdit* field = f.form.EntryFields()[k];
            // This guards the premise that the text is longer than 12 characters. It prints the
            // text on failure.
            QVERIFY2(field->text().size() > 12, qPrintable(field->text()));
            // A cursor at 0 keeps the start of the text in view rather than its end.
            QCOMPARE(field->cursorPosition(), 0);
            QCOMPARE(field->toolTip(), field->text());
        }
        // A text typed later is the tooltip too.
        QLineEdit* field = f.form.EntryFields()[kFillings[filling].fields.front()];
        // Setting the text after the fill checks that the tooltip follows every change to the
        // text, not only the fill.
        field->setText("0.5");
        QCOMPARE(field->toolTip(), QStringLiteral("0.5"));
    }

    void theFluidDialogShowsTheStartOfItsTexts() {
        TFluidDialog dialog(nullptr);
        dialog.SetTexts({"10.000000000000002", "1.0", "0.5", "16.000000000000004"});
        // The dialog is built with no parent and never shown. Its fields get the same long texts
        // the fluid-dialog filling uses.
        QCOMPARE(dialog.Field(0)->cursorPosition(), 0);
        QCOMPARE(dialog.Field(3)->toolTip(), QStringLiteral("16.000000000000004"));
    }

    // Once an input differs from the run's, its figures are the last run's.
    void theRunsFiguresAreMarkedOnceAnInputChanges_data() {
        QTest::addColumn<int>("filling");
        for (int k = 0; k < int(std::size(kFillings)); ++k) QTest::addRow("%s", kFillings[k].name) << k;
    }

    void theRunsFiguresAreMarkedOnceAnInputChanges() {
        QFETCH(int, filling);
        TFrameFixture f;
        // A first run with the fixture's own inputs gives the figures that later become "Last run:
        // …".
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        const QString figures = QStringLiteral("Entrance pressure 0.175 MPa, uniformity 0.920, converged");
        QCOMPARE(f.frame.RunStatus()->RunText(), figures);
        const auto before = f.form.EntryFields();
        QStringList texts;
        // Every field's text is saved here so that the run's inputs can be restored exactly
        // afterwards.
        for (int k = 0; k < fluvane::kParameterCount; ++k) texts.append(before[k]->text());

        kFillings[filling].fill(f);
        // A changed input turns the figures into the "Last run: " form, with the first letter
        // lowered.
        QCOMPARE(f.frame.RunStatus()->RunText(),
                 QStringLiteral("Last run: entrance pressure 0.175 MPa, uniformity 0.920, converged"));
        // The same inputs again are the run's inputs.
        for (int k = 0; k < fluvane::kParameterCount; ++k) before[k]->setText(texts[k]);
        // Typing back every saved text makes the inputs equal to the run's again, and the plain
        // figures return.
        QCOMPARE(f.frame.RunStatus()->RunText(), figures);
    }

    void aFailedRunIsMarkedToo() {
        TFrameFixture f;
        f.form.Edit3->setText("x");
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        // The failed run used "x" for Edit3, so setting 6.14 is a change from the run's inputs.
        f.form.Edit3->setText("6.14");
        QVERIFY2(f.frame.RunStatus()->RunText().startsWith("Last run ended with an error: "),
                 qPrintable(f.frame.RunStatus()->RunText()));
    }

    // A note too long for its place ends in "…" before a gap, and the run's
    // outcome stays whole on the right.
    void aLongNoteEndsBeforeTheRunsOutcome() {
        TFrameFixture f;
        f.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        // A 300-character note cannot fit. qWait(0) lets the pending layout run before positions
        // are measured.
        f.frame.RunStatus()->ShowNotices({QStringLiteral("Notice: ") + QString(300, u'x')});
        QTest::qWait(0);
        const QLabel* note = f.frame.RunStatus()->NoteLabel();
        const QLabel* run = f.frame.RunStatus()->RunLabel();
        // noteTextEnd is the right edge of the note's contents and runStart is the left edge of
        // the run label, both mapped into frame coordinates. The gap must be at least two average
        // character widths.
        const int noteTextEnd = note->mapTo(&f.frame, note->contentsRect().topRight()).x();
        const int runStart = run->mapTo(&f.frame, QPoint(0, 0)).x();
        QVERIFY2(runStart - noteTextEnd >= 2 * note->fontMetrics().averageCharWidth(),
                 qPrintable(QStringLiteral("note ends at %1, run starts at %2").arg(noteTextEnd).arg(runStart)));
        // The run label must be wide enough for its whole text, unshortened.
        QVERIFY(run->contentsRect().width() >= run->fontMetrics().horizontalAdvance(run->text()));
    }

    // So does a passing message, such as the note of a loaded case.
    void aLongPassingMessageEndsBeforeTheRunsOutcome() {
        TFrameFixture f;
        f.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        // This message is long enough not to fit beside the run's outcome once the frame is shown.
        f.frame.LoadCase(StudyCase(f, 0.42706771767146, 2.6149999999999998),
                         QStringLiteral("Loaded the case γ = 0.427068, Lend = 2.615 cm from the design study."));
        TRunStatusBar* status = f.frame.RunStatus();
        QTest::qWait(0);
        const int runStart = status->RunLabel()->x();
        QVERIFY2(runStart - status->MessageRect().right() >= 2 * status->fontMetrics().averageCharWidth(),
                 qPrintable(QStringLiteral("message ends at %1, run starts at %2")
                                .arg(status->MessageRect().right()).arg(runStart)));
        // The shown message ends in "…" and fits the message rect's width. The whole message is
        // kept as the status bar's tooltip.
        QVERIFY2(status->ShownMessage().endsWith(u'…'), qPrintable(status->ShownMessage()));
        QVERIFY(status->fontMetrics().horizontalAdvance(status->ShownMessage()) <= status->MessageRect().width());
        QCOMPARE(status->toolTip(), status->currentMessage());
    }

    // The next run writes a file named for the loaded case's values.
    void aLoadedCaseGetsAResultFileNameOfItsOwn_data() {
        // Each row gives the Save File Name before the load, the loaded γ and Lend, and the name
        // expected afterwards.
        QTest::addColumn<QString>("before");
        QTest::addColumn<double>("taper");
        QTest::addColumn<double>("endLand");
        QTest::addColumn<QString>("after");
        // The shown case evidently has γ 0.1 and Lend 2.5, since loading exactly those values in
        // the last row changes nothing. Only inputs that differ enter the name, with values
        // shortened; for example, 0.42706771767146 becomes 0.42707 and 2.6149999999999998 becomes
        // 2.615.
        QTest::newRow("two inputs changed") << "Result.txt" << 0.42706771767146 << 2.6149999999999998
                                            << "result-gamma0.42707-Lend2.615.txt";
        QTest::newRow("one input changed") << "Result.txt" << 0.2 << 2.5 << "result-gamma0.2.txt";
        // The folder of the earlier name is kept, while its file name is replaced.
        QTest::newRow("in a folder") << "runs/line A.txt" << 0.2 << 2.5 << "runs/result-gamma0.2.txt";
        // Very small and very large values appear in exponent form, as in 1.5e-07 and 2.5e+20.
        QTest::newRow("a tiny value") << "Result.txt" << 1.5e-7 << 2.5 << "result-gamma1.5e-07.txt";
        QTest::newRow("a huge value") << "Result.txt" << 0.1 << 2.5e20 << "result-Lend2.5e+20.txt";
        QTest::newRow("a negative value") << "Result.txt" << -0.25 << 2.5 << "result-gamma-0.25.txt";
        // When the loaded values equal the shown case, the name stays Result.txt.
        QTest::newRow("the case shown") << "Result.txt" << 0.1 << 2.5 << "Result.txt";
    }

    void aLoadedCaseGetsAResultFileNameOfItsOwn() {
        QFETCH(QString, before);
        QFETCH(double, taper);
        QFETCH(double, endLand);
        QFETCH(QString, after);
        TFrameFixture f;
        f.form.Edit15->setText(before);
        f.frame.LoadCase(StudyCase(f, taper, endLand), QStringLiteral("Loaded the case."));
        QCOMPARE(f.form.Edit15->text(), after);
        const QString told = f.frame.statusBar()->currentMessage();
        QVERIFY(told.startsWith("Loaded the case."));
        // The note about the new name must appear exactly when the name changed. The bool from
        // contains is therefore compared with after != before.
        QCOMPARE(told.contains(QStringLiteral("Save File Name is now %1, so the next run keeps %2.").arg(after, before)),
                 after != before);
    }

    void someLoadedInputsGetANameToo() {
        TFrameFixture f;
        fluvane::TAnalysisParameters parameters = StudyCase(f, 0.4, 2.1);
        // LoadInputs names the changed fields itself; here γ 0.4 and Lend 2.1 both go into the
        // name.
        f.frame.LoadInputs(parameters, {kTaper, kEndLand}, QStringLiteral("Loaded."));
        QCOMPARE(f.form.Edit15->text(), QStringLiteral("result-gamma0.4-Lend2.1.txt"));
    }
};

QTEST_MAIN(LoadedInputs)
#include "tst_loaded_inputs.moc"
