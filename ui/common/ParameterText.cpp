/*
 * Builds the display texts for one input from its entry in the shared parameter name table, looked
 * up by index; the caption and the axis title differ only in the gap after the label.
 */
#include "ui/common/ParameterText.h"

#include "engine/ParameterNames.h"
#include "ui/common/DisplayNumber.h"

namespace {

QString Symbol(int index) { return QString::fromUtf8(fluvane::kParameterNames[index].symbol); }
QString Unit(int index) { return QString::fromUtf8(fluvane::kParameterNames[index].unit); }
QString Label(int index) { return QString::fromUtf8(fluvane::kParameterNames[index].label); }

}  // namespace

QString ParameterCaption(int index) { return QStringLiteral("%1   %2 (%3)").arg(Label(index), Symbol(index), Unit(index)); }

QString ParameterAxisTitle(int index) { return QStringLiteral("%1 %2 (%3)").arg(Label(index), Symbol(index), Unit(index)); }

QString ParameterValueText(int index, double value) {
    const QString text = Symbol(index) + QStringLiteral(" = ") + DisplayNumber(value, 6);
    // A unit of "-" marks an input without a unit, so the value stands alone, as in "γ = 0.12";
    // any other unit follows after one space, as in "Lend = 2.45 cm".
    return Unit(index) == u"-" ? text : text + u' ' + Unit(index);
}
