/*
 * Stores an alignment on a widget as a dynamic property and stretches alClient children over their
 * parent.
 */
#include "Align.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *AlignProperty = "TessamarAlign";
}

void SetAlign(QWidget *control, TAlign align)
{
    control->setProperty(AlignProperty, static_cast<int>(align));
}

TAlign AlignOf(const QWidget *control)
{
    // A widget without the property gives an invalid QVariant, whose toInt() is 0, that is alNone.
    return static_cast<TAlign>(control->property(AlignProperty).toInt());
}

void AlignControls(QWidget *parent)
{
    const QRect client = parent->rect();
    for (QObject *child : parent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && AlignOf(control) == alClient && control->geometry() != client)
            control->setGeometry(client);
    }
}
