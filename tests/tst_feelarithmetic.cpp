// The feel's arithmetic as numbers: where a dragged handle's value lands
// (on whole pixels exactly QStyle's, between them rounded alike), snapping
// and the detent, trackpad pixels, and the fine drag's units.

#include "FeelArithmetic.h"
#include "FineAdjustment.h"
#include "PixelScrolling.h"
#include "Snapping.h"

#include <QStyle>
#include <QtTest>

#include <climits>

using namespace Tessamar;

// Registers SliderTrack with Qt's meta-type system so that a data table can hold it as a column.
// The macro specialises a template, so it has to stand outside the anonymous namespace and ahead
// of the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(SliderTrack)

namespace {
// A track 200 pixels long from 10, over 0..1000: 5 values a pixel.
SliderTrack Track(bool upsideDown = false)
{
    return SliderTrack{10, 200, 0, 1000, upsideDown};
}
} // namespace

// Only numbers are checked here; no slider and no window is created. Each function ending in _data
// fills the table for the test of the same name, which Qt Test runs once per row. The name and
// type given to addColumn must match the QFETCH exactly.
class TestFeelArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void valueAtUnits_data();
    void valueAtUnits();
    void wholePixelsAreQStylesValues();
    void snappedValue_data();
    void snappedValue();
    void detent_data();
    void detent();
    void pixelDeltaAlong_data();
    void pixelDeltaAlong();
    void pixelScrollingGathersWholeSteps();
    void fineDragGoesOnFromWhereItIs();
    void fineStep_data();
    void fineStep();
};

// Units are pixels times the factor, so 105 units at factor 10 mean pixel 10.5. Less the start of
// 10 that is half a pixel, or 2.5 values, and halves round up to 3.
void TestFeelArithmetic::valueAtUnits_data()
{
    QTest::addColumn<SliderTrack>("track");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<int>("expected");
    QTest::addRow("at the start") << Track() << qint64{100} << qint64{10} << 0;
    QTest::addRow("a whole pixel in") << Track() << qint64{110} << qint64{10} << 5;
    QTest::addRow("half a pixel in") << Track() << qint64{105} << qint64{10} << 3;
    // Pixel 110.1 is 100.1 pixels in, which makes 500.5 and rounds to 501.
    QTest::addRow("a tenth past the middle") << Track() << qint64{1101} << qint64{10} << 501;
    QTest::addRow("half past the middle") << Track() << qint64{1105} << qint64{10} << 503;
    QTest::addRow("before the start") << Track() << qint64{-55} << qint64{10} << 0;
    QTest::addRow("past the end") << Track() << qint64{2155} << qint64{10} << 1000;
    // The offset is rounded before it is mirrored: 2.5 becomes 3 and 1000 - 3 gives 997. Rounding
    // 997.5 itself upwards would give 998.
    QTest::addRow("upside down, half a pixel in") << Track(true) << qint64{105} << qint64{10} << 997;
    // With a room of 0 there is no length to divide by, and the minimum is the answer.
    QTest::addRow("no room") << SliderTrack{0, 0, 0, 10, false} << qint64{3} << qint64{10} << 0;
}

void TestFeelArithmetic::valueAtUnits()
{
    QFETCH(SliderTrack, track);
    QFETCH(qint64, units);
    QFETCH(qint64, factor);
    QFETCH(int, expected);
    QCOMPARE(Feel::valueAtUnits(track, units, factor), expected);
}

void TestFeelArithmetic::wholePixelsAreQStylesValues()
{
    // Every whole pixel of both directions of two ranges, as QSlider places them.
    for (const SliderTrack &track : {Track(), Track(true), SliderTrack{3, 77, -50, 13, false}}) {
        // Five pixels beyond either end are walked too, so the clamping to the range is compared
        // as well.
        for (int pixel = track.start - 5; pixel <= track.start + track.room + 5; ++pixel) {
            // QStyle gives the minimum for positions up to 0 and the maximum from the full span
            // on, so one pixel outside stands for all that lie further out.
            const int position = std::clamp(pixel - track.start, -1, track.room + 1);
            const int qt =
                QStyle::sliderValueFromPosition(track.minimum, track.maximum, position, track.room, track.upsideDown);
            // The factor cancels out for a whole pixel, so the result must not depend on it.
            QCOMPARE(Feel::valueAtUnits(track, qint64{pixel} * 7, 7), qt);
        }
    }
}

// A direction of 0 asks for the nearest mark, -1 for the one below and 1 for the one above.
void TestFeelArithmetic::snappedValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    QTest::addRow("nearest, up") << 37 << 0 << 100 << qint64{10} << 0 << 40;
    QTest::addRow("nearest, down") << 34 << 0 << 100 << qint64{10} << 0 << 30;
    QTest::addRow("next below") << 37 << 0 << 100 << qint64{10} << -1 << 30;
    QTest::addRow("next above") << 31 << 0 << 100 << qint64{10} << 1 << 40;
    // The marks lie at 5, 15, 25 and so on. 12 is 3 away from 15 and 7 away from 5.
    QTest::addRow("marks from the minimum") << 12 << 5 << 100 << qint64{10} << 0 << 15;
    // The mark above 99 would be 100, outside the range, so the last mark inside is taken and not
    // the maximum itself.
    QTest::addRow("no mark past the maximum") << 99 << 0 << 99 << qint64{10} << 1 << 90;
    QTest::addRow("no interval") << 37 << 0 << 100 << qint64{0} << 0 << 37;
    // The distance from INT_MIN is 4294967292 here, too much for an int, so the sum has to be done
    // in a wider type.
    QTest::addRow("the widest range") << INT_MAX - 3 << INT_MIN << INT_MAX << qint64{1} << 0 << INT_MAX - 3;
}

