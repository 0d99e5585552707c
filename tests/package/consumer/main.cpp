// A program outside the tree, built against the installed package the way a
// Qt developer uses a slider: only <Tessamar/...> headers, QT_NO_KEYWORDS,
// sliders in layouts, valueChanged connected, properties in any order.

#include "ui_PromotedForm.h"

#include <Tessamar/Bitmap.h>
#include <Tessamar/SkinSlider.h>
#include <Tessamar/SlideBar.h>
#include <Tessamar/SliderSkin.h>
#include <Tessamar/TessamarVersion.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace {
// Grows by one for each failed check; main prints it at the end and returns 0 only if it is still
// zero.
int failures = 0;

// Prints and counts a failure but lets the program go on, so one run shows each check that fails
// and not just the first.
void Check(bool condition, const char *what)
{
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    std::printf("Tessamar %s\n", TESSAMAR_VERSION_STRING);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(new QLabel(QStringLiteral("Volume")));
    // Made without a parent: adding it to a layout that belongs to window gives it to window,
    // which deletes it when main returns.
    auto *volume = new Tessamar::TSlideBar;
    row->addWidget(volume);
    auto *balance = new Tessamar::TSlideBar;
    balance->setOrientation(Qt::Vertical);
    column->addWidget(balance);

    // Limits and value in any order, without an exception.
    volume->setValue(40);
    volume->setMaximum(120);
    volume->setMinimum(20);
    // The value is set a second time because the limits may have moved the first one; with 20 to
    // 120 in place, 40 must be kept as it is.
    volume->setValue(40);
    Check(volume->minimum() == 20 && volume->maximum() == 120 && volume->value() == 40, "limits in any order");
    balance->setProperty("value", 70);
    balance->setProperty("maximum", 100);
    balance->setProperty("value", 70);
    Check(balance->value() == 70, "properties in any order");

    QImage knob(12, 16, QImage::Format_BGR888);
    knob.fill(QColor(188, 195, 201));
    Tessamar::TBitmap glyph;
    glyph.SetImage(knob);
    volume->SetButtonGlyph(&glyph);

    // Both counters start after the set-up above, so its setValue calls are not counted. The slot
    // holds them by reference.
    int changes = 0;
    int last = -1;
    QObject::connect(volume, &Tessamar::TSlideBar::valueChanged, [&](int value) {
        ++changes;
        last = value;
    });
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    window.resize(400, 260);
    QApplication::processEvents();
    Check(changes == 0, "no valueChanged on show or resize");
    Check(volume->width() > 100 && volume->height() == 16, "the slider stretches in its row");

    volume->setFocus();
    // sendEvent delivers at once and does not take the event over, so it may live on the stack.
    // One step right takes 40 to 41.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(volume, &press);
    QApplication::processEvents();
    Check(changes == 1 && last == 41, "one valueChanged per key");
    volume->setValue(41);
    Check(changes == 1, "no valueChanged when the value stays");

    // A QSlider promoted in a form, skinned: still a QSlider to everyone.
    QWidget formHost;
    Ui::PromotedForm form;
    // Creates level as a child of formHost, so nothing may use form.level before this call.
    form.setupUi(&formHost);
    Check(form.level->maximum() == 50 && form.level->value() == 20 && form.level->grooveCaps() == 2,
          "a promoted form's properties");
    QSlider *asSlider = form.level;
    Tessamar::SliderSkin skin;
    QImage handle(10, 14, QImage::Format_ARGB32);
    handle.fill(Qt::darkBlue);
    skin.setPicture(Tessamar::SliderSkin::Handle, Tessamar::SliderSkin::Normal, handle);
    form.level->setSkin(skin);
    formHost.show();
    QApplication::processEvents();
    Check(form.level->handleRect().size() == QSize(10, 14), "the skin's handle in the form");
    // The slot is looked up by name at run time, through a QSlider pointer. invokeMethod returns
    // false if it finds none, so the check needs both the call and its effect; 30 lies within the
    // maximum of 50.
    Check(QMetaObject::invokeMethod(asSlider, "setValue", Q_ARG(int, 30)) && form.level->value() == 30,
          "slots through the meta-object");

    std::printf("value %d, changes %d, failures %d\n", volume->value(), changes, failures);
    return failures == 0 ? 0 : 1;
}
