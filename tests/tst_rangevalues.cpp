// Two values in one range: the setters clamp at the other's limit, a user's
// move meets the other handle by the collision rule, the span keeps its
// width, and no range (the whole of int among them) overflows.

#include "RangeValues.h"

#include <QTest>

#include <climits>

using namespace Tessamar;

// Both enums are columns of the collision table, and QVariant needs to know them to carry them.
Q_DECLARE_METATYPE(RangeValues::Collision)
Q_DECLARE_METATYPE(RangeValues::Handle)

namespace {
// 0..100, at 20 and 60, at least 10 apart.
RangeValues Fixture(RangeValues::Collision collision = RangeValues::NoCrossing)
{
    // The range is set first so that 20 and 60 fit in it. They are 40 apart, so the distance of 10
    // moves neither.
    RangeValues values;
    values.setRange(0, 100);
    values.setValues(20, 60);
    values.setDistance(10);
    values.setCollision(collision);
    return values;
}
} // namespace

class TestRangeValues : public QObject
{
    Q_OBJECT

private slots:
    void settersClampAtTheOthersLimit_data();
    void settersClampAtTheOthersLimit();
    void rangeAndDistanceKeepTheOrder_data();
    void rangeAndDistanceKeepTheOrder();
    void movesMeetByTheCollisionRule_data();
    void movesMeetByTheCollisionRule();
    void spanKeepsItsWidth_data();
    void spanKeepsItsWidth();
};

// The second number is used only by the rows that set both values; the others pass 0. A lower
// value stops at upper - distance, 60 - 10 = 50, and an upper one at lower + distance, 20 + 10 =
// 30.
void TestRangeValues::settersClampAtTheOthersLimit_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addRow("lower within") << "lower" << 35 << 0 << 35 << 60;
    QTest::addRow("lower closer than the distance") << "lower" << 55 << 0 << 50 << 60;
    QTest::addRow("lower past the upper") << "lower" << 90 << 0 << 50 << 60;
    QTest::addRow("lower below the range") << "lower" << -5 << 0 << 0 << 60;
    QTest::addRow("upper past the lower") << "upper" << 5 << 0 << 20 << 30;
    QTest::addRow("upper above the range") << "upper" << 500 << 0 << 20 << 100;
    QTest::addRow("both") << "values" << 40 << 70 << 40 << 70;
    QTest::addRow("both, in either order") << "values" << 70 << 40 << 40 << 70;
    // The lower value is kept and the upper pushed away: 50 + 10 = 60.
    QTest::addRow("both, too close") << "values" << 50 << 52 << 50 << 60;
    // There is no room above 100, so here the lower value gives way, to 90.
    QTest::addRow("both at the top") << "values" << 100 << 100 << 90 << 100;
}

void TestRangeValues::settersClampAtTheOthersLimit()
{
    QFETCH(QString, setter);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, lower);
    QFETCH(int, upper);
    RangeValues values = Fixture();
    if (setter == "lower")
        values.setLower(first);
    else if (setter == "upper")
        values.setUpper(first);
    else
        values.setValues(first, second);
    QCOMPARE(values.lower(), lower);
    QCOMPARE(values.upper(), upper);
}

// The distance is applied after the range, and keptDistance is what remains of it once it is cut
// to the range's width and to no less than 0.
void TestRangeValues::rangeAndDistanceKeepTheOrder_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("keptDistance");
    QTest::addRow("a narrower range") << 30 << 50 << 10 << 30 << 50 << 10;
    // The upper value drops from 60 to 10, and the lower one to 0 to stay 10 below it.
    QTest::addRow("a range below both") << -50 << 10 << 10 << 0 << 10 << 10;
    // The maximum is raised to the minimum, 40. That range has no width, so both values meet there
    // and the distance becomes 0.
    QTest::addRow("a maximum below the minimum") << 40 << 30 << 10 << 40 << 40 << 0;
    // The lower value stays at 20 and the upper moves from 60 to 70.
    QTest::addRow("a wider distance") << 0 << 100 << 50 << 20 << 70 << 50;
    QTest::addRow("a distance past the range") << 0 << 100 << 500 << 0 << 100 << 100;
    // 20 plus this distance would lie past the top of int, so the upper value stops at INT_MAX and
    // the lower falls back to 0.
    QTest::addRow("the whole of int, a distance to the top")
        << INT_MIN << INT_MAX << INT_MAX << 0 << INT_MAX << INT_MAX;
    QTest::addRow("the whole of int, a negative distance") << INT_MIN << INT_MAX << INT_MIN << 20 << 60 << 0;
}

