/*
 * Delivers a message first to the owner, if one is still attached, then to the window procedure;
 * the plain window's answers 0.
 */
#include "NativeWindow.h"

void INativeWindow::Deliver(TMessage &message)
{
    if (INativeWindowOwner *owner = Owner())
        owner->MessageReceived(message);
    WndProc(message);
}

TPlainWindow::TPlainWindow(QWidget *parent, INativeWindowOwner *owner) : QWidget(parent), FOwner(owner) {}

void TPlainWindow::WndProc(TMessage &message)
{
    message.Result = 0;
}
