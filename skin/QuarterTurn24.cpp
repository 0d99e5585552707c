#include "QuarterTurn24.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESSAMAR_SSSE3_TURN 1
#endif

namespace Tessamar {

namespace QuarterTurn24 {

namespace {
constexpr int BytesPerPixel = 3;

// Where result pixels go: the result itself, or the buffer of a tile that
// holds the result's pixels from (X0, Y0) on.
struct TTarget {
    std::uint8_t *Base;
    std::intptr_t Stride;
    int X0 = 0;
    int Y0 = 0;
};

TTarget WholeResult(const TImageView &view)
{
    return {view.Target, view.TargetStride};
}

std::uint8_t *TargetPixel(const TTarget &target, int x, int y)
{
    return target.Base + (y - target.Y0) * target.Stride + BytesPerPixel * (x - target.X0);
}

const std::uint8_t *SourcePixel(const TImageView &view, int column, int row)
{
    return view.Source + row * view.SourceStride + BytesPerPixel * column;
}

// Result row y, from x0 to x1, one pixel at a time. Pixels move as 4-byte
// words where the fourth byte is harmless: a read may take the next pixel's
// first byte, a write's fourth byte is overwritten by the next pixel of the
// row; the last pixel of the run, and a read at the picture's very end, move
// 3 bytes.
void TransposeRun(const TImageView &view, const TTarget &target, int columnBase, int y, int x0, int x1)
{
    const int column = columnBase - y;
    std::uint8_t *out = TargetPixel(target, x0, y);
    const std::uint8_t *in = SourcePixel(view, column, x0);
    // The last column of the last row has no byte after it.
    const int wordEnd = (column == view.Width - 1 && x1 == view.Height) ? x1 - 2 : x1 - 1;
    int x = x0;
    for (; x < wordEnd; ++x, out += BytesPerPixel, in += view.SourceStride) {
        std::uint32_t word;
        std::memcpy(&word, in, sizeof word);
        std::memcpy(out, &word, sizeof word);
    }
    for (; x < x1; ++x, out += BytesPerPixel, in += view.SourceStride)
        std::memcpy(out, in, BytesPerPixel);
}

#ifdef TESSAMAR_SSSE3_TURN
// Result rows y..y+3, columns x0..x1 (at least 4 apart), in 4 x 4 blocks;
// a last block that would pass x1 moves back to end there, writing again
// (the same values) what the block before it wrote. Each picture row gives
// 4 pixels (columns c-3..c, c = columnBase - y), widened to 32 bits in
// reverse order, the 4 x 4 words are transposed, and each result row gets
// its 12 bytes back. A load ends exactly at the end of column c, so it
// starts 4 bytes before column c-3, which for c - 3 < 2 lies in the row
// before (every row read here has one: x >= 1).
// Stores the 12 bytes of a result row's part of a block. Within a run, 16
// bytes go at once: the 4 bytes past the block belong to the next block of
// the row, written next; the last block of the run stores exactly 12.
inline void StoreRowPart(std::uint8_t *out, __m128i packed, bool lastOfRun)
{
    if (!lastOfRun) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), packed);
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), packed);
    const auto last = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 8)));
    std::memcpy(out + 8, &last, sizeof last);
}

__attribute__((target("ssse3"))) void TransposeBlocks(const TImageView &view, const TTarget &target, int columnBase,
                                                      int y, int x0, int x1)
{
    const __m128i widen = _mm_setr_epi8(13, 14, 15, -1, 10, 11, 12, -1, 7, 8, 9, -1, 4, 5, 6, -1);
    const __m128i narrow = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const std::intptr_t inStride = view.SourceStride;
    const std::intptr_t outStride = target.Stride;
    const std::uint8_t *in = SourcePixel(view, columnBase - y - 3, x0) - 4;
    std::uint8_t *out = TargetPixel(target, x0, y);
    for (int x = x0; x < x1; x += Block, in += Block * inStride, out += Block * BytesPerPixel) {
        if (x > x1 - Block) {
            const int back = x - (x1 - Block);
            x -= back;
            in -= back * inStride;
            out -= back * BytesPerPixel;
        }
        const auto load = [in, inStride](int row) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + row * inStride));
        };
        const __m128i r0 = _mm_shuffle_epi8(load(0), widen);
        const __m128i r1 = _mm_shuffle_epi8(load(1), widen);
        const __m128i r2 = _mm_shuffle_epi8(load(2), widen);
        const __m128i r3 = _mm_shuffle_epi8(load(3), widen);
        const __m128i low01 = _mm_unpacklo_epi32(r0, r1);
        const __m128i low23 = _mm_unpacklo_epi32(r2, r3);
        const __m128i high01 = _mm_unpackhi_epi32(r0, r1);
        const __m128i high23 = _mm_unpackhi_epi32(r2, r3);
        const bool last = x + Block >= x1;
        StoreRowPart(out, _mm_shuffle_epi8(_mm_unpacklo_epi64(low01, low23), narrow), last);
        StoreRowPart(out + outStride, _mm_shuffle_epi8(_mm_unpackhi_epi64(low01, low23), narrow), last);
        StoreRowPart(out + 2 * outStride, _mm_shuffle_epi8(_mm_unpacklo_epi64(high01, high23), narrow), last);
        StoreRowPart(out + 3 * outStride, _mm_shuffle_epi8(_mm_unpackhi_epi64(high01, high23), narrow), last);
    }
}