void TestRangeValues::rangeAndDistanceKeepTheOrder()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, distance);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, keptDistance);
    RangeValues values = Fixture();
    values.setRange(minimum, maximum);
    values.setDistance(distance);
    QCOMPARE(values.distance(), keptDistance);
    QCOMPARE(values.lower(), lower);
    QCOMPARE(values.upper(), upper);
    // The subtraction is done in 64 bits because two values in the whole of int can lie further
    // apart than an int can hold.
    QVERIFY(qint64{values.upper()} - values.lower() >= values.distance());
    QVERIFY(values.lower() >= values.minimum() && values.upper() <= values.maximum());
}

// The last column is the handle that moveHandle() returns: the name under which the moved handle
// goes on. It differs from the one passed in only when the handles have passed each other.
void TestRangeValues::movesMeetByTheCollisionRule_data()
{
    QTest::addColumn<RangeValues::Collision>("collision");
    QTest::addColumn<RangeValues::Handle>("handle");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<RangeValues::Handle>("holder");
    using V = RangeValues;
    QTest::addRow("no crossing: lower stops short")
        << V::NoCrossing << V::LowerHandle << 80 << 50 << 60 << V::LowerHandle;
    QTest::addRow("no crossing: upper stops short")
        << V::NoCrossing << V::UpperHandle << 0 << 20 << 30 << V::UpperHandle;
    QTest::addRow("push: the upper goes along") << V::Push << V::LowerHandle << 75 << 75 << 85 << V::LowerHandle;
    // The upper handle is stopped by the maximum, so the lower one gets no further than 100 - 10 =
    // 90.
    QTest::addRow("push: up to the end") << V::Push << V::LowerHandle << 100 << 90 << 100 << V::LowerHandle;
    QTest::addRow("push: the lower goes along") << V::Push << V::UpperHandle << 15 << 5 << 15 << V::UpperHandle;
    QTest::addRow("push: clear of the other") << V::Push << V::LowerHandle << 30 << 30 << 60 << V::LowerHandle;
    // 65 is past the upper value but not 10 beyond it, so the handle waits at 60 - 10 = 50.
    QTest::addRow("free: waits within the distance") << V::Free << V::LowerHandle << 65 << 50 << 60 << V::LowerHandle;
    // 85 is clear of 60 by more than 10. The resting handle at 60 becomes the lower one, and the
    // moved handle is now the upper.
    QTest::addRow("free: passes and takes the name") << V::Free << V::LowerHandle << 85 << 60 << 85 << V::UpperHandle;
    QTest::addRow("free: the upper passes down") << V::Free << V::UpperHandle << 5 << 5 << 20 << V::LowerHandle;
    // 8 is still at least 10 below the other value, 20, so the handle passes and becomes the lower
    // one.
    QTest::addRow("free: no room beyond") << V::Free << V::UpperHandle << 8 << 8 << 20 << V::LowerHandle;
}

void TestRangeValues::movesMeetByTheCollisionRule()
{
    QFETCH(RangeValues::Collision, collision);
    QFETCH(RangeValues::Handle, handle);
    QFETCH(int, to);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(RangeValues::Handle, holder);
    RangeValues values = Fixture(collision);
    QCOMPARE(values.moveHandle(handle, to), holder);
    QCOMPARE(values.lower(), lower);
    QCOMPARE(values.upper(), upper);
}

// The target is the wished lower value. The span is 40 wide, so its lower end can go no higher
// than 100 - 40 = 60. With INT_MAX as target, adding the width before clamping would overflow.
void TestRangeValues::spanKeepsItsWidth_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("lower");
    QTest::addRow("within") << 30 << 30;
    QTest::addRow("past the top") << 90 << 60;
    QTest::addRow("past the bottom") << -40 << 0;
    QTest::addRow("far past the top") << INT_MAX << 60;
}

void TestRangeValues::spanKeepsItsWidth()
{
    QFETCH(int, to);
    QFETCH(int, lower);
    RangeValues values = Fixture();
    values.moveSpan(to);
    QCOMPARE(values.lower(), lower);
    QCOMPARE(values.upper(), lower + 40);
}

// The class under test is used here as plain values, without events or widgets, so no application
// object is made.
QTEST_APPLESS_MAIN(TestRangeValues)
#include "tst_rangevalues.moc"
