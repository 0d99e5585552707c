#pragma once
// Reading a window from its stored description, and writing one back.

#include "ClassRegistry.h"

#include <QByteArray>
#include <QDir>

class QWidget;

// Reads the description into the window: assigns the window's own stored
// properties, then creates each child by its class with the window as owner
// and parent and assigns its properties in stored order while it is marked
// as loading, binding events to the window's published methods by name; the
// loading marks are cleared once the whole description is read. Referenced
// picture files are read from the folder only. Raises EReadError naming the
// line (and property) at fault; the children created until then are deleted.
void ReadComponent(QWidget *window, const QByteArray &text, const QDir &folder);

// The description of a window and its named children, by the storage rules
// of their classes (a property is written when it differs from its default).
QByteArray WriteComponent(QWidget *window);

// The registered class of an object, looked up along its class chain.
const TClassInfo *ClassOf(const QObject *object);
