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

/// The keys and buttons a shift state holds, one bit each.
enum TShiftFlag : unsigned {
    ssShift = 0x01,  ///< a Shift key
    ssAlt = 0x02,    ///< an Alt key
    ssCtrl = 0x04,   ///< a Control key
    ssLeft = 0x08,   ///< the left mouse button
    ssRight = 0x10,  ///< the right mouse button
    ssMiddle = 0x20, ///< the middle mouse button
    ssDouble = 0x40, ///< the second click of a double-click
};
/// A set of TShiftFlag bits.
using TShiftState = unsigned;

/// A mouse button.
enum TMouseButton {
    mbLeft,  ///< the left button
    mbRight, ///< the right button
    mbMiddle ///< the middle button
};

/// The modifier keys and the buttons held, as one shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

/// An event that says only which object sent it.
using TNotifyEvent = std::function<void(QObject *Sender)>;
/// Key is a Qt::Key value; a handler that sets it to 0 swallows the key.
///@{
using TKeyEvent = std::function<void(QObject *Sender, int &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
using TMouseEvent = std::function<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject *Sender, TShiftState Shift, int X, int Y)>;
///@}

} // namespace Tessamar
