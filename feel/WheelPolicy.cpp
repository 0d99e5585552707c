/*
 * Answers whether a control takes a wheel event, from its focus or the keys held.
 */
#include "WheelPolicy.h"

#include <QWheelEvent>
#include <QWidget>

namespace Tessamar {

bool WheelPolicy::takes(Policy policy, Qt::KeyboardModifiers modifiers, const QWidget *control,
                        const QWheelEvent &event)
{
    switch (policy) {
    case Hover: return true;
    case Focus: return control->hasFocus();
    // An empty mask would match every event, so it takes none; extra keys are allowed.
    case Modifier: return modifiers != Qt::NoModifier && (event.modifiers() & modifiers) == modifiers;
    case Never: return false;
    }
    return true;
}

} // namespace Tessamar
