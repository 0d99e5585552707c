#pragma once
// A control without a window of its own, inside a windowed control, its
// host: the host paints it, hands it the mouse, and destroys it when the
// host goes (see TWinControl).

#include "Align.h"
#include "Drag.h"

#include <QRect>

class QMouseEvent;
class QPainter;
class QRegion;

namespace Tessamar {

class IWindowlessControl
{
public:
    virtual ~IWindowlessControl() = default;

    // Its place in the host, and whether it shows.
    virtual QRect BoundsRect() const = 0;
    virtual bool Visible() const = 0;
    virtual TAlign Align() const = 0;
    // Places it in the host (client alignment).
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    // Paints what of it lies in the region (host coordinates).
    virtual void Paint(QPainter &painter, const QRegion &region) = 0;
    // A mouse event of the host, in the host's coordinates: true when the
    // control took it.
    virtual bool MouseEvent(QMouseEvent *event) = 0;
    // The control of a drag at the point (host coordinates): this one, one
    // inside it, or null when it is no target of its own.
    virtual TDragControl *DragTargetAt(QPoint point) = 0;
    // The host let go of the mouse while this control held it (a drag took
    // it): the control ends the press as if the button had been released.
    virtual void MouseCaptureLost() = 0;
    // The pointer left the host; the host was hidden.
    virtual void HostLeft() = 0;
    virtual void HostHidden() = 0;
};

} // namespace Tessamar
