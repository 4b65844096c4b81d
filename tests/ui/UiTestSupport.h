#pragma once
// Stand-ins for the window's dialogs and a scratch directory to work in, so the
// tests drive the real widgets without a modal box ever waiting for a person.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <optional>
#include <vector>

#include "run/CalculationRun.h"
#include "ui/form/DataFileChooser.h"
#include "ui/form/Form1.h"

// Records what the run and the window report instead of showing it.
class TRecordedMessages : public fluvane::TRunMessages {
public:
    void ShowMessage(const std::string& text) override;
    void ShowErrorMessage(const std::string& text) override;
    void ShowFinish(fluvane::SolveOutcome outcome) override;

    QStringList messages;
    QStringList errors;
    std::vector<fluvane::SolveOutcome> finishes;
    // Runs in place of the finish dialog, when set.
    std::function<void(fluvane::SolveOutcome)> onFinish;
};

// Answers the data file dialog with prepared paths; an empty one, or none
// left, is Cancel.
class TScriptedChooser : public TDataFileChooser {
public:
    std::optional<QString> ChooseDataFile(const QString& directory) override;

    std::deque<QString> answers;
    QStringList askedIn;
};

// A fresh directory made the current one for the test's lifetime.
class TScratchDirectory {
public:
    TScratchDirectory();
    ~TScratchDirectory();

    QString Path() const { return path_; }
    QString FilePath(const QString& name) const { return path_ + u'/' + name; }
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;
    void MakeDirectory(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString previous_;
};

// A main window opened in a scratch directory, with recorded messages.
struct TFormFixture {
    TFormFixture();

    TScratchDirectory scratch;
    TRecordedMessages messages;
    TScriptedChooser chooser;
    TForm1 form{messages, chooser};
};

// Once a modal widget opens, passes it to the action (which should close it).
void WhenModalOpens(std::function<void(QWidget*)> action);

// The texts of a list widget's entries, top to bottom.
QStringList EntryTexts(const class QListWidget* list);

// The fixed look the program uses, for tests that measure text.
void UseProgramStyle();

// Ends the test program with a failure when it is still alive after the given
// time: a hang in the window's own thread shows as a failure naming what hung,
// not as a test that never ends while its memory grows.
class THangWatch {
public:
    THangWatch(int seconds, const char* what);
    ~THangWatch();

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watcher_;
};
