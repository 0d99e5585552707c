#pragma once
// What TSlideBar's own code and its picture code share: the state pictures,
// the drawing of an SVG picture at its own size, and the Qt-style setters' rule.

#include "SlideBar.h"

#include "Application.h"
#include "Bitmap.h"

#include <QImage>

namespace Tessamar {

struct TSlideBar::TStatePictures {
    TBitmap ButtonHot;
    TBitmap ButtonDown;
    TBitmap ButtonDisabled;
    TBitmap BGroundDisabled;
    TBitmap ButtonFocused;

    std::array<TBitmap *, 5> All()
    {
        return {&ButtonHot, &ButtonDown, &ButtonDisabled, &BGroundDisabled, &ButtonFocused};
    }
};

// The picture drawn whole at its own size, turned quarterTurns quarter
// turns counter-clockwise, as 32-bit ARGB.
QImage DrawnAtNaturalSize(const IVectorPicture &vector, int quarterTurns);

template<class Setter>
void TSlideBar::QtStyle(Setter &&setter)
{
    Guarded(this, std::forward<Setter>(setter));
}

} // namespace Tessamar
