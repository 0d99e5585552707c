#pragma once
/// \file
/// Pointer shapes by their classic numbers, so that stored descriptions and
/// programs can name them the same way on every toolkit.

#include "TessamarExport.h"

#include <Qt>

class QWidget;

namespace Tessamar {

enum TCursor : int {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crMultiDrag = -16,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22,
};

/// The shape Qt shows for the pointer: crDefault is the ordinary arrow.
TESSAMAR_EXPORT Qt::CursorShape CursorShapeOf(TCursor cursor);
/// Shows the shape over the widget. Shapes are never inherited from a parent:
/// crDefault is the ordinary arrow.
TESSAMAR_EXPORT void ApplyCursor(QWidget *widget, TCursor cursor);

} // namespace Tessamar
