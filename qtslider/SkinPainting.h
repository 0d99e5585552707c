#pragma once
// Drawing a skinned slider: the skin's parts where a paint event exposes
// them, and the style's tick marks spaced as the handle picture moves.

#include "SliderLayout.h"
#include "SliderSkin.h"

#include <QPainter>

namespace Tessamar {

struct SkinDrawing {
    QPainter &painter;
    const SliderSkin &skin;
    Qt::Orientation axis;
    QRect exposed;
    qreal ratio;

    // The part's picture (its frame) at `where`, covering the device pixels
    // whose centres lie in it: at fractional ratios parts side by side meet
    // without a seam. A part far larger than any screen (a slider millions
    // of pixels long in a scroll area) only where it is seen.
    void draw(SliderSkin::Part part, SliderSkin::State state, const QRect &where, int frame = 0) const;
    // The same, shown only within `shown` (a fill revealed up to the handle).
    void drawWithin(SliderSkin::Part part, SliderSkin::State state, const QRect &where, const QRect &shown,
                    int frame) const;
    // The part with the style's focus frame over it (drawFocusCue), for a
    // skin without a focus picture on the focused control. The two are kept
    // as one picture from paint to paint, so that a focused control (the one
    // being dragged, among others) blits one picture per paint, as QSlider's
    // styles do with their focused handles.
    void drawFocused(SliderSkin::Part part, SliderSkin::State state, const QRect &where, int frame,
                     const QWidget *control) const;
};

// The state a control's pictures are drawn in: disabled over pressed over
// hovered over focused.
SliderSkin::State skinStateOf(const QWidget *control, bool down, bool hovered, bool focused);

// The device pixels whose centres lie in the rectangle, on a device of the ratio.
QRect devicePixelsIn(const QRect &rect, qreal ratio);

// The style's tick marks, spaced as the handle picture's centre moves: the
// style spaces them as its own handle's centre would move, so it is given a
// rectangle in which its handle moves as the picture does.
void drawTickMarks(QPainter &painter, const QStyleOptionSlider &option, const SliderLayout &layout,
                   const QWidget *slider);

// The style's focus frame over the handle picture, for a skin without a
// focus picture: tabbing onto the slider is seen. Within the handle's
// rectangle, which a new value repaints.
void drawFocusCue(QPainter &painter, const QRect &handle, const QWidget *slider);

} // namespace Tessamar
