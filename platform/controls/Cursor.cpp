/*
 * Translates the classic pointer numbers into Qt's shapes and sets the result on a widget.
 */
#include "Cursor.h"

#include <QWidget>

namespace Tessamar {

Qt::CursorShape CursorShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    // Qt's SizeBDiag is the diagonal from bottom left to top right, SizeFDiag the other one.
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    // Takes crDefault, crArrow and numbers outside the list.
    default: return Qt::ArrowCursor;
    }
}

void ApplyCursor(QWidget *widget, TCursor cursor)
{
    // The arrow is set explicitly too, since a widget without a cursor shows its parent's.
    widget->setCursor(CursorShapeOf(cursor));
}

} // namespace Tessamar
