/*
 * Paints a skinned knob in separate layers, each fitted into the same square and drawn by its own
 * call. The background and the handle need a picture in the skin and draw nothing without one,
 * while the arc falls back to a plain stroked line. Callers give angles as compass degrees; only
 * the arc converts them, because the Qt calls it uses count the other way from another zero. The
 * drawing struct keeps nothing between calls, so the caller's order of calls decides which layer
 * lies on top.
 */
#include "DialPainting.h"

#include "SkinPainting.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Tessamar {

// The shorter side sets the size and the spare length is halved in whole pixels. A 100 by 60
// rectangle at the origin gives a square of 60 at x 20, y 0. With an odd remainder the division
// drops the half, so at a width of 101 the spare 41 leaves 20 pixels on the left and 21 on the
// right.
QRect centredSquare(const QRect &rect)
{
    const int side = std::min(rect.width(), rect.height());
    return QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
}

// Scales up as well as down, so a small picture still fills the square along its longer side: 200
// by 100 in a square of 60 becomes 60 by 30. The result keeps its fractions; callers that need
// whole pixels round it themselves.
QRectF fittedInto(const QRect &square, QSize natural)
{
    // A size with no width or no height has no proportions to keep, so the whole square is used.
    if (natural.isEmpty())
        return QRectF(square);
    const QSizeF fitted = QSizeF(natural).scaled(QSizeF(square.size()), Qt::KeepAspectRatio);
    // QRect::center() names a pixel, and the added half moves to that pixel's middle. In a square
    // of 61 at the origin, pixel 30 becomes 30.5, which is half of 61; taking off half the fitted
    // size then gives the top left corner.
    return QRectF(QPointF(square.center()) + QPointF(0.5, 0.5) - QPointF(fitted.width(), fitted.height()) / 2, fitted);
}

// Twelve o'clock, compass 0, becomes 90, and three o'clock, compass 90, becomes 0. This is for
// positions only: a sweep between two angles just changes its sign, since the offset of 90 cancels
// out.
qreal qtAngleOf(qreal compass)
{
    return 90 - compass;
}

// The frame goes to the skin drawing as given, with no range check here, so the caller chooses it
// to match the value.
void DialDrawing::background(int frame) const
{
    if (!skin.hasPart(SliderSkin::DialBackground))
        return;
    // Rounded to whole pixels because the skin drawing is given an integer rectangle. The
    // orientation is the same fixed one in the size lookup and in the drawing, so both speak of
    // the same picture.
    const QRect where = fittedInto(knob, skin.pictureSize(SliderSkin::DialBackground, Qt::Horizontal)).toRect();
    const SkinDrawing drawing{painter, skin, Qt::Horizontal, exposed, ratio};
    drawing.draw(SliderSkin::DialBackground, state, where, frame);
}

// The sweep runs from the first angle to the second and may go either way: clockwise where `to` is
// the larger, counter-clockwise where it is the smaller. An arc can therefore grow to both sides
// of an origin in the middle of the range. With an arc picture in the skin, the colour and the
// width are not used.
void DialDrawing::arc(qreal from, qreal to, const QColor &colour, int width) const
{
    // A value at its origin has no arc. Leaving before save() also keeps save() and restore()
    // paired.
    if (from == to)
        return;
    // The antialiasing hint, the clip and the pen set below must not reach what the caller paints
    // next; the restore() at the end undoes them on both branches.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (skin.hasPart(SliderSkin::DialArc)) {
        // The picture revealed over the pie from the origin's angle to the value's.
        QPainterPath pie;
        // The pie is cut from the ellipse inside this rectangle. One pixel more on each side puts
        // its round edge just outside the knob's circle, so the clip's edge does not shave the rim
        // of the picture.
        const QRectF around = QRectF(knob).adjusted(-1, -1, 1, 1);
        pie.moveTo(around.center());
        // arcTo() first joins the centre to the start of the arc, and closeSubpath() adds the line
        // back. Qt counts a positive sweep counter-clockwise, hence the minus: from -135 to 0
        // starts at 225 and sweeps -135, ending at 90, which is twelve o'clock.
        pie.arcTo(around, qtAngleOf(from), -(to - from));
        pie.closeSubpath();
        painter.setClipPath(pie);
        // The arc's picture is fitted by its own size, so its proportions may differ from the
        // background's. The clip does not affect this placing: the picture stays still while the
        // pie over it opens.
        const QRect where = fittedInto(knob, skin.pictureSize(SliderSkin::DialArc, Qt::Horizontal)).toRect();
        const SkinDrawing drawing{painter, skin, Qt::Horizontal, exposed, ratio};
        // The frame stays 0, as the pie and not a filmstrip shows how far the value has gone.
        drawing.draw(SliderSkin::DialArc, state, where, 0);
    } else {
        // Flat caps end the line exactly at its two angles. QPen's default square cap would run
        // half the width past each end and overstate the value.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        // The pen is centred on the path, so half its width falls outside it. At a width of 4 the
        // inset is 2.5: 2 for that half of the stroke, and 0.5 to keep its outer edge clear of the
        // knob's bounds.
        const qreal inset = width / 2.0 + 0.5;
        // drawArc() takes whole sixteenths of a degree. From -135 to 0 gives a start of 225 * 16 =
        // 3600 and a span of -2160, negative for clockwise. Rounding to the nearest sixteenth,
        // where a plain cast would cut towards zero, keeps the error within a thirty-second of a
        // degree.
        painter.drawArc(QRectF(knob).adjusted(inset, inset, -inset, -inset), int(std::lround(qtAngleOf(from) * 16)),
                        int(std::lround(-(to - from) * 16)));
    }
    painter.restore();
}

// The compass angle goes to the skin unconverted, unlike the arc's angles.
void DialDrawing::handle(qreal angle) const
{
    if (!skin.hasPart(SliderSkin::DialHandle))
        return;
    // The fitted rectangle keeps its fractions here, where the background and the arc round theirs
    // to whole pixels.
    skin.paintTurned(painter, SliderSkin::DialHandle, state,
                     fittedInto(knob, skin.pictureSize(SliderSkin::DialHandle, Qt::Horizontal)), angle);
}

} // namespace Tessamar
