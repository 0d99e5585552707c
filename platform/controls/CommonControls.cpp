/*
 * Registers the trackbar's window class, whose Create function makes a TTrackBar for the given
 * owner and parameters.
 */
#include "CommonControls.h"

#include "TrackBar.h"
#include "WindowClass.h"

namespace Tessamar {

const char *const TRACKBAR_CLASS = "msctls_trackbar32";

void InitCommonControl(std::uint32_t classes)
{
    TWindowClass existing;
    // Checking for the name first makes repeated calls harmless: the class already registered is
    // kept.
    if ((classes & ICC_BAR_CLASSES) == 0 || GetClassInfo(QString::fromLatin1(TRACKBAR_CLASS), existing))
        return;
    TWindowClass trackBar;
    trackBar.ClassName = QString::fromLatin1(TRACKBAR_CLASS);
    trackBar.Style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    trackBar.Create = [](INativeWindowOwner *owner, const TCreateParams &params) -> INativeWindow * {
        return new TTrackBar(owner, params);
    };
    RegisterWindowClass(trackBar);
}

} // namespace Tessamar
