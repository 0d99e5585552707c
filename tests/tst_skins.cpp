// Skins with state pictures: the thumb under the pointer, held down, and the
// thumb and track of a disabled slider show their own pictures, each falling
// back to the normal one, driven by real mouse events; the orientation
// switch turns them; the thumb keeps the size of its normal picture.

#include "TestPictures.h"

#include "GlyphRotation.h"
#include "Image.h"
#include "NearestSampling.h"
#include "Panel.h"
#include "StretchedPicture.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SliderSkin.h"

#include <QPainter>
#include <QtTest>

using namespace Tessamar;

namespace {
const QColor NormalThumb(200, 0, 0);
const QColor HotThumb(0, 200, 0);
const QColor DownThumb(0, 0, 200);
const QColor DisabledThumb(120, 120, 120);
const QColor NormalTrack(250, 250, 100);
const QColor DisabledTrack(60, 60, 60);

TBitmap Solid(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_BGR888);
    image.fill(colour);
    return BitmapOf(image);
}

// A shown slider 80 x 12 over 0..100 at 50 with solid normal pictures, and
// the state pictures the row asks for.
struct Fixture {
    QWidget Form;
    TSlideBar *Slider = new TSlideBar(&Form);

    explicit Fixture(bool withStates)
    {
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap thumb = Solid(QSize(12, 12), NormalThumb);
        const TBitmap track = Solid(QSize(80, 12), NormalTrack);
        Slider->SetButtonGlyph(&thumb);
        Slider->SetBGroundGlyph(&track);
        if (withStates) {
            // Other sizes than the normal picture's: they are drawn at its size.
            const TBitmap hot = Solid(QSize(6, 30), HotThumb);
            const TBitmap down = Solid(QSize(12, 12), DownThumb);
            const TBitmap disabled = Solid(QSize(12, 12), DisabledThumb);
            const TBitmap disabledTrack = Solid(QSize(40, 6), DisabledTrack);
            Slider->SetButtonGlyphHot(&hot);
            Slider->SetButtonGlyphDown(&down);
            Slider->SetButtonGlyphDisabled(&disabled);
            Slider->SetBGroundGlyphDisabled(&disabledTrack);
        }
        Form.resize(120, 40);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
    QWindow *Window() { return Form.windowHandle(); }
    QPoint ThumbCentre() const { return ThumbImage(*Slider)->mapTo(&Form, QPoint(6, 6)); }
    QPoint OnTrack() const { return TrackImage(*Slider)->mapTo(&Form, QPoint(5, 6)); }
    QColor Shown(QPoint point) { return Form.grab().toImage().pixelColor(point); }
};
} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void statesShowTheirPictures_data();
    void statesShowTheirPictures();
    void switchTurnsStatePictures();
    void focusShows_data();
    void focusShows();
    void disabledGreying_data();
    void disabledGreying();
    void transparentPicturesBlend_data();
    void transparentPicturesBlend();
    void transparentTrackOverTheFace_data();
    void transparentTrackOverTheFace();
    void capsKeepTheirSize_data();
    void capsKeepTheirSize();
    void takesASliderSkin_data();
    void takesASliderSkin();
    void partOfAStretchIsPartOfTheWhole_data();
    void partOfAStretchIsPartOfTheWhole();
    void stretchTakesQtsPixels_data();
    void stretchTakesQtsPixels();
};

void TestSkins::statesShowTheirPictures_data()
{
    QTest::addColumn<bool>("withStates");
    QTest::addRow("state pictures") << true;
    // Without them the slider looks exactly as it always did.
    QTest::addRow("normal pictures only") << false;
}

