#pragma once
// A panel control with a native window of its own: the base of controls whose
// keyboard input is handled by a native control lying under their face.
//
// The native window (Handle) is created when the control is first shown or its
// Handle is asked for, can be rebuilt at any time (RecreateWnd), and is placed
// over the control's whole client area. Every placement of the control while
// the window exists (move, size, show, hide, restacking) lays out the
// client-aligned children and then calls Resize, except while loading.

#include "Cursor.h"
#include "Events.h"
#include "Messages.h"
#include "NativeWindow.h"
#include "WindowClass.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

enum TComponentStateFlag : unsigned {
    csLoading = 0x01,
};
using TComponentState = unsigned;

enum TControlStyleFlag : unsigned {
    csAcceptsControls = 0x0001,
    csCaptureMouse = 0x0002,
    csClickEvents = 0x0008,
    csSetCaption = 0x0020,
    csOpaque = 0x0040,
    csDoubleClicks = 0x0080,
};
using TControlStyle = unsigned;

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TTabChain;

class TCustomPanel : public QWidget, private INativeWindowOwner
{
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TCustomPanel(QWidget *owner = nullptr);
    ~TCustomPanel() override;

    // Loading: set while a stored description assigns the control's properties.
    TComponentState ComponentState() const { return FComponentState; }
    void BeginLoading() { FComponentState |= csLoading; }
    // Ends loading; the reader calls it once the whole description is read.
    virtual void Loaded();

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    // Places the control; nothing happens when nothing changes. With a window,
    // the control is laid out (Resize) before this returns.
    void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    // Position in the parent's Tab order, 0 first.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value);
    // Numbers the controls in the order they were made.
    std::uint64_t Serial() const { return FSerial; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    QString Hint() const { return FHint; }
    void SetHint(const QString &value);
    // The hint shows when ShowHint is true; with ParentShowHint the parent decides.
    bool ShowHint() const;
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    // Shown on a right click (or the context-menu key) over the control.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { FBevelInner = value; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { FBevelOuter = value; }

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The native window.
    bool HandleAllocated() const { return FHandle != nullptr; }
    // The native window, created first when there is none.
    HWND Handle();
    // Destroys the native window and, when the control is showing, builds it
    // again and gives it back the focus it had.
    void RecreateWnd();
    // Gives the native window the keyboard focus. Raises EInvalidOperation
    // when the control is hidden or disabled.
    void SetFocus();
    // Dispatches a message to the control's own handlers and returns its result.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);

    // Sees every message delivered to the control's native window, in order.
    using TMessageObserver = std::function<void(const TMessage &message)>;
    void SetMessageObserver(TMessageObserver observer) { FMessageObserver = std::move(observer); }

protected:
    // Fills the parameters of the native window; overrides add to them.
    virtual void CreateParams(TCreateParams &params);
    // Builds the native window from CreateParams; overrides fill it afterwards.
    virtual void CreateWnd();
    // Copies the named window class into the parameters; an unknown name is ignored.
    void CreateSubClass(TCreateParams &params, const QString &className);
    // The dispatch of messages to the handlers below.
    virtual void WndProc(TMessage &message);
    // Passes a message on to the native window procedure.
    virtual void DefaultHandler(TMessage &message);
    virtual void CNHScroll(TWMScroll &message);
    virtual void CNVScroll(TWMScroll &message);
    // Called after every placement of the native window, once the
    // client-aligned children have been laid out.
    virtual void Resize();
    // Whether a layout (Resize) may run the program's own code: event
    // handlers or connected signals.
    virtual bool PlacementCallsOut() const { return false; }

    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // What the native window tells: keys and focus reach the control's
    // events, scroll notifications its handlers.
    void ScrollNotified(UINT notification, int scrollCode) override;
    void KeyDown(int &key, TShiftState shift) override;
    void KeyPress(QChar &key) override;
    void KeyUp(int &key, TShiftState shift) override;
    void Entered() override;
    void Exited() override;
    void MessageReceived(const TMessage &message) override;
    QObject *Sender() override { return this; }

    void DestroyHandle();
    // What follows each placement of the native window.
    void WindowPosChanged();
    // A placement that Qt made and told through an event.
    void PlacedByQt();
    static QEvent::Type PlacedEventType();

    TComponentState FComponentState = 0;
    TControlStyle FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque
                                  | csDoubleClicks;
    INativeWindow *FHandle = nullptr;
    TMessageObserver FMessageObserver;
    bool FPlacing = false;
    bool FRecreating = false;
    bool FTabStop = false;
    int FTabOrder = -1;
    std::uint64_t FSerial;
    std::shared_ptr<TTabChain> FTabChain;
    TCursor FCursor = crDefault;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    QPointer<QMenu> FPopupMenu;
    bool FParentCtl3D = true;
    int FTag = 0;
    int FHelpContext = 0;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
};
