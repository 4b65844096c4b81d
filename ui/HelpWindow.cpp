/*
 * Builds the help window: it finds the README, keeps only its user-facing part, shows that as
 * Markdown in a browser, and sets the width of every picture in it. When no README can be read, a
 * plain line says so instead.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

namespace {

constexpr int kWidestPicture = 560;

// Pictures wider than the window are shown narrower; their height follows.
void NarrowPictures(QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (!image.isValid()) continue;
            // Every image is given this width, whatever its own; only the width is set.
            image.setWidth(kWidestPicture);
            // The format is applied through a cursor spanning exactly this fragment, since the
            // fragment's copy of the format does not change the document.
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

}  // namespace

// The installed location beside the program comes first, then the source tree named at build time;
// the first that exists is returned as its canonical path, or an empty text if neither does.
QString ReadmePath() {
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/fluvane/README.md"),
        QStringLiteral(FLUVANE_SOURCE_DIR "/README.md"),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
    return QString();
}

QString ReadmeUserPart(const QString& markdown) {
    qsizetype begin = markdown.indexOf(QStringLiteral("\n# Fluvane"));
    // The +1 starts the text at "#", past the newline. Without the heading the text starts at 0.
    begin = begin < 0 ? 0 : begin + 1;
    const qsizetype end = markdown.indexOf(QStringLiteral("\n## Tests and benchmarks"), begin);
    // With no end marker, mid with -1 runs to the end. For "x\n# Fluvane\nA\n## Tests and
    // benchmarks" the result is "# Fluvane\nA".
    return markdown.mid(begin, end < 0 ? -1 : end - begin);
}

QWidget* NewHelpWindow(QWidget* parent) {
    // The dialog is parented, so the parent owns it; it is returned unshown.
    auto* window = new QDialog(parent, Qt::Window);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setWindowTitle(QStringLiteral("Fluvane Help"));
    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    const QString path = ReadmePath();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Relative picture paths in the README resolve against its own folder.
        browser->setSearchPaths({QFileInfo(path).absolutePath()});
        browser->setMarkdown(ReadmeUserPart(QString::fromUtf8(file.readAll())));
        NarrowPictures(browser->document());
    } else {
        browser->setPlainText(QStringLiteral("README.md was not found next to the program (share/doc/fluvane)."));
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(680, 620);
    return window;
}
