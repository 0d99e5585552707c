/*
 * Follows one finger from press to release and decides whether it drags the handle, taps the
 * groove or scrolls a widget around the control. The state is set at the press and steers the
 * later events; a move mostly across the control can turn it into a flick, after which events feed
 * the holder's scroller. Calls to the host or the scroller may destroy the control, so state is
 * settled before them, or a guarded pointer is checked after them.
 */
#include "TouchDrag.h"

#include <QApplication>
#include <QScroller>
#include <QTouchEvent>
#include <QWidget>

#include <cmath>

namespace Tessamar {

namespace {
int Along(Qt::Orientation axis, QPointF point)
{
    return axis == Qt::Horizontal ? point.toPoint().x() : point.toPoint().y();
}

// The nearest widget holding the control that has a scroller (a scroll
// area's viewport that flicks), if any.
QWidget *FlickableHolder(QWidget *control)
{
    // The search includes the control's own window and goes no further.
    for (QWidget *holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        if (QScroller::hasScroller(holder))
            return holder;
        if (holder->isWindow())
            break;
    }
    return nullptr;
}
} // namespace

bool TouchDrag::isTouch(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

bool TouchDrag::handle(TouchHost &host, QTouchEvent *event)
{
    if (event->points().isEmpty())
        return false;
    const QEventPoint &first = event->points().first();
    switch (event->type()) {
    case QEvent::TouchBegin: return begin(host, event, first);
    case QEvent::TouchUpdate: return update(host, event, first.position());
    case QEvent::TouchEnd: return end(host, event, first.position());
    case QEvent::TouchCancel: return cancel(host, event);
    default: return false;
    }
}

bool TouchDrag::handlePoint(TouchHost &host, QTouchEvent *event, const QEventPoint &point)
{
    if (event->type() == QEvent::TouchCancel)
        return cancel(host, event);
    switch (point.state()) {
    case QEventPoint::Pressed: return begin(host, event, point);
    case QEventPoint::Updated: return update(host, event, point.position());
    case QEventPoint::Released: return end(host, event, point.position());
    // A finger that rests changes nothing; it counts as handled while its touch is being followed.
    default: return m_kind != None;
    }
}

bool TouchDrag::beyondSlop(QPointF point) const
{
    return (point - m_start).manhattanLength() >= QApplication::startDragDistance();
}

bool TouchDrag::begin(TouchHost &host, QTouchEvent *event, const QEventPoint &pressed)
{
    if (!host.touchable()) {
        event->ignore();
        return false;
    }
    const QPointF point = pressed.position();
    m_start = point;
    m_startGlobal = pressed.globalPosition();
    // The value is read before the handle is grabbed, so that letGo can put it back if the touch
    // turns into a flick or is cancelled.
    m_startValue = host.touchValue();
    m_kind = host.touchHandle().contains(point.toPoint()) ? OnHandle : OnGroove;
    event->accept();
    if (m_kind == OnHandle)
        host.grabHandle(Along(host.touchAxis(), point));
    return true;
}

bool TouchDrag::update(TouchHost &host, QTouchEvent *event, QPointF point)
{
    if (m_kind == Flicking)
        return feedScroller(host.touchWidget(), QScroller::InputMove, event);
    if (m_kind == None)
        return false;
    const QPointF moved = point - m_start;
    const bool horizontal = host.touchAxis() == Qt::Horizontal;
    const qreal alongMoved = horizontal ? moved.x() : moved.y();
    const qreal acrossMoved = horizontal ? moved.y() : moved.x();
    const bool beyond = beyondSlop(point);
    // A move mostly across the control is meant for what holds it.
    if (beyond && std::abs(acrossMoved) > std::abs(alongMoved) && !m_movedAlong)
        return handOff(host, event);
    event->accept();
    if (m_kind == OnHandle) {
        m_movedAlong = m_movedAlong || beyond;
        host.dragHandleTo(Along(host.touchAxis(), point), event->modifiers());
    }
    return true;
}

bool TouchDrag::handOff(TouchHost &host, QTouchEvent *event)
{
    QWidget *control = host.touchWidget();
    const QPointer<QWidget> alive(control);
    // This puts a dragged handle back through the host, which may destroy the control, hence the
    // check that follows.
    letGo(host);
    if (!alive)
        return true;
    m_flicked = FlickableHolder(control);
    // Without a holder the kind stays None, so later updates of this touch return false until a
    // new press.
    if (!m_flicked) {
        event->ignore();
        return true;
    }
    // The holder's scroller takes the touch from where it began.
    m_kind = Flicking;
    // The scroller gets a press at the original point and then a move to the current one, so the
    // distance already covered counts toward the scroll.
    feedScroller(control, QScroller::InputPress, event, m_startGlobal);
    if (!alive)
        return true;
    return feedScroller(control, QScroller::InputMove, event);
}

bool TouchDrag::end(TouchHost &host, QTouchEvent *event, QPointF point)
{
    // The kind is cleared before any host call, since the control may be gone when the call
    // returns.
    const Kind kind = std::exchange(m_kind, None);
    switch (kind) {
    case Flicking: return feedScroller(host.touchWidget(), QScroller::InputRelease, event);
    case OnGroove:
        // A finger that left the groove's starting point is no tap, so the page step is skipped.
        if (beyondSlop(point))
            return false;
        host.tapAt(Along(host.touchAxis(), point));
        return true;
    case OnHandle:
        m_movedAlong = false;
        host.releaseHandle();
        return true;
    default: return false;
    }
}

bool TouchDrag::cancel(TouchHost &host, QTouchEvent *event)
{
    if (m_kind == Flicking) {
        m_kind = None;
        // QScroller has no cancel input, so a release ends its gesture.
        return feedScroller(host.touchWidget(), QScroller::InputRelease, event);
    }
    letGo(host);
    return true;
}

bool TouchDrag::feedScroller(QWidget *control, int input, QTouchEvent *event, QPointF global)
{
    // The pointer is null once the holder has been destroyed; the touch then goes nowhere.
    QWidget *holder = m_flicked;
    if (!holder || event->points().isEmpty())
        return false;
    if (global.isNull())
        global = event->points().first().globalPosition();
    // A scroll area starts no flick on a slider under the press (Qt asks
    // which widget is there): the control is a hole for that moment.
    const bool press = input == QScroller::InputPress;
    // The earlier setting is saved because the control may already have been transparent, and
    // restoring a plain false would change that.
    const bool transparent = control->testAttribute(Qt::WA_TransparentForMouseEvents);
    if (press)
        control->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    event->accept();
    // The scroller's signals reach the program, which may destroy the control.
    const QPointer<QWidget> alive(control);
    // The scroller expects positions in its own widget's coordinates, while the touch is kept in
    // global ones.
    QScroller::scroller(holder)->handleInput(static_cast<QScroller::Input>(input), holder->mapFromGlobal(global),
                                             static_cast<qint64>(event->timestamp()));
    if (alive && press)
        control->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    return true;
}

void TouchDrag::letGo(TouchHost &host)
{
    // The kind is noted and then reset before the host is called, so nothing here is touched after
    // putHandleBack. A touch on the groove has no handle to return.
    const bool dragged = m_kind == OnHandle;
    m_kind = None;
    m_movedAlong = false;
    if (dragged)
        host.putHandleBack(m_startValue);
}

} // namespace Tessamar
