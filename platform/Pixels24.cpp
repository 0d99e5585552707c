/*
 * Fills 24-bit pixel memory with one colour. A row is written pixel by pixel, and an image builds
 * its first row that way and copies it over the rest.
 */
#include "Pixels24.h"

#include <QImage>

#include <cstring>

namespace Tessamar {

void FillPixels24(std::uint8_t *row, int count, TColor color)
{
    for (int x = 0; x < count; ++x) {
        row[3 * x] = static_cast<std::uint8_t>(GetBValue(color));
        row[3 * x + 1] = static_cast<std::uint8_t>(GetGValue(color));
        row[3 * x + 2] = static_cast<std::uint8_t>(GetRValue(color));
    }
}

void FillImage24(QImage &image, TColor color)
{
    if (image.isNull())
        return;
    std::uint8_t *first = image.scanLine(0);
    FillPixels24(first, image.width(), color);
    // Only the pixel bytes are copied, not the padding that ends a scan line: a row 5 pixels wide
    // has 15 bytes of pixels in a 16-byte line.
    const std::size_t bytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), first, bytes);
}

} // namespace Tessamar
