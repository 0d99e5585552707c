/*
 * Reads a window from its stored text and writes it back as text, registering the standard classes
 * and the slider before each so that both are known.
 */
#include "StoredWindows.h"

#include "FormReader.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"

namespace Tessamar {

void RegisterStoredClasses()
{
    RegisterStandardClasses();
    RegisterSlideBarClass();
}

void ReadStoredWindow(QWidget *window, const QByteArray &text, const QDir &folder)
{
    RegisterStoredClasses();
    ReadComponent(window, text, folder);
}

QByteArray WriteStoredWindow(QWidget *window)
{
    RegisterStoredClasses();
    return WriteComponent(window);
}

} // namespace Tessamar
