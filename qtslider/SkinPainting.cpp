#include "SkinPainting.h"

#include <QStyle>
#include <QStyleOptionFocusRect>

namespace Tessamar {

void SkinDrawing::draw(SliderSkin::Part part, SliderSkin::State state, const QRect &where) const
{
    const QSize pixels = (QSizeF(where.size()) * ratio).toSize();
    if (qint64{pixels.width()} * pixels.height() <= SliderSkin::LargestWholePixels) {
        painter.drawPixmap(where.topLeft(), skin.drawn(part, state, axis, where.size(), ratio));
        return;
    }
    const QRect seen = exposed.intersected(where).translated(-where.topLeft());
    if (seen.isEmpty())
        return;
    const QRect devicePart = QRectF(QPointF(seen.topLeft()) * ratio, QSizeF(seen.size()) * ratio).toAlignedRect();
    painter.drawPixmap(QPointF(where.topLeft()) + QPointF(devicePart.topLeft()) / ratio,
                       skin.drawnPart(part, state, axis, where.size(), ratio, devicePart));
}

void drawTickMarks(QPainter &painter, const QStyleOptionSlider &option, const SliderLayout &layout,
                   const QWidget *slider)
{
    if (option.tickPosition == QSlider::NoTicks)
        return;
    QStyleOptionSlider ticks = option;
    ticks.subControls = QStyle::SC_SliderTickmarks;
    painter.save();
    if (!layout.handle.isEmpty()) {
        // Shorter or longer by the difference of the handles, and moved by
        // half of it (by the painter: styles draw marks from the rectangle's
        // size alone).
        const Qt::Orientation axis = option.orientation;
        const int styleLength = slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, slider);
        const int shift = (alongOf(axis, layout.handle.size()) - styleLength) / 2;
        const int length = layout.room + styleLength;
        if (axis == Qt::Horizontal) {
            ticks.rect.setWidth(length);
            painter.translate(shift, 0);
        } else {
            ticks.rect.setHeight(length);
            painter.translate(0, shift);
        }
    }
    slider->style()->drawComplexControl(QStyle::CC_Slider, &ticks, &painter, slider);
    painter.restore();
}

void drawFocusCue(QPainter &painter, const QRect &handle, const QWidget *slider)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(slider);
    focus.rect = handle;
    focus.backgroundColor = slider->palette().color(QPalette::Window);
    slider->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, slider);
}

} // namespace Tessamar
