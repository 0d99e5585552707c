// The quarter turn of the pictures, checked against a closed-form statement of
// its outcome and against the point-by-point evaluation, and the orientation
// switch that uses it.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "GlyphRotation.h"
#include "QuarterTurn24.h"
#include "TurnedPictures.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TrackBar.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <set>

using namespace Tessamar;

namespace {
// The smallest power of two above m (0 for 0).
int P(int m)
{
    // Doubling starts at 1 and stops at the first power beyond m, so P(1) = 2, P(6) = 8 and P(8) =
    // 16. m has to stay below 2^30, or the last doubling leaves the range of int.
    int power = 1;
    while (m > 0 && power <= m)
        power *= 2;
    // The loop leaves 1 for m = 0, so that case is mapped to 0 here. The limits below then become
    // "greater than 0" for pictures one pixel wide or high.
    return m == 0 ? 0 : power;
}

// What the turn of a w x h picture shows at result pixel (x, y): the
// picture's pixel (column, row), or nothing (background) for the three cases
// where the point falls on the margin or the tiny cosine pulls it off.
bool ShowsPicturePixel(int w, int h, int x, int y, int &column, int &row)
{
    // For odd w this is w - 1 - y, so the columns run from the last to the first. For even w it is
    // w - y: result row 0 asks for column w, which does not exist, and picture column 0 is not
    // shown at all.
    column = 2 * (w / 2) - y;
    row = x;
    // Met only for even w, in result row 0. A caller must not read the picture when false comes
    // back, because column is then outside it.
    if (column == w)
        return false;
    // The last result row of an odd-width picture. For 13 x 23, w / 2 = 6 gives P = 8 and h / 2 =
    // 11, so the pixels with x - 11 > 8, that is x = 20 to 22, show background.
    if (column == 0 && w % 2 == 1 && x - h / 2 > P(w / 2))
        return false;
    // The first result column. For 23 x 13, h / 2 = 6 gives P = 8 and w / 2 = 11, so the pixels
    // from y = 20 down show background.
    if (x == 0 && y - w / 2 > P(h / 2))
        return false;
    return true;
}

// The colour the tests pass to the turn as background. The picture has to have at least one row,
// since the last one is read.
TColor BottomLeft(const QImage &picture)
{
    return ColorAt(picture, 0, picture.height() - 1);
}

// Compares two images pixel for pixel and names the first difference.
void CompareImages(const QImage &actual, const QImage &expected, const QString &what)
{
    // The sizes are compared first because the loops read both images at the coordinates of the
    // expected one. A failed check returns from this helper only: the failure is recorded, but the
    // calling test runs on.
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (ColorAt(actual, x, y) != ColorAt(expected, x, y))
                QFAIL(qPrintable(QStringLiteral("%1: pixel (%2, %3) differs").arg(what).arg(x).arg(y)));
        }
    }
}

// A slider of 80 x 12 at position 50 of 100 with a thumb and a track picture, on a form that is
// shown on request. Thumb and Track keep the pictures as they were before any turn, so a test can
// compute from them what a switch must give.
struct SwitchFixture {
    // Declared before Slider, because members are initialised in this order and the slider's
    // constructor receives the form's address.
    QWidget Form;
    TSlideBar *Slider;
    QImage Thumb = DistinctPicture(23, 13);
    QImage Track = DistinctPicture(122, 11);

    explicit SwitchFixture(bool show) : Slider(new TSlideBar(&Form))
    {
        // Width and height differ, so a switch that swaps them shows in the geometry: 80 x 12
        // becomes 12 x 80.
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap thumb = BitmapOf(Thumb);
        const TBitmap track = BitmapOf(Track);
        Slider->SetButtonGlyph(&thumb);
        Slider->SetBGroundGlyph(&track);
        if (show) {
            Form.resize(240, 120);
            Form.show();
            Form.activateWindow();
            // Messages, focus and painting are tested on an active window, so the wait comes
            // before the test body. A failure here leaves only the constructor, with the failure
            // recorded.
            QVERIFY(QTest::qWaitForWindowActive(&Form));
        }
    }
    // Reads the picture the slider holds at the moment of the call, so it has to be called again
    // after a switch.
    QImage ThumbPicture() const { return ThumbImage(*Slider)->Picture()->Graphic()->Image(); }
    QImage TrackPicture() const { return TrackImage(*Slider)->Picture()->Graphic()->Image(); }
};

