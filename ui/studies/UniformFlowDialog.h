#pragma once
// Tools > Uniform-Flow Design: the design rule's cavity taper γ and end land
// length Lend for the case the form shows (inertia neglected), the designed
// case solved with the full model without inertia and with the case's α and
// ρ, and a button that loads γ and Lend into the form. When the rule has no
// design, it says why.

#include <QDialog>
#include <optional>

#include "engine/AnalysisParameters.h"

class QLabel;
class QPushButton;
class TStudyHost;

class TUniformFlowDialog : public QDialog {
    Q_OBJECT

public:
    // Designs at once, from the form of host as it is.
    TUniformFlowDialog(TStudyHost& host, QWidget* parent);

    // The case the form will hold once γ and Lend are loaded, if there is a design.
    const std::optional<fluvane::TAnalysisParameters>& Designed() const { return designed_; }
    // Loads γ and Lend into the form.
    void Load();

    QLabel* Text() const { return text_; }
    QPushButton* LoadButton() const { return load_; }

private:
    void Design();

    TStudyHost& host_;
    QLabel* text_;
    QPushButton* load_;
    std::optional<fluvane::TAnalysisParameters> designed_;
};
