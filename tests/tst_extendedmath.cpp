// The extended-precision arithmetic: rounding, the 48-bit store and the math
// exceptions, in the type the slider computes in (the x87 unit's long double
// or the portable TExtended); and, where the x87 unit is there, the portable
// type against it, bit for bit, on random and edge operands and on the
// slider's own formulas.

#include "Exceptions.h"
#include "Extended.h"
#include "ExtendedMath.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace Tessamar;

using namespace ExtendedMath;

namespace {
// A double as the type the slider computes in.
Extended E(double value)
{
    // The detour through Portable loses nothing: a finite double has 53 significant bits and the
    // extended format has 64, with a wider exponent range.
    return Native(Portable(value));
}

bool SameBits(Extended a, Extended b)
{
    // The test is on bits because == takes -0 and +0 as equal and says that a NaN differs from
    // itself.
    return Portable(a).SameBits(Portable(b));
}

Extended Magnitude(Extended value)
{
    return value < E(0) ? -value : value;
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it supplies the rows for the slot of the same name, which then runs once for each
// row and reads them with QFETCH. Column names and types must therefore agree between the two.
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
    void real48Range();
    void divideRaisesInsteadOfInfinity();
    void squareRoot();
    void portableEdgeCases_data();
    void portableEdgeCases();
    void portableRoundsTiesToEven();
#if TESSAMAR_X87
    void x87CosineOfRightAngleIsTiny();
    void x87ArcTan();
    void portableMatchesX87_data();
    void portableMatchesX87();
    void portableMatchesX87OnSliderFormulas();
#endif
};

void TestExtendedMath::roundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2. 29.50001 lies past the
    // half and goes to 30 by plain nearest rounding. The last two rows are the ends of the 32-bit
    // range, which must still be accepted.
    QTest::addRow("0.5 to 0") << 0.5 << 0;
    QTest::addRow("1.5 to 2") << 1.5 << 2;
    QTest::addRow("2.5 to 2") << 2.5 << 2;
    QTest::addRow("-2.5 to -2") << -2.5 << -2;
    QTest::addRow("37.5 to 38") << 37.5 << 38;
    QTest::addRow("29.50001 to 30") << 29.50001 << 30;
    QTest::addRow("-0.4 to 0") << -0.4 << 0;
    QTest::addRow("-2^31") << -2147483648.0 << int{INT32_MIN};
    QTest::addRow("2^31 - 1") << 2147483647.0 << INT32_MAX;
}

void TestExtendedMath::roundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // Round is checked for both types. Where the slider computes in the portable type, the two
    // lines test the same code.
    QCOMPARE(Round(E(value)), expected);
    QCOMPARE(Round(Portable(value)), expected);
}

void TestExtendedMath::roundRejectsValuesOutside32Bits_data()
{
    QTest::addColumn<double>("value");
    QTest::addRow("2^31") << 2147483648.0;
    // The value itself is below 2^31, but it is a tie between the odd 2147483647 and the even
    // 2147483648. The range test therefore has to look at the rounded result, not at the operand.
    QTest::addRow("2^31 - 0.5 rounds up to 2^31") << 2147483647.5;
    QTest::addRow("below -2^31") << -2147483649.0;
    QTest::addRow("2^70") << std::ldexp(1.0, 70);
    QTest::addRow("infinity") << HUGE_VAL;
    QTest::addRow("NaN") << std::nan("");
}

void TestExtendedMath::roundRejectsValuesOutside32Bits()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Round(E(value)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Round(Portable(value)));
}

void TestExtendedMath::real48KeepsFortyBits_data()
{
    // The value is given as a fraction because a double would already be rounded to 53 bits: 7 /
    // 10 is divided in extended precision instead.
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("sign"); // -1 stored below the exact quotient, 0 exact, +1 above
    // 0.7 is 1.0110 0110... times 2^-1. After the leading 1 and 39 more bits, the first dropped
    // bit is a 0, so the stored value is below. For 1.7 the pattern is shifted by one place and
    // the first dropped bit is a 1, so it is rounded up.
    QTest::addRow("0.7 held below") << 7 << 10 << -1;
    QTest::addRow("1.7 held above") << 17 << 10 << 1;
    QTest::addRow("0.59 held above") << 59 << 100 << 1;
    QTest::addRow("0.75 exact") << 75 << 100 << 0;
    QTest::addRow("zero") << 0 << 5 << 0;
    // Rounding works on the magnitude, which shrinks as it does for 0.7. A smaller magnitude is a
    // greater value when the sign is negative, hence +1.
    QTest::addRow("-0.7 held above") << -7 << 10 << 1;
}

