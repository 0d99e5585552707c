#include "DragManager.h"

#include "Application.h"
#include "WinControl.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace Tessamar {

TDragManager &TDragManager::Instance()
{
    // Never deleted, so static destruction at exit does not remove it.
    static TDragManager *manager = new TDragManager;
    return *manager;
}

void TDragManager::TGuarded::Set(TDragControl *control)
{
    // Control is a plain pointer and may dangle; Object tells whether it still points to
    // something. With null, Alive() gives null and Gone() stays false.
    Control = control;
    Object = control ? control->DragSelf() : nullptr;
}

void TDragManager::Begin(TDragControl *source, bool immediate, int threshold)
{
    // Only a running drag refuses a new one; a drag still waiting is replaced by it.
    if (FActive || !qApp)
        return;
    FSource.Set(source);
    FStartGlobal = FLastPress;
    // An immediate drag has seen no move yet, so its first target is looked up at the last press.
    FLastGlobal = FLastPress;
    FThreshold = threshold < 0 ? TDragControl::DefaultDragThreshold : threshold;
    qApp->installEventFilter(this);
    if (immediate)
        Start();
}

void TDragManager::End(TDragControl *source, bool drop)
{
    // Also returns when no drag is pending, since Alive() is then null.
    if (FSource.Alive() != source)
        return;
    if (FActive)
        Finish(drop);
    else
        Release();
}

bool TDragManager::Dragging(const TDragControl *source) const
{
    return FActive && FSource.Alive() == source;
}

TDragControl *TDragManager::TargetAt(const QPoint &global)
{
    QWidget *widget = QApplication::widgetAt(global);
    if (!widget)
        return nullptr;
    // A windowed control is asked first for a windowless control at that point; the widget itself
    // comes second.
    if (auto *host = qobject_cast<TWinControl *>(widget)) {
        if (TDragControl *inner = host->DragTargetAt(host->mapFromGlobal(global)))
            return inner;
    }
    auto *control = dynamic_cast<TDragControl *>(widget);
    return control && !control->InnerPart() ? control : nullptr;
}

void TDragManager::Start()
{
    TDragControl *source = FSource.Alive();
    if (!source) {
        Release();
        return;
    }
    // Set before OnStartDrag runs, so that Dragging() is true in the handler and a nested
    // BeginDrag is refused.
    FActive = true;
    // Release() raises FEnded, so a different value later means that this drag ended, even if
    // another has begun since.
    const quint64 ended = FEnded;
    TDragObject *supplied = nullptr;
    if (source->OnStartDrag) {
        // Called through a copy, because the handler may reassign the event or destroy the control
        // that holds it.
        const auto handler = source->OnStartDrag;
        Guarded(source->DragSelf(), [&] { handler(source->DragSelf(), supplied); });
        // The order matters: Broken() looks at the current drag, which is this one only while
        // FEnded is unchanged.
        if (FEnded != ended || Broken())
            return;
    }
    FDragObject = supplied ? supplied : new TDragObject(source->DragSelf());
    // Only a drag object made here is deleted at the end.
    FOwnsDragObject = !supplied;
    // The drag takes the mouse: a windowed control lets go of the windowless
    // control that held it (which sees the release it will not get), and the
    // drag holds it from now on.
    QWidget *widget = source->DragWidget();
    if (auto *host = qobject_cast<TWinControl *>(widget)) {
        host->CancelMouseCapture();
        if (FEnded != ended || Broken())
            return;
    }
    FGrabber = widget;
    // Without a pointer of its own (the offscreen platform) there is nothing to hold.
    if (FGrabber && FGrabber->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        FGrabber->grabMouse();
    // Lets the control already under the pointer answer without waiting for another move.
    MoveTo(FLastGlobal);
}

QObject *TDragManager::Source() const
{
    if (!FDragObject)
        return nullptr;
    return FDragObject->Control() ? FDragObject->Control() : FDragObject.data();
}

bool TDragManager::AskTarget(TDragControl *target, QObject *source, const QPoint &global, TDragState state)
{
    // A control without OnDragOver accepts nothing.
    if (!target->OnDragOver)
        return false;
    const auto handler = target->OnDragOver;
    const QPoint point = target->DragPointOf(global);
    // Starts as true: a handler that leaves Accept alone accepts the drag.
    bool accept = true;
    Guarded(target->DragSelf(), [&] { handler(target->DragSelf(), source, point.x(), point.y(), state, accept); });
    return accept;
}

void TDragManager::MoveTo(const QPoint &global)
{
    FLastGlobal = global;
    const quint64 ended = FEnded;
    TGuarded now;
    now.Set(TargetAt(global));
    TDragControl *before = FTarget.Alive();
    if (now.Control != before) {
        if (before) {
            AskTarget(before, Source(), global, dsDragLeave);
            if (FEnded != ended || Broken())
                return;
            // The leave handler may have destroyed the control the pointer
            // moves onto (or made another): what is under it now counts.
            if (now.Gone() || !now.Control)
                now.Set(TargetAt(global));
        }
        FTarget = now;
        FAccepted = false;
        if (TDragControl *entered = now.Alive()) {
            FAccepted = AskTarget(entered, Source(), global, dsDragEnter);
            if (FEnded != ended || Broken())
                return;
        }
    } else if (before) {
        FAccepted = AskTarget(before, Source(), global, dsDragMove);
        if (FEnded != ended || Broken())
            return;
    }
    ShowCursor();
}

void TDragManager::ShowCursor()
{
    TDragControl *source = FSource.Alive();
    const TCursor shape = FAccepted && source ? source->DragCursor() : crNoDrop;
    const QCursor cursor(CursorShapeOf(shape));
    // Qt stacks override cursors. One is pushed per drag and then only changed, so the single
    // restore in Release() balances it.
    if (FCursorShown) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        FCursorShown = true;
    }
}

