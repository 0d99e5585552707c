#include "NativeWindow.h"

#include "CustomPanel.h"

void INativeWindow::Deliver(TMessage &message)
{
    if (TCustomPanel *control = Control())
        control->ObserveMessage(message);
    WndProc(message);
}

TPlainWindow::TPlainWindow(TCustomPanel *control) : QWidget(control), FControl(control) {}

void TPlainWindow::WndProc(TMessage &message)
{
    message.Result = 0;
}
