#include "SliderRelease.h"

#include <QSignalBlocker>

namespace Tessamar {

void releaseSlider(QAbstractSlider *slider)
{
    if (!slider->isSliderDown())
        return;
    if (slider->sliderPosition() != slider->value()) {
        // The value follows the position after the signal: Qt's own order.
        slider->setSliderDown(false);
        return;
    }
    {
        const QSignalBlocker quiet(slider);
        slider->setSliderDown(false);
    }
    emit slider->sliderReleased();
}

} // namespace Tessamar