void TestSkins::statesShowTheirPictures()
{
    QFETCH(bool, withStates);
    Fixture fixture(withStates);
    const QRect thumbBounds = ThumbImage(*fixture.Slider)->geometry();
    auto expectThumb = [&](const QColor &state) { return withStates ? state : NormalThumb; };
    auto expectTrack = [&](const QColor &state) { return withStates ? state : NormalTrack; };

    QCOMPARE(fixture.Shown(fixture.ThumbCentre()), NormalThumb);
    // The pointer over the thumb.
    QTest::mouseMove(fixture.Window(), fixture.ThumbCentre());
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(HotThumb));
    QCOMPARE(ThumbImage(*fixture.Slider)->geometry(), thumbBounds);
    // Held down, and dragged.
    QTest::mousePress(fixture.Window(), Qt::LeftButton, {}, fixture.ThumbCentre());
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(DownThumb));
    QTest::mouseMove(fixture.Window(), fixture.ThumbCentre() + QPoint(4, 0));
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(DownThumb));
    // Let go over the thumb: hot again; the pointer off it: normal.
    QTest::mouseRelease(fixture.Window(), Qt::LeftButton, {}, fixture.ThumbCentre());
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(HotThumb));
    QTest::mouseMove(fixture.Window(), fixture.OnTrack());
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), NormalThumb);
    QCOMPARE(fixture.Shown(fixture.OnTrack()), NormalTrack);
    // Disabled: both pictures; enabled again: the normal ones.
    fixture.Slider->SetEnabled(false);
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(DisabledThumb));
    QCOMPARE(fixture.Shown(fixture.OnTrack()), expectTrack(DisabledTrack));
    fixture.Slider->SetEnabled(true);
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), NormalThumb);
    QCOMPARE(fixture.Shown(fixture.OnTrack()), NormalTrack);
}

void TestSkins::switchTurnsStatePictures()
{
    TSlideBar slider;
    const QImage hot = DistinctPicture(7, 5);
    const TBitmap bitmap = BitmapOf(hot);
    slider.SetButtonGlyphHot(&bitmap);
    slider.SetOrientation(trVertical);
    const QImage turned = GlyphRotation::Turn(hot, ColorAt(hot, 0, hot.height() - 1));
    QCOMPARE(slider.GetButtonGlyphHot()->Image().size(), QSize(5, 7));
    QCOMPARE(slider.GetButtonGlyphHot()->Image(), turned);
    // Unset pictures stay unset, and read as empty bitmaps.
    QVERIFY(slider.GetButtonGlyphDown()->Empty());
    QVERIFY(slider.ButtonGlyphDownPixmap().isNull());
    // Qt's property reads what was set.
    QCOMPARE(slider.property("buttonGlyphHot").value<QPixmap>().size(), QSize(5, 7));
}

void TestSkins::focusShows_data()
{
    QTest::addColumn<bool>("focusedPicture");
    QTest::addColumn<bool>("focusFrame");
    QTest::addRow("neither: focus changes nothing on screen") << false << false;
    QTest::addRow("focused thumb picture") << true << false;
    QTest::addRow("focus frame") << false << true;
}

void TestSkins::focusShows()
{
    QFETCH(bool, focusedPicture);
    QFETCH(bool, focusFrame);
    Fixture fixture(false);
    const QColor focusedThumb(255, 128, 0);
    if (focusedPicture) {
        const TBitmap focused = Solid(QSize(12, 12), focusedThumb);
        fixture.Slider->SetButtonGlyphFocused(&focused);
    }
    fixture.Slider->SetFocusFrame(focusFrame);
    fixture.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Form));
    // The window gives the focus to its first Tab stop: take it away first.
    fixture.Form.setFocus();
    QTRY_VERIFY(!fixture.Slider->hasFocus());
    const QImage before = fixture.Slider->grab().toImage();
    // By the keyboard, as the style shows its focus frame only then.
    QTest::keyClick(fixture.Window(), Qt::Key_Tab);
    QTRY_VERIFY(fixture.Slider->hasFocus());
    const QImage after = fixture.Slider->grab().toImage();
    if (!focusFrame)
        QCOMPARE(after.pixelColor(ThumbImage(*fixture.Slider)->geometry().center()),
                 focusedPicture ? focusedThumb : NormalThumb);
    // Only with one of them does the focus show.
    QCOMPARE(after != before, focusedPicture || focusFrame);
    // Focus gone: back as before.
    fixture.Form.setFocus();
    QTRY_VERIFY(!fixture.Slider->hasFocus());
    QCOMPARE(fixture.Slider->grab().toImage(), before);
}

void TestSkins::disabledGreying_data()
{
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<bool>("withStates");
    QTest::addColumn<QColor>("thumb");
    QTest::addColumn<QColor>("track");
    const int thumbGrey = qGray(NormalThumb.rgb());
    const int trackGrey = qGray(NormalTrack.rgb());
    // Off unless asked for: a disabled slider looks as it always did.
    QTest::addRow("not asked for") << false << false << NormalThumb << NormalTrack;
    QTest::addRow("greyed") << true << false << QColor(thumbGrey, thumbGrey, thumbGrey)
                            << QColor(trackGrey, trackGrey, trackGrey);
    // A disabled picture wins over greying.
    QTest::addRow("disabled pictures") << true << true << DisabledThumb << DisabledTrack;
}

