#pragma once
// The name of a class as descriptions and window classes give it: its own
// name, without this library's namespace (Tessamar::TSlideBar is TSlideBar).

#include <QString>

class QMetaObject;

namespace Tessamar {

QString StoredClassName(const QMetaObject *meta);

} // namespace Tessamar
