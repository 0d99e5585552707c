// Skins as people make them, drawn by SkinSlider at the device pixel ratio
// this run is given (QT_SCALE_FACTOR: the build runs it at 1, 1.25, 1.5,
// 1.75, 2 and 3): sheets with frames and a colour key, nine slices, fills,
// travel, Qt Quick Imagine's folders, scale factors, BMP and upright SVG,
// and the errors of skin.ini and .9.png files. The pictures are
// tests/skins, drawn by tools/make_format_skins.

#include "BitmapFile.h"
#include "SkinSlider.h"
#include "StretchedPicture.h"
#include "SliderSkin.h"
#include "SvgPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

using namespace Tessamar;

namespace {
// The expected picture colours all differ from this one, so a sampled pixel tells bare background
// from a drawn part.
const QRgb Background = qRgb(1, 200, 1);

// The root folder is fixed when the test is compiled, through TESSAMAR_TEST_SKINS; kind names one
// skin's folder below it.
QString SkinsFolder(const char *kind)
{
    return QDir(QStringLiteral(TESSAMAR_TEST_SKINS)).filePath(QLatin1String(kind));
}

// A reading error becomes a warning and the skin is returned as it came, because QVERIFY returns
// without a value and cannot stand in a function that gives one back. The caller's size and pixel
// checks must then do the failing; foldersRead checks the error itself.
SliderSkin ReadSkin(const QString &folder)
{
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return skin;
}

// A top-level skinned slider on a background of its own colour.
struct ShownSlider {
    SkinSlider slider;
    ShownSlider(const SliderSkin &skin, Qt::Orientation orientation, QSize size, int maximum = 100)
        : slider(orientation)
    {
        // A top-level widget is filled with its palette's Window colour before it paints, so
        // setting that role puts Background wherever the skin is transparent or does not reach.
        QPalette palette = slider.palette();
        palette.setColor(QPalette::Window, QColor(Background));
        slider.setPalette(palette);
        slider.setSkin(skin);
        // The value stays at 0 until a test sets it, so a horizontal slider starts with its handle
        // at the left end.
        slider.setRange(0, maximum);
        slider.resize(size);
    }
    // Works without showing the window, since grab() renders the widget itself. The image holds
    // device pixels: 120 wide at a ratio of 1.5 gives 180. RGB32 makes each pixel read back with
    // full alpha, so it compares equal to a qRgb() value.
    QImage shot() { return slider.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Needs the QApplication from main, so it can't be used to set up a global or static value that is
// built earlier.
qreal Ratio()
{
    return qApp->devicePixelRatio();
}

// The device pixel whose centre lies at the device-independent point.
QPoint DevicePixel(QPointF point)
{
    // Rounding down gives the pixel that contains the point: 7.5 at a ratio of 1.25 is 9.375,
    // which lies in pixel 9.
    return QPoint(int(std::floor(point.x() * Ratio())), int(std::floor(point.y() * Ratio())));
}

// The point must lie inside the slider, as QImage::pixel gives no usable colour outside the image.
// Tests mostly pass halves such as 6.5, which at a ratio of 1 is the middle of a pixel and not the
// edge between two.
QRgb At(const QImage &shot, QPointF point)
{
    return shot.pixel(DevicePixel(point));
}

// The device pixels whose centres lie in the rectangle.
QRect DevicePixels(const QRectF &rect)
{
    // Pixel i has its centre at i + 0.5, so the first one inside an edge is the edge in device
    // pixels less 0.5, rounded up. At 1.5 the edge 3 becomes 4.5 - 0.5 = 4, and the edge 11
    // becomes 16.5 - 0.5 = 16.
    const auto first = [](qreal edge) { return int(std::ceil(edge * Ratio() - 0.5)); };
    // The far edges give the first pixel outside, and QRect's corners are inclusive, hence the -
    // 1: edges 3 and 11 at 1.5 give rows 4 to 15, which are 12 rows, or 8 × 1.5.
    return QRect(QPoint(first(rect.left()), first(rect.top())),
                 QPoint(first(rect.right()) - 1, first(rect.bottom()) - 1));
}

// The colours of the nine regions of a nine-slice test picture of the tint.
QSet<QRgb> SliceColours(int tint)
{
    // Red tells the column and green the row, each 60, 140 or 220, and blue carries the tint that
    // tells one picture from another. A pixel blended from two regions or two pictures falls
    // outside the set.
    QSet<QRgb> colours;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            colours.insert(qRgb(60 + column * 80, 60 + row * 80, tint));
    }
    return colours;
}

// The same formula as in SliceColours, for one region: column 1, row 0 and tint 30 give (140, 60,
// 30). Both must change together, and with the pictures in tests/skins.
QRgb Slice(int column, int row, int tint)
{
    return qRgb(60 + column * 80, 60 + row * 80, tint);
}

// A failed check here marks the test as failed but returns only from this helper, so the calling
// test runs on. WriteOnly empties a file that exists, which lets a test replace its skin.ini by
// writing it again.
void WriteFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The alpha of the colour is kept: qRgb() gives an opaque picture, and a plain 0 a fully
// transparent one.
QImage Flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

// QTest runs each private slot as a test, once for each row that the slot of the same name with
// _data adds. Q_OBJECT stands in a .cpp file here, so the include of tst_skinformats.moc at the
// end must stay, or the class lacks its meta-object code.
class TestSkinFormats : public QObject
{
    Q_OBJECT

private slots:
    void foldersRead_data();
    void foldersRead();
    void sheetTrackFollowsValue_data();
    void sheetTrackFollowsValue();
    void sheetHandleSpritePressed();
    void nineSliceGrooveHasNoSeam_data();
    void nineSliceGrooveHasNoSeam();
    void fillEndsAtHandleCentre_data();
    void fillEndsAtHandleCentre();
    void bipolarFillFromCentre_data();
    void bipolarFillFromCentre();
    void imagineFolder_data();
    void imagineFolder();
    void scaleFactorChosen();
    void travelAndOffset_data();
    void travelAndOffset();
    void framesByState();
    void bmpPictures();
    void uprightSvgForVerticalSliders();
    void sheetAtOtherScaleFactors();
    void framesFromNumberedFiles_data();
    void framesFromNumberedFiles();
    void nineSlicesTakeQtsPixels_data();
    void nineSlicesTakeQtsPixels();
    void framesAreDrawnOnce();
    void badSkinFolders_data();
    void badSkinFolders();
};

void TestSkinFormats::foldersRead_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("handle");
    QTest::addColumn<QSize>("groove");
    QTest::addColumn<bool>("fill");
    // The groove is a strip of many frames, and the size expected is that of one frame, not of the
    // whole sheet.
    QTest::addRow("sheet") << SkinsFolder("sheet") << QSize(14, 11) << QSize(68, 13) << false;
    QTest::addRow("nine slices") << SkinsFolder("ninepatch") << QSize(10, 14) << QSize(16, 8) << true;
    QTest::addRow("bipolar") << SkinsFolder("bipolar") << QSize(8, 14) << QSize(40, 6) << true;
    QTest::addRow("Imagine") << SkinsFolder("imagine") << QSize(12, 16) << QSize(12, 4) << true;
    QTest::addRow("scale factors") << SkinsFolder("scales") << QSize(10, 14) << QSize(16, 8) << false;
}

void TestSkinFormats::foldersRead()
{
    QFETCH(QString, folder);
    QFETCH(QSize, handle);
    QFETCH(QSize, groove);
    QFETCH(bool, fill);
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder, &error);
    // Checked before the sizes, so that a folder that fails to read reports its own message and
    // not a puzzling size.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, Qt::Horizontal), handle);
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Horizontal), groove);
    QCOMPARE(skin.hasPart(SliderSkin::FillBefore), fill);
}

