#pragma once
/// \file
/// Event handler types of the controls. A handler is a plain callable; a
/// control fires it only when it is assigned.

#include "Event.h"

#include <Qt>
#include <QChar>

#include <functional>

class QObject;

namespace Tessamar {

enum TShiftFlag : unsigned {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// The modifier keys and the buttons held, as one shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

using TNotifyEvent = std::function<void(QObject *Sender)>;
/// Key is a Qt::Key value; a handler that sets it to 0 swallows the key.
///@{
using TKeyEvent = std::function<void(QObject *Sender, int &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
using TMouseEvent = std::function<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject *Sender, TShiftState Shift, int X, int Y)>;
///@}

} // namespace Tessamar
