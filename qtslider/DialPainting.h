#pragma once
// Drawing a skinned knob: its background (the filmstrip's frame for the
// value), the value arc, and the handle turned to the value's angle.

#include "SliderSkin.h"

#include <QPainter>
#include <QRect>

namespace Tessamar {

// The largest square centred in the rectangle.
QRect centredSquare(const QRect &rect);
// A picture of `natural` size fitted into the square, keeping its proportions, centred.
QRectF fittedInto(const QRect &square, QSize natural);
// Qt's arc angles (counter-clockwise from three o'clock, degrees) for a
// compass angle (clockwise from twelve o'clock).
qreal qtAngleOf(qreal compass);

struct DialDrawing {
    QPainter &painter;
    const SliderSkin &skin;
    QRect knob;
    QRect exposed;
    qreal ratio;
    SliderSkin::State state;

    // The background's frame, fitted into the knob.
    void background(int frame) const;
    // The arc from one compass angle to another: the skin's arc picture
    // revealed along it, else a line of the colour `width` pixels wide.
    void arc(qreal from, qreal to, const QColor &colour, int width) const;
    // The handle turned to the compass angle.
    void handle(qreal angle) const;
};

} // namespace Tessamar
