#pragma once
/// \file
/// Dragging one control onto another, inside the program: a control begins a
/// drag (BeginDrag, or by itself in dmAutomatic mode), the controls under the
/// pointer are asked whether they accept it (OnDragOver), the one under the
/// release receives it (OnDragDrop), and the source is told how it ended
/// (OnEndDrag). The drag holds the mouse meanwhile and runs on the ordinary
/// event loop. Every control of the layer takes part: windowed controls and
/// what derives from them, windowless panels and images, labels and forms.

#include "TessamarExport.h"
#include "Cursor.h"
#include "Events.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>

class QWidget;

namespace Tessamar {

/// Whether a press begins a drag by itself.
enum TDragMode : std::uint8_t {
    dmManual,   ///< only BeginDrag begins one (the default)
    dmAutomatic ///< a left press on the control begins one
};
/// Where a drag stands over a target, in OnDragOver.
enum TDragState {
    dsDragEnter, ///< the pointer came onto the target
    dsDragLeave, ///< the pointer left it
    dsDragMove   ///< the pointer moved over it
};

/// What is dragged. The layer makes one for the source control when the
/// OnStartDrag handler supplies none, and deletes it when the drag ends; one
/// that a handler supplies stays the program's. Handlers receive as Source
/// the drag object's control, or the drag object itself when it has none.
class TESSAMAR_EXPORT TDragObject : public QObject
{
    Q_OBJECT

public:
    /// A drag object for that control (none: the program's own object).
    explicit TDragObject(QObject *control = nullptr);
    ~TDragObject() override;
    /// The control being dragged; null when it went, or for an object of the program's.
    QObject *Control() const;

private:
    QPointer<QObject> FControl;
};

/// X and Y are the pointer's place in the coordinates of the control that
/// receives the event (for OnEndDrag: of the target; of the source when there
/// is none).
///@{
using TStartDragEvent = std::function<void(QObject *Sender, TDragObject *&DragObject)>;
using TDragOverEvent =
    std::function<void(QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept)>;
using TDragDropEvent = std::function<void(QObject *Sender, QObject *Source, int X, int Y)>;
using TEndDragEvent = std::function<void(QObject *Sender, QObject *Target, int X, int Y)>;
///@}

/// The drag protocol of one control, inherited by every control of the layer.
class TESSAMAR_EXPORT TDragControl
{
public:
    /// The shape the pointer takes over a target that accepts this control.
    ///@{
    TCursor DragCursor() const;
    void SetDragCursor(TCursor value);
    ///@}
    /// dmAutomatic: a left press on the control's own surface begins a drag
    /// as BeginDrag(false) does.
    ///@{
    TDragMode DragMode() const;
    void SetDragMode(TDragMode value);
    ///@}
    /// Begins a drag of this control and returns at once. Immediate: it
    /// starts now. Otherwise it starts once the pointer has moved Threshold
    /// pixels (-1: DefaultDragThreshold) from the last press with a button
    /// still held; until then presses, moves and releases keep their meaning,
    /// and a release (or a move with no button held) forgets it. Nothing
    /// happens while another drag is running.
    void BeginDrag(bool Immediate, int Threshold = -1);
    /// Ends this control's drag: dropped where the pointer is when Drop (on
    /// an accepting target), else cancelled. A drag that has not started yet
    /// is forgotten.
    void EndDrag(bool Drop);
    /// Whether this control's drag has started and not ended.
    ///@{
    bool Dragging() const;
    static constexpr int DefaultDragThreshold = 5;
    ///@}

    /// A drag of this control begins; the handler may supply its own drag object.
    TEvent<TStartDragEvent> OnStartDrag;
    /// Something is dragged over this control; the handler sets Accept to take it.
    TEvent<TDragOverEvent> OnDragOver;
    /// Something was dropped on this control (it accepted it).
    TEvent<TDragDropEvent> OnDragDrop;
    /// This control's drag ended: Target is where it was dropped, or null.
    TEvent<TEndDragEvent> OnEndDrag;

    /// The control as an object (the Sender of its events).
    virtual QObject *DragSelf() const = 0;
    /// A point of the screen in the control's own coordinates.
    virtual QPoint DragPointOf(const QPoint &global) const = 0;
    /// The widget that shows the control: itself, or the host of a windowless one.
    virtual QWidget *DragWidget() const = 0;
    /// An inner part of a composite control is no drag target of its own:
    /// the drag sees the control it belongs to.
    ///@{
    bool InnerPart() const;
    void SetInnerPart(bool value);
    ///@}

    /// Where the last press on a control of the layer was: a drag that is
    /// not immediate counts its threshold from there.
    static void NotePress(const QPoint &global);

protected:
    TDragControl();
    virtual ~TDragControl();
    /// A left press on the control's own surface: begins a drag in dmAutomatic mode.
    void PressedOwnSurface(Qt::MouseButton button);

private:
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    bool FInnerPart = false;
};

} // namespace Tessamar
