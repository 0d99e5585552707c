#pragma once
// The quarter turn of a picture, as plain functions of 24-bit images.
//
// A picture w x h turns counter-clockwise into an h x w result by inverse
// mapping: each result pixel (x, y) takes the picture's pixel at the point
// that the turn about the two centres maps it from, with the sine and cosine
// of 90 degrees as the x87 unit gives them (1 and -2^-65). Points outside the
// picture, and its first column and row past the edge, give the background
// colour (the colour of the picture's bottom-left pixel).

#include "Color.h"

#include <QImage>

#include <QSize>

namespace Tessamar {

class TBitmap;

namespace GlyphRotation {

struct Angle {
    long double Sine;
    long double Cosine;
};

// Sine and cosine of the fixed 90-degree turn.
Angle RightAngle();

// The result's size from the picture's diagonal and its angle. For every
// picture this is h x w.
QSize DestinationSize(int width, int height);

struct SourcePoint {
    long double X;
    long double Y;
};

// The point of the picture that lands on result pixel (x, y), given the
// centres of the result (cxD, cyD) and of the picture (cxS, cyS).
SourcePoint MapToSource(int x, int y, int cxD, int cyD, int cxS, int cyS, Angle angle);

// The turn evaluated point by point for every pixel, as the inverse mapping
// states it: a source copy with an 8-pixel margin of background colour, a
// destination sized from the diagonal and filled with the background colour,
// and one mapped point per result pixel.
QImage TurnLiteral(const QImage &picture, TColor background);

// The same result, fast: every pixel is a plain transpose except on the left
// column and the bottom row, where the tiny cosine can push a point off the
// picture; there the mapped points are evaluated, and since the push only
// grows along the border, bisection finds where it starts.
QImage Turn(const QImage &picture, TColor background);

// The colour of the picture's bottom-left pixel as it draws on a 24-bit
// bitmap: what fills around the turned picture.
TColor BackgroundColor(const TBitmap &picture);

// Whether the picture lets anything show through: a format with alpha and at
// least one pixel that is not fully opaque.
bool UsesTransparency(const QImage &picture);

// A picture with transparency turned: the pixels go where Turn puts them,
// each with its alpha as it is, and where Turn shows the background colour
// the result is fully transparent. The result has the picture's format when
// that is 32-bit ARGB (premultiplied or not), else QImage::Format_ARGB32.
QImage TurnWithAlpha(const QImage &picture);

// A bitmap's picture turned: a picture with transparency keeps it
// (TurnWithAlpha); a 24-bit picture turns as it is; any other is first drawn
// over its background colour, as the turn copies 24-bit pixels. The result
// keeps the picture's device pixel ratio.
QImage TurnPicture(const TBitmap &picture);

} // namespace GlyphRotation

} // namespace Tessamar
