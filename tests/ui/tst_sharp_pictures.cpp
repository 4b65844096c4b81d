// On a screen with two device pixels per layout pixel (run with
// QT_SCALE_FACTOR=2) the pictures are drawn at the screen's resolution, not
// enlarged from their 1× drawing.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/browser/BrowserIcons.h"
#include "ui/form/DieDiagram.h"
#include "tests/ui/FrameTestSupport.h"
#include "ui/common/Icons.h"
#include "ui/viewer/ResultViewer.h"

namespace {

// The drawn pixels alone, whatever pixel ratio the image is marked with.
QImage Pixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Aligned 2×2 blocks of device pixels that hold more than one colour: detail
// finer than a layout pixel, which a 1× drawing enlarged to 2× never has.
int BlocksFinerThanALayoutPixel(const QImage& grabbed) {
    const QImage image = Pixels(grabbed);
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                ++blocks;
            }
        }
    }
    return blocks;
}

}  // namespace

class SharpPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        UseProgramStyle();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    // The panel shows the 2× drawing from its top-left corner, cut as at 1×.
    void theDiagramIsDrawnAtTheScreensResolution() {
        TFrameFixture f;
        const QPixmap diagram = f.form.Image1->pixmap();
        QCOMPARE(diagram.devicePixelRatio(), 2.0);
        QCOMPARE(diagram.size(), QSize(816, 406));
        const QImage shown = f.form.Image1->grab().toImage();
        QCOMPARE(shown.size(), QSize(810, 394));
        QCOMPARE(Pixels(shown), Pixels(DrawDieDiagram(2).copy(0, 0, 810, 394)));
    }

    void buttonPicturesAreDrawnAtTheScreensResolution() {
        TFrameFixture f;
        const QImage ok = f.form.BitBtn1->icon().pixmap(QSize(24, 24), 2.0).toImage();
        QCOMPARE(ok.size(), QSize(48, 48));
        QCOMPARE(Pixels(ok), Pixels(CheckMarkPicture(48)));
        const QImage close = f.form.BitBtn2->icon().pixmap(QSize(24, 24), 2.0).toImage();
        QCOMPARE(Pixels(close), Pixels(DoorPicture(48)));
        QCOMPARE(f.frame.windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }

    void browserPicturesHaveATwiceAsLargeDrawing() {
        for (const QIcon& icon : {ClosedFolderIcon(), OpenFolderIcon(), CurrentFolderIcon(),
                                  DriveIcon(TDriveKind::Fixed), DriveIcon(TDriveKind::Optical)}) {
            QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
            QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        }
    }

    // Plots are vector drawings: a grab at 2× has twice the pixels, and its
    // lines and letters are drawn with them rather than enlarged.
    void thePlotsAreDrawnAtTheScreensResolution() {
        TFrameFixture f;
        WriteSolvedCase(f.scratch.FilePath("a.txt"));
        TResultViewer* viewer = f.frame.OpenResultFiles({f.scratch.FilePath("a.txt")});
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QWidget* plot = viewer->findChild<QWidget*>("plot-qdiff");
        const QPixmap grabbed = plot->grab();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        QCOMPARE(grabbed.size(), plot->size() * 2);
        QVERIFY(BlocksFinerThanALayoutPixel(grabbed.toImage()) > 100);
    }
};

QTEST_MAIN(SharpPictures)
#include "tst_sharp_pictures.moc"
