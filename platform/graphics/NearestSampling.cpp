#include "NearestSampling.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace Tessamar {

namespace NearestSampling {

namespace {
// The pairs of sizes remembered: a slider switched back and forth draws its
// two pictures at two sizes each, in two orientations.
constexpr std::size_t Remembered = 16;
// A place in 12 bits a side (MostSide), as a probe pixel's colour.
constexpr int PlaceBits = 12;
constexpr QRgb PlaceMask = (1U << PlaceBits) - 1;

struct TEntry {
    QImage::Format Format = QImage::Format_Invalid;
    QSize Picture;
    QSize Size;
    TMaps Maps;
};

struct TMemo {
    std::array<TEntry, Remembered> Entries;
    std::size_t Next = 0;
};

TMemo &Memo()
{
    thread_local TMemo memo;
    return memo;
}

bool IsWords(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// A picture whose every pixel holds its own column and row, fully opaque, so
// that every 32-bit format keeps the value exactly.
QImage PlaceProbe(QImage::Format format, QSize size)
{
    QImage probe(size, format);
    if (probe.isNull())
        return probe;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(probe.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000U | (QRgb(x) << PlaceBits) | QRgb(y);
    }
    return probe;
}

// The maps read off Qt's own scaling of the probe: its top row names the
// columns taken, its left column the rows. Empty when Qt could not scale.
TMaps LearntMaps(QImage::Format format, QSize picture, QSize size)
{
    const QImage scaled = PlaceProbe(format, picture).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    TMaps maps;
    if (scaled.size() != size || !IsWords(scaled.format()))
        return maps;
    const auto *top = reinterpret_cast<const QRgb *>(scaled.constScanLine(0));
    maps.Columns.resize(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x)
        maps.Columns[x] = static_cast<int>((top[x] >> PlaceBits) & PlaceMask);
    maps.Rows.resize(static_cast<std::size_t>(size.height()));
    for (int y = 0; y < size.height(); ++y)
        maps.Rows[y] = static_cast<int>(reinterpret_cast<const QRgb *>(scaled.constScanLine(y))[0] & PlaceMask);
    return maps;
}

// Whether the maps stay on the picture (a Qt that picked otherwise than
// by its nearest pixel would leave them empty or out of it).
bool Within(const TMaps &maps, QSize picture, QSize size)
{
    if (maps.Columns.size() != static_cast<std::size_t>(size.width())
        || maps.Rows.size() != static_cast<std::size_t>(size.height()))
        return false;
    for (int column : maps.Columns) {
        if (column < 0 || column >= picture.width())
            return false;
    }
    for (int row : maps.Rows) {
        if (row < 0 || row >= picture.height())
            return false;
    }
    return true;
}

// Each result pixel the picture's pixel its column and row map to, read by
// pixelAt(line, column) as an RGB32 word.
template<class PixelAt>
void Gather(const QImage &picture, const TMaps &maps, QImage &result, PixelAt pixelAt)
{
    const int *columns = maps.Columns.data();
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        // Rows that take the same picture row are the same.
        if (y > 0 && maps.Rows[y] == maps.Rows[y - 1]) {
            std::memcpy(out, result.constScanLine(y - 1), sizeof(QRgb) * static_cast<std::size_t>(width));
            continue;
        }
        const uchar *in = picture.constScanLine(maps.Rows[y]);
        for (int x = 0; x < width; ++x)
            out[x] = pixelAt(in, columns[x]);
    }
}

// A pixel as an RGB32 word: a 32-bit one as it is, a 24-bit one (blue,
// green, red bytes) opaque.
struct TWordAt {
    QRgb operator()(const uchar *line, int column) const { return reinterpret_cast<const QRgb *>(line)[column]; }
};
// The three bytes are read as a little-endian word, whose fourth byte (the
// next pixel's, or the row's padding) is dropped: except for the very last
// pixel of a picture without padding, which has no byte after it.
struct TBytesAt {
    const uchar *End;
    QRgb operator()(const uchar *line, int column) const
    {
        const uchar *pixel = line + 3 * column;
        if (End - pixel < 4)
            return qRgb(pixel[2], pixel[1], pixel[0]);
        quint32 word;
        std::memcpy(&word, pixel, sizeof word);
        return qFromLittleEndian(word) | 0xFF000000U;
    }
};
} // namespace

bool Takes(const QImage &picture, QSize size)
{
    return (IsWords(picture.format()) || picture.format() == QImage::Format_BGR888) && !picture.isNull()
           && picture.width() <= MostSide && picture.height() <= MostSide && !size.isEmpty() && size.width() <= MostSide
           && size.height() <= MostSide;
}

const TMaps &MapsFor(QImage::Format format, QSize picture, QSize size)
{
    TMemo &memo = Memo();
    for (const TEntry &entry : memo.Entries) {
        if (entry.Format == format && entry.Picture == picture && entry.Size == size)
            return entry.Maps;
    }
    TEntry &entry = memo.Entries[memo.Next];
    memo.Next = (memo.Next + 1) % Remembered;
    entry = TEntry{format, picture, size, LearntMaps(format, picture, size)};
    if (!Within(entry.Maps, picture, size))
        entry.Maps = TMaps();
    return entry.Maps;
}

QImage Scaled(const QImage &picture, QSize size)
{
    const bool bytes = picture.format() == QImage::Format_BGR888;
    const QImage::Format format = bytes ? QImage::Format_RGB32 : picture.format();
    const TMaps &maps = MapsFor(format, picture.size(), size);
    if (maps.Columns.empty())
        return (bytes ? picture.convertToFormat(format) : picture)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage result(size, format);
    if (result.isNull())
        return result;
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.setDotsPerMeterX(picture.dotsPerMeterX());
    result.setDotsPerMeterY(picture.dotsPerMeterY());
    if (bytes)
        Gather(picture, maps, result, TBytesAt{picture.constBits() + picture.sizeInBytes()});
    else
        Gather(picture, maps, result, TWordAt());
    return result;
}

void Clear()
{
    Memo() = TMemo();
}

} // namespace NearestSampling

} // namespace Tessamar