// Gives access to the style bits and the orientation of the native control behind the slider. The
// result is null if the handle is no TTrackBar, and the tests use it without asking, so call it
// only where the slider has such a window.
TTrackBar *NativeOf(TSlideBar *slider)
{
    return dynamic_cast<TTrackBar *>(slider->Handle());
}
} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows for the one it is named after. The choice of vector instructions and the remembered
// turned pictures outlive a single slot, so tests that depend on them set or clear them first.
class TestRotation : public QObject
{
    Q_OBJECT

private slots:
    void everySmallSizeFollowsClosedForm();
    void bordersClosedFormEqualsEvaluation_data();
    void bordersClosedFormEqualsEvaluation();
    void fastTurnEqualsPointByPoint_data();
    void fastTurnEqualsPointByPoint();
    void listedPictures_data();
    void listedPictures();
    void repeatedTurns();
    void switchOnVisibleSlider();
    void switchBackDropsVerticalStyle();
    void windowShowsTheSwitchedSlider_data();
    void windowShowsTheSwitchedSlider();
    void currentValueChangesNothing();
    void whileLoadingOnlyStores();
    void withoutWindowNothingIsSent();
    void squareSliderStillTurnsAndRebuilds();
    void otherPixelFormatsAreDrawnOverBackground();
    void alphaPicturesKeepAlpha_data();
    void alphaPicturesKeepAlpha();
    void switchKeepsAlphaAndRatio();
    void tooLargePictureKeepsOldOne();
    void largePictureMemoryIsReused();
    void switchesComeRoundToTheSameImages_data();
    void switchesComeRoundToTheSameImages();
    void changedPictureIsTurnedAnew();
};

void TestRotation::everySmallSizeFollowsClosedForm()
{
    for (int w = 1; w <= 64; ++w) {
        for (int h = 1; h <= 64; ++h) {
            const QImage picture = DistinctPicture(w, h);
            const TColor background = BottomLeft(picture);
            const QImage turned = GlyphRotation::Turn(picture, background);
            // The result is h wide and w high, which is why the loops below let y run to w and x
            // to h.
            QCOMPARE(turned.size(), QSize(h, w));
            for (int y = 0; y < w; ++y) {
                for (int x = 0; x < h; ++x) {
                    int column = 0;
                    int row = 0;
                    const TColor expected =
                        ShowsPicturePixel(w, h, x, y, column, row) ? ColorAt(picture, column, row) : background;
                    // Reports the picture size along with the pixel, since one run goes through 64
                    // * 64 = 4096 sizes.
                    if (ColorAt(turned, x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("%1 x %2: pixel (%3, %4)").arg(w).arg(h).arg(x).arg(y)));
                }
            }
        }
    }
}

void TestRotation::bordersClosedFormEqualsEvaluation_data()
{
    QTest::addColumn<QSize>("size");
    // A default QSize is empty, and the test takes that as the sign to go through the whole range
    // rather than one size.
    QTest::addRow("every size up to 128 x 128") << QSize();
    for (const QSize &large :
         {QSize(4096, 64), QSize(64, 4096), QSize(1023, 1025), QSize(122, 11), QSize(4097, 3), QSize(3, 4097)})
        QTest::addRow("%d x %d", large.width(), large.height()) << large;
}

