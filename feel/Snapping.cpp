/*
 * Adjusts dragged and wheeled values to marks and a detent.
 */
#include "Snapping.h"

#include "FeelArithmetic.h"

namespace Tessamar {

int Snapping::dragged(int value, const SliderTrack &track, qint64 interval, double handleStart) const
{
    if (toMarks)
        value = Feel::snappedValue(value, track.minimum, track.maximum, interval, 0);
    // The test uses the handle's unsnapped place, and the detent comes last, so it can hold a
    // value between marks.
    if (Feel::heldByDetent(track, handleStart, detentValue, detentPixels))
        value = detentValue;
    return value;
}

int Snapping::wheeled(int position, int value, const SliderTrack &track, qint64 interval) const
{
    if (!toMarks || position == value)
        return position;
    // With marks every 10 from 0, a wheel step from 10 to 13 goes on to 20.
    return Feel::snappedValue(position, track.minimum, track.maximum, interval, position > value ? 1 : -1);
}

} // namespace Tessamar
