#pragma once
// Letting go of a control's handle so that a handler of sliderReleased may
// delete the control: Qt's setSliderDown(false) goes on to read the control
// after it emits the signal.

#include <QAbstractSlider>

namespace Tessamar {

// The handle let go, with every signal QAbstractSlider::setSliderDown(false)
// emits, in its order. Where the position is the value (always, but for a
// drag without tracking), the control is let go quietly and sliderReleased
// is emitted last, so that nothing reads a control its handler deleted.
void releaseSlider(QAbstractSlider *slider);

} // namespace Tessamar
