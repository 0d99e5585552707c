// The quarter turn of a picture: the slider's own turn against Qt's, against a
// plain cache-tiled transpose (the practical limit), against the point-by-point
// evaluation and against copying the same bytes. Prints ns per pixel for each
// and, after the run, the ratios between them.

#include "Bitmap.h"
#include "GlyphRotation.h"
#include "QuarterTurn24.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TurnedPictures.h"

#include <QApplication>
#include <QImage>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Tessamar;

namespace {
const std::vector<std::pair<int, int>> Sizes{{122, 11}, {1024, 1024}, {4096, 64}, {4096, 4096}};

QImage TestPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y) {
        std::uint8_t *line = image.scanLine(y);
        for (int x = 0; x < 3 * width; ++x)
            line[x] = static_cast<std::uint8_t>(x * 7 + y * 13);
    }
    return image;
}

void PerPixel(benchmark::State &state, int width, int height)
{
    state.counters["per_pixel"] =
        benchmark::Counter(static_cast<double>(width) * height,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The slider's turn, through its public path: switching the orientation of a
// slider without a window turns its one picture (the track).
void SlideBarTurn(benchmark::State &state, int width, int height)
{
    TSlideBar slider;
    TBitmap picture;
    picture.SetImage(TestPicture(width, height));
    slider.SetBGroundGlyph(&picture);
    TSlideBarOrientation next = trVertical;
    for (auto _ : state) {
        slider.SetOrientation(next);
        next = next == trVertical ? trHorizontal : trVertical;
        benchmark::DoNotOptimize(TrackImage(slider));
    }
    PerPixel(state, width, height);
}

// The turn alone: a picture turned into a new image, each turn from the last
// result, as the slider's switches do. Turns are remembered (small pictures
// come round to images already turned), so the memory of them is cleared to
// measure the turn itself.
void PictureTurn(benchmark::State &state, int width, int height)
{
    TBitmap picture;
    picture.SetImage(TestPicture(width, height));
    for (auto _ : state) {
        TurnedPictures::Clear();
        picture.SetImage(GlyphRotation::TurnPicture(picture));
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    PerPixel(state, width, height);
}

// The transposition that does the bulk of the turn, into a result already
// touched: what the turn costs without allocating.
void TransposeTouched(benchmark::State &state, int width, int height)
{
    const QImage picture = TestPicture(width, height);
    QImage turned(height, width, QImage::Format_BGR888);
    turned.fill(0);
    for (auto _ : state) {
        QuarterTurn24::TransposeInner(
            {picture.constBits(), picture.bytesPerLine(), width, height, turned.bits(), turned.bytesPerLine()});
        benchmark::DoNotOptimize(turned.constBits());
    }
    PerPixel(state, width, height);
}

// Qt turning the picture the same way, each turn from the last result, as
// the slider's switches do (so that both turn a w x h and an h x w picture
// in turn).
void QtQuarterTurn(benchmark::State &state, int width, int height)
{
    QImage current = TestPicture(width, height);
    for (auto _ : state) {
        current = current.transformed(QTransform().rotate(-90));
        benchmark::DoNotOptimize(current.constBits());
    }
    PerPixel(state, width, height);
}

// Counter-clockwise: result (x, y) is picture (w - 1 - y, x), in 32 x 32 tiles.
void TiledTranspose(benchmark::State &state, int width, int height)
{
    const QImage picture = TestPicture(width, height);
    for (auto _ : state) {
        QImage turned(height, width, QImage::Format_BGR888);
        const std::uint8_t *source = picture.constBits();
        const qsizetype sourceStride = picture.bytesPerLine();
        std::uint8_t *target = turned.bits();
        const qsizetype targetStride = turned.bytesPerLine();
        constexpr int Tile = 32;
        for (int y0 = 0; y0 < width; y0 += Tile) {
            const int y1 = std::min(y0 + Tile, width);
            for (int x0 = 0; x0 < height; x0 += Tile) {
                const int x1 = std::min(x0 + Tile, height);
                for (int y = y0; y < y1; ++y) {
                    std::uint8_t *out = target + y * targetStride + 3 * x0;
                    const std::uint8_t *in = source + x0 * sourceStride + 3 * (width - 1 - y);
                    for (int x = x0; x < x1; ++x, out += 3, in += sourceStride) {
                        out[0] = in[0];
                        out[1] = in[1];
                        out[2] = in[2];
                    }
                }
            }
        }
        benchmark::DoNotOptimize(turned.constBits());
    }
    PerPixel(state, width, height);
}

void PointByPoint(benchmark::State &state, int width, int height)
{
    const QImage picture = TestPicture(width, height);
    for (auto _ : state) {
        QImage turned = GlyphRotation::TurnLiteral(picture, 0x808080);
        benchmark::DoNotOptimize(turned.constBits());
    }
    PerPixel(state, width, height);
}

// The bandwidth floor: copying the same bytes into a buffer already touched.
void CopyIntoTouched(benchmark::State &state, int width, int height)
{
    const QImage picture = TestPicture(width, height);
    QImage copy(width, height, QImage::Format_BGR888);
    copy.fill(0);
    for (auto _ : state) {
        std::memcpy(copy.bits(), picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
    PerPixel(state, width, height);
}

// Copying into a fresh image: at large sizes mostly page faults.
void CopyBytes(benchmark::State &state, int width, int height)
{
    const QImage picture = TestPicture(width, height);
    for (auto _ : state) {
        QImage copy(width, height, QImage::Format_BGR888);
        std::memcpy(copy.bits(), picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
    PerPixel(state, width, height);
}

const std::vector<std::pair<std::string, void (*)(benchmark::State &, int, int)>> Methods{
    {"SlideBarTurn", SlideBarTurn},   {"PictureTurn", PictureTurn},        {"TransposeTouched", TransposeTouched},
    {"QtQuarterTurn", QtQuarterTurn}, {"TiledTranspose", TiledTranspose},  {"PointByPoint", PointByPoint},
    {"CopyBytes", CopyBytes},         {"CopyIntoTouched", CopyIntoTouched}};

std::string SizeName(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

// Keeps each repetition's time per iteration for the ratio table, which
// takes their median (the aggregate rows of --benchmark_repetitions are not
// runs of their own).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                Seconds[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }
    double Time(const std::string &method, const std::string &size) const
    {
        const auto found = Seconds.find(method + "/" + size);
        if (found == Seconds.end() || found->second.empty())
            return 0.0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    std::map<std::string, std::vector<double>> Seconds;
};

void PrintRatios(const RatioReporter &reporter)
{
    // turn: the picture turned alone; switch: a slider's whole orientation switch.
    std::printf("\n%-12s %8s %10s %11s %15s %12s %14s\n", "size", "turn/Qt", "switch/Qt", "turn/tiled",
                "pointwise/turn", "turn/memcpy", "turn/touched");
    for (const auto &[width, height] : Sizes) {
        const std::string size = SizeName(width, height);
        const double turn = reporter.Time("PictureTurn", size);
        const double slideBar = reporter.Time("SlideBarTurn", size);
        const double qt = reporter.Time("QtQuarterTurn", size);
        const double tiled = reporter.Time("TiledTranspose", size);
        const double literal = reporter.Time("PointByPoint", size);
        const double copy = reporter.Time("CopyBytes", size);
        const double touched = reporter.Time("CopyIntoTouched", size);
        if (turn <= 0 || slideBar <= 0 || qt <= 0 || tiled <= 0 || literal <= 0 || copy <= 0 || touched <= 0)
            continue;
        std::printf("%-12s %8.2f %10.2f %11.2f %15.1f %12.2f %14.2f\n", size.c_str(), turn / qt, slideBar / qt,
                    turn / tiled, literal / turn, turn / copy, turn / touched);
    }
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const auto &[width, height] : Sizes) {
        for (const auto &[name, method] : Methods) {
            benchmark::RegisterBenchmark((name + "/" + SizeName(width, height)).c_str(),
                                         [method = method, width = width, height = height](benchmark::State &state) {
                                             method(state, width, height);
                                         })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
