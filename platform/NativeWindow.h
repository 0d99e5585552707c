#pragma once
// What the control layer needs of a native window: something that takes
// messages, is a real widget, and tells its owning control what it received.

#include "Events.h"
#include "Messages.h"

#include <QChar>

#include <functional>

class QObject;
class QWidget;

// What a native window tells the control it belongs to, and all it may ask
// of it. The control implements it privately.
class INativeWindowOwner
{
public:
    // A key moved the window's position: the scroll notification, reflected
    // to the control with the scroll code.
    virtual void ScrollNotified(UINT notification, int scrollCode) = 0;
    // A key reached the window; a handler may change or swallow it (key 0).
    virtual void KeyDown(int &key, TShiftState shift) = 0;
    virtual void KeyPress(QChar &key) = 0;
    virtual void KeyUp(int &key, TShiftState shift) = 0;
    // The window took or lost the focus.
    virtual void Entered() = 0;
    virtual void Exited() = 0;
    // Sees every message delivered to the window, in order.
    virtual void MessageReceived(const TMessage &message) = 0;
    // The control, as the sender of the errors its handlers raise.
    virtual QObject *Sender() = 0;

protected:
    ~INativeWindowOwner() = default;
};

// What the control layer needs of a native window: something that takes
// messages, is a real widget, and tells its owner what it received.
class INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    virtual QWidget *Widget() = 0;
    // The control the window tells, or null once it is cut off.
    virtual INativeWindowOwner *Owner() const = 0;

    // Whether the window is in the middle of handling one of Qt's events.
    virtual bool Dispatching() const { return false; }
    // Cuts the window off from its control, which is going away: from now on
    // it tells the control nothing.
    virtual void Detach() = 0;

    // Hands a message to the window procedure after the owner's observer saw it.
    void Deliver(TMessage &message);
    // Hands a message straight to the window procedure, unobserved: for
    // messages the control passes on rather than sends.
    void CallWindowProc(TMessage &message) { WndProc(message); }

protected:
    // The window procedure: acts on the message and sets message.Result.
    virtual void WndProc(TMessage &message) = 0;
};

#include <QWidget>

// The window of a control whose class names no registered window class: it
// takes the focus like any window and answers every message with 0.
class TPlainWindow : public QWidget, public INativeWindow
{
public:
    TPlainWindow(QWidget *parent, INativeWindowOwner *owner);

    QWidget *Widget() override { return this; }
    INativeWindowOwner *Owner() const override { return FOwner; }
    void Detach() override { FOwner = nullptr; }

protected:
    void WndProc(TMessage &message) override;

private:
    INativeWindowOwner *FOwner;
};