void TestFeelArithmetic::snappedValue()
{
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(qint64, interval);
    QFETCH(int, direction);
    QFETCH(int, expected);
    QCOMPARE(Feel::snappedValue(value, minimum, maximum, interval, direction), expected);
}

void TestFeelArithmetic::detent_data()
{
    QTest::addColumn<double>("handleStart");
    QTest::addColumn<int>("detentValue");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("held");
    // The detent at 500 lies at 10 + 100 pixels.
    QTest::addRow("on it") << 110.0 << 500 << 4 << true;
    // The reach includes its edge: 114 - 110 is exactly 4 pixels and still holds, 114.1 does not.
    QTest::addRow("at its edge") << 114.0 << 500 << 4 << true;
    QTest::addRow("just past its edge") << 114.1 << 500 << 4 << false;
    // A reach of 0 turns the detent off, even for a handle exactly on it.
    QTest::addRow("no pixels") << 110.0 << 500 << 0 << false;
    QTest::addRow("value outside the range") << 110.0 << 2000 << 4 << false;
}

void TestFeelArithmetic::detent()
{
    QFETCH(double, handleStart);
    QFETCH(int, detentValue);
    QFETCH(int, pixels);
    QFETCH(bool, held);
    QCOMPARE(Feel::heldByDetent(Track(), handleStart, detentValue, pixels), held);
    const Snapping snapping{false, detentValue, pixels};
    // 523 is neither the detent's value nor a multiple of the 100 passed along, so getting it back
    // shows that nothing pulled at it.
    QCOMPARE(snapping.dragged(523, Track(), 100, handleStart), held ? detentValue : 523);
}

// The component with the larger magnitude decides. A vertical delta keeps its sign, a horizontal
// one changes it, and inverted flips the result once more.
void TestFeelArithmetic::pixelDeltaAlong_data()
{
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<double>("expected");
    QTest::addRow("up adds") << QPoint(3, 10) << false << 10.0;
    QTest::addRow("right adds") << QPoint(10, 3) << false << -10.0;
    QTest::addRow("inverted") << QPoint(3, 10) << true << -10.0;
    // Negating INT_MIN overflows an int, which is why the result is a double.
    QTest::addRow("most negative across") << QPoint(INT_MIN, 0) << false << 2147483648.0;
    QTest::addRow("most negative along") << QPoint(0, INT_MIN) << false << -2147483648.0;
}

void TestFeelArithmetic::pixelDeltaAlong()
{
    QFETCH(QPoint, pixels);
    QFETCH(bool, inverted);
    QFETCH(double, expected);
    QCOMPARE(Feel::pixelDeltaAlong(pixels, inverted), expected);
}

void TestFeelArithmetic::pixelScrollingGathersWholeSteps()
{
    // A third of a value a pixel: three pixels make a step.
    const SliderTrack track{0, 300, 0, 100, false};
    PixelScrolling scrolling;
    QCOMPARE(scrolling.scrolled(QPoint(0, 1), false, 50, track), std::nullopt);
    QCOMPARE(scrolling.scrolled(QPoint(0, 1), false, 50, track), std::nullopt);
    QCOMPARE(scrolling.scrolled(QPoint(0, 1), false, 50, track), std::optional<int>(51));
    // At an end nothing is owed: the way back starts afresh.
    QCOMPARE(scrolling.scrolled(QPoint(0, 3000), false, 51, track), std::optional<int>(100));
    // Had the surplus of the 3000 pixels been kept, these three pixels back would not have left
    // 100 at once.
    QCOMPARE(scrolling.scrolled(QPoint(0, -3), false, 100, track), std::optional<int>(99));
    // Two pixels leave two thirds of a step owed. The phase change drops them; otherwise the next
    // pixel would complete the step to 100.
    scrolling.scrolled(QPoint(0, 2), false, 99, track);
    scrolling.phaseChanged();
    QCOMPARE(scrolling.scrolled(QPoint(0, 1), false, 99, track), std::nullopt);
}

void TestFeelArithmetic::fineDragGoesOnFromWhereItIs()
{
    FineDrag drag;
    // The handle starts at 100 and the pointer at 50, with 10 units to a pixel. Ten pixels on, the
    // handle is at 110 pixels, or 1100 units.
    drag.start(100, 50, 10);
    QCOMPARE(drag.moveTo(60, false), qint64{1100});
    // Fine: a pixel of the pointer is a tenth of one of the handle.
    QCOMPARE(drag.moveTo(70, true), qint64{1110});
    // Leaving the fine mode with the pointer at rest must not make the handle jump. Later moves
    // count from here: 5 pixels back are 50 units, giving 1060.
    QCOMPARE(drag.moveTo(70, false), qint64{1110});
    QCOMPARE(drag.moveTo(65, false), qint64{1060});
}

void TestFeelArithmetic::fineStep_data()
{
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("expected");
    QTest::addRow("10 / 10") << 10 << 10 << 1;
    QTest::addRow("50 / 10") << 50 << 10 << 5;
    QTest::addRow("never below 1") << 5 << 10 << 1;
    // Dividing by 5000 would give 20; the expected 100 means that the factor is held at 1000.
    QTest::addRow("a factor past the most") << 100000 << 5000 << 100;
}

void TestFeelArithmetic::fineStep()
{
    QFETCH(int, singleStep);
    QFETCH(int, factor);
    QFETCH(int, expected);
    const FineAdjustment fine{Qt::ShiftModifier, factor};
    QCOMPARE(fine.stepFor(singleStep), expected);
}

QTEST_MAIN(TestFeelArithmetic)
#include "tst_feelarithmetic.moc"
