#include "QuarterTurn32.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2__))
#include <emmintrin.h>
#define TESSAMAR_SSE2_TURN 1
#endif

namespace Tessamar {

namespace QuarterTurn32 {

namespace {
constexpr int BytesPerPixel = 4;

using QuarterTurn24::Block;
using QuarterTurn24::Tile;
using QuarterTurn24::TImageView;

// The pictures' places, held apart from the view: the pixels written could
// otherwise be taken to change it, and it would be read again for every pixel.
struct TPlaces {
    const std::uint8_t *Source;
    std::intptr_t SourceStride;
    std::uint8_t *Target;
    std::intptr_t TargetStride;
    int ColumnBase;

    const std::uint8_t *SourcePixel(int column, int row) const
    {
        return Source + row * SourceStride + BytesPerPixel * column;
    }
    std::uint8_t *TargetPixel(int x, int y) const { return Target + y * TargetStride + BytesPerPixel * x; }
};

// Result row y, from x0 to x1, one pixel at a time.
void TransposeRun(const TPlaces &places, int y, int x0, int x1)
{
    const std::uint8_t *in = places.SourcePixel(places.ColumnBase - y, x0);
    auto *out = reinterpret_cast<std::uint32_t *>(places.TargetPixel(x0, y));
    for (int x = x0; x < x1; ++x, in += places.SourceStride, ++out) {
        std::uint32_t pixel;
        std::memcpy(&pixel, in, sizeof pixel);
        std::memcpy(out, &pixel, sizeof pixel);
    }
}

#ifdef TESSAMAR_SSE2_TURN
// Result rows y..y+3, columns x0..x0+4k within x1: each picture row x gives
// its 4 pixels of columns c-3..c (c = columnBase - y), the 4 x 4 words are
// transposed, and result row y + j takes the column c - j.
void TransposeBlocks(const TPlaces &places, int y, int x0, int x1)
{
    const std::uint8_t *in = places.SourcePixel(places.ColumnBase - y - 3, x0);
    std::uint8_t *out = places.TargetPixel(x0, y);
    const std::intptr_t inStride = places.SourceStride;
    const std::intptr_t outStride = places.TargetStride;
    for (int x = x0; x + Block <= x1; x += Block, in += Block * inStride, out += Block * BytesPerPixel) {
        const auto load = [in, inStride](int row) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + row * inStride));
        };
        const __m128i r0 = load(0);
        const __m128i r1 = load(1);
        const __m128i r2 = load(2);
        const __m128i r3 = load(3);
        const __m128i low01 = _mm_unpacklo_epi32(r0, r1);
        const __m128i low23 = _mm_unpacklo_epi32(r2, r3);
        const __m128i high01 = _mm_unpackhi_epi32(r0, r1);
        const __m128i high23 = _mm_unpackhi_epi32(r2, r3);
        const auto store = [out, outStride](int row, __m128i pixels) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + row * outStride), pixels);
        };
        store(0, _mm_unpackhi_epi64(high01, high23));
        store(1, _mm_unpacklo_epi64(high01, high23));
        store(2, _mm_unpackhi_epi64(low01, low23));
        store(3, _mm_unpacklo_epi64(low01, low23));
    }
}
#endif

// One tile: result rows y0..y1, columns x0..x1.
void TransposeTile(const TPlaces &places, int y0, int y1, int x0, int x1)
{
    int y = y0;
#ifdef TESSAMAR_SSE2_TURN
    const int blocked = x0 + (x1 - x0) / Block * Block;
    if (QuarterTurn24::UsesVectorInstructions() && blocked > x0) {
        // The block's leftmost picture column (c - 3) must exist.
        for (; y + Block <= y1 && places.ColumnBase - y - 3 >= 0; y += Block) {
            TransposeBlocks(places, y, x0, blocked);
            for (int row = y; row < y + Block; ++row)
                TransposeRun(places, row, blocked, x1);
        }
    }
#endif
    for (; y < y1; ++y)
        TransposeRun(places, y, x0, x1);
}
} // namespace

void TransposeInner(const TImageView &view)
{
    const TPlaces places{view.Source, view.SourceStride, view.Target, view.TargetStride, 2 * (view.Width / 2)};
    const int rowEnd = view.Width - 1;
    for (int y0 = 1; y0 < rowEnd; y0 += Tile) {
        const int y1 = std::min(y0 + Tile, rowEnd);
        // Where every row of the tile takes the left column, its first tile
        // starts there; otherwise the rows that take it get it apart.
        const bool wholeLeft = y1 <= view.LeftColumnRows;
        if (!wholeLeft) {
            for (int y = y0; y < std::min(y1, view.LeftColumnRows); ++y)
                TransposeRun(places, y, 0, 1);
        }
        const int first = wholeLeft ? 0 : 1;
        for (int x0 = 1; x0 < view.Height; x0 += Tile)
            TransposeTile(places, y0, y1, x0 == 1 ? first : x0, std::min(x0 + Tile, view.Height));
    }
}

} // namespace QuarterTurn32

} // namespace Tessamar