void TestSkins::disabledGreying()
{
    QFETCH(bool, greyed);
    QFETCH(bool, withStates);
    QFETCH(QColor, thumb);
    QFETCH(QColor, track);
    Fixture fixture(withStates);
    fixture.Slider->SetGreyedWhenDisabled(greyed);
    fixture.Slider->SetEnabled(false);
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), thumb);
    QCOMPARE(fixture.Shown(fixture.OnTrack()), track);
    fixture.Slider->SetEnabled(true);
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), NormalThumb);
    QCOMPARE(fixture.Shown(fixture.OnTrack()), NormalTrack);
}

namespace {
// What the screen shows where a picture pixel lies over a colour.
QColor Over(const QColor &below, const QColor &picture)
{
    QImage composed(1, 1, QImage::Format_RGB32);
    composed.fill(below);
    QImage above(1, 1, QImage::Format_ARGB32);
    above.fill(picture);
    QPainter(&composed).drawImage(0, 0, above);
    return composed.pixelColor(0, 0);
}
} // namespace

void TestSkins::transparentPicturesBlend_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("clearFace");
    QTest::addRow("horizontal") << false << false;
    QTest::addRow("turned to vertical") << true << false;
    QTest::addRow("transparent face: the window shows") << false << true;
}

void TestSkins::transparentPicturesBlend()
{
    QFETCH(bool, vertical);
    QFETCH(bool, clearFace);
    const QColor halfRed(255, 0, 0, 128);
    const QColor halfTrack(0, 0, 255, 100);
    Fixture fixture(false);
    // A round knob: transparent corners, a half-transparent middle; a track
    // whose left half lets the panel show through.
    QImage knob(12, 12, QImage::Format_ARGB32);
    knob.fill(Qt::transparent);
    knob.fill(halfRed);
    knob.setPixelColor(0, 0, Qt::transparent);
    knob.setPixelColor(11, 11, Qt::transparent);
    QImage track(80, 12, QImage::Format_ARGB32);
    track.fill(NormalTrack);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x)
            track.setPixelColor(x, y, halfTrack);
    fixture.Slider->setButtonGlyph(QPixmap::fromImage(knob));
    fixture.Slider->setBGroundGlyph(QPixmap::fromImage(track));
    if (vertical) {
        fixture.Form.resize(120, 120);
        fixture.Slider->SetOrientation(trVertical);
        QCOMPARE(ThumbImage(*fixture.Slider)->Picture()->Graphic()->PixelFormat(), pf32bit);
    }
    if (clearFace) {
        QPalette window = fixture.Form.palette();
        window.setColor(QPalette::Window, QColor(30, 160, 60));
        fixture.Form.setPalette(window);
        fixture.Form.setAutoFillBackground(true);
        fixture.Slider->SetFaceColor(Qt::transparent);
    }
    const QColor panel = clearFace ? QColor(30, 160, 60) : InnerPanel(*fixture.Slider)->Color();
    TImage *thumb = ThumbImage(*fixture.Slider);
    TImage *trackImage = TrackImage(*fixture.Slider);
    const QRect thumbRect = thumb->geometry();
    const auto at = [&](TImage *image, QPoint point) { return fixture.Shown(image->mapTo(&fixture.Form, point)); };
    // Where the knob covers the opaque half of the track: red over the track.
    QTRY_COMPARE(at(thumb, QPoint(6, 6)), Over(NormalTrack, halfRed));
    // A transparent corner shows the track beneath. The turn takes the
    // knob's top-left corner to the bottom-left one.
    const QPoint corner = vertical ? QPoint(0, thumbRect.height() - 1) : QPoint(0, 0);
    const QPoint cornerOnTrack = thumbRect.topLeft() + corner;
    QCOMPARE(at(thumb, corner), at(trackImage, cornerOnTrack));
    // The see-through half of the track shows the panel's colour under it.
    const QPoint trackStart = vertical ? QPoint(6, trackImage->Height() - 2) : QPoint(1, 6);
    QCOMPARE(at(trackImage, trackStart), Over(panel, halfTrack));
}

void TestSkins::transparentTrackOverTheFace_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("vertical");
    QTest::addRow("white face") << QColor(Qt::white) << false << false;
    QTest::addRow("coloured face") << QColor(30, 160, 60) << false << false;
    QTest::addRow("thumb moved: the band drawn again") << QColor(200, 90, 10) << true << false;
    QTest::addRow("turned, thumb moved") << QColor(30, 160, 60) << true << true;
}

