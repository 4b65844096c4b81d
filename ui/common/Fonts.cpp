#include "ui/common/Fonts.h"

#include <QStringList>

QFont TahomaFont(int pixelSize) {
    QFont font;
    // DejaVu Sans is wider than Tahoma and would run the longest labels into
    // their fields, so the condensed cut comes before it.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