void TestRotation::bordersClosedFormEqualsEvaluation()
{
    // The fast turn decides its border pixels in closed form; here every
    // border pixel is evaluated point by point in the extended format (with
    // the x87 unit's sine, cosine and result size where it is there) and
    // must show the same.
    QFETCH(QSize, size);
    std::vector<QSize> sizes;
    if (size.isEmpty()) {
        for (int w = 1; w <= 128; ++w)
            for (int h = 1; h <= 128; ++h)
                sizes.emplace_back(w, h);
    } else {
        sizes.push_back(size);
    }
    for (const QSize &each : sizes) {
        const int w = each.width();
        const int h = each.height();
        const QSize resultSize = GlyphRotation::DestinationSize(w, h);
        QCOMPARE(resultSize, QSize(h, w));
        // Compares the border decisions as a whole before any pixel is looked at, so a mismatch
        // here points at the decisions and not at the copying of pixels.
        QCOMPARE(GlyphRotation::Borders(w, h), GlyphRotation::EvaluatedBorders(w, h));
        const QImage picture = DistinctPicture(w, h);
        const TColor background = BottomLeft(picture);
        const QImage turned = GlyphRotation::Turn(picture, background);
        // The lambda works on the variables of the current size by reference. A failure inside it
        // returns from the lambda only, so the remaining border pixels are still visited.
        auto check = [&](int x, int y) {
            int column = 0;
            int row = 0;
            // The evaluated point can lie just beyond the picture, as column w does for even w in
            // result row 0. The upper bounds are therefore tested before the picture is read, and
            // such a point counts as background.
            const bool shows = GlyphRotation::LiteralSource(x, y, w, h, resultSize, column, row);
            const TColor expected = shows && column < w && row < h ? ColorAt(picture, column, row) : background;
            if (ColorAt(turned, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 x %2: pixel (%3, %4)").arg(w).arg(h).arg(x).arg(y)));
        };
        // Column 0, the top row and the bottom row are walked because the three background cases
        // of ShowsPicturePixel lie there; the right-hand column has no case of its own. For 4096 x
        // 64 that makes 4096 + 2 * 63 = 4222 pixels instead of 262144.
        for (int y = 0; y < w; ++y)
            check(0, y);
        // Starts at 1 because both corners of column 0 have been checked by the loop before.
        for (int x = 1; x < h; ++x) {
            check(x, 0);
            check(x, w - 1);
        }
    }
}

void TestRotation::fastTurnEqualsPointByPoint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("vector");
    // Both ways of moving the pixels, where the processor has vector instructions.
    for (const bool vector : {true, false}) {
        // Goes into the row name, so a failing row tells which way of moving the pixels was used.
        const char *way = vector ? "vector" : "scalar";
        QTest::addRow("every size up to 64 x 64, %s", way) << QSize() << vector;
        QTest::addRow("4096 x 64, %s", way) << QSize(4096, 64) << vector;
        QTest::addRow("64 x 4096, %s", way) << QSize(64, 4096) << vector;
        QTest::addRow("1023 x 1025, %s", way) << QSize(1023, 1025) << vector;
        // Results of 8 MiB and more go out through a buffer, in whole lines;
        // from 32 MiB on their rows are padded.
        QTest::addRow("2049 x 1367, %s", way) << QSize(2049, 1367) << vector;
        // Both large sizes lie just past their limit. Turned, 2049 x 1367 has rows of 4101 bytes,
        // 4104 when rounded up to four, and 2049 of them make 8409096 bytes against 8388608 for 8
        // MiB. Here 8196 * 4096 = 33570816 stands against 33554432 for 32 MiB.
        QTest::addRow("4096 x 2731, %s", way) << QSize(4096, 2731) << vector;
    }
}

void TestRotation::fastTurnEqualsPointByPoint()
{
    QFETCH(QSize, size);
    QFETCH(bool, vector);
    QuarterTurn24::UseVectorInstructions(vector);
    // The setting belongs to the process and not to this test. The guard puts it back on every way
    // out, including the early return of a failed check, so that later tests do not run on with
    // the scalar way.
    const auto restore = qScopeGuard([] { QuarterTurn24::UseVectorInstructions(true); });
    std::vector<QSize> sizes;
    if (size.isEmpty()) {
        for (int w = 1; w <= 64; ++w)
            for (int h = 1; h <= 64; ++h)
                sizes.emplace_back(w, h);
    } else {
        sizes.push_back(size);
    }
    for (const QSize &each : sizes) {
        const QImage picture = DistinctPicture(each.width(), each.height());
        const TColor background = BottomLeft(picture);
        const QImage fast = GlyphRotation::Turn(picture, background);
        // The same turn by the point-by-point evaluation. Unlike the border test, this one
        // compares whole images, so wrongly moved pixels in the interior show up as well.
        const QImage literal = GlyphRotation::TurnLiteral(picture, background);
        if (fast != literal)
            CompareImages(fast, literal, QStringLiteral("%1 x %2").arg(each.width()).arg(each.height()));
    }
}

void TestRotation::listedPictures_data()
{
    using Pixels = std::vector<QPoint>;
    // Both ends are included: column(0, 20, 22) gives the three points (0, 20), (0, 21) and (0,
    // 22).
    auto column = [](int x, int from, int to) {
        Pixels pixels;
        for (int y = from; y <= to; ++y)
            pixels.emplace_back(x, y);
        return pixels;
    };
    auto row = [](int y, int from, int to) {
        Pixels pixels;
        for (int x = from; x <= to; ++x)
            pixels.emplace_back(x, y);
        return pixels;
    };
    // Takes the first list by value, so it can append to its own copy and return that.
    auto join = [](Pixels a, const Pixels &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Pixels>("background"); // result pixels that keep the background colour
    // The pixel lists are written out by hand and not computed with ShowsPicturePixel, so they
    // also check that function's formula. Here y - 11 > P(6) = 8 holds from y = 20.
    QTest::addRow("23 x 13 knob") << QSize(23, 13) << column(0, 20, 22);
    // The last row shows picture column 2 * 6 - 12 = 0, and x - 11 > P(6) = 8 holds from x = 20.
    QTest::addRow("13 x 23") << QSize(13, 23) << row(12, 20, 22);
    // The even width leaves the whole of row 0 as background, because it asks for column 122. In
    // column 0 the limit is y - 61 > P(5) = 8, so the background starts at y = 70.
    QTest::addRow("122 x 11 track") << QSize(122, 11) << join(row(0, 0, 10), column(0, 70, 121));
    // With h / 2 = 0 the limit is P(0) = 0, so the background starts directly below the middle: y
    // - 4 > 0 from y = 5.
    QTest::addRow("9 x 1") << QSize(9, 1) << column(0, 5, 8);
    // Two cases meet in the single column: y = 0 asks for column 8 of an 8 pixel wide picture, and
    // y - 4 > 0 holds from y = 5.
    QTest::addRow("8 x 1") << QSize(8, 1) << join(column(0, 0, 0), column(0, 5, 7));
    // Here w / 2 = 0 and P(0) = 0, so in the only row x - 4 > 0 holds from x = 5.
    QTest::addRow("1 x 9") << QSize(1, 9) << row(0, 5, 8);
    // Only the even width counts here. The other limit, y - 2 > P(2) = 4, would need y = 7, and
    // the result ends at y = 3.
    QTest::addRow("4 x 4") << QSize(4, 4) << row(0, 0, 3);
    // The one pixel maps to itself: its column is 0 and neither difference exceeds 0.
    QTest::addRow("1 x 1") << QSize(1, 1) << Pixels{};
}

void TestRotation::listedPictures()
{
    QFETCH(QSize, size);
    QFETCH(std::vector<QPoint>, background);
    const int w = size.width();
    const QImage picture = DistinctPicture(w, size.height());
    const TColor backgroundColor = BottomLeft(picture);
    const QImage turned = GlyphRotation::Turn(picture, backgroundColor);
    QCOMPARE(turned.size(), size.transposed());
    QCOMPARE(turned.format(), QImage::Format_BGR888);
    // Pairs rather than QPoint, because std::set needs an ordering and QPoint has none.
    const std::set<std::pair<int, int>> kept = [&] {
        std::set<std::pair<int, int>> set;
        for (const QPoint &p : background)
            set.emplace(p.x(), p.y());
        return set;
    }();
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // Every other pixel is the picture's column 2 * (w div 2) - y, row x.
            const TColor expected = kept.count({x, y}) ? backgroundColor : ColorAt(picture, 2 * (w / 2) - y, x);
            // The list is asked first. For an even width it has to name all of row 0, or the
            // formula would read column w, outside the picture.
            QVERIFY2(ColorAt(turned, x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestRotation::repeatedTurns()
{
    SwitchFixture fixture(false);
    // Pixels lost in one turn are carried along by the next ones, so the background colours of all
    // turns so far are collected and not just the last.
    std::set<TColor> backgrounds{BottomLeft(fixture.Thumb)};
    auto switchOnce = [&] {
        // Has to be read before the switch, since a turn takes its background from the picture it
        // starts from.
        backgrounds.insert(BottomLeft(fixture.ThumbPicture()));
        fixture.Slider->SetOrientation(fixture.Slider->Orientation() == trHorizontal ? trVertical : trHorizontal);
    };
    // Each pixel is the expected one unless a turn set it to its background colour.
    auto check = [&](auto expectedAt) {
        const QImage now = fixture.ThumbPicture();
        QCOMPARE(now.size(), fixture.Thumb.size());
        int replaced = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const TColor actual = ColorAt(now, x, y);
                // A pixel that differs is accepted only if it has one of the collected background
                // colours; any other colour means it was moved wrongly.
                if (actual != expectedAt(x, y)) {
                    QVERIFY(backgrounds.count(actual));
                    ++replaced;
                }
            }
        }
        // Bounds the accepted differences, so that a picture filled with background colour cannot
        // pass. A turn of 23 x 13 or 13 x 23 loses 3 pixels, so four turns lose at most 12, well
        // under 23 + 13 = 36.
        QVERIFY(replaced < now.width() + now.height());
    };
    const int w = fixture.Thumb.width();
    const int h = fixture.Thumb.height();
    switchOnce();
    switchOnce();
    // Switching back does not undo the first turn but turns on in the same direction, so two
    // switches give a half turn. Both sides are odd, hence the plain w - 1 - x and h - 1 - y
    // without a shift by one.
    check([&](int x, int y) { return ColorAt(fixture.Thumb, w - 1 - x, h - 1 - y); }); // upside down
    switchOnce();
    switchOnce();
    // Four quarter turns make a full one, so the pixels that were kept are back in their first
    // places.
    check([&](int x, int y) { return ColorAt(fixture.Thumb, x, y); });
    QCOMPARE(fixture.Slider->Orientation(), trHorizontal);
}

void TestRotation::switchOnVisibleSlider()
{
    SwitchFixture fixture(true);
    TSlideBar *slider = fixture.Slider;
    slider->setFocus();
    QVERIFY(slider->hasFocus());
    // The recorder and the log start after the set-up, so they hold only what the switch itself
    // causes.
    ChangeRecorder changes(slider);
    MessageLog log(slider);

    slider->SetOrientation(trVertical);

    // The top left corner stays where it was, and width and height change places.
    QCOMPARE(slider->geometry(), QRect(10, 10, 12, 80));
    CompareImages(fixture.ThumbPicture(), GlyphRotation::Turn(fixture.Thumb, BottomLeft(fixture.Thumb)), "thumb");
    CompareImages(fixture.TrackPicture(), GlyphRotation::Turn(fixture.Track, BottomLeft(fixture.Track)), "track");
    QCOMPARE(NativeOf(slider)->Style() & TBS_VERT, TBS_VERT);
    QCOMPARE(NativeOf(slider)->Orientation(), Qt::Vertical);
    // Makes sure the message is there before its index is used; a missing entry would give -1 as
    // the start of the slice.
    QVERIFY(log.Lines().contains("TBM_SETPAGESIZE 0 2"));
    const qsizetype created = log.Lines().indexOf("TBM_SETPAGESIZE 0 2");
    // The range has to be set before the position, and the slice checks that these five messages
    // follow each other in exactly this order.
    QCOMPARE(log.Lines().mid(created, 5),
             (QStringList{"TBM_SETPAGESIZE 0 2", "TBM_SETRANGEMIN 0 0", "TBM_SETRANGEMAX 0 100", "TBM_SETPOS 1 50",
                          "TBM_SETTICFREQ 1 1"}));
    QVERIFY(slider->hasFocus());
    // The last layout sized the thumb from the turned 13 x 23 picture.
    QCOMPARE(ThumbImage(*slider)->geometry(), QRect(0, 30, 12, 21));
    // Without this the loop below would pass on an empty list and prove nothing.
    QVERIFY(!changes.Calls.empty());
    for (const ChangeCall &call : changes.Calls)
        QCOMPARE(call, (ChangeCall{50, slider}));
}

void TestRotation::switchBackDropsVerticalStyle()
{
    SwitchFixture fixture(true);
    fixture.Slider->SetOrientation(trVertical);
    fixture.Slider->SetOrientation(trHorizontal);
    QCOMPARE(NativeOf(fixture.Slider)->Style() & TBS_VERT, 0u);
    QCOMPARE(fixture.Slider->geometry(), QRect(10, 10, 80, 12));
    // The same numbers as in the vertical case with the axes exchanged: height 12 gives a 21 pixel
    // long thumb, starting at 30.
    QCOMPARE(ThumbImage(*fixture.Slider)->geometry(), QRect(30, 0, 21, 12));
}

void TestRotation::windowShowsTheSwitchedSlider_data()
{
    QTest::addColumn<int>("switches");
    QTest::addColumn<bool>("keepBounds");
    QTest::addRow("one switch") << 1 << false;
    QTest::addRow("there and back") << 2 << false;
    QTest::addRow("five switches") << 5 << false;
    // setOrientation and SetOrientation differ in more than the first letter: this one leaves the
    // bounds as they are, while the other swaps width and height.
    QTest::addRow("Qt's setOrientation, bounds kept") << 1 << true;
    QTest::addRow("Qt's setOrientation, there and back") << 2 << true;
}

void TestRotation::windowShowsTheSwitchedSlider()
{
    QFETCH(int, switches);
    QFETCH(bool, keepBounds);
    SwitchFixture fixture(true);
    TSlideBar *slider = fixture.Slider;
    // A label that the slider's turn uncovers and covers, kept up to date.
    auto *label = new QLabel(QStringLiteral("50"), &fixture.Form);
    label->setGeometry(40, 30, 60, 20);
    label->show();
    slider->OnChange = [label](int position, QObject *) { label->setText(QString::number(position)); };
    // Lets the pending painting finish, so the switches start from a window that is completely
    // drawn.
    QCoreApplication::processEvents();
    for (int i = 0; i < switches; ++i) {
        // Taken anew in each round, so the rounds alternate between the orientations, starting
        // with vertical.
        const bool vertical = slider->Orientation() == trHorizontal;
        if (keepBounds)
            slider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        else
            slider->SetOrientation(vertical ? trVertical : trHorizontal);
        // Painting after each switch, and not once at the end, lets leftovers of an earlier state
        // stay visible if an area was not repainted.
        QCoreApplication::processEvents();
    }
    // What the window shows, where the slider was and where it is, is what
    // a full paint of the window draws.
    QWidget &form = fixture.Form;
    // grabWindow reads what is on the screen, while grab draws the widgets afresh. Both are
    // brought to one format, because the comparison of images would otherwise fail on the format
    // alone.
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, full);
}

void TestRotation::currentValueChangesNothing()
{
    SwitchFixture fixture(true);
    HWND before = fixture.Slider->Handle();
    ChangeRecorder changes(fixture.Slider);
    MessageLog log(fixture.Slider);
    // The fixture's slider is horizontal from the start, so this sets the value it already has.
    fixture.Slider->SetOrientation(trHorizontal);
    QVERIFY(log.Messages.empty());
    QVERIFY(changes.Calls.empty());
    QCOMPARE(fixture.Slider->Handle(), before);
    QCOMPARE(fixture.ThumbPicture(), fixture.Thumb);
}

void TestRotation::whileLoadingOnlyStores()
{
    SwitchFixture fixture(false);
    fixture.Slider->BeginLoading();
    fixture.Slider->SetOrientation(trVertical);
    fixture.Slider->Loaded();
    QCOMPARE(fixture.Slider->Orientation(), trVertical);
    // Only the stored orientation has changed: the bounds are not swapped and the pictures are not
    // turned, neither by the setter nor by Loaded.
    QCOMPARE(fixture.Slider->geometry(), QRect(10, 10, 80, 12));
    QCOMPARE(fixture.ThumbPicture(), fixture.Thumb);
    QCOMPARE(fixture.TrackPicture(), fixture.Track);
    QVERIFY(!fixture.Slider->HandleAllocated());
}

void TestRotation::withoutWindowNothingIsSent()
{
    SwitchFixture fixture(false);
    MessageLog log(fixture.Slider);
    fixture.Slider->SetOrientation(trVertical);
    QVERIFY(log.Messages.empty());
    QVERIFY(!fixture.Slider->HandleAllocated());
    // Swapping the bounds and turning the pictures do not depend on a window; only the messages
    // do.
    QCOMPARE(fixture.Slider->geometry(), QRect(10, 10, 12, 80));
    QCOMPARE(fixture.ThumbPicture().size(), QSize(13, 23));
    // The first window is created with the current orientation.
    fixture.Form.show();
    QCOMPARE(NativeOf(fixture.Slider)->Style() & TBS_VERT, TBS_VERT);
    QCOMPARE(ThumbImage(*fixture.Slider)->geometry(), QRect(0, 30, 12, 21));
}

void TestRotation::squareSliderStillTurnsAndRebuilds()
{
    SwitchFixture fixture(true);
    fixture.Slider->SetBounds(10, 10, 40, 40);
    // Taken after SetBounds, so that only the switch can account for a different handle.
    HWND before = fixture.Slider->Handle();
    MessageLog log(fixture.Slider);
    fixture.Slider->SetOrientation(trVertical);
    // Swapping equal sides changes nothing, so the geometry cannot tell whether the switch took
    // place. The turned picture and the messages have to show it.
    QCOMPARE(fixture.Slider->geometry(), QRect(10, 10, 40, 40));
    QCOMPARE(fixture.ThumbPicture().size(), QSize(13, 23));
    QCOMPARE(log.Lines().first(), QStringLiteral("TBM_SETPAGESIZE 0 2"));
    // A new window may get the address of the one just released, so an equal handle alone does not
    // prove that nothing was rebuilt. The vertical style is accepted as evidence too.
    QVERIFY(fixture.Slider->Handle() != before || NativeOf(fixture.Slider)->Style() & TBS_VERT);
}

void TestRotation::otherPixelFormatsAreDrawnOverBackground()
{
    // A picture with an alpha channel that lets nothing show through, and one
    // with a palette.
    QImage opaqueArgb = DistinctPicture(5, 3).convertToFormat(QImage::Format_ARGB32);
    QImage indexed = DistinctPicture(5, 3).convertToFormat(QImage::Format_Indexed8);

    for (const QImage &picture : {opaqueArgb, indexed}) {
        TSlideBar slider;
        const TBitmap bitmap = BitmapOf(picture);
        slider.SetButtonGlyph(&bitmap);
        slider.SetOrientation(trVertical);
        // What Qt gives when it draws the picture over its bottom-left colour.
        QImage expectedSource(picture.size(), QImage::Format_BGR888);
        const QColor bottomLeft = picture.pixelColor(0, picture.height() - 1);
        // Filled before the drawing, so the background colour lies beneath the picture.
        expectedSource.fill(bottomLeft);
        // The temporary painter is destroyed at the end of the statement, so the drawing is
        // finished before the image is read below.
        QPainter(&expectedSource).drawImage(0, 0, picture);
        const QImage turned = ThumbImage(slider)->Picture()->Graphic()->Image();
        QCOMPARE(turned.format(), QImage::Format_BGR888);
        CompareImages(turned, GlyphRotation::Turn(expectedSource, BottomLeft(expectedSource)), "converted");
    }
}

namespace {
// Every pixel a different colour and a different alpha, some fully transparent.
QImage DistinctAlphaPicture(int width, int height, QImage::Format format)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // A running number of the pixel. The factors below are odd, so each channel goes
            // through all 256 values before it repeats, and alpha is 0 for n = 0 and again for n =
            // 256.
            const int n = row * width + column;
            picture.setPixel(column, row, qRgba(n * 7 % 256, n * 13 % 256, n * 29 % 256, n * 37 % 256));
        }
    }
    // The picture is filled as ARGB32, where setPixel takes the colour as it stands, and only then
    // converted, so all formats start from the same values.
    return picture.convertToFormat(format);
}

