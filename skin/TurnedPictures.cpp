#include "TurnedPictures.h"

#include <QCache>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace Tessamar {

namespace {
// Each table holds at most this many KiB of images.
constexpr qsizetype TableKiB = 8 * 1024;
// Larger pictures are turned every time: hashing and holding them would cost
// more than it saves, and their turns reuse memory of their own.
constexpr qsizetype LargestRememberedKiB = TableKiB / 4;

qsizetype CostOf(const QImage &image)
{
    return std::max<qsizetype>(1, image.sizeInBytes() / 1024);
}

// The bytes of a line that hold pixels (the padding after them may hold anything).
qsizetype UsedBytesPerLine(const QImage &image)
{
    return (qsizetype{image.width()} * image.depth() + 7) / 8;
}

size_t PixelsHash(const QImage &image)
{
    size_t hash = qHashMulti(0, image.width(), image.height(), int{image.format()}, image.devicePixelRatio());
    const qsizetype used = UsedBytesPerLine(image);
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), static_cast<size_t>(used), hash);
    return hash;
}

bool SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.devicePixelRatio() != b.devicePixelRatio() ||
        a.colorTable() != b.colorTable())
        return false;
    const qsizetype used = UsedBytesPerLine(a);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(used)) != 0)
            return false;
    }
    return true;
}

QCache<qint64, QImage> &ByPicture()
{
    static QCache<qint64, QImage> table(TableKiB);
    return table;
}

QCache<size_t, QImage> &ByPixels()
{
    static QCache<size_t, QImage> table(TableKiB);
    return table;
}
} // namespace

QImage TurnedPictures::Turned(const QImage &picture, const std::function<QImage()> &turn)
{
    if (picture.isNull() || CostOf(picture) > LargestRememberedKiB)
        return turn();
    const qint64 key = picture.cacheKey();
    if (const QImage *found = ByPicture().object(key))
        return *found;
    // A picture that comes round again (four turns on) is the one that was turned.
    Shared(picture);
    const QImage turned = Shared(turn());
    if (!turned.isNull())
        ByPicture().insert(key, new QImage(turned), CostOf(turned));
    return turned;
}

QImage TurnedPictures::Shared(const QImage &turned)
{
    if (turned.isNull())
        return turned;
    const size_t hash = PixelsHash(turned);
    if (const QImage *found = ByPixels().object(hash); found && SamePixels(*found, turned))
        return *found;
    ByPixels().insert(hash, new QImage(turned), CostOf(turned));
    return turned;
}

void TurnedPictures::Clear()
{
    ByPicture().clear();
    ByPixels().clear();
}

} // namespace Tessamar
