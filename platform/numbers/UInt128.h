#pragma once
// Unsigned 128-bit integers for the extended-precision arithmetic: the
// compiler's own where it has one, else plain 64-bit halves. Only what the
// arithmetic needs: shifts, addition, subtraction, comparison, the 64 x 64
// product, and division by a 64-bit divisor.

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(TESSAMAR_PORTABLE_INT128)
#define TESSAMAR_NATIVE_INT128 1
#else
#define TESSAMAR_NATIVE_INT128 0
#endif

namespace Tessamar {

struct TUInt128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    constexpr TUInt128() = default;
    constexpr TUInt128(std::uint64_t high, std::uint64_t low) : High(high), Low(low) {}
    static constexpr TUInt128 FromLow(std::uint64_t low) { return TUInt128(0, low); }

#if TESSAMAR_NATIVE_INT128
    using Native = unsigned __int128;
    constexpr explicit TUInt128(Native value)
        : High(static_cast<std::uint64_t>(value >> 64)), Low(static_cast<std::uint64_t>(value))
    {}
    constexpr Native ToNative() const
    {
        return (Native{High} << 64) | Low;
    }
#endif

    bool IsZero() const
    {
        return (High | Low) == 0;
    }
    // The bit at 0..127.
    bool Bit(int index) const
    {
        return index >= 64 ? (High >> (index - 64)) & 1 : (Low >> index) & 1;
    }
    // The position of the highest set bit, -1 for zero.
    int HighestBit() const;
};

inline bool operator==(TUInt128 a, TUInt128 b)
{
    return a.High == b.High && a.Low == b.Low;
}
inline bool operator!=(TUInt128 a, TUInt128 b)
{
    return !(a == b);
}
inline bool operator<(TUInt128 a, TUInt128 b)
{
    return a.High != b.High ? a.High < b.High : a.Low < b.Low;
}
inline bool operator>=(TUInt128 a, TUInt128 b)
{
    return !(a < b);
}
inline bool operator>(TUInt128 a, TUInt128 b)
{
    return b < a;
}

inline TUInt128 operator+(TUInt128 a, TUInt128 b)
{
    const std::uint64_t low = a.Low + b.Low;
    return TUInt128(a.High + b.High + (low < a.Low ? 1 : 0), low);
}

inline TUInt128 operator-(TUInt128 a, TUInt128 b)
{
    return TUInt128(a.High - b.High - (a.Low < b.Low ? 1 : 0), a.Low - b.Low);
}

// Shifts by 0..127; bits shifted out are lost.
inline TUInt128 operator<<(TUInt128 a, int count)
{
    if (count == 0)
        return a;
    if (count >= 64)
        return TUInt128(a.Low << (count - 64), 0);
    return TUInt128((a.High << count) | (a.Low >> (64 - count)), a.Low << count);
}

inline TUInt128 operator>>(TUInt128 a, int count)
{
    if (count == 0)
        return a;
    if (count >= 64)
        return TUInt128(0, a.High >> (count - 64));
    return TUInt128(a.High >> count, (a.Low >> count) | (a.High << (64 - count)));
}

inline int TUInt128::HighestBit() const
{
    for (int half = 1; half >= 0; --half) {
        std::uint64_t word = half ? High : Low;
        if (word == 0)
            continue;
        int bit = 63;
        while (!(word >> bit))
            --bit;
        return half * 64 + bit;
    }
    return -1;
}

// The full product of two 64-bit numbers.
TUInt128 Multiply64(std::uint64_t a, std::uint64_t b);

// Quotient and remainder of a 128-bit number by a non-zero 64-bit one; the
// quotient may take all 128 bits.
struct TDivision128 {
    TUInt128 Quotient;
    std::uint64_t Remainder;
};
TDivision128 Divide128(TUInt128 numerator, std::uint64_t divisor);

// The integer square root: the largest r with r * r <= value, and value - r * r.
struct TSquareRoot128 {
    std::uint64_t Root;
    TUInt128 Remainder;
};
TSquareRoot128 SquareRoot128(TUInt128 value);

} // namespace Tessamar