#endif

bool VectorAllowed = true;

#ifdef TESSAMAR_SSSE3_TURN
bool UseSsse3()
{
    static const bool present = __builtin_cpu_supports("ssse3");
    return present && VectorAllowed;
}
#endif

// One tile: result rows y0..y1, columns x0..x1. Blocks of 4 rows; a last
// block that would pass y1 moves back to end there, as in TransposeBlocks.
void TransposeTile(const TImageView &view, const TTarget &target, int columnBase, int y0, int y1, int x0, int x1)
{
    int first = x0;
#ifdef TESSAMAR_SSSE3_TURN
    const bool blocks = UseSsse3() && x1 - x0 >= Block && y1 - y0 >= Block;
    // Where every row of the tile takes the left column too, the blocks take
    // it along, unless a load for the picture's first row would begin before
    // the picture (c - 3 < 2 in the last block of rows).
    if (blocks && x0 == 1 && y1 <= view.LeftColumnRows && columnBase - (y1 - Block) - 3 >= 2)
        first = 0;
#endif
    // Otherwise the left column goes apart, while the tile's result rows are at hand.
    if (first == 1) {
        for (int row = y0; row < std::min(y1, view.LeftColumnRows); ++row)
            std::memcpy(TargetPixel(target, 0, row), SourcePixel(view, columnBase - row, 0), BytesPerPixel);
    }
    int y = y0;
#ifdef TESSAMAR_SSSE3_TURN
    if (blocks) {
        for (; y < y1; y += Block) {
            y = std::min(y, y1 - Block);
            // The block's leftmost picture column (c - 3) must exist.
            if (columnBase - y - 3 < 0)
                break;
            TransposeBlocks(view, target, columnBase, y, first, x1);
        }
    }
#endif
    for (; y < y1; ++y)
        TransposeRun(view, target, columnBase, y, first, x1);
}

#ifdef TESSAMAR_SSSE3_TURN
// A large result goes to memory in whole lines that bypass the caches: each
// tile is transposed into a buffer that stays in the first-level cache,
// then written out row by row with streaming stores. Written in place, every
// result line would first be read in, and the column walk would evict the
// lines it is still filling.
constexpr std::intptr_t StreamedBytes = std::intptr_t{8} << 20;
constexpr int StagedWidth = 256;
constexpr int StagedHeight = 32;

// Whole lines of the result are streamed; the parts of lines at the ends of
// the run (which the tiles beside it fill too) are stored as usual.
void StreamBytes(std::uint8_t *out, const std::uint8_t *in, std::size_t bytes)
{
    constexpr std::uintptr_t Line = 64;
    std::uint8_t *const end = out + bytes;
    const std::size_t head = std::min<std::size_t>(bytes, (Line - reinterpret_cast<std::uintptr_t>(out) % Line) % Line);
    std::memcpy(out, in, head);
    out += head;
    in += head;
    for (; end - out >= static_cast<std::ptrdiff_t>(Line); out += Line, in += Line) {
        for (std::uintptr_t part = 0; part < Line; part += 16)
            _mm_stream_si128(reinterpret_cast<__m128i *>(out + part),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + part)));
    }
    std::memcpy(out, in, static_cast<std::size_t>(end - out));
}

void TransposeStaged(const TImageView &view)
{
    alignas(64) std::uint8_t buffer[StagedWidth * StagedHeight * BytesPerPixel];
    const std::intptr_t bufferStride = StagedWidth * BytesPerPixel;
    const int columnBase = 2 * (view.Width / 2);
    for (int y0 = 1; y0 <= view.Width - 2; y0 += StagedHeight) {
        const int y1 = std::min(y0 + StagedHeight, view.Width - 1);
        // Tiles start at whole multiples of their width, so that their rows
        // fill whole lines of the result.
        for (int x0 = 0; x0 < view.Height; x0 += StagedWidth) {
            const int first = std::max(x0, 1);
            const int x1 = std::min(x0 + StagedWidth, view.Height);
            const TTarget staged{buffer, bufferStride, x0, y0};
            TransposeTile(view, staged, columnBase, y0, y1, first, x1);
            for (int y = y0; y < y1; ++y) {
                const int from = first == 1 && y < view.LeftColumnRows ? 0 : first;
                StreamBytes(TargetPixel(WholeResult(view), from, y), TargetPixel(staged, from, y),
                            static_cast<std::size_t>(x1 - from) * BytesPerPixel);
            }
        }
    }
    // The streamed lines are in memory before anything reads the result.
    _mm_sfence();
}
#endif
} // namespace

void UseVectorInstructions(bool use)
{
    VectorAllowed = use;
}

bool UsesVectorInstructions()
{
    return VectorAllowed;
}

void TransposeInner(const TImageView &view)
{
#ifdef TESSAMAR_SSSE3_TURN
    if (UseSsse3() && view.TargetStride * view.Width >= StreamedBytes) {
        TransposeStaged(view);
        return;
    }
#endif
    const int columnBase = 2 * (view.Width / 2);
    for (int y0 = 1; y0 <= view.Width - 2; y0 += Tile) {
        const int y1 = std::min(y0 + Tile, view.Width - 1);
        for (int x0 = 1; x0 < view.Height; x0 += Tile)
            TransposeTile(view, WholeResult(view), columnBase, y0, y1, x0, std::min(x0 + Tile, view.Height));
    }
}

} // namespace QuarterTurn24

} // namespace Tessamar
