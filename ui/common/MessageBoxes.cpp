#include "ui/common/MessageBoxes.h"

#include <QMessageBox>

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // No parent: the box stands centred on the screen, not on a window.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ShowMessageBox(const QString& caption, const QString& text) {
    ShowBox(QMessageBox::NoIcon, caption, text);
}

void ShowErrorBox(const QString& caption, const QString& text) {
    ShowBox(QMessageBox::Critical, caption, text);
}
