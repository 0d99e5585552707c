#pragma once
// Touch: a finger drags a control's handle and a tap pages toward it, as a
// click does. A finger that moves mostly across the control before it has
// moved the handle is let go (the handle goes back) and handed to the
// scroller of a widget that holds the control (a scroll area's flick), where
// there is one: Qt's scrollers leave touches that start on a slider alone.

#include <QPointF>
#include <QPointer>
#include <QRect>

class QEvent;
class QEventPoint;
class QTouchEvent;
class QWidget;

namespace Tessamar {

// What the touch part needs of the control it serves.
class TouchHost
{
public:
    virtual ~TouchHost() = default;
    virtual QWidget *touchWidget() = 0;
    virtual Qt::Orientation touchAxis() const = 0;
    // Whether a finger may move the value now (enabled, with a range).
    virtual bool touchable() const = 0;
    // Where the handle is, in the control's coordinates.
    virtual QRect touchHandle() const = 0;
    virtual int touchValue() const = 0;
    // A drag of the handle: grabbed with the finger at `along` pixels,
    // moved, let go; a handle let go back to a value.
    virtual void grabHandle(int along) = 0;
    virtual void dragHandleTo(int along, Qt::KeyboardModifiers modifiers) = 0;
    virtual void releaseHandle() = 0;
    virtual void putHandleBack(int value) = 0;
    // A tap at `along` pixels, away from the handle.
    virtual void tapAt(int along) = 0;
};

class TouchDrag
{
public:
    bool enabled = false;

    // Whether the event is one of a touch (begin, update, end, cancel).
    static bool isTouch(const QEvent *event);
    // Takes the control's touch events; false for those it leaves to Qt.
    // The host's calls may destroy the control: nothing is touched after.
    bool handle(TouchHost &host, QTouchEvent *event);
    // The same for one finger of several: the point's own state (pressed,
    // moved, released) says what it does, whatever the event's type.
    bool handlePoint(TouchHost &host, QTouchEvent *event, const QEventPoint &point);
    // A finger is on the control's handle or groove.
    bool active() const { return m_kind != None; }

private:
    enum Kind { None, OnHandle, OnGroove, Flicking };

    bool begin(TouchHost &host, QTouchEvent *event, const QEventPoint &point);
    bool update(TouchHost &host, QTouchEvent *event, QPointF point);
    bool end(TouchHost &host, QTouchEvent *event, QPointF point);
    bool cancel(TouchHost &host, QTouchEvent *event);
    // The touch goes to the holder's scroller: true while it does.
    bool handOff(TouchHost &host, QTouchEvent *event);
    bool feedScroller(QWidget *control, int input, QTouchEvent *event, QPointF global = QPointF());
    void letGo(TouchHost &host);
    bool beyondSlop(QPointF point) const;

    Kind m_kind = None;
    QPointF m_start;
    QPointF m_startGlobal;
    int m_startValue = 0;
    QPointer<QWidget> m_flicked; // the holder whose scroller took the touch
    bool m_movedAlong = false;   // the finger has moved the handle
};

} // namespace Tessamar