void TestExtendedMath::real48KeepsFortyBits()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, sign);
    const Extended exact = Divide(Extended(numerator), Extended(denominator));
    // Three checks follow: the distance, the direction and the dropped bits. The distance is
    // compared with <= so that zero passes, where both sides are 0. The mask 0xFFFFFF covers the
    // 24 bits that remain of a 64-bit significand below its top forty.
    const Extended stored = StoreReal48(exact);
    // At most half a unit of the 40th bit away.
    QVERIFY(Magnitude(stored - exact) <= Magnitude(exact) * E(std::ldexp(1.0, -40)));
    const int actualSign = stored < exact ? -1 : (stored > exact ? 1 : 0);
    QCOMPARE(actualSign, sign);
    // The stored value has no bits below the 40th.
    QCOMPARE(Portable(stored).Significand() & 0xFFFFFF, std::uint64_t{0});
}

void TestExtendedMath::real48RoundsHalfAwayFromZero()
{
    // 1 + 2^-40 is exactly halfway between two 40-bit values: it goes up.
    const Extended half = E(1.0 + std::ldexp(1.0, -40));
    // Between 1 and 2 the 40th bit is worth 2^-39. Rounding ties to even, as Round does, would
    // leave 1 here, so this tells the two rules apart. The negative operand must move away from
    // zero in the same way.
    QVERIFY(SameBits(StoreReal48(half), E(1.0 + std::ldexp(1.0, -39))));
    QVERIFY(SameBits(StoreReal48(-half), E(-(1.0 + std::ldexp(1.0, -39)))));
    // Just below halfway stays down.
    QVERIFY(SameBits(StoreReal48(E(1.0 + std::ldexp(1.0, -41))), E(1.0)));
    // All forty bits set and the first dropped bit too: the carry moves the exponent.
    const Extended carry = E(2.0 - std::ldexp(1.0, -40));
    QVERIFY(SameBits(StoreReal48(carry), E(2.0)));
}