// The closed form of the turn with alpha: the same pixels as the 24-bit
// turn, transparent where that shows the background colour.
void CompareWithClosedForm(const QImage &picture, const QImage &turned, const QString &what)
{
    const int w = picture.width();
    const int h = picture.height();
    QCOMPARE(turned.size(), QSize(h, w));
    for (int y = 0; y < w; ++y) {
        for (int x = 0; x < h; ++x) {
            int column = 0;
            int row = 0;
            // 0 is transparent black. The picture is read only if the function returned true,
            // since column may otherwise be w.
            const QRgb expected = ShowsPicturePixel(w, h, x, y, column, row) ? picture.pixel(column, row) : 0;
            if (turned.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("%1, %2 x %3: pixel (%4, %5)").arg(what).arg(w).arg(h).arg(x).arg(y)));
        }
    }
}
} // namespace

void TestRotation::alphaPicturesKeepAlpha_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("vector");
    // Both ways of moving the pixels, where the processor has vector instructions.
    for (const bool vector : {true, false}) {
        const char *way = vector ? "vector" : "scalar";
        QTest::addRow("ARGB32, %s", way) << QImage::Format_ARGB32 << vector;
        QTest::addRow("premultiplied, %s", way) << QImage::Format_ARGB32_Premultiplied << vector;
        QTest::addRow("RGBA8888, turned as ARGB32, %s", way) << QImage::Format_RGBA8888 << vector;
    }
}

