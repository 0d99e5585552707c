#include "NativeWindow.h"

#include <QEvent>

namespace Tessamar {

void INativeWindow::Deliver(TMessage &message)
{
    if (INativeWindowOwner *owner = Owner())
        owner->MessageReceived(message);
    WndProc(message);
}

void INativeWindow::Input(QEvent *event)
{
    ++FDispatching;
    HandleInput(event);
    // The control's handlers may have destroyed the control meanwhile, which
    // left this window to go here.
    if (--FDispatching == 0 && FReleased)
        delete this;
}

void INativeWindow::Release(INativeWindow *window)
{
    if (!window)
        return;
    window->Detach();
    if (window->FDispatching > 0)
        window->FReleased = true;
    else
        delete window;
}

void INativeWindow::HandleInput(QEvent *event)
{
    event->ignore();
}

void TPlainWindow::WndProc(TMessage &message)
{
    message.Result = 0;
}

} // namespace Tessamar
