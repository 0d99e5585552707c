#pragma once
// Bitmap files (.bmp) read and written without trusting the file: every
// size is checked in 64 bits before anything is allocated, and every pixel of
// a decoded picture comes either from the file or from a defined fill.
//
// Read: the 12-byte core header and the 40-, 52-, 56-, 108- and 124-byte
// information headers; 1, 4 and 8 bits per pixel with a colour table, 16, 24
// and 32 bits; uncompressed, run-length encoded (8 and 4 bits) and bit-field
// pixels, with alpha where the file has an alpha mask.
// - An uncompressed file must hold all of its rows.
// - A run-length stream may leave pixels out by the format's own rules (end
//   of line, end of picture, a skip) or stop early; those pixels are colour
//   index 0 of the picture's colour table.
// - A colour index beyond the file's colour table is black.
// Written: 24 bits per pixel for opaque pictures, 32 bits with an alpha mask
// for pictures with alpha.

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace Tessamar {

// The largest picture a bitmap file may decode to, in bytes of decoded
// pixels, whatever it claims: the allocation limit of Qt's image readers.
constexpr std::int64_t MaxDecodedBytes = std::int64_t{256} * 1024 * 1024;

// Decodes a complete bitmap file: BGR888 for 24 bits, Indexed8 for pictures
// with a colour table, RGB32 or ARGB32 for 16 and 32 bits. A picture of more
// than maxPixels pixels (when maxPixels >= 0) is refused. Raises
// EInvalidGraphic "Bitmap image is not valid" for anything that is not such
// a file, and EInvalidGraphic naming the sizes for a picture too large.
QImage DecodeBitmapFile(const QByteArray &data, std::int64_t maxPixels = -1);

// A complete bitmap file of the image; empty for a null image.
QByteArray EncodeBitmapFile(const QImage &image);

} // namespace Tessamar
