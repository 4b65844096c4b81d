/*
 * Builds one row of a study dialog: a choice of input, two number fields and, for a range row, a
 * point count, with an optional check box that enables or disables the whole row. Given a base
 * case, the fields are prefilled 20% either side of its value, widened to take in the uniform-flow
 * rule's design when there is one. The fields are read into a sweep axis of evenly spaced values
 * or into a bounds axis with low below high. The cap row reads its MPa field into Pa, or nothing
 * when unticked.
 */
#include "ui/studies/StudyInputRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>

#include "ui/common/EntryNumber.h"
#include "engine/ParameterNames.h"
#include "ui/common/ParameterText.h"
#include "ui/viewer/ResultText.h"
#include "study/WrittenCase.h"
#include "ui/studies/StudyResultText.h"
#include "textfiles/DecimalSeparator.h"

namespace {

// A value of 50 prefills 40 to 60.
constexpr double kPrefillSpan = 0.2;  // of the value, either side
constexpr int kMostPointsPerInput = 1000;
constexpr int kDefaultStudyPoints = 21;

// The room is 5% of the distance from the rule's design to the range's far end.
constexpr double kRuleRoom = 0.05;  // of the range, beyond the rule's design

// To three significant digits, away from the range.
double RoundedOutward(double value, bool up) {
    // Zero and non-finite values are returned unchanged, as log10 cannot take them.
    if (value == 0 || !std::isfinite(value)) return value;
    // The unit keeps three significant digits: 0.012345 gives a unit of 0.0001, so rounding down
    // gives 0.0123 and rounding up 0.0124.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 2);
    return (up ? std::ceil(value / unit) : std::floor(value / unit)) * unit;
}

QString Symbol(int index) { return QString::fromUtf8(fluvane::kParameterNames[index].symbol); }

QLabel* SmallLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

TStudyInputRow::TStudyInputRow(TKind kind, QGridLayout* grid, int row, const QString& caption, bool checkable,
                               int initialInput, QWidget* parent)
    : QObject(parent), kind_(kind), input_(new QComboBox(parent)), low_(new QLineEdit(parent)),
      high_(new QLineEdit(parent)) {
    QWidget* captionWidget;
    if (checkable) {
        use_ = new QCheckBox(caption, parent);
        use_->setChecked(true);
        // Ticking or unticking the box enables or disables the row's other widgets.
        connect(use_, &QCheckBox::toggled, this, [this] { ShowUsed(); });
        captionWidget = use_;
    } else {
        captionWidget = new QLabel(caption, parent);
    }
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        input_->addItem(ParameterCaption(k));
        const QString shortName = QString::fromUtf8(fluvane::kParameterNames[k].shortName);
        input_->setItemData(k, QStringLiteral("%1 in fluvane-cli's --vary").arg(shortName), Qt::ToolTipRole);
    }
    input_->setCurrentIndex(initialInput);
    // Choosing another input prefills its range around the base case.
    connect(input_, &QComboBox::currentIndexChanged, this, [this] { Prefill(); });

    const bool range = kind == TKind::Range;
    grid->addWidget(captionWidget, row, 0);
    grid->addWidget(input_, row, 1);
    QLabel* from = SmallLabel(range ? QStringLiteral("from") : QStringLiteral("low"), parent);
    QLabel* to = SmallLabel(range ? QStringLiteral("to") : QStringLiteral("high"), parent);
    grid->addWidget(from, row, 2);
    grid->addWidget(low_, row, 3);
    grid->addWidget(to, row, 4);
    grid->addWidget(high_, row, 5);
    rowWidgets_ = {input_, from, low_, to, high_};
    if (range) {
        count_ = new QSpinBox(parent);
        count_->setRange(1, kMostPointsPerInput);
        count_->setValue(kDefaultStudyPoints);
        count_->setSuffix(QStringLiteral(" points"));
        count_->setToolTip(QStringLiteral("Values from start to stop, both included"));
        grid->addWidget(count_, row, 6);
        rowWidgets_.push_back(count_);
    }
    // Each field is at least ten digits wide.
    for (QLineEdit* field : {low_, high_}) field->setMinimumWidth(field->fontMetrics().horizontalAdvance(u'0') * 10);
}

std::vector<QWidget*> TStudyInputRow::TabOrder() const {
    std::vector<QWidget*> order;
    if (use_) order.push_back(use_);
    order.insert(order.end(), {input_, low_, high_});
    if (count_) order.push_back(count_);
    return order;
}

void TStudyInputRow::SetBase(const std::optional<fluvane::TAnalysisParameters>& base, bool prefill,
                             const std::optional<fluvane::TAnalysisParameters>& designed) {
    base_ = base;
    designed_ = designed;
    if (prefill) Prefill();
}

void TStudyInputRow::ChooseInput(int index) {
    // setCurrentIndex emits no signal when the index is unchanged, so Prefill is called directly
    // in that case.
    if (input_->currentIndex() == index) Prefill();
    input_->setCurrentIndex(index);
}

int TStudyInputRow::Input() const { return input_->currentIndex(); }

// A row without a check box is always used.
bool TStudyInputRow::IsUsed() const { return !use_ || use_->isChecked(); }

