#pragma once
// The main window with its menus, and result files written by the real writer,
// for the tests of the frame, the viewer and the exports.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "engine/FlowSolution.h"
#include "ui/form/MainFrame.h"
#include "ui/common/PathChooser.h"
#include "tests/ui/UiTestSupport.h"

// Answers the menus' file dialogs with prepared paths; none left is Cancel.
class TScriptedPaths : public TPathChooser {
public:
    QStringList ChooseFilesToOpen(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedPath,
                                            const QString& filter) override;

    std::deque<QStringList> toOpen;
    std::deque<QString> toSave;
    QStringList suggested;  // the paths the save dialogs proposed
};

// The program's window opened in a scratch directory, with recorded messages.
struct TFrameFixture {
    TFrameFixture();

    TScratchDirectory scratch;
    TRecordedMessages messages;
    TScriptedChooser chooser;
    TScriptedPaths paths;
    TMainFrame frame{messages, chooser, paths};
    TForm1& form = frame.Form();
};

// A case solved in memory and written to a result file by the program's own
// writer: the default case with the given entry texts changed (index → text).
struct TWrittenCase {
    fluvane::TAnalysisParameters parameters;
    fluvane::TFlowSolution solution;
    bool gaveUp = false;
};
TWrittenCase WriteSolvedCase(const QString& path, const std::vector<std::pair<int, std::string>>& changes = {});

// The entry texts that make the iteration give up.
inline const std::vector<std::pair<int, std::string>> kGivingUpCase = {{0, "0.3"}};