void TestSkinFormats::sheetTrackFollowsValue_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("frame");
    // The sheet has 28 frames, 0 to 27. With a maximum of 27 each step of the value is one frame,
    // so value and frame are equal in these rows.
    QTest::addRow("minimum") << 27 << 0 << 0;
    QTest::addRow("one step") << 27 << 1 << 1;
    QTest::addRow("middle") << 27 << 13 << 13;
    QTest::addRow("maximum") << 27 << 27 << 27;
    // Over a range of 100 the frame is value × 27 / 100 to the nearest whole number: 50 gives
    // 13.5, which must become 14.
    QTest::addRow("a half rounds up") << 100 << 50 << 14;
    QTest::addRow("below a half rounds down") << 100 << 48 << 13;
}

void TestSkinFormats::sheetTrackFollowsValue()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, frame);
    ShownSlider shown(ReadSkin(SkinsFolder("sheet")), Qt::Horizontal, QSize(120, 13), maximum);
    // A paint at the maximum comes first, so that a groove kept from it and wrongly used again
    // would show as frame 27 after the value changes.
    shown.slider.setValue(maximum);
    shown.shot();
    shown.slider.setValue(value);
    // A value change repaints the track, not the handle alone.
    const QImage shot = shown.slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Sampled at the end the handle is far from. At 50 of 100 the handle, 14 long, is near the
    // middle of 120, so 110.5 still shows bare groove.
    const qreal x = value * 2 <= maximum ? 110.5 : 8.5;
    // Each frame has its own green, 8 × its number, so the colour names the frame that was drawn:
    // frame 14 is green 112, and the last, 27, is 216.
    QCOMPARE(At(shot, QPointF(x, 6.5)), qRgb(40, 8 * frame, 200));
    // The key colour is keyed out: the corners show what lies behind.
    QCOMPARE(At(shot, QPointF(0.5, 0.5)), Background);
    // Goes through device pixels, not the slider's own units, so a single leftover pixel of the
    // key colour is found at any ratio.
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY((shot.pixel(x, y)) != qRgb(255, 0, 255));
    }
}

