// The result viewer: a file read through the reader with its summary and its
// fifty stations in every plot, the mark of a run that gave up, overlays, the
// readout and zoom, and the ways it opens (menu, file list, last run).

#include <cstdio>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/app/StartOptions.h"
#include "ui/browser/FileListBox.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/viewer/PlotPanel.h"
#include "ui/viewer/PlotView.h"
#include "ui/common/Palette.h"
#include "ui/viewer/ResultSummary.h"
#include "ui/viewer/ResultText.h"
#include "ui/browser/DirectoryEntries.h"
#include "ui/viewer/ResultViewer.h"
#include "engine/ParameterNames.h"

namespace {

// Only the line series of a chart, in the chart's own order; series of other kinds are skipped.
QList<QLineSeries*> DataSeries(const QChart* chart) {
    QList<QLineSeries*> series;
    for (QAbstractSeries* shown : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(shown)) series.append(line);
    return series;
}

// Labels of the visible legend markers only, in the legend's order.
QStringList LegendLabels(const QChart* chart) {
    QStringList labels;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible()) labels.append(marker->label());
    return labels;
}

// The table cell in the column of result r for the row whose quantity and unit are given.
QTableWidgetItem* SummaryCell(const TResultViewer& viewer, const QString& quantity, const QString& unit, int r) {
    const QTableWidget* table = viewer.Summary()->Table();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == quantity && table->item(row, 1)->text() == unit)
            return table->item(row, 2 + r);
    return nullptr;
}

// The result file keeps five significant digits, Q_DIFF three decimals.
bool Close(double shown, double exact, double absolute = 1e-9) {
    return std::abs(shown - exact) <= 1e-4 * std::abs(exact) + absolute;
}

// Shown, and laid out: the plots take their size from the window.
void WaitUntilShown(TResultViewer* viewer) {
    // Waits until the window is exposed, then 20 ms more, so the sizes and positions read
    // afterwards are the laid-out ones.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTest::qWait(20);
}

}  // namespace

class ResultViewer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void aResultFileOpensWithItsSummaryAndFiftyStations() {
        TFrameFixture f;
        // Writes a solved case with input 13, Qin, at 40.0 and keeps its solution to compare
        // against.
        const TWrittenCase written = WriteSolvedCase(f.scratch.FilePath("design-a.txt"), {{13, "40.0"}});
        // The file name is queued in the fixture before Open Result fires, and the action opens
        // it.
        f.paths.toOpen.push_back({f.scratch.FilePath("design-a.txt")});
        f.frame.findChild<QAction*>("actionOpenResult")->trigger();
        auto* viewer = f.frame.findChild<TResultViewer*>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Results — design-a.txt"));

        const fluvane::TResultRecord& shown = viewer->Results().front().record;
        // The MPa cell is the record's Pa value over 10⁶ at six digits. The Pa cell and the
        // uniformity are checked against the solver's own figures only to the digits the file
        // keeps.
        QCOMPARE(SummaryCell(*viewer, "Entrance pressure", "MPa", 0)->text(), DisplayNumber(shown.entrancePressure / 1e6, 6));
        QVERIFY(Close(SummaryCell(*viewer, "Entrance pressure", "Pa", 0)->text().toDouble(), written.solution.P[1]));
        QVERIFY(Close(SummaryCell(*viewer, "Uniformity", "-", 0)->text().toDouble(), written.solution.uniformity, 0.0005));
        QCOMPARE(SummaryCell(*viewer, "Outcome", "", 0)->text(), QStringLiteral("converged"));
        // For a file read back, Iterations reads "not known"; the last-run test expects the sweep
        // count in this row.
        QCOMPARE(SummaryCell(*viewer, "Iterations", "", 0)->text(), QStringLiteral("not known"));
        QCOMPARE(SummaryCell(*viewer, "Initial flow rate Qin", "cm³/s", 0)->text(), QStringLiteral("40"));
        QCOMPARE(SummaryCell(*viewer, "Reference viscosity η0", "Pa·s", 0)->text(), QStringLiteral("10"));
        QVERIFY(!viewer->Summary()->GiveUpNote()->isVisible());

