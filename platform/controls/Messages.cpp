/*
 * Runs the message on the caller's stack; the window must not be null.
 */
#include "Messages.h"

#include "NativeWindow.h"

namespace Tessamar {

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    window->Deliver(message);
    return message.Result;
}

} // namespace Tessamar