void TestRotation::alphaPicturesKeepAlpha()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, vector);
    QuarterTurn24::UseVectorInstructions(vector);
    const auto restore = qScopeGuard([] { QuarterTurn24::UseVectorInstructions(true); });
    // Forgets the turns of earlier rows, so the pictures here go through the way of moving pixels
    // chosen above.
    TurnedPictures::Clear();
    std::vector<QSize> sizes;
    for (int w = 1; w <= 17; ++w)
        for (int h = 1; h <= 17; ++h)
            sizes.emplace_back(w, h);
    for (const QSize &size :
         {QSize(23, 13), QSize(13, 23), QSize(122, 11), QSize(64, 65), QSize(300, 7), QSize(97, 70)})
        sizes.push_back(size);
    // The format the turn is expected to return: RGBA8888 comes back as ARGB32, the other two as
    // they were given.
    const QImage::Format kept = format == QImage::Format_RGBA8888 ? QImage::Format_ARGB32 : format;
    for (const QSize &size : sizes) {
        const QImage picture = DistinctAlphaPicture(size.width(), size.height(), format);
        const TBitmap bitmap = BitmapOf(picture);
        const QImage turned = GlyphRotation::TurnPicture(bitmap);
        QCOMPARE(turned.format(), kept);
        // Compared as stored, so premultiplied pixels come back exactly.
        CompareWithClosedForm(picture.convertToFormat(kept), turned, QStringLiteral("turn"));
    }
}

