// A program built with nothing but the compiler and pkg-config:
//   g++ app.cpp $(pkg-config --cflags --libs Tessamar)
// It derives from both sliders, catches the library's exceptions by type and
// casts across the library's classes, which needs their vtables and type
// information from the library.

#include <Tessamar/Exceptions.h>
#include <Tessamar/SkinSlider.h>
#include <Tessamar/SlideBar.h>
#include <Tessamar/SliderSkin.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace {
// Decides both the closing message and the exit status of main.
int failures = 0;

// Does not stop at a failure, so the later casts, exceptions and drawing are still tried.
void Check(bool condition, const char *what)
{
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

class WideSlideBar : public Tessamar::TSlideBar
{
public:
    // Adds 100 to whatever width the base class asks for, which is why the check in main can ask
    // for at least 100 without knowing the base width.
    QSize sizeHint() const override { return Tessamar::TSlideBar::sizeHint() + QSize(100, 0); }
};

class NamedSkinSlider : public Tessamar::SkinSlider
{
public:
    NamedSkinSlider() : Tessamar::SkinSlider(Qt::Horizontal) { setObjectName(QStringLiteral("named")); }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    WideSlideBar bar;
    bar.SetMax(50);
    bar.SetPosition(20);
    Check(bar.Position() == 20, "a derived TSlideBar takes its position");
    Check(bar.sizeHint().width() >= 100, "the derived class's override is called");
    QWidget *asWidget = &bar;
    // This cast compares C++ type information, the next one Qt's meta-object, so each can fail
    // without the other.
    Check(dynamic_cast<Tessamar::TSlideBar *>(asWidget) == &bar, "dynamic_cast to TSlideBar");
    Check(qobject_cast<Tessamar::TSlideBar *>(asWidget) == &bar, "qobject_cast to TSlideBar");
    // Stays false if SetMin(60) throws nothing, although 60 is above the maximum of 50, or if the
    // message is another one. An exception of a type not matched here would end the program.
    bool caught = false;
    try {
        bar.SetMin(60);
    } catch (const Tessamar::EInvalidOperation &error) {
        caught = error.Message() == QStringLiteral("Property out of range.");
    }
    Check(caught, "EInvalidOperation caught by its type");

    NamedSkinSlider slider;
    QImage handle(10, 20, QImage::Format_ARGB32);
    handle.fill(Qt::red);
    Tessamar::SliderSkin skin;
    Check(skin.setPicture(Tessamar::SliderSkin::Handle, Tessamar::SliderSkin::Normal, handle), "a skin picture");
    slider.setSkin(skin);
    slider.setRange(0, 10);
    slider.setValue(7);
    Check(slider.value() == 7 && slider.objectName() == QStringLiteral("named"), "a derived SkinSlider");
    Check(qobject_cast<QSlider *>(&slider) != nullptr, "a SkinSlider is a QSlider");
    slider.resize(200, 30);
    bar.resize(200, 30);
    // Grabbing paints a widget into a pixmap without showing it, so the drawing code of both
    // sliders runs here. The pictures are dropped: the calls only have to return.
    slider.grab();
    bar.grab();

    // The text for success has no conversion in it; printf then ignores the extra argument, so one
    // call serves both cases.
    std::printf(failures ? "pkg-config program: %d failures\n" : "pkg-config program ok\n", failures);
    return failures ? 1 : 0;
}
