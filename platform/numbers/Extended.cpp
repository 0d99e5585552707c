#include "Extended.h"

#include "UInt128.h"

#include <utility>

namespace Tessamar {

namespace {
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

// A finite non-zero value as significand * 2^(Exponent - Bias - 63), the
// significand's integer bit set (denormals are normalised here, so Exponent
// may go below 1).
struct TUnpacked {
    bool Negative;
    int Exponent;
    std::uint64_t Significand;
};

TUnpacked Unpack(TExtended value)
{
    TUnpacked unpacked{value.Negative(), value.Exponent(), value.Significand()};
    // Denormals (and the odd pseudo-denormal) count with exponent 1.
    if (unpacked.Exponent == 0)
        unpacked.Exponent = 1;
    while (!(unpacked.Significand & TExtended::IntegerBit)) {
        unpacked.Significand <<= 1;
        --unpacked.Exponent;
    }
    return unpacked;
}

// A right shift that folds every bit shifted out into bit 0 (sticky).
TUInt128 ShiftRightSticky(TUInt128 value, int count)
{
    if (count <= 0)
        return value;
    if (count >= 128)
        return TUInt128::FromLow(value.IsZero() ? 0 : 1);
    const TUInt128 kept = value >> count;
    const bool lost = (kept << count) != value;
    return lost ? kept + TUInt128::FromLow(kept.Low & 1 ? 0 : 1) : kept;
}

// Rounds significand * 2^(exponent - Bias - 127) to the format: nearest,
// ties to even; infinite beyond the largest exponent, denormalised below the
// smallest.
TExtended RoundAndPack(bool negative, int exponent, TUInt128 significand)
{
    if (significand.IsZero())
        return TExtended::FromParts(negative, 0, 0);
    const int highest = significand.HighestBit();
    significand = significand << (127 - highest);
    exponent -= 127 - highest;
    if (exponent < 1) {
        significand = ShiftRightSticky(significand, 1 - exponent);
        exponent = 0;
    }
    std::uint64_t kept = significand.High;
    const std::uint64_t rest = significand.Low;
    const bool guard = (rest >> 63) != 0;
    const bool sticky = (rest << 1) != 0;
    if (guard && (sticky || (kept & 1))) {
        ++kept;
        if (kept == 0) {
            kept = TExtended::IntegerBit;
            ++exponent;
        } else if (exponent == 0 && (kept & TExtended::IntegerBit)) {
            exponent = 1; // a denormal rounded up into the normal range
        }
    }
    if (exponent >= TExtended::MaxExponent)
        return TExtended::Infinity(negative);
    return TExtended::FromParts(negative, static_cast<std::uint16_t>(exponent), kept);
}

// The NaN an operation with a NaN operand gives: the operand quieted; of two
// NaNs the one with the larger significand (the first on a tie).
TExtended PropagateNaN(TExtended a, TExtended b)
{
    auto quiet = [](TExtended nan) {
        return TExtended::FromParts(nan.Negative(), nan.Exponent(), nan.Significand() | QuietBit);
    };
    if (a.IsNaN() && b.IsNaN()) {
        const std::uint64_t aBits = a.Significand() | QuietBit;
        const std::uint64_t bBits = b.Significand() | QuietBit;
        if (aBits != bBits)
            return quiet(aBits > bBits ? a : b);
        return quiet(a.Negative() ? b : a);
    }
    return quiet(a.IsNaN() ? a : b);
}

// Headroom above the significand for a carry, guard bits below it.
constexpr int AddShift = 62;
} // namespace

TExtended::TExtended(std::int64_t value)
{
    if (value == 0)
        return;
    FNegative = value < 0;
    std::uint64_t magnitude = FNegative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    int highest = 63;
    while (!(magnitude >> highest))
        --highest;
    FSignificand = magnitude << (63 - highest);
    FExponent = static_cast<std::uint16_t>(Bias + highest);
}

TExtended operator+(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.Negative() != b.Negative())
            return TExtended::DefaultNaN();
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() && b.IsZero())
        return TExtended::FromParts(a.Negative() && b.Negative(), 0, 0);
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    TUnpacked x = Unpack(a);
    TUnpacked y = Unpack(b);
    // x has the larger magnitude.
    if (y.Exponent > x.Exponent || (y.Exponent == x.Exponent && y.Significand > x.Significand))
        std::swap(x, y);
    const TUInt128 large = TUInt128::FromLow(x.Significand) << AddShift;
    const TUInt128 small = ShiftRightSticky(TUInt128::FromLow(y.Significand) << AddShift, x.Exponent - y.Exponent);
    // large * 2^(x.Exponent - Bias - 63 - AddShift) = large * 2^(e - Bias - 127)
    const int exponent = x.Exponent + 127 - 63 - AddShift;
    if (x.Negative == y.Negative)
        return RoundAndPack(x.Negative, exponent, large + small);
    const TUInt128 difference = large - small;
    if (difference.IsZero())
        return TExtended(); // an exact zero is +0 when rounding to nearest
    return RoundAndPack(x.Negative, exponent, difference);
}

TExtended operator-(TExtended a, TExtended b)
{
    // Subtracting a NaN keeps its sign, as the x87 unit does.
    return b.IsNaN() ? a + b : a + (-b);
}

