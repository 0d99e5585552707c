#pragma once
// Reset: a double-click, or a click with the reset modifiers held, sets a
// control to its default value.

#include <QMouseEvent>

namespace Tessamar {

struct ResetToDefault {
    int value = 0;
    bool onDoubleClick = false;
    Qt::KeyboardModifiers modifiers; // none: no reset by click

    // Whether the press (a left click with the modifiers) resets.
    bool byPress(const QMouseEvent &press) const;
    // Whether the double-click resets.
    bool byDoubleClick(const QMouseEvent &click) const;
};

} // namespace Tessamar