void TStudyInputRow::SetUsed(bool used) {
    if (use_) use_->setChecked(used);
}

void TStudyInputRow::ShowUsed() {
    for (QWidget* widget : rowWidgets_) widget->setEnabled(IsUsed());
}

void TStudyInputRow::Prefill() {
    if (!base_) return;
    // The input index picks the field of the case through the table of member pointers.
    const double value = (*base_).*fluvane::kParameterFields[Input()];
    // A zero value prefills 0 to 1, where a relative span would be empty; a value of -5 prefills
    // -6 to -4.
    const double span = value == 0 ? 1 : std::abs(value) * kPrefillSpan;
    double low = value == 0 ? 0 : value - span, high = value + span;
    // The rule's design lies inside, a little way from the end it moved.
    if (designed_) {
        const double rule = (*designed_).*fluvane::kParameterFields[Input()];
        // For a value of 10 (8 to 12) and a design of 7, low becomes 7 − 0.05 × (12 − 7) = 6.75; a
        // design of 14 makes high 14 + 0.05 × (14 − 8) = 14.3.
        if (rule < low) low = RoundedOutward(rule - kRuleRoom * (high - rule), false);
        if (rule > high) high = RoundedOutward(rule + kRuleRoom * (rule - low), true);
    }
    low_->setText(DisplayNumber(low, 6));
    high_->setText(DisplayNumber(high, 6));
}

std::variant<std::pair<double, double>, QString> TStudyInputRow::Range() const {
    const bool range = kind_ == TKind::Range;
    const TEntryNumber low = ReadEntryNumber(low_->text());
    // The low field is read first, so its problem is reported before one in the high field.
    if (!low.IsNumber())
        return QStringLiteral("The %1 of %2 cannot take this text: %3.")
            .arg(range ? QStringLiteral("start") : QStringLiteral("low bound"), Symbol(Input()), low.problem);
    const TEntryNumber high = ReadEntryNumber(high_->text());
    if (!high.IsNumber())
        return QStringLiteral("The %1 of %2 cannot take this text: %3.")
            .arg(range ? QStringLiteral("stop") : QStringLiteral("high bound"), Symbol(Input()), high.problem);
    // No order is checked here: a range row may run downward or have equal ends, while BoundsAxis
    // demands low below high.
    return std::pair{low.value, high.value};
}

std::variant<fluvane::TSweepAxis, QString> TStudyInputRow::SweepAxis() const {
    const auto range = Range();
    if (const QString* problem = std::get_if<QString>(&range)) return *problem;
    const auto [start, stop] = std::get<std::pair<double, double>>(range);
    // The values the command line's NAME=START:STOP:COUNT gives for the same numbers.
    fluvane::TSweepAxis axis{Input(), fluvane::EvenlySpacedValues(start, stop, std::size_t(count_->value()))};
    const char separator = fluvane::ProgramDecimalSeparator();
    // Each value is replaced by WrittenValue of it under the program's decimal separator.
    for (double& value : axis.values) value = fluvane::WrittenValue(value, separator);
    return axis;
}

std::variant<fluvane::TBoundsAxis, QString> TStudyInputRow::BoundsAxis() const {
    const auto range = Range();
    if (const QString* problem = std::get_if<QString>(&range)) return *problem;
    const auto [low, high] = std::get<std::pair<double, double>>(range);
    // The negated test also rejects equal bounds and NaN.
    if (!(low < high))
        return QStringLiteral("The low bound of %1 must be below its high bound.").arg(Symbol(Input()));
    return fluvane::TBoundsAxis{Input(), low, high};
}

TPressureCapRow::TPressureCapRow(QGridLayout* grid, int row, QWidget* parent)
    : QObject(parent), box_(new QCheckBox(QStringLiteral("Entrance pressure cap"), parent)),
      field_(new QLineEdit(parent)) {
    box_->setObjectName(QStringLiteral("capBox"));
    field_->setObjectName(QStringLiteral("capField"));
    grid->addWidget(box_, row, 0, 1, 2);
    grid->addWidget(field_, row, 3);
    grid->addWidget(new QLabel(QStringLiteral("MPa"), parent), row, 4);
    // The field stays disabled until the box is ticked.
    field_->setEnabled(false);
    connect(box_, &QCheckBox::toggled, field_, &QWidget::setEnabled);
}

void TPressureCapRow::Prefill(const QString& megapascals) { field_->setText(megapascals); }

std::variant<std::optional<double>, QString> TPressureCapRow::Cap() const {
    // An unticked box gives an empty cap, not a problem.
    if (!box_->isChecked()) return std::optional<double>();
    const TEntryNumber cap = ReadEntryNumber(field_->text());
    if (!cap.IsNumber()) return QStringLiteral("The entrance pressure cap cannot take this text: %1.").arg(cap.problem);
    // Zero, negative values and NaN are refused; an accepted value is converted from MPa to Pa.
    if (!(cap.value > 0)) return QStringLiteral("The entrance pressure cap must be above 0 MPa.");
    return std::optional<double>(cap.value * kPascalsPerMegapascal);
}
