#pragma once
// Numbers in the 80-bit extended format, computed with plain integers: a
// sign, a 15-bit exponent (bias 16383) and a 64-bit significand with its
// integer bit, every operation rounded to nearest, ties to even. The results
// are bit for bit those of the x87 unit (precision 64 bits, exceptions
// masked): an overflow gives an infinity, an invalid operation the x87's
// default NaN, a tiny result is denormalised. Used where the compiler's
// long double is not this format (64-bit ARM: 113 bits; some compilers: 53).

#include <cstdint>

namespace Tessamar {

class TExtended
{
public:
    static constexpr int Bias = 16383;
    static constexpr std::uint16_t MaxExponent = 0x7FFF;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

    constexpr TExtended() = default; // +0
    // Every 64-bit integer is exact in 64 significant bits.
    TExtended(std::int64_t value);
    TExtended(int value) : TExtended(std::int64_t{value}) {}
    static constexpr TExtended FromParts(bool negative, std::uint16_t exponent, std::uint64_t significand)
    {
        TExtended value;
        value.FNegative = negative;
        value.FExponent = exponent;
        value.FSignificand = significand;
        return value;
    }
    static constexpr TExtended Infinity(bool negative) { return FromParts(negative, MaxExponent, IntegerBit); }
    // The x87 unit's answer to an invalid operation: negative, quiet, 0xC000...
    static constexpr TExtended DefaultNaN() { return FromParts(true, MaxExponent, std::uint64_t{3} << 62); }

    bool Negative() const { return FNegative; }
    std::uint16_t Exponent() const { return FExponent; }
    std::uint64_t Significand() const { return FSignificand; }
    bool IsNaN() const { return FExponent == MaxExponent && (FSignificand << 1) != 0; }
    bool IsInfinite() const { return FExponent == MaxExponent && (FSignificand << 1) == 0; }
    bool IsFinite() const { return FExponent != MaxExponent; }
    bool IsZero() const { return FExponent == 0 && FSignificand == 0; }
    bool SameBits(const TExtended &other) const
    {
        return FNegative == other.FNegative && FExponent == other.FExponent && FSignificand == other.FSignificand;
    }

    TExtended operator-() const { return FromParts(!FNegative, FExponent, FSignificand); }
    friend TExtended operator+(TExtended a, TExtended b);
    friend TExtended operator-(TExtended a, TExtended b);
    friend TExtended operator*(TExtended a, TExtended b);
    friend TExtended operator/(TExtended a, TExtended b);
    TExtended &operator+=(TExtended other) { return *this = *this + other; }
    TExtended &operator-=(TExtended other) { return *this = *this - other; }
    TExtended &operator*=(TExtended other) { return *this = *this * other; }
    TExtended &operator/=(TExtended other) { return *this = *this / other; }

    // Comparisons as the x87 unit makes them: a NaN is unordered (only !=
    // holds), and -0 equals +0.
    friend bool operator<(TExtended a, TExtended b);
    friend bool operator==(TExtended a, TExtended b);
    friend bool operator!=(TExtended a, TExtended b) { return !(a == b); }
    friend bool operator>(TExtended a, TExtended b) { return b < a; }
    friend bool operator<=(TExtended a, TExtended b) { return a < b || a == b; }
    friend bool operator>=(TExtended a, TExtended b) { return b < a || a == b; }

    // The correctly rounded square root (fsqrt).
    TExtended Sqrt() const;
    // The nearest integer, ties to even (fistp in the default rounding mode);
    // false when the value is a NaN, infinite or outside the 64-bit range.
    bool ToInt64(std::int64_t &result) const;
    // The value with 40 significant bits kept and the first dropped bit
    // rounding the magnitude up: what a 48-bit real stores of it (its
    // exponent range is the caller's to check).
    TExtended RoundTo40Bits() const;
    // The power of two of the leading bit: value = 1.f * 2^UnbiasedExponent()
    // (for denormals too); undefined for zero, infinities and NaNs.
    int UnbiasedExponent() const;

private:
    bool FNegative = false;
    std::uint16_t FExponent = 0;
    std::uint64_t FSignificand = 0;
};

} // namespace Tessamar
