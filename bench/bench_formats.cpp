// The kinds of skin a folder takes, side by side with QSlider: a value
// change of one slider alone in its window (with the repaint it causes), and
// a window of many sliders sharing one skin built and shown.
//
//   bench_formats                          wall time (Google Benchmark)
//   bench_formats --count KIND OP N        OP once for callgrind, in Measure...,
//                                          after a window of the kind was shown
//                                          and closed (a warm process)
//   bench_formats --footprint KIND N       heap bytes per slider of N
// KIND: qslider, plain (a groove and a handle), frames (a 28-frame track cut
// from a colour-keyed sheet, a handle sprite, nine-slice fills), ninepatch,
// imagine, scales, svg. OP: values (N value changes between two values),
// steps (N steps of one), startup (N sliders).

#include "ControlGrid.h"
#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QApplication>
#include <QDir>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace Tessamar;

namespace {
// A seek bar's size; BENCH_SLIDER_SIZE=WxH measures another (68x14: the
// sheet's volume bar at the size its program shows it).
QSize SliderSize()
{
    const QList<QByteArray> size = qgetenv("BENCH_SLIDER_SIZE").split('x');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(200, 20);
}

QString SkinsFolder(const char *kind)
{
    return QDir(QStringLiteral(TESSAMAR_TEST_SKINS)).filePath(QLatin1String(kind));
}

QImage Flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

SliderSkin MakeSkin(const char *kind)
{
    if (std::strcmp(kind, "plain") == 0) {
        SliderSkin skin;
        skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Flat(QSize(68, 13), qRgb(40, 40, 200)));
        skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Flat(QSize(14, 11), qRgb(240, 240, 230)));
        return skin;
    }
    if (std::strcmp(kind, "frames") == 0) {
        SliderSkin skin = SliderSkin::fromFolder(SkinsFolder("sheet"));
        const SliderSkin nine = SliderSkin::fromFolder(SkinsFolder("ninepatch"));
        for (const SliderSkin::Part part : {SliderSkin::FillBefore, SliderSkin::FillAfter}) {
            skin.setPicture(part, SliderSkin::Normal, nine.picture(part));
            skin.setSlices(part, nine.slices(part));
        }
        return skin;
    }
    if (std::strcmp(kind, "svg") == 0) {
        SliderSkin skin;
        skin.setSvg(SliderSkin::Groove, "<svg xmlns='http://www.w3.org/2000/svg' width='68' height='13'>"
                                        "<rect width='68' height='13' rx='6' fill='#2828c8'/></svg>");
        skin.setSvg(SliderSkin::Handle, "<svg xmlns='http://www.w3.org/2000/svg' width='14' height='11'>"
                                        "<circle cx='7' cy='5.5' r='5' fill='#f0f0e6'/></svg>");
        return skin;
    }
    return SliderSkin::fromFolder(SkinsFolder(kind));
}

const SliderSkin &SharedSkin(const char *kind)
{
    static const SliderSkin skin = MakeSkin(kind);
    return skin;
}

QSlider *NewSlider(const char *kind, QWidget *parent)
{
    QSlider *slider = nullptr;
    if (std::strcmp(kind, "qslider") == 0) {
        slider = new QSlider(Qt::Horizontal, parent);
    } else {
        auto *skinned = new SkinSlider(Qt::Horizontal, parent);
        skinned->setSkin(SharedSkin(kind));
        slider = skinned;
    }
    slider->setRange(0, 100);
    slider->setFixedSize(SliderSize());
    // A slider alone in its window takes the focus, and draws its focus
    // frame; BENCH_NO_FOCUS measures one without.
    if (qEnvironmentVariableIsSet("BENCH_NO_FOCUS"))
        slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

// A window of sliders of the kind.
struct Window : Bench::ControlGrid<QSlider> {
    Window(const char *kind, int count)
        : Bench::ControlGrid<QSlider>([kind](QWidget *parent) { return NewSlider(kind, parent); }, count)
    {}
};

// A window of the kind shown and closed, its values changed: what Qt and the
// skin set up once per process is not counted afterwards.
void WarmUp(const char *kind)
{
    Window window(kind, 10);
    window.show();
    for (int value = 0; value <= 100; value += 5) {
        window.controls.front()->setValue(value);
        QApplication::processEvents();
    }
    window.form.close();
    QApplication::processEvents();
}

// The value of the one slider changed to and fro, each change repainted:
// with a 28-frame track, each change shows another frame.
__attribute__((noinline)) void MeasureValueChanges(QSlider *slider, int changes)
{
    for (int i = 0; i < changes; ++i) {
        slider->setValue(i % 2 ? 30 : 70);
        QApplication::processEvents();
    }
}

// The value moved a step at a time, up the range and down again, as a drag,
// the keys or a playing seek bar move it: a 28-frame track over 100 steps
// shows another frame about one step in four.
void StepValues(QSlider *slider, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const int sweep = i % 200;
        slider->setValue(sweep < 100 ? sweep + 1 : 199 - sweep);
        QApplication::processEvents();
    }
}

__attribute__((noinline)) void MeasureValueSteps(QSlider *slider, int steps)
{
    StepValues(slider, steps);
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
    // Every value drawn once before counting.
    StepValues(window.controls.front(), 200);
    if (std::strcmp(operation, "steps") == 0)
        MeasureValueSteps(window.controls.front(), n);
    else
        MeasureValueChanges(window.controls.front(), n);
    return 0;
}

int Footprint(const char *kind, int count)
{
    WarmUp(kind);
    const double heap =
        Bench::HeapPerControl<QSlider>([kind](QWidget *parent) { return NewSlider(kind, parent); }, count);
    std::printf("%s %d heap_bytes_per_slider %.0f\n", kind, count, heap);
    return 0;
}

void ValueChange(benchmark::State &state, const char *kind)
{
    Window window(kind, 1);
    window.show();
    int step = 0;
    for (auto _ : state) {
        window.controls.front()->setValue(step++ % 2 ? 30 : 70);
        QApplication::processEvents();
    }
}

void Startup(benchmark::State &state, const char *kind)
{
    for (auto _ : state) {
        Window window(kind, static_cast<int>(state.range(0)));
        window.show();
    }
}
} // namespace

#define TESSAMAR_FORMAT_BENCHMARKS(kind)                                                                               \
    BENCHMARK_CAPTURE(ValueChange, kind, #kind)->Unit(benchmark::kMicrosecond);                                        \
    BENCHMARK_CAPTURE(Startup, kind, #kind)->Arg(1000)->Unit(benchmark::kMillisecond)

TESSAMAR_FORMAT_BENCHMARKS(qslider);
TESSAMAR_FORMAT_BENCHMARKS(plain);
TESSAMAR_FORMAT_BENCHMARKS(frames);
TESSAMAR_FORMAT_BENCHMARKS(ninepatch);
TESSAMAR_FORMAT_BENCHMARKS(imagine);
TESSAMAR_FORMAT_BENCHMARKS(scales);
TESSAMAR_FORMAT_BENCHMARKS(svg);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return Bench::Main(argc, argv, Count, Footprint);
}
