#pragma once
// The arithmetic of the feel, as free functions of numbers: where a dragged
// handle lands, fine or not, snapped or held by a detent, and how far pixels
// of a trackpad move a value.

#include "SliderTrack.h"

#include <QPoint>
#include <QtGlobal>

namespace Tessamar::Feel {

// The value whose handle starts `units` 1/factor pixels along the control
// (counted from the control's own start, not the track's). On a whole pixel
// it is exactly QStyle::sliderValueFromPosition's value; between pixels it is
// rounded the same way. Beyond the track's ends, its end values.
int valueAtUnits(const SliderTrack &track, qint64 units, qint64 factor);

// Where along the control the handle starts for the value.
int handleStartOf(const SliderTrack &track, int value);

// The value on a multiple of interval from the minimum: the nearest
// (direction 0), the next above (> 0) or below (< 0); within the range.
// An interval of 0 or less leaves the value as it is.
int snappedValue(int value, int minimum, int maximum, qint64 interval, int direction);

// Whether a handle starting at handleStart pixels lies within `pixels` of
// where it starts for the detent's value (a detent of 0 pixels holds nothing;
// nor does a value outside the range).
bool heldByDetent(const SliderTrack &track, double handleStart, int detentValue, int pixels);

// A trackpad's pixel delta as QSlider reads the wheel: the larger direction
// counts, right and up add; inverted turns it round. In 64 bits, so that any
// int delta (the most negative among them) reads safely.
double pixelDeltaAlong(QPoint pixels, bool inverted);

// How many values one pixel of the handle's movement is worth.
double valuesPerPixel(const SliderTrack &track);

} // namespace Tessamar::Feel
