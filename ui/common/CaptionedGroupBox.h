#pragma once
// A group box whose caption has a colour of its own while the controls inside
// keep theirs. Drawn here rather than by the style, which would paint the
// caption bold and in the children's text colour.

#include <QColor>
#include <QString>
#include <QWidget>

class TCaptionedGroupBox : public QWidget {
public:
    TCaptionedGroupBox(const QString& caption, const QColor& captionColor, QWidget* parent);

    QString Caption() const { return caption_; }
    QColor CaptionColor() const { return captionColor_; }
    // The caption's colour as drawn on the current palette (ReadableTone).
    QColor ShownCaptionColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColor_;
};
