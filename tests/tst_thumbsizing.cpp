// Thumb sizing: the thumb spans the slider's thickness and takes its length
// from the thumb picture's proportions; the picture accessors lay it out.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QtTest>

#include <memory>

using namespace Tessamar;

namespace {
// A slider on a shown window, built the way a stored description builds one:
// placed and filled while loading, then shown.
struct Fixture {
    // Form stands before Slider because the constructor passes &Form as the slider's parent.
    // Form's destructor then deletes the slider, so no test does it.
    QWidget Form;
    TSlideBar *Slider;

    Fixture(TSlideBarOrientation orientation, QSize size, QSize thumbPicture, bool show = true)
        : Slider(new TSlideBar(&Form))
    {
        Slider->BeginLoading();
        Slider->SetBounds(10, 10, size.width(), size.height());
        Slider->SetOrientation(orientation);
        // The maximum goes first so that 50 already lies inside the range when the position is
        // set.
        Slider->SetMax(100);
        Slider->SetPosition(50);
        // A default QSize() is -1 x -1 and counts as empty, so passing it leaves the slider
        // without a thumb picture.
        if (!thumbPicture.isEmpty()) {
            const TBitmap picture = BitmapOfSize(thumbPicture.width(), thumbPicture.height());
            // The bitmap dies at the end of this block. That works because the setter keeps its
            // own copy, which writeTakesCopy checks.
            Slider->SetButtonGlyph(&picture);
        }
        Slider->Loaded();
        if (show) {
            Form.resize(240, 120);
            Form.show();
        }
    }
    // Geometry is relative to the slider, not the window: the slider stands at (10, 10), yet a
    // horizontal thumb is expected at y = 0.
    QRect Thumb() const { return ThumbImage(*Slider)->geometry(); }
};
} // namespace

// Each test builds a fresh Fixture, so no slider state passes from one test or data row to the
// next. The slots ending in _data fill the table for the slot of the same name, which runs once
// per row.
class TestThumbSizing : public QObject
{
    Q_OBJECT

private slots:
    void thumbFollowsPictureProportion_data();
    void thumbFollowsPictureProportion();
    void noThumbPictureGivesSquare_data();
    void noThumbPictureGivesSquare();
    void emptyingThumbPictureMakesSquareAtOnce();
    void zeroHighSliderGetsEmptyThumb();
    void eachResizeReportsTwice_data();
    void eachResizeReportsTwice();
    void readReturnsLiveBitmapAndLaysOutOnRead();
    void writeTakesCopy();
    void readingNeverSetPictureLeavesEmptyBitmap();
    void layoutFailureReachesApplication();
};

// Expected length is thickness times the picture's proportion, rounded, and the start is half the
// remaining travel, since 50 is the middle of 0..100. For the knob, 12 * 23 / 13 = 21.2 gives 21,
// and (80 - 21) / 2 = 29.5 gives 30.
void TestThumbSizing::thumbFollowsPictureProportion_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("slider");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("thumb");

    // The demo's eight sliders over 0..100 at 50.
    QTest::addRow("knob") << int(trHorizontal) << QSize(80, 12) << QSize(23, 13) << QRect(30, 0, 21, 12);
    // 12 * 7 / 17 = 4.9 gives 5, and the start (80 - 5) / 2 = 37.5 goes to the even 38.
    QTest::addRow("needle") << int(trHorizontal) << QSize(80, 12) << QSize(7, 17) << QRect(38, 0, 5, 12);
    QTest::addRow("ball") << int(trHorizontal) << QSize(80, 12) << QSize(9, 9) << QRect(34, 0, 12, 12);
    QTest::addRow("gem") << int(trHorizontal) << QSize(80, 12) << QSize(6, 14) << QRect(38, 0, 5, 12);
    // Upright sliders swap the roles: the width is the thickness, and the length comes from
    // picture height over width, here 12 * 23 / 13.
    QTest::addRow("knob upright") << int(trVertical) << QSize(12, 80) << QSize(13, 23) << QRect(0, 30, 12, 21);
    QTest::addRow("needle lying") << int(trVertical) << QSize(12, 80) << QSize(17, 7) << QRect(0, 38, 12, 5);
    QTest::addRow("ball upright") << int(trVertical) << QSize(12, 80) << QSize(9, 9) << QRect(0, 34, 12, 12);
    QTest::addRow("gem lying") << int(trVertical) << QSize(12, 80) << QSize(14, 6) << QRect(0, 38, 12, 5);
    // Ties and the 64-bit significand.
    QTest::addRow("12.5 ties to even") << int(trHorizontal) << QSize(80, 10) << QSize(5, 4) << QRect(34, 0, 12, 10);
    // 21 * 5 / 14 is 7.5 on paper, and a tie would go to the even 8. The expected 7 means the
    // computed value lands just under the tie, so reordering or changing the precision of the
    // arithmetic can break this row. The start, 36.5, does tie and goes to 36.
    QTest::addRow("just below 7.5") << int(trHorizontal) << QSize(80, 21) << QSize(5, 14) << QRect(36, 0, 7, 21);
    // 11 * 15 / 22 is also 7.5 on paper, but here the tie is met and goes to the even 8, leaving
    // (80 - 8) / 2 = 36.
    QTest::addRow("exactly 7.5") << int(trHorizontal) << QSize(80, 11) << QSize(15, 22) << QRect(36, 0, 8, 11);
    QTest::addRow("vertical tie") << int(trVertical) << QSize(10, 80) << QSize(4, 5) << QRect(0, 34, 10, 12);
}

