/*
 * Finds the README, cuts off its developer part and renders the Markdown in a QTextBrowser inside
 * its own top-level window. Pictures wider than kWidestPicture are swapped for copies scaled ahead
 * of time. NarrowPictures only works once the search paths and the Markdown are set, because it
 * loads each picture through the browser.
 */
#include "ui/form/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

namespace {

constexpr int kWidestPicture = 600;

// Pictures wider than the window are shown narrower, scaled smoothly from the
// file at the screen's resolution (the browser itself would drop pixels).
void NarrowPictures(QTextBrowser* browser) {
    QTextDocument* document = browser->document();
    const qreal pixelRatio = browser->devicePixelRatioF();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid()) continue;
            // loadResource resolves the picture's name against the search paths set in
            // NewHelpWindow, so relative links in the README are found.
            QImage picture = browser->loadResource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (picture.isNull() || picture.width() <= kWidestPicture) continue;
            // Scaled in device pixels: a 1200x800 picture at pixel ratio 2 becomes 1200x800 with
            // ratio 2, shown as 600x400; at ratio 1 it becomes 600x400.
            picture = picture.scaledToWidth(qRound(kWidestPicture * pixelRatio), Qt::SmoothTransformation);
            picture.setDevicePixelRatio(pixelRatio);
            // A new resource name leaves the full-size picture registered and makes the format
            // point at the scaled copy.
            const QString name = format.name() + QStringLiteral("#narrow");
            document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
            format.setName(name);
            format.setWidth(kWidestPicture);
            format.setHeight(picture.height() / pixelRatio);
            // The cursor selects exactly the fragment holding the picture and puts the new format
            // on it.
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

}  // namespace

QString ReadmePath() {
    // The installed place is tried before the source tree; the canonical path resolves the "..".
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/fluvane/README.md"),
        QStringLiteral(FLUVANE_SOURCE_DIR "/README.md"),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
    return QString();
}

QString ReadmeUserPart(const QString& markdown) {
    // The leading newline matches the heading only at the start of a line, so a heading on the
    // very first line is not found.
    const qsizetype end = markdown.indexOf(QStringLiteral("\n## Tests and benchmarks"));
    return end < 0 ? markdown : markdown.left(end);
}

QWidget* NewHelpWindow(QWidget* parent) {
    // Qt::Window makes the dialog a top-level window of its own while parent still owns and
    // deletes it.
    auto* window = new QDialog(parent, Qt::Window);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setWindowTitle(QStringLiteral("Fluvane Help"));
    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    const QString path = ReadmePath();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Relative picture links resolve against the README's own folder.
        browser->setSearchPaths({QFileInfo(path).absolutePath()});
        browser->setMarkdown(ReadmeUserPart(QString::fromUtf8(file.readAll())));
        NarrowPictures(browser);
    } else {
        // Shown both when no README was found and when the found one fails to open.
        browser->setPlainText(QStringLiteral("README.md was not found next to the program (share/doc/fluvane)."));
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(680, 620);
    return window;
}
