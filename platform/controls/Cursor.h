#pragma once
/// \file
/// Pointer shapes by their classic numbers, so that stored descriptions and
/// programs can name them the same way on every toolkit.

#include "TessamarExport.h"

#include <Qt>

class QWidget;

namespace Tessamar {

/// A pointer shape, by its classic number.
enum TCursor : int {
    crDefault = 0,     ///< the ordinary arrow
    crNone = -1,       ///< no pointer shown
    crArrow = -2,      ///< an arrow
    crCross = -3,      ///< a cross hair
    crIBeam = -4,      ///< a text cursor
    crSizeNESW = -6,   ///< a diagonal resize, up right to down left
    crSizeNS = -7,     ///< an up and down resize
    crSizeNWSE = -8,   ///< a diagonal resize, up left to down right
    crSizeWE = -9,     ///< a left and right resize
    crUpArrow = -10,   ///< an upward arrow
    crHourGlass = -11, ///< busy
    crDrag = -12,      ///< dragging one object
    crNoDrop = -13,    ///< no drop here
    crHSplit = -14,    ///< a split to move left and right
    crVSplit = -15,    ///< a split to move up and down
    crMultiDrag = -16, ///< dragging several objects
    crSQLWait = -17,   ///< waiting for a query
    crNo = -18,        ///< forbidden
    crAppStart = -19,  ///< busy in the background
    crHelp = -20,      ///< help
    crHandPoint = -21, ///< a pointing hand
    crSizeAll = -22,   ///< a move in any direction
};

/// The shape Qt shows for the pointer: crDefault is the ordinary arrow.
TESSAMAR_EXPORT Qt::CursorShape CursorShapeOf(TCursor cursor);
/// Shows the shape over the widget. Shapes are never inherited from a parent:
/// crDefault is the ordinary arrow.
TESSAMAR_EXPORT void ApplyCursor(QWidget *widget, TCursor cursor);

} // namespace Tessamar
