/*
 * Sets a fixed dark palette on the whole application when the environment variable is exactly
 * "dark". Otherwise it changes nothing. The palette gives every colour role an explicit value,
 * then overrides the text and base roles for disabled widgets.
 */
#include "ui/app/ColourScheme.h"

#include <QApplication>
#include <QPalette>

namespace {

// Fusion's dark tones: light text on dark grey, a blue highlight.
QPalette DarkPalette() {
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabledText(127, 127, 127);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    // Alternate rows use the window grey, so striped lists differ only slightly from the base.
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(110, 170, 255));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    // These calls override only the Disabled group, so greyed text is mid grey while active and
    // inactive text stays light.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // A disabled input field takes the window grey instead of the darker base, so it reads as
    // inactive.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

}  // namespace

void ApplyColourSchemeFromEnvironment() {
    // The comparison is exact and case-sensitive: "Dark" leaves the palette alone.
    if (qEnvironmentVariable("FLUVANE_COLOUR_SCHEME") == QLatin1String("dark"))
        QApplication::setPalette(DarkPalette());
}
