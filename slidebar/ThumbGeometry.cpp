/*
 * Converts between slider positions and thumb pixels, rounding to whole numbers only as the last
 * step. Step supplies the scale for Offset, and Proportion the ratio for Length. In a drag,
 * DragEdge gives the edge that DragPosition turns back into a position. No state is kept between
 * calls.
 */
#include "ThumbGeometry.h"

#include "ExtendedMath.h"

#include <algorithm>
#include <limits>

namespace Tessamar {

namespace ThumbGeometry {

Extended Step(std::int64_t freeTrack, std::int64_t rangeWidth)
{
    if (rangeWidth == 0)
        return Extended(0);
    return ExtendedMath::StoreReal48(ExtendedMath::Divide(Extended(freeTrack), Extended(rangeWidth)));
}

std::int32_t Offset(Extended step, std::int64_t offsetFromMin)
{
    return ExtendedMath::Round(step * Extended(offsetFromMin));
}

} // namespace ThumbGeometry

namespace ThumbGeometry {

Extended Proportion(int pictureAlong, int pictureAcross)
{
    return ExtendedMath::Divide(Extended(pictureAlong), Extended(pictureAcross));
}

std::int32_t Length(int crossSize, Extended proportion)
{
    return ExtendedMath::Round(Extended(crossSize) * proportion);
}

} // namespace ThumbGeometry

namespace ThumbGeometry {

std::int32_t DragPosition(std::int64_t edge, std::int64_t room, std::int64_t rangeWidth, std::int32_t minimum)
{
    using namespace ExtendedMath;
    const Extended pixelsPerUnit = Divide(Extended(room), Extended(rangeWidth));
    // The minimum is added before rounding, which matters for ties: edge 51, room 200, width 100
    // and minimum 1 give 25.5 + 1 = 26.5, so 26, while rounding first would give 27.
    return Round(Divide(Extended(edge), pixelsPerUnit) + Extended(minimum));
}

std::int32_t PageStep(std::int32_t position, std::int32_t pageSize, bool forward)
{
    // Summed in 64 bits, so 2147483600 plus a page of 100 reaches the clamp intact and gives
    // 2147483647.
    const std::int64_t next = forward ? std::int64_t{position} + pageSize : std::int64_t{position} - pageSize;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t DragEdge(std::int64_t edge, std::int64_t grab, std::int64_t pointer, std::int64_t room)
{
    // The grab point stays under the pointer; the edge is kept on the track.
    std::int64_t moved = edge - grab + pointer;
    // The room check must come second, so that it wins when the room is negative.
    if (moved < 0)
        moved = 0;
    if (moved > room)
        moved = room;
    return moved;
}

} // namespace ThumbGeometry

} // namespace Tessamar
