#pragma once
/// \file
/// A control with a native window: the base of controls whose keyboard input
/// is handled by a native control. The control is the widget that takes the
/// focus; its native window (Handle) has no widget of its own and receives,
/// besides its messages, the keys and wheel turns of the control.
///
/// The native window is created when the control is first shown or its
/// Handle is asked for, and can be rebuilt at any time (RecreateWnd). Every
/// placement of the control while the window exists (move, size, show, hide,
/// restacking) lays out the client-aligned children and then calls Resize,
/// except while loading.
///
/// The control also hosts windowless controls: it paints them in the order
/// they were added (each above the ones before), hands them its mouse input,
/// and destroys them when it goes.

#include "TessamarExport.h"
#include "Bounds.h"
#include "Drag.h"
#include "Events.h"
#include "Messages.h"
#include "NativeWindow.h"
#include "WindowClass.h"

#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tessamar {

class IWindowlessControl;
class TTabChain;

/// What a component is going through.
enum TComponentStateFlag : unsigned {
    csLoading = 0x01, ///< a stored description is assigning its properties
};
/// A set of TComponentStateFlag bits.
using TComponentState = unsigned;

/// What a control does and is, one bit each.
enum TControlStyleFlag : unsigned {
    csAcceptsControls = 0x0001, ///< it holds other controls
    csCaptureMouse = 0x0002,    ///< a press keeps the mouse until the release
    csClickEvents = 0x0008,     ///< it has click events
    csSetCaption = 0x0020,      ///< its name becomes its caption
    csOpaque = 0x0040,          ///< it paints all of its area
    csDoubleClicks = 0x0080,    ///< it takes double-clicks as such
};
/// A set of TControlStyleFlag bits.
using TControlStyle = unsigned;

