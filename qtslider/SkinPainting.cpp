#include "SkinPainting.h"

#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace Tessamar {

SliderSkin::State skinStateOf(const QWidget *control, bool down, bool hovered, bool focused)
{
    return !control->isEnabled() ? SliderSkin::Disabled
           : down                ? SliderSkin::Pressed
           : hovered             ? SliderSkin::Hovered
           : focused             ? SliderSkin::Focused
                                 : SliderSkin::Normal;
}

QRect devicePixelsIn(const QRect &rect, qreal ratio)
{
    if (ratio == 1.0)
        return rect;
    const auto first = [ratio](int edge) { return static_cast<int>(std::ceil(edge * ratio - 0.5)); };
    return QRect(QPoint(first(rect.left()), first(rect.top())),
                 QPoint(first(rect.left() + rect.width()) - 1, first(rect.top() + rect.height()) - 1));
}

void SkinDrawing::draw(SliderSkin::Part part, SliderSkin::State state, const QRect &where, int frame) const
{
    const QRect device = devicePixelsIn(where, ratio);
    if (qint64{device.width()} * device.height() <= SliderSkin::LargestWholePixels) {
        if (device.isEmpty())
            return;
        painter.drawPixmap(QPointF(device.topLeft()) / ratio,
                           skin.keptFrame(part, state, axis, device.size(), ratio, frame));
        return;
    }
    const QRect seen = exposed.intersected(where).translated(-where.topLeft());
    if (seen.isEmpty())
        return;
    const QRect devicePart = QRectF(QPointF(seen.topLeft()) * ratio, QSizeF(seen.size()) * ratio).toAlignedRect();
    painter.drawPixmap(QPointF(where.topLeft()) + QPointF(devicePart.topLeft()) / ratio,
                       skin.drawnPart(part, state, axis, where.size(), ratio, devicePart, frame));
}

void SkinDrawing::drawWithin(SliderSkin::Part part, SliderSkin::State state, const QRect &where, const QRect &shown,
                             int frame) const
{
    if (shown.isEmpty())
        return;
    if (where == shown) {
        draw(part, state, where, frame);
        return;
    }
    const QRect device = devicePixelsIn(shown, ratio);
    painter.save();
    painter.setClipRect(QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio));
    draw(part, state, where, frame);
    painter.restore();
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
