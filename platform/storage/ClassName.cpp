/*
 * Cuts the leading namespace from the meta-object's class name; a class outside it keeps its full
 * name.
 */
#include "ClassName.h"

#include <QMetaObject>

namespace Tessamar {

QString StoredClassName(const QMetaObject *meta)
{
    QString name = QString::fromLatin1(meta->className());
    const QLatin1String prefix("Tessamar::");
    if (name.startsWith(prefix))
        name.remove(0, prefix.size());
    return name;
}

} // namespace Tessamar
