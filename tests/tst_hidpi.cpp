// The slider on a screen of device pixel ratio 2: pictures drawn crisp, with
// every picture pixel a whole block of device pixels, and thumbs on whole
// logical pixels.

#include "TestPictures.h"

#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SvgPicture.h"

#include <QtTest>

using namespace Tessamar;

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void picturesStayCrisp();
    void doubleDensityPictureDrawnOneToOne();
    void svgDrawnAtDevicePixels();
};

void TestHiDpi::picturesStayCrisp()
{
    QWidget form;
    auto *slider = new TSlideBar(&form);
    slider->SetBounds(10, 10, 80, 12);
    slider->SetMax(100);
    slider->SetPosition(50);
    // The thumb picture at exactly its drawn size (12 x 12), so that each of
    // its pixels must become one 2 x 2 block.
    const QImage thumb = DistinctPicture(12, 12);
    const TBitmap knob = BitmapOf(thumb);
    slider->SetButtonGlyph(&knob);
    form.resize(100, 32);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), 2.0);
    QCOMPARE(ThumbImage(*slider)->geometry(), QRect(34, 0, 12, 12));

    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.size(), QSize(200, 64));
    const QPoint origin = ThumbImage(*slider)->mapTo(&form, QPoint(0, 0)) * 2;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const QColor expected = thumb.pixelColor(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    QCOMPARE(shot.pixelColor(origin.x() + 2 * x + dx, origin.y() + 2 * y + dy), expected);
        }
    }
}

void TestHiDpi::doubleDensityPictureDrawnOneToOne()
{
    // A knob drawn for ratio 2, loaded the way skins ship it: name@2x.png.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QImage pixels = DistinctPicture(24, 24).convertToFormat(QImage::Format_RGB32);
    const QString file = folder.filePath(QStringLiteral("knob@2x.png"));
    QVERIFY(pixels.save(file));
    const QImage loaded(file);
    QCOMPARE(loaded.devicePixelRatio(), 2.0);

    QWidget form;
    auto *slider = new TSlideBar(&form);
    slider->SetBounds(10, 10, 80, 12);
    slider->SetMax(100);
    slider->SetPosition(50);
    slider->setButtonGlyph(QPixmap::fromImage(loaded));
    // Sizes count in device-independent pixels: a 12 x 12 knob.
    QCOMPARE(slider->sizeHint().height(), 12);
    form.resize(100, 32);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ThumbImage(*slider)->geometry(), QRect(34, 0, 12, 12));

    // Every device pixel is the picture's own pixel: drawn 1:1, not scaled.
    const QImage shot = form.grab().toImage();
    const QPoint origin = ThumbImage(*slider)->mapTo(&form, QPoint(0, 0)) * 2;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            QCOMPARE(shot.pixelColor(origin.x() + x, origin.y() + y), pixels.pixelColor(x, y));
}

void TestHiDpi::svgDrawnAtDevicePixels()
{
    if (!TSvgPicture::Available())
        QSKIP("built without Qt SVG");
    const QByteArray knob = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                            "<rect width='10' height='10' fill='#204080'/>"
                            "<circle cx='5' cy='5' r='3.3' fill='#ffcc00'/></svg>";
    QWidget form;
    auto *slider = new TSlideBar(&form);
    slider->SetBounds(10, 10, 80, 12);
    slider->SetButtonGlyphSvg(knob);
    form.resize(100, 32);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ThumbImage(*slider)->size(), QSize(12, 12));
    // Drawn anew for the 24 x 24 device pixels the thumb covers.
    QImage expected = TSvgPicture(knob).Render(QSize(24, 24), 0).convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(2.0);
    const QPoint origin = ThumbImage(*slider)->mapTo(&form, QPoint(0, 0)) * 2;
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(QRect(origin, QSize(24, 24))), expected);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