void TestSkinFormats::sheetHandleSpritePressed()
{
    ShownSlider shown(ReadSkin(SkinsFolder("sheet")), Qt::Horizontal, QSize(120, 13));
    // The mouse press below needs a window on screen; the grabs alone would not.
    shown.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.slider));
    // The handle stands at the start, 14 pixels long and 11 high in the middle of 13.
    const QPointF middle(7.5, 6.5);
    QCOMPARE(At(shown.shot(), middle), qRgb(240, 240, 230));
    // The point is in the slider's device-independent units, whatever the ratio, and lies on the
    // handle, which covers 0 to 14 at the minimum.
    QTest::mousePress(&shown.slider, Qt::LeftButton, {}, QPoint(7, 6));
    QCOMPARE(At(shown.shot(), middle), qRgb(250, 140, 0));
    QTest::mouseRelease(&shown.slider, Qt::LeftButton, {}, QPoint(7, 6));
    QCOMPARE(At(shown.shot(), middle), qRgb(240, 240, 230));
}

void TestSkinFormats::nineSliceGrooveHasNoSeam_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    // Odd widths make the slider end between device pixels at broken ratios, 61 × 1.25 being
    // 76.25, and the three values move the place where the two fills meet. Rounding that left a
    // gap or a blend would show there.
    for (const int width : {61, 97, 120, 133}) {
        for (const int value : {0, 37, 100})
            QTest::addRow("%d wide at %d", width, value) << width << value;
    }
}

void TestSkinFormats::nineSliceGrooveHasNoSeam()
{
    QFETCH(int, width);
    QFETCH(int, value);
    ShownSlider shown(ReadSkin(SkinsFolder("ninepatch")), Qt::Horizontal, QSize(width, 14));
    shown.slider.setValue(value);
    const QImage shot = shown.shot();
    // The groove is 8 high in the 14 of the handle: rows 3 to 11.
    QSet<QRgb> drawn = SliceColours(30) + SliceColours(150) + SliceColours(90);
    // These are the only colours allowed in the groove's rectangle: the groove with tint 30, the
    // fills before and after the handle with 150 and 90, and the handle. Background showing
    // through a gap, or a smoothed mixture, is in none of them.
    drawn.insert(qRgb(235, 235, 235));
    const QRect groove = DevicePixels(QRectF(0, 3, width, 8));
    for (int y = groove.top(); y <= groove.bottom(); ++y) {
        for (int x = groove.left(); x <= groove.right(); ++x)
            QVERIFY2(
                drawn.contains(shot.pixel(x, y)),
                qPrintable(QStringLiteral("device pixel %1, %2 is %3").arg(x).arg(y).arg(shot.pixel(x, y), 0, 16)));
    }
    // The groove's top row, above the fills: its corners are 4 pixels at the
    // ratio, whole device pixels, the handle aside.
    if (value == 100) {
        // At the maximum the handle is at the right end and leaves the left corner free.
        const int row = DevicePixel(QPointF(0, 3.5)).y();
        // 4 × the ratio is whole at each ratio the build runs: 5 at 1.25, 6 at 1.5, 7 at 1.75. The
        // last pixel of the corner and the first of the middle are then compared, so a corner one
        // pixel too wide or too narrow fails.
        const int corner = int(std::lround(4 * Ratio()));
        QCOMPARE(shot.pixel(corner - 1, row), Slice(0, 0, 30));
        QCOMPARE(shot.pixel(corner, row), Slice(1, 0, 30));
    }
}

void TestSkinFormats::fillEndsAtHandleCentre_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("pressed");
    QTest::addRow("a third") << 33 << false;
    QTest::addRow("two thirds, pressed") << 67 << true;
}

void TestSkinFormats::fillEndsAtHandleCentre()
{
    QFETCH(int, value);
    QFETCH(bool, pressed);
    // A handle 10 wide travels 90 pixels of 100: its centre stands at 5 + 0.9 × value.
    ShownSlider shown(ReadSkin(SkinsFolder("ninepatch")), Qt::Horizontal, QSize(100, 14));
    shown.slider.setValue(value);
    shown.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.slider));
    // Uses Qt's own rounding to find the centre: 33 gives 29.7, rounded to 30, so the centre is
    // 35; 67 gives 60.3, so it is 65. The press lands on the handle, so this centre must still
    // hold in the shot.
    const int centre = 5 + QStyle::sliderPositionFromValue(0, 100, value, 90);
    if (pressed)
        QTest::mousePress(&shown.slider, Qt::LeftButton, {}, QPoint(centre, 7));
    const QImage shot = shown.shot();
    // The fill before the handle has a picture of its own for the pressed state, tint 250 in place
    // of 150. The fill after it is expected with tint 90 in both states.
    const int before = pressed ? 250 : 150;
    // Drawn in the fills' middle row, away from the handle (10 wide).
    QVERIFY(SliceColours(before).contains(At(shot, QPointF(centre - 5.5, 7.5))));
    // Half the handle is 5, so 5.5 from the centre is the nearest sample beside it. Seeing a
    // different fill on each side shows that they change under the handle.
    QVERIFY(SliceColours(90).contains(At(shot, QPointF(centre + 5.5, 7.5))));
    // In the pressed row the skin is taken away while the button is still down, and the release
    // then goes to a slider without one.
    shown.slider.setSkin(SliderSkin());
    QVERIFY(shown.slider.skin().isEmpty());
    if (pressed)
        QTest::mouseRelease(&shown.slider, Qt::LeftButton, {}, QPoint(centre, 7));
}

