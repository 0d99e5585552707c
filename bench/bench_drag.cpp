// One mouse move with the left button held on the thumb, plus the repaint it
// causes: the skinned slider against a QSlider of the same size, both shown
// in one process under the offscreen platform.
//
//   bench_drag                      wall time per move (Google Benchmark)
//   bench_drag --count slidebar N   N moves, for counting instructions with
//   bench_drag --count qslider N    callgrind (see drag_instructions.sh)

#include "BenchPictures.h"
#include "Bitmap.h"
#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

using namespace Tessamar;

namespace {
void SendMove(QWidget *target, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void SendPress(QWidget *target, QPoint local)
{
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The example slider: 80 x 12 over 0..100 at 50 with a 23 x 13 knob on a
// 122 x 11 track, held by the thumb.
struct SlideBarDrag {
    QWidget Form;
    TSlideBar *Slider = new TSlideBar(&Form);
    int Step = 0;

    SlideBarDrag()
    {
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap knob = KnobPicture();
        const TBitmap track = TrackPicture();
        Slider->SetButtonGlyph(&knob);
        Slider->SetBGroundGlyph(&track);
        Form.resize(100, 32);
        Form.show();
        QApplication::processEvents();
        SendPress(Slider, ThumbImage(*Slider)->geometry().topLeft() + QPoint(5, 5));
    }
    // Moves the pointer one pixel right or left of where it was, on the thumb.
    void Move()
    {
        const int offset = (Step++ % 2 == 0) ? 1 : -1;
        SendMove(Slider, ThumbImage(*Slider)->geometry().topLeft() + QPoint(5 + offset, 5));
        QApplication::processEvents();
    }
};

struct QSliderDrag {
    QWidget Form;
    QSlider *Slider = new QSlider(Qt::Horizontal, &Form);
    QPoint Handle;
    int Step = 0;

    QSliderDrag()
    {
        Slider->setGeometry(10, 10, 80, 12);
        Slider->setRange(0, 100);
        Slider->setValue(50);
        Form.resize(100, 32);
        Form.show();
        QApplication::processEvents();
        QStyleOptionSlider option;
        option.initFrom(Slider);
        option.orientation = Qt::Horizontal;
        option.minimum = 0;
        option.maximum = 100;
        option.sliderPosition = option.sliderValue = 50;
        Handle = Slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, Slider).center();
        SendPress(Slider, Handle);
    }
    void Move()
    {
        const int offset = (Step++ % 2 == 0) ? 1 : -1;
        SendMove(Slider, Handle + QPoint(offset, 0));
        QApplication::processEvents();
    }
};

template<class Drag>
void MovePerIteration(benchmark::State &state)
{
    Drag drag;
    for (auto _ : state)
        drag.Move();
}

// Kept out of line so that callgrind can count each kind on its own.
[[gnu::noinline]] void CountSlideBarMoves(SlideBarDrag &drag, int moves)
{
    for (int i = 0; i < moves; ++i)
        drag.Move();
}

[[gnu::noinline]] void CountQSliderMoves(QSliderDrag &drag, int moves)
{
    for (int i = 0; i < moves; ++i)
        drag.Move();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--count") == 0) {
        const int moves = std::atoi(argv[3]);
        if (std::strcmp(argv[2], "slidebar") == 0) {
            SlideBarDrag drag;
            drag.Move(); // the first move and paint build what later ones reuse
            CountSlideBarMoves(drag, moves);
        } else {
            QSliderDrag drag;
            drag.Move();
            CountQSliderMoves(drag, moves);
        }
        return 0;
    }
    benchmark::RegisterBenchmark("DragMove/TSlideBar", MovePerIteration<SlideBarDrag>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DragMove/QSlider", MovePerIteration<QSliderDrag>)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
