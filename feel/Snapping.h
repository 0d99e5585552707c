#pragma once
// Snapping: a dragged or wheeled value lands on the marks (multiples of an
// interval from the minimum), and a detent holds a dragged handle on one
// value while the pointer is within some pixels of its place.

#include "SliderTrack.h"

#include <QtGlobal>

namespace Tessamar {

struct Snapping {
    bool toMarks = false;
    int detentValue = 0;
    int detentPixels = 0; // 0: no detent

    // Whether the drag must be followed by the control itself.
    bool changesDrags() const { return toMarks || detentPixels > 0; }
    // The value a drag reaches, the handle starting at handleStart pixels:
    // on a mark, or held by the detent.
    int dragged(int value, const SliderTrack &track, qint64 interval, double handleStart) const;
    // Where a wheel step from `value` to `position` goes on to: the next
    // mark in that direction (the position itself without snapping).
    int wheeled(int position, int value, const SliderTrack &track, qint64 interval) const;
};

} // namespace Tessamar
