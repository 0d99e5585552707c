#include "SliderLayout.h"

#include <QStyle>

#include <algorithm>
#include <cmath>

namespace Tessamar {

int alongOf(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

int acrossOf(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.height() : size.width();
}

int alongOf(Qt::Orientation orientation, QPoint point)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

namespace {
// A rectangle from its extents along and across the slider.
QRect Oriented(Qt::Orientation orientation, const QRect &within, int along, int length, int across, int thickness)
{
    return orientation == Qt::Horizontal ? QRect(within.x() + along, within.y() + across, length, thickness)
                                         : QRect(within.x() + across, within.y() + along, thickness, length);
}
} // namespace

int bandStart(QSlider::TickPosition ticks, int thickness, int band)
{
    switch (ticks) {
    case QSlider::TicksAbove: // also TicksLeft
        return thickness - band;
    case QSlider::TicksBelow: // also TicksRight
        return 0;
    default: return (thickness - band) / 2;
    }
}

SliderLayout pictureLayout(const QStyleOptionSlider &option, const SliderSkin &skin)
{
    const Qt::Orientation axis = option.orientation;
    const QSize handle = skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = skin.pictureSize(SliderSkin::Groove, axis);
    const int length = alongOf(axis, option.rect.size());
    const int thickness = acrossOf(axis, option.rect.size());
    const int band = std::min(thickness, std::max(acrossOf(axis, handle), acrossOf(axis, groove)));
    const int across = bandStart(static_cast<QSlider::TickPosition>(option.tickPosition), thickness, band);

    SliderLayout layout;
    if (!groove.isEmpty()) {
        const int grooveThickness = std::min(acrossOf(axis, groove), band);
        layout.groove = Oriented(axis, option.rect, 0, length, across + (band - grooveThickness) / 2, grooveThickness);
    }
    if (!handle.isEmpty()) {
        const int handleThickness = std::min(acrossOf(axis, handle), band);
        const int handleLength = std::max(
            1, static_cast<int>(std::lround(qreal(alongOf(axis, handle)) * handleThickness / acrossOf(axis, handle))));
        layout.room = std::max(0, length - handleLength);
        const int place = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                          layout.room, option.upsideDown);
        layout.handle =
            Oriented(axis, option.rect, place, handleLength, across + (band - handleThickness) / 2, handleThickness);
        layout.start = alongOf(axis, option.rect.topLeft());
    }
    return layout;
}

SliderLayout styleLayout(const QStyleOptionSlider &option, const QSlider *slider)
{
    const QStyle *style = slider->style();
    SliderLayout layout;
    layout.handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    layout.groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const Qt::Orientation axis = option.orientation;
    layout.start = alongOf(axis, layout.groove.topLeft());
    layout.room = std::max(0, alongOf(axis, layout.groove.size()) - alongOf(axis, layout.handle.size()));
    return layout;
}

SliderLayout dragLayout(const QStyleOptionSlider &option, const SliderSkin &skin, const QSlider *slider)
{
    return skin.hasPart(SliderSkin::Handle) ? pictureLayout(option, skin) : styleLayout(option, slider);
}

SliderTrack trackOf(const SliderLayout &layout, const QStyleOptionSlider &option)
{
    return SliderTrack{layout.start, layout.room, option.minimum, option.maximum, option.upsideDown};
}

} // namespace Tessamar