void TestSkinFormats::bipolarFillFromCentre_data()
{
    QTest::addColumn<int>("value");
    QTest::addRow("below the centre") << 20;
    QTest::addRow("at the centre") << 50;
    QTest::addRow("above the centre") << 90;
}

void TestSkinFormats::bipolarFillFromCentre()
{
    QFETCH(int, value);
    ShownSlider shown(ReadSkin(SkinsFolder("bipolar")), Qt::Horizontal, QSize(108, 14));
    shown.slider.setValue(value);
    const QImage shot = shown.shot();
    // The handle, 8 wide, travels 100: centres at 4 + value.
    const int centre = 4 + value;
    // The fill's fixed end is where the handle's centre stands at 50, half of the range, and not
    // the slider's own middle by definition; here both are 54.
    const int middle = 4 + 50;
    const QRgb yellow = qRgb(250, 210, 0);
    const QRgb groove = qRgb(30, 30, 40);
    for (int x = 0; x < 108; ++x) {
        if (std::abs(x - centre) <= 5)
            continue; // the handle, and the pixels at its edges
        // The fill runs between the two centres whichever is greater, without its right end: value
        // 20 fills 24 to 53, value 90 fills 54 to 93. At 50 both ends are 54 and no pixel counts
        // as filled.
        const bool filled = x >= std::min(middle, centre) && x < std::max(middle, centre);
        QCOMPARE(At(shot, QPointF(x + 0.5, 7.5)), filled ? yellow : groove);
    }
}

void TestSkinFormats::imagineFolder_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addRow("horizontal") << Qt::Horizontal;
    QTest::addRow("vertical") << Qt::Vertical;
}

void TestSkinFormats::imagineFolder()
{
    QFETCH(Qt::Orientation, orientation);
    const SliderSkin skin = ReadSkin(SkinsFolder("imagine"));
    // Imagine's handle is one picture for both orientations, not turned.
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, orientation), QSize(12, 16));
    const bool vertical = orientation == Qt::Vertical;
    ShownSlider shown(skin, orientation, vertical ? QSize(16, 100) : QSize(100, 16));
    shown.slider.setValue(50);
    const QImage shot = shown.shot();
    // Above a ratio of 1 the handle must come from another picture, which has a slightly different
    // colour so that the choice can be seen.
    const QRgb handle = Ratio() > 1 ? qRgb(210, 210, 255) : qRgb(200, 200, 255);
    // The handle's centre: the middle of 100 less 16 (vertical) or 12.
    QCOMPARE(At(shot, vertical ? QPointF(8, 50) : QPointF(50, 8)), handle);
    // The progress from the minimum (the bottom of a vertical slider) to the
    // handle, the background beyond it, each from its own picture.
    const QPointF filled = vertical ? QPointF(8, 90) : QPointF(10, 8);
    const QPointF beyond = vertical ? QPointF(8, 10) : QPointF(90, 8);
    // Four tints keep the pictures apart: 180 and 60 for horizontal, 240 and 120 for vertical. A
    // horizontal picture turned to serve a vertical slider would bring the wrong tint.
    QVERIFY(SliceColours(vertical ? 240 : 180).contains(At(shot, filled)));
    QVERIFY(SliceColours(vertical ? 120 : 60).contains(At(shot, beyond)));
}

void TestSkinFormats::scaleFactorChosen()
{
    ShownSlider shown(ReadSkin(SkinsFolder("scales")), Qt::Horizontal, QSize(100, 14));
    const QImage shot = shown.shot();
    // The smallest factor at or above the ratio, else the largest.
    const qreal ratio = Ratio();
    // Each factor's pictures have their own tint. A ratio of 1.25 must take the same pictures as
    // 1.5, and 1.75 the same as 2; a ratio of 3 must take those with tint 250.
    const int tint = ratio <= 1 ? 10 : ratio <= 1.5 ? 150 : ratio <= 2 ? 200 : 250;
    QCOMPARE(At(shot, QPointF(5, 7)), qRgb(tint, 255, 255));
    // The groove has to come from the same factor as the handle, so both are checked against one
    // tint.
    QVERIFY(SliceColours(tint).contains(At(shot, QPointF(50, 7))));
}

void TestSkinFormats::travelAndOffset_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("centre");
    // Stops of 6 at each end of 100 leave 88 to travel, so the centre is 6 + 0.88 × value: 6, 50
    // and 94.
    QTest::addRow("minimum") << 0 << 6;
    QTest::addRow("middle") << 50 << 50;
    QTest::addRow("maximum") << 100 << 94;
}

