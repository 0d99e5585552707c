#pragma once
// The slider's geometry as plain functions of numbers: where the thumb stands
// for a position, how long it is, and which position a dragged thumb means.

#include "ExtendedMath.h"

#include <cstdint>

namespace Tessamar {

namespace ThumbGeometry {

using ExtendedMath::Extended;

// Pixels per unit of the range: the free track length over the range width,
// as it reads back from the 48-bit store. An empty range (width 0) has step 0,
// so its one value stands at the track's start.
Extended Step(std::int64_t freeTrack, std::int64_t rangeWidth);

// The thumb's leading edge for a position offset from the minimum.
std::int32_t Offset(Extended step, std::int64_t offsetFromMin);

} // namespace ThumbGeometry

namespace ThumbGeometry {

// The thumb's length along the track: its cross size times the proportion of
// the thumb picture (its length along over its length across, 1 when there is
// no picture), rounded to the nearest integer, ties to even.
Extended Proportion(int pictureAlong, int pictureAcross);
std::int32_t Length(int crossSize, Extended proportion);

} // namespace ThumbGeometry

namespace ThumbGeometry {

// The position a dragged thumb stands for: its edge over the pixels per unit
// (room over range width), plus the minimum, rounded. Raises EMathError when
// the room or the range is empty.
std::int32_t DragPosition(std::int64_t edge, std::int64_t room, std::int64_t rangeWidth, std::int32_t minimum);

// The thumb's leading edge after a drag to the pointer: where it stood, less
// where in the thumb it was grabbed, plus the pointer, kept within 0..room
// (a negative room leaves it at the room).
std::int64_t DragEdge(std::int64_t edge, std::int64_t grab, std::int64_t pointer, std::int64_t room);

// A page step from the position, held within 32 bits instead of wrapping.
std::int32_t PageStep(std::int32_t position, std::int32_t pageSize, bool forward);

} // namespace ThumbGeometry

} // namespace Tessamar
