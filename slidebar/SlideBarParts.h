#pragma once
// The inner parts of a slider: the panel covering its face, the track image
// filling the panel, and the thumb image floating on it. The library's own
// code, its tests and tools reach them here; a program sees the slider only
// through its public interface, so that the parts may change.

#include "SlideBar.h"

namespace Tessamar {

class TImage;
class TPanel;

TPanel *InnerPanel(const TSlideBar &bar);
TImage *TrackImage(const TSlideBar &bar);
TImage *ThumbImage(const TSlideBar &bar);

} // namespace Tessamar
