/*
 * Keeps a bitmap in a QImage and converts it between sizes, pixel formats and BMP file data.
 * LoadFromData tries a direct reader for plain 24-bit files, then Qt's reader, and stores the
 * result through SetImage. Resizing and format conversion build the new image before replacing the
 * old, so running out of memory leaves the old pixels in place. Replacing the image ends in
 * Changed, which renews the generation number and calls OnChange; asking for a writable scan line
 * renews only the number.
 */
#include "Bitmap.h"

#include "Exceptions.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// QImage has no 4-bit format, so pf4bit shares the 8-bit indexed one. Values without a case,
// pf24bit among them, become BGR888.
QImage::Format QtFormat(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return QImage::Format_Mono;
    case pf4bit:
    case pf8bit: return QImage::Format_Indexed8;
    case pf15bit: return QImage::Format_RGB555;
    case pf16bit: return QImage::Format_RGB16;
    case pf32bit: return QImage::Format_ARGB32;
    default: return QImage::Format_BGR888;
    }
}

// The bit depth a bitmap file declares, or 0 when the data is no such file.
int DeclaredBitCount(const QByteArray &data)
{
    constexpr int fileHeaderSize = 14;
    if (data.size() < fileHeaderSize + 16 || !data.startsWith("BM"))
        return 0;
    // The bit count is the two bytes at 28 and 29 of the file, which the size check above
    // guarantees to be present.
    return qFromLittleEndian<quint16>(data.constData() + fileHeaderSize + 14);
}

// An uncompressed bitmap file must carry all of its rows: Qt's reader would
// accept a truncated one and leave the missing rows undefined.
bool CarriesAllRows(const QByteArray &data)
{
    constexpr int fileHeaderSize = 14;
    constexpr int infoHeaderSize = 40;
    if (data.size() < fileHeaderSize + infoHeaderSize)
        return true; // too short for the check; Qt's reader rejects it
    const char *info = data.constData() + fileHeaderSize;
    const quint32 headerSize = qFromLittleEndian<quint32>(info);
    const qint32 compression = qFromLittleEndian<qint32>(info + 16);
    // Only uncompressed rows have a size that follows from the header; other files are left to
    // Qt's reader.
    if (headerSize < infoHeaderSize || compression != 0)
        return true;
    const qint64 width = qFromLittleEndian<qint32>(info + 4);
    // A negative height marks rows stored top-down. Widening to 64 bits before qAbs keeps the
    // smallest 32-bit value from overflowing.
    const qint64 height = qAbs(static_cast<qint64>(qFromLittleEndian<qint32>(info + 8)));
    const qint64 bitCount = qFromLittleEndian<quint16>(info + 14);
    const qint64 pixelOffset = qFromLittleEndian<quint32>(data.constData() + 10);
    // Rows are padded to four bytes: width 5 at 24 bits is 120 bits, (120 + 31) / 32 gives 4, and
    // the stride is 16.
    const qint64 stride = ((width * bitCount + 31) / 32) * 4;
    return pixelOffset + stride * height <= data.size();
}
// The common case read directly: an uncompressed 24-bit file with the plain
// 40-byte header, whose rows are the pixel memory of a BGR888 image stored
// bottom-up. A null image for any other file.
QImage Read24BitFile(const QByteArray &data)
{
    constexpr int fileHeaderSize = 14;
    constexpr int infoHeaderSize = 40;
    if (data.size() < fileHeaderSize + infoHeaderSize || !data.startsWith("BM"))
        return {};
    const char *info = data.constData() + fileHeaderSize;
    const qint64 width = qFromLittleEndian<qint32>(info + 4);
    const qint64 height = qFromLittleEndian<qint32>(info + 8);
    // A top-down file has a negative height and so goes to Qt's reader, as does one with another
    // header, plane count, depth or compression.
    if (qFromLittleEndian<quint32>(info) != infoHeaderSize || qFromLittleEndian<quint16>(info + 12) != 1
        || qFromLittleEndian<quint16>(info + 14) != 24 || qFromLittleEndian<quint32>(info + 16) != 0
        || width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return {};
    const qint64 offset = qFromLittleEndian<quint32>(data.constData() + 10);
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    if (offset < fileHeaderSize + infoHeaderSize || offset + stride * height > data.size())
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_BGR888);
    if (image.isNull())
        return {};
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(static_cast<int>(height) - 1 - row), data.constData() + offset + row * stride,
                    static_cast<std::size_t>(width) * 3);
    return image;
}
} // namespace

TBitmap::TBitmap() : FCanvas(this) {}

// The canvas is built for this bitmap instead of being copied, because it is tied to its owner;
// only the brush is carried over. The pixels stay shared with the source until one side writes.
TBitmap::TBitmap(const TBitmap &other)
    : FImage(other.FImage)
    , FWidth(other.FWidth)
    , FHeight(other.FHeight)
    , FPixelFormat(other.FPixelFormat)
    , FCanvas(this)
{
    FCanvas.FBrush = other.FCanvas.FBrush;
    FGeneration = NextGeneration();
}