void TDragManager::Finish(bool drop)
{
    // Everything needed below is copied before Release() clears it. The handlers then run with no
    // drag active and may begin a new one.
    TGuarded source = FSource;
    TGuarded target = FTarget;
    const bool accepted = FAccepted;
    const QPoint global = FLastGlobal;
    const QPointer<TDragObject> dragObject = FDragObject;
    const bool ownsDragObject = FOwnsDragObject;
    const QPointer<QObject> guardedSource = Source();
    Release();
    // The target sees the drag leave, then receives it when it accepted.
    TDragControl *receiver = target.Alive();
    if (receiver)
        AskTarget(receiver, guardedSource.data(), global, dsDragLeave);
    // Read again after each handler, which may have destroyed the control.
    receiver = target.Alive();
    // A source destroyed during the leave call cancels the drop. A target without OnDragDrop still
    // counts as dropped on, and OnEndDrag names it.
    const bool dropped = drop && accepted && receiver && !source.Gone();
    if (dropped && receiver->OnDragDrop) {
        const auto handler = receiver->OnDragDrop;
        const QPoint point = receiver->DragPointOf(global);
        Guarded(receiver->DragSelf(),
                [&] { handler(receiver->DragSelf(), guardedSource.data(), point.x(), point.y()); });
    }
    // The source hears where it ended: on the target, in the target's
    // coordinates, or nowhere, in its own.
    TDragControl *from = source.Alive();
    receiver = target.Alive();
    if (from && from->OnEndDrag) {
        const auto handler = from->OnEndDrag;
        QObject *where = dropped && receiver ? receiver->DragSelf() : nullptr;
        const QPoint point = where ? receiver->DragPointOf(global) : from->DragPointOf(global);
        Guarded(from->DragSelf(), [&] { handler(from->DragSelf(), where, point.x(), point.y()); });
    }
    if (ownsDragObject && dragObject)
        delete dragObject.data();
}

// Copies the state and releases first, as Finish() does, but sends the target nothing.
void TDragManager::Abandon()
{
    const QPointer<TDragObject> dragObject = FDragObject;
    const bool ownsDragObject = FOwnsDragObject;
    TGuarded source = FSource;
    Release();
    // The source that is still there hears that its drag ended nowhere.
    TDragControl *from = source.Alive();
    if (from && from->OnEndDrag) {
        const auto handler = from->OnEndDrag;
        // Release() leaves FLastGlobal untouched, so the last place is still known here.
        const QPoint point = from->DragPointOf(FLastGlobal);
        Guarded(from->DragSelf(), [&] { handler(from->DragSelf(), nullptr, point.x(), point.y()); });
    }
    if (ownsDragObject && dragObject)
        delete dragObject.data();
}

// More than a question: when the source or the target is gone, the drag has been abandoned by the
// time this returns true.
bool TDragManager::Broken()
{
    if (!FSource.Gone() && !FTarget.Gone())
        return false;
    Abandon();
    return true;
}

void TDragManager::Release()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // Released only while the drag's own widget holds the mouse, so a grab taken over by another
    // widget survives.
    if (FGrabber && QWidget::mouseGrabber() == FGrabber)
        FGrabber->releaseMouse();
    FGrabber = nullptr;
    if (FCursorShown) {
        QApplication::restoreOverrideCursor();
        FCursorShown = false;
    }
    FSource = {};
    FTarget = {};
    // Only the pointer is dropped; deleting an owned object is left to Finish() and Abandon(),
    // which copy it beforehand.
    FDragObject = nullptr;
    FOwnsDragObject = false;
    FActive = false;
    FAccepted = false;
    ++FEnded;
}

bool TDragManager::eventFilter(QObject *watched, QEvent *event)
{
    if (!Watching())
        return false;
    // A handler that the drag calls may destroy the window the event is on:
    // Qt must not deliver it there then.
    const QPointer<QObject> receiver(watched);
    const bool consumed = Filter(watched, event);
    return consumed || !receiver;
}

bool TDragManager::Filter(QObject *watched, QEvent *event)
{
    // The source went while the drag waited or ran.
    if (FSource.Gone()) {
        Abandon();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // Each mouse event once, as it reaches its window, before any widget
        // (a running drag takes them all).
        if (!watched->isWindowType())
            return FActive;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (!FActive) {
            // Waiting for the threshold: the events keep their meaning.
            const QPoint moved = global - FStartGlobal;
            if (event->type() == QEvent::MouseButtonRelease || mouse->buttons() == Qt::NoButton)
                Release();
            else if (event->type() == QEvent::MouseMove
                     && (std::abs(moved.x()) >= FThreshold || std::abs(moved.y()) >= FThreshold)) {
                FLastGlobal = global;
                Start();
                // The move that starts the drag is the drag's, as every
                // move after it is.
                return true;
            }
            return false;
        }
        // Another widget took the mouse: the drag has lost it.
        if (FGrabber && QWidget::mouseGrabber() && QWidget::mouseGrabber() != FGrabber) {
            Finish(false);
            return false;
        }
        FLastGlobal = global;
        if (event->type() == QEvent::MouseMove)
            MoveTo(global);
        else if (event->type() == QEvent::MouseButtonRelease)
            Finish(true);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (FActive && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress)
                Finish(false);
            return true;
        }
        return false;
    case QEvent::ApplicationDeactivate:
        if (FActive)
            Finish(false);
        else
            Release();
        return false;
    case QEvent::Show:
        // A popup takes the mouse for itself.
        if (FActive && watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
            Finish(false);
        return false;
    default: return false;
    }
}

} // namespace Tessamar
