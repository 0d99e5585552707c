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
#include "ExtendedMath.h"

#include <QImage>

#include <QSize>

namespace Tessamar {

class TBitmap;

namespace GlyphRotation {

using ExtendedMath::Extended;

struct Angle {
    Extended Sine;
    Extended Cosine;
};

// Sine and cosine of the fixed 90-degree turn: from the x87 unit where there
// is one, else the values it gives (1 and -2^-65) as constants.
Angle RightAngle();

// The result's size from the picture's diagonal and its angle, evaluated
// with the x87 unit's arctangent and sines where there is one. For every
// picture this is h x w, which is what it is without the x87 unit.
QSize DestinationSize(int width, int height);

struct SourcePoint {
    Extended X;
    Extended Y;
};

// The point of the picture that lands on result pixel (x, y), given the
// centres of the result (cxD, cyD) and of the picture (cxS, cyS).
SourcePoint MapToSource(int x, int y, int cxD, int cyD, int cxS, int cyS, Angle angle);

// The pixel (column, row) of the picture's source copy (the picture and its
// 8-pixel margin) that the inverse mapping copies to result pixel (x, y),
// the result being resultSize; false where the result keeps the background
// colour. This is the point-by-point rule itself.
bool LiteralSource(int x, int y, int width, int height, QSize resultSize, int &column, int &row);

// The turn evaluated point by point for every pixel, as the inverse mapping
// states it: a source copy with an 8-pixel margin of background colour, a
// destination sized from the diagonal and filled with the background colour,
// and one mapped point per result pixel.
QImage TurnLiteral(const QImage &picture, TColor background);

// Where the tiny cosine pushes the mapped points off the picture: from row
// FirstOffLeft on in the result's left column, and from column
// FirstOffBottom on in its bottom row (only for an odd width; else the
// height, none).
struct TBorders {
    int FirstOffLeft;
    int FirstOffBottom;
    bool operator==(const TBorders &other) const
    {
        return FirstOffLeft == other.FirstOffLeft && FirstOffBottom == other.FirstOffBottom;
    }
};

// The borders in closed form: a point on the left column falls off once
// y - w/2 exceeds P(h/2), one on the bottom row once x - h/2 exceeds P(w/2),
// where P(m) is the smallest power of two above m (P(0) = 0): there the
// cosine term first outweighs half a unit in the last place.
TBorders Borders(int width, int height);

// The same borders found from the mapped points themselves, in the extended
// format: the push only grows along the border, so bisection finds it.
TBorders EvaluatedBorders(int width, int height);

// The same result as TurnLiteral, fast and without floating point: every
// pixel is a plain transpose except where the borders turn to background.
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
