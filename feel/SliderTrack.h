#pragma once
// Where a control's handle moves, and what its place means.

namespace Tessamar {

// The handle's start moves over `room` pixels from `start` (along the
// control), from minimum to maximum, or from maximum to minimum when
// upsideDown: as QStyle::sliderPositionFromValue maps them.
struct SliderTrack {
    int start = 0;
    int room = 0;
    int minimum = 0;
    int maximum = 0;
    bool upsideDown = false;
};

} // namespace Tessamar
