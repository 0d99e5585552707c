// The value scale: every step's value maps back to the step for each kind
// of scale, the ends and the mid-points are exact, the texts of values and
// the values of typed texts (with units and prefixes), and what is refused.

#include "ValueScale.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Tessamar;

// Checks the conversions between slider steps, fractions, real values and texts by running each
// test function over a table of scales with their expected results. A scale travels inside the
// table as a column value, which is why it is declared to the meta-type system here before any
// table uses it. The step test walks from a step to a value and back. The place test compares
// fractions and values in both directions, and the two text tests cover writing and reading
// separately. The last test has no table and works on two copies of one scale.
Q_DECLARE_METATYPE(ValueScale)

namespace {
ValueScale Squares()
{
    // The two functions must be inverses of each other: a fraction of 0.5 gives 0.5 * 0.5 * 100 =
    // 25, and sqrt(25 / 100) gives 0.5 again.
    return ValueScale::custom(
        0, 100, [](double f) { return f * f * 100; }, [](double real) { return std::sqrt(real / 100); });
}

ValueScale Hertz()
{
    ValueScale scale = ValueScale::logarithmic(20, 20000);
    scale.setUnit(QStringLiteral("Hz"));
    return scale;
}
} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a test with its table by
// the _data ending, so renaming a test means renaming its table too.
class TestValueScale : public QObject
{
    Q_OBJECT

private slots:
    void everyStepMapsBack_data();
    void everyStepMapsBack();
    void valuesAtPlaces_data();
    void valuesAtPlaces();
    void badScalesAreNull_data();
    void badScalesAreNull();
    void texts_data();
    void texts();
    void typedTexts_data();
    void typedTexts();
    void copiesShareUntilChanged();
};

void TestValueScale::everyStepMapsBack_data()
{
    QTest::addColumn<ValueScale>("scale");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addRow("linear") << ValueScale::linear(-5, 5) << 0 << 1000;
    QTest::addRow("logarithmic") << ValueScale::logarithmic(20, 20000) << 0 << 1000;
    // The ends may run downwards and the steps may be negative: step 0 lies halfway, at the
    // geometric mean of 10000 and 1, which is 100.
    QTest::addRow("logarithmic, falling") << ValueScale::logarithmic(10000, 1) << -50 << 50;
    QTest::addRow("skewed") << ValueScale::skewed(0, 1000, 100) << 0 << 999;
    QTest::addRow("decibel") << ValueScale::decibel(-60, 12) << 0 << 720;
    QTest::addRow("custom") << Squares() << 0 << 100;
    // The span of 4294967295 steps does not fit in an int, so this row fails if a conversion
    // subtracts the ends as ints.
    QTest::addRow("the whole of int") << ValueScale::logarithmic(1, 1e6) << INT_MIN << INT_MAX;
}

void TestValueScale::everyStepMapsBack()
{
    QFETCH(ValueScale, scale);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QVERIFY(!scale.isNull());
    // QCOMPARE allows doubles a small relative error, which is nothing at all when the expected
    // end is 0, as for the skewed row.
    QCOMPARE(scale.realForStep(minimum, minimum, maximum), scale.minimum());
    QCOMPARE(scale.realForStep(maximum, minimum, maximum), scale.maximum());
    // Widened before subtracting, because INT_MAX - INT_MIN overflows an int.
    const qint64 count = qint64{maximum} - minimum;
    // Long ranges are sampled at about 2000 places and short ones step by step. For the whole of
    // int the stride is 2147483, for 0 to 1000 it is 1.
    const qint64 stride = std::max<qint64>(1, count / 2000);
    double previous = scale.realForStep(minimum, minimum, maximum);
    // The counter is 64 bits wide because the last addition goes past maximum, which may be
    // INT_MAX. A stride above 1 can also jump over maximum, so that end is checked before the
    // loop.
    for (qint64 step = minimum; step <= maximum; step += stride) {
        const double real = scale.realForStep(int(step), minimum, maximum);
        QCOMPARE(scale.stepFor(real, minimum, maximum), int(step));
        // The values run one way.
        if (step > minimum)
            QVERIFY((scale.maximum() > scale.minimum()) ? real > previous : real < previous);
        previous = real;
    }
}