void TestSkinFormats::travelAndOffset()
{
    QFETCH(int, value);
    QFETCH(int, centre);
    SliderSkin skin;
    skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Flat(QSize(100, 6), qRgb(30, 30, 40)));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Flat(QSize(8, 10), qRgb(235, 235, 235)));
    // The handle's centre stops 6 pixels from each end, and stands 2 below the centre line.
    skin.setHandleTravel(6, 6);
    // Without the offset the handle, 10 high in 14, would cover 2 to 12; moved by 2 it covers 4 to
    // 14, down to the slider's lower edge.
    skin.setHandleOffset(2);
    ShownSlider shown(skin, Qt::Horizontal, QSize(100, 14));
    shown.slider.setValue(value);
    const QImage shot = shown.shot();
    const QRgb handle = qRgb(235, 235, 235);
    // 8 wide from centre - 4; 10 high from 2 + 2.
    QCOMPARE(At(shot, QPointF(centre - 3.5, 4.5)), handle);
    // Opposite corners inside the handle and points half a pixel outside it fix its place to the
    // pixel at a ratio of 1. Nothing is checked below it, where the slider ends.
    QCOMPARE(At(shot, QPointF(centre + 3.5, 13.5)), handle);
    QVERIFY(At(shot, QPointF(centre - 4.5, 8)) != handle);
    QVERIFY(At(shot, QPointF(centre + 4.5, 8)) != handle);
    QVERIFY(At(shot, QPointF(centre, 3.5)) != handle);
}

void TestSkinFormats::framesByState()
{
    // One picture of three handle frames across: normal, hovered, pressed.
    QImage strip(30, 10, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    // Frame n fills the columns from 10 × n, so the pressed colour, the third, covers 20 to 29.
    for (int frame = 0; frame < 3; ++frame) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x)
                strip.setPixel(10 * frame + x, y, colours[frame]);
        }
    }
    SliderSkin skin;
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, strip);
    SliderSkin::Frames frames;
    frames.count = 3;
    frames.choice = SliderSkin::FramesByState;
    skin.setFrames(SliderSkin::Handle, frames);
    // One frame's size is expected, 30 / 3 = 10 wide, though the picture set is the whole strip.
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, Qt::Horizontal), QSize(10, 10));
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, Qt::Vertical), QSize(10, 10));
    // Only a Normal picture was set, so the pressed state here comes from the frames alone. Three
    // frames end at pressed, which leaves focused without one.
    QVERIFY(skin.hasState(SliderSkin::Handle, SliderSkin::Pressed));
    QVERIFY(!skin.hasState(SliderSkin::Handle, SliderSkin::Focused));
    ShownSlider shown(skin, Qt::Horizontal, QSize(100, 10));
    QCOMPARE(At(shown.shot(), QPointF(5, 5)), colours[0]);
    shown.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.slider));
    QTest::mousePress(&shown.slider, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(At(shown.shot(), QPointF(5, 5)), colours[2]);
    // Released before the slider is disabled, so that the last shot shows the disabled state and
    // not a press still going on.
    QTest::mouseRelease(&shown.slider, Qt::LeftButton, {}, QPoint(5, 5));
    // Disabled has no frame: the normal one stands in.
    shown.slider.setEnabled(false);
    QCOMPARE(At(shown.shot(), QPointF(5, 5)), colours[0]);
}

void TestSkinFormats::bmpPictures()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    WriteFile(dir, QStringLiteral("handle.bmp"), EncodeBitmapFile(Flat(QSize(8, 12), qRgb(10, 20, 30))));
    // The @2x in the name halves the size the skin reports: 80 x 8 pixels count as 40 x 4. The
    // handle, without a factor, counts pixel for pixel.
    WriteFile(dir, QStringLiteral("groove@2x.bmp"), EncodeBitmapFile(Flat(QSize(80, 8), qRgb(90, 80, 70))));
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Horizontal), QSize(40, 4));
    ShownSlider shown(skin, Qt::Horizontal, QSize(100, 12));
    const QImage shot = shown.shot();
    QCOMPARE(At(shot, QPointF(4, 6)), qRgb(10, 20, 30));
    QCOMPARE(At(shot, QPointF(50, 6)), qRgb(90, 80, 70));
}

