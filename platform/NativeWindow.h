#pragma once
// What the control layer needs of a native window: something that takes
// messages, is a real widget, and tells its owning control what it received.

#include "Messages.h"

#include <functional>

class QWidget;
class TCustomPanel;

class INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    virtual QWidget *Widget() = 0;
    // The control whose window this is.
    virtual TCustomPanel *Control() const = 0;

    // Whether the window is in the middle of handling one of Qt's events.
    virtual bool Dispatching() const { return false; }
    // Cuts the window off from its control, which is going away: from now on
    // it tells the control nothing.
    virtual void Detach() {}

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
    explicit TPlainWindow(TCustomPanel *control);

    QWidget *Widget() override { return this; }
    TCustomPanel *Control() const override { return FControl; }

protected:
    void WndProc(TMessage &message) override;

private:
    TCustomPanel *FControl;
};
