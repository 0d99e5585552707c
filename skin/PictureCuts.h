#pragma once
// The rectangles a skin's picture is cut into: the frames of a strip or a
// grid, the part of a sheet, and pixels of a key colour made transparent.

#include "SliderSkin.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace Tessamar {

// The most frames a part's picture holds.
constexpr int LargestFrameCount = 4096;

// How many frames stand in a row of the grid, and how many rows there are.
QSize frameGrid(const SliderSkin::Frames &frames, QSize picture);
// The rectangle of frame `index` (taken modulo the count) in a picture of
// `picture` size, in the picture's device-independent pixels.
QRect frameRect(const SliderSkin::Frames &frames, QSize picture, int index);
// The rectangle that holds every frame.
QRect framesBounds(const SliderSkin::Frames &frames, QSize picture);
// The frames as a vertical slider's upright picture holds them: the grid
// the same, the sizes and strides transposed.
SliderSkin::Frames transposed(const SliderSkin::Frames &frames);

// The part of the picture within `rect` (device-independent pixels of the
// picture, so rect × its device pixel ratio of its pixels), keeping its
// ratio; outside the picture, transparent.
QImage cutOut(const QImage &picture, const QRect &rect);

// The picture with every pixel of the key colour (alpha ignored) made
// fully transparent; the picture itself when none has it.
QImage keyedOutColour(const QImage &picture, QRgb key);

} // namespace Tessamar
