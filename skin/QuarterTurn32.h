#pragma once
// The bulk of a quarter turn of a 32-bit picture (alpha kept): the same plain
// transposition as QuarterTurn24's, four bytes a pixel.

#include "QuarterTurn24.h"

namespace Tessamar {

namespace QuarterTurn32 {

// Result pixel (x, y) takes picture pixel (columnBase - y, x) for every
// 1 <= x < Height and 1 <= y <= Width - 2, where columnBase is Width rounded
// down to an even number, and for x = 0 in the rows the view names. Nothing
// outside those pixels is written. Uses the vector instructions where
// QuarterTurn24 does.
void TransposeInner(const QuarterTurn24::TImageView &view);

} // namespace QuarterTurn32

} // namespace Tessamar