/// A control with a native window of its own, which hosts windowless
/// controls (panels and images) and takes part in the Tab order; the base
/// of TCustomPanel and so of TSlideBar.
class TESSAMAR_EXPORT TWinControl : public QWidget,
                                    public TBounds<TWinControl>,
                                    public TDragControl,
                                    private INativeWindowOwner
{
    Q_OBJECT

public:
    /// A control, a child of `owner` when one is given; its native window is
    /// made when it is first needed.
    explicit TWinControl(QWidget *owner = nullptr);
    ~TWinControl() override;

    /// Loading: set while a stored description assigns the control's properties.
    ///@{
    TComponentState ComponentState() const;
    void BeginLoading();
    ///@}
    /// Ends loading; the reader calls it once the whole description is read.
    virtual void Loaded();

    /// What the control does and is.
    ///@{
    TControlStyle ControlStyle() const;
    void SetControlStyle(TControlStyle style);
    ///@}

    /// The control's place and size in its parent's coordinates.
    QRect BoundsRect() const;
    /// Places the control; nothing happens when nothing changes. With a window,
    /// the control is laid out (Resize) before this returns.
    void SetBounds(int left, int top, int width, int height);

    /// Whether the control takes input.
    ///@{
    bool Enabled() const;
    void SetEnabled(bool value);
    ///@}
    /// Whether the control shows.
    ///@{
    bool Visible() const;
    void SetVisible(bool value);
    ///@}
    /// Whether Tab stops at the control.
    ///@{
    bool TabStop() const;
    void SetTabStop(bool value);
    ///@}
    /// Position in the parent's Tab order, 0 first.
    ///@{
    int TabOrder() const;
    void SetTabOrder(int value);
    ///@}
    /// Numbers the controls in the order they were made.
    std::uint64_t Serial() const;

    /// A key went down while the control had the focus.
    TEvent<TKeyEvent> OnKeyDown;
    /// A key gave a character while the control had the focus.
    TEvent<TKeyPressEvent> OnKeyPress;
    /// A key went up while the control had the focus.
    TEvent<TKeyEvent> OnKeyUp;
    /// The control took or lost the keyboard focus. When the focus moves by
    /// SetFocus, they run before SetFocus returns; when Qt moves it (Tab, a
    /// click elsewhere, QWidget::setFocus), right after Qt's own work, so
    /// that a handler may destroy the control.
    ///@{
    TEvent<TNotifyEvent> OnEnter;
    TEvent<TNotifyEvent> OnExit;
    ///@}

    /// The native window.
    bool HandleAllocated() const;
    /// The native window, created first when there is none.
    HWND Handle();
    /// Destroys the native window and, when the control is showing, builds it
    /// again; the control keeps the focus.
    void RecreateWnd();
    /// Gives the control the keyboard focus. Raises EInvalidOperation when the
    /// control is hidden or disabled.
    void SetFocus();
    /// Dispatches a message to the control's own handlers and returns its result.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);

    /// Sees every message delivered to the control's native window, in order.
    ///@{
    using TMessageObserver = std::function<void(const TMessage &message)>;
    void SetMessageObserver(TMessageObserver observer);
    ///@}

    /// Gives every client-aligned windowless control the whole client area.
    void AlignControls();

    /// Drags: the point's place in the control, and the control itself.
    ///@{
    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;
    ///@}
    /// The windowless control of a drag at the point (client coordinates),
    /// or null when the drag sees this control there.
    TDragControl *DragTargetAt(QPoint point) const;
    /// Lets go of the mouse that a press gave a windowless control; it ends
    /// that press as if the button had been released.
    void CancelMouseCapture();

protected:
    /// Fills the parameters of the native window; overrides add to them.
    virtual void CreateParams(TCreateParams &params);
    /// Builds the native window from CreateParams; overrides fill it afterwards.
    virtual void CreateWnd();
    /// Copies the named window class into the parameters; an unknown name is ignored.
    void CreateSubClass(TCreateParams &params, const QString &className);
    /// The dispatch of messages to the handlers below.
    virtual void WndProc(TMessage &message);
    /// Passes a message on to the native window procedure.
    ///@{
    virtual void DefaultHandler(TMessage &message);
    virtual void CNHScroll(TWMScroll &message);
    virtual void CNVScroll(TWMScroll &message);
    ///@}
    /// Called after every placement of the native window, once the
    /// client-aligned children have been laid out.
    virtual void Resize();
    /// Whether a layout (Resize) may run the program's own code: event
    /// handlers or connected signals.
    virtual bool PlacementCallsOut() const;
    /// Whether a press of any mouse button gives the control the focus (its
    /// focus policy then says so, with or without the Tab stop).
    void SetFocusedByClick(bool value);

    /// Qt's event handlers: painting the windowless controls, the focus
    /// events, and the keys and the wheel handed to the native window.
    ///@{
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    ///@}

private:
    /// Windowless controls (panels) join their host as they are made, and
    /// leave it as they go: each added one is painted above those before it.
    ///@{
    friend class TPanel;
    void AddWindowless(IWindowlessControl *control);
    void RemoveWindowless(IWindowlessControl *control);
    ///@}

    /// What the native window tells: keys reach the control's events, scroll
    /// notifications its handlers.
    ///@{
    void ScrollNotified(UINT notification, int scrollCode) override;
    void KeyDown(int &key, TShiftState shift) override;
    void KeyPress(QChar &key) override;
    void KeyUp(int &key, TShiftState shift) override;
    void MessageReceived(const TMessage &message) override;
    QObject *Sender() override;
    ///@}

    void DestroyHandle();
    /// Hands a key or wheel event to the native window.
    void ToNativeWindow(QEvent *event);
    /// Notes a focus change for OnEnter or OnExit (see OnEnter).
    void FocusChanged(QFocusEvent *event, bool entered);
    /// Runs OnEnter and OnExit for the focus changes noted so far, in order.
    ///@{
    static void TellFocusChanges();
    void UpdateFocusPolicy();
    ///@}
    /// Runs the focus handlers for the focus that Qt gave with a press; false
    /// when they destroyed the control.
    bool FocusNoticesTold(QEvent *event);
    /// Hands a mouse event to the windowless control under the pointer (or
    /// the one a press went to); false when none took it.
    bool MouseToWindowless(QMouseEvent *event);
    /// What follows each placement of the native window.
    void WindowPosChanged();
    /// A placement that Qt made and told through an event.
    ///@{
    void PlacedByQt();
    static QEvent::Type PlacedEventType();
    ///@}
    /// Whether Qt is showing the window this control is about to show with.
    bool AboutToShow() const;

    TComponentState FComponentState = 0;
    TControlStyle FControlStyle =
        csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks;
    INativeWindow *FHandle = nullptr;
    TEvent<TMessageObserver> FMessageObserver;
    std::vector<IWindowlessControl *> FWindowless;
    IWindowlessControl *FMouseTaker = nullptr;
    std::shared_ptr<TTabChain> FTabChain;
    std::uint64_t FSerial;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FFocusedByClick = false;
    bool FPlacing = false;
    bool FFocusing = false;
};

} // namespace Tessamar
