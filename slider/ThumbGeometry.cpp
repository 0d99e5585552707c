/*
 * Computes the thumb's offset and length in long double, rounding to whole pixels only in Offset
 * and Length.
 */
#include "ThumbGeometry.h"

#include "ExtendedMath.h"

namespace ThumbGeometry {

long double Step(std::int64_t freeTrack, std::int64_t rangeWidth)
{
    // An empty range skips the division, so Offset gives 0.
    if (rangeWidth == 0)
        return 0.0L;
    return ExtendedMath::StoreReal48(
        ExtendedMath::Divide(static_cast<long double>(freeTrack), static_cast<long double>(rangeWidth)));
}

std::int32_t Offset(long double step, std::int64_t offsetFromMin)
{
    return ExtendedMath::Round(step * static_cast<long double>(offsetFromMin));
}

} // namespace ThumbGeometry

namespace ThumbGeometry {

long double Proportion(int pictureAlong, int pictureAcross)
{
    return ExtendedMath::Divide(pictureAlong, pictureAcross);
}

// A cross size of 20 with a proportion of 1.5 gives 30.
std::int32_t Length(int crossSize, long double proportion)
{
    return ExtendedMath::Round(static_cast<long double>(crossSize) * proportion);
}

} // namespace ThumbGeometry
