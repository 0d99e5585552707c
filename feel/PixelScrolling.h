#pragma once
// Pixel scrolling: wheel events with a pixel delta (trackpads) move a value
// as the handle would move under the pixels; what is left of a step waits
// for the next event.

#include "SliderTrack.h"

#include <QPoint>

#include <optional>

namespace Tessamar {

class PixelScrolling
{
public:
    bool enabled = false;

    // A scroll that begins or ends starts the remainder afresh.
    void phaseChanged() { m_remainder = 0; }
    // The value that the pixels move `value` to, or none while less than a
    // whole step has gathered (or the track has no room).
    std::optional<int> scrolled(QPoint pixels, bool inverted, int value, const SliderTrack &track);

private:
    double m_remainder = 0;
};

} // namespace Tessamar
