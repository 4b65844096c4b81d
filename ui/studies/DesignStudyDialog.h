#pragma once
// Tools > Design Study…: one or two inputs of the case the form shows, each
// over a range, solved in the background on every core. One input gives
// uniformity and entrance pressure against it; two give a heat map of the
// uniformity with an optional entrance-pressure cap drawn as a contour. A
// click on a point or cell loads that case into the form. Closing the dialog
// cancels a study under way.

#include <QDialog>
#include <memory>
#include <optional>

#include "ui/studies/StudyResult.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TMainFrame;
class TPressureCapRow;
class TStudyInputRow;
class TStudyPlotView;
class TStudyRunBar;

class TDesignStudyDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDesignStudyDialog(TMainFrame& frame);

    // Reads the form again; the first time, prefills the ranges around its case.
    void ReadForm();

    // Starts a study of the form's case with the chosen ranges, or says why not.
    void Run();
    void Cancel();
    bool IsRunning() const;
    // Threads for the next study (0: one per core).
    void SetThreads(int threads) { threads_ = threads; }

    // The study shown, if any.
    std::shared_ptr<const TStudyResult> Result() const { return result_; }
    // Loads a case of the shown study into the form's fields.
    void LoadCase(std::size_t caseIndex);

    TStudyInputRow* FirstInput() const { return first_; }
    TStudyInputRow* SecondInput() const { return second_; }
    QCheckBox* CapBox() const;
    QLineEdit* CapField() const;
    TStudyRunBar* RunBar() const { return runBar_; }
    TStudyPlotView* Plot() const { return plot_; }
    QLabel* Readout() const { return readout_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct TRequest {
        fluvane::TSweepGrid grid;
        std::optional<double> pressureCap;  // Pa
    };
    std::optional<TRequest> ReadRequest();
    void StudyEnded(std::shared_ptr<TStudyResult> result, const QString& error);
    void ShowStudyMessage();
    void ShowReadout(const QString& text);

    TMainFrame& frame_;
    TStudyInputRow* first_;
    TStudyInputRow* second_;
    TPressureCapRow* cap_;
    TStudyRunBar* runBar_;
    TStudyPlotView* plot_;
    QLabel* readout_;
    int threads_ = 0;
    bool prefilled_ = false;
    std::shared_ptr<const TStudyResult> result_;
};
