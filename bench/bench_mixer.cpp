// A fader of the mixer example dragged up and down, with the repaints it
// causes: the example's window of 16 skinned faders against the same window
// of 16 plain QSliders, both shown in one process under the offscreen
// platform.
//
//   bench_mixer                     wall time per move (Google Benchmark)
//   bench_mixer --count KIND N      N moves, for counting instructions with
//                                   callgrind (see mixer_instructions.sh)
// KIND: mixer (the example as it is), mixer-none (its faders without any
// of SkinSlider's feel), mixer-all (with every part of it), qslider.

#include "MixerWindow.h"
#include "QSliderHandle.h"

#include <QApplication>
#include <QDial>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

#include <Tessamar/SkinSlider.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {
// The mixer's window with QSliders: the same grid, ranges, values and labels.
class QSliderMixer : public QWidget
{
public:
    QSliderMixer()
    {
        auto *grid = new QGridLayout(this);
        grid->setHorizontalSpacing(14);
        for (int channel = 1; channel <= MixerWindow::Channels; ++channel) {
            auto *pan = new QDial;
            pan->setRange(-50, 50);
            pan->setFixedSize(36, 36);
            pan->setValue(((channel * 23) % 70) - 35);
            pan->setEnabled(channel != MixerWindow::DisabledChannel);
            auto *fader = new QSlider(Qt::Vertical);
            fader->setRange(0, 100);
            fader->setPageStep(10);
            fader->setValue(100 - (channel * 37) % 80);
            fader->setEnabled(channel != MixerWindow::DisabledChannel);
            auto *name = new QLabel(QStringLiteral("Ch %1").arg(channel));
            name->setAlignment(Qt::AlignCenter);
            auto *level = new QLabel(QString::number(fader->value()));
            level->setAlignment(Qt::AlignCenter);
            QObject::connect(fader, &QSlider::valueChanged, level,
                             [level](int value) { level->setText(QString::number(value)); });
            const int column = channel - 1;
            grid->addWidget(name, 0, column);
            grid->addWidget(pan, 1, column, Qt::AlignHCenter);
            grid->addWidget(fader, 2, column, Qt::AlignHCenter);
            grid->addWidget(level, 3, column);
        }
        grid->setRowStretch(2, 1);
    }
};

QPoint HandleCentre(QSlider *slider)
{
    if (auto *skinned = qobject_cast<Tessamar::SkinSlider *>(slider))
        return skinned->handleRect().center();
    return QSliderHandleCentre(slider);
}

void Send(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The first fader held by its handle and moved a pixel at a time, 40 down,
// then 40 up, and so on: about one move in three changes the value.
class FaderDrag
{
public:
    explicit FaderDrag(std::unique_ptr<QWidget> window) : FWindow(std::move(window))
    {
        FWindow->resize(900, 360);
        FWindow->show();
        QApplication::processEvents();
        FFader = FWindow->findChildren<QSlider *>().front();
        FPressed = HandleCentre(FFader);
        Send(FFader, QEvent::MouseButtonPress, FPressed, Qt::LeftButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    ~FaderDrag() { Send(FFader, QEvent::MouseButtonRelease, FPressed, Qt::LeftButton, Qt::NoButton); }
    void Move()
    {
        const int sweep = FStep++ % 80;
        const int offset = sweep < 40 ? sweep + 1 : 79 - sweep;
        Send(FFader, QEvent::MouseMove, FPressed + QPoint(0, offset), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    QSlider *Fader() const { return FFader; }

private:
    std::unique_ptr<QWidget> FWindow;
    QSlider *FFader = nullptr;
    QPoint FPressed;
    int FStep = 0;
};

// The mixer's faders with none of the feel, or with every part of it.
void SetFeel(QWidget &window, bool all)
{
    for (auto *fader : window.findChildren<Tessamar::SkinSlider *>()) {
        fader->setFineModifier(all ? Qt::ShiftModifier : Qt::NoModifier);
        fader->setResetOnDoubleClick(all);
        fader->setResetModifier(all ? Qt::ControlModifier : Qt::NoModifier);
        fader->setValueBubble(all);
        // The bubble's own text, not the example's decibels: what is
        // measured is the slider's work, not the program's text function.
        fader->setBubbleTextFunction(nullptr);
        // Snapping to every value and a detent away from the sweep: each
        // move pays for them and lands where it would without them.
        fader->setSnapToTicks(all);
        fader->setTickInterval(all ? 1 : 0);
        fader->setDetentValue(0);
        fader->setDetentPixels(all ? 4 : 0);
        fader->setPixelScrolling(all);
    }
}

std::unique_ptr<QWidget> MakeWindow(const char *kind)
{
    if (std::strcmp(kind, "qslider") == 0)
        return std::make_unique<QSliderMixer>();
    auto window = std::make_unique<MixerWindow>();
    if (std::strcmp(kind, "mixer-none") == 0)
        SetFeel(*window, false);
    else if (std::strcmp(kind, "mixer-all") == 0)
        SetFeel(*window, true);
    return window;
}

template<const char *Kind>
void MovePerIteration(benchmark::State &state)
{
    FaderDrag drag(MakeWindow(Kind));
    for (auto _ : state)
        drag.Move();
}

// Kept out of line so that callgrind counts the moves alone.
[[gnu::noinline]] void CountMoves(FaderDrag &drag, int moves)
{
    for (int i = 0; i < moves; ++i)
        drag.Move();
}

constexpr char Mixer[] = "mixer";
constexpr char NoFeel[] = "mixer-none";
constexpr char AllFeel[] = "mixer-all";
constexpr char Plain[] = "qslider";
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--count") == 0) {
        const int moves = std::atoi(argv[3]);
        FaderDrag drag(MakeWindow(argv[2]));
        int changes = 0;
        QObject::connect(drag.Fader(), &QSlider::valueChanged, [&changes] { ++changes; });
        // A first sweep draws every value's label and handle once.
        for (int i = 0; i < 80; ++i)
            drag.Move();
        changes = 0;
        CountMoves(drag, moves);
        std::printf("%s: %d moves, %d value changes\n", argv[2], moves, changes);
        return 0;
    }
    benchmark::RegisterBenchmark("FaderMove/Mixer", MovePerIteration<Mixer>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaderMove/MixerNoFeel", MovePerIteration<NoFeel>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaderMove/MixerAllFeel", MovePerIteration<AllFeel>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FaderMove/QSlider", MovePerIteration<Plain>)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
