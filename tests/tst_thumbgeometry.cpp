// The thumb's geometry as numbers, with the slider's own rules: its length
// from its picture's proportion (to the nearest, ties to even), where it
// stands for a position (the pixels per unit read back from the 48-bit
// store), which position a dragged thumb means, how far a drag moves it, and
// a page step held within 32 bits.

#include "Exceptions.h"
#include "ThumbGeometry.h"

#include <QtTest>

#include <climits>

using namespace Tessamar;

// Checks ThumbGeometry's static functions with plain numbers, so no slider or window is built. Qt
// Test runs each _data slot first, then calls the slot of the same name once for every row, which
// fetches the columns by name and type and compares one result. The slots share no state, so a row
// can be added without touching the others. Offset and DragPosition are opposite directions of one
// mapping: 34 pixels of 68 stand for 5 in a range of 10 both ways.
class TestThumbGeometry : public QObject
{
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void offset_data();
    void offset();
    void dragPosition_data();
    void dragPosition();
    void emptyRoomOrRangeRaises_data();
    void emptyRoomOrRangeRaises();
    void dragEdge_data();
    void dragEdge();
    void pageStep_data();
    void pageStep();
};

void TestThumbGeometry::length_data()
{
    QTest::addColumn<int>("crossSize");
    QTest::addColumn<QSize>("picture"); // along x across; empty: no picture
    QTest::addColumn<int>("expected");
    // 12 x 23 / 13 is 21.2, so 21; the needle below gives 12 x 7 / 17 = 4.9, so 5.
    QTest::addRow("knob") << 12 << QSize(23, 13) << 21;
    QTest::addRow("needle") << 12 << QSize(7, 17) << 5;
    QTest::addRow("ball") << 12 << QSize(9, 9) << 12;
    QTest::addRow("gem") << 12 << QSize(6, 14) << 5;
    // 10 x 5 / 4 is exactly 12.5, and 12 is the even neighbour; rounding halves up would give 13.
    QTest::addRow("12.5 ties to even") << 10 << QSize(5, 4) << 12;
    // 21 x 5 / 14 is 7.5, but 5 / 14 is stored just below its value.
    QTest::addRow("just below 7.5") << 21 << QSize(5, 14) << 7;
    QTest::addRow("exactly 7.5 ties to even") << 11 << QSize(15, 22) << 8;
    // A default QSize is empty, which makes length() pass a proportion of 1: the thumb is as long
    // as the slider is across.
    QTest::addRow("no picture") << 12 << QSize() << 12;
}

void TestThumbGeometry::length()
{
    QFETCH(int, crossSize);
    QFETCH(QSize, picture);
    QFETCH(int, expected);
    // The proportion stays in ThumbGeometry's own Extended type up to the multiplication. The rows
    // at 7.5 depend on its last bits, so a detour through another type could change their results.
    const ThumbGeometry::Extended proportion =
        picture.isEmpty() ? ThumbGeometry::Extended(1) : ThumbGeometry::Proportion(picture.width(), picture.height());
    QCOMPARE(ThumbGeometry::Length(crossSize, proportion), expected);
}

void TestThumbGeometry::offset_data()
{
    QTest::addColumn<qint64>("freeTrack");
    QTest::addColumn<qint64>("rangeWidth");
    QTest::addColumn<qint64>("offsetFromMin");
    QTest::addColumn<int>("expected");
    // An 80 pixel slider over 0..10 at 5, with the thumbs of the rows above.
    QTest::addRow("knob in the middle") << qint64{59} << qint64{10} << qint64{5} << 30;
    // The free track is the slider less the thumb, 80 - 5 = 75. Half of it is 37.5, a tie that
    // goes to the even 38.
    QTest::addRow("needle in the middle") << qint64{75} << qint64{10} << qint64{5} << 38;
    QTest::addRow("ball in the middle") << qint64{68} << qint64{10} << qint64{5} << 34;
    QTest::addRow("at the minimum") << qint64{68} << qint64{10} << qint64{0} << 0;
    QTest::addRow("at the maximum") << qint64{68} << qint64{10} << qint64{10} << 68;
    // With no units to share the track, Step must still return something Offset can use, unlike
    // DragPosition, which raises for an empty range.
    QTest::addRow("an empty range stands at the start") << qint64{68} << qint64{0} << qint64{0} << 0;
    // A step of only 0.000000068 pixels must keep enough digits to give 34 after multiplying by
    // 500 million.
    QTest::addRow("a range of a billion") << qint64{68} << qint64{1000000000} << qint64{500000000} << 34;
}

