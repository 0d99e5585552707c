#pragma once
// Writing colours into 24-bit pixel memory (blue, green, red).

#include "Color.h"

#include <cstdint>

class QImage;

namespace Tessamar {

// Writes the colour into count pixels from row on. Inline: the quarter turn
// writes single border pixels with it.
inline void FillPixels24(std::uint8_t *row, int count, TColor color)
{
    for (int x = 0; x < count; ++x) {
        row[3 * x] = static_cast<std::uint8_t>(GetBValue(color));
        row[3 * x + 1] = static_cast<std::uint8_t>(GetGValue(color));
        row[3 * x + 2] = static_cast<std::uint8_t>(GetRValue(color));
    }
}
// Sets every pixel of a 24-bit image (QImage::Format_BGR888) to the colour.
void FillImage24(QImage &image, TColor color);

} // namespace Tessamar
