/*
 * Builds the scrolling frame of a study dialog and sizes the dialog to its screen.
 * ScrollingContentLayout goes first, on a dialog that has no layout yet, and the caller fills the
 * layout it returns; ResizeWithinScreen then limits the size asked for.
 */
#include "ui/studies/DialogFit.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The window manager's frame and title bar around the dialog, at most.
constexpr QSize kFrameRoom(32, 64);

}  // namespace

QVBoxLayout* ScrollingContentLayout(QDialog* dialog) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("content"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable, so the content widget takes the viewport's width and scrolls only when it needs
    // more room than the dialog has.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return new QVBoxLayout(content);
}

void ResizeWithinScreen(QWidget* window, QSize preferred) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) preferred = preferred.boundedTo(screen->availableGeometry().size() - kFrameRoom);
    window->resize(preferred);
}
