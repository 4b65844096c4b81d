#pragma once
// Tools > Design Study…: one or two inputs of the case the form shows, each
// over a range, solved in the background on every core. One input gives
// uniformity and entrance pressure against it; two give a heat map of the
// uniformity (or another figure, as chosen) with an optional entrance-pressure
// cap drawn as a contour and the cases above it shaded. A
// click on a point or cell loads that case into the form. Closing the dialog
// cancels a study under way.

#include <memory>
#include <optional>

#include "study/SweepResult.h"
#include "ui/studies/StudyDialog.h"

class QComboBox;
class QLabel;
class TStudyPlotView;

class TDesignStudyDialog : public TStudyDialog {
    Q_OBJECT

public:
    TDesignStudyDialog(TStudyHost& host, QWidget* parent);

    // Starts a study of the form's case with the chosen ranges, or says why not.
    void Run();

    // The study shown, if any.
    std::shared_ptr<const fluvane::TSweepResult> Result() const { return result_; }
    // Loads a case of the shown study into the form's fields.
    void LoadCase(std::size_t caseIndex);

    TStudyInputRow* FirstInput() const { return rows_[0]; }
    TStudyInputRow* SecondInput() const { return rows_[1]; }
    TStudyPlotView* Plot() const { return plot_; }
    QLabel* Readout() const { return readout_; }
    // What the heat map of two inputs is coloured by (kMapQuantities, in order).
    QComboBox* MapQuantityBox() const { return mapQuantity_; }

protected:
    void ShowLastOutcome() override { ShowStudyMessage(); }

private:
    struct TRequest {
        fluvane::TSweepGrid grid;
        std::optional<double> pressureCap;  // Pa
    };
    std::optional<TRequest> ReadRequest();
    void StudyEnded(std::shared_ptr<fluvane::TSweepResult> result, const QString& error);
    void ShowStudyMessage();
    void ShowReadout(const QString& text);

    TStudyPlotView* plot_;
    QLabel* readout_;
    QComboBox* mapQuantity_;
    std::shared_ptr<const fluvane::TSweepResult> result_;
};