void TestRotation::switchKeepsAlphaAndRatio()
{
    // A thumb at device pixel ratio 2 with transparent corners.
    QImage thumb = DistinctAlphaPicture(46, 26, QImage::Format_ARGB32);
    // 46 x 26 pixels at ratio 2 take up 23 x 13 units on the slider. The turn has to work on the
    // pixels and carry the ratio over.
    thumb.setDevicePixelRatio(2.0);
    TSlideBar slider;
    slider.SetBounds(0, 0, 80, 13);
    const TBitmap bitmap = BitmapOf(thumb);
    slider.SetButtonGlyph(&bitmap);
    slider.SetOrientation(trVertical);
    const QImage turned = ThumbImage(slider)->Picture()->Graphic()->Image();
    QCOMPARE(turned.devicePixelRatio(), 2.0);
    QImage plain = thumb;
    // A ratio of 1 on the copy leaves its pixels untouched; the closed form counts in pixels.
    plain.setDevicePixelRatio(1.0);
    CompareWithClosedForm(plain, turned, QStringLiteral("switch"));
    // Four switches: every pixel the turns kept is back in its place.
    for (int i = 0; i < 3; ++i)
        slider.SetOrientation(slider.Orientation() == trVertical ? trHorizontal : trVertical);
    const QImage back = ThumbImage(slider)->Picture()->Graphic()->Image();
    QCOMPARE(back.size(), thumb.size());
    // Both sides are even, so each turn shifts by one, yet four of them cancel out. Pixel (20, 10)
    // goes to (10, 26), (26, 16), (16, 20) and back to (20, 10), clear of the lost edges.
    QCOMPARE(back.pixel(20, 10), thumb.pixel(20, 10));
    QCOMPARE(back.devicePixelRatio(), 2.0);
}

