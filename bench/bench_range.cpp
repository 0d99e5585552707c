// Range sliders side by side with QSlider: a handle's move by a key, with
// the repaint it causes, of one slider alone in its window; and a window of
// many built and shown.
//
//   bench_range                        wall time (Google Benchmark)
//   bench_range --count KIND OP N      OP for callgrind, in Measure..., warm
//   bench_range --footprint KIND N     heap bytes per slider of N
// KIND: qslider, range (the style's), range-skin (a groove and handle
// picture, the span a fill). OP: keys (N key steps), startup (N sliders).

#include "ControlGrid.h"
#include "SkinRangeSlider.h"
#include "SliderSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>

#include <cstdio>
#include <cstring>

using namespace Tessamar;

namespace {
const QSize SliderSize(200, 20);

QImage Flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QWidget *NewControl(const char *kind, QWidget *parent)
{
    if (std::strcmp(kind, "qslider") == 0) {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(0, 100);
        slider->setFixedSize(SliderSize);
        return slider;
    }
    auto *range = new SkinRangeSlider(Qt::Horizontal, parent);
    if (std::strcmp(kind, "range-skin") == 0) {
        static const SliderSkin skin = [] {
            SliderSkin made;
            made.setPicture(SliderSkin::Groove, SliderSkin::Normal, Flat(QSize(68, 8), qRgb(40, 40, 60)));
            made.setPicture(SliderSkin::Handle, SliderSkin::Normal, Flat(QSize(12, 16), qRgb(230, 230, 230)));
            made.setPicture(SliderSkin::FillBefore, SliderSkin::Normal, Flat(QSize(8, 6), qRgb(60, 140, 230)));
            return made;
        }();
        range->setSkin(skin);
    }
    range->setRange(0, 100);
    range->setFixedSize(SliderSize);
    return range;
}

// A value for the control: a QSlider's, or a range slider's span around it.
void SetValue(QWidget *control, int value)
{
    if (auto *slider = qobject_cast<QSlider *>(control))
        slider->setValue(value);
    else
        static_cast<SkinRangeSlider *>(control)->setValues(value / 2, 50 + value / 2);
}

struct Window {
    QWidget form;
    QList<QWidget *> controls;
    Window(const char *kind, int count)
    {
        auto *grid = new QGridLayout(&form);
        for (int i = 0; i < count; ++i) {
            QWidget *control = NewControl(kind, &form);
            SetValue(control, i % 101);
            grid->addWidget(control, i / 40, i % 40);
            controls.append(control);
        }
    }
    void show()
    {
        form.show();
        QApplication::processEvents();
        controls.front()->setFocus();
        QApplication::processEvents();
    }
};

// The focused handle (or the QSlider's) up a step and down again.
void StepKeys(QWidget *control, int steps)
{
    for (int i = 0; i < steps; ++i) {
        QKeyEvent press(QEvent::KeyPress, i % 40 < 20 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QApplication::processEvents();
    }
}

void WarmUp(const char *kind)
{
    Window window(kind, 10);
    window.show();
    StepKeys(window.controls.front(), 40);
    window.form.close();
    QApplication::processEvents();
}

__attribute__((noinline)) void MeasureKeySteps(QWidget *control, int steps)
{
    StepKeys(control, steps);
}

__attribute__((noinline)) void MeasureStartup(const char *kind, int count)
{
    Window window(kind, count);
    window.show();
}

int Count(const char *kind, const char *operation, int n)
{
    WarmUp(kind);
    if (std::strcmp(operation, "startup") == 0) {
        MeasureStartup(kind, n);
        return 0;
    }
    Window window(kind, 1);
    window.show();
    StepKeys(window.controls.front(), 40);
    MeasureKeySteps(window.controls.front(), n);
    return 0;
}

int Footprint(const char *kind, int count)
{
    WarmUp(kind);
    const std::size_t before = mallinfo2().uordblks;
    {
        Window window(kind, count);
        window.show();
        const std::size_t after = mallinfo2().uordblks;
        std::printf("%s %d heap_bytes_per_slider %.0f\n", kind, count, double(after - before) / count);
    }
    return 0;
}

void KeyStep(benchmark::State &state, const char *kind)
{
    Window window(kind, 1);
    window.show();
    for (auto _ : state)
        StepKeys(window.controls.front(), 1);
}
} // namespace

BENCHMARK_CAPTURE(KeyStep, qslider, "qslider")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range, "range")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range_skin, "range-skin")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return Bench::Main(argc, argv, Count, Footprint);
}
