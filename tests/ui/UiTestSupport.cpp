#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

void TRecordedMessages::ShowMessage(const std::string& text) {
    messages.append(QString::fromStdString(text));
}

void TRecordedMessages::ShowErrorMessage(const std::string& text) {
    errors.append(QString::fromStdString(text));
}

void TRecordedMessages::ShowFinish(fluvane::SolveOutcome outcome) {
    // The outcome is recorded before the optional callback runs, so the callback already sees it
    // in finishes.
    finishes.push_back(outcome);
    if (onFinish) onFinish(outcome);
}

std::optional<QString> TScriptedChooser::ChooseDataFile(const QString& directory) {
    // The directory is recorded on every call, including ones answered with Cancel.
    askedIn.append(directory);
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    // An empty queued answer stands for Cancel, the same as an exhausted queue.
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}

TScratchDirectory::TScratchDirectory() : previous_(QDir::currentPath()) {
    // The canonical path resolves symbolic links in the temporary location, so it matches paths
    // the program reports.
    path_ = QDir(dir_.path()).canonicalPath();
    QDir::setCurrent(path_);
}

// Removed through the file system's own byte names: Qt's clean-up cannot name
// an entry whose name is not valid UTF-8, and would leave it behind.
TScratchDirectory::~TScratchDirectory() {
    // The old directory is restored first, since the scratch directory is still current and is
    // about to be removed.
    QDir::setCurrent(previous_);
    std::error_code ignored;
    // Errors are ignored, so a failed removal leaves files behind without failing the test.
    std::filesystem::remove_all(QFile::encodeName(path_).toStdString(), ignored);
}

void TScratchDirectory::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    // On failure QVERIFY2 returns at once, naming the file and writing nothing.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    file.write(bytes);
}

QByteArray TScratchDirectory::ReadFile(const QString& name) const {
    QFile file(FilePath(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TScratchDirectory::MakeDirectory(const QString& name) const { QDir(path_).mkpath(name); }

TFormFixture::TFormFixture() {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

namespace {

// A check that fails inside the action returns from it early, before it has
// closed the modal; left open, the modal would keep the test program waiting
// for a person, so it is closed here and the failure is reported as usual.
void CloseIfLeftOpenByAFailure(QWidget* modal) {
    // Acts only when a check has already failed and this same modal is still the active one.
    if (!QTest::currentTestFailed() || QApplication::activeModalWidget() != modal) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// Retries every 10 ms; after 500 tries, about five seconds, it gives up without running the
// action.
void PollForModal(const std::function<void(QWidget*)>& action, int triesLeft) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        action(modal);
        CloseIfLeftOpenByAFailure(modal);
    } else if (triesLeft > 0) {
        QTimer::singleShot(10, [action, triesLeft] { PollForModal(action, triesLeft - 1); });
    }
}

}  // namespace

void WhenModalOpens(std::function<void(QWidget*)> action) {
    // A zero timer fires only once the event loop runs, which is after the caller has entered the
    // modal's own loop.
    QTimer::singleShot(0, [action] { PollForModal(action, 500); });
}

QStringList EntryTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts.append(list->item(row)->text());
    return texts;
}

void UseProgramStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }

THangWatch::THangWatch(int seconds, const char* what)
    : watcher_([this, seconds, what] {
          std::unique_lock<std::mutex> lock(mutex_);
          // The predicate guards against spurious wake-ups; a true result means the destructor set
          // done_ before the time ran out.
          if (finished_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) return;
          std::fprintf(stderr, "FAIL!  : still busy after %d s: %s\n", seconds, what);
          std::fflush(stderr);
          // _Exit skips destructors and exit handlers, so the program ends even while the window's
          // thread is stuck.
          std::_Exit(EXIT_FAILURE);
      }) {}

THangWatch::~THangWatch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the lock so the waiting thread cannot miss it between its check
        // and its wait.
        done_ = true;
    }
    finished_.notify_one();
    // Joining ensures the thread has finished before the members it uses are destroyed.
    watcher_.join();
}
