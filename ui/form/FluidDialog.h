#pragma once
// Tools > Fluid and Shape Factors…: the four inputs the form keeps greyed
// (η0, γ0, n, λ), set for the window's runs. Each text must be a number by
// the entry-field rules; OK refuses one that is not and says why.

#include <QDialog>
#include <array>

#include "engine/ParameterNames.h"

class QLabel;
class QLineEdit;

// The entry fields the dialog sets, in its order: η0, γ0, n, λ (Edit10, Edit11,
// Edit12, Edit8).
inline constexpr std::array<int, 4> kFluidFieldIndices = {
    *fluvane::ParameterIndexByShortName("eta0"), *fluvane::ParameterIndexByShortName("gamma0"),
    *fluvane::ParameterIndexByShortName("n"), *fluvane::ParameterIndexByShortName("lambda")};

class TFluidDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFluidDialog(QWidget* parent);

    void SetTexts(const std::array<QString, 4>& texts);
    std::array<QString, 4> Texts() const;

    QLineEdit* Field(int row) const { return fields_[row]; }
    QLabel* Problem() const { return problem_; }

    void accept() override;

private:
    std::array<QLineEdit*, 4> fields_{};
    QLabel* problem_;
};
