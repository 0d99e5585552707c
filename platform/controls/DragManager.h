#pragma once
// The one drag of the program: from BeginDrag until it ends, it watches the
// application's mouse and key events (on their windows, before any widget
// sees them), finds the control under the pointer, tells the controls what
// happens, shows the pointer shape, and holds the mouse.

#include "Drag.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace Tessamar {

class TDragManager : public QObject
{
    Q_OBJECT

public:
    static TDragManager &Instance();

    void Begin(TDragControl *source, bool immediate, int threshold);
    void End(TDragControl *source, bool drop);
    bool Dragging(const TDragControl *source) const;
    void NotePress(const QPoint &global) { FLastPress = global; }

    // The control of the layer under a point of the screen that a drag may
    // go to, or null (a widget that is no control of the layer is none).
    static TDragControl *TargetAt(const QPoint &global);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDragManager() = default;

    // What eventFilter does: true when the drag takes the event.
    bool Filter(QObject *watched, QEvent *event);

    // A control with a guard that tells when it is destroyed.
    struct TGuarded {
        TDragControl *Control = nullptr;
        QPointer<QObject> Object;
        void Set(TDragControl *control);
        // The control, or null when it was destroyed meanwhile.
        TDragControl *Alive() const { return Object ? Control : nullptr; }
        bool Gone() const { return Control && !Object; }
    };

    void Start();
    // The pointer at a new place: leave, enter or move over targets.
    void MoveTo(const QPoint &global);
    // Asks a target whether it accepts the drag.
    bool AskTarget(TDragControl *target, QObject *source, const QPoint &global, TDragState state);
    // Ends the drag: a drop where the pointer is (when Drop and the target
    // accepts), or a cancel; the source is told unless it is gone.
    void Finish(bool drop);
    // Ends it without a word, when the source or the target was destroyed.
    void Abandon();
    void ShowCursor();
    // Lets go of everything the drag holds; the state is clean after.
    void Release();
    // Whether a control the drag holds was destroyed; abandons the drag then.
    bool Broken();
    QObject *Source() const;
    bool Watching() const { return FSource.Control != nullptr; }

    TGuarded FSource;
    TGuarded FTarget;
    QPointer<TDragObject> FDragObject;
    bool FOwnsDragObject = false;
    QPointer<QWidget> FGrabber;
    QPoint FStartGlobal;
    QPoint FLastGlobal;
    QPoint FLastPress;
    int FThreshold = 0;
    bool FActive = false;
    bool FAccepted = false;
    bool FCursorShown = false;
    // Counts the drags that ended: a handler may end the drag (or begin
    // another) while the drag calls it.
    quint64 FEnded = 0;
};

} // namespace Tessamar