void TestThumbSizing::thumbFollowsPictureProportion()
{
    QFETCH(int, orientation);
    QFETCH(QSize, slider);
    QFETCH(QSize, picture);
    QFETCH(QRect, thumb);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation), slider, picture);
    QCOMPARE(fixture.Thumb(), thumb);
}

void TestThumbSizing::noThumbPictureGivesSquare_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("slider");
    QTest::addColumn<bool>("withTrack");
    QTest::addColumn<QRect>("thumb");
    QTest::addRow("horizontal") << int(trHorizontal) << QSize(80, 12) << false << QRect(34, 0, 12, 12);
    QTest::addRow("vertical") << int(trVertical) << QSize(12, 80) << false << QRect(0, 34, 12, 12);
    // The track is 11 x 122, far from square, so a thumb that took its proportion from the track
    // would not come out as 12 x 12.
    QTest::addRow("vertical with a track") << int(trVertical) << QSize(12, 80) << true << QRect(0, 34, 12, 12);
}

void TestThumbSizing::noThumbPictureGivesSquare()
{
    QFETCH(int, orientation);
    QFETCH(QSize, slider);
    QFETCH(bool, withTrack);
    QFETCH(QRect, thumb);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation), slider, QSize());
    if (withTrack) {
        const TBitmap track = BitmapOfSize(11, 122);
        // The track is set after loading and showing, so the layout this write causes must keep
        // the thumb square too.
        fixture.Slider->SetBGroundGlyph(&track);
    }
    QCOMPARE(fixture.Thumb(), thumb);
}

void TestThumbSizing::emptyingThumbPictureMakesSquareAtOnce()
{
    Fixture fixture(trHorizontal, QSize(80, 12), QSize(23, 13));
    QCOMPARE(fixture.Thumb().size(), QSize(21, 12));
    // Null clears the picture. The next line reads the geometry with no picture read in between,
    // since such a read would itself lay out the thumb and hide a late update.
    fixture.Slider->SetButtonGlyph(nullptr);
    QCOMPARE(fixture.Thumb(), QRect(34, 0, 12, 12));
    // Clearing may leave either no graphic or an empty one; both count as no picture.
    QVERIFY(ThumbImage(*fixture.Slider)->Picture()->Graphic() == nullptr
            || ThumbImage(*fixture.Slider)->Picture()->Graphic()->Empty());
}

void TestThumbSizing::zeroHighSliderGetsEmptyThumb()
{
    // With a thickness of 0 the proportion gives a length of 0 as well, so both sides vanish
    // although a picture is set.
    Fixture fixture(trHorizontal, QSize(80, 0), QSize(23, 13));
    QCOMPARE(fixture.Thumb().size(), QSize(0, 0));
}

void TestThumbSizing::eachResizeReportsTwice_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addRow("read thumb picture") << "GetButtonGlyph";
    QTest::addRow("read track picture") << "GetBGroundGlyph";
    QTest::addRow("write thumb picture") << "SetButtonGlyph";
    QTest::addRow("write track picture") << "SetBGroundGlyph";
    QTest::addRow("new size") << "SetWidth";
    QTest::addRow("moved") << "SetLeft";
}

