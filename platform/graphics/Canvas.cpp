/*
 * Draws into the image of the owning bitmap, which the canvas reaches as a friend and does not
 * own. Each drawing operation clips to the image, copies bytes directly when the formats are
 * 24-bit and leaves the rest to QPainter, then calls the bitmap's Changed; one that touches no
 * pixel returns before that.
 */
#include "Canvas.h"

#include "Bitmap.h"
#include "Pixels24.h"

#include <QPainter>

#include <cstring>

namespace Tessamar {

namespace {
constexpr int BytesPerPixel = 3;
} // namespace

QRect TCanvas::ClipRect() const
{
    return FBitmap->FImage.rect();
}

void TCanvas::FillRect(const QRect &rect)
{
    QImage &image = FBitmap->FImage;
    const QRect area = rect & image.rect();
    if (area.isEmpty() || FBrush.Style == bsClear)
        return;
    if (image.format() == QImage::Format_BGR888) {
        const int left = area.left() * BytesPerPixel;
        const std::size_t bytes = static_cast<std::size_t>(area.width()) * BytesPerPixel;
        // Only the top row is filled by colour; the others are copied from it. This first scanLine
        // call already detaches shared pixels, so the pointer stays valid through the loop.
        std::uint8_t *first = image.scanLine(area.top()) + left;
        FillPixels24(first, area.width(), FBrush.Color);
        for (int y = area.top() + 1; y <= area.bottom(); ++y)
            std::memcpy(image.scanLine(y) + left, first, bytes);
    } else {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, ToQColor(FBrush.Color));
    }
    FBitmap->Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap &graphic)
{
    QImage &image = FBitmap->FImage;
    const QImage &source = graphic.Image();
    if (image.isNull() || source.isNull())
        return;
    if (image.format() == QImage::Format_BGR888 && source.format() == QImage::Format_BGR888) {
        const QRect area = QRect(x, y, source.width(), source.height()) & image.rect();
        if (area.isEmpty())
            return;
        const std::size_t bytes = static_cast<std::size_t>(area.width()) * BytesPerPixel;
        // Clipping on the left or top skips source pixels: with x = -2 the area starts at 0, so
        // each row is read from (0 + 2) * 3 = 6 bytes in.
        for (int row = area.top(); row <= area.bottom(); ++row)
            std::memcpy(image.scanLine(row) + area.left() * BytesPerPixel,
                        source.constScanLine(row - y) + (area.left() - x) * BytesPerPixel, bytes);
    } else {
        QPainter painter(&image);
        painter.drawImage(x, y, source);
    }
    FBitmap->Changed();
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage &image = FBitmap->FImage;
    if (!image.rect().contains(x, y))
        return clBlack;
    if (image.format() == QImage::Format_BGR888) {
        const std::uint8_t *pixel = image.constScanLine(y) + BytesPerPixel * x;
        // Bytes lie blue, green, red: 10, 20, 30 become RGB(30, 20, 10), which is 0x0A141E.
        return RGB(pixel[2], pixel[1], pixel[0]);
    }
    const QRgb rgb = image.pixel(x, y);
    return RGB(static_cast<unsigned>(qRed(rgb)), static_cast<unsigned>(qGreen(rgb)), static_cast<unsigned>(qBlue(rgb)));
}

TBrush &TCanvas::Brush()
{
    return FBrush;
}

} // namespace Tessamar
