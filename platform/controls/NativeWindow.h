#pragma once
/// \file
/// What the control layer needs of a native window: something that takes
/// messages and the keyboard input of its control, and tells the control what
/// it received. It has no widget of its own: the control is the widget that
/// takes the focus, and hands the window its keys and wheel turns.

#include "TessamarExport.h"
#include "Events.h"
#include "Messages.h"

#include <QChar>

class QEvent;
class QObject;

namespace Tessamar {

/// What a native window tells the control it belongs to, and all it may ask
/// of it. The control implements it privately.
class INativeWindowOwner
{
public:
    /// A key moved the window's position: the scroll notification, reflected
    /// to the control with the scroll code.
    virtual void ScrollNotified(UINT notification, int scrollCode) = 0;
    /// A key reached the window; a handler may change or swallow it (key 0).
    ///@{
    virtual void KeyDown(int &key, TShiftState shift) = 0;
    virtual void KeyPress(QChar &key) = 0;
    virtual void KeyUp(int &key, TShiftState shift) = 0;
    ///@}
    /// Sees every message delivered to the window, in order.
    virtual void MessageReceived(const TMessage &message) = 0;
    /// The control, as the sender of the errors its handlers raise.
    virtual QObject *Sender() = 0;

protected:
    ~INativeWindowOwner() = default;
};

/// The native window under a windowed control: the keys and the wheel it
/// handles while the control has the focus, and its window procedure, which
/// messages reach through Deliver.
class TESSAMAR_EXPORT INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    /// The control the window tells, or null once it is cut off.
    virtual INativeWindowOwner *Owner() const = 0;

    /// Input of the control that the window handles: key presses and
    /// releases and wheel turns while the control has the focus. An event the
    /// window does not use is left ignored.
    void Input(QEvent *event);

    /// Destroys a window whose control is going away: the window tells the
    /// control nothing from now on, and when it is in the middle of handling
    /// input (the control's handlers destroyed the control) it goes once that
    /// input is handled.
    static void Release(INativeWindow *window);

    /// Hands a message to the window procedure after the owner's observer saw it.
    void Deliver(TMessage &message);
    /// Hands a message straight to the window procedure, unobserved: for
    /// messages the control passes on rather than sends.
    void CallWindowProc(TMessage &message) { WndProc(message); }

protected:
    /// The window procedure: acts on the message and sets message.Result.
    virtual void WndProc(TMessage &message) = 0;
    /// Handles one input event (see Input).
    virtual void HandleInput(QEvent *event);
    /// Cuts the window off from its control: from now on it tells it nothing.
    virtual void Detach() = 0;

private:
    int FDispatching = 0;
    bool FReleased = false;
};

/// The window of a control whose class names no registered window class: it
/// uses no input and answers every message with 0.
class TESSAMAR_EXPORT TPlainWindow : public INativeWindow
{
public:
    /// The window of that control.
    explicit TPlainWindow(INativeWindowOwner *owner) : FOwner(owner) {}

    INativeWindowOwner *Owner() const override { return FOwner; }

protected:
    void WndProc(TMessage &message) override;
    void Detach() override { FOwner = nullptr; }

private:
    INativeWindowOwner *FOwner;
};

} // namespace Tessamar
