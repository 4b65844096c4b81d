// What leaves the viewer and the main window's File menu: every file must be
// one its format's reader accepts.

#include <QAction>
#include <QChart>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <QPushButton>

#include "tests/ui/FrameTestSupport.h"
#include "ui/viewer/PlotPanel.h"
#include "ui/viewer/ResultViewer.h"
#include "textfiles/ShortestNumber.h"

namespace {

// Page objects of a PDF ("/Type /Pages" is the tree that holds them).
int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++count;
    return count;
}

void CheckOnePagePdf(const QByteArray& pdf) {
    QVERIFY(pdf.startsWith("%PDF-"));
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
    const QList<QByteArray> row7 = lines[7].split(',');
    QCOMPARE(row7[0], QByteArray("7"));
    QCOMPARE(row7[2].toStdString(), fluvane::ShortestRoundTrip(record.stations[6].P));
    QCOMPARE(row7[5].toStdString(), fluvane::ShortestRoundTrip(record.stations[6].QDiff));
}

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
        QTest::qWait(20);
        for (TPlotKind kind : kPlotKinds) {
            TPlotPanel* panel = viewer->Plot(kind);
            const QString png = f.scratch.FilePath(PlotFileStem(kind) + ".png");
            const QString svg = f.scratch.FilePath(PlotFileStem(kind) + ".svg");
            f.paths.toSave = {png, svg};
            QTest::mouseClick(panel->findChild<QToolButton*>("PNG…"), Qt::LeftButton);
            QTest::mouseClick(panel->findChild<QToolButton*>("SVG…"), Qt::LeftButton);

            const QImage picture(png);
            QVERIFY2(!picture.isNull(), qPrintable(png));
            // Twice the plot's size on screen, for sharp pictures in documents.
            QCOMPARE(picture.size(), (panel->Chart()->size() * 2).toSize());
            QSvgRenderer drawing(svg);
            QVERIFY2(drawing.isValid(), qPrintable(svg));
            QCOMPARE(drawing.viewBoxF(), QRectF(QPointF(0, 0), panel->Chart()->size()));
            const QByteArray svgText = f.scratch.ReadFile(PlotFileStem(kind) + ".svg");
            QVERIFY(svgText.contains("design-b.txt"));
            QVERIFY(!svgText.contains("<image"));
        }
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
        WriteSolvedCase(f.scratch.FilePath("gave-up.txt"), kGivingUpCase);
        TResultViewer* viewer =
            f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt"), f.scratch.FilePath("gave-up.txt")});
        QVERIFY(viewer);
        f.paths.toSave.push_back(f.scratch.FilePath("report.pdf"));
        viewer->findChild<QAction*>("actionExportReport")->trigger();
        CheckOnePagePdf(f.scratch.ReadFile("report.pdf"));
    }

    void theLastRunFromTheFileMenu() {
        TFrameFixture f;
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        f.paths.toSave = {f.scratch.FilePath("last.csv"), f.scratch.FilePath("last.pdf")};
        f.frame.findChild<QAction*>("actionExportCsv")->trigger();
        f.frame.findChild<QAction*>("actionExportReport")->trigger();
        CheckCsv(f.scratch.ReadFile("last.csv"), f.frame.LastRun()->record);
        // The CSV holds the solution in memory at full precision.
        QCOMPARE(f.frame.LastRun()->record.stations[6].P, f.form.FlowSolution.P[7]);
        CheckOnePagePdf(f.scratch.ReadFile("last.pdf"));
        QCOMPARE(f.paths.suggested, (QStringList{f.scratch.FilePath("Result.csv"),
                                                 f.scratch.FilePath("Result-report.pdf")}));
    }

    void aFileThatCannotBeWrittenIsReported() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        QVERIFY(viewer);
        const QString nowhere = f.scratch.FilePath("no/such/folder/out");
        QVERIFY(!viewer->ExportCsv(0, nowhere + ".csv"));
        QVERIFY(!viewer->ExportReport(nowhere + ".pdf"));
        QVERIFY(!viewer->ExportPlotPng(TPlotKind::Pressure, nowhere + ".png"));
        QVERIFY(!viewer->ExportPlotSvg(TPlotKind::Pressure, nowhere + ".svg"));
        QCOMPARE(f.messages.errors.size(), 4);
        QVERIFY(f.messages.errors.front().contains("cannot be written"));
    }
};

QTEST_MAIN(Exports)
#include "tst_exports.moc"