void TestExtendedMath::real48Range()
{
    // 2^126 is the largest power it holds; 2^127 overflows; below 2^-128 is 0.
    QVERIFY(SameBits(StoreReal48(E(std::ldexp(1.0, 126))), E(std::ldexp(1.0, 126))));
    QVERIFY_THROWS_EXCEPTION(EOverflow, StoreReal48(E(std::ldexp(1.0, 127))));
    QVERIFY(SameBits(StoreReal48(E(std::ldexp(1.0, -128))), E(std::ldexp(1.0, -128))));
    // Too small a value becomes +0 without an exception, whereas too large a one raises EOverflow.
    // An infinite operand is reported differently again, as EInvalidOp.
    QVERIFY(SameBits(StoreReal48(E(std::ldexp(1.0, -129))), E(0)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, StoreReal48(E(HUGE_VAL)));
}

void TestExtendedMath::divideRaisesInsteadOfInfinity()
{
    // The kind of exception depends on the dividend: a nonzero number over zero is EZeroDivide,
    // but 0 / 0 has no meaningful result and is EInvalidOp, as is a NaN operand.
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, Divide(E(1), E(0)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Divide(E(0), E(0)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Divide(E(std::nan("")), E(1)));
    // The largest finite number: the exponent just below the one kept for infinities and NaNs,
    // with every significand bit set. Dividing by 0.5 doubles it, which no longer fits.
    const Extended largest = Native(TExtended::FromParts(false, TExtended::MaxExponent - 1, ~std::uint64_t{0}));
    QVERIFY_THROWS_EXCEPTION(EOverflow, Divide(largest, E(0.5)));
    QVERIFY(SameBits(Divide(E(59), E(100)), E(59) / E(100)));
    try {
        // The handler takes the base class EMathError, so this part checks the message and not the
        // exact type. QFAIL is reached only if Divide returns.
        Divide(E(-3), E(0));
        QFAIL("no exception");
    } catch (const EMathError &error) {
        QCOMPARE(error.Message(), QStringLiteral("Floating point division by zero"));
    }
}

// The last check is a near miss: 122 * 122 + 11 * 11 is 15005, whose root is about 122.495, just
// under the half, so it rounds to 122.
void TestExtendedMath::squareRoot()
{
    QVERIFY(SameBits(Sqrt(E(9)), E(3)));
    // The rounded root need not square to exactly 2. One unit in the last place at 2 is 2^-62,
    // about 2.2e-19, so the tolerance allows between four and five units.
    QVERIFY(SameBits(Sqrt(E(2)) * Sqrt(E(2)), E(2)) || Magnitude(Sqrt(E(2)) * Sqrt(E(2)) - E(2)) < E(1e-18));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, Sqrt(E(-1)));
    // The diagonal of the demo's track picture.
    QCOMPARE(Round(Sqrt(E(122 * 122 + 11 * 11))), 122);
}

void TestExtendedMath::portableEdgeCases_data()
{
    // Results known exactly, checked on the portable type everywhere.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // 1/3 is rounded up to the significand 0xAAAAAAAAAAAAAAAB. Three times that is 2^65 + 1, which
    // needs 66 bits; the two dropped bits are 01, less than half, so the product comes back to
    // exactly 1.
    QTest::addRow("1/3*3 rounds back to 1") << "div-mul" << 1.0 << 3.0 << 1.0;
    QTest::addRow("cancellation to +0") << "add" << 5.0 << -5.0 << 0.0;
    QTest::addRow("-0 + -0 is -0") << "add" << -0.0 << -0.0 << -0.0;
    QTest::addRow("product of halves") << "mul" << 0.5 << 0.5 << 0.25;
    QTest::addRow("quotient 355/113 times 113") << "div-mul" << 355.0 << 113.0 << 355.0;
    // This is the smallest denormal double, but a normal number in the wider extended range. Its
    // exponent is even, so the root is exact.
    QTest::addRow("square root of 2^-1074") << "sqrt" << std::ldexp(1.0, -1074) << 0.0 << std::ldexp(1.0, -537);
    QTest::addRow("square root of -0") << "sqrt" << -0.0 << 0.0 << -0.0;
}

void TestExtendedMath::portableEdgeCases()
{
    QFETCH(QString, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    const TExtended x = Portable(a);
    const TExtended y = Portable(b);
    TExtended result;
    // Any name other than these three means the square root, which takes only a; the rows for it
    // give b as 0.
    if (operation == QLatin1String("add"))
        result = x + y;
    else if (operation == QLatin1String("mul"))
        result = x * y;
    else if (operation == QLatin1String("div-mul"))
        result = x / y * y;
    else
        result = x.Sqrt();
    // A comparison by value would accept +0 for -0 and so miss the sign that two of the rows are
    // about.
    QVERIFY(result.SameBits(Portable(expected)));
}

void TestExtendedMath::portableRoundsTiesToEven()
{
    // From 2^63 on, the last place of the significand is worth 1.
    const TExtended big = TExtended(std::int64_t{1} << 62) * TExtended(2);
    // big is 2^63, built as 2^62 * 2 because 2^63 does not fit a signed 64-bit integer. Adding 0.5
    // to it is a tie: big is even and stays, while big + 1 is odd and goes up to big + 2.
    const TExtended half = Portable(0.5);
    QVERIFY((big + half).SameBits(big));                                                // to the even side
    QVERIFY(((big + TExtended(1)) + half).SameBits(big + TExtended(2)));                // from the odd side
    QVERIFY((big + Portable(0.5 + std::ldexp(1.0, -20))).SameBits(big + TExtended(1))); // past the tie
    QVERIFY((big * Portable(1.0 + std::ldexp(1.0, -64))).SameBits(big));                // tie in a product
    QVERIFY((TExtended(1) / TExtended(3)).Significand() == 0xAAAAAAAAAAAAAAABu);        // 0.0101... rounded up
    // Overflow gives an infinity, and the x87 unit's NaN for an invalid operation.
    const TExtended largest = TExtended::FromParts(false, TExtended::MaxExponent - 1, ~std::uint64_t{0});
    // The operators return infinities and NaNs as values; raising exceptions is left to functions
    // such as Divide.
    QVERIFY((largest * TExtended(2)).IsInfinite());
    QVERIFY((TExtended::Infinity(false) - TExtended::Infinity(false)).SameBits(TExtended::DefaultNaN()));
    // The smallest normal halved is a denormal, exact.
    const TExtended smallest = TExtended::FromParts(false, 1, TExtended::IntegerBit);
    // Exponent 0 has the same scale as exponent 1, so halving shows as the significand moving one
    // bit to the right. The bit shifted out is 0, which is why nothing is lost.
    QVERIFY((smallest / TExtended(2)).SameBits(TExtended::FromParts(false, 0, TExtended::IntegerBit >> 1)));
}

#if TESSAMAR_X87

void TestExtendedMath::x87CosineOfRightAngleIsTiny()
{
    long double sine = 0;
    long double cosine = 0;
    // The product is rounded to 64 bits and is not exactly a right angle, so the cosine comes out
    // as -2^-65, about -2.7e-20, and not as 0. The sine misses 1 by only about 2^-131, far below
    // its last place, and is exactly 1.
    SinCos(90.0L * DegToRad, sine, cosine);
    QCOMPARE(sine, 1.0L);
    QCOMPARE(cosine, -std::ldexp(1.0L, -65));
    QCOMPARE(Sin(90.0L * DegToRad), 1.0L);
}

void TestExtendedMath::x87ArcTan()
{
    QCOMPARE(ArcTan(1.0L) * RadToDeg, 45.0L);
    QCOMPARE(ArcTan(0.0L), 0.0L);
}

namespace {
// Operands of every kind the arithmetic meets: ordinary values near 1,
// integers, values whose low bits are zero (ties), values near the top and
// bottom of the range, denormals, and numbers of the slider's own size.
class TOperands
{
public:
    // The same seed gives the same sequence of operands, so a failure can be repeated.
    explicit TOperands(std::uint64_t seed) : FRandom(seed) {}
    TExtended Next()
    {
        // Normal numbers in this format carry their leading 1 explicitly, so it is set here and
        // cleared again only for denormals.
        std::uint64_t significand = FRandom() | TExtended::IntegerBit;
        std::uint16_t exponent = 0;
        // One draw in eight goes to each numbered case and two in eight to the default. No case
        // yields an infinity or a NaN; those appear only as results, for example from 0 / 0.
        switch (FRandom() % 8) {
        case 0: exponent = static_cast<std::uint16_t>(TExtended::Bias + FRandom() % 64); break;
        case 1: // denormals and the smallest normals
            exponent = static_cast<std::uint16_t>(FRandom() % 3);
            if (exponent == 0)
                significand &= ~TExtended::IntegerBit;
            break;
        case 2: exponent = static_cast<std::uint16_t>(TExtended::MaxExponent - 1 - FRandom() % 3); break;
        case 3: // few significant bits: sums and quotients land on ties
            exponent = static_cast<std::uint16_t>(TExtended::Bias - 8 + FRandom() % 16);
            // Clears between 0 and 63 low bits. With 60 cleared, only the top four bits of the
            // significand are left.
            significand &= ~((std::uint64_t{1} << (FRandom() % 64)) - 1);
            significand |= TExtended::IntegerBit;
            break;
        // The cast comes before the subtraction so that results from -2000 to 2000 are possible.
        // This case also supplies the zeros for division by zero.
        case 4: return TExtended(static_cast<std::int64_t>(FRandom() % 4001) - 2000);
        case 5: return TExtended(static_cast<std::int64_t>(FRandom()));
        default: exponent = static_cast<std::uint16_t>(TExtended::Bias - 40 + FRandom() % 80); break;
        }
        return TExtended::FromParts(FRandom() & 1, exponent, significand);
    }
    // Draws from the same sequence as Next, so each call also changes the operands that come after
    // it.
    std::uint64_t Bits() { return FRandom(); }

private:
    std::mt19937_64 FRandom;
};

// What a call gives: its result, or the exception it raised.
struct TOutcome {
    QString Exception;
    TExtended Value;
    bool operator==(const TOutcome &other) const
    {
        // Two NaNs count as equal whatever their bits. When both calls raised, Value is the
        // default on either side and the names decide.
        return Exception == other.Exception && (Value.SameBits(other.Value) || (Value.IsNaN() && other.Value.IsNaN()));
    }
    QString Text() const
    {
        if (!Exception.isEmpty())
            return Exception;
        return QStringLiteral("%1 %2 %3")
            .arg(Value.Negative())
            .arg(Value.Exponent(), 4, 16)
            .arg(Value.Significand(), 16, 16, QLatin1Char('0'));
    }
};

// The call may return either type, since Portable brings both to one form. An exception other than
// these three is not caught here and fails the test.
template<class Call>
TOutcome Outcome(Call call)
{
    try {
        return {QString(), Portable(call())};
    } catch (const EZeroDivide &) {
        return {QStringLiteral("EZeroDivide"), TExtended()};
    } catch (const EInvalidOp &) {
        return {QStringLiteral("EInvalidOp"), TExtended()};
    } catch (const EOverflow &) {
        return {QStringLiteral("EOverflow"), TExtended()};
    }
}

// Ten million of each in a release build; fewer where every access is
// checked.
#ifdef NDEBUG
constexpr long OperationsOfEachKind = 10'000'000;
#else
constexpr long OperationsOfEachKind = 500'000;
#endif
} // namespace

void TestExtendedMath::portableMatchesX87_data()
{
    QTest::addColumn<QString>("kind");
    // These names select the branch in portableMatchesX87. The last one, "from integer", is what
    // its final else handles, so a new kind needs a branch of its own there.
    for (const char *kind : {"add", "subtract", "multiply", "divide", "square root", "round", "48-bit store", "compare",
                             "Divide", "from integer"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestExtendedMath::portableMatchesX87()
{
    QFETCH(QString, kind);
    // Seeding from the name gives each kind its own sequence, whichever rows are run.
    TOperands operands(qHash(kind));
    long checked = 0;
    for (long i = 0; i < OperationsOfEachKind; ++i) {
        const TExtended a = operands.Next();
        const TExtended b = operands.Next();
        const long double x = Native(a);
        const long double y = Native(b);
        auto same = [&](const TOutcome &portable, const TOutcome &native) {
            if (!(portable == native))
                QFAIL(qPrintable(QStringLiteral("%1 of %2 and %3: %4 against %5")
                                     .arg(kind, Outcome([&] { return a; }).Text(), Outcome([&] { return b; }).Text(),
                                          portable.Text(), native.Text())));
        };
        // The cheap comparison comes first, so that the outcomes with their strings are built only
        // for a mismatch, not on each of the many passes.
        auto expect = [&](TExtended portable, long double native) {
            const TExtended fromNative = Portable(native);
            if (!portable.SameBits(fromNative) && !(portable.IsNaN() && fromNative.IsNaN()))
                same({QString(), portable}, {QString(), fromNative});
        };
        if (kind == QLatin1String("add")) {
            expect(a + b, x + y);
        } else if (kind == QLatin1String("subtract")) {
            expect(a - b, x - y);
        } else if (kind == QLatin1String("multiply")) {
            expect(a * b, x * y);
        } else if (kind == QLatin1String("divide")) {
            expect(a / b, x / y);
        } else if (kind == QLatin1String("square root")) {
            const TExtended positive = a.Negative() ? -a : a;
            long double root;
            // The instruction is used directly, so that the reference is the unit's own root.
            // Operand and result share the top of the x87 stack.
            asm("fsqrt" : "=t"(root) : "0"(Native(positive)));
            expect(positive.Sqrt(), root);
        } else if (kind == QLatin1String("round")) {
            // Values around the 32-bit range, and ties: halves of integers.
            const std::uint64_t bits = operands.Bits();
            // Odd bits give magnitudes from 0.25 to just below 2^33, on both sides of the 32-bit
            // limit. The leading bit is set because a may be zero or denormal. Even bits give
            // -50000 to 50000 in steps of 0.5, where each odd numerator is a tie.
            const TExtended value =
                (bits & 1)
                    ? TExtended::FromParts(a.Negative(), static_cast<std::uint16_t>(TExtended::Bias - 2 + bits % 35),
                                           a.Significand() | TExtended::IntegerBit)
                    : TExtended(static_cast<std::int64_t>((bits >> 1) % 200001) - 100000) / TExtended(2);
            same(Outcome([&] { return TExtended(Round(value)); }),
                 Outcome([&] { return static_cast<long double>(Round(Native(value))); }));
        } else if (kind == QLatin1String("48-bit store")) {
            same(Outcome([&] { return StoreReal48(a); }), Outcome([&] { return StoreReal48(x); }));
        } else if (kind == QLatin1String("compare")) {
            const bool same = (a < b) == (x < y) && (a == b) == (x == y) && (a > b) == (x > y) && (a <= b) == (x <= y);
            QVERIFY(same);
            QVERIFY((a == a) == (x == x));
        } else if (kind == QLatin1String("Divide")) {
            // Unlike the plain operator above, Divide raises, so the kind of exception is compared
            // as well as the quotient.
            same(Outcome([&] { return Divide(a, b); }), Outcome([&] { return Divide(x, y); }));
        } else {
            const auto integer = static_cast<std::int64_t>(operands.Bits());
            expect(TExtended(integer), static_cast<long double>(integer));
        }
        ++checked;
    }
    QCOMPARE(checked, OperationsOfEachKind);
}

void TestExtendedMath::portableMatchesX87OnSliderFormulas()
{
    // The thumb's place: the 48-bit step times the offset, for every free
    // track length up to 300 and range up to 120.
    for (int track = 0; track <= 300; ++track) {
        for (int range = 1; range <= 120; ++range) {
            // The step is rounded twice, to 64 and then to 40 bits, and that can decide a pixel.
            // For track 7 and range 10 the stored step is just below 0.7; times 5 it is just below
            // 3.5 and gives 3, where an exact 3.5 would give 4. The range starts at 1 because
            // Divide raises for 0.
            const long double step =
                StoreReal48(Divide(static_cast<long double>(track), static_cast<long double>(range)));
            const TExtended portableStep = StoreReal48(Divide(TExtended(track), TExtended(range)));
            QVERIFY(Portable(step).SameBits(portableStep));
            // Below a range of 16 every offset is tried; for 120 the stride is 8, which still
            // includes both ends.
            for (int offset = 0; offset <= range; offset += 1 + range / 16)
                QCOMPARE(Round(portableStep * TExtended(offset)), Round(step * offset));
        }
    }
    // The thumb's length from its picture's proportions.
    for (int along = 1; along <= 64; ++along) {
        for (int across = 1; across <= 64; ++across) {
            // Unlike the step above, the proportion is kept at full extended precision, without
            // the 48-bit store.
            const long double proportion = Divide(static_cast<long double>(along), static_cast<long double>(across));
            const TExtended portable = Divide(TExtended(along), TExtended(across));
            for (int cross = 1; cross <= 100; cross += 3)
                QCOMPARE(Round(TExtended(cross) * portable), Round(static_cast<long double>(cross) * proportion));
        }
    }
    // The position a dragged thumb stands for.
    for (int room = 1; room <= 200; ++room) {
        for (int range = 1; range <= 100; range += 3) {
            // Dividing by this quotient is not the same as multiplying by its inverse, so both
            // roundings are repeated in the same order. The -7 brings in negative results: with
            // room 2, range 1 and edge 1 the sum is 0.5 - 7 = -6.5, a tie that goes to -6.
            const long double perUnit = Divide(static_cast<long double>(room), static_cast<long double>(range));
            const TExtended portablePerUnit = Divide(TExtended(room), TExtended(range));
            for (int edge = 0; edge <= room; ++edge)
                QCOMPARE(Round(Divide(TExtended(edge), portablePerUnit) + TExtended(-7)),
                         Round(Divide(static_cast<long double>(edge), perUnit) + -7));
        }
    }
}

#endif

// This main creates no application object, as the tests only calculate. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestExtendedMath)
#include "tst_extendedmath.moc"