void TestSkins::transparentTrackOverTheFace()
{
    QFETCH(QColor, face);
    QFETCH(bool, moved);
    QFETCH(bool, vertical);
    Fixture fixture(false);
    // Every alpha from clear to opaque across the track, and a knob with a
    // clear corner.
    QImage track(80, 12, QImage::Format_ARGB32);
    for (int y = 0; y < track.height(); ++y) {
        for (int x = 0; x < track.width(); ++x)
            track.setPixel(x, y, qRgba(3 * x, 20 * y, 250 - 3 * x, (x * 37 + y * 11) & 0xFF));
    }
    QImage knob(12, 12, QImage::Format_ARGB32);
    knob.fill(QColor(255, 0, 0, 128));
    knob.setPixelColor(0, 0, Qt::transparent);
    fixture.Slider->setBGroundGlyph(QPixmap::fromImage(track));
    fixture.Slider->setButtonGlyph(QPixmap::fromImage(knob));
    fixture.Slider->SetFaceColor(face);
    if (vertical) {
        fixture.Form.resize(120, 120);
        fixture.Slider->SetOrientation(trVertical);
    }
    QCoreApplication::processEvents();
    if (moved) {
        fixture.Slider->SetPosition(80);
        QCoreApplication::processEvents();
    }
    // What the window shows of the slider is the face filled and both
    // pictures drawn over it.
    const QRect slider = fixture.Slider->geometry();
    QImage expected(slider.size(), QImage::Format_RGB32);
    expected.fill(face);
    {
        QPainter painter(&expected);
        for (TImage *image : {TrackImage(*fixture.Slider), ThumbImage(*fixture.Slider)})
            painter.drawPixmap(image->mapTo(fixture.Slider, QPoint(0, 0)),
                               image->DrawnPicture(1.0, image->rect()).Pixmap);
    }
    QWidget &form = fixture.Form;
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(slider), expected);
}

void TestSkins::capsKeepTheirSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("vertical");
    QTest::addRow("80 long") << 80 << false;
    QTest::addRow("150 long") << 150 << false;
    QTest::addRow("vertical, 60 long") << 60 << true;
    QTest::addRow("vertical, 140 long") << 140 << true;
}

void TestSkins::capsKeepTheirSize()
{
    QFETCH(int, length);
    QFETCH(bool, vertical);
    constexpr int caps = 4;
    // Every pixel of the 20 x 12 track a different colour: a cap drawn at
    // any other size would show a wrong colour somewhere.
    QImage picture = DistinctPicture(20, 12);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor::fromHsv(x * 17 % 360, 255, 100 + y * 12));
    Fixture fixture(false);
    const TBitmap track = BitmapOf(picture);
    fixture.Slider->SetBGroundGlyph(&track);
    fixture.Slider->SetBGroundCaps(caps);
    if (vertical)
        fixture.Slider->SetOrientation(trVertical);
    if (vertical)
        fixture.Slider->SetBounds(10, 10, 12, length);
    else
        fixture.Slider->SetBounds(10, 10, length, 12);
    fixture.Form.resize(200, 200);
    ThumbImage(*fixture.Slider)->SetVisible(false);
    const QImage shown = fixture.Form.grab().toImage();
    TImage *image = TrackImage(*fixture.Slider);
    const QImage drawn = TrackImage(*fixture.Slider)->Picture()->Graphic()->Image();
    QCOMPARE(image->size(), vertical ? QSize(12, length) : QSize(length, 12));
    const int along = vertical ? image->Height() : image->Width();
    // Both ends pixel for pixel as the (turned) picture has them.
    const int pictureAlong = vertical ? drawn.height() : drawn.width();
    for (int offset = 0; offset < caps; ++offset) {
        for (int across = 0; across < 12; ++across) {
            for (const bool far : {false, true}) {
                const int screenAlong = far ? along - 1 - offset : offset;
                const int pictureAt = far ? pictureAlong - 1 - offset : offset;
                const QPoint onScreen = vertical ? QPoint(across, screenAlong) : QPoint(screenAlong, across);
                const QPoint inPicture = vertical ? QPoint(across, pictureAt) : QPoint(pictureAt, across);
                QCOMPARE(shown.pixelColor(image->mapTo(&fixture.Form, onScreen)), drawn.pixelColor(inPicture));
            }
        }
    }
    // The middle stretches: the first pixel after the cap is the picture's first middle pixel.
    const QPoint middle = vertical ? QPoint(5, caps) : QPoint(caps, 5);
    QCOMPARE(shown.pixelColor(image->mapTo(&fixture.Form, middle)), drawn.pixelColor(middle));
    // The middle's last pixel is the picture's last middle pixel.
    const QPoint screenLast = vertical ? QPoint(5, along - caps - 1) : QPoint(along - caps - 1, 5);
    const QPoint pictureLast = vertical ? QPoint(5, pictureAlong - caps - 1) : QPoint(pictureAlong - caps - 1, 5);
    QCOMPARE(shown.pixelColor(image->mapTo(&fixture.Form, screenLast)), drawn.pixelColor(pictureLast));
}

