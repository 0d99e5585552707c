// The mixer example: sixteen skinned faders in a grid.

#include "MixerWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    MixerWindow window;
    window.show();
    return application.exec();
}
