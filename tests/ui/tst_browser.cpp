// The drive, directory and file browser: what it lists, and that the directory
// it shows is always the process's current directory, where results land.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "ui/browser/CurrentDirectory.h"
#include "ui/browser/DirectoryEntries.h"
#include "ui/browser/DirectoryListBox.h"
#include "ui/browser/DriveComboBox.h"
#include "ui/browser/FileListBox.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Searches rows in order by exact displayed text and returns the first match, so a duplicate name
// always resolves to its first row; -1 means no row shows that text.
int RowOf(const QListWidget* list, const QString& text) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text) return row;
    return -1;
}

// When the text is missing, QVERIFY2 records the failure with the text as its message and returns
// from this helper only, so the calling test carries on with later checks.
void DoubleClick(QListWidget* list, const QString& text) {
    const int row = RowOf(list, text);
    QVERIFY2(row >= 0, qPrintable(text));
    // visualItemRect is in viewport coordinates, which is why every event below goes to the
    // viewport rather than to the list itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // A double-click as the system delivers it: a click, then the double-click
    // event and its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// setCurrentIndex alone never emits activated, because Qt emits that signal only for a user's
// choice; emitting it by hand runs whatever handler the combo box connects to that choice, just as
// a pick from the list would.
void ChooseVolume(TDriveComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Builds the rows the directory list shows above the subdirectories, from the root down; for
// example "/tmp/s/x" gives {"/", "tmp", "s", "x"}, because SkipEmptyParts drops the empty piece
// before the leading slash and any piece from a doubled or trailing one.
QStringList Levels(const QString& directory) {
    QStringList names{"/"};
    names += directory.split(u'/', Qt::SkipEmptyParts);
    return names;
}

// Names as raw bytes, as another program or another system may leave them:
// not valid UTF-8, or holding control characters.
QByteArray RawPath(const TScratchDirectory& scratch, const QByteArray& name) {
    // Only the scratch part goes through encodeName; the raw name is appended byte for byte, so it
    // reaches the system unchanged.
    return QFile::encodeName(scratch.Path()) + '/' + name;
}

// ::open takes the bytes as they are, without a QString in between; O_EXCL makes an existing name
// fail, so a duplicate name fails the test instead of reusing the entry.
void MakeRawFile(const TScratchDirectory& scratch, const QByteArray& name) {
    const int descriptor = ::open(RawPath(scratch, name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // The name is percent-encoded in the failure message so unprintable or invalid bytes still
    // show as readable text.
    QVERIFY2(descriptor >= 0, name.toPercentEncoding().constData());
    ::close(descriptor);
}

// mkdir fails on a name that already exists, which fails the test the same way.
void MakeRawDirectory(const TScratchDirectory& scratch, const QByteArray& name) {
    QVERIFY2(::mkdir(RawPath(scratch, name).constData(), 0755) == 0, name.toPercentEncoding().constData());
}

// The process's current directory as the system spells it, undecoded.
QByteArray CurrentDirectoryBytes() {
    // getcwd returns null when the path does not fit the buffer or cannot be read; the empty
    // result then makes any comparison with an expected path fail.
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}

}  // namespace

class Browser : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test uses the same style.
    void initTestCase() { UseProgramStyle(); }

    void directoryListShowsTheLevelsThenTheSubdirectories() {
        TFormFixture f;
        // Besides three visible folders, this makes a hidden folder, a plain file and links to a
        // folder and to a file, so the expected list proves which of them the directory list
        // keeps.
        for (const char* name : {"beta", "Alpha", "gamma", ".hidden"}) f.scratch.MakeDirectory(name);
        f.scratch.WriteFile("file-not-folder", "x");
        QFile::link(f.scratch.FilePath("beta"), f.scratch.FilePath("beta-link"));
        QFile::link(f.scratch.FilePath("file-not-folder"), f.scratch.FilePath("file-link"));
        f.form.DirectoryListBox1->ShowCurrentDirectory();

        const QStringList levels = Levels(f.scratch.Path());
        // The subdirectories come after the levels, sorted without case ("Alpha" before "beta");
        // the hidden folder, the plain file and the link to it are left out, and the link to a
        // folder stays.
        QCOMPARE(EntryTexts(f.form.DirectoryListBox1), levels + QStringList({"Alpha", "beta", "beta-link", "gamma"}));
        // The current directory is the last level; with a scratch path "/tmp/s", the levels are
        // {"/", "tmp", "s"} and the current row is 2.
        QCOMPARE(f.form.DirectoryListBox1->currentRow(), levels.size() - 1);
        QCOMPARE(f.form.DirectoryListBox1->PathOfEntry(0), QStringLiteral("/"));
        // Row levels.size() is the first subdirectory, so its path is the scratch path plus
        // "Alpha".
        QCOMPARE(f.form.DirectoryListBox1->PathOfEntry(int(levels.size())), f.scratch.FilePath("Alpha"));
        // One indentation step per level below "/", subdirectories one deeper than the current one.
        const auto level = [&](int row) { return f.form.DirectoryListBox1->item(row)->data(Qt::UserRole + 1).toInt(); };
        QCOMPARE(level(0), 0);
        // Continuing the "/tmp/s" example, row 2 ("s") has level 2 and the first subdirectory at
        // row 3 has level 3.
        QCOMPARE(level(int(levels.size()) - 1), int(levels.size()) - 1);
        QCOMPARE(level(int(levels.size())), int(levels.size()));
    }

    void fileListShowsOrdinaryVisibleFilesSortedWithoutCase() {
        TFormFixture f;
        for (const char* name : {"b.txt", "A.txt", "c.dat", ".hidden.txt"}) f.scratch.WriteFile(name, "x");
        f.scratch.MakeDirectory("folder");
        // A broken link, a link to a file and a link to a folder test which kinds of link count as
        // files.
        QFile::link(f.scratch.FilePath("nowhere"), f.scratch.FilePath("broken-link"));
        QFile::link(f.scratch.FilePath("A.txt"), f.scratch.FilePath("link.txt"));
        QFile::link(f.scratch.FilePath("folder"), f.scratch.FilePath("folder-link"));
        // A named pipe is neither a regular file nor a directory, so it must not be listed.
        QCOMPARE(::mkfifo(QFile::encodeName(f.scratch.FilePath("pipe")).constData(), 0600), 0);
        f.form.RefreshFileList();
        // Only the link that resolves to a regular file is listed beside the files; hidden,
        // folder, pipe and broken-link entries are all dropped, and "A.txt" sorts before "b.txt"
        // because case is ignored.
        QCOMPARE(EntryTexts(f.form.FileListBox1), (QStringList{"A.txt", "b.txt", "c.dat", "link.txt"}));
    }

    // Every name is shown on one line of its own: invalid bytes show as the
    // replacement character, control characters and line separators as their
    // visible symbols.
    void shownNameKeepsEveryNameOnOneLine_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("Result.txt") << QStringLiteral("Result.txt");
        QTest::newRow("Shift-JIS") << QByteArray("\x83\x65\x83\x58\x83\x67.txt")
                                   << QStringLiteral("\uFFFDe\uFFFDX\uFFFDg.txt");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << QStringLiteral("caf\uFFFD.txt");
        // Control characters become their symbols from the Unicode control pictures block, which
        // sit at U+2400 plus the code, such as line feed 0x0A to U+240A; delete (0x7F) is the
        // exception and maps to U+2421.
        QTest::newRow("line feed") << QByteArray("two\nlines.txt") << QStringLiteral("two\u240Alines.txt");
        QTest::newRow("carriage return and tab") << QByteArray("a\rb\tc.txt") << QStringLiteral("a\u240Db\u2409c.txt");
        QTest::newRow("escape and delete") << QByteArray("e\x1b\x7f.txt") << QStringLiteral("e\u241B\u2421.txt");
        // The line separator and the paragraph separator both map to the same symbol, U+2424.
        QTest::newRow("line separator") << QByteArray("x\xe2\x80\xa8y.txt") << QStringLiteral("x\u2424y.txt");
        QTest::newRow("paragraph separator") << QByteArray("x\xe2\x80\xa9y.txt") << QStringLiteral("x\u2424y.txt");
        // A valid multi-byte sequence decodes normally, so only invalid bytes are replaced.
        QTest::newRow("valid UTF-8") << QByteArray("\xc3\x96lfluss.txt") << QStringLiteral("\u00D6lfluss.txt");
    }

    void shownNameKeepsEveryNameOnOneLine() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        // Each row compares ShownName of the stored bytes with the expected one-line text.
        QCOMPARE(ShownName(stored), shown);
    }

    // The file list shows such a name and keeps its bytes as stored.
    void fileListShowsANameOnOneLineAndKeepsItsBytes() {
        // One name holding both invalid bytes and a line feed checks both replacements at once.
        const QByteArray stored("\x83\x65\nlines.txt");
        TFormFixture f;
        MakeRawFile(f.scratch, stored);
        f.form.RefreshFileList();
        QCOMPARE(EntryTexts(f.form.FileListBox1), QStringList{QStringLiteral("\uFFFDe\u240Alines.txt")});
        // The shown text cannot be turned back into the name, since U+FFFD loses the byte it
        // replaced, so the entry must keep the original bytes for opening.
        QCOMPARE(f.form.FileListBox1->StoredNameOfEntry(0), stored);
    }

    void fileListSortsShownNamesWithoutCase() {
        TFormFixture f;
        for (const QByteArray& name : {QByteArray("b.txt"), QByteArray("A\n.txt"), QByteArray("\x83\x65.txt"),
                                       QByteArray("C.txt")})
            MakeRawFile(f.scratch, name);
        f.form.RefreshFileList();
        QCOMPARE(EntryTexts(f.form.FileListBox1),
                 (QStringList{QStringLiteral("A\u240A.txt"), "b.txt", "C.txt", QStringLiteral("\uFFFDe.txt")}));
    }

    // Entering such a folder uses its stored bytes, and the folder stays the
    // current one through a refresh.
    void directoryListShowsAndEntersEveryName_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Shift-JIS") << QByteArray("\x83\x65\x83\x58\x83\x67") << QStringLiteral("\uFFFDe\uFFFDX\uFFFDg");
        QTest::newRow("line feed") << QByteArray("two\nlines") << QStringLiteral("two\u240Alines");
    }

    void directoryListShowsAndEntersEveryName() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        TFormFixture f;
        MakeRawDirectory(f.scratch, stored);
        // A file inside the folder lets the test see that the file list follows the move into it.
        MakeRawFile(f.scratch, stored + "/inside.txt");
        f.form.DirectoryListBox1->ShowCurrentDirectory();
        const QStringList levels = Levels(f.scratch.Path());
        QCOMPARE(EntryTexts(f.form.DirectoryListBox1), levels + QStringList{shown});

        DoubleClick(f.form.DirectoryListBox1, shown);
        QCOMPARE(f.messages.errors, QStringList());
        // Comparing raw bytes of the process's directory proves that the change of directory used
        // the stored name and not a re-encoding of the shown text.
        QCOMPARE(CurrentDirectoryBytes(), RawPath(f.scratch, stored));
        QCOMPARE(f.form.DirectoryListBox1->currentItem()->text(), shown);
        QCOMPARE(EntryTexts(f.form.FileListBox1), QStringList{"inside.txt"});

        // A refresh must keep the same raw directory rather than rebuild it from the shown text.
        f.form.RefreshFileList();
        QCOMPARE(f.messages.errors, QStringList());
        QCOMPARE(CurrentDirectoryBytes(), RawPath(f.scratch, stored));
        // The last level is the scratch directory, so this double-click goes back up one step.
        DoubleClick(f.form.DirectoryListBox1, levels.last());
        QCOMPARE(CurrentDirectoryBytes(), QFile::encodeName(f.scratch.Path()));
    }

    void doubleClickIntoASubdirectoryMovesTheResultThere() {
        TFormFixture f;
        f.scratch.MakeDirectory("Line A");
        f.form.DirectoryListBox1->ShowCurrentDirectory();
        DoubleClick(f.form.DirectoryListBox1, "Line A");

        const QString lineA = f.scratch.FilePath("Line A");
        // The process's directory and both lists follow the double-click together.
        QCOMPARE(CurrentDirectory(), lineA);
        QCOMPARE(f.form.DirectoryListBox1->Directory(), lineA);
        QCOMPARE(f.form.FileListBox1->Directory(), lineA);
        QCOMPARE(f.form.DirectoryListBox1->currentItem()->text(), QStringLiteral("Line A"));

        // Refreshing the file list when the run finishes stands in for the finish dialog's OK, so
        // the new file can appear in the list.
        f.messages.onFinish = [&](fluvane::SolveOutcome) { f.form.RefreshFileList(); };
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QVERIFY(QFile::exists(lineA + "/Result.txt"));
        // The result lands in the entered folder, not in the scratch directory the test began in.
        QVERIFY(!QFile::exists(f.scratch.FilePath("Result.txt")));
        QCOMPARE(EntryTexts(f.form.FileListBox1), QStringList{"Result.txt"});
    }

    void doubleClickOnALevelGoesUpToIt() {
        TFormFixture f;
        f.scratch.MakeDirectory("a/b");
        QDir::setCurrent(f.scratch.FilePath("a/b"));
        f.form.DirectoryListBox1->ShowCurrentDirectory();
        // The row for the scratch directory is two levels above "a/b", so this moves up two steps
        // at once.
        DoubleClick(f.form.DirectoryListBox1, QDir(f.scratch.Path()).dirName());
        QCOMPARE(CurrentDirectory(), f.scratch.Path());
        QCOMPARE(f.form.FileListBox1->Directory(), f.scratch.Path());
        // Back in the scratch directory, its only subdirectory "a" is the last row.
        QVERIFY(EntryTexts(f.form.DirectoryListBox1).endsWith("a"));
    }

    void aDirectoryThatCannotBeEnteredChangesNothing() {
        TFormFixture f;
        f.scratch.MakeDirectory("gone");
        f.scratch.WriteFile("kept.txt", "x");
        f.form.DirectoryListBox1->ShowCurrentDirectory();
        f.form.RefreshFileList();
        // The folder goes away after it was listed, so its row is still there to be
        // double-clicked.
        QDir(f.scratch.Path()).rmdir("gone");
        DoubleClick(f.form.DirectoryListBox1, "gone");

        QCOMPARE(f.messages.errors.size(), 1);
        // The single error names the full path of the folder that could not be entered.
        QVERIFY2(f.messages.errors[0].contains(f.scratch.FilePath("gone")), qPrintable(f.messages.errors[0]));
        QCOMPARE(CurrentDirectory(), f.scratch.Path());
        QCOMPARE(f.form.DirectoryListBox1->Directory(), f.scratch.Path());
        // Nothing moved: the process's directory, the list's directory and the file list all stay
        // as they were.
        QCOMPARE(EntryTexts(f.form.FileListBox1), QStringList{"kept.txt"});
    }

    // Something else may change the process's directory (the open-file dialog
    // of some desktops does); the refresh after a run brings it back.
    void refreshingTheFileListMakesItsDirectoryCurrentAgain() {
        TFormFixture f;
        f.scratch.MakeDirectory("elsewhere");
        // Changes the process's directory behind the form's back.
        QDir::setCurrent(f.scratch.FilePath("elsewhere"));
        f.form.RefreshFileList();
        QCOMPARE(CurrentDirectory(), f.scratch.Path());
    }

    // A folder deleted under the program leaves the process in a directory that
    // is no more; the browser goes up to the nearest one that is still there,
    // makes it current and says so.
    void aDeletedStartFolderGivesWayToItsNearestExistingParent_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("deleted");
        // In both rows the nearest folder still there is the scratch directory: in the second,
        // "a/b" goes away with its parent "a".
        QTest::newRow("the start folder") << "a" << "a";
        QTest::newRow("the start folder and the one above it") << "a/b" << "a";
    }

    void aDeletedStartFolderGivesWayToItsNearestExistingParent() {
        QFETCH(QString, start);
        QFETCH(QString, deleted);
        // The form is built only after the deletion, so it starts in a directory that no longer
        // exists.
        TScratchDirectory scratch;
        scratch.MakeDirectory(start);
        scratch.WriteFile("kept.txt", "x");
        QVERIFY(QDir::setCurrent(scratch.FilePath(start)));
        QVERIFY(QDir(scratch.FilePath(deleted)).removeRecursively());

        TRecordedMessages messages;
        TScriptedChooser chooser;
        TForm1 form(messages, chooser);
        // QTRY_COMPARE keeps processing events until the count matches or its default timeout of
        // five seconds runs out, so the error may come after construction.
        QTRY_COMPARE(messages.errors.size(), 1);
        QCOMPARE(form.DirectoryListBox1->Directory(), scratch.Path());
        QCOMPARE(CurrentDirectory(), scratch.Path());
        QCOMPARE(form.FileListBox1->Directory(), scratch.Path());
        QCOMPARE(EntryTexts(form.FileListBox1), QStringList{"kept.txt"});
        // The message quotes both the path that is gone and the one the browser moved to.
        QVERIFY2(messages.errors[0].contains("\"" + scratch.FilePath(start) + "\"") &&
                     messages.errors[0].contains("\"" + scratch.Path() + "\""),
                 qPrintable(messages.errors[0]));
    }

    void aFolderDeletedWhileShownGivesWayToItsNearestExistingParent_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("errors");
        QTest::newRow("the file list refreshed after a run") << "refresh" << 1;
        // Entering "c" fails as well, since "c" went with "a", so this row expects two errors; the
        // last one is the move-up report checked below.
        QTest::newRow("entering a folder that went with it") << "enter" << 2;
        QTest::newRow("the window activated") << "activate" << 1;
        QTest::newRow("OK pressed") << "run" << 1;
        QTest::newRow("nothing done: the browser notices") << "wait" << 1;
    }

    void aFolderDeletedWhileShownGivesWayToItsNearestExistingParent() {
        QFETCH(QString, trigger);
        QFETCH(int, errors);
        TFormFixture f;
        f.scratch.MakeDirectory("a/b/c");
        // OpenPath makes "a/b" both shown and current before its parent is removed.
        f.form.DirectoryListBox1->OpenPath(f.scratch.FilePath("a/b"));
        QCOMPARE(CurrentDirectory(), f.scratch.FilePath("a/b"));
        // Removes "a" together with "b" and "c".
        QVERIFY(QDir(f.scratch.FilePath("a")).removeRecursively());

        if (trigger == "refresh") {
            f.form.RefreshFileList();
        } else if (trigger == "enter") {
            DoubleClick(f.form.DirectoryListBox1, "c");
        } else if (trigger == "run") {
            QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
            // The run writes its file in the folder the browser moved to.
            QVERIFY(QFile::exists(f.scratch.FilePath("Result.txt")));
            // The run still finishes once, after the move.
            QCOMPARE(f.messages.finishes.size(), std::size_t(1));
        } else if (trigger == "wait") {
            // Left alone, the browser notices by itself.
        } else {
            // Sent directly, as when the window becomes active again.
            QEvent activation(QEvent::ActivationChange);
            QApplication::sendEvent(&f.form, &activation);
        }
        // The wait also covers the "wait" row, where nothing but the browser's own check can raise
        // the error.
        QTRY_COMPARE(f.messages.errors.size(), errors);
        QCOMPARE(f.form.DirectoryListBox1->Directory(), f.scratch.Path());
        QCOMPARE(CurrentDirectory(), f.scratch.Path());
        QCOMPARE(f.form.FileListBox1->Directory(), f.scratch.Path());
        // With "a" gone, the scratch directory has no subdirectories, so its own level is the last
        // row.
        QCOMPARE(EntryTexts(f.form.DirectoryListBox1).last(), QDir(f.scratch.Path()).dirName());
        // The last error is the one checked, because the "enter" row raises another first.
        const QString message = f.messages.errors.last();
        QVERIFY2(message.contains("\"" + f.scratch.FilePath("a/b") + "\"") &&
                     message.contains("\"" + f.scratch.Path() + "\""),
                 qPrintable(message));
    }

    void theDriveSelectorShowsTheVolumeOfTheShownDirectory() {
        TFormFixture f;
        const std::vector<TMountedVolume> volumes = MountedVolumes();
        // Looks up which mounted volume holds the scratch directory; a result of -1 would fail the
        // check below.
        const int index = VolumeIndexOf(volumes, f.scratch.Path());
        QVERIFY(index >= 0);
        QCOMPARE(f.form.DriveComboBox1->currentIndex(), index);
        QCOMPARE(f.form.DriveComboBox1->Drive(), volumes[index].path);
        // section(u' ', 0, 0) keeps the text up to the first space; for example "/ [system]" gives
        // "/", so the root is listed first.
        QCOMPARE(f.form.DriveComboBox1->itemText(0).section(u' ', 0, 0), QStringLiteral("/"));
    }

    void choosingAnotherVolumeGoesToItsLastDirectory() {
        TFormFixture f;
        f.scratch.MakeDirectory("volume/inner");
        f.scratch.MakeDirectory("here");
        f.form.DirectoryListBox1->ShowCurrentDirectory();
        const QString volume = f.scratch.FilePath("volume");
        // Replaces the mounted volumes with two fixed ones: the root, and a folder inside the
        // scratch directory standing in for a removable stick.
        f.form.DriveComboBox1->SetVolumeSource([volume] {
            return std::vector<TMountedVolume>{{"/", "/dev/vda", "ext4", TDriveKind::Fixed, "system"},
                                               {volume, "/dev/sdb1", "vfat", TDriveKind::Removable, "STICK"}};
        });
        DoubleClick(f.form.DirectoryListBox1, "here");
        QCOMPARE(f.form.DriveComboBox1->currentText(), QStringLiteral("/ [system]"));

        // The stick was never visited, so choosing it goes to its root folder.
        ChooseVolume(f.form.DriveComboBox1, 1);
        QCOMPARE(CurrentDirectory(), volume);
        QCOMPARE(f.form.DirectoryListBox1->Directory(), volume);
        // Entering "inner" becomes the directory remembered for the stick.
        DoubleClick(f.form.DirectoryListBox1, "inner");

        // Going back to the root returns to "here", the last directory shown on it, not to "/".
        ChooseVolume(f.form.DriveComboBox1, 0);
        QCOMPARE(CurrentDirectory(), f.scratch.FilePath("here"));
        QCOMPARE(f.form.FileListBox1->Directory(), f.scratch.FilePath("here"));
        ChooseVolume(f.form.DriveComboBox1, 1);
        // The stick's remembered directory is now "inner".
        QCOMPARE(CurrentDirectory(), volume + "/inner");
    }

    void aVolumeThatCannotBeEnteredLeavesTheShownOneSelected() {
        TFormFixture f;
        // The path is never created, so changing into it fails.
        const QString gone = f.scratch.FilePath("unplugged");
        f.form.DriveComboBox1->SetVolumeSource([gone] {
            return std::vector<TMountedVolume>{{"/", "", "ext4", TDriveKind::Fixed, ""},
                                               {gone, "", "vfat", TDriveKind::Removable, ""}};
        });
        ChooseVolume(f.form.DriveComboBox1, 1);
        QCOMPARE(f.messages.errors.size(), 1);
        QCOMPARE(CurrentDirectory(), f.scratch.Path());
        // The selection goes back to index 0, the root that holds the shown directory.
        QCOMPARE(f.form.DriveComboBox1->currentIndex(), 0);
    }
};

QTEST_MAIN(Browser)
#include "tst_browser.moc"
