// The inputs through the menus: Save Inputs As writes the texts as typed, the
// fluid dialog sets the four greyed fields, and Read Data File leaves them
// and says so.

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "textfiles/DataFile.h"
#include "ui/form/FluidDialog.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/form/RunStatusBar.h"

namespace {

// Only the first 14 fields are read; the save file name field is left out.
QStringList FieldTexts(const TForm1& form) {
    QStringList texts;
    const auto fields = form.EntryFields();
    for (int k = 0; k < 14; ++k) texts.append(fields[k]->text());
    return texts;
}

// texts must hold at least 14 entries.
void SetFieldTexts(TForm1& form, const QStringList& texts) {
    const auto fields = form.EntryFields();
    for (int k = 0; k < 14; ++k) fields[k]->setText(texts[k]);
}

// Texts a person might type, none of them rounded or normalised on the way.
const QStringList kTypedTexts = {"3.00", "1e-1",  "6,14",   "3",          "2.500",  "66.0000", "0.025400000000000001",
                                 "16.",  "+1.3",  "10.0E0", "γ0", "0.5",    "1.2",     "033.0"};

// Finds OK by its button role, not by its label.
void PressOk(QWidget* modal) {
    auto* buttons = modal->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

}  // namespace

class InputsMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void saveInputsAsWritesTheTextsAsTyped() {
        TFrameFixture f;
        SetFieldTexts(f.form, kTypedTexts);
        const QString path = f.scratch.FilePath("inputs.txt");
        f.paths.toSave.push_back(path);
        f.frame.findChild<QAction*>("actionSaveInputsAs")->trigger();

        const QByteArray bytes = f.scratch.ReadFile("inputs.txt");
        // 14 CRLF pairs and 14 LFs in all mean every line ends with CRLF, with no bare LF.
        QCOMPARE(bytes.count("\r\n"), 14);
        QCOMPARE(bytes.count('\n'), 14);
        QVERIFY(bytes.startsWith("   Entrance cross sectional area   Ain (cm2)    =  3.00\r\n"));
        // Reads the file back through the program's own data-file reader. Each value is compared
        // as text, so "6,14" and "γ0" must come back unchanged even though neither reads as a
        // number.
        const std::optional<fluvane::TDataLines> lines = fluvane::ReadDataLines(path.toStdString());
        QVERIFY(lines);
        const std::optional<fluvane::TDataValues> values = fluvane::ExtractDataValues(*lines);
        QVERIFY(values);
        for (int k = 0; k < 14; ++k) QCOMPARE(QString::fromLocal8Bit((*values)[k]), kTypedTexts[k]);
        QVERIFY(f.messages.errors.isEmpty());
    }

    // Read back through the form, the enabled fields get the texts again.
    void aSavedFileReadsBackIntoTheForm() {
        TFrameFixture f;
        SetFieldTexts(f.form, kTypedTexts);
        const QString path = f.scratch.FilePath("inputs.txt");
        QVERIFY(f.frame.SaveInputs(path));
        // A fresh fixture, so the texts can only come from the file. The queued path answers the
        // open prompt that BitBtn3 raises.
        TFrameFixture other;
        other.chooser.answers.push_back(path);
        QTest::mouseClick(other.form.BitBtn3, Qt::LeftButton);
        const QStringList read = FieldTexts(other.form);
        const auto fields = other.form.EntryFields();
        for (int k = 0; k < 14; ++k)
            if (fields[k]->isEnabled()) QCOMPARE(read[k], kTypedTexts[k]);
        QVERIFY(other.messages.messages.isEmpty());
    }

    void saveInputsAsReportsAFileThatCannotBeWritten() {
        TFrameFixture f;
        QVERIFY(!f.frame.SaveInputs(f.scratch.FilePath("no/such/folder/inputs.txt")));
        QCOMPARE(f.messages.errors.size(), 1);
        QVERIFY(f.messages.errors.front().contains("cannot be written"));
    }