void TestSkins::takesASliderSkin_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addRow("horizontal") << false;
    QTest::addRow("vertical") << true;
}

void TestSkins::takesASliderSkin()
{
    QFETCH(bool, vertical);
    const QImage thumb = DistinctPicture(23, 13);
    const QImage track = DistinctPicture(122, 11);
    const QImage hot = Solid(QSize(23, 13), HotThumb).Image();
    SliderSkin skin;
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, thumb);
    skin.setPicture(SliderSkin::Handle, SliderSkin::Hovered, hot);
    skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, track);
    skin.setGrooveCaps(4);
    TSlideBar slider;
    slider.SetBounds(0, 0, 80, 12);
    if (vertical)
        slider.SetOrientation(trVertical);
    slider.setSkin(skin);
    // As drawn for the slider's orientation: a vertical one shows the
    // pictures turned as its own switch turns them.
    auto shown = [vertical](const QImage &picture) {
        return vertical ? GlyphRotation::TurnPicture(BitmapOf(picture)) : picture;
    };
    QCOMPARE(slider.GetButtonGlyph()->Image(), shown(thumb));
    QCOMPARE(slider.GetBGroundGlyph()->Image(), shown(track));
    QCOMPARE(slider.GetButtonGlyphHot()->Image(), shown(hot));
    QVERIFY(slider.GetButtonGlyphDown()->Empty());
    QCOMPARE(slider.BGroundCaps(), 4);
    // The pixels are the skin's own, not a copy.
    QCOMPARE(slider.GetButtonGlyph()->Image().constBits(),
             skin.orientedPicture(SliderSkin::Handle, SliderSkin::Normal, slider.orientation()).constBits());
}

void TestSkins::partOfAStretchIsPartOfTheWhole_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("drawnSize");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("caps");
    QTest::addColumn<Qt::Orientation>("axis");
    QTest::addColumn<QRect>("part");
    QImage alpha(30, 9, QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, qRgba(8 * x, 20 * y, 100, (x * 37 + y * 11) & 0xFF));
    }
    QImage dense = DistinctPicture(44, 24);
    dense.setDevicePixelRatio(2);
    const QImage track = DistinctPicture(122, 11);
    QTest::addRow("stretched wider") << track << QSize(997, 11) << 1.0 << 0 << Qt::Horizontal << QRect(311, 0, 200, 11);
    QTest::addRow("stretched both ways") << track << QSize(1501, 37) << 1.0 << 0 << Qt::Horizontal
                                         << QRect(700, 5, 333, 30);
    QTest::addRow("shrunk") << track << QSize(80, 9) << 1.0 << 0 << Qt::Horizontal << QRect(13, 2, 50, 6);
    QTest::addRow("edges") << track << QSize(3000, 11) << 1.0 << 0 << Qt::Horizontal << QRect(2900, 0, 100, 11);
    QTest::addRow("alpha") << alpha << QSize(413, 17) << 1.0 << 0 << Qt::Horizontal << QRect(100, 3, 211, 13);
    QTest::addRow("caps, across the first")
        << track << QSize(1200, 11) << 1.0 << 5 << Qt::Horizontal << QRect(2, 0, 40, 11);
    QTest::addRow("caps, across the last")
        << track << QSize(1200, 11) << 1.0 << 5 << Qt::Horizontal << QRect(1150, 1, 50, 9);
    QTest::addRow("caps, vertical") << track.transformed(QTransform().rotate(90)) << QSize(11, 900) << 1.0 << 4
                                    << Qt::Vertical << QRect(0, 880, 11, 20);
    QTest::addRow("caps with alpha") << alpha << QSize(700, 9) << 1.0 << 3 << Qt::Horizontal << QRect(0, 0, 700, 9);
    QTest::addRow("density 2") << dense << QSize(1000, 24) << 2.0 << 3 << Qt::Horizontal << QRect(990, 0, 10, 24);
}

