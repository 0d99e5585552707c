#pragma once
// What the benchmarks of the controls share: a window of controls in a
// grid, at values spread over the range; the heap a grid's controls take;
// and a main that counts for callgrind, measures the heap or runs Google
// Benchmark.

#include <QApplication>
#include <QGridLayout>
#include <QList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace Bench {

template<class Control>
struct ControlGrid {
    QWidget form;
    QList<Control *> controls;
    // `count` controls made by `make`, 40 to a row, at values 0 to 100 in turn.
    ControlGrid(const std::function<Control *(QWidget *)> &make, int count)
    {
        auto *grid = new QGridLayout(&form);
        for (int i = 0; i < count; ++i) {
            Control *control = make(&form);
            control->setValue(i % 101);
            grid->addWidget(control, i / 40, i % 40);
            controls.append(control);
        }
    }
    void show()
    {
        form.show();
        QApplication::processEvents();
    }
};

// Heap bytes per control of `count` in a grid, shown, made by `make`.
template<class Control>
double HeapPerControl(const std::function<Control *(QWidget *)> &make, int count)
{
    const std::size_t before = mallinfo2().uordblks;
    ControlGrid<Control> grid(make, count);
    grid.show();
    const std::size_t after = mallinfo2().uordblks;
    return static_cast<double>(after - before) / count;
}

// --count KIND OP N, --footprint KIND N, or Google Benchmark's arguments.
inline int Main(int argc, char **argv, const std::function<int(const char *, const char *, int)> &count,
                const std::function<int(const char *, int)> &footprint)
{
    if (argc == 5 && std::strcmp(argv[1], "--count") == 0)
        return count(argv[2], argv[3], std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--footprint") == 0)
        return footprint(argv[2], std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench
