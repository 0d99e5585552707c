/*
 * Each accessor returns the pointer stored in the bar as it is, without a null check.
 */
#include "SlideBarParts.h"

namespace Tessamar {

TPanel *InnerPanel(const TSlideBar &bar)
{
    return bar.FPanel;
}

TImage *TrackImage(const TSlideBar &bar)
{
    return bar.FBGroundImage;
}

TImage *ThumbImage(const TSlideBar &bar)
{
    return bar.FButtonImage;
}

} // namespace Tessamar