void TestSkins::partOfAStretchIsPartOfTheWhole()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, drawnSize);
    QFETCH(qreal, ratio);
    QFETCH(int, caps);
    QFETCH(Qt::Orientation, axis);
    QFETCH(QRect, part);
    const TCaps ends{caps, axis};
    // Compared as they are drawn, premultiplied: the whole copies the
    // picture's pixels, while the part is drawn by Qt's painter, which takes
    // non-premultiplied pixels through premultiplied ones and back.
    const QImage whole =
        StretchPicture(picture, drawnSize, ratio, ends).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage made =
        StretchPicturePart(picture, drawnSize, ratio, ends, part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(made.size(), part.size());
    // Qt's whole stretch steps along each row in fixed point, so where a
    // pixel's centre falls within a hair of a source pixel's edge it may take
    // the neighbour that the part, starting afresh, does not; never more.
    int moved = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QPoint at = part.topLeft() + QPoint(x, y);
            const QRgb pixel = made.pixel(x, y);
            if (pixel == whole.pixel(at))
                continue;
            ++moved;
            bool neighbour = false;
            for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                neighbour = neighbour || (whole.rect().contains(at + step) && whole.pixel(at + step) == pixel);
            QVERIFY2(neighbour, qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
        }
    }
    QVERIFY2(moved * 100 <= part.width() * part.height(), qPrintable(QString::number(moved)));
}

// Every pixel its own colour and, for formats with alpha, its own alpha
// (transparent and half-transparent pixels among them).
QImage DistinctWords(QSize size, QImage::Format format)
{
    QImage image = DistinctPicture(size.width(), size.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) | (QRgb((x * 37 + y * 11) & 0xFF) << 24);
    }
    return image.convertToFormat(format);
}

void TestSkins::stretchTakesQtsPixels_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    const QImage track = DistinctPicture(122, 11);
    const QImage knob = DistinctPicture(23, 13);
    QTest::addRow("24-bit track shrunk") << track << QSize(80, 12);
    QTest::addRow("24-bit track turned, stretched") << track.transformed(QTransform().rotate(90)) << QSize(12, 80);
    QTest::addRow("24-bit knob") << knob << QSize(22, 12);
    QTest::addRow("24-bit, much wider") << track << QSize(997, 11);
    QTest::addRow("24-bit, shrunk more than twice") << track << QSize(37, 4);
    QTest::addRow("24-bit, one pixel") << DistinctPicture(1, 1) << QSize(40, 7);
    QTest::addRow("24-bit, to one pixel") << track << QSize(1, 1);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QByteArray name = QByteArray::number(int{format});
        QTest::addRow("format %s, shrunk", name.constData()) << DistinctWords(QSize(122, 11), format) << QSize(80, 12);
        QTest::addRow("format %s, turned", name.constData()) << DistinctWords(QSize(11, 122), format) << QSize(12, 80);
        QTest::addRow("format %s, stretched both ways", name.constData())
            << DistinctWords(QSize(30, 9), format) << QSize(413, 17);
        QTest::addRow("format %s, shrunk more than twice", name.constData())
            << DistinctWords(QSize(200, 60), format) << QSize(13, 7);
        QTest::addRow("format %s, uneven steps", name.constData())
            << DistinctWords(QSize(97, 31), format) << QSize(211, 29);
    }
}

void TestSkins::stretchTakesQtsPixels()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    NearestSampling::Clear();
    QVERIFY(NearestSampling::Takes(picture, size));
    // What Qt's own nearest-pixel scaling draws, compared as the pixmaps
    // that are drawn (premultiplied): Qt's painter takes non-premultiplied
    // pixels through premultiplied ones on the way.
    const QImage::Format words = picture.format() == QImage::Format_BGR888 ? QImage::Format_RGB32 : picture.format();
    const QImage expected = picture.convertToFormat(words)
                                .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Twice: learnt, then remembered.
    for (int round = 0; round < 2; ++round) {
        const QImage made = NearestSampling::Scaled(picture, size);
        QCOMPARE(made.size(), size);
        QCOMPARE(made.format(), words);
        QCOMPARE(made.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
    // Pixels copied, not taken through another format: every result pixel is
    // a pixel of the picture as it was.
    const QImage made = NearestSampling::Scaled(picture, size).convertToFormat(QImage::Format_ARGB32);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const NearestSampling::TMaps &maps = NearestSampling::MapsFor(words, picture.size(), size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(made.pixel(x, y), source.pixel(maps.Columns[x], maps.Rows[y]));
    }
}

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
