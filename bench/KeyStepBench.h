#pragma once
// What the benchmarks of key steps share (bench_dial, bench_range): a window
// of controls of a kind, the first with the focus; keys pressed on it, each
// repainted; a warm process; the counts for callgrind and the heap per control.

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace Bench {

struct KeyStepBench {
    // A control of the kind, the index-th of its window (its value follows the index).
    std::function<QWidget *(const char *kind, QWidget *parent, int index)> make;
    Qt::Key up = Qt::Key_Up;
    Qt::Key down = Qt::Key_Down;
    // Presses of `up` for half of each period, then of `down`.
    int period = 200;

    struct Window {
        QWidget form;
        QList<QWidget *> controls;
        Window(const KeyStepBench &bench, const char *kind, int count)
        {
            auto *grid = new QGridLayout(&form);
            for (int i = 0; i < count; ++i) {
                QWidget *control = bench.make(kind, &form, i);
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

    void stepKeys(QWidget *control, int steps) const
    {
        for (int i = 0; i < steps; ++i) {
            QKeyEvent press(QEvent::KeyPress, i % period < period / 2 ? up : down, Qt::NoModifier);
            QApplication::sendEvent(control, &press);
            QApplication::processEvents();
        }
    }

    // A window of the kind shown, its keys pressed, closed: what Qt and the
    // skin set up once per process is not counted afterwards.
    void warmUp(const char *kind) const
    {
        Window window(*this, kind, 10);
        window.show();
        stepKeys(window.controls.front(), period);
        window.form.close();
        QApplication::processEvents();
    }

    int count(const char *kind, const char *operation, int n) const;

    int footprint(const char *kind, int count) const
    {
        warmUp(kind);
        const std::size_t before = mallinfo2().uordblks;
        Window window(*this, kind, count);
        window.show();
        const std::size_t after = mallinfo2().uordblks;
        std::printf("%s %d heap_bytes_per_control %.0f\n", kind, count, double(after - before) / count);
        return 0;
    }
};

// Kept out of line so that callgrind counts the operations alone.
__attribute__((noinline)) inline void MeasureKeySteps(const KeyStepBench &bench, QWidget *control, int steps)
{
    bench.stepKeys(control, steps);
}

__attribute__((noinline)) inline void MeasureStartup(const KeyStepBench &bench, const char *kind, int count)
{
    KeyStepBench::Window window(bench, kind, count);
    window.show();
}

inline int KeyStepBench::count(const char *kind, const char *operation, int n) const
{
    warmUp(kind);
    if (std::strcmp(operation, "startup") == 0) {
        MeasureStartup(*this, kind, n);
        return 0;
    }
    Window window(*this, kind, 1);
    window.show();
    stepKeys(window.controls.front(), period); // every value drawn once
    MeasureKeySteps(*this, window.controls.front(), n);
    return 0;
}

} // namespace Bench
