// The extended-precision helpers: rounding, the 48-bit store, the x87 results
// that the slider's geometry depends on, and the math exceptions.

#include "Exceptions.h"
#include "ExtendedMath.h"

#include <QtTest>

#include <cmath>

using namespace Tessamar;

using namespace ExtendedMath;

class TestExtendedMath : public QObject
{
    Q_OBJECT

private slots:
    void roundsTiesToEven_data();
    void roundsTiesToEven();
    void roundRejectsValuesOutside32Bits_data();
    void roundRejectsValuesOutside32Bits();
    void real48KeepsFortyBits_data();
    void real48KeepsFortyBits();
    void real48RoundsHalfAwayFromZero();
    void divideRaisesInsteadOfInfinity();
    void x87CosineOfRightAngleIsTiny();
    void x87ArcTanAndSqrt();
};

void TestExtendedMath::roundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("0.5 to 0") << 0.5 << 0;
    QTest::addRow("1.5 to 2") << 1.5 << 2;
    QTest::addRow("2.5 to 2") << 2.5 << 2;
    QTest::addRow("-2.5 to -2") << -2.5 << -2;
    QTest::addRow("37.5 to 38") << 37.5 << 38;
    QTest::addRow("29.50001 to 30") << 29.50001 << 30;
    QTest::addRow("-0.4 to 0") << -0.4 << 0;
}

void TestExtendedMath::roundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(Round(static_cast<long double>(value)), expected);
}

void TestExtendedMath::roundRejectsValuesOutside32Bits_data()
{
    QTest::addColumn<double>("value");
    QTest::addRow("2^31") << 2147483648.0;
    QTest::addRow("2^31 - 0.5 rounds up to 2^31") << 2147483647.5;
    QTest::addRow("below -2^31") << -2147483649.0;
    QTest::addRow("NaN") << std::nan("");
}

void TestExtendedMath::roundRejectsValuesOutside32Bits()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Round(static_cast<long double>(value)));
}

void TestExtendedMath::real48KeepsFortyBits_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("sign"); // -1 stored below the exact quotient, 0 exact, +1 above
    QTest::addRow("0.7 held below") << 7 << 10 << -1;
    QTest::addRow("1.7 held above") << 17 << 10 << 1;
    QTest::addRow("0.59 held above") << 59 << 100 << 1;
    QTest::addRow("0.75 exact") << 75 << 100 << 0;
    QTest::addRow("zero") << 0 << 5 << 0;
}

void TestExtendedMath::real48KeepsFortyBits()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, sign);
    const long double exact = static_cast<long double>(numerator) / denominator;
    const long double stored = StoreReal48(exact);
    // At most half a unit of the 40th bit away.
    if (exact != 0)
        QVERIFY(std::fabs(stored - exact) <= std::ldexp(std::fabs(exact), -40));
    const int actualSign = stored < exact ? -1 : (stored > exact ? 1 : 0);
    QCOMPARE(actualSign, sign);
    // The stored value has no bits below the 40th.
    int exponent = 0;
    const long double significand = std::frexp(stored, &exponent);
    const long double scaled = std::ldexp(significand, 40);
    QCOMPARE(scaled, std::floor(scaled));
}

void TestExtendedMath::real48RoundsHalfAwayFromZero()
{
    // 1 + 2^-40 is exactly halfway between two 40-bit values: it goes up.
    const long double half = 1.0L + std::ldexp(1.0L, -40);
    QCOMPARE(StoreReal48(half), 1.0L + std::ldexp(1.0L, -39));
    QCOMPARE(StoreReal48(-half), -(1.0L + std::ldexp(1.0L, -39)));
    // Just below halfway stays down.
    QCOMPARE(StoreReal48(1.0L + std::ldexp(1.0L, -41)), 1.0L);
}

void TestExtendedMath::divideRaisesInsteadOfInfinity()
{
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, Divide(1.0L, 0.0L));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Divide(0.0L, 0.0L));
    QCOMPARE(Divide(59.0L, 100.0L), 59.0L / 100.0L);
    try {
        Divide(-3.0L, 0.0L);
        QFAIL("no exception");
    } catch (const EMathError &error) {
        QCOMPARE(error.Message(), QStringLiteral("Floating point division by zero"));
    }
}

void TestExtendedMath::x87CosineOfRightAngleIsTiny()
{
    long double sine = 0;
    long double cosine = 0;
    SinCos(90.0L * DegToRad, sine, cosine);
    QCOMPARE(sine, 1.0L);
    QCOMPARE(cosine, -std::ldexp(1.0L, -65));
    QCOMPARE(Sin(90.0L * DegToRad), 1.0L);
}

void TestExtendedMath::x87ArcTanAndSqrt()
{
    QCOMPARE(Sqrt(9.0L), 3.0L);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Sqrt(-1.0L));
    QCOMPARE(ArcTan(1.0L) * RadToDeg, 45.0L);
    QCOMPARE(ArcTan(0.0L), 0.0L);
}

QTEST_APPLESS_MAIN(TestExtendedMath)
#include "tst_extendedmath.moc"
