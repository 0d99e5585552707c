// Skins with state pictures: the thumb under the pointer, held down, and the
// thumb and track of a disabled slider show their own pictures, each falling
// back to the normal one, driven by real mouse events; the orientation
// switch turns them; the thumb keeps the size of its normal picture.

#include "TestPictures.h"

#include "GlyphRotation.h"
#include "Image.h"
#include "SlideBar.h"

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
    QPoint ThumbCentre() const { return Slider->ButtonImage()->mapTo(&Form, QPoint(6, 6)); }
    QPoint OnTrack() const { return Slider->BGroundImage()->mapTo(&Form, QPoint(5, 6)); }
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
    const QRect thumbBounds = fixture.Slider->ButtonImage()->geometry();
    auto expectThumb = [&](const QColor &state) { return withStates ? state : NormalThumb; };
    auto expectTrack = [&](const QColor &state) { return withStates ? state : NormalTrack; };

    QCOMPARE(fixture.Shown(fixture.ThumbCentre()), NormalThumb);
    // The pointer over the thumb.
    QTest::mouseMove(fixture.Window(), fixture.ThumbCentre());
    QTRY_COMPARE(fixture.Shown(fixture.ThumbCentre()), expectThumb(HotThumb));
    QCOMPARE(fixture.Slider->ButtonImage()->geometry(), thumbBounds);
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
        QCOMPARE(after.pixelColor(fixture.Slider->ButtonImage()->geometry().center()),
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

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
