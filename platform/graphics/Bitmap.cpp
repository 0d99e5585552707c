/*
 * Holds a picture as an implicitly shared QImage and keeps beside it a requested width, height and
 * pixel format. These outlast an empty image: the size setters feed them to SetSize, which
 * allocates once both sides are positive. Operations that replace the image end in Changed, which
 * takes a new generation number and then calls OnChange. The canvas draws straight into the same
 * image and reports through Changed too.
 */
#include "Bitmap.h"

#include "BitmapFile.h"
#include "Exceptions.h"
#include "LargeImageMemory.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

namespace Tessamar {

namespace {
// Sixteen colours share the 256-colour storage, so a pf4bit image reads back as pf8bit; values
// without a case, pfDevice among them, get three bytes a pixel.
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
} // namespace

TBitmap::TBitmap() : FCanvas(this) {}

// The canvas must point at this bitmap, not at the source, so it is built anew and only its brush
// is copied. OnChange stays with the source.
TBitmap::TBitmap(const TBitmap &other)
    : FImage(other.FImage), FWidth(other.FWidth), FHeight(other.FHeight), FPixelFormat(other.FPixelFormat),
      FCanvas(this)
{
    FCanvas.FBrush = other.FCanvas.FBrush;
    FGeneration = NextGeneration();
}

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

QImage TBitmap::NewImage(int width, int height, QImage::Format format)
{
    // At 24 bits the widest row allowed is 2147483616 / 24 = 89478484 pixels.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // QImage's own limit on a row: its width in bits must fit in an int.
    if (width <= 0 || height <= 0 || depth <= 0 || width > (std::numeric_limits<int>::max() - 31) / depth)
        throw EOutOfResources::ForBitmap(width, height);
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    const qsizetype stride = (qsizetype{width} * depth + 31) / 32 * 4;
    // Pictures with a colour table take Qt's own memory, which keeps the table.
    if (LargeImageMemory::IsLarge(stride * height) && format != QImage::Format_Indexed8
        && format != QImage::Format_Mono)
        return LargeImageMemory::NewImage(width, height, format, stride);
    QImage image(width, height, format);
    if (image.isNull())
        throw EOutOfResources::ForBitmap(width, height);
    return image;
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The image may already fit while the remembered sides do not: SetSize(0, 0) after
    // SetWidth(10) on an empty bitmap must still forget the 10.
    if (width == FImage.width() && height == FImage.height()) {
        FWidth = width;
        FHeight = height;
        return;
    }
    QImage resized;
    if (width > 0 && height > 0) {
        resized = NewImage(width, height, WorkingFormat());
        resized.fill(0);
        if (!FImage.isNull()) {
            if (FImage.format() == QImage::Format_Indexed8)
                resized.setColorTable(FImage.colorTable());
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, FImage);
        }
    }
    // Nothing is stored until the allocation has succeeded, so an exception leaves the bitmap as
    // it was.
    FWidth = width;
    FHeight = height;
    FImage = resized;
    Changed();
}

TPixelFormat TBitmap::PixelFormat() const
{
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
    // On an empty bitmap this only sets the format that the next SetSize allocates in.
    FPixelFormat = value;
    if (FImage.isNull() || PixelFormat() == value)
        return;
    QImage converted = FImage.convertToFormat(QtFormat(value));
    if (converted.isNull())
        throw EOutOfResources::ForBitmap(Width(), Height());
    FImage = converted;
    Changed();
}

std::uint8_t *TBitmap::ScanLine(int row)
{
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    // The number changes when the pointer is handed out, not when it is written through, and
    // OnChange is not called; later writes need a fresh ScanLine call to be noticed.
    FGeneration = NextGeneration();
    return FImage.scanLine(row);
}

const std::uint8_t *TBitmap::ScanLine(int row) const
{
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    return FImage.constScanLine(row);
}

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

void TBitmap::LoadFromData(const QByteArray &data, std::int64_t maxPixels)
{
    SetImage(DecodeBitmapFile(data, maxPixels));
}

QByteArray TBitmap::SaveToData() const
{
    return EncodeBitmapFile(FImage);
}

std::uint64_t TBitmap::NextGeneration()
{
    // Bitmaps are made on any thread.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void TBitmap::Changed()
{
    // Set before the call, so that a handler reading Generation sees the new value.
    FGeneration = NextGeneration();
    if (OnChange)
        OnChange();
}

int TBitmap::Width() const
{
    return FImage.width();
}

int TBitmap::Height() const
{
    return FImage.height();
}

void TBitmap::SetWidth(int value)
{
    // Takes FHeight because Height() is 0 without an image: on an empty bitmap SetWidth(10)
    // remembers 10, and SetHeight(5) then makes 10 x 5.
    SetSize(value, FHeight);
}

void TBitmap::SetHeight(int value)
{
    SetSize(FWidth, value);
}

bool TBitmap::Empty() const
{
    return FImage.isNull();
}

bool TBitmap::HandleAllocated() const
{
    return !FImage.isNull();
}

TCanvas *TBitmap::Canvas()
{
    return &FCanvas;
}

const TCanvas *TBitmap::Canvas() const
{
    return &FCanvas;
}

const QImage &TBitmap::Image() const
{
    return FImage;
}

std::uint64_t TBitmap::Generation() const
{
    return FGeneration;
}

} // namespace Tessamar
