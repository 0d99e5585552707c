// What reading a new SVG picture costs while many others are held: the
// table of read pictures must not make each new one pay for every one held.
// Run: bench_svgpictures (the held counts side by side in one run).

#include "SvgPicture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Tessamar;

namespace {
QByteArray Square(int shade)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>"
                          "<rect width='8' height='8' fill='#%1'/></svg>")
        .arg(shade & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .toLatin1();
}

// Holds `held` pictures, with as many read and let go among them (their
// entries wait to be swept), then reads new pictures one after another.
void BM_NewPictureWhileHolding(benchmark::State &state)
{
    static int shade = 0;
    std::vector<std::shared_ptr<const TSvgPicture>> held;
    for (int i = 0; i < state.range(0); ++i) {
        held.push_back(TSvgPicture::Shared(Square(++shade)));
        TSvgPicture::Shared(Square(++shade));
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray data = Square(++shade);
        state.ResumeTiming();
        benchmark::DoNotOptimize(TSvgPicture::Shared(data));
    }
}
BENCHMARK(BM_NewPictureWhileHolding)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
