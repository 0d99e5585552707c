/*
 * Registers the trackbar's window class under its name, with a factory that makes a TTrackBar for
 * each window created.
 */
#include "CommonControls.h"

#include "TrackBar.h"
#include "WindowClass.h"

namespace Tessamar {

const char *const TRACKBAR_CLASS = "msctls_trackbar32";

const QString &TrackBarClassName()
{
    static const QString name = QString::fromLatin1(TRACKBAR_CLASS);
    return name;
}

void InitCommonControl(std::uint32_t classes)
{
    // Only receives the lookup's details, which go unread; finding the class at all is what makes
    // a repeated call return early.
    TWindowClass existing;
    if ((classes & ICC_BAR_CLASSES) == 0 || GetClassInfo(TrackBarClassName(), existing))
        return;
    TWindowClass trackBar;
    trackBar.ClassName = TrackBarClassName();
    trackBar.Style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    trackBar.Create = [](INativeWindowOwner *owner, const TCreateParams &params) -> INativeWindow * {
        return new TTrackBar(owner, params);
    };
    RegisterWindowClass(trackBar);
}

} // namespace Tessamar