void TestThumbGeometry::offset()
{
    QFETCH(qint64, freeTrack);
    QFETCH(qint64, rangeWidth);
    QFETCH(qint64, offsetFromMin);
    QFETCH(int, expected);
    QCOMPARE(ThumbGeometry::Offset(ThumbGeometry::Step(freeTrack, rangeWidth), offsetFromMin), expected);
}

void TestThumbGeometry::dragPosition_data()
{
    QTest::addColumn<qint64>("edge");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("rangeWidth");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("expected");
    QTest::addRow("the middle") << qint64{34} << qint64{68} << qint64{10} << 0 << 5;
    // 34 x 10 / 68 is 5 units from the minimum, and -20 + 5 is -15.
    QTest::addRow("from a minimum") << qint64{34} << qint64{68} << qint64{10} << -20 << -15;
    // Four pixels a unit: 2.5 and 3.5 units are ties, which go to the even one.
    QTest::addRow("2.5 goes down to even") << qint64{10} << qint64{40} << qint64{10} << 0 << 2;
    QTest::addRow("3.5 goes up to even") << qint64{14} << qint64{40} << qint64{10} << 0 << 4;
    QTest::addRow("the end") << qint64{68} << qint64{68} << qint64{10} << 0 << 10;
}

void TestThumbGeometry::dragPosition()
{
    QFETCH(qint64, edge);
    QFETCH(qint64, room);
    QFETCH(qint64, rangeWidth);
    QFETCH(int, minimum);
    QFETCH(int, expected);
    QCOMPARE(ThumbGeometry::DragPosition(edge, room, rangeWidth, minimum), expected);
}

void TestThumbGeometry::emptyRoomOrRangeRaises_data()
{
    QTest::addColumn<qint64>("edge");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("rangeWidth");
    QTest::addRow("no room") << qint64{3} << qint64{0} << qint64{10};
    QTest::addRow("no range") << qint64{3} << qint64{68} << qint64{0};
    // Zero over zero has to raise the same exception family as a plain division by zero.
    QTest::addRow("neither") << qint64{0} << qint64{0} << qint64{0};
}

void TestThumbGeometry::emptyRoomOrRangeRaises()
{
    QFETCH(qint64, edge);
    QFETCH(qint64, room);
    QFETCH(qint64, rangeWidth);
    bool raised = false;
    try {
        // The result is dropped because only the exception matters; an exception outside the
        // EMathError family would not set the flag.
        ThumbGeometry::DragPosition(edge, room, rangeWidth, 0);
    } catch (const EMathError &) {
        raised = true;
    }
    QVERIFY(raised);
}

void TestThumbGeometry::dragEdge_data()
{
    QTest::addColumn<qint64>("edge");
    QTest::addColumn<qint64>("grab");
    QTest::addColumn<qint64>("pointer");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("expected");
    // The point grabbed stays under the pointer, the edge on the track.
    QTest::addRow("within the track") << qint64{30} << qint64{35} << qint64{45} << qint64{59} << qint64{40};
    // 30 + (2 - 35) is -3, held at 0; in the next row 30 + (90 - 35) is 85, held at 59.
    QTest::addRow("held at the start") << qint64{30} << qint64{35} << qint64{2} << qint64{59} << qint64{0};
    QTest::addRow("held at the end") << qint64{30} << qint64{35} << qint64{90} << qint64{59} << qint64{59};
    // The upper limit wins over the lower one: 10 is cut to -4 and not lifted back to 0, so the
    // order of the two limits matters.
    QTest::addRow("a negative room") << qint64{0} << qint64{0} << qint64{10} << qint64{-4} << qint64{-4};
}

void TestThumbGeometry::dragEdge()
{
    QFETCH(qint64, edge);
    QFETCH(qint64, grab);
    QFETCH(qint64, pointer);
    QFETCH(qint64, room);
    QFETCH(qint64, expected);
    QCOMPARE(ThumbGeometry::DragEdge(edge, grab, pointer, room), expected);
}

void TestThumbGeometry::pageStep_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    QTest::addRow("forward") << 5 << 2 << true << 7;
    QTest::addRow("back") << 5 << 2 << false << 3;
    // The plain int sum would overflow here, so the step must be limited without wrapping round to
    // a negative position.
    QTest::addRow("held at the largest") << INT_MAX - 1 << 5 << true << INT_MAX;
    QTest::addRow("held at the smallest") << INT_MIN + 1 << 5 << false << INT_MIN;
    // The sign of the page counts: forward by -2 goes from 5 back to 3.
    QTest::addRow("a negative page") << 5 << -2 << true << 3;
}

void TestThumbGeometry::pageStep()
{
    QFETCH(int, position);
    QFETCH(int, pageSize);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    QCOMPARE(ThumbGeometry::PageStep(position, pageSize, forward), expected);
}

QTEST_MAIN(TestThumbGeometry)
#include "tst_thumbgeometry.moc"
