/*
 * Gives a control its side of a drag. The settings are kept in the control, while the progress of
 * the drag is kept in the one TDragManager, which receives the calls with this control as the
 * source.
 */
#include "Drag.h"

#include "DragManager.h"

namespace Tessamar {

TDragObject::TDragObject(QObject *control) : FControl(control) {}

TDragObject::~TDragObject() = default;

QObject *TDragObject::Control() const
{
    return FControl;
}

TDragControl::TDragControl() = default;

TDragControl::~TDragControl() = default;

TCursor TDragControl::DragCursor() const
{
    return FDragCursor;
}

void TDragControl::SetDragCursor(TCursor value)
{
    FDragCursor = value;
}

TDragMode TDragControl::DragMode() const
{
    return FDragMode;
}

void TDragControl::SetDragMode(TDragMode value)
{
    FDragMode = value;
}

void TDragControl::BeginDrag(bool Immediate, int Threshold)
{
    TDragManager::Instance().Begin(this, Immediate, Threshold);
}

void TDragControl::EndDrag(bool Drop)
{
    TDragManager::Instance().End(this, Drop);
}

bool TDragControl::Dragging() const
{
    return TDragManager::Instance().Dragging(this);
}

bool TDragControl::InnerPart() const
{
    return FInnerPart;
}

void TDragControl::SetInnerPart(bool value)
{
    FInnerPart = value;
}

void TDragControl::NotePress(const QPoint &global)
{
    // Must come before BeginDrag, which copies the noted point as the start of the threshold.
    TDragManager::Instance().NotePress(global);
}

void TDragControl::PressedOwnSurface(Qt::MouseButton button)
{
    // Not immediate, so a click without movement stays a click.
    if (button == Qt::LeftButton && FDragMode == dmAutomatic)
        BeginDrag(false);
}

} // namespace Tessamar