void TestRotation::tooLargePictureKeepsOldOne()
{
    // One pixel wide and so tall that no bitmap can be that wide once turned.
    constexpr int tall = 89478485;
    QImage picture(1, tall, QImage::Format_BGR888);
    QVERIFY(!picture.isNull());
    picture.fill(Qt::gray);
    QWidget form;
    auto *slider = new TSlideBar(&form);
    slider->SetBounds(10, 10, 200, 20);
    // The track is turned first and would turn; the thumb cannot.
    const TBitmap track = BitmapOfSize(122, 11);
    slider->SetBGroundGlyph(&track);
    const TBitmap huge = BitmapOf(picture);
    slider->SetButtonGlyph(&huge);
    // Gives up the test's own hold on the large image.
    picture = QImage();
    form.resize(240, 60);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The addresses show later whether the bitmap objects were replaced, and trackPixels shows
    // whether the track was changed in place.
    const TBitmap *thumbBefore = ThumbImage(*slider)->Picture()->Graphic();
    const TBitmap *trackBefore = TrackImage(*slider)->Picture()->Graphic();
    const QImage trackPixels = trackBefore->Image();
    const INativeWindow *nativeBefore = slider->Handle();
    QSignalSpy switched(slider, &TSlideBar::orientationChanged);
    try {
        slider->SetOrientation(trVertical);
        // Reached only if the switch went through; it returns, so the checks below run only after
        // the exception.
        QFAIL("no exception");
    } catch (const EOutOfResources &error) {
        QVERIFY(error.Message().contains(QStringLiteral("bitmap")));
    }
    // Nothing of the switch happened.
    QCOMPARE(slider->Orientation(), trHorizontal);
    QCOMPARE(slider->geometry(), QRect(10, 10, 200, 20));
    QCOMPARE(ThumbImage(*slider)->Picture()->Graphic(), thumbBefore);
    QCOMPARE(thumbBefore->Height(), tall);
    // The track is the telling case: its turn succeeds before the thumb fails, so it would be the
    // one left turned by a switch that stopped halfway.
    QCOMPARE(TrackImage(*slider)->Picture()->Graphic(), trackBefore);
    QCOMPARE(trackBefore->Image(), trackPixels);
    QCOMPARE(slider->Handle(), nativeBefore);
    QCOMPARE(NativeOf(slider)->Style() & TBS_VERT, 0u);
    QCOMPARE(switched.count(), 0);
}