TExtended operator*(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero())
            return TExtended::DefaultNaN();
        return TExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero())
        return TExtended::FromParts(negative, 0, 0);
    const TUnpacked x = Unpack(a);
    const TUnpacked y = Unpack(b);
    return RoundAndPack(negative, x.Exponent + y.Exponent - TExtended::Bias + 1,
                        Multiply64(x.Significand, y.Significand));
}

TExtended operator/(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite())
        return b.IsInfinite() ? TExtended::DefaultNaN() : TExtended::Infinity(negative);
    if (b.IsInfinite())
        return TExtended::FromParts(negative, 0, 0);
    if (b.IsZero())
        return a.IsZero() ? TExtended::DefaultNaN() : TExtended::Infinity(negative);
    if (a.IsZero())
        return TExtended::FromParts(negative, 0, 0);
    const TUnpacked x = Unpack(a);
    const TUnpacked y = Unpack(b);
    // 64 quotient bits with the leading one first, then 64 more, then
    // whether anything remains.
    const int shift = x.Significand >= y.Significand ? 63 : 64;
    const TDivision128 first = Divide128(TUInt128::FromLow(x.Significand) << shift, y.Significand);
    const TDivision128 second = Divide128(TUInt128(first.Remainder, 0), y.Significand);
    TUInt128 quotient(first.Quotient.Low, second.Quotient.Low);
    if (second.Remainder != 0)
        quotient.Low |= 1;
    return RoundAndPack(negative, x.Exponent - y.Exponent + TExtended::Bias + 63 - shift, quotient);
}

bool operator<(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    if (a.IsZero() && b.IsZero())
        return false;
    if (a.Negative() != b.Negative())
        return a.Negative();
    const bool smallerMagnitude =
        a.Exponent() != b.Exponent() ? a.Exponent() < b.Exponent() : a.Significand() < b.Significand();
    const bool sameMagnitude = a.Exponent() == b.Exponent() && a.Significand() == b.Significand();
    if (sameMagnitude)
        return false;
    return a.Negative() ? !smallerMagnitude : smallerMagnitude;
}

bool operator==(TExtended a, TExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    if (a.IsZero() && b.IsZero())
        return true;
    return a.SameBits(b);
}

TExtended TExtended::Sqrt() const
{
    if (IsNaN())
        return PropagateNaN(*this, *this);
    if (IsZero())
        return *this;
    if (FNegative)
        return DefaultNaN();
    if (IsInfinite())
        return *this;
    const TUnpacked x = Unpack(*this);
    // value = significand * 2^t; the root of significand * 2^k has 64 bits
    // when k is 63 or 64, and t - k must be even.
    const int t = x.Exponent - Bias - 63;
    const int k = (t % 2 == 0) ? 64 : 63;
    const TSquareRoot128 root = SquareRoot128(TUInt128::FromLow(x.Significand) << k);
    // The root lies above root + 1/2 exactly when the remainder exceeds the
    // root; it never lies on the half.
    TUInt128 significand(root.Root, 0);
    if (root.Remainder > TUInt128::FromLow(root.Root))
        significand.Low = std::uint64_t{3} << 62; // guard and sticky
    else if (!root.Remainder.IsZero())
        significand.Low = 1; // sticky
    return RoundAndPack(false, (t - k) / 2 + Bias + 63, significand);
}

bool TExtended::ToInt64(std::int64_t &result) const
{
    if (!IsFinite())
        return false;
    if (IsZero()) {
        result = 0;
        return true;
    }
    const TUnpacked x = Unpack(*this);
    const int power = x.Exponent - Bias; // value = 1.f * 2^power
    if (power >= 63) {
        // Only -2^63 fits.
        if (FNegative && power == 63 && x.Significand == IntegerBit) {
            result = INT64_MIN;
            return true;
        }
        return false;
    }
    std::uint64_t magnitude;
    if (power < -1) {
        magnitude = 0; // below one half
    } else {
        // The value as a fixed-point number with 64 fraction bits.
        const TUInt128 fixed = TUInt128::FromLow(x.Significand) << (power + 1);
        magnitude = fixed.High;
        const std::uint64_t fraction = fixed.Low;
        const std::uint64_t half = IntegerBit;
        if (fraction > half || (fraction == half && (magnitude & 1)))
            ++magnitude;
    }
    if (magnitude > IntegerBit || (magnitude == IntegerBit && !FNegative))
        return false;
    result = FNegative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
    return true;
}

TExtended TExtended::RoundTo40Bits() const
{
    if (!IsFinite() || IsZero())
        return *this;
    TUnpacked x = Unpack(*this);
    constexpr int dropped = 64 - 40;
    std::uint64_t kept = x.Significand >> dropped;
    if ((x.Significand >> (dropped - 1)) & 1)
        ++kept;
    if (kept >> 40) {
        kept >>= 1;
        ++x.Exponent;
    }
    return RoundAndPack(x.Negative, x.Exponent, TUInt128(kept << dropped, 0));
}

int TExtended::UnbiasedExponent() const
{
    return Unpack(*this).Exponent - Bias;
}

} // namespace Tessamar
