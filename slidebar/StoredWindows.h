#pragma once
/// \file
/// Windows whose children come from a stored description: the text a
/// program carries for each of its windows (its size, caption and font, and
/// each control with its stored properties and events), read into a TForm
/// when the window is made, and written back.

#include "TessamarExport.h"

#include <QByteArray>
#include <QDir>

class QWidget;

namespace Tessamar {

/// Makes the classes of the library known to description readers and
/// writers: TForm, TLabel and TSlideBar. Idempotent; reading calls it too.
TESSAMAR_EXPORT void RegisterStoredClasses();

/// Reads the description into the window: assigns the window's own stored
/// properties, then creates each child by its class with the window as owner
/// and parent and assigns its properties in stored order, binding events to
/// the window's invokable methods by name. Picture files it names are read
/// from the folder alone (a resource folder such as ":/demo" too), each within
/// a size in proportion to its data. Throws EReadError naming the line (and
/// property) at fault; the window is then left exactly as it was.
TESSAMAR_EXPORT void ReadStoredWindow(QWidget *window, const QByteArray &text, const QDir &folder);

/// The description of the window and its children (a property is written
/// where it differs from its default). Throws EWriteError for what would not
/// read back the same: a child without a name, a name that is no identifier,
/// two children of one name.
TESSAMAR_EXPORT QByteArray WriteStoredWindow(QWidget *window);

} // namespace Tessamar
