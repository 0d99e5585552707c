/*
 * Checked arithmetic on 80-bit extended numbers, written for the software type TExtended and,
 * where TESSAMAR_X87 is 1, again for long double on the x87 unit. The operations test their
 * operands first, and those that can leave the target range test the result too, raising an
 * exception for the caller. Portable and Native carry a number between the two types by moving
 * sign, exponent and significand unchanged, so that results can be compared bit for bit. No
 * function keeps state between calls, but the x87 versions depend on the processor's current
 * rounding mode and precision.
 */
#include "ExtendedMath.h"

#include "Exceptions.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Tessamar {

namespace ExtendedMath {

namespace {
// Anything this far out cannot round into 32 bits.
constexpr std::int64_t RoundLimit = std::int64_t{1} << 32;

// The 48-bit real holds 2^(e-129) * 1.f with e in 1..255: magnitudes from
// 2^-128 up to just below 2^127.
constexpr int Real48SmallestExponent = -128;
// e = 255 gives 255 - 129 = 126, just as e = 1 gives -128 for the smallest.
constexpr int Real48LargestExponent = 126;
} // namespace

TExtended Divide(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        throw EInvalidOp();
    // 0 / 0 has to be picked out inside this branch, or it would be reported as a division by zero
    // instead of an invalid operation.
    if (b.IsZero()) {
        if (a.IsZero())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const TExtended quotient = a / b;
    if (quotient.IsInfinite())
        throw EOverflow();
    return quotient;
}

std::int32_t Round(TExtended value)
{
    std::int64_t rounded = 0;
    // Written as "not inside" so that a value for which both comparisons are false is refused.
    // ToInt64 runs only once the value is known to lie within the limit.
    if (!(value > TExtended(-RoundLimit) && value < TExtended(RoundLimit)) || !value.ToInt64(rounded))
        throw EInvalidOp();
    // The first test is only coarse: 2147483647.5 passes it, rounds to the even 2147483648 and is
    // caught here.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}

TExtended StoreReal48(TExtended value)
{
    if (!value.IsFinite())
        throw EInvalidOp();
    if (value.IsZero())
        return TExtended();
    // Rounding comes before the range tests because it can carry into the next power of two: a
    // value just below 2^127 may become 2^127, whose exponent 127 must raise EOverflow.
    const TExtended stored = value.RoundTo40Bits();
    const int exponent = stored.UnbiasedExponent();
    if (exponent > Real48LargestExponent)
        throw EOverflow();
    if (exponent < Real48SmallestExponent)
        return TExtended();
    return stored;
}

TExtended Sqrt(TExtended x)
{
    if (x.IsNaN() || x < TExtended())
        throw EInvalidOp();
    return x.Sqrt();
}

TExtended Portable(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // The 52 fraction bits move up by 11 to end right below the explicit integer bit, bit 63.
        // An infinity has payload 0 and so stays an infinity.
        const std::uint64_t payload = fraction << 11;
        return TExtended::FromParts(negative, TExtended::MaxExponent, TExtended::IntegerBit | payload);
    }
    if (exponent == 0) {
        // Zero or a subnormal: fraction * 2^-1074.
        const TExtended magnitude(static_cast<std::int64_t>(fraction));
        if (magnitude.IsZero())
            return TExtended::FromParts(negative, 0, 0);
        // The wider exponent range makes every double subnormal a normal number here: fraction 1
        // becomes 1.0, and lowering its exponent by 1074 gives 2^-1074.
        return TExtended::FromParts(negative, static_cast<std::uint16_t>(magnitude.Exponent() - 1074),
                                    magnitude.Significand());
    }
    return TExtended::FromParts(negative, static_cast<std::uint16_t>(exponent - 1023 + TExtended::Bias),
                                TExtended::IntegerBit | (fraction << 11));
}

#if TESSAMAR_X87

TExtended Portable(long double value)
{
    // Only ten bytes carry the number, the significand in bytes 0 to 7 and sign with exponent in 8
    // and 9; the rest of a long double is padding.
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return TExtended::FromParts((signAndExponent >> 15) != 0, signAndExponent & 0x7FFF, significand);
}

long double Native(TExtended value)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>(value.Exponent() | (value.Negative() ? 0x8000 : 0));
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

const long double DegToRad = 0.0174532925199432957692369076848861271344287188854172545609719144L;
const long double RadToDeg = 57.2957795130823208767981548141051703324054724665643215491602438612L;

long double Divide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if (b == 0.0L) {
        if (a == 0.0L)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double quotient = a / b;
    if (std::isinf(quotient))
        throw EOverflow();
    return quotient;
}

std::int32_t Round(long double value)
{
    // Anything this far out cannot round into 32 bits; NaN fails the test too.
    constexpr long double limit = 4294967296.0L;
    if (!(value > -limit && value < limit))
        throw EInvalidOp();
    // llrintl rounds in the current mode, which is never changed here: to
    // nearest, ties to even (one fistp instruction).
    const long long rounded = std::llrintl(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}

long double StoreReal48(long double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw EInvalidOp();
    // Minus zero compares equal too and comes back as plus zero.
    if (value == 0.0L)
        return 0.0L;
    constexpr int significandBits = 40;
    constexpr int smallestExponent = Real48SmallestExponent;
    constexpr int largestExponent = Real48LargestExponent;

    int exponent = 0;
    const long double magnitude = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
    // Scaling a magnitude in [0.5, 1) by 2^40 leaves an integer part of exactly 40 bits, the ones
    // that are kept.
    long double kept = std::floor(std::ldexp(magnitude, significandBits));
    const long double dropped = std::ldexp(magnitude, significandBits) - kept;
    if (dropped >= 0.5L)
        kept += 1.0L; // half away from zero: only the first dropped bit counts
    long double stored = std::ldexp(kept, exponent - significandBits);

    int storedExponent = 0;
    // The exponent is taken again because rounding up may have turned kept into 2^40. frexp counts
    // from [0.5, 1), so 1.0 yields 1 and needs the - 1 to give the exponent 0.
    std::frexp(stored, &storedExponent);
    if (storedExponent - 1 > largestExponent)
        throw EOverflow();
    if (storedExponent - 1 < smallestExponent)
        return 0.0L;
    return value < 0 ? -stored : stored;
}

long double Sqrt(long double x)
{
    if (std::isnan(x) || x < 0.0L)
        throw EInvalidOp();
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

long double ArcTan(long double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    long double result;
    // fpatan: arctan(st(1) / st(0)), popping the stack.
    asm("fpatan" : "=t"(result) : "0"(1.0L), "u"(x) : "st(1)");
    return result;
}

namespace {
// fsin and fsincos take arguments below 2^63 in magnitude.
void CheckTrigArgument(long double x)
{
    // Beyond that range the instructions leave the operand as it was and only set a status flag,
    // which the callers do not read.
    if (std::isnan(x) || std::isinf(x) || std::fabs(x) >= 9.2233720368547758e18L)
        throw EInvalidOp();
}
} // namespace

long double Sin(long double x)
{
    CheckTrigArgument(x);
    long double result;
    asm("fsin" : "=t"(result) : "0"(x));
    return result;
}

void SinCos(long double x, long double &sine, long double &cosine)
{
    CheckTrigArgument(x);
    long double s;
    long double c;
    // fsincos leaves the cosine on top of the stack and the sine below it, hence c in st(0) and s
    // in st(1).
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    sine = s;
    cosine = c;
}

#endif

} // namespace ExtendedMath

} // namespace Tessamar
