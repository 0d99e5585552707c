#include "SlideBar.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *slider = new TSlideBar(&window);
    slider->SetMax(100);
    window.show();
    return app.exec();
}
