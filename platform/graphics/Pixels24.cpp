/*
 * Fills an image by writing its top row pixel by pixel and copying those bytes into the rows
 * below.
 */
#include "Pixels24.h"

#include <QImage>

#include <cstring>

namespace Tessamar {

void FillImage24(QImage &image, TColor color)
{
    if (image.isNull())
        return;
    std::uint8_t *first = image.scanLine(0);
    FillPixels24(first, image.width(), color);
    const std::size_t bytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), first, bytes);
}

} // namespace Tessamar
