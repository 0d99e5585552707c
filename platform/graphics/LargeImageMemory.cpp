#include "LargeImageMemory.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <mutex>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Tessamar {

namespace LargeImageMemory {

namespace {
constexpr qint64 LargeImageBytes = qint64{32} << 20;
constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr int KeptMilliseconds = 1000;

struct TBlock {
    void *Memory = nullptr;
    std::size_t Bytes = 0;
};

std::mutex KeptMutex;
TBlock Kept;
// A block still kept when the program ends is freed then.
struct TKeptAtExit {
    ~TKeptAtExit() { std::free(Kept.Memory); }
} KeptAtExit;
// Counts the blocks kept, so that a timer frees only the one it was started for.
unsigned KeptSerial = 0;

std::size_t RoundedBytes(qsizetype stride, int height)
{
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

void *TakeKept(std::size_t bytes)
{
    const std::lock_guard<std::mutex> lock(KeptMutex);
    if (!Kept.Memory || Kept.Bytes != bytes)
        return nullptr;
    return std::exchange(Kept, TBlock{}).Memory;
}

void FreeKeptIfStill(unsigned serial)
{
    void *memory = nullptr;
    {
        const std::lock_guard<std::mutex> lock(KeptMutex);
        if (serial == KeptSerial)
            memory = std::exchange(Kept, TBlock{}).Memory;
    }
    std::free(memory);
}

// The cleanup of an image's block: kept when a timer of the application's
// thread can free it later, freed at once otherwise.
void Release(void *info)
{
    auto *block = static_cast<TBlock *>(info);
    const TBlock released = *block;
    delete block;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        std::free(released.Memory);
        return;
    }
    void *older = nullptr;
    unsigned serial = 0;
    {
        const std::lock_guard<std::mutex> lock(KeptMutex);
        older = std::exchange(Kept, released).Memory;
        serial = ++KeptSerial;
    }
    std::free(older);
    QTimer::singleShot(KeptMilliseconds, application, [serial] { FreeKeptIfStill(serial); });
}
} // namespace

bool IsLarge(qint64 bytes)
{
    return bytes >= LargeImageBytes;
}

QImage NewImage(int width, int height, QImage::Format format, qsizetype stride)
{
    // An odd number of cache lines a row: rows at a multiple of 4 KiB apart
    // would all fall into the same few sets of the caches, and a walk down a
    // column would evict its own lines.
    constexpr qsizetype Line = 64;
    stride = (stride + Line - 1) / Line * Line;
    if ((stride / Line) % 2 == 0)
        stride += Line;
    const std::size_t bytes = RoundedBytes(stride, height);
    void *memory = TakeKept(bytes);
    if (!memory) {
        memory = std::aligned_alloc(HugePage, bytes);
        if (!memory)
            throw EOutOfResources::ForBitmap(width, height);
#ifdef __linux__
        madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    }
    return QImage(static_cast<uchar *>(memory), width, height, stride, format, Release, new TBlock{memory, bytes});
}

} // namespace LargeImageMemory

} // namespace Tessamar
