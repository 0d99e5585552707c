// A program outside the tree, built against the installed package: shows a
// skinned slider, moves it with a key and checks what it reports.

#include <Bitmap.h>
#include <SlideBar.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    auto *slider = new TSlideBar(&window);
    slider->SetBounds(10, 10, 80, 12);
    slider->SetMax(100);
    slider->SetPosition(50);
    QImage knob(23, 13, QImage::Format_BGR888);
    knob.fill(QColor(188, 195, 201));
    TBitmap glyph;
    glyph.SetImage(knob);
    slider->SetButtonGlyph(&glyph);
    int reported = -1;
    slider->OnChange = [&](int position, QObject *) { reported = position; };
    window.resize(100, 32);
    window.show();
    QApplication::processEvents();
    slider->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    std::printf("position %d, reported %d\n", slider->Position(), reported);
    return slider->Position() == 51 && reported == 51 ? 0 : 1;
}