void TestValueScale::valuesAtPlaces_data()
{
    QTest::addColumn<ValueScale>("scale");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("real");
    QTest::addRow("log, the mid-point") << ValueScale::logarithmic(20, 20000) << 0.5 << std::sqrt(20.0 * 20000);
    QTest::addRow("log, a decade in") << ValueScale::logarithmic(10, 10000) << 1.0 / 3 << 100.0;
    QTest::addRow("log, two decades in") << ValueScale::logarithmic(10, 10000) << 2.0 / 3 << 1000.0;
    // The fraction is the share of the whole ratio, 20000 / 20 = 1000, in logarithms: for 100 it
    // is ln 5 / ln 1000, about 0.233.
    for (const double decade : {100.0, 1000.0, 10000.0})
        QTest::addRow("log 20 Hz to 20 kHz, at %g", decade)
            << ValueScale::logarithmic(20, 20000) << std::log(decade / 20) / std::log(1000.0) << decade;
    // The range spans 72 dB, so one part in 72 is exactly 1 dB above -60.
    QTest::addRow("decibel, above the floor") << ValueScale::decibel(-60, 12) << 1.0 / 72 << -59.0;
    QTest::addRow("skewed, its value at half") << ValueScale::skewed(0, 1000, 100) << 0.5 << 100.0;
    // The last argument moves the given value away from the middle, which the row above uses
    // without naming it.
    QTest::addRow("skewed, its value at a quarter") << ValueScale::skewed(20, 20000, 1000, 0.25) << 0.25 << 1000.0;
    QTest::addRow("decibel, the middle") << ValueScale::decibel(-60, 0) << 0.5 << -30.0;
    QTest::addRow("custom, half") << Squares() << 0.5 << 25.0;
}

void TestValueScale::valuesAtPlaces()
{
    QFETCH(ValueScale, scale);
    QFETCH(double, fraction);
    QFETCH(double, real);
    // The relative part suits large values, and the small constant keeps the limit above zero for
    // values near 0.
    QVERIFY(std::abs(scale.realAt(fraction) - real) <= 1e-9 * std::abs(real) + 1e-12);
    QVERIFY(std::abs(scale.fractionOf(real) - fraction) <= 1e-12);
    // Both sides of the place map to both sides of the fraction.
    const double nudge = std::abs(real) * 1e-6 + 1e-9;
    // This holds only for rising scales and places strictly between the ends, so new rows must
    // keep to both.
    QVERIFY(scale.fractionOf(real + nudge) > fraction);
    QVERIFY(scale.fractionOf(real - nudge) < fraction);
}

void TestValueScale::badScalesAreNull_data()
{
    QTest::addColumn<ValueScale>("scale");
    QTest::addRow("none") << ValueScale();
    QTest::addRow("log from zero") << ValueScale::logarithmic(0, 100);
    QTest::addRow("log across zero") << ValueScale::logarithmic(-1, 100);
    // Equal ends leave a ratio of 1, whose logarithm is 0, so no value could be turned into a
    // fraction.
    QTest::addRow("log of one value") << ValueScale::logarithmic(5, 5);
    QTest::addRow("skewed at an end") << ValueScale::skewed(0, 100, 100);
    QTest::addRow("skewed outside") << ValueScale::skewed(0, 100, 150);
    QTest::addRow("skewed at fraction 1") << ValueScale::skewed(0, 100, 50, 1);
    QTest::addRow("decibel upside down") << ValueScale::decibel(12, -60);
    QTest::addRow("linear to infinity") << ValueScale::linear(0, std::numeric_limits<double>::infinity());
    QTest::addRow("linear from NaN") << ValueScale::linear(std::nan(""), 1);
    QTest::addRow("custom without functions") << ValueScale::custom(0, 1, nullptr, nullptr);
}

void TestValueScale::badScalesAreNull()
{
    QFETCH(ValueScale, scale);
    QVERIFY(scale.isNull());
    // A plain number is refused as well, since a null scale has no range to hold it.
    QVERIFY(!scale.parse(QStringLiteral("1")));
}

