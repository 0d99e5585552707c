/*
 * Keeps window classes by name in one table for the whole process. InitCommonControl adds the
 * trackbar class, whose Create function makes the native widget.
 */
#include "WindowClass.h"

#include "TrackBar.h"

#include <QHash>

const char *const TRACKBAR_CLASS = "msctls_trackbar32";

namespace {
QHash<QString, TWindowClass> &Registry()
{
    // Built at first use, so a class can be registered even during static initialisation.
    static QHash<QString, TWindowClass> classes;
    return classes;
}
} // namespace

void RegisterWindowClass(const TWindowClass &windowClass)
{
    // Registering a name again replaces its earlier entry.
    Registry().insert(windowClass.ClassName, windowClass);
}

bool GetClassInfo(const QString &className, TWindowClass &windowClass)
{
    const auto found = Registry().constFind(className);
    // For an unknown name the caller's structure is left untouched.
    if (found == Registry().constEnd())
        return false;
    windowClass = *found;
    return true;
}

void InitCommonControl(std::uint32_t classes)
{
    // An existing entry is kept, so repeated calls do no harm to a class registered under this
    // name before.
    if ((classes & ICC_BAR_CLASSES) == 0 || Registry().contains(QString::fromLatin1(TRACKBAR_CLASS)))
        return;
    TWindowClass trackBar;
    trackBar.ClassName = QString::fromLatin1(TRACKBAR_CLASS);
    trackBar.Style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    trackBar.Create = [](QWidget *parent, INativeWindowOwner *owner, const TCreateParams &params) -> INativeWindow * {
        return new TTrackBar(parent, owner, params);
    };
    RegisterWindowClass(trackBar);
}
