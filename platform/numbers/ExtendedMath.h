#pragma once
// Arithmetic in the 80-bit extended format (64-bit significand, round to
// nearest, ties to even), as the slider's geometry depends on it to the last
// bit. All functions are pure and raise EMathError instead of returning an
// infinity or a NaN.
//
// Extended is the type the slider computes in: the compiler's long double
// where that is the x87 format (x86 and x86-64 with GCC or Clang), else the
// portable TExtended, which gives the same bits. Both are always available
// on x87 machines, so that each can be checked against the other.

#include "Extended.h"

#include <cfloat>
#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && !defined(TESSAMAR_PORTABLE_EXTENDED)
#define TESSAMAR_X87 1
#else
#define TESSAMAR_X87 0
#endif

namespace Tessamar {

namespace ExtendedMath {

#if TESSAMAR_X87
using Extended = long double;
#else
using Extended = TExtended;
#endif

// a / b in the extended format. Raises EZeroDivide for x / 0 and EInvalidOp
// for 0 / 0 or a NaN; an infinite quotient raises EOverflow.
TExtended Divide(TExtended a, TExtended b);

// Nearest integer, ties to even, as a signed 32-bit value. Raises EInvalidOp
// when the value is not a number or lies outside the 32-bit range.
std::int32_t Round(TExtended value);

// The value as it reads back after being stored in a 48-bit real: 40
// significant bits, the first dropped bit rounding away from zero. Values too
// small for its 8-bit exponent become 0; values too large raise EOverflow;
// infinities and NaNs raise EInvalidOp.
TExtended StoreReal48(TExtended value);

// The correctly rounded square root; EInvalidOp below 0 or for a NaN.
TExtended Sqrt(TExtended x);

// A double, exactly.
TExtended Portable(double value);

#if TESSAMAR_X87
long double Divide(long double a, long double b);
std::int32_t Round(long double value);
long double StoreReal48(long double value);
long double Sqrt(long double x);

// The same number in the other type, bit for bit.
TExtended Portable(long double value);
long double Native(TExtended value);

// The x87 unit's own results (fpatan, fsin, fsincos). They differ from a
// correctly rounded library in the last bits (cos of 90 degrees is -2^-65
// here), and turned pictures depend on exactly these bits.
long double ArcTan(long double x);
long double Sin(long double x);
void SinCos(long double x, long double &sine, long double &cosine);

// pi/180 and 180/pi, the nearest values of the extended format.
extern const long double DegToRad;
extern const long double RadToDeg;
#else
inline TExtended Native(TExtended value)
{
    return value;
}
#endif
inline TExtended Portable(TExtended value)
{
    return value;
}

} // namespace ExtendedMath

} // namespace Tessamar
