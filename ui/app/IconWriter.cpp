// Writes the window icon as PNG files for the desktop's menu:
// fluvane-icon-writer OUTPUT_DIR SIZE... gives OUTPUT_DIR/SIZE/fluvane.png.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/common/Icons.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // At least an output folder and one size are needed; otherwise the usage goes to standard
    // error and the exit code is 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        // A size that is not a number reads as 0, which the next test rejects.
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString folder = outputDir + u'/' + QString::number(size);
        // mkpath makes missing parent folders. The first failing size ends the program with code
        // 1, and icons already written stay.
        if (size <= 0 || !QDir().mkpath(folder) ||
            !WindowIconImage(size).save(folder + QStringLiteral("/fluvane.png"))) {
            std::fprintf(stderr, "cannot write the %s-pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