    void theFluidDialogSetsTheFourGreyedFields() {
        TFrameFixture f;
        QStringList shown;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFluidDialog*>(modal);
            QVERIFY(dialog);
            // Records the four rows as the dialog opens, then sets new texts and presses OK.
            for (int row = 0; row < 4; ++row) shown.append(dialog->Field(row)->text());
            const char* texts[] = {"20.0", "2.0", "0.7", "8.0"};
            for (int row = 0; row < 4; ++row) dialog->Field(row)->setText(texts[row]);
            PressOk(dialog);
        });
        f.frame.findChild<QAction*>("actionFluidFactors")->trigger();

        // The rows open with the greyed fields' values, in row order Edit10, Edit11, Edit12,
        // Edit8.
        QCOMPARE(shown, (QStringList{"10.0", "1.0", "0.5", "16.0"}));
        QCOMPARE(f.form.Edit10->text(), QStringLiteral("20.0"));
        QCOMPARE(f.form.Edit11->text(), QStringLiteral("2.0"));
        QCOMPARE(f.form.Edit12->text(), QStringLiteral("0.7"));
        QCOMPARE(f.form.Edit8->text(), QStringLiteral("8.0"));
        for (QLineEdit* field : {f.form.Edit8, f.form.Edit10, f.form.Edit11, f.form.Edit12})
            QVERIFY(!field->isEnabled());
        // The next run reads them as it always reads the fields.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        // The run reads the greyed fields into AnalysisParameters, so the dialog's values reach
        // the solver.
        QCOMPARE(f.form.AnalysisParameters.referenceViscosity, 20.0);
        QCOMPARE(f.form.AnalysisParameters.referenceShearRate, 2.0);
        QCOMPARE(f.form.AnalysisParameters.powerLawIndex, 0.7);
        QCOMPARE(f.form.AnalysisParameters.frictionShapeFactor, 8.0);
    }

    void theFluidDialogRefusesAText_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // The expected text joins the row's label, "cannot take this text:", the problem that
        // reading gives, and a full stop.
        QTest::newRow("letters") << 0 << "abc"
                                 << "Reference viscosity η0 cannot take this text: 'abc' は浮動小数点数ではありません.";
        QTest::newRow("empty") << 2 << ""
                               << "Power-law index n cannot take this text: '' は浮動小数点数ではありません.";
        // 1e400 is past the largest double, so the problem is the overflow message.
        QTest::newRow("too large for the run") << 3 << "1e400"
                                               << "Shape factor for viscous friction λ cannot take this text: "
                                                  "浮動小数点数のオーバーフロー.";
    }

    void theFluidDialogRefusesAText() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        TFrameFixture f;
        QString shownProblem;
        bool stillOpen = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFluidDialog*>(modal);
            QVERIFY(dialog);
            dialog->Field(row)->setText(text);
            PressOk(dialog);
            stillOpen = dialog->isVisible();
            // The problem text counts only if its label is visible.
            shownProblem = dialog->Problem()->isVisible() ? dialog->Problem()->text() : QString();
            // reject() closes the dialog so FluidClick returns.
            dialog->reject();
        });
        f.frame.FluidClick();
        QVERIFY(stillOpen);
        QCOMPARE(shownProblem, problem);
        // A refused OK leaves the fluid texts at their defaults.
        QCOMPARE(f.frame.FluidTexts(), (std::array<QString, 4>{"10.0", "1.0", "0.5", "16.0"}));
    }

    void readDataFileKeepsTheGreyedFieldsAndSaysSo() {
        TFrameFixture f;
        // The file agrees on η0 and n but has λ = 8.0 and γ0 = 1.0. The note names only the two
        // that differ, with the file's values in the same order.
        f.frame.SetFluidTexts({"20.0", "2.0", "0.5", "16.0"});
        f.scratch.WriteFile("case.txt", "Ain = 2.5\r\ngamma = 0.2\r\nPein = 5.61\r\nLin = 2.8\r\nLend = 2.2\r\n"
                                        "W = 80.0\r\nH = 0.03\r\nlambda = 8.0\r\nalpha = 1.1\r\neta0 = 20.0\r\n"
                                        "gamma0 = 1.0\r\nn = 0.5\r\nrho = 1.05\r\nQin = 40.0\r\n");
        f.chooser.answers.push_back(f.scratch.FilePath("case.txt"));
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);

        // The file's fluid values are not taken; the other fields are, as Edit1 shows.
        QCOMPARE(f.frame.FluidTexts(), (std::array<QString, 4>{"20.0", "2.0", "0.5", "16.0"}));
        QCOMPARE(f.form.Edit1->text(), QStringLiteral("2.5"));
        QCOMPARE(f.frame.RunStatus()->NoteText(),
                 QStringLiteral("Read Data File kept λ, γ0 as shown (the file has 8.0, 1.0); set them with "
                                "Tools > Fluid and Shape Factors…"));
        // The note is shown in the status bar, not in a message box.
        QVERIFY(f.messages.messages.isEmpty());

        // A file that agrees with the greyed fields clears the note.
        f.frame.SetFluidTexts({"20.0", "1.0", "0.5", "8.0"});
        f.chooser.answers.push_back(f.scratch.FilePath("case.txt"));
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
        QCOMPARE(f.frame.RunStatus()->NoteText(), QString());
    }
};

QTEST_MAIN(InputsMenu)
#include "tst_inputs_menu.moc"
