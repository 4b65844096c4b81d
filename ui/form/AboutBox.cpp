/*
 * Builds the About box's rich text from a table of libraries and shows it in a modal message box
 * that carries the parent window's icon.
 */
#include "ui/form/AboutBox.h"

#include <QMessageBox>
#include <QtGlobal>

namespace {

// The licences as Debian's packages state them in /usr/share/doc/*/copyright.
struct TLibrary {
    const char* name;
    const char* usedFor;
    const char* licence;
};

// Each entry becomes one row of the HTML table, in this order: name, what it is used for, licence.
constexpr TLibrary kLibraries[] = {
    {"Qt 6 (Core, Gui, Widgets)", "the window", "LGPL-3.0 (or GPL-2.0)"},
    {"Qt Charts", "the result viewer's plots", "GPL-3.0 or later"},
    {"Qt Svg", "plots as SVG", "LGPL-3.0 (or GPL-2.0)"},
    {"CLI11", "fluvane-cli's options", "BSD-3-Clause"},
    {"nlohmann-json", "JSON export", "MIT"},
    {"NLopt", "the optimiser", "LGPL-2.1 or later, some parts MIT"},
    {"GoogleTest, Google Benchmark", "tests and benchmarks only, not in the programs",
     "BSD-3-Clause, Apache-2.0"},
};

QString AboutText() {
    QString rows;
    for (const TLibrary& library : kLibraries)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(QString::fromUtf8(library.name), QString::fromUtf8(library.usedFor),
                         QString::fromUtf8(library.licence));
    // %1 is the version the build defines, %2 is the Qt version that qVersion reports at run time,
    // which can differ from the one the program was built against, and %3 is the library rows.
    return QStringLiteral(
               "<h3>Fluvane %1</h3>"
               "<p>Flow across the width of an end-fed slot die: cavity pressure, cavity flow and the "
               "evenness of the slot outflow.</p>"
               "<p>Built with these libraries (Qt %2 at run time):</p>"
               "<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
               "<tr><th>Library</th><th>Used for</th><th>Licence</th></tr>%3</table>"
               "<p>Qt Charts is under the GPL-3.0 or later in Debian's build, so the fluvane window program, "
               "which links it, is distributed under the GPL-3.0 or later; fluvane-cli does not link it.</p>")
        .arg(QStringLiteral(FLUVANE_VERSION), QString::fromLatin1(qVersion()), rows);
}

}  // namespace

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QStringLiteral("About Fluvane"));
    // RichText makes the box render the HTML instead of guessing the format from the string.
    box.setTextFormat(Qt::RichText);
    box.setText(AboutText());
    // The icon is read from parent, so parent must not be null here.
    box.setIconPixmap(parent->windowIcon().pixmap(64));
    // exec blocks until the box is closed; the box lives on the stack and is destroyed on return.
    box.exec();
}
