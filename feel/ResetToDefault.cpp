/*
 * Decides whether a mouse event asks for a reset, without changing a value; extra modifiers don't
 * prevent a reset by click.
 */
#include "ResetToDefault.h"

namespace Tessamar {

bool ResetToDefault::byPress(const QMouseEvent &press) const
{
    return press.button() == Qt::LeftButton && modifiers != Qt::NoModifier
           && (press.modifiers() & modifiers) == modifiers;
}

bool ResetToDefault::byDoubleClick(const QMouseEvent &click) const
{
    return onDoubleClick && click.button() == Qt::LeftButton;
}

} // namespace Tessamar
