/*
 * Answers the main window's file dialogs from queues, opens the frame fixture as the active
 * window, and writes a result file for a test by the program's own route. WriteSolvedCase starts
 * from the default entry texts and applies the caller's changes, then reads the inputs, solves and
 * writes both the input data and the results. A failed write ends the whole test program.
 */
#include "tests/ui/FrameTestSupport.h"

#include <QFile>
#include <QTest>

#include "run/CalculationRun.h"
#include "run/DefaultCase.h"
#include "engine/SolveManifold.h"
#include "textfiles/ResultFile.h"

QStringList TScriptedPaths::ChooseFilesToOpen(QWidget*, const QString&, const QString&, const QString&) {
    // An empty queue means Cancel: an empty list for the open dialog, nullopt for the save dialog.
    if (toOpen.empty()) return {};
    QStringList answer = toOpen.front();
    toOpen.pop_front();
    return answer;
}

std::optional<QString> TScriptedPaths::ChooseFileToSave(QWidget*, const QString&, const QString& suggestedPath,
                                                        const QString&) {
    // The suggested path is recorded before the queue is checked, so it is kept even when the
    // answer is Cancel.
    suggested.append(suggestedPath);
    if (toSave.empty()) return std::nullopt;
    QString answer = toSave.front();
    toSave.pop_front();
    return answer;
}

TFrameFixture::TFrameFixture() {
    frame.show();
    frame.activateWindow();
    // Waits until the window is active, so key and mouse events sent by the tests reach it.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
}

TWrittenCase WriteSolvedCase(const QString& path, const std::vector<std::pair<int, std::string>>& changes) {
    fluvane::TEntryTexts texts = fluvane::kDefaultEntryTexts;
    for (const auto& [index, text] : changes) texts[index] = text;
    // The entry just past the parameters holds the result path, given as the file system's bytes
    // via encodeName.
    texts[fluvane::kParameterCount] = QFile::encodeName(path).toStdString();
    TWrittenCase written;
    fluvane::ReadInputs(texts, written.parameters);
    const fluvane::SolveOutcome outcome = fluvane::SolveManifold(written.parameters, written.solution);
    // Only NotConverged counts as giving up; other outcomes are still written.
    written.gaveUp = outcome == fluvane::SolveOutcome::NotConverged;
    if (!fluvane::WriteInputData(written.parameters) ||
        !fluvane::WriteResults(written.parameters, written.solution, outcome))
        qFatal("cannot write the result file %s", qPrintable(path));
    return written;
}
