/*
 * Keeps text readable on dark backgrounds. ReadableTone raises a colour's HSL lightness until its
 * contrast ratio with the background reaches 4.5. UseReadableTone gives a widget one keeper per
 * text role, which reapplies that tone to the Active and Inactive groups whenever the palette
 * changes.
 */
#include "ui/common/Palette.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace {

constexpr double kLeastContrast = 4.5;

double Linear(double channel) {
    // The sRGB transfer curve, turning a 0 to 1 channel into linear light before the channels are
    // weighted.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The ratio runs from 1 for equal luminance to 21 for black on white; the added 0.05 keeps
    // pure black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) { return background.lightnessF() < 0.5; }

// Lives as a child of the widget and sets its text colour on creation and
// after every change of the palette.
class TToneKeeper : public QObject {
public:
    TToneKeeper(QWidget* widget, QPalette::ColorRole textRole) : QObject(widget), widget_(widget), textRole_(textRole) {
        widget->installEventFilter(this);
    }

    QPalette::ColorRole TextRole() const { return textRole_; }

    void SetColour(const QColor& colour) {
        colour_ = colour;
        Apply();
    }

protected:
    // A new application palette reaches the widget as a change of its own
    // palette, which setting the colour here causes as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paletteChanged =
            event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
        // The applying_ flag skips the PaletteChange that Apply's own setPalette raises, which
        // would otherwise call Apply again from within itself.
        if (watched == widget_ && paletteChanged && !applying_) Apply();
        return false;
    }

private:
    void Apply() {
        applying_ = true;
        QPalette palette = widget_->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, textRole_, ReadableTone(colour_, palette.color(group, widget_->backgroundRole())));
        widget_->setPalette(palette);
        applying_ = false;
    }

    QWidget* widget_;
    QPalette::ColorRole textRole_;
    QColor colour_;
    bool applying_ = false;
};

}  // namespace

QColor WarningColour(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 110, 110) : QColor(192, 0, 0);
}

QColor ReadableTone(const QColor& specified, const QColor& background) {
    if (!IsDark(background)) return specified;
    const QColor hsl = specified.toHsl();
    QColor tone = specified;
    // Lightness rises one step at a time from the colour's own value and stops at 255 even if the
    // contrast is still short. A colour that is already readable comes back unchanged.
    for (int lightness = hsl.lightness(); lightness <= 255 && Contrast(tone, background) < kLeastContrast;
         ++lightness)
        tone = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
    return tone;
}

void UseReadableTone(QWidget* widget, QPalette::ColorRole textRole, const QColor& colour) {
    TToneKeeper* keeper = nullptr;
    for (QObject* child : widget->children()) {
        auto* existing = dynamic_cast<TToneKeeper*>(child);
        // Reusing the keeper for the same role means a repeated call changes its colour rather
        // than adding a second keeper on that role.
        if (existing && existing->TextRole() == textRole) keeper = existing;
    }
    if (!keeper) keeper = new TToneKeeper(widget, textRole);
    keeper->SetColour(colour);
}