void TestValueScale::texts_data()
{
    QTest::addColumn<ValueScale>("scale");
    QTest::addColumn<double>("real");
    // Qt Test turns a string literal streamed into a row into a QString, so the rows fit this
    // column.
    QTest::addColumn<QString>("text");
    ValueScale prefixed = Hertz();
    prefixed.setUnitPrefixes(true);
    ValueScale twoDecimals = Hertz();
    twoDecimals.setDecimals(2);
    ValueScale seconds = ValueScale::linear(0, 10);
    seconds.setUnit(QStringLiteral("s"));
    seconds.setUnitPrefixes(true);
    QTest::addRow("plain") << Hertz() << 250.0 << "250 Hz";
    QTest::addRow("six significant digits") << Hertz() << 250.6347 << "250.635 Hz";
    // Small values are written out in full instead of as 2e-06.
    QTest::addRow("a small value keeps its digits") << ValueScale::linear(0, 1e-3) << 2e-6 << "0.000002";
    QTest::addRow("two decimals") << twoDecimals << 250.0 << "250.00 Hz";
    QTest::addRow("kilo") << prefixed << 1500.0 << "1.5 kHz";
    QTest::addRow("no prefix below a thousand") << prefixed << 999.0 << "999 Hz";
    QTest::addRow("milli") << seconds << 0.0015 << "1.5 ms";
    // Zero has no magnitude to pick a prefix by, so it keeps the bare unit.
    QTest::addRow("zero") << seconds << 0.0 << "0 s";
    // The lowest value of a decibel scale stands for silence and is not written as -60 dB.
    QTest::addRow("silence") << ValueScale::decibel(-60, 12) << -60.0 << "-inf dB";
    QTest::addRow("decibels") << ValueScale::decibel(-60, 12) << -3.0 << "-3 dB";
    QTest::addRow("no unit") << ValueScale::linear(0, 1) << 0.25 << "0.25";
}

void TestValueScale::texts()
{
    QFETCH(ValueScale, scale);
    QFETCH(double, real);
    QFETCH(QString, text);
    QCOMPARE(scale.text(real), text);
}

void TestValueScale::typedTexts_data()
{
    QTest::addColumn<ValueScale>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("real"); // NaN: refused
    const double refused = std::nan("");
    QTest::addRow("a number") << Hertz() << "250" << 250.0;
    QTest::addRow("with the unit") << Hertz() << "250Hz" << 250.0;
    // Prefixes are read although this scale has not switched them on, as that setting matters for
    // writing.
    QTest::addRow("kilo") << Hertz() << "1k" << 1000.0;
    QTest::addRow("kilo and unit") << Hertz() << "1.5 kHz" << 1500.0;
    QTest::addRow("the unit in any case") << Hertz() << " 2.5e3 hz " << 2500.0;
    QTest::addRow("decibels") << ValueScale::decibel(-60, 12) << "-3 dB" << -3.0;
    QTest::addRow("silence") << ValueScale::decibel(-60, 12) << "-inf dB" << -60.0;
    QTest::addRow("an end") << Hertz() << "20 kHz" << 20000.0;
    QTest::addRow("empty") << Hertz() << "" << refused;
    QTest::addRow("only the unit") << Hertz() << "Hz" << refused;
    QTest::addRow("garbage") << Hertz() << "loud" << refused;
    // 21k is 21000, above the end at 20000, and is refused instead of being pulled back to the
    // end.
    QTest::addRow("above the range") << Hertz() << "21k" << refused;
    QTest::addRow("below the range") << Hertz() << "19.9" << refused;
    // NaN fails every comparison, so a test for being below or above the range would not catch it.
    QTest::addRow("NaN") << Hertz() << "nan" << refused;
    QTest::addRow("too large to hold") << Hertz() << "1e999" << refused;
    QTest::addRow("a prefix it has not") << Hertz() << "1 X" << refused;
    QTest::addRow("two signs") << Hertz() << "--300" << refused;
}

void TestValueScale::typedTexts()
{
    QFETCH(ValueScale, scale);
    QFETCH(QString, text);
    QFETCH(double, real);
    QString why;
    const std::optional<double> parsed = scale.parse(text, &why);
    // NaN is unequal even to itself, so the marker for a refused text has to be found with isnan.
    if (std::isnan(real)) {
        QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(0))));
        QVERIFY(!why.isEmpty());
        // Leaves before the checks below, which read a value that a refused text does not have.
        return;
    }
    QVERIFY2(parsed, qPrintable(why));
    QCOMPARE(*parsed, real);
}

void TestValueScale::copiesShareUntilChanged()
{
    const ValueScale scale = Hertz();
    ValueScale copy = scale;
    QCOMPARE(copy, scale);
    copy.setUnitPrefixes(true);
    // The prefix setting counts in the comparison, though range and unit are still the same.
    QVERIFY(copy != scale);
    QCOMPARE(scale.text(1500), QStringLiteral("1500 Hz"));
    QCOMPARE(copy.text(1500), QStringLiteral("1.5 kHz"));
}

QTEST_APPLESS_MAIN(TestValueScale)
#include "tst_valuescale.moc"
