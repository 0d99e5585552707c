#pragma once
// Where a QSlider draws its handle, as its style places it.

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

inline QPoint QSliderHandleCentre(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    // As QSlider draws itself: a vertical slider has its maximum at the top.
    option.upsideDown = (slider->orientation() == Qt::Vertical) != slider->invertedAppearance();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}
