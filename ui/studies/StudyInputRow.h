#pragma once
// One input a study varies, as a row of a grid: which input, and its range
// (start, stop and number of points for a sweep; low and high bounds for the
// optimiser), prefilled around the value of the case the form shows. The
// numbers are typed as in the form.

#include <QObject>
#include <QString>
#include <optional>
#include <variant>

#include "engine/AnalysisParameters.h"
#include "study/SweepAxes.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

class TStudyInputRow : public QObject {
public:
    enum class TKind { Range, Bounds };

    // Adds the row's widgets to grid row; caption names the row, and a
    // checkable row uses the input only when ticked.
    TStudyInputRow(TKind kind, QGridLayout* grid, int row, const QString& caption, bool checkable,
                   int initialInput, QWidget* parent);

    // The case to prefill from: the range goes around the chosen input's value
    // (±20 %, or 0 to 1 for a zero) whenever another input is chosen, and now
    // when prefill is set.
    // designed: the case with the uniform-flow rule's γ and Lend, when the rule
    // has a design; a prefilled range of γ or Lend reaches its value.
    void SetBase(const std::optional<fluvane::TAnalysisParameters>& base, bool prefill,
                 const std::optional<fluvane::TAnalysisParameters>& designed = std::nullopt);
    void ChooseInput(int index);
    int Input() const;
    bool IsUsed() const;
    void SetUsed(bool used);

    // The sweep's values (each as the form's fields read it back) or the
    // bounds, or a message that says what is wrong.
    std::variant<fluvane::TSweepAxis, QString> SweepAxis() const;
    std::variant<fluvane::TBoundsAxis, QString> BoundsAxis() const;

    // The row's controls in the order Tab visits them.
    std::vector<QWidget*> TabOrder() const;

    QComboBox* InputBox() const { return input_; }
    QLineEdit* Low() const { return low_; }
    QLineEdit* High() const { return high_; }
    QSpinBox* Count() const { return count_; }

private:
    void Prefill();
    void ShowUsed();
    std::variant<std::pair<double, double>, QString> Range() const;

    TKind kind_;
    QCheckBox* use_ = nullptr;
    QComboBox* input_;
    QLineEdit* low_;
    QLineEdit* high_;
    QSpinBox* count_ = nullptr;
    std::vector<QWidget*> rowWidgets_;
    std::optional<fluvane::TAnalysisParameters> base_;
    std::optional<fluvane::TAnalysisParameters> designed_;
};

// The optional cap on the entrance pressure, typed in MPa, as a row of the grid.
class TPressureCapRow : public QObject {
public:
    TPressureCapRow(QGridLayout* grid, int row, QWidget* parent);

    void Prefill(const QString& megapascals);
    // Nothing when unticked, else the cap in Pa, or a message that says what is wrong.
    std::variant<std::optional<double>, QString> Cap() const;

    QCheckBox* Box() const { return box_; }
    QLineEdit* Field() const { return field_; }

private:
    QCheckBox* box_;
    QLineEdit* field_;
};
