/*
 * Converts between handle positions and values on a slider track, where a position may lie between
 * pixels. Whole-pixel positions go through QStyle's mapping, the others through a rounding done
 * here in doubles. The functions share no state: each works from the track and numbers passed to
 * it.
 */
#include "FeelArithmetic.h"

#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tessamar::Feel {

namespace {
// Between whole pixels: the value whose handle starts `position` units of
// 1/factor pixel along the track, rounded as QStyle rounds.
int ValueBetweenPixels(const SliderTrack &track, qint64 position, qint64 factor)
{
    const qint64 span = qint64{track.room} * factor;
    if (span <= 0 || track.maximum <= track.minimum)
        return track.upsideDown ? track.maximum : track.minimum;
    const qint64 bounded = std::clamp<qint64>(position, 0, span);
    const double range = double(track.maximum) - double(track.minimum);
    // Steps count from the end where the track starts. With room 100, values 0 to 50, factor 10
    // and position 255, 255 * 50 / 1000 is 12.75, which gives step 13.
    const auto step = static_cast<qint64>(std::floor(double(bounded) * range / double(span) + 0.5));
    return static_cast<int>(track.upsideDown ? track.maximum - step : track.minimum + step);
}
} // namespace

int valueAtUnits(const SliderTrack &track, qint64 units, qint64 factor)
{
    factor = std::max<qint64>(factor, 1);
    if (units % factor != 0)
        return ValueBetweenPixels(track, units - qint64{track.start} * factor, factor);
    // The division is exact here. Stopping one pixel past either end keeps the cast to int in
    // range, yet still leaves the position outside the track.
    const qint64 start = std::clamp<qint64>(units / factor - track.start, -1, qint64{track.room} + 1);
    return QStyle::sliderValueFromPosition(track.minimum, track.maximum, static_cast<int>(start), track.room,
                                           track.upsideDown);
}

int handleStartOf(const SliderTrack &track, int value)
{
    return track.start
           + QStyle::sliderPositionFromValue(track.minimum, track.maximum, value, track.room, track.upsideDown);
}

int snappedValue(int value, int minimum, int maximum, qint64 interval, int direction)
{
    if (interval <= 0)
        return value;
    const double steps = double(qint64{value} - minimum) / double(interval);
    const double whole = direction > 0 ? std::ceil(steps) : direction < 0 ? std::floor(steps) : std::floor(steps + 0.5);
    qint64 snapped = minimum + static_cast<qint64>(whole) * interval;
    // A mark above the maximum gives way to the one before it: for 0 to 10 with interval 4, value
    // 10 rounds to 12 and lands on 8.
    if (snapped > maximum)
        snapped -= interval;
    return static_cast<int>(std::clamp<qint64>(snapped, minimum, maximum));
}

bool heldByDetent(const SliderTrack &track, double handleStart, int detentValue, int pixels)
{
    if (pixels <= 0 || detentValue < track.minimum || detentValue > track.maximum)
        return false;
    return std::abs(handleStart - handleStartOf(track, detentValue)) <= pixels;
}

double pixelDeltaAlong(QPoint pixels, bool inverted)
{
    const qint64 x = pixels.x();
    const qint64 y = pixels.y();
    const double delta = std::abs(x) > std::abs(y) ? -double(x) : double(y);
    return inverted ? -delta : delta;
}

double valuesPerPixel(const SliderTrack &track)
{
    if (track.room <= 0)
        return 0;
    return (double(track.maximum) - double(track.minimum)) / track.room;
}

} // namespace Tessamar::Feel
