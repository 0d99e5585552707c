#pragma once
/// \file
/// When a control takes the wheel: whenever the pointer is over it (as Qt's
/// sliders do), only while it has the focus, only with modifiers held, or
/// never. A wheel event it does not take goes on to the widget behind it: a
/// scroll area holding the control scrolls on.

#include "TessamarExport.h"

#include <QObject>

class QWheelEvent;
class QWidget;

namespace Tessamar {

/// The policies, named alike for every control's wheelPolicy property.
class TESSAMAR_EXPORT WheelPolicy
{
    Q_GADGET
public:
    /// When the control takes a wheel event.
    enum Policy {
        Hover,    ///< whenever the pointer is over it, as Qt's sliders (the default)
        Focus,    ///< only while it has the keyboard focus
        Modifier, ///< only while the control's wheelModifier keys are held
        Never     ///< never: the wheel always goes on to the widget behind
    };
    Q_ENUM(Policy)

    /// Whether the control takes the event under the policy (`modifiers`:
    /// those the Modifier policy asks to be held, all of them).
    static bool takes(Policy policy, Qt::KeyboardModifiers modifiers, const QWidget *control, const QWheelEvent &event);
};

} // namespace Tessamar
