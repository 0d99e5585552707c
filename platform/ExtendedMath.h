#pragma once
// Arithmetic in the 80-bit extended format (64-bit significand, round to
// nearest, ties to even), as the slider's geometry depends on it to the last
// bit. All functions are pure and raise EMathError instead of returning an
// infinity or a NaN.

#include <cfloat>
#include <cstdint>

namespace Tessamar {

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended format");

namespace ExtendedMath {

// a / b in the extended format. Raises EZeroDivide for x / 0 and EInvalidOp
// for 0 / 0; an infinite quotient raises EOverflow.
long double Divide(long double a, long double b);

// Nearest integer, ties to even, as a signed 32-bit value. Raises EInvalidOp
// when the value is not a number or lies outside the 32-bit range.
std::int32_t Round(long double value);

// The value as it reads back after being stored in a 48-bit real: 40
// significant bits, the first dropped bit rounding away from zero. Values too
// small for its 8-bit exponent become 0; values too large raise EOverflow.
long double StoreReal48(long double value);

// The x87 unit's own results (fsqrt, fpatan, fsin, fsincos). They differ from
// a correctly rounded library in the last bits (cos of 90 degrees is -2^-65
// here), and turned pictures depend on exactly these bits.
long double Sqrt(long double x);
long double ArcTan(long double x);
long double Sin(long double x);
void SinCos(long double x, long double &sine, long double &cosine);

// pi/180 and 180/pi, the nearest values of the extended format.
extern const long double DegToRad;
extern const long double RadToDeg;

} // namespace ExtendedMath

} // namespace Tessamar
