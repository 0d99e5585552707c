// The extended-precision numbers built on the portable 128-bit integers (the
// fallback for compilers without unsigned __int128): the integer operations
// against the compiler's own, and the numbers against the x87 unit.

#include "Extended.h"
#include "UInt128.h"

#include <QtTest>

#include <cfloat>
#include <cstring>
#include <random>

using namespace Tessamar;

// Checks the portable 128-bit operations and the TExtended arithmetic against independent
// references, the compiler's unsigned __int128 and the x87 unit. Both tests draw 200000 rounds of
// operands from fixed seeds, so a failure repeats from run to run, and both skip where their
// reference is not available. The assertion stops a build with TESSAMAR_NATIVE_INT128 set, where
// the integer test would no longer exercise the portable code.
static_assert(!TESSAMAR_NATIVE_INT128, "this test is built with the portable 128-bit integers");

namespace {
#if defined(__SIZEOF_INT128__)
using Native = unsigned __int128;
Native ToNative(TUInt128 value)
{
    return (Native{value.High} << 64) | value.Low;
}
#endif
} // namespace

class TestPortableInt128 : public QObject
{
    Q_OBJECT

private slots:
    void integerOperations();
    void numbersMatchX87();
};

void TestPortableInt128::integerOperations()
{
#if defined(__SIZEOF_INT128__)
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // The random shift of 0 to 63 bits varies the operand's length, so short values turn up as
        // well as full 64-bit ones.
        const std::uint64_t a = random() >> (random() % 64);
        // Setting the lowest bit keeps the divisor from being zero.
        const std::uint64_t b = (random() >> (random() % 64)) | 1;
        QCOMPARE(ToNative(Multiply64(a, b)), Native{a} * b);
        const TUInt128 numerator(random() >> (random() % 64), random());
        const TDivision128 division = Divide128(numerator, b);
        QCOMPARE(ToNative(division.Quotient), ToNative(numerator) / b);
        QCOMPARE(division.Remainder, static_cast<std::uint64_t>(ToNative(numerator) % b));
        const TSquareRoot128 root = SquareRoot128(numerator);
        const Native r = root.Root;
        // Together the two bounds pin the root to the rounded-down one: for 10 the root is 3, as 9
        // <= 10 < 16, and the remainder is 1.
        QVERIFY(r * r <= ToNative(numerator));
        QVERIFY((r + 1) * (r + 1) > ToNative(numerator));
        QCOMPARE(ToNative(root.Remainder), ToNative(numerator) - r * r);
    }
#else
    QSKIP("no compiler integers to compare with");
#endif
}

void TestPortableInt128::numbersMatchX87()
{
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
    // Builds the x87 format by hand: the significand in bytes 0 to 7, then 15 exponent bits with
    // the sign on top in bytes 8 and 9.
    auto native = [](TExtended value) {
        unsigned char bytes[sizeof(long double)] = {};
        const std::uint64_t significand = value.Significand();
        const std::uint16_t top = static_cast<std::uint16_t>(value.Exponent() | (value.Negative() ? 0x8000 : 0));
        std::memcpy(bytes, &significand, 8);
        std::memcpy(bytes + 8, &top, 2);
        long double result;
        std::memcpy(&result, bytes, sizeof result);
        return result;
    };
    // Only the 10 value bytes are compared, as the rest of a long double is padding. A bitwise
    // match tells -0 from +0; two NaNs count as equal whatever their bits.
    auto same = [&](TExtended portable, long double x87) {
        const long double mine = native(portable);
        return std::memcmp(&mine, &x87, 10) == 0 || (mine != mine && x87 != x87);
    };
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        // Exponents run from Bias - 70 to Bias + 69, so operands can lie further apart than the 64
        // significand bits and an addition may only affect rounding.
        const auto exponent = [&] { return static_cast<std::uint16_t>(TExtended::Bias - 70 + random() % 140); };
        const TExtended a = TExtended::FromParts(random() & 1, exponent(), random() | TExtended::IntegerBit);
        const TExtended b = TExtended::FromParts(random() & 1, exponent(), random() | TExtended::IntegerBit);
        const long double x = native(a);
        const long double y = native(b);
        QVERIFY(same(a + b, x + y));
        QVERIFY(same(a * b, x * y));
        QVERIFY(same(a / b, x / y));
        const TExtended positive = a.Negative() ? -a : a;
        long double root;
        // The constraints place the operand and the result in the same register, the top of the
        // x87 stack, which fsqrt replaces in place.
        asm("fsqrt" : "=t"(root) : "0"(native(positive)));
        QVERIFY(same(positive.Sqrt(), root));
    }
#else
    QSKIP("no x87 unit to compare with");
#endif
}

QTEST_APPLESS_MAIN(TestPortableInt128)
#include "tst_portableint128.moc"