        const QLineSeries* deviation = DataSeries(viewer->Plot(TPlotKind::FlowDeviation)->Chart()).front();
        // Station i lies at x = (i − 1) · 66/50 cm, so station 1 is at 0 and station 50 at 64.68.
        // QDiff is indexed from 1, so station i's value is QDiff[i].
        QCOMPARE(deviation->count(), 50);
        for (int i = 1; i <= 50; ++i) {
            QVERIFY(Close(deviation->at(i - 1).x(), (i - 1) * 66.0 / 50));
            QVERIFY2(Close(deviation->at(i - 1).y(), written.solution.QDiff[i], 0.0005), qPrintable(QString::number(i)));
        }
        // Every line series in every plot holds fifty stations, and the shear-rate plot has two
        // curves.
        for (TPlotKind kind : kPlotKinds)
            for (const QLineSeries* series : DataSeries(viewer->Plot(kind)->Chart())) QCOMPARE(series->count(), 50);
        QCOMPARE(DataSeries(viewer->Plot(TPlotKind::ShearRates)->Chart()).size(), 2);
    }

    void everyAxisNamesItsUnit() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        QVERIFY(viewer);
        // The vertical titles follow the order of kPlotKinds; all horizontal axes share one title.
        const QStringList expected = {"Q_DIFF (%)", "P (kPa)", "Q (cm³/s)", "SR (1/s)", "VIS (Pa·s)"};
        for (std::size_t p = 0; p < kPlotKinds.size(); ++p) {
            const QChart* chart = viewer->Plot(kPlotKinds[p])->Chart();
            QCOMPARE(chart->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("x from the feed end (cm)"));
            QCOMPARE(chart->axes(Qt::Vertical).front()->titleText(), expected[int(p)]);
        }
    }

    void aRunThatGaveUpIsMarked() {
        TFrameFixture f;
        // kGivingUpCase must really give up, or the rest of the test proves nothing.
        QVERIFY(WriteSolvedCase(f.scratch.FilePath("gave-up.txt"), kGivingUpCase).gaveUp);
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("gave-up.txt")});
        QVERIFY(viewer);
        QVERIFY(viewer->Results().front().record.gaveUp);
        QLabel* note = viewer->Summary()->GiveUpNote();
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains("figures of the last sweep"));
        // The note and the outcome cell both take the warning colour of the viewer's palette.
        QCOMPARE(note->palette().color(QPalette::WindowText), WarningColour(viewer->palette()));
        QTableWidgetItem* outcome = SummaryCell(*viewer, "Outcome", "", 0);
        QCOMPARE(outcome->text(), QStringLiteral("not converged"));
        QCOMPARE(outcome->foreground().color(), WarningColour(viewer->palette()));
    }

    // Figures of a result file are shown with the digits the file holds (a
    // Q_DIFF of thousands has seven significant digits, a trailing zero is a
    // digit too), and the outflow deviation's range is given.
    void theSummaryShowsTheFilesDigitsAndTheQDiffRange() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("written.txt"));
        // The file is split on '\n', so each line keeps its '\r', and the edited lines end in '\r'
        // to keep that form.
        QList<QByteArray> lines = f.scratch.ReadFile("written.txt").split('\n');
        // The 74th line holds the uniformity; "0.900" must come back with its trailing zero.
        lines[73] = "   Uniformity (-)           =  0.900\r";
        // Q_DIFF is the fifth field of a station row (lines 21–70).
        const auto withQDiff = [](const QByteArray& row, const QByteArray& qdiff) {
            QList<QByteArray> fields = row.trimmed().simplified().split(' ');
            fields[4] = qdiff;
            return "  " + fields.join("  ") + "\r";
        };
        // Index 20 + 6 is the 27th line, station 7, and 20 + 40 is station 41; the two values
        // written there must show as the smallest and largest Q_DIFF.
        lines[20 + 6] = withQDiff(lines[20 + 6], "-1234.567");
        lines[20 + 40] = withQDiff(lines[20 + 40], "9876.540");
        f.scratch.WriteFile("edited.txt", lines.join('\n'));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("edited.txt")});
        QVERIFY2(viewer, qPrintable(f.messages.errors.join('\n')));
        QCOMPARE(SummaryCell(*viewer, "Uniformity", "-", 0)->text(), QStringLiteral("0.900"));
        QCOMPARE(SummaryCell(*viewer, "Q_DIFF smallest", "%", 0)->text(), QStringLiteral("-1234.567"));
        QCOMPARE(SummaryCell(*viewer, "Q_DIFF largest", "%", 0)->text(), QStringLiteral("9876.540"));
    }

    // The file a run that ended in an error leaves holds its inputs alone: the
    // viewer says so and shows them.
    void theFileOfARunThatEndedInAnErrorShowsItsInputs() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("written.txt"), {{4, "2.75"}});
        const QList<QByteArray> lines = f.scratch.ReadFile("written.txt").split('\n');
        // Keeps the first 16 lines, the inputs alone, and ends them with a newline; the viewer
        // must refuse the file with one error.
        f.scratch.WriteFile("failed.txt", lines.mid(0, 16).join('\n') + '\n');
        QVERIFY(!f.frame.OpenResultFiles({f.scratch.FilePath("failed.txt")}));
        QCOMPARE(f.messages.errors.size(), 1);
        const QString message = f.messages.errors.front();
        // The error states what the file is and lists each input with its unit: Lend at the 2.75
        // written, and Qin last.
        QVERIFY2(message.contains("failed.txt\" is the file of a run that ended in an error") &&
                     message.contains("\nAin = 3 cm²\n") && message.contains("\nγ = 0.1\n") &&
                     message.contains("\nLend = 2.75 cm\n") && message.endsWith("\nQin = 33 cm³/s"),
                 qPrintable(message));
    }

    // Each curve drawn over another is thinner, so both show where they meet;
    // the crowded minor lines of a logarithmic axis are hairlines.
    void laterCurvesAreThinnerAndTheMinorGridFaint_data() {
        QTest::addColumn<int>("kind");
        // One row per plot kind, named by the plot's file stem.
        for (TPlotKind kind : kPlotKinds) QTest::addRow("%s", qPrintable(PlotFileStem(kind))) << int(kind);
    }

    void laterCurvesAreThinnerAndTheMinorGridFaint() {
        QFETCH(int, kind);
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        // The same file opened twice gives two curves per plot, one drawn over the other.
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt"), f.scratch.FilePath("a.txt")});
        QVERIFY(viewer);
        const QChart* chart = viewer->Plot(TPlotKind(kind))->Chart();
        const QList<QLineSeries*> series = DataSeries(chart);
        QVERIFY(series.size() >= 2);
        QVERIFY2(series[1]->pen().widthF() < series[0]->pen().widthF(),
                 qPrintable(QStringLiteral("%1 over %2").arg(series[1]->pen().widthF()).arg(series[0]->pen().widthF())));
        // Widths never grow from one series to the next, and the first pair must strictly shrink.
        for (int s = 1; s < series.size(); ++s) QVERIFY(series[s]->pen().widthF() <= series[s - 1]->pen().widthF());
        const QAbstractAxis* y = chart->axes(Qt::Vertical).front();
        // Only a logarithmic vertical axis is checked for a thinner, fainter minor grid.
        if (y->type() == QAbstractAxis::AxisTypeLogValue) {
            QVERIFY(y->minorGridLinePen().widthF() < y->gridLinePen().widthF());
            QVERIFY(y->minorGridLinePen().color().alphaF() < y->gridLinePen().color().alphaF());
        }
    }

    // On a small screen (800 × 600 points: a 1600 × 1200 screen at twice the
    // scale) the viewer fits, with the whole summary table beside the whole
    // outflow deviation plot; the other plots follow it in one column.
    void theViewerFitsASmallScreen() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        WriteSolvedCase(f.scratch.FilePath("b.txt"), {{4, "3.0"}});
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt"), f.scratch.FilePath("b.txt")});
        WaitUntilShown(viewer);
        const QRect available = viewer->screen()->availableGeometry();
        // The test means something only on a screen no wider than 1000 points, so it fails on a
        // wider one.
        QVERIFY(available.width() <= 1000);
        QVERIFY(available.contains(viewer->frameGeometry()));
        auto* scroll = viewer->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // No horizontal scrolling in the viewer's scroll area: everything fits its width.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        const TPlotPanel* headline = viewer->Plot(TPlotKind::FlowDeviation);
        // The outflow deviation plot, mapped into the viewport's coordinates, must lie wholly
        // inside it, so it shows without scrolling.
        const QRect shown(headline->mapTo(scroll->viewport(), QPoint(0, 0)), headline->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("plot at %1,%2 %3x%4 in %5x%6").arg(shown.x()).arg(shown.y())
                                .arg(shown.width()).arg(shown.height()).arg(scroll->viewport()->width())
                                .arg(scroll->viewport()->height())));
        // The summary table shows all its columns without scrolling sideways.
        QCOMPARE(viewer->Summary()->Table()->horizontalScrollBar()->maximum(), 0);
    }

    // The names given on the command line are taken as the bytes the system
    // uses, so a name that is not UTF-8 still opens its file.
    void aFileNamedOnTheCommandLineOpensByItsBytes_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArrayList>("files");
        QTest::newRow("a UTF-8 name") << QByteArrayList{"design-a.txt"} << QByteArrayList{"design-a.txt"};
        QTest::newRow("a Latin-1 name") << QByteArrayList{"caf\xe9.txt"} << QByteArrayList{"caf\xe9.txt"};
        QTest::newRow("a Shift-JIS name") << QByteArrayList{"\x83\x5f\x83\x43-a.txt"}
                                          << QByteArrayList{"\x83\x5f\x83\x43-a.txt"};
        // A first "--" ends the options and is dropped; a later "--" and names beginning with "-"
        // are file names.
        QTest::newRow("options left out") << QByteArrayList{"--", "-dash.txt", "--", "b.txt"}
                                          << QByteArrayList{"-dash.txt", "--", "b.txt"};
        // A lone "-" is kept as a name.
        QTest::newRow("\"-\" is a name") << QByteArrayList{"-", "a\xff.txt"} << QByteArrayList{"-", "a\xff.txt"};
    }

    void aFileNamedOnTheCommandLineOpensByItsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArrayList, files);
        // argv is built as main receives it, with the program's name first; stored owns the bytes
        // the char pointers point into, so it must outlive the call.
        QByteArrayList stored = {"fluvane"};
        stored += arguments;
        std::vector<char*> argv;
        for (QByteArray& argument : stored) argv.push_back(argument.data());
        QCOMPARE(FileArguments(int(argv.size()), argv.data()), files);

        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("written.txt"));
        // The rename uses bare names, so it needs the working directory to be the scratch one; the
        // written file takes the last expected name, byte for byte.
        QVERIFY(::rename("written.txt", files.last().constData()) == 0);
        // The file is opened from the name's bytes as a QByteArrayList.
        TResultViewer* viewer = f.frame.OpenResultFiles(QByteArrayList{files.last()});
        QVERIFY2(viewer, qPrintable(f.messages.errors.join('\n')));
    }

    void aSecondResultIsOverlaidWithALegendByFileName() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("design-a.txt"));
        WriteSolvedCase(f.scratch.FilePath("design-b.txt"), {{4, "3.0"}});
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("design-a.txt")});
        QVERIFY(viewer);
        f.paths.toOpen.push_back({f.scratch.FilePath("design-b.txt")});
        // Add Result takes the second queued name and overlays it in the same window.
        viewer->findChild<QAction*>("actionAddResult")->trigger();
        WaitUntilShown(viewer);

        QCOMPARE(viewer->windowTitle(), QStringLiteral("Results — design-a.txt + 1 more"));
        for (TPlotKind kind : kPlotKinds) {
            const QChart* chart = viewer->Plot(kind)->Chart();
            // Each plot's legend names both files in the order they were opened, and the legend is
            // shown.
            QCOMPARE(LegendLabels(chart), (QStringList{"design-a.txt", "design-b.txt"}));
            QVERIFY(chart->legend()->isVisible());
        }
        // Four columns: quantity, unit, and one per result. Result 1's Lend is the 3.0 written,
        // shown as "3".
        QCOMPARE(viewer->Summary()->Table()->columnCount(), 4);
        QCOMPARE(SummaryCell(*viewer, "End slot length Lend", "cm", 1)->text(), QStringLiteral("3"));
    }

    void aFileThatIsNotAResultFileIsRefusedWithTheReadersMessage() {
        TFrameFixture f;
        f.scratch.WriteFile("notes.txt", "Ain = 3.0\r\n");
        // The file list is saved first to show that refusing a file leaves it untouched.
        const QStringList before = EntryTexts(f.form.FileListBox1);
        QVERIFY(!f.frame.OpenResultFiles({f.scratch.FilePath("notes.txt")}));
        QCOMPARE(f.messages.errors.size(), 1);
        // The reader's message must name the file.
        QVERIFY2(f.messages.errors.front().contains("notes.txt"), qPrintable(f.messages.errors.front()));
        QVERIFY(!f.frame.findChild<TResultViewer*>());
        QCOMPARE(EntryTexts(f.form.FileListBox1), before);
        QVERIFY(f.form.isVisible());
    }

    // A name that is not valid UTF-8 (Shift-JIS here) opens by its stored bytes.
    void aDoubleClickInTheFileListOpensTheFile_data() {
        QTest::addColumn<QByteArray>("storedName");
        QTest::newRow("UTF-8 name") << QByteArray("design-a.txt");
        QTest::newRow("Shift-JIS name") << QByteArray("\x83\x5f\x83\x43-a.txt");
    }

    void aDoubleClickInTheFileListOpensTheFile() {
        QFETCH(QByteArray, storedName);
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("written.txt"));
        QVERIFY(::rename("written.txt", storedName.constData()) == 0);
        // The list is refreshed so it holds the renamed file; ShownName gives the text an item
        // shows for the stored bytes.
        f.form.RefreshFileList();
        QListWidget* list = f.form.FileListBox1;
        const QString shownName = ShownName(storedName);
        QListWidgetItem* item = list->findItems(shownName, Qt::MatchExactly).front();
        const QPoint at = list->visualItemRect(item).center();
        // A single click only selects, and no viewer opens; the double-click at the same point
        // then opens one, titled with the shown name.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!f.frame.findChild<TResultViewer*>());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        auto* viewer = f.frame.findChild<TResultViewer*>();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Results — ") + shownName);
    }

    void viewResultsShowsTheLastRunAndFollowsTheNext() {
        TFrameFixture f;
        // Runs the form's case; Ctrl+R in a field then opens the viewer of the last run.
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QTest::keyClick(f.form.Edit1, Qt::Key_R, Qt::ControlModifier);
        TResultViewer* viewer = f.frame.LastRunViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Results — last run (Result.txt)"));
        // Input 13, Qin, is the form's 33.
        QCOMPARE(viewer->Results().front().record.inputs[13], 33.0);
        QVERIFY(viewer->Results().front().record.sweeps > 0);
        // After a run the sweep count is known and fills Iterations; there is no separate Sweeps
        // row.
        QCOMPARE(SummaryCell(*viewer, "Iterations", "", 0)->text(),
                 QString::number(viewer->Results().front().record.sweeps));
        QVERIFY(!SummaryCell(*viewer, "Sweeps", "", 0));
        // The Q_DIFF range is found from the solution's fifty stations and compared with an
        // absolute tolerance of 1e-5.
        double smallest = 1e300, largest = -1e300;
        for (int i = 1; i <= 50; ++i) {
            smallest = std::min(smallest, f.form.FlowSolution.QDiff[i]);
            largest = std::max(largest, f.form.FlowSolution.QDiff[i]);
        }
        QVERIFY(Close(SummaryCell(*viewer, "Q_DIFF smallest", "%", 0)->text().toDouble(), smallest, 1e-5));
        QVERIFY(Close(SummaryCell(*viewer, "Q_DIFF largest", "%", 0)->text().toDouble(), largest, 1e-5));

        // A second run with Qin at 40 and another save name updates the same viewer: its title,
        // its record, and the cavity flow at the feed end, 40.
        f.form.Edit14->setText("40.0");
        f.form.Edit15->setText("second.txt");
        QTest::mouseClick(f.form.BitBtn1, Qt::LeftButton);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Results — last run (second.txt)"));
        QCOMPARE(viewer->Results().front().record.inputs[13], 40.0);
        const QLineSeries* flow = DataSeries(viewer->Plot(TPlotKind::CavityFlow)->Chart()).front();
        QCOMPARE(flow->at(0).y(), 40.0);
        // The same window, raised again by the menu.
        QCOMPARE(f.frame.ShowLastRun(), viewer);
    }

    // The readout names the station's value with the digits the result file
    // holds in its column (the slot's shear rate has six significant digits).
    void theReadoutNamesTheStationUnderTheCursor_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("field");  // of the station's row in the file
        QTest::addColumn<QString>("named");
        // field is the index in the station's row of the file: 4 for Q_DIFF, and 6 for the slot's
        // shear rate, which is curve 1 of its plot.
        QTest::newRow("Q_DIFF") << int(TPlotKind::FlowDeviation) << 0 << 4 << "a.txt: x = %1 cm, Q_DIFF = %2 %";
        QTest::newRow("slot shear rate") << int(TPlotKind::ShearRates) << 1 << 6
                                         << "a.txt, slot: x = %1 cm, SR = %2 1/s";
    }

    void theReadoutNamesTheStationUnderTheCursor() {
        QFETCH(int, kind);
        QFETCH(int, curve);
        QFETCH(int, field);
        QFETCH(QString, named);
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        // Index 29 is the 30th line, the row of station 10, as its first field proves.
        const QList<QByteArray> station10Row = f.scratch.ReadFile("a.txt").split('\n')[29].simplified().split(' ');
        QCOMPARE(station10Row[0], QByteArray("10"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        WaitUntilShown(viewer);
        TPlotView* view = viewer->Plot(TPlotKind(kind))->View();
        QChart* chart = view->chart();
        QLineSeries* series = DataSeries(chart)[curve];
        const QPointF station10 = series->at(9);
        // Station 10's data point is taken to a chart position, then to scene and view
        // coordinates, and a move with no buttons is sent to the viewport there.
        const QPoint at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(station10, series)));
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        const QString readout = viewer->Plot(TPlotKind(kind))->Readout()->text();
        // The readout gives x to four digits and the value as the file's own text for that field.
        QCOMPARE(readout, named.arg(DisplayNumber(station10.x(), 4), QString::fromLatin1(station10Row[field])));
        // At a point near the view's corner, no station is named.
        QCOMPARE(view->ReadoutAt(QPoint(1, 1)), QString());
    }

    // A die a hair wide still gets position axes that reach its width and
    // can be labelled; the viewer opens at once.
    void aDieAHairWideIsPlottedAtOnce() {
        TFrameFixture f;
        const int dieWidth = *fluvane::ParameterIndexByShortName("W");
        WriteSolvedCase(f.scratch.FilePath("hair.txt"), {{dieWidth, "1E-12"}});
        // The file keeps W to two decimals (0.00); line 8 as a user may edit it.
        QByteArray bytes = f.scratch.ReadFile("hair.txt");
        // The written line, as the file's two decimals leave it, is replaced with 1E-12 so the
        // reader gets the hair width.
        const QByteArray written = "W (cm)                           =  0.00";
        QVERIFY(bytes.contains(written));
        bytes.replace(written, "W (cm)                           =  1E-12");
        f.scratch.WriteFile("hair.txt", bytes);
        const THangWatch watch(30, "the viewer's plots of a die 1e-12 cm wide");
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("hair.txt")});
        QVERIFY(viewer);
        WaitUntilShown(viewer);
        for (TPlotKind kind : kPlotKinds) {
            // Each plot is grabbed, so it is drawn with its axes laid out and labelled.
            viewer->Plot(kind)->View()->grab();
            auto* x = qobject_cast<QValueAxis*>(viewer->Plot(kind)->Chart()->axes(Qt::Horizontal).front());
            QCOMPARE(x->min(), 0.0);
            // The x axis runs from 0 to at least the width of 1e-12, but stays below 1e-9.
            QVERIFY2(x->max() >= 1e-12 && x->max() < 1e-9, qPrintable(QString::number(x->max())));
        }
    }

    void theWheelZoomsAndResetShowsAllAgain() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        WaitUntilShown(viewer);
        TPlotView* view = viewer->Plot(TPlotKind::CavityFlow)->View();
        auto* xAxis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).front());
        // The full range before zooming, to compare against after Reset zoom.
        const double fullWidth = xAxis->max() - xAxis->min();
        const QPoint centre = view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea().center()));
        // Two wheel steps up, 2 × 120 units, at the centre of the plot area.
        QWheelEvent wheel(centre, view->mapToGlobal(centre), {}, {0, 2 * QWheelEvent::DefaultDeltasPerStep},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        // The x range must shrink below 70 % of the full width.
        QVERIFY(xAxis->max() - xAxis->min() < fullWidth * 0.7);
        QTest::mouseClick(viewer->Plot(TPlotKind::CavityFlow)->findChild<QToolButton*>("Reset zoom"), Qt::LeftButton);
        // Reset zoom must give back exactly the full range.
        QCOMPARE(xAxis->max() - xAxis->min(), fullWidth);
    }

    // Also without a display.
    void theProgramExplainsItsCommandLine() {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With no platform or display variables set, the program must still print its help and
        // exit with 0.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
        program.setProcessEnvironment(environment);
        // FLUVANE_PATH is a macro given at build time that names the program to start.
        program.start(QStringLiteral(FLUVANE_PATH), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // The help must name the file arguments and the result viewer.
        QVERIFY2(help.contains("[FILE...]") && help.contains("result viewer"), qPrintable(help));
    }
};

QTEST_MAIN(ResultViewer)
#include "tst_result_viewer.moc"
