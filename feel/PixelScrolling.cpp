/*
 * Turns trackpad pixels into whole value steps and carries the fraction over to the next call.
 */
#include "PixelScrolling.h"

#include "FeelArithmetic.h"

#include <algorithm>
#include <cmath>

namespace Tessamar {

std::optional<int> PixelScrolling::scrolled(QPoint pixels, bool inverted, int value, const SliderTrack &track)
{
    if (track.room <= 0 || track.maximum == track.minimum)
        return std::nullopt;
    m_remainder += Feel::pixelDeltaAlong(pixels, inverted) * Feel::valuesPerPixel(track);
    // Truncation goes toward zero, so the remainder keeps its direction: at 0.4 values per pixel,
    // 2 pixels gather 0.8 and give none, and 1 more makes 1.2, which moves by 1.
    const double whole = std::trunc(m_remainder);
    m_remainder -= whole;
    if (whole == 0)
        return std::nullopt;
    const double target = double(value) + whole;
    const int bounded = static_cast<int>(std::clamp(target, double(track.minimum), double(track.maximum)));
    // At an end, nothing is owed any more.
    if (bounded != target)
        m_remainder = 0;
    return bounded;
}

} // namespace Tessamar