void TestSkinFormats::uprightSvgForVerticalSliders()
{
    if (!TSvgPicture::Available())
        QSKIP("built without Qt SVG");
    // An upright groove, red at its top: a vertical slider shows it as drawn,
    // at the size it declares (40 x 162), not turned.
    const QByteArray upright = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='162' viewBox='0 0 4 16.2'>"
                               "<rect width='4' height='8' fill='#ff0000'/>"
                               "<rect y='8' width='4' height='8.2' fill='#0000ff'/></svg>";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    WriteFile(dir, QStringLiteral("groove-vertical.svg"), upright);
    // Turned upright, this green picture would also measure 40 x 162, so the size alone can't tell
    // which file a vertical slider uses. The red and blue samples below do.
    WriteFile(dir, QStringLiteral("groove.png"), Png(Flat(QSize(162, 40), qRgb(0, 255, 0))));
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Vertical), QSize(40, 162));
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Horizontal), QSize(162, 40));
    ShownSlider shown(skin, Qt::Vertical, QSize(40, 162));
    QVERIFY(shown.slider.sizeHint().height() > shown.slider.sizeHint().width());
    const QImage shot = shown.shot();
    // The view box is enlarged ten times, so red covers 0 to 80 and blue 80 to 162. Red near the
    // top and blue near the bottom also rule out a picture drawn upside down.
    QCOMPARE(At(shot, QPointF(20, 10)), qRgb(255, 0, 0));
    QCOMPARE(At(shot, QPointF(20, 150)), qRgb(0, 0, 255));
}

void TestSkinFormats::sheetAtOtherScaleFactors()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    WriteFile(dir, QStringLiteral("sheet.png"), Png(Flat(QSize(40, 20), qRgb(10, 10, 10))));
    QImage twice = Flat(QSize(80, 40), qRgb(20, 20, 20));
    WriteFile(dir, QStringLiteral("sheet@2x.png"), Png(twice));
    // Names near the sheet's that are other pictures: not its scale factors.
    WriteFile(dir, QStringLiteral("sheet@2x.9.png"), Png(Flat(QSize(5, 5), 0)));
    WriteFile(dir, QStringLiteral("sheets@2x.png"), Png(Flat(QSize(5, 5), 0)));
    // The rectangle is given in pixels of the plain sheet. In the sheet at 2x it must be doubled,
    // to 20 x 20, and this skin.ini names only the plain file.
    WriteFile(dir, QStringLiteral("skin.ini"), "[handle]\nfile=sheet.png\nrect=0,0,10,10\n");
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<QImage> pictures = skin.pictures(SliderSkin::Handle, SliderSkin::Normal);
    // Exactly two: counting either of the pictures with similar names would make it more. The
    // smaller factor is expected first.
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].size(), QSize(10, 10));
    QCOMPARE(pictures[1].size(), QSize(20, 20));
    QCOMPARE(pictures[1].devicePixelRatio(), 2.0);
    // The colour shows that the second picture was cut from the sheet at 2x and not enlarged from
    // the plain one.
    QCOMPARE(pictures[1].pixel(0, 0), qRgb(20, 20, 20));
    // A name that a pattern would take for many files is only a name.
    WriteFile(dir, QStringLiteral("skin.ini"), "[handle]\nfile=*.png\n");
    SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.contains(QLatin1String("*.png")), qPrintable(error));
}

void TestSkinFormats::framesFromNumberedFiles_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("ini");
    QTest::addRow("groove_0.png ...") << "groove_%1.png" << 0 << QByteArray();
    QTest::addRow("groove_1.bmp ...") << "groove_%1.bmp" << 1 << QByteArray();
    // The # in skin.ini stands for the number, and counting starts at 1 here. The other rows have
    // no skin.ini, so their frames must be found by the file names alone.
    QTest::addRow("track_#.png in skin.ini") << "track_%1.png" << 1 << QByteArray("[groove]\nfile=track_#.png\n");
}

void TestSkinFormats::framesFromNumberedFiles()
{
    QFETCH(QString, pattern);
    QFETCH(int, first);
    QFETCH(QByteArray, ini);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // Red names the frame, from 0 to 80 in steps of 20, so frames read in the wrong order show.
    const auto colour = [](int frame) { return qRgb(20 * frame, 100, 200); };
    for (int frame = 0; frame < 5; ++frame) {
        const QImage picture = Flat(QSize(40, 8), colour(frame));
        const QString name = pattern.arg(first + frame);
        WriteFile(dir, name, name.endsWith(QLatin1String(".bmp")) ? EncodeBitmapFile(picture) : Png(picture));
    }
    WriteFile(dir, QStringLiteral("handle.png"), Png(Flat(QSize(8, 12), qRgb(255, 255, 255))));
    if (!ini.isEmpty())
        WriteFile(dir, QStringLiteral("skin.ini"), ini);
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Each file is one whole frame, so the count is the number of files, and the size below is
    // that of a file, not a fifth of it.
    QCOMPARE(skin.frames(SliderSkin::Groove).count, 5);
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Horizontal), QSize(40, 8));
    ShownSlider shown(skin, Qt::Horizontal, QSize(100, 12));
    for (const int value : {0, 30, 100}) {
        shown.slider.setValue(value);
        const qreal x = value < 50 ? 90.5 : 10.5;
        // The expected frame is asked of SliderSkin itself: 30 of 100 over five frames is 1.2, so
        // frame 1. This test ties files to frames; the rounding is held to fixed numbers in
        // sheetTrackFollowsValue.
        QCOMPARE(At(shown.shot(), QPointF(x, 6)), colour(SliderSkin::frameForValue(value, 0, 100, 5)));
    }
}