// Runs one cause per row and expects the same double report from each, including plain reads and a
// move that leaves the size alone.
void TestThumbSizing::eachResizeReportsTwice()
{
    QFETCH(QString, cause);
    Fixture fixture(trHorizontal, QSize(80, 12), QSize(23, 13));
    TSlideBar *slider = fixture.Slider;
    // The recorders attach only after the fixture is built, so the reports made while loading and
    // showing are not counted.
    ChangeRecorder changes(slider);
    MessageLog log(slider);
    const TBitmap picture = BitmapOfSize(9, 9);
    if (cause == QLatin1String("GetButtonGlyph"))
        slider->GetButtonGlyph();
    else if (cause == QLatin1String("GetBGroundGlyph"))
        slider->GetBGroundGlyph();
    else if (cause == QLatin1String("SetButtonGlyph"))
        slider->SetButtonGlyph(&picture);
    else if (cause == QLatin1String("SetBGroundGlyph"))
        slider->SetBGroundGlyph(&picture);
    else if (cause == QLatin1String("SetWidth"))
        slider->SetWidth(90);
    else
        slider->SetLeft(12);
    // The position stays 50 throughout: both calls repeat the value, so listeners must expect
    // reports without a change.
    QCOMPARE(changes.Calls, (std::vector<ChangeCall>{{50, slider}, {50, slider}}));
    QCOMPARE(log.Lines(), (QStringList{"TBM_SETPOS 1 50", "TBM_SETPOS 1 50"}));
}

void TestThumbSizing::readReturnsLiveBitmapAndLaysOutOnRead()
{
    Fixture fixture(trHorizontal, QSize(80, 12), QSize());
    TSlideBar *slider = fixture.Slider;
    TBitmap *live = slider->GetButtonGlyph();
    // The getter hands out the very bitmap the thumb holds, not a copy, so the caller must not
    // delete it.
    QCOMPARE(live, ThumbImage(*slider)->Picture()->Graphic());
    QCOMPARE(fixture.Thumb().size(), QSize(12, 12));
    // Filling the returned bitmap changes the picture but lays nothing out...
    live->SetImage(DistinctPicture(23, 13));
    QCOMPARE(ThumbImage(*slider)->Picture()->Width(), 23);
    QCOMPARE(fixture.Thumb().size(), QSize(12, 12));
    // ...until the next read of either picture.
    slider->GetBGroundGlyph();
    // Reading the track picture lays out the thumb as well, now from 23 x 13: 21 long, starting at
    // 30.
    QCOMPARE(fixture.Thumb(), QRect(30, 0, 21, 12));
}

void TestThumbSizing::writeTakesCopy()
{
    Fixture fixture(trHorizontal, QSize(80, 12), QSize());
    TBitmap picture = BitmapOfSize(23, 13);
    fixture.Slider->SetButtonGlyph(&picture);
    picture.SetSize(5, 5);
    // Writing raw bytes shows whether the two bitmaps still share pixel storage, which comparing
    // pointers alone would not reveal.
    picture.ScanLine(0)[0] = 0xAB;
    const TBitmap *held = ThumbImage(*fixture.Slider)->Picture()->Graphic();
    QVERIFY(held != &picture);
    QCOMPARE(held->Width(), 23);
    QCOMPARE(held->Image(), DistinctPicture(23, 13));
}

void TestThumbSizing::readingNeverSetPictureLeavesEmptyBitmap()
{
    Fixture fixture(trVertical, QSize(12, 80), QSize());
    TBitmap *bitmap = fixture.Slider->GetButtonGlyph();
    QVERIFY(bitmap);
    QVERIFY(bitmap->Empty());
    // The read creates a bitmap object but no handle, so asking for a picture that was never set
    // stays cheap and the thumb stays square.
    QVERIFY(!bitmap->HandleAllocated());
    QCOMPARE(ThumbImage(*fixture.Slider)->Picture()->Graphic(), bitmap);
    QCOMPARE(fixture.Thumb(), QRect(0, 34, 12, 12));
}

void TestThumbSizing::layoutFailureReachesApplication()
{
    Fixture fixture(trHorizontal, QSize(80, 12), QSize(23, 13));
    // Must exist before the failing resize, as it collects the messages checked below.
    ReportedErrors errors;
    fixture.Slider->OnChange = [](std::int32_t, QObject *) { throw std::runtime_error("label is gone"); };
    // The layout runs inside the platform's handling of the new size.
    fixture.Slider->SetWidth(100);
    // A new width otherwise reports two changes, yet one message is expected. The exception must
    // not leave SetWidth either, or the test would end there.
    QCOMPARE(errors.Messages, QStringList{"label is gone"});
    // A direct read propagates to its caller instead.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, fixture.Slider->GetButtonGlyph());
}

QTEST_MAIN(TestThumbSizing)
#include "tst_thumbsizing.moc"