void TestRotation::largePictureMemoryIsReused()
{
    // A picture of 48 MiB: turning it back and forth writes into the memory
    // the picture before last left, not into fresh pages.
    const uchar *first = nullptr;
    {
        // 4096 * 4096 * 3 bytes are the 48 MiB. The inner block ends the image's life, so its
        // memory is free again before the next request.
        const QImage image = TBitmap::NewImage(4096, 4096, QImage::Format_BGR888);
        first = image.constBits();
    }
    const QImage same = TBitmap::NewImage(4096, 4096, QImage::Format_BGR888);
    // The old address is only compared and not read, since its image is gone.
    QCOMPARE(same.constBits(), first);
    // Held by an image, the memory is not given out twice.
    const QImage another = TBitmap::NewImage(4096, 4096, QImage::Format_BGR888);
    // same is still alive here, so its memory must not be handed out a second time.
    QVERIFY(another.constBits() != same.constBits());
    QCOMPARE(another.size(), QSize(4096, 4096));
}

void TestRotation::switchesComeRoundToTheSameImages_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::newRow("24-bit") << false;
    // Turns with alpha make the edge transparent, so these take longer to repeat.
    QTest::newRow("alpha") << true;
}

void TestRotation::switchesComeRoundToTheSameImages()
{
    QFETCH(bool, alpha);
    // Starts without remembered turns, so the repetition checked at the end arises from the
    // switches of this test.
    TurnedPictures::Clear();
    SwitchFixture fixture(true);
    if (alpha) {
        auto withAlpha = [](QImage image) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            // One transparent pixel is needed: a picture whose alpha channel is fully opaque is
            // turned as a 24-bit one, as otherPixelFormatsAreDrawnOverBackground shows.
            image.setPixelColor(0, 0, Qt::transparent);
            return BitmapOf(image);
        };
        const TBitmap thumb = withAlpha(fixture.Thumb);
        const TBitmap track = withAlpha(fixture.Track);
        fixture.Slider->SetButtonGlyph(&thumb);
        fixture.Slider->SetBGroundGlyph(&track);
    }
    std::vector<QImage> thumbs{fixture.ThumbPicture()};
    std::vector<QImage> tracks{fixture.TrackPicture()};
    for (int i = 0; i < 16; ++i) {
        // Each picture is what turning the one before gives, remembered or not.
        TBitmap before;
        // copy() makes a deep copy with a cache key of its own, so the expected picture is asked
        // for by a bitmap that shares nothing with the slider's.
        before.SetImage(thumbs.back().copy());
        const QImage expected = GlyphRotation::TurnPicture(before);
        fixture.Slider->SetOrientation(fixture.Slider->Orientation() == trHorizontal ? trVertical : trHorizontal);
        QCOMPARE(fixture.ThumbPicture(), expected);
        thumbs.push_back(fixture.ThumbPicture());
        tracks.push_back(fixture.TrackPicture());
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.Form));
    }
    // Once the turns repeat, the images are the very same ones (the same
    // cache key), so what was drawn from them is found again.
    for (std::size_t i = 12; i < thumbs.size(); ++i) {
        // Four turns make a full round, hence the distance of 4. The 16 switches give entries 0 to
        // 16, and comparing 12 to 16 with 8 to 12 leaves the first eight free to differ while the
        // edges still lose pixels.
        QCOMPARE(thumbs[i].cacheKey(), thumbs[i - 4].cacheKey());
        QCOMPARE(tracks[i].cacheKey(), tracks[i - 4].cacheKey());
    }
}

void TestRotation::changedPictureIsTurnedAnew()
{
    TurnedPictures::Clear();
    TBitmap picture;
    picture.SetImage(DistinctPicture(23, 13));
    const QImage first = GlyphRotation::TurnPicture(picture);
    // An equal cache key means the same image was handed out again; a second turn with equal
    // pixels would have a key of its own.
    QCOMPARE(GlyphRotation::TurnPicture(picture).cacheKey(), first.cacheKey());
    // Drawn on in place, the picture is another one and turns as such.
    picture.Canvas()->Brush().Color = clLime;
    // Columns 5 and 6 of rows 5 and 6 land at x = 5 to 6, y = 16 to 17 of the result, away from
    // the border pixels that may show background.
    picture.Canvas()->FillRect(QRect(5, 5, 2, 2));
    const QImage second = GlyphRotation::TurnPicture(picture);
    QVERIFY(second != first);
    // With the memory emptied, the next call has to turn the picture again, so the comparison sets
    // second against a fresh result, pixel by pixel.
    TurnedPictures::Clear();
    QCOMPARE(second, GlyphRotation::TurnPicture(picture));
}

// Supplies main with the application object the widgets need. The .moc file is included because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
