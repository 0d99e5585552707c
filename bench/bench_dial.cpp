// Knobs side by side with QDial under Fusion: a key step of one knob alone
// in its window (with the repaint it causes), and a window of many knobs
// sharing one skin built and shown.
//
//   bench_dial                          wall time (Google Benchmark)
//   bench_dial --count KIND OP N        OP for callgrind, in Measure..., after a
//                                       window of the kind was shown and closed
//   bench_dial --footprint KIND N       heap bytes per knob of N
// KIND: qdial, filmstrip (49 frames of 49 x 49), turned (a background and a
// handle picture turned to the value), svg (the handle an SVG picture).
// OP: keys (N key steps), startup (N knobs).

#include "ControlGrid.h"
#include "KeyStepBench.h"
#include "SkinDial.h"
#include "SliderSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

using namespace Tessamar;

namespace {
constexpr int Side = 49;

QImage Filmstrip()
{
    QImage strip(Side, Side * 49, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 49; ++frame) {
        const QRectF knob(4, frame * Side + 4, Side - 8, Side - 8);
        painter.setBrush(QColor(60, 64, 72));
        painter.setPen(QPen(QColor(20, 20, 20), 1.5));
        painter.drawEllipse(knob);
        painter.setPen(QPen(QColor(250, 200, 60), 3));
        painter.drawArc(knob.adjusted(3, 3, -3, -3), 240 * 16, -int(300 * 16 * frame / 48.0));
    }
    return strip;
}

QImage Knob(bool pointer)
{
    QImage knob(Side, Side, QImage::Format_ARGB32_Premultiplied);
    knob.fill(Qt::transparent);
    QPainter painter(&knob);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pointer) {
        painter.setPen(QPen(QColor(250, 200, 60), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(Side / 2.0, 8), QPointF(Side / 2.0, 20));
    } else {
        painter.setBrush(QColor(60, 64, 72));
        painter.drawEllipse(QRectF(4, 4, Side - 8, Side - 8));
    }
    return knob;
}

SliderSkin MakeSkin(const char *kind)
{
    SliderSkin skin;
    if (std::strcmp(kind, "filmstrip") == 0) {
        skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, Filmstrip());
        SliderSkin::Frames frames;
        frames.count = 49;
        skin.setFrames(SliderSkin::DialBackground, frames);
        return skin;
    }
    skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, Knob(false));
    if (std::strcmp(kind, "svg") == 0)
        skin.setSvg(SliderSkin::DialHandle, "<svg xmlns='http://www.w3.org/2000/svg' width='49' height='49'>"
                                            "<line x1='24.5' y1='8' x2='24.5' y2='20' stroke='#fac83c' "
                                            "stroke-width='3' stroke-linecap='round'/></svg>");
    else
        skin.setPicture(SliderSkin::DialHandle, SliderSkin::Normal, Knob(true));
    return skin;
}

QDial *NewDial(const char *kind, QWidget *parent)
{
    QDial *dial = nullptr;
    if (std::strcmp(kind, "qdial") == 0) {
        dial = new QDial(parent);
    } else {
        static const SliderSkin skin = MakeSkin(kind);
        auto *skinned = new SkinDial(parent);
        skinned->setSkin(skin);
        dial = skinned;
    }
    dial->setRange(0, 100);
    dial->setFixedSize(Side, Side);
    return dial;
}

const Bench::KeyStepBench &Knobs()
{
    static const Bench::KeyStepBench bench{[](const char *kind, QWidget *parent, int index) -> QWidget * {
                                               QDial *dial = NewDial(kind, parent);
                                               dial->setValue(index % 101);
                                               return dial;
                                           },
                                           Qt::Key_Up, Qt::Key_Down, 200};
    return bench;
}

void KeyStep(benchmark::State &state, const char *kind)
{
    Bench::KeyStepBench::Window window(Knobs(), kind, 1);
    window.show();
    for (auto _ : state)
        Knobs().stepKeys(window.controls.front(), 1);
}

void Startup(benchmark::State &state, const char *kind)
{
    for (auto _ : state) {
        Bench::KeyStepBench::Window window(Knobs(), kind, static_cast<int>(state.range(0)));
        window.show();
    }
}
} // namespace

#define TESSAMAR_DIAL_BENCHMARKS(kind)                                                                                 \
    BENCHMARK_CAPTURE(KeyStep, kind, #kind)->Unit(benchmark::kMicrosecond);                                            \
    BENCHMARK_CAPTURE(Startup, kind, #kind)->Arg(1000)->Unit(benchmark::kMillisecond)

TESSAMAR_DIAL_BENCHMARKS(qdial);
TESSAMAR_DIAL_BENCHMARKS(filmstrip);
TESSAMAR_DIAL_BENCHMARKS(turned);
TESSAMAR_DIAL_BENCHMARKS(svg);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return Bench::Main(
        argc, argv, [](const char *kind, const char *operation, int n) { return Knobs().count(kind, operation, n); },
        [](const char *kind, int n) { return Knobs().footprint(kind, n); });
}
