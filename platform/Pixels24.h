#pragma once
// Writing colours into 24-bit pixel memory (blue, green, red).

#include "Color.h"

#include <cstdint>

class QImage;

namespace Tessamar {

// Writes the colour into count pixels from row on.
void FillPixels24(std::uint8_t *row, int count, TColor color);
// Sets every pixel of a 24-bit image (QImage::Format_BGR888) to the colour.
void FillImage24(QImage &image, TColor color);

} // namespace Tessamar
