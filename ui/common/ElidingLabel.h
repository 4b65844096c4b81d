#pragma once
// A label that shortens its text with "…" instead of widening the window, and
// is one line high whether it holds text or not, so a status bar keeps its
// height and the window its size when a text comes or goes.

#include <QLabel>

class TElidingLabel : public QLabel {
public:
    explicit TElidingLabel(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