// Goes through Assign, so unlike the copy constructor it calls OnChange and leaves this canvas's
// brush alone.
TBitmap &TBitmap::operator=(const TBitmap &other)
{
    if (this != &other)
        Assign(&other);
    return *this;
}

TBitmap::~TBitmap() = default;

QImage::Format TBitmap::WorkingFormat() const
{
    return FImage.isNull() ? QtFormat(FPixelFormat) : FImage.format();
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged image size returns early, with no new generation and no OnChange.
    if (width == FImage.width() && height == FImage.height()) {
        FWidth = width;
        FHeight = height;
        return;
    }
    QImage resized;
    // With one side zero no image is made, yet the size is remembered: 5 x 0 leaves FWidth at 5
    // and FImage null.
    if (width > 0 && height > 0) {
        resized = QImage(width, height, WorkingFormat());
        if (resized.isNull())
            throw EOutOfResources(QStringLiteral("Not enough memory for a %1 x %2 bitmap").arg(width).arg(height));
        // A new QImage holds undefined pixels, so the area beyond the old picture has to be
        // cleared.
        resized.fill(0);
        if (!FImage.isNull()) {
            if (FImage.format() == QImage::Format_Indexed8)
                resized.setColorTable(FImage.colorTable());
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, FImage);
        }
    }
    FWidth = width;
    FHeight = height;
    FImage = resized;
    Changed();
}

TPixelFormat TBitmap::PixelFormat() const
{
    // Once there is an image its own format is reported, so a bitmap set to pf4bit answers pf8bit.
    if (FImage.isNull())
        return FPixelFormat;
    switch (FImage.format()) {
    case QImage::Format_BGR888: return pf24bit;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return pf1bit;
    case QImage::Format_Indexed8: return pf8bit;
    case QImage::Format_RGB555: return pf15bit;
    case QImage::Format_RGB16: return pf16bit;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return pf32bit;
    default: return pfCustom;
    }
}

void TBitmap::SetPixelFormat(TPixelFormat value)
{
    // Remembered even without an image, since WorkingFormat uses it when SetSize first allocates
    // one.
    FPixelFormat = value;
    if (FImage.isNull() || PixelFormat() == value)
        return;
    QImage converted = FImage.convertToFormat(QtFormat(value));
    if (converted.isNull())
        throw EOutOfResources(QStringLiteral("Not enough memory for a %1 x %2 bitmap").arg(Width()).arg(Height()));
    FImage = converted;
    Changed();
}

std::uint8_t *TBitmap::ScanLine(int row)
{
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    // The caller may write through the pointer, so the pixels count as changed from here on;
    // OnChange is not called.
    FGeneration = NextGeneration();
    return FImage.scanLine(row);
}

const std::uint8_t *TBitmap::ScanLine(int row) const
{
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    return FImage.constScanLine(row);
}

// A null source empties the bitmap but keeps its FPixelFormat for the next allocation.
void TBitmap::Assign(const TBitmap *source)
{
    if (source == this)
        return;
    if (!source) {
        FImage = QImage();
        FWidth = 0;
        FHeight = 0;
    } else {
        FImage = source->FImage;
        FWidth = source->FWidth;
        FHeight = source->FHeight;
        FPixelFormat = source->FPixelFormat;
    }
    Changed();
}

void TBitmap::SetImage(const QImage &image)
{
    FImage = image;
    FWidth = image.width();
    FHeight = image.height();
    Changed();
}

void TBitmap::LoadFromData(const QByteArray &data)
{
    QImage loaded = Read24BitFile(data);
    if (loaded.isNull()) {
        // Any other kind of bitmap file goes through Qt's reader.
        if (!CarriesAllRows(data) || !loaded.loadFromData(data, "BMP") || loaded.isNull())
            throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
        // Qt's reader delivers 24-bit files as 32-bit images; converting back makes PixelFormat
        // answer pf24bit.
        if (DeclaredBitCount(data) == 24)
            loaded = loaded.convertToFormat(QImage::Format_BGR888);
    }
    SetImage(loaded);
}

// Returns an empty array when there is no image.
QByteArray TBitmap::SaveToData() const
{
    QByteArray data;
    if (FImage.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    FImage.save(&buffer, "BMP");
    return data;
}

std::uint64_t TBitmap::NextGeneration()
{
    // One counter serves all bitmaps, so two different bitmaps do not receive the same number.
    static std::uint64_t counter = 0;
    return ++counter;
}

void TBitmap::Changed()
{
    // Renewed before the callback, so a handler already sees the new number.
    FGeneration = NextGeneration();
    if (OnChange)
        OnChange();
}
