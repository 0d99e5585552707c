#pragma once
/// \file
/// Drawing on a bitmap: a solid brush fill, drawing another bitmap, pixel reads.

#include "TessamarExport.h"
#include "Color.h"

#include <QRect>

namespace Tessamar {

class TBitmap;

/// How a brush fills.
enum TBrushStyle {
    bsSolid, ///< with its colour
    bsClear  ///< not at all
};

/// What a canvas fills with.
struct TBrush {
    TColor Color = clWhite;      ///< the colour
    TBrushStyle Style = bsSolid; ///< whether it fills
};

/// The drawing surface of a bitmap (TBitmap::Canvas).
class TESSAMAR_EXPORT TCanvas
{
public:
    /// The canvas of that bitmap.
    explicit TCanvas(TBitmap *bitmap) : FBitmap(bitmap) {}

    /// The brush FillRect fills with.
    TBrush &Brush();
    /// The whole bitmap.
    QRect ClipRect() const;
    /// Sets every pixel of the rectangle (clipped to the bitmap) to the brush colour.
    void FillRect(const QRect &rect);
    /// Draws the graphic at its own size with its top-left corner at (x, y). A
    /// 24-bit graphic onto a 24-bit bitmap arrives unchanged; others are drawn
    /// the way Qt draws them (alpha blended over what is there).
    void Draw(int x, int y, const TBitmap &graphic);
    /// The colour of one pixel; clBlack outside the bitmap.
    TColor Pixel(int x, int y) const;

private:
    friend class TBitmap;
    TBitmap *FBitmap;
    TBrush FBrush;
};

} // namespace Tessamar
