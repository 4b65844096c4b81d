#include "ui/form/Form1.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <exception>
#include <new>

#include "run/CalculationRun.h"
#include "ui/common/CaptionedGroupBox.h"
#include "ui/common/FieldText.h"
#include "ui/browser/CurrentDirectory.h"
#include "ui/form/DataFileChooser.h"
#include "ui/browser/DirectoryListBox.h"
#include "ui/browser/DriveComboBox.h"
#include "ui/browser/FileListBox.h"
#include "ui/common/Fonts.h"
#include "ui/common/Icons.h"
#include "textfiles/DecimalSeparator.h"
#include "run/ProcessGuards.h"

namespace {

constexpr QSize kClientSize(689, 543);
// GroupBox4, Edit15 and FileListBox1 keep this distance to the right edge.
constexpr int kRightMargin = 16;
constexpr int kEdit15RightMargin = 24;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

TForm1::TForm1(fluvane::TRunMessages& messages, TDataFileChooser& chooser)
    : messages_(messages), chooser_(chooser) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Horizontal Slot Die"));
    setWindowIcon(WindowIcon());
    setFont(TahomaFont(11));
    resize(kClientSize);
    CreateControls();
    ConnectBrowser();
    fluvane::RefreshDecimalSeparator();
    Edit1->setFocus();
}

void TForm1::ShowCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    show();
}

std::array<QLineEdit*, kEntryFieldCount> TForm1::EntryFields() const {
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8,
            Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15};
}

// The error boxes stand in for the handler that catches whatever escapes an
// event handler, so the window goes on running after any failure.
template <typename Handler>
void TForm1::RunReportingErrors(Handler handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        messages_.ShowErrorMessage(fluvane::ErrorBoxText(fluvane::kOutOfMemoryMessage));
    } catch (const std::exception& error) {
        messages_.ShowErrorMessage(fluvane::ErrorBoxText(error.what()));
    }
}

void TForm1::BitBtn1Click() {
    // A bare result file name goes to the shown folder: when that has been
    // deleted, the browser first moves up to a folder that exists, as at start.
    DirectoryListBox1->FollowIfDeleted();
    fluvane::TEntryTexts texts;
    const auto fields = EntryFields();
    for (int k = 0; k < kEntryFieldCount; ++k) texts[k] = fields[k]->text().toStdString();
    // The file name goes to the file system as the system spells names.
    texts[fluvane::kParameterCount] = LocalPath(Edit15->text());
    fluvane::RunOutcome outcome = fluvane::RunOutcome::EndedByError;
    const char separator = fluvane::ProgramDecimalSeparator();
    RunReportingErrors([&] {
        outcome = fluvane::RunCalculation(texts, separator, AnalysisParameters, FlowSolution, messages_,
                                          &IterationHistory);
    });
    if (onRunEnded) onRunEnded(outcome);
}

// The form may stand alone or inside a frame with menus; either way the
// program's window closes.
void TForm1::BitBtn2Click() { window()->close(); }

void TForm1::BitBtn3Click() {
    RunReportingErrors([&] {
        if (ReadDataFile()) FillFieldsFromData();
    });
}

bool TForm1::ReadDataFile() {
    const std::optional<QString> chosen = chooser_.ChooseDataFile(DirectoryListBox1->Directory());
    if (!chosen) {
        messages_.ShowMessage(fluvane::kSelectOneDataFileMessage);
        return false;
    }
    dataFileName = LocalPath(*chosen);
    const std::optional<fluvane::TDataLines> lines = fluvane::ReadDataLines(dataFileName);
    if (!lines) {
        messages_.ShowMessage(fluvane::kDataFileCannotOpenMessage);
        return false;
    }
    dataLines = *lines;
    return true;
}

void TForm1::FillFieldsFromData() {
    const std::optional<fluvane::TDataValues> values = fluvane::ExtractDataValues(dataLines);
    if (!values) {
        messages_.ShowMessage(fluvane::NotCorrectDataFileMessage(dataFileName));
        return;
    }
    const auto fields = EntryFields();
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        if (fields[k]->isEnabled()) FillField(*fields[k], QString::fromLocal8Bit((*values)[k]));
    }
    if (onDataValuesRead) onDataValuesRead(*values);
}

void TForm1::RefreshFileList() {
    // A deleted folder is left for its nearest existing parent, which is then listed.
    if (DirectoryListBox1->FollowIfDeleted()) return;
    const QString failure = FileListBox1->Refresh();
    if (!failure.isEmpty()) ShowDirectoryFailure(failure);
}

void TForm1::ConnectBrowser() {
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

    connect(DriveComboBox1, &TDriveComboBox::driveChosen, DirectoryListBox1,
            &TDirectoryListBox::OpenPath);
    connect(DirectoryListBox1, &TDirectoryListBox::directoryChanged, this,
            [this](const QString& directory) {
                DriveComboBox1->ShowDriveOf(directory);
                FileListBox1->SetDirectory(DirectoryListBox1->DirectoryPath());
            });
    connect(DirectoryListBox1, &TDirectoryListBox::openFailed, this,
            &TForm1::ShowDirectoryFailure);
    // Told once the window is up and the lists show where the browser went.
    connect(DirectoryListBox1, &TDirectoryListBox::directoryDeleted, this,
            &TForm1::ShowDirectoryFailure, Qt::QueuedConnection);

    DirectoryListBox1->ShowCurrentDirectory();
    DriveComboBox1->ShowDriveOf(DirectoryListBox1->Directory());
    FileListBox1->SetDirectory(DirectoryListBox1->DirectoryPath());
}

// The lists keep their directory; the drive selector goes back to the one they show.
void TForm1::ShowDirectoryFailure(const QString& message) {
    DriveComboBox1->ShowDriveOf(DirectoryListBox1->Directory());
    messages_.ShowErrorMessage(fluvane::ErrorBoxText(message.toStdString()));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) fluvane::RefreshDecimalSeparator();
    // The shown folder may have been deleted while the user was elsewhere.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        DirectoryListBox1->FollowIfDeleted();
    QWidget::changeEvent(event);
}

// Enter that no control used for itself is the default button's, as in a
// dialog; Esc belongs to no button.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    const int rightWidth = std::max(0, width() - GroupBox4->x() - kRightMargin);
    GroupBox4->resize(rightWidth, GroupBox4->height());
    Edit15->resize(std::max(0, rightWidth - Edit15->x() - kEdit15RightMargin), Edit15->height());
    FileListBox1->resize(std::max(0, width() - FileListBox1->x() - kRightMargin),
                         FileListBox1->height());
    QWidget::resizeEvent(event);
}
