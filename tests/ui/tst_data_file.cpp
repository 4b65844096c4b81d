// "Read Data File": the dialog, the three messages, and the fields it fills.

#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/form/DataFileDialog.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// The field texts before any file is read, in the order EntryFields gives them.
const QStringList kDefaults = {"3.0", "0.1", "6.14", "3.0", "2.5", "66.0", "0.0254",
                               "16.0", "1.3", "10.0", "1.0", "0.5", "1.2", "33.0"};

// Fourteen lines "label = value", every value different from the defaults,
// the disabled fields' lines (8, 10, 11, 12) included.
QList<QByteArray> CaseLines() {
    // The first line shows that the label before "=" is free text and that a unit after the value
    // is dropped, leaving "2.5".
    return {"Ain (cm2)   =  2.5 cm2", "gamma = 0.2", "Pein = 5.61", "Lin = 2.8", "Lend = 2.2",
            "W = 80.0", "H = 0.03", "lambda = 8.0", "alpha = 1.1", "eta0 = 20.0",
            "gamma0 = 2.0", "n = 0.7", "rho = 1.05", "Qin = 40.0"};
}

// Puts the end after every line, the last one included; the default is CRLF.
QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + end;
    return bytes;
}

// What the fields hold after CaseLines() is read: the disabled ones unchanged.
const QStringList kFilledFromCase = {"2.5", "0.2", "5.61", "2.8", "2.2", "80.0", "0.03",
                                     "16.0", "1.1", "10.0", "1.0", "0.5", "1.05", "40.0"};

QStringList FieldTexts(const TForm1& form) {
    QStringList texts;
    const auto fields = form.EntryFields();
    // Reads the first fourteen fields and assumes EntryFields holds at least that many.
    for (int k = 0; k < 14; ++k) texts.append(fields[k]->text());
    return texts;
}

QByteArray WithLineReplaced(int index, const QByteArray& line) {
    QList<QByteArray> lines = CaseLines();
    lines[index] = line;
    return Joined(lines);
}

}  // namespace

class DataFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void readingAFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // {path} stands for the file's full path
        QTest::addColumn<QStringList>("fields");

        const QString notCorrect = "\"{path}\" is not a correct data file!";
        QTest::newRow("fourteen lines, disabled fields kept") << Joined(CaseLines()) << "" << kFilledFromCase;
        QTest::newRow("bare line feeds") << Joined(CaseLines(), "\n") << "" << kFilledFromCase;
        QTest::newRow("twenty lines, the rest ignored")
            << Joined(CaseLines()) + Joined({"x", "y", "z", "a", "b", "c"}) << "" << kFilledFromCase;
        // A rejected file changes no field, so every field keeps its default.
        QTest::newRow("thirteen lines") << Joined(CaseLines().mid(0, 13)) << notCorrect << kDefaults;
        QTest::newRow("line 3 without =") << WithLineReplaced(2, "Pein 5.61") << notCorrect << kDefaults;
        // A blank first line and a header before the fourteen lines make the file fail the check.
        QTest::newRow("a result file") << QByteArray("\r\n[INPUT DATA]\r\n") + Joined(CaseLines())
                                       << notCorrect << kDefaults;

        QStringList afterCtrlZ = kFilledFromCase;
        // The rows show that Ctrl-Z cuts off the rest of its own line: the value before it is
        // kept, and the lines after it still fill their fields.
        QTest::newRow("Ctrl-Z after the value on line 5")
            << WithLineReplaced(4, "Lend = 2.2\x1a trailing = junk") << "" << afterCtrlZ;
        QTest::newRow("Ctrl-Z alone on line 14") << WithLineReplaced(13, "\x1a") << notCorrect << kDefaults;
        QTest::newRow("Ctrl-Z before the = of line 6")
            << WithLineReplaced(5, "W \x1a= 80.0") << notCorrect << kDefaults;

        QStringList emptyValue = kFilledFromCase;
        emptyValue[1] = "";
        // An empty value is accepted and empties its field; it is checked only when the next run
        // starts.
        QTest::newRow("nothing after =") << WithLineReplaced(1, "gamma =   ") << "" << emptyValue;
    }

    void readingAFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QStringList, fields);
        TFormFixture f;
        f.scratch.WriteFile("case.txt", bytes);
        const QString path = f.scratch.FilePath("case.txt");
        // The scripted chooser answers with this path when the read button asks for a file.
        f.chooser.answers.push_back(path);
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);

        // The dialog is asked to open in the directory the browser shows.
        QCOMPARE(f.chooser.askedIn, QStringList{f.scratch.Path()});
        // Joining with '|' turns no message into "", which matches the rows that expect none.
        QCOMPARE(f.messages.messages.join('|'), QString(message).replace("{path}", path));
        QCOMPARE(FieldTexts(f.form), fields);
        // Reading a data file never touches the result file name.
        QCOMPARE(f.form.Edit15->text(), QStringLiteral("Result.txt"));
    }

    void cancelChangesNothing() {
        TFormFixture f;
        f.scratch.WriteFile("case.txt", Joined(CaseLines()));
        // The second answer, an empty string, acts as Cancel.
        f.chooser.answers = {f.scratch.FilePath("case.txt"), QString()};
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
        // Changed between the two reads, so the test can see that the cancelled read leaves it
        // alone.
        f.form.Edit1->setText("9.9");
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);

        QCOMPARE(f.messages.messages, QStringList{"Select one data file! Please try again."});
        QCOMPARE(f.form.Edit1->text(), QStringLiteral("9.9"));
        // The name kept is still the file from the first read.
        QCOMPARE(QString::fromStdString(f.form.dataFileName), f.scratch.FilePath("case.txt"));
    }

    void aFileThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such file") << "missing.txt";
        QTest::newRow("a directory") << "folder.txt";
        // Waiting in open() for a writer would freeze the window for good; the
        // test program's time limit catches that.
        QTest::newRow("a named pipe nobody writes to") << "pipe.txt";
    }

    void aFileThatCannotBeReadChangesNothing() {
        QFETCH(QString, name);
        TFormFixture f;
        f.scratch.MakeDirectory("folder.txt");
        // The pipe is made in every row but chosen only in the pipe row.
        QCOMPARE(mkfifo(QFile::encodeName(f.scratch.FilePath("pipe.txt")).constData(), 0600), 0);
        f.chooser.answers.push_back(f.scratch.FilePath(name));
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
        QCOMPARE(f.messages.messages, QStringList{"Data file can not open!"});
        QCOMPARE(FieldTexts(f.form), kDefaults);
    }

    void readValuesAreOnlyCheckedWhenTheNextRunStarts() {
        TFormFixture f;
        f.scratch.WriteFile("case.txt", WithLineReplaced(0, "Ain = wide"));
        f.chooser.answers.push_back(f.scratch.FilePath("case.txt"));
        QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
        // The text is copied into the field as read, without checking that it is a number.
        QCOMPARE(f.form.Edit1->text(), QStringLiteral("wide"));
        QVERIFY(f.messages.errors.isEmpty());
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.messages.errors, QStringList{"'wide' は浮動小数点数ではありません."});
    }
};

