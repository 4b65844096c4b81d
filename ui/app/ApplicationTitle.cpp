/*
 * Makes a caption from the program file's name.
 */
#include "ui/app/ApplicationTitle.h"

#include <QFileInfo>

QString ApplicationTitle(const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    // With no dot, indexOf gives -1 and left(-1) keeps the whole name.
    const QString name = fileName.left(fileName.indexOf(u'.'));
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}
