#include "ui/common/FieldText.h"

#include <QLineEdit>

void FillField(QLineEdit& field, const QString& text) {
    field.setText(text);
    // setText leaves the cursor at the end, and the field scrolls to show it.
    field.setCursorPosition(0);
    field.setToolTip(text);
}

void ShowWholeTextAsToolTip(QLineEdit& field) {
    field.setToolTip(field.text());
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field](const QString& text) { field.setToolTip(text); });
}
