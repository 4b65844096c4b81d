#include "ui/common/BlackText.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Whether the palette puts its text of the role on a background darker than the text.
bool IsDarkBehind(const QPalette& palette, QPalette::ColorRole background, QPalette::ColorRole text) {
    return palette.color(QPalette::Active, background).lightnessF() <
           palette.color(QPalette::Active, text).lightnessF();
}

// Lives as a child of the widget and sets its text colour on creation and after
// every change of the palette.
class TBlackTextKeeper : public QObject {
public:
    TBlackTextKeeper(QWidget* widget, QPalette::ColorRole textRole)
        : QObject(widget), widget_(widget), textRole_(textRole) {
        SetTextColour();
        widget->installEventFilter(this);
    }

protected:
    // A new application palette reaches the widget as a change of its own
    // palette, which setting the colour here causes as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paletteChanged = event->type() == QEvent::PaletteChange ||
                                    event->type() == QEvent::ApplicationPaletteChange;
        if (watched == widget_ && paletteChanged && !settingColour_) SetTextColour();
        return false;
    }

private:
    void SetTextColour() {
        settingColour_ = true;
        const QPalette desktop = QApplication::palette(widget_);
        const bool dark = IsDarkBehind(desktop, widget_->backgroundRole(), textRole_);
        QPalette palette = widget_->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, textRole_, dark ? desktop.color(group, textRole_) : QColor(Qt::black));
        widget_->setPalette(palette);
        settingColour_ = false;
    }

    QWidget* widget_;
    QPalette::ColorRole textRole_;
    bool settingColour_ = false;
};

}  // namespace

void UseBlackTextWhileReadable(QWidget* widget, QPalette::ColorRole textRole) {
    new TBlackTextKeeper(widget, textRole);
}
