#include "StretchedPicture.h"

#include "NearestSampling.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <cmath>

namespace Tessamar {

namespace {
// A 24-bit picture (blue, green, red) as 32-bit opaque words, byte by byte:
// Qt's own conversion of this format takes several times as long.
QImage OpaqueWords(const QImage &picture)
{
    QImage words(picture.size(), QImage::Format_RGB32);
    if (words.isNull())
        return words;
    words.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *from = picture.constScanLine(y);
        auto *to = reinterpret_cast<QRgb *>(words.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return words;
}

// Scaled in the 32-bit format a pixmap is made of: Qt scales it by its fast
// nearest-pixel path, and the pixmap takes it without another conversion.
QImage ScaledPixelForPixel(const QImage &picture, QSize size)
{
    if (picture.size() == size)
        return picture;
    // The pixels Qt would pick, copied without its painter.
    if (NearestSampling::Takes(picture, size))
        return NearestSampling::Scaled(picture, size);
    if (picture.depth() == 32)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Converted without premultiplying: the pixels keep their exact values.
    const QImage words =
        picture.format() == QImage::Format_BGR888
            ? OpaqueWords(picture)
            : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return words.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A cap's length in the pixels of a device of the ratio, leaving at least
// one pixel of the length for the middle.
int CapPixels(int caps, qreal ratio, int length)
{
    return std::clamp(static_cast<int>(std::lround(caps * ratio)), 0, (length - 1) / 2);
}

// The part [start, start + extent) along the axis of a rectangle.
QRect Part(Qt::Orientation axis, QSize whole, int start, int extent)
{
    return axis == Qt::Horizontal ? QRect(start, 0, extent, whole.height()) : QRect(0, start, whole.width(), extent);
}

int Along(Qt::Orientation axis, QSize size)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}

// The parts of a picture with caps and where each is drawn: the two caps at
// their own size, the middle stretched between them.
struct TCapParts {
    struct {
        QRect Source;
        QRect Drawn;
    } Parts[3];
};

TCapParts CapParts(QSize pictureSize, QSize drawnSize, TCaps caps, int capSource, int capDrawn)
{
    const int pictureLength = Along(caps.Axis, pictureSize);
    const int drawnLength = Along(caps.Axis, drawnSize);
    const struct {
        int SourceStart, SourceExtent, DrawnStart, DrawnExtent;
    } spans[] = {
        {0, capSource, 0, capDrawn},
        {capSource, pictureLength - 2 * capSource, capDrawn, drawnLength - 2 * capDrawn},
        {pictureLength - capSource, capSource, drawnLength - capDrawn, capDrawn},
    };
    TCapParts parts;
    for (int i = 0; i < 3; ++i) {
        parts.Parts[i].Source = Part(caps.Axis, pictureSize, spans[i].SourceStart, spans[i].SourceExtent);
        parts.Parts[i].Drawn = Part(caps.Axis, drawnSize, spans[i].DrawnStart, spans[i].DrawnExtent);
    }
    return parts;
}

// The picture's pixels without its device pixel ratio, sharing its memory.
QImage PixelsOf(const QImage &picture)
{
    QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    pixels.setColorTable(picture.colorTable());
    return pixels;
}

// Draws the picture scaled to `size` with its top-left at `at`, sampling as
// QImage::scaled does: the same scale, the same nearest-pixel drawing.
void DrawScaled(QPainter &painter, const QImage &picture, QSize size, QPoint at)
{
    painter.setTransform(
        QTransform::fromScale(qreal(size.width()) / picture.width(), qreal(size.height()) / picture.height())
        * QTransform::fromTranslate(at.x(), at.y()));
    painter.drawImage(QPoint(0, 0), picture);
}
} // namespace

QImage StretchPicture(const QImage &picture, QSize drawnSize, qreal drawnRatio, TCaps caps)
{
    if (caps.Length <= 0)
        return ScaledPixelForPixel(picture, drawnSize);
    const int pictureLength = Along(caps.Axis, picture.size());
    const int drawnLength = Along(caps.Axis, drawnSize);
    const int capSource = CapPixels(caps.Length, picture.devicePixelRatio(), pictureLength);
    const int capDrawn = CapPixels(caps.Length, drawnRatio, drawnLength);
    if (capSource == 0 || capDrawn == 0)
        return ScaledPixelForPixel(picture, drawnSize);

    QImage stretched(drawnSize, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (stretched.isNull())
        return QImage();
    QPainter painter(&stretched);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage plain = PixelsOf(picture);
    for (const auto &part : CapParts(picture.size(), drawnSize, caps, capSource, capDrawn).Parts)
        painter.drawImage(part.Drawn.topLeft(), ScaledPixelForPixel(plain.copy(part.Source), part.Drawn.size()));
    return stretched;
}

QImage StretchPicturePart(const QImage &picture, QSize drawnSize, qreal drawnRatio, TCaps caps, const QRect &part)
{
    const int pictureLength = Along(caps.Axis, picture.size());
    const int drawnLength = Along(caps.Axis, drawnSize);
    const int capSource = caps.Length > 0 ? CapPixels(caps.Length, picture.devicePixelRatio(), pictureLength) : 0;
    const int capDrawn = caps.Length > 0 ? CapPixels(caps.Length, drawnRatio, drawnLength) : 0;
    const bool capped = capSource > 0 && capDrawn > 0;
    const QImage::Format format = !capped                     ? picture.format()
                                  : picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32;
    QImage drawn(part.size(), format);
    if (drawn.isNull())
        return QImage();
    drawn.fill(0);
    QPainter painter(&drawn);
    const QImage plain = PixelsOf(picture);
    if (!capped) {
        DrawScaled(painter, plain, drawnSize, -part.topLeft());
        return drawn;
    }
    for (const auto &piece : CapParts(picture.size(), drawnSize, caps, capSource, capDrawn).Parts) {
        if (piece.Drawn.intersects(part))
            DrawScaled(painter, plain.copy(piece.Source), piece.Drawn.size(), piece.Drawn.topLeft() - part.topLeft());
    }
    return drawn;
}

namespace {
// The device pixels of two slices along a length: as given, cut in
// proportion where they leave less than `middle` pixels between them.
std::pair<int, int> SlicePixels(int first, int second, qreal ratio, int length, int middle)
{
    int a = std::max(0, static_cast<int>(std::lround(first * ratio)));
    int b = std::max(0, static_cast<int>(std::lround(second * ratio)));
    const int room = std::max(0, length - middle);
    if (a + b > room) {
        const int total = a + b;
        a = static_cast<int>(qint64{a} * room / total);
        b = room - a;
    }
    return {a, b};
}

// The three spans [start, extent) of a length cut by two slices.
std::array<std::pair<int, int>, 3> Spans(std::pair<int, int> slices, int length)
{
    return {std::pair{0, slices.first}, std::pair{slices.first, length - slices.first - slices.second},
            std::pair{length - slices.second, slices.second}};
}
} // namespace

namespace {
// The picture column (or row) of each drawn one along a length cut into
// three spans: each drawn span takes its picture span's pixels as Qt's
// nearest-pixel scaling of that span alone would.
std::vector<int> SliceMap(const std::array<std::pair<int, int>, 3> &from, const std::array<std::pair<int, int>, 3> &to,
                          QImage::Format format, bool columns)
{
    std::vector<int> map;
    for (int span = 0; span < 3; ++span) {
        const auto [start, extent] = from[span];
        const int drawn = to[span].second;
        if (drawn <= 0)
            continue;
        if (extent <= 0) {
            // A span cut away in the picture: its neighbour's edge stands in.
            map.insert(map.end(), static_cast<std::size_t>(drawn), std::max(0, start - (span == 2 ? 1 : 0)));
            continue;
        }
        if (extent == drawn) {
            for (int i = 0; i < drawn; ++i)
                map.push_back(start + i);
            continue;
        }
        const QSize source = columns ? QSize(extent, 1) : QSize(1, extent);
        const QSize size = columns ? QSize(drawn, 1) : QSize(1, drawn);
        const NearestSampling::TMaps &maps = NearestSampling::MapsFor(format, source, size);
        const std::vector<int> &learnt = columns ? maps.Columns : maps.Rows;
        for (int i = 0; i < drawn; ++i) {
            const qint64 fallback = qint64{i} * extent / drawn;
            map.push_back(start + (learnt.empty() ? static_cast<int>(fallback) : learnt[i]));
        }
    }
    return map;
}
} // namespace

QImage StretchNineSlice(const QImage &picture, QSize drawnSize, qreal drawnRatio, const QMargins &slices)
{
    if (slices.isNull() || picture.isNull())
        return ScaledPixelForPixel(picture, drawnSize);
    if (drawnSize.isEmpty() || drawnSize.width() > NearestSampling::MostSide * 4
        || drawnSize.height() > NearestSampling::MostSide * 4)
        return QImage();
    // Pixels are copied as 32-bit words: in the picture's own format where it
    // is one of Qt's word formats, else converted to one.
    const QImage::Format format = picture.format();
    const bool inWords = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                         || format == QImage::Format_ARGB32_Premultiplied;
    const QImage words = inWords
                             ? picture
                             : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                 : QImage::Format_RGB32);
    const qreal pictureRatio = picture.devicePixelRatio();
    const auto sourceX = SlicePixels(slices.left(), slices.right(), pictureRatio, words.width(), 1);
    const auto sourceY = SlicePixels(slices.top(), slices.bottom(), pictureRatio, words.height(), 1);
    const auto drawnX = SlicePixels(slices.left(), slices.right(), drawnRatio, drawnSize.width(), 0);
    const auto drawnY = SlicePixels(slices.top(), slices.bottom(), drawnRatio, drawnSize.height(), 0);
    const std::vector<int> columns =
        SliceMap(Spans(sourceX, words.width()), Spans(drawnX, drawnSize.width()), words.format(), true);
    const std::vector<int> rows =
        SliceMap(Spans(sourceY, words.height()), Spans(drawnY, drawnSize.height()), words.format(), false);

    QImage stretched(drawnSize, words.format());
    if (stretched.isNull() || columns.size() != std::size_t(drawnSize.width())
        || rows.size() != std::size_t(drawnSize.height()))
        return QImage();
    for (int y = 0; y < drawnSize.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(stretched.scanLine(y));
        if (y > 0 && rows[y] == rows[y - 1]) {
            std::memcpy(out, stretched.constScanLine(y - 1), sizeof(QRgb) * std::size_t(drawnSize.width()));
            continue;
        }
        const auto *in = reinterpret_cast<const QRgb *>(words.constScanLine(rows[y]));
        for (int x = 0; x < drawnSize.width(); ++x)
            out[x] = in[columns[x]];
    }
    return stretched;
}

} // namespace Tessamar
