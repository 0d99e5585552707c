#pragma once
// Pictures for the tests: every pixel a different colour, so that a wrong
// source pixel can never pass for the right one.

#include "Bitmap.h"
#include "Color.h"

#include <QImage>

#include <cstdint>

using namespace Tessamar;

// Pixel (column, row) of a w x h picture gets the colour number row * w + column + 1.
inline QImage DistinctPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int row = 0; row < height; ++row) {
        std::uint8_t *line = image.scanLine(row);
        for (int column = 0; column < width; ++column) {
            const std::uint32_t value = (static_cast<std::uint32_t>(row) * width + column + 1) & 0xFFFFFF;
            line[3 * column] = static_cast<std::uint8_t>(value);
            line[3 * column + 1] = static_cast<std::uint8_t>(value >> 8);
            line[3 * column + 2] = static_cast<std::uint8_t>(value >> 16);
        }
    }
    return image;
}

inline TColor ColorAt(const QImage &image, int x, int y)
{
    const std::uint8_t *pixel = image.constScanLine(y) + 3 * x;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

inline TBitmap BitmapOf(const QImage &image)
{
    TBitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

inline TBitmap BitmapOfSize(int width, int height)
{
    return BitmapOf(DistinctPicture(width, height));
}