// The open-file dialog itself, opened for real and answered by the test.
class DataFileDialogSetup : public QObject {
    Q_OBJECT
private slots:
    void opensInTheShownDirectoryWithTheTextFilter() {
        TScratchDirectory scratch;
        TDataFileDialog chooser;
        QString directory, filter;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            directory = dialog->directory().absolutePath();
            filter = dialog->selectedNameFilter();
            // Rejecting the dialog is a cancel, so ChooseDataFile returns nullopt.
            dialog->reject();
        });
        QCOMPARE(chooser.ChooseDataFile(scratch.Path()), std::nullopt);
        QCOMPARE(directory, scratch.Path());
        QCOMPARE(filter, QStringLiteral("Text File (*.txt)"));
        // The dialog offers only this one filter.
        QCOMPARE(chooser.Dialog().nameFilters(), QStringList{"Text File (*.txt)"});
    }

    void theFileNameBoxKeepsThePathChosenBefore() {
        TScratchDirectory scratch;
        scratch.MakeDirectory("other");
        scratch.WriteFile("case.txt", "x");
        TDataFileDialog chooser;
        WhenModalOpens([&](QWidget* modal) {
            // Setting the file name box to a full path and accepting chooses that file.
            modal->findChild<QLineEdit*>("fileNameEdit")->setText(scratch.FilePath("case.txt"));
            qobject_cast<QDialog*>(modal)->accept();
        });
        QCOMPARE(chooser.ChooseDataFile(scratch.Path()), scratch.FilePath("case.txt"));

        QString boxText, directory;
        WhenModalOpens([&](QWidget* modal) {
            // Recorded on the second opening, before it is accepted, to show what the box still
            // holds.
            boxText = modal->findChild<QLineEdit*>("fileNameEdit")->text();
            directory = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            qobject_cast<QDialog*>(modal)->accept();
        });
        // Confirming the box as it stands reads the same file again.
        QCOMPARE(chooser.ChooseDataFile(scratch.FilePath("other")), scratch.FilePath("case.txt"));
        QCOMPARE(boxText, scratch.FilePath("case.txt"));
        // The dialog still opens in the directory it is given, even though the box keeps the
        // earlier path.
        QCOMPARE(directory, scratch.FilePath("other"));
    }

    void aTypedNameNeedNotExist() {
        TScratchDirectory scratch;
        TDataFileDialog chooser;
        WhenModalOpens([&](QWidget* modal) {
            modal->findChild<QLineEdit*>("fileNameEdit")->setText("typo.txt");
            qobject_cast<QDialog*>(modal)->accept();
        });
        // An accepted name that does not exist is returned anyway, joined to the directory the
        // dialog opened in.
        QCOMPARE(chooser.ChooseDataFile(scratch.Path()), scratch.FilePath("typo.txt"));
    }
};

int main(int argc, char** argv) {
    // One QApplication serves both test objects; QTEST_MAIN could run only one class.
    QApplication app(argc, argv);
    DataFile dataFile;
    DataFileDialogSetup dialogSetup;
    // qExec returns the count of failed tests, so OR-ing the two counts gives nonzero if either
    // object fails; for example 0 | 2 gives 2.
    return QTest::qExec(&dataFile, argc, argv) | QTest::qExec(&dialogSetup, argc, argv);
}

#include "tst_data_file.moc"