void TestSkinFormats::nineSlicesTakeQtsPixels_data()
{
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::addRow("longer") << QSize(61, 8) << 1.0 << 1.0;
    QTest::addRow("longer and thicker") << QSize(100, 20) << 1.0 << 1.0;
    QTest::addRow("shorter than the picture") << QSize(11, 6) << 1.0 << 1.0;
    // The sizes drawn are in device pixels, already multiplied and rounded: 61 x 8 at 1.5 is 91.5
    // x 12, so 92 x 12.
    QTest::addRow("at 1.5") << QSize(92, 12) << 1.5 << 1.0;
    QTest::addRow("a 2x picture at 1.25") << QSize(76, 10) << 1.25 << 2.0;
    QTest::addRow("a 2x picture at 3") << QSize(183, 24) << 3.0 << 2.0;
}

void TestSkinFormats::nineSlicesTakeQtsPixels()
{
    QFETCH(QSize, drawn);
    QFETCH(qreal, ratio);
    QFETCH(qreal, pictureRatio);
    // Pixels that each name themselves: any pixel taken from the wrong place shows.
    QImage picture(QSize(16, 8) * pictureRatio, QImage::Format_ARGB32);
    // A fixed seed gives the same picture in each run, so a failure can be repeated. The alpha is
    // forced to full because conversions through premultiplied formats would change the colours of
    // half-transparent pixels.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000U);
    }
    picture.setDevicePixelRatio(pictureRatio);
    // Left, top, right and bottom all differ, so swapped sides can't pass. They are in
    // device-independent pixels and are scaled once by the picture's ratio and once by the drawn
    // one.
    const QMargins slices(4, 2, 3, 1);
    // Each of the nine slices scaled by Qt on its own, side by side.
    const auto spans = [](int first, int second, qreal scale, int length) {
        // Gives start and length of the first edge, the middle and the last edge. Edges of 4 and 3
        // at 1.5 in a length of 92 become 6 and 5, as 4.5 rounds up, so the spans are 0 + 6, 6 +
        // 81 and 87 + 5. The length must be at least both edges together, or the middle turns
        // negative.
        const int a = int(std::lround(first * scale));
        const int b = int(std::lround(second * scale));
        return std::array<std::pair<int, int>, 3>{std::pair{0, a}, std::pair{a, length - a - b},
                                                  std::pair{length - b, b}};
    };
    const auto fromX = spans(slices.left(), slices.right(), pictureRatio, picture.width());
    const auto fromY = spans(slices.top(), slices.bottom(), pictureRatio, picture.height());
    const auto toX = spans(slices.left(), slices.right(), ratio, drawn.width());
    const auto toY = spans(slices.top(), slices.bottom(), ratio, drawn.height());
    QImage expected(drawn, QImage::Format_ARGB32);
    QPainter painter(&expected);
    // The new image's pixels are not set to anything, so each piece must replace what is there and
    // not blend with it. The nine pieces together cover the whole image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Pieces copied from a 2x picture would keep its ratio, and the painter would draw them at
    // half their size. A ratio of 1 makes one picture pixel one drawn pixel.
    QImage plain = picture;
    plain.setDevicePixelRatio(1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from(fromX[column].first, fromY[row].first, fromX[column].second, fromY[row].second);
            const QRect to(toX[column].first, toY[row].first, toX[column].second, toY[row].second);
            // The fast transformation repeats or drops whole pixels and mixes none, which is what
            // makes an exact comparison possible.
            painter.drawImage(to.topLeft(),
                              plain.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
    painter.end();
    // Images in different formats do not compare equal even with the same colours, so the result
    // is brought to the format of the expected one.
    const QImage stretched = StretchNineSlice(picture, drawn, ratio, slices).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(stretched, expected);
}

void TestSkinFormats::framesAreDrawnOnce()
{
    const SliderSkin skin = ReadSkin(SkinsFolder("sheet"));
    const QSize pixels(120, 13);
    // Copies of a QImage that share their pixels also share the cache key, while an image drawn
    // anew gets another. An equal key later therefore shows that the picture was kept.
    const qint64 first =
        skin.drawnFrame(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, pixels, 1, 5).cacheKey();
    // Every other frame drawn: the first is kept, not drawn again.
    for (int frame = 0; frame < 28; ++frame)
        QVERIFY(!skin.drawnFrame(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, pixels, 1, frame).isNull());
    QCOMPARE(skin.drawnFrame(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, pixels, 1, 5).cacheKey(), first);
    // Guards the check above: if the same picture came back for each frame, the keys would match
    // there too.
    QVERIFY(skin.drawnFrame(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, pixels, 1, 6).cacheKey() != first);
}

void TestSkinFormats::badSkinFolders_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray sheet = Png(Flat(QSize(40, 20), qRgb(9, 9, 9)));
    const QString handle = QStringLiteral("[handle]\nfile=sheet.png\n");
    QTest::addRow("an unknown key") << handle + "frame=3\n"
                                    << "sheet.png" << sheet
                                    << "skin.ini, line 3: [handle] has no setting frame: expected file, rect";
    QTest::addRow("a number that is none")
        << handle + "frames=many\n"
        << "sheet.png" << sheet
        << "skin.ini, line 3: [handle] frames = \"many\": expected a whole number from 1 to 4096";
    QTest::addRow("an unknown section") << "[knob]\nfile=sheet.png\n"
                                        << "sheet.png" << sheet << "skin.ini, line 1: [knob] names no part of a skin";
    QTest::addRow("a rectangle past the sheet") << handle + "rect=30,10,20,20\n"
                                                << "sheet.png" << sheet
                                                << "skin.ini, line 3: [handle] rect: 20 x 20 at 30, 10 (with its "
                                                   "frames) reaches past sheet.png, which is 40 x 20";
    // Frames lie side by side, so five of 10 x 20 need 50 x 20, more than the sheet's width of 40.
    // The message given is only the beginning, which is enough for the check.
    QTest::addRow("frames past the sheet")
        << handle + "rect=0,0,10,20\nframes=5\n"
        << "sheet.png" << sheet
        << "skin.ini, line 3: [handle] rect: 50 x 20 at 0, 0 (with its frames) reaches past sheet.png";
    QTest::addRow("frames given for a state")
        << "[handle]\nfile=sheet.png\n[handle-pressed]\nfile=sheet.png\nframes=2\n"
        << "sheet.png" << sheet
        << "skin.ini, line 5: [handle-pressed] frames: a part's frames and slices are given in its normal section";
    // badSkinFolders does write an outside.png next to the skin's folder, so the refusal is due to
    // where the file lies and not to its absence.
    QTest::addRow("a file outside the folder")
        << "[handle]\nfile=../outside.png\n"
        << "sheet.png" << sheet << "../outside.png lies outside the skin's folder";
    QTest::addRow("a colour that is none")
        << "[skin]\ncolorKey=magenta\n"
        << "sheet.png" << sheet << "skin.ini, line 2: [skin] colorKey = \"magenta\": expected a colour";
    QTest::addRow("a fill origin that is none")
        << "[skin]\nfillOrigin=left\n"
        << "sheet.png" << sheet
        << "skin.ini, line 2: [skin] fillOrigin = \"left\": expected minimum, centre or default";
    // A groove.png is in the folder, but a rectangle still needs its section to name the file.
    QTest::addRow("a rectangle without a file")
        << "[groove]\nrect=0,0,4,4\n"
        << "groove.png" << sheet << "skin.ini, line 2: [groove] rect needs the file it applies to";
    // The .9.png border marks in black and nothing else.
    QImage grey(6, 6, QImage::Format_ARGB32);
    grey.fill(Qt::transparent);
    // The pixel at 2, 0 lies in the top border row, the only one in the picture that is not
    // transparent, so the message must give exactly its place.
    grey.setPixel(2, 0, qRgb(128, 128, 128));
    QTest::addRow("a nine-slice border pixel not black")
        << QString() << "groove.9.png" << Png(grey)
        << "groove.9.png: its border pixel at 2, 0 is neither black nor transparent";
    // A border takes one pixel on each side, so a width of 2 leaves nothing inside it.
    QTest::addRow("a nine-slice picture without room for a border")
        << QString() << "groove.9.png" << Png(Flat(QSize(2, 8), 0))
        << "groove.9.png: it is too small for a nine-slice border";
    QTest::addRow("a nine-slice SVG") << QString() << "groove.9.svg" << QByteArray("<svg/>")
                                      << "groove.9.svg is of a kind a skin does not take";
    // Collides with the handle.png that badSkinFolders adds in each row. The content is PNG data
    // under a .bmp name, but the message expected is about the two names.
    QTest::addRow("two files for one picture")
        << QString() << "handle.bmp" << sheet << "handle.bmp and handle.png give the same picture";
}

void TestSkinFormats::badSkinFolders()
{
    QFETCH(QString, ini);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QDir outer(root.path());
    QVERIFY(outer.mkdir(QStringLiteral("skin")));
    WriteFile(outer, QStringLiteral("outside.png"), Png(Flat(QSize(4, 4), 0)));
    const QDir dir(outer.filePath(QStringLiteral("skin")));
    WriteFile(dir, file, content);
    // Present in each row, so an empty skin at the end shows that one error leaves nothing of the
    // folder, not even this picture.
    WriteFile(dir, QStringLiteral("handle.png"), Png(Flat(QSize(4, 4), 0)));
    if (!ini.isEmpty())
        WriteFile(dir, QStringLiteral("skin.ini"), ini.toUtf8());
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(dir.path(), &error);
    // Only the beginning is compared, so rows may leave out the end of a message. The whole error
    // is printed if it does not match.
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QVERIFY(skin.isEmpty());
}

int main(int argc, char **argv)
{
    // Must exist before the tests run: they create widgets, and Ratio() asks it for the device
    // pixel ratio. The result of qExec becomes the exit code, 0 only if no test failed.
    QApplication application(argc, argv);
    TestSkinFormats test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinformats.moc"
