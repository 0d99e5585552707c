#pragma once
// Reading a window from its stored description, and writing one back.

#include "ClassRegistry.h"

#include <QByteArray>
#include <QDir>

class QWidget;

namespace Tessamar {

// Reads the description into the window: assigns the window's own stored
// properties, then creates each child by its class with the window as owner
// and parent and assigns its properties in stored order while it is marked
// as loading, binding events to the window's published methods by name; the
// loading marks are cleared once the whole description is read. Referenced
// picture files are read from the folder only, within the limits given.
// Raises EReadError naming the line (and property) at fault, or the
// control's own EInvalidOperation "Property out of range." for a stored range
// it refuses; the window is then left exactly as it was.
void ReadComponent(QWidget *window, const QByteArray &text, const QDir &folder,
                   const TReadLimits &limits = TReadLimits());

// The description of a window and its children, by the storage rules of
// their classes (a property is written when it differs from its default).
// Raises EWriteError for what would not read back the same: a child without
// a name, a name that is no identifier, two children of one name.
QByteArray WriteComponent(QWidget *window);

// The registered class of an object, looked up along its class chain.
const TClassInfo *ClassOf(const QObject *object);

} // namespace Tessamar
