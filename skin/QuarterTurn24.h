#pragma once
// The bulk of a quarter turn of a 24-bit picture: a plain transposition of
// the pixels, counter-clockwise, into a result already allocated.

#include <cstdint>

namespace Tessamar {

namespace QuarterTurn24 {

// Tiles keep the rows of both pictures that one tile touches in the cache.
constexpr int Tile = 32;
// Blocks of 4 x 4 pixels move through vector registers.
constexpr int Block = 4;

struct TImageView {
    const std::uint8_t *Source;
    std::intptr_t SourceStride;
    int Width;  // of the picture
    int Height; // of the picture
    std::uint8_t *Target;
    std::intptr_t TargetStride;
    // Rows 1 <= y < LeftColumnRows (at most Width - 1) also get x = 0.
    int LeftColumnRows = 1;
};

// Result pixel (x, y) takes picture pixel (columnBase - y, x) for every
// 1 <= x < Height and 1 <= y <= Width - 2, where columnBase is Width rounded
// down to an even number, and for x = 0 in the rows the view names. Nothing
// outside those pixels is written.
void TransposeInner(const TImageView &view);

// Whether the vector instructions of the processor may be used (they are,
// where the processor has them, unless this turned them off); the result is
// the same either way.
void UseVectorInstructions(bool use);
// Whether they may be used, as last set.
bool UsesVectorInstructions();

} // namespace QuarterTurn24

} // namespace Tessamar
