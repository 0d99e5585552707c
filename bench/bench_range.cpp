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
#include "KeyStepBench.h"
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

const Bench::KeyStepBench &Ranges()
{
    static const Bench::KeyStepBench bench{[](const char *kind, QWidget *parent, int index) {
                                               QWidget *control = NewControl(kind, parent);
                                               SetValue(control, index % 101);
                                               return control;
                                           },
                                           Qt::Key_Right, Qt::Key_Left, 40};
    return bench;
}

void KeyStep(benchmark::State &state, const char *kind)
{
    Bench::KeyStepBench::Window window(Ranges(), kind, 1);
    window.show();
    for (auto _ : state)
        Ranges().stepKeys(window.controls.front(), 1);
}
} // namespace

BENCHMARK_CAPTURE(KeyStep, qslider, "qslider")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range, "range")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range_skin, "range-skin")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return Bench::Main(
        argc, argv, [](const char *kind, const char *operation, int n) { return Ranges().count(kind, operation, n); },
        [](const char *kind, int n) { return Ranges().footprint(kind, n); });
}
