/*
 * Keeps one table of window classes; a lookup hands out a copy, which later registrations leave
 * unchanged.
 */
#include "WindowClass.h"

#include <QHash>

namespace Tessamar {

namespace {
QHash<QString, TWindowClass> &Registry()
{
    // Built on first use, so registration works even during static initialisation.
    static QHash<QString, TWindowClass> classes;
    return classes;
}
} // namespace

void RegisterWindowClass(const TWindowClass &windowClass)
{
    Registry().insert(windowClass.ClassName, windowClass);
}

bool GetClassInfo(const QString &className, TWindowClass &windowClass)
{
    const auto found = Registry().constFind(className);
    if (found == Registry().constEnd())
        return false;
    windowClass = *found;
    return true;
}

} // namespace Tessamar
