#pragma once
// The main window: the die picture, the fourteen parameter fields and the
// result file name, the OK, Close and Read Data File buttons, and the drive,
// directory and file browser whose directory is where the result file goes.

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "engine/AnalysisParameters.h"
#include "run/CalculationRun.h"
#include "textfiles/DataFile.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TBevelPanel;
class TCaptionedGroupBox;
class TDataFileChooser;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;

constexpr int kEntryFieldCount = fluvane::kParameterCount + 1;

class TForm1 : public QWidget {
public:
    // Messages, the error box and the finish dialog go through messages; the
    // data file is chosen through chooser. Both outlive the window.
    TForm1(fluvane::TRunMessages& messages, TDataFileChooser& chooser);

    // Shows the window centred on the screen.
    void ShowCentred();

    // Lists the files of the shown directory anew and makes it current again.
    void RefreshFileList();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void FillFieldsFromData();

    // Edit1 … Edit15 in field order.
    std::array<QLineEdit*, kEntryFieldCount> EntryFields() const;

    TCaptionedGroupBox* GroupBox1 = nullptr;
    TCaptionedGroupBox* GroupBox2 = nullptr;
    TCaptionedGroupBox* GroupBox3 = nullptr;
    TCaptionedGroupBox* GroupBox4 = nullptr;
    TCaptionedGroupBox* GroupBox5 = nullptr;
    TBevelPanel* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    TDriveComboBox* DriveComboBox1 = nullptr;
    TDirectoryListBox* DirectoryListBox1 = nullptr;
    TFileListBox* FileListBox1 = nullptr;

    // The case the last run read and what it computed; kept between runs.
    fluvane::TAnalysisParameters AnalysisParameters;
    fluvane::TFlowSolution FlowSolution;
    // What the last solve's sweeps started from and left.
    fluvane::TIterationHistory IterationHistory;
    // The data file last chosen and its first fourteen lines as read.
    std::string dataFileName;
    fluvane::TDataLines dataLines;

    // Told after every run of OK how it ended; the window around the form
    // shows the outcome and the results.
    std::function<void(fluvane::RunOutcome)> onRunEnded;
    // Told the values of a data file after the enabled fields took theirs.
    std::function<void(const fluvane::TDataValues&)> onDataValuesRead;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateGroups();
    void CreateEntryRows();
    void CreateButtons();
    void CreateBrowser();
    void SetTabOrder();
    void ConnectBrowser();
    bool ReadDataFile();
    void ShowDirectoryFailure(const QString& message);
    template <typename Handler>
    void RunReportingErrors(Handler handler);

    fluvane::TRunMessages& messages_;
    TDataFileChooser& chooser_;
};
