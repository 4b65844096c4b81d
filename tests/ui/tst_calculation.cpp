// The OK button: a calculation run from the window's fields to the result file,
// the finish dialog and the refreshed file list.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/browser/FileListBox.h"
#include "ui/form/FinishForm.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// The window's finish dialog, answered by the test: records what it showed and
// what the file list held while it was open, then presses OK or closes it.
struct TFinishDialogScript {
    // The finish dialog's OK action refreshes the window's file list, so the list changes only
    // when OK is pressed.
    TFinishDialogScript(TFormFixture& f, bool pressOk)
        : finish([&f] { f.form.RefreshFileList(); }) {
        // The handler for the next modal window must be installed before ShowModal, because
        // ShowModal blocks until the dialog closes.
        f.messages.onFinish = [this, &f, pressOk](fluvane::SolveOutcome outcome) {
            WhenModalOpens([this, &f, pressOk](QWidget* modal) {
                shownModal = modal;
                panelText = finish.Label1->text();
                // Recorded before OK is pressed, so a test can show the list was not yet
                // refreshed.
                listWhileOpen = EntryTexts(f.form.FileListBox1);
                if (pressOk)
                    QTest::mouseClick(finish.BitBtn1, Qt::LeftButton);
                else
                    finish.close();
            });
            finish.ShowModal(outcome);
        };
    }

    TFinishForm finish;
    QWidget* shownModal = nullptr;
    QString panelText;
    QStringList listWhileOpen;
};

// Counts only CRLF pairs, for example "a\r\nb\r\n" gives 2; a bare line feed is not counted.
int LineCount(const QByteArray& bytes) { return int(bytes.count("\r\n")); }

}  // namespace

class Calculation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void okWritesTheFileAndTheFinishDialogsOkListsIt() {
        TFormFixture f;
        TFinishDialogScript dialog(f, true);
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);

        QCOMPARE(dialog.shownModal, &dialog.finish);
        QCOMPARE(dialog.panelText, QStringLiteral("Calculation is successfully finished !"));
        // The result is not listed while the dialog is open; only pressing OK refreshes the list.
        QVERIFY(!dialog.listWhileOpen.contains("Result.txt"));
        QCOMPARE(LineCount(f.scratch.ReadFile("Result.txt")), 74);
        QVERIFY(EntryTexts(f.form.FileListBox1).contains("Result.txt"));
        QVERIFY(f.messages.errors.isEmpty());
    }

    void closingTheFinishDialogLeavesTheListAsItWas() {
        TFormFixture f;
        TFinishDialogScript dialog(f, false);
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);

        QCOMPARE(dialog.shownModal, &dialog.finish);
        QVERIFY(QFile::exists(f.scratch.FilePath("Result.txt")));
        // Closing the dialog never runs its refresh, though the file is written.
        QVERIFY(!EntryTexts(f.form.FileListBox1).contains("Result.txt"));
    }

    void aRunThatGivesUpIsNotCalledASuccess() {
        TFormFixture f;
        TFinishDialogScript dialog(f, true);
        // A cavity this small never balances its flow.
        f.form.Edit1->setText("0.3");
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);

        QCOMPARE(f.messages.messages, QStringList{"Sorry, this case does not converge."});
        QCOMPARE(dialog.panelText, QStringLiteral("Finished without convergence !"));
        // The panel text turns red when there is no convergence.
        QCOMPARE(dialog.finish.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        // One line more than a run that converges.
        QCOMPARE(LineCount(f.scratch.ReadFile("Result.txt")), 75);
    }

    void conversionErrorNamesTheTextAndLeavesTheEarlierFile_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("letters in Edit3") << "Edit3" << "abc" << "'abc' は浮動小数点数ではありません.";
        QTest::newRow("letter in Edit7") << "Edit7" << "0.0254x" << "'0.0254x' は浮動小数点数ではありません.";
        QTest::newRow("empty Edit1") << "Edit1" << "" << "'' は浮動小数点数ではありません.";
        QTest::newRow("Greek in Edit14") << "Edit14" << "33 ρ" << "'33 ρ' は浮動小数点数ではありません.";
        // An overflow gets a message of its own that does not quote the text.
        QTest::newRow("too large for a double") << "Edit6" << "1E400" << "浮動小数点数のオーバーフロー.";
    }

    void conversionErrorNamesTheTextAndLeavesTheEarlierFile() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        TFormFixture f;
        // The file from an earlier run must stay byte for byte, since a run with an error never
        // writes.
        const QByteArray earlier = "an earlier run\r\n";
        f.scratch.WriteFile("Result.txt", earlier);
        // Looks the field up by its object name, taken from the data row.
        f.form.findChild<QLineEdit*>(field)->setText(text);
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);

        QCOMPARE(f.messages.errors, QStringList{error});
        QVERIFY(f.messages.finishes.empty());
        QCOMPARE(f.scratch.ReadFile("Result.txt"), earlier);
    }

    void aRunAfterAnErrorStartsAfresh() {
        TFormFixture f;
        f.form.Edit3->setText("abc");
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        f.form.Edit3->setText("6.14");
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.messages.errors.size(), 1);
        // One error from the first run and one finish from the second: the failed run leaves
        // nothing that stops the next.
        QCOMPARE(f.messages.finishes.size(), size_t(1));
        QCOMPARE(LineCount(f.scratch.ReadFile("Result.txt")), 74);
    }

    void theFileNameIsUsedAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("landsAt");  // relative to the scratch directory
        QTest::newRow("bare name") << "Case A.txt" << "Case A.txt";
        // A relative name resolves against the current directory, which is the scratch directory.
        QTest::newRow("relative path") << "out/r.txt" << "out/r.txt";
        QTest::newRow("full path") << "{scratch}/out/full.txt" << "out/full.txt";
        QTest::newRow("Japanese name") << "結果.txt" << "結果.txt";
    }

    void theFileNameIsUsedAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, landsAt);
        TFormFixture f;
        f.scratch.MakeDirectory("out");
        // QString::replace changes typed in place and returns it, so only the full-path row gains
        // the scratch path.
        f.form.Edit15->setText(typed.replace("{scratch}", f.scratch.Path()));
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(LineCount(f.scratch.ReadFile(landsAt)), 74);
    }

    void disabledFieldsTakePartInTheRun() {
        TFormFixture f;
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        // The disabled fields' default texts (16.0, 10.0, 1.0, 0.5) still reach the parameters of
        // the run.
        QCOMPARE(f.form.AnalysisParameters.frictionShapeFactor, 16.0);
        QCOMPARE(f.form.AnalysisParameters.referenceViscosity, 10.0);
        QCOMPARE(f.form.AnalysisParameters.referenceShearRate, 1.0);
        QCOMPARE(f.form.AnalysisParameters.powerLawIndex, 0.5);
    }
};

QTEST_MAIN(Calculation)
#include "tst_calculation.moc"
