// What leaves the viewer and the main window's File menu: every file must be
// one its format's reader accepts.

#include <QAction>
#include <QChart>
#include <QDir>
#include <QStatusBar>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <QPushButton>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "tests/ui/FrameTestSupport.h"
#include "ui/viewer/PlotPanel.h"
#include "ui/viewer/ResultViewer.h"
#include "textfiles/ShortestNumber.h"

namespace {

// Page objects of a PDF ("/Type /Pages" is the tree that holds them).
int PdfPageCount(const QByteArray& pdf) {
    // Matches "/Type /Page" with or without the blank, while the lookahead rejects a following 's'
    // or word character. "/Type/Page >>" counts; "/Type /Pages" does not.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    // Latin-1 turns every byte into one character, so the PDF's binary parts decode without
    // shifting later matches.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++count;
    return count;
}

void CheckOnePagePdf(const QByteArray& pdf) {
    QVERIFY(pdf.startsWith("%PDF-"));
    // trimmed() lets a line end follow the final "%%EOF".
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(PdfPageCount(pdf), 1);
    // The plots are drawn as vectors, never pasted in as pictures.
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

void CheckCsv(const QByteArray& csv, const fluvane::TResultRecord& record) {
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.size(), 52);  // header, 50 stations, and the empty rest after the last LF
    QCOMPARE(lines[0], QByteArray("station,x_cm,P_Pa,Q_cm3_s,DelQ_cm3_s,Q_DIFF_pct,APP_SR_C_1_s,SR_S_1_s,"
                                  "APP_VIS_C_Pa_s,VIS_S_Pa_s,A_cm2,Dh_cm,H_cm,Ls_cm"));
    QVERIFY(lines[51].isEmpty());
    // Row 7 is station 7, found at index 6 of record.stations. By the header, columns 2 and 5 are
    // P_Pa and Q_DIFF_pct, and each must be the shortest text that reads back to the same double.
    const QList<QByteArray> row7 = lines[7].split(',');
    QCOMPARE(row7[0], QByteArray("7"));
    QCOMPARE(row7[2].toStdString(), fluvane::ShortestRoundTrip(record.stations[6].P));
    QCOMPARE(row7[5].toStdString(), fluvane::ShortestRoundTrip(record.stations[6].QDiff));
}

// Every way the window writes a file, each returning whether it says it wrote it.
using TExport = std::function<bool(TFrameFixture&, TResultViewer&, const QString&)>;

// The name goes into the row names of the disk test; write is called with the fixture, the viewer
// and the target path.
struct TExportKind {
    const char* name;
    TExport write;
};

// The first four kinds write through the viewer and the last three through the main frame. Each
// lambda ignores the argument it does not use. The disk test's rows refer to kinds by index into
// this array.
const TExportKind kExportKinds[] = {
    {"viewer CSV", [](TFrameFixture&, TResultViewer& v, const QString& path) { return v.ExportCsv(0, path); }},
    {"viewer report", [](TFrameFixture&, TResultViewer& v, const QString& path) { return v.ExportReport(path); }},
    {"viewer PNG",
     [](TFrameFixture&, TResultViewer& v, const QString& path) { return v.ExportPlotPng(TPlotKind::Pressure, path); }},
    {"viewer SVG",
     [](TFrameFixture&, TResultViewer& v, const QString& path) { return v.ExportPlotSvg(TPlotKind::Pressure, path); }},
    {"last run CSV", [](TFrameFixture& f, TResultViewer&, const QString& path) { return f.frame.ExportLastRunCsv(path); }},
    {"last run report",
     [](TFrameFixture& f, TResultViewer&, const QString& path) { return f.frame.ExportLastRunReport(path); }},
    {"inputs", [](TFrameFixture& f, TResultViewer&, const QString& path) { return f.frame.SaveInputs(path); }},
};

// A disk that takes no more than a few bytes per file, as a full one does: the
// process may not grow any file beyond the limit (writes past it fail with
// EFBIG instead of ending the process).
class TNearlyFullDisk {
public:
    // Ignores SIGXFSZ before lowering the soft limit, so the first write past the limit already
    // fails instead of ending the test. Only rlim_cur changes; the hard limit is kept.
    explicit TNearlyFullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler, so no write can raise SIGXFSZ while its
    // default action is back in place.
    ~TNearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class Exports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void eachPlotAsPngAndSvg() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("design-a.txt"));
        WriteSolvedCase(f.scratch.FilePath("design-b.txt"), {{4, "3.0"}});
        TResultViewer* viewer =
            f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt"), f.scratch.FilePath("design-b.txt")});
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // Lets pending events run before the plots are saved.
        QTest::qWait(20);
        for (TPlotKind kind : kPlotKinds) {
            TPlotPanel* panel = viewer->Plot(kind);
            const QString png = f.scratch.FilePath(PlotFileStem(kind) + ".png");
            const QString svg = f.scratch.FilePath(PlotFileStem(kind) + ".svg");
            // The queued paths answer the save prompts in order: the PNG click first, then the SVG
            // click.
            f.paths.toSave = {png, svg};
            // The tool buttons are found by object names that end in an ellipsis; renaming them
            // breaks this lookup.
            QTest::mouseClick(panel->findChild<QToolButton*>("PNG…"), Qt::LeftButton);
            QTest::mouseClick(panel->findChild<QToolButton*>("SVG…"), Qt::LeftButton);

            const QImage picture(png);
            QVERIFY2(!picture.isNull(), qPrintable(png));
            // Twice the plot's size on screen, for sharp pictures in documents.
            QCOMPARE(picture.size(), (panel->Chart()->size() * 2).toSize());
            QSvgRenderer drawing(svg);
            QVERIFY2(drawing.isValid(), qPrintable(svg));
            // Unlike the PNG, the SVG keeps the chart's own size as its view box.
            QCOMPARE(drawing.viewBoxF(), QRectF(QPointF(0, 0), panel->Chart()->size()));
            const QByteArray svgText = f.scratch.ReadFile(PlotFileStem(kind) + ".svg");
            // The drawing must hold the second file's name as text, not only the first.
            QVERIFY(svgText.contains("design-b.txt"));
            QVERIFY(!svgText.contains("<image"));
        }
        // The first suggestion comes from the first opened file's base name, with the suffix for
        // the first plot kind exported.
        QCOMPARE(f.paths.suggested.front(), f.scratch.FilePath("design-a-qdiff.png"));
        QVERIFY(f.messages.errors.isEmpty());
    }

    void theStationTableAsCsv() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("design-a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt")});
        QVERIFY(viewer);
        f.paths.toSave.push_back(f.scratch.FilePath("a.csv"));
        viewer->findChild<QAction*>("actionExportCsv")->trigger();
        CheckCsv(f.scratch.ReadFile("a.csv"), viewer->Results().front().record);
        QCOMPARE(f.paths.suggested.front(), f.scratch.FilePath("design-a.csv"));
    }

    void aOnePageReport() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("design-a.txt"));
        // The second result comes from kGivingUpCase; the report that holds both must still fit on
        // one page.
        WriteSolvedCase(f.scratch.FilePath("gave-up.txt"), kGivingUpCase);
        TResultViewer* viewer =
            f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt"), f.scratch.FilePath("gave-up.txt")});
        QVERIFY(viewer);
        f.paths.toSave.push_back(f.scratch.FilePath("report.pdf"));
        viewer->findChild<QAction*>("actionExportReport")->trigger();
        CheckOnePagePdf(f.scratch.ReadFile("report.pdf"));
    }

    // PDF readers list the report's title, author and the program that made
    // it; its description says what the model assumes.
    void theReportNamesItsTitleAuthorAndCreator() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("design-a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt")});
        QVERIFY(viewer);
        QVERIFY(viewer->ExportReport(f.scratch.FilePath("report.pdf")));
        const QByteArray pdf = f.scratch.ReadFile("report.pdf");
        // Returns the bytes between the first start marker and the next end marker after it, or an
        // empty array if either is missing. A missing metadata field therefore fails the checks
        // below rather than reading out of range. For "<xmp:CreatorTool>X<" it gives "X".
        const auto between = [&pdf](const QByteArray& start, const QByteArray& end) {
            const qsizetype from = pdf.indexOf(start);
            if (from < 0) return QByteArray();
            const qsizetype to = pdf.indexOf(end, from + start.size());
            return to < 0 ? QByteArray() : pdf.mid(from + start.size(), to - from - start.size());
        };
        QCOMPARE(between("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">", "<"),
                 QByteArray("Slot die flow: design-a.txt"));
        // trimmed() makes an author of blanks alone count as empty.
        QVERIFY(!between("<dc:creator><rdf:Seq><rdf:li>", "<").trimmed().isEmpty());
        QVERIFY(between("<xmp:CreatorTool>", "<").startsWith("Fluvane "));
        const QByteArray description = between("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">", "<");
        QVERIFY2(description.contains("power-law") && description.contains("isothermal") &&
                     description.contains("50 segments"),
                 description.constData());
    }

    void theLastRunFromTheFileMenu() {
        TFrameFixture f;
        // A run first, so the File menu has a last run to export.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        f.paths.toSave = {f.scratch.FilePath("last.csv"), f.scratch.FilePath("last.pdf")};
        f.frame.findChild<QAction*>("actionExportCsv")->trigger();
        f.frame.findChild<QAction*>("actionExportReport")->trigger();
        CheckCsv(f.scratch.ReadFile("last.csv"), f.frame.LastRun()->record);
        // The CSV holds the solution in memory at full precision.
        QCOMPARE(f.frame.LastRun()->record.stations[6].P, f.form.FlowSolution.P[7]);
        CheckOnePagePdf(f.scratch.ReadFile("last.pdf"));
        // The suggestions follow the save file name field, "Result.txt" by default: the stem with
        // .csv, and with "-report.pdf" for the report.
        QCOMPARE(f.paths.suggested, (QStringList{f.scratch.FilePath("Result.csv"),
                                                 f.scratch.FilePath("Result-report.pdf")}));
    }

    void aFileThatCannotBeWrittenIsReported() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        QVERIFY(viewer);
        // The folders under the scratch area do not exist, so every writer fails to open its file.
        const QString nowhere = f.scratch.FilePath("no/such/folder/out");
        QVERIFY(!viewer->ExportCsv(0, nowhere + ".csv"));
        QVERIFY(!viewer->ExportReport(nowhere + ".pdf"));
        QVERIFY(!viewer->ExportPlotPng(TPlotKind::Pressure, nowhere + ".png"));
        QVERIFY(!viewer->ExportPlotSvg(TPlotKind::Pressure, nowhere + ".svg"));
        // Each of the four failed exports adds exactly one error.
        QCOMPARE(f.messages.errors.size(), 4);
        QVERIFY(f.messages.errors.front().contains("cannot be written"));
    }

    // A file the disk cannot take whole is reported with the reason and never
    // said to be saved; an existing file keeps its old content, and nothing
    // half written is left beside it.
    void aFileTheDiskCannotTakeIsReportedAndTheOldOneKept_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("deviceFull");
        for (int k = 0; k < int(std::size(kExportKinds)); ++k) {
            // Two rows for each kind. On /dev/full every write fails; the other row writes over a
            // real file while the file-size limit is 64 bytes.
            QTest::addRow("%s to /dev/full", kExportKinds[k].name) << k << true;
            QTest::addRow("%s over an old file on a full disk", kExportKinds[k].name) << k << false;
        }
    }

    void aFileTheDiskCannotTakeIsReportedAndTheOldOneKept() {
        QFETCH(int, kind);
        QFETCH(bool, deviceFull);
        TFrameFixture f;
        // A run first, so the last-run kinds have something to write.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QVERIFY(f.frame.LastRun());
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        QVERIFY(viewer);
        QTest::qWait(20);
        f.scratch.MakeDirectory("out");
        // The old content is written before the limit is set, so it is whole on disk when the
        // export tries to replace it.
        const QByteArray old = "old content\n";
        f.scratch.WriteFile("out/target", old);
        const QString target = deviceFull ? QStringLiteral("/dev/full") : f.scratch.FilePath("out/target");
        // Clears the errors so the count below holds only the export's own error.
        f.messages.errors.clear();
        bool told = true;
        {
            // The optional sets the limit only for the file row. The block ends it right after the
            // write, before the checks read files or the test log is written.
            std::optional<TNearlyFullDisk> disk;
            if (!deviceFull) disk.emplace(64);
            told = kExportKinds[kind].write(f, *viewer, target);
        }
        QVERIFY(!told);
        QCOMPARE(f.messages.errors.size(), 1);
        // The colon must be followed by the reason the write failed.
        QVERIFY2(f.messages.errors.front().contains("cannot be written: "), qPrintable(f.messages.errors.front()));
        QVERIFY(!viewer->statusBar()->currentMessage().startsWith("Saved"));
        QVERIFY(!f.frame.statusBar()->currentMessage().startsWith("Saved"));
        if (!deviceFull) {
            QCOMPARE(f.scratch.ReadFile("out/target"), old);
            // Hidden files are listed too, so a leftover dot-file from a half-done save would
            // show; only the target may remain.
            QCOMPARE(QDir(f.scratch.FilePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
        }
    }
};

QTEST_MAIN(Exports)
#include "tst_exports.moc"
