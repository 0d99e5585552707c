#include "UInt128.h"

namespace Tessamar {

#if TESSAMAR_NATIVE_INT128

TUInt128 Multiply64(std::uint64_t a, std::uint64_t b)
{
    return TUInt128(TUInt128::Native{a} * b);
}

TDivision128 Divide128(TUInt128 numerator, std::uint64_t divisor)
{
    const TUInt128::Native value = numerator.ToNative();
    return {TUInt128(value / divisor), static_cast<std::uint64_t>(value % divisor)};
}

#else

TUInt128 Multiply64(std::uint64_t a, std::uint64_t b)
{
    // Four 32 x 32 products, added with their carries.
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return TUInt128(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                    (middle << 32) | (lowLow & 0xFFFFFFFFu));
}

TDivision128 Divide128(TUInt128 numerator, std::uint64_t divisor)
{
    // Long division, a bit at a time; the remainder stays below the divisor
    // but may need a 65th bit for a moment.
    TUInt128 quotient;
    std::uint64_t remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | (numerator.Bit(bit) ? 1 : 0);
        quotient = quotient << 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient.Low |= 1;
        }
    }
    return {quotient, remainder};
}

#endif

TSquareRoot128 SquareRoot128(TUInt128 value)
{
    // Digit by digit, two bits of the value for each bit of the root.
    TUInt128 remainder;
    TUInt128 root;
    for (int pair = 63; pair >= 0; --pair) {
        remainder = (remainder << 2) + TUInt128::FromLow((value >> (2 * pair)).Low & 3);
        const TUInt128 trial = (root << 2) + TUInt128::FromLow(1);
        root = root << 1;
        if (remainder >= trial) {
            remainder = remainder - trial;
            root.Low |= 1;
        }
    }
    return {root.Low, remainder};
}

} // namespace Tessamar
