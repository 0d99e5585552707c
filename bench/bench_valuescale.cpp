// A value change through a value scale side by side with the same change
// without one: a key step of one control alone in its window, with the
// repaint it causes, for a slider, a knob and a range slider, each plain
// and on a logarithmic scale (a slot taking its real value, a bubble-less
// control); and a window of many built and shown.
//
//   bench_valuescale                        wall time (Google Benchmark)
//   bench_valuescale --count KIND OP N      OP for callgrind, in Measure..., warm
//   bench_valuescale --footprint KIND N     heap bytes per control of N
// KIND: slider, slider-log, knob, knob-log, range, range-log.
// OP: keys (N key steps), startup (N controls).

#include "ControlGrid.h"
#include "KeyStepBench.h"
#include "SkinDial.h"
#include "SkinRangeSlider.h"
#include "SkinSlider.h"
#include "ValueScale.h"

#include <QApplication>

#include <cstring>

using namespace Tessamar;

namespace {
const QSize ControlSize(200, 24);

ValueScale Hertz()
{
    ValueScale scale = ValueScale::logarithmic(20, 20000);
    scale.setUnit(QStringLiteral("Hz"));
    return scale;
}

// What a program reading the real value would do with it.
double taken = 0;

QWidget *NewControl(const char *kind, QWidget *parent, int index)
{
    const bool scaled = std::strstr(kind, "-log") != nullptr;
    const int value = (index * 37) % 1001;
    if (std::strncmp(kind, "range", 5) == 0) {
        auto *range = new SkinRangeSlider(Qt::Horizontal, parent);
        range->setRange(0, 1000);
        range->setValues(value / 2, 500 + value / 2);
        if (scaled) {
            range->setValueScale(Hertz());
            QObject::connect(range, &SkinRangeSlider::realLowerValueChanged, [](double real) { taken = real; });
        }
        range->setFixedSize(ControlSize);
        return range;
    }
    QAbstractSlider *control = nullptr;
    if (std::strncmp(kind, "knob", 4) == 0) {
        auto *knob = new SkinDial(parent);
        if (scaled) {
            knob->setValueScale(Hertz());
            QObject::connect(knob, &SkinDial::realValueChanged, [](double real) { taken = real; });
        }
        knob->setFixedSize(40, 40);
        control = knob;
    } else {
        auto *slider = new SkinSlider(Qt::Horizontal, parent);
        if (scaled) {
            slider->setValueScale(Hertz());
            QObject::connect(slider, &SkinSlider::realValueChanged, [](double real) { taken = real; });
        }
        slider->setFixedSize(ControlSize);
        control = slider;
    }
    control->setRange(0, 1000);
    control->setValue(value);
    return control;
}

const Bench::KeyStepBench &Controls()
{
    static const Bench::KeyStepBench bench{
        [](const char *kind, QWidget *parent, int index) { return NewControl(kind, parent, index); }, Qt::Key_Up,
        Qt::Key_Down, 40};
    return bench;
}

void KeyStep(benchmark::State &state, const char *kind)
{
    Bench::KeyStepBench::Window window(Controls(), kind, 1);
    window.show();
    for (auto _ : state)
        Controls().stepKeys(window.controls.front(), 1);
}
} // namespace

BENCHMARK_CAPTURE(KeyStep, slider, "slider")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, slider_log, "slider-log")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, knob, "knob")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, knob_log, "knob-log")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range, "range")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyStep, range_log, "range-log")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return Bench::Main(
        argc, argv, [](const char *kind, const char *operation, int n) { return Controls().count(kind, operation, n); },
        [](const char *kind, int n) { return Controls().footprint(kind, n); });
}
