/*
 * Converts BMP data to a QImage and back. DecodeBitmapFile has the header parsed into a Header,
 * allocates the image within the size limits, loads a colour table for 8 bits or fewer, then
 * decodes the rows as plain or run-length data. That order matters, since the later steps compute
 * with the dimensions, offsets and masks that ReadHeader has checked or filled in. File bytes are
 * reached through Reader, which raises EInvalidGraphic for a range outside the data.
 * EncodeBitmapFile writes uncompressed pixels only, 24-bit or, for images with alpha, 32-bit with
 * masks.
 */
#include "BitmapFile.h"

#include "Exceptions.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessamar {

namespace {
constexpr std::int64_t FileHeaderSize = 14;
constexpr std::int64_t CoreHeaderSize = 12;
constexpr std::int64_t InfoHeaderSize = 40;
constexpr std::int64_t V4HeaderSize = 108;

// The values are those stored in the header's compression field, so the raw 32-bit number can be
// compared with them directly.
enum Compression : std::uint32_t { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// Callers rely on this not returning: they go straight on to use the range or field they have just
// tested.
[[noreturn]] void NotABitmap()
{
    throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
}

// Reads little-endian fields of the data, refusing to read past its end.
class Reader
{
public:
    // Keeps a bare pointer into the array, which must outlive the reader and stay unmodified.
    explicit Reader(const QByteArray &data)
        : FData(reinterpret_cast<const std::uint8_t *>(data.constData())), FSize(data.size())
    {}
    std::int64_t Size() const { return FSize; }
    bool Holds(std::int64_t offset, std::int64_t count) const
    {
        // Compares with the room left instead of adding offset and count, so the sum cannot
        // overflow. With 64 bytes, offset 60 and count 8 fail because only 4 remain.
        return offset >= 0 && count >= 0 && offset <= FSize && count <= FSize - offset;
    }
    const std::uint8_t *At(std::int64_t offset, std::int64_t count) const
    {
        if (!Holds(offset, count))
            NotABitmap();
        return FData + offset;
    }
    std::uint16_t U16(std::int64_t offset) const { return qFromLittleEndian<std::uint16_t>(At(offset, 2)); }
    std::uint32_t U32(std::int64_t offset) const { return qFromLittleEndian<std::uint32_t>(At(offset, 4)); }
    std::int32_t I32(std::int64_t offset) const { return qFromLittleEndian<std::int32_t>(At(offset, 4)); }

private:
    const std::uint8_t *FData;
    std::int64_t FSize;
};

// One colour channel of a bit-field pixel: where it lies and how wide it is.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint64_t Max = 0;

    explicit Channel(std::uint32_t mask = 0) : Mask(mask)
    {
        if (mask == 0)
            return;
        while (((mask >> Shift) & 1U) == 0)
            ++Shift;
        // The mask 0x7C00 gives Shift 10 and Max 31. Max stays 0 only for an empty mask, which
        // Value turns away before it divides.
        Max = mask >> Shift;
    }
    // The channel's value scaled to 0..255 (fallback when the mask is empty).
    int Value(std::uint32_t pixel, int fallback) const
    {
        if (Mask == 0)
            return fallback;
        const std::uint64_t raw = (pixel & Mask) >> Shift;
        // Adding half of Max rounds to nearest: with Max 31, raw 16 gives (4080 + 15) / 31 = 132.
        // Raw holds a subset of the bits of Max, so the result never passes 255, even for a mask
        // with gaps; 64 bits leave room for the product.
        return static_cast<int>((raw * 255 + Max / 2) / Max);
    }
};

struct Header {
    std::int64_t Width = 0;
    std::int64_t Height = 0; // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    std::uint32_t Compression = Uncompressed;
    std::int64_t PixelOffset = 0;
    std::int64_t PaletteOffset = 0;
    std::int64_t PaletteEntries = 0;
    int PaletteEntrySize = 4;
    std::uint32_t Masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
};

Header ReadHeader(const Reader &file)
{
    // The extra 4 bytes cover the size field of the information header, which decides below how
    // the rest is laid out.
    if (!file.Holds(0, FileHeaderSize + 4) || std::memcmp(file.At(0, 2), "BM", 2) != 0)
        NotABitmap();
    Header header;
    header.PixelOffset = file.U32(10);
    const std::int64_t infoSize = file.U32(FileHeaderSize);
    const std::int64_t info = FileHeaderSize;
    std::int64_t afterHeader = info + infoSize;
    // The oldest layout has 16-bit dimensions, no compression field and palette entries of 3
    // bytes; its rows run bottom-up.
    if (infoSize == CoreHeaderSize) {
        header.Width = file.U16(info + 4);
        header.Height = file.U16(info + 6);
        if (file.U16(info + 8) != 1)
            NotABitmap();
        header.BitCount = file.U16(info + 10);
        header.PaletteEntrySize = 3;
        // The bit count is not validated until later, but it comes from an unsigned field, so the
        // shift stays within 0 to 8.
        if (header.BitCount <= 8)
            header.PaletteEntries = std::int64_t{1} << header.BitCount;
    } else if (infoSize == InfoHeaderSize || infoSize == 52 || infoSize == 56 || infoSize == V4HeaderSize
               || infoSize == 124) {
        header.Width = file.I32(info + 4);
        const std::int64_t height = file.I32(info + 8);
        header.TopDown = height < 0;
        // Negated in 64 bits, so the lowest 32-bit height, -2147483648, still has a positive
        // counterpart.
        header.Height = height < 0 ? -height : height;
        if (file.U16(info + 12) != 1)
            NotABitmap();
        header.BitCount = file.U16(info + 14);
        header.Compression = file.U32(info + 16);
        const std::int64_t used = file.U32(info + 32);
        if (header.BitCount <= 8)
            header.PaletteEntries = used == 0 ? std::int64_t{1} << header.BitCount : used;
        if (header.Compression == BitFields || header.Compression == AlphaBitFields) {
            // Masks follow a plain information header, or lie inside a longer one.
            const int maskCount = header.Compression == AlphaBitFields || infoSize >= 56 ? 4 : 3;
            // The masks start 40 bytes into the information header in either layout, so one offset
            // serves both. Only behind a 40-byte header do they push the palette back: three masks
            // move it from 54 to 66.
            for (int i = 0; i < maskCount; ++i)
                header.Masks[i] = file.U32(info + InfoHeaderSize + 4 * i);
            if (infoSize == InfoHeaderSize)
                afterHeader += 4 * maskCount;
        } else if (infoSize >= 56 && header.BitCount == 32 && header.Compression == Uncompressed) {
            // A longer header may carry an alpha mask for plain 32-bit pixels.
            header.Masks[3] = file.U32(info + InfoHeaderSize + 12);
        }
    } else {
        NotABitmap();
    }
    header.PaletteOffset = afterHeader;

    const int bits = header.BitCount;
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    // From here on width and height are positive and the bit count is one the row decoders handle;
    // Stride, Allocate and the palette shifts count on that.
    if (header.Width <= 0 || header.Height <= 0 || !(paletted || bits == 16 || bits == 24 || bits == 32))
        NotABitmap();
    switch (header.Compression) {
    case Uncompressed: break;
    case Rle8:
        if (bits != 8 || header.TopDown)
            NotABitmap();
        break;
    case Rle4:
        if (bits != 4 || header.TopDown)
            NotABitmap();
        break;
    case BitFields:
    case AlphaBitFields:
        if (bits != 16 && bits != 32)
            NotABitmap();
        break;
    default: NotABitmap();
    }
    // The pixels may not start inside the header. An offset equal to the file size passes: a
    // run-length picture then stays at index 0, while plain pixels fail the length test in
    // ReadUncompressed.
    if (header.PixelOffset < afterHeader || header.PixelOffset > file.Size())
        NotABitmap();
    if (paletted) {
        // Entries the file does not hold stay black; more than the pixels can name are never read.
        header.PaletteEntries = std::min<std::int64_t>(header.PaletteEntries, std::int64_t{1} << bits);
        // The palette has only the gap between header and pixels: 1024 bytes hold 256 entries of 4
        // bytes. As the pixel offset lies within the file, the entries counted here do too.
        const std::int64_t room = (header.PixelOffset - afterHeader) / header.PaletteEntrySize;
        header.PaletteEntries = std::min(header.PaletteEntries, room);
    } else {
        header.PaletteEntries = 0;
    }
    // Plain 16-bit pixels have 5 bits for each colour with the top bit unused. For plain 32-bit
    // pixels the alpha mask read above is left as it is.
    if (header.Compression == Uncompressed && bits == 16) {
        header.Masks[0] = 0x7C00;
        header.Masks[1] = 0x03E0;
        header.Masks[2] = 0x001F;
    } else if (header.Compression == Uncompressed && bits == 32) {
        header.Masks[0] = 0x00FF0000;
        header.Masks[1] = 0x0000FF00;
        header.Masks[2] = 0x000000FF;
    }
    return header;
}

std::int64_t Stride(const Header &header)
{
    // Rows are padded to 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, or 16 bytes.
    return (header.Width * header.BitCount + 31) / 32 * 4;
}

QImage::Format FormatOf(const Header &header)
{
    // Pixels of 1 and 4 bits are widened to one index per byte. BGR888 has the file's own byte
    // order, so those rows can be copied whole.
    if (header.BitCount <= 8)
        return QImage::Format_Indexed8;
    if (header.BitCount == 24)
        return QImage::Format_BGR888;
    return header.Masks[3] != 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

QImage Allocate(const Header &header, std::int64_t maxPixels, std::int64_t dataSize)
{
    const std::int64_t pixels = header.Width * header.Height;
    const std::int64_t bytesPerPixel = header.BitCount == 24 ? 3 : header.BitCount <= 8 ? 1 : 4;
    // Checked before allocating, because a few bytes of run-length data can announce a huge
    // picture. A negative maxPixels lifts the caller's limit but not the one on decoded bytes,
    // which is divided rather than multiplying the pixel count. Pixels of 16 bits count as 4
    // bytes, their size once decoded.
    if ((maxPixels >= 0 && pixels > maxPixels) || pixels > MaxDecodedBytes / bytesPerPixel)
        throw EInvalidGraphic(QStringLiteral("Bitmap image is too large: %1 x %2 pixels from %3 bytes of data")
                                  .arg(header.Width)
                                  .arg(header.Height)
                                  .arg(dataSize));
    QImage image(static_cast<int>(header.Width), static_cast<int>(header.Height), FormatOf(header));
    if (image.isNull())
        throw EOutOfResources::ForBitmap(header.Width, header.Height);
    return image;
}

void ReadPalette(const Reader &file, const Header &header, QImage &image)
{
    // The table has an entry for each index the bit count can express, so a pixel naming a colour
    // the file lacks still finds black.
    QList<QRgb> colours(qsizetype{1} << header.BitCount, qRgb(0, 0, 0));
    for (std::int64_t i = 0; i < header.PaletteEntries; ++i) {
        const std::uint8_t *entry = file.At(header.PaletteOffset + i * header.PaletteEntrySize, 3);
        // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored.
        colours[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(colours);
}

// The image row that file row `row` (0 = first stored) fills.
int ImageRow(const Header &header, std::int64_t row)
{
    // Bottom-up files store the lowest row first: with 10 rows, file row 0 fills image row 9.
    return static_cast<int>(header.TopDown ? row : header.Height - 1 - row);
}

void ReadUncompressed(const Reader &file, const Header &header, QImage &image)
{
    const std::int64_t stride = Stride(header);
    // The whole pixel area is checked before the first row, so a truncated file is refused instead
    // of giving a partly filled image.
    if (!file.Holds(header.PixelOffset, stride * header.Height))
        NotABitmap();
    const int width = static_cast<int>(header.Width);
    const Channel red(header.Masks[0]), green(header.Masks[1]), blue(header.Masks[2]), alpha(header.Masks[3]);
    for (std::int64_t row = 0; row < header.Height; ++row) {
        const std::uint8_t *in = file.At(header.PixelOffset + row * stride, stride);
        std::uint8_t *out = image.scanLine(ImageRow(header, row));
        switch (header.BitCount) {
        case 1:
        case 4:
        case 8: {
            const int bits = header.BitCount;
            const int perByte = 8 / bits;
            const int mask = (1 << bits) - 1;
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits: with 4 bits x = 0 shifts by 4 and x
                // = 1 by 0, with 1 bit x = 0 shifts by 7.
                const int shift = 8 - bits * (x % perByte + 1);
                out[x] = static_cast<std::uint8_t>((in[x / perByte] >> shift) & mask);
            }
            break;
        }
        case 24: std::memcpy(out, in, static_cast<std::size_t>(width) * 3); break;
        default: {
            auto *pixels = reinterpret_cast<QRgb *>(out);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t value = header.BitCount == 16 ? qFromLittleEndian<std::uint16_t>(in + 2 * x)
                                                                  : qFromLittleEndian<std::uint32_t>(in + 4 * x);
                // An empty colour mask gives 0, but an empty alpha mask gives 255, so pixels
                // without alpha come out opaque.
                pixels[x] =
                    qRgba(red.Value(value, 0), green.Value(value, 0), blue.Value(value, 0), alpha.Value(value, 255));
            }
            break;
        }
        }
    }
}

// Run-length streams. The picture starts as colour index 0 everywhere; the
// stream paints over it until its end-of-picture mark or the end of the data.
void ReadRunLength(const Reader &file, const Header &header, QImage &image)
{
    image.fill(0);
    const bool fourBits = header.Compression == Rle4;
    const std::int64_t width = header.Width;
    std::int64_t x = 0;
    std::int64_t row = 0; // counted from the bottom
    std::int64_t at = header.PixelOffset;
    const std::int64_t end = file.Size();
    auto put = [&](std::uint8_t index) {
        if (x < width && row < header.Height)
            image.scanLine(ImageRow(header, row))[x] = index;
        ++x;
    };
    // A command takes two bytes. Running out of data or rows ends the picture quietly, keeping
    // what has been painted.
    while (at + 2 <= end && row < header.Height) {
        const std::uint8_t count = *file.At(at, 1);
        const std::uint8_t value = *file.At(at + 1, 1);
        at += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its byte: count 5 with 0x1A paints 1, A, 1,
            // A, 1. A run stops at the right edge and does not wrap, as only the end-of-line and
            // skip codes change the row.
            for (int i = 0; i < count && x < width; ++i)
                put(fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++row;
            break;
        case 1: // end of picture
            return;
        case 2: // skip right and up
            if (at + 2 > end)
                return;
            // A skip may land past the right edge, where nothing is painted until an end of line
            // resets x; one past the last row ends the loop.
            x += *file.At(at, 1);
            row += *file.At(at + 1, 1);
            at += 2;
            break;
        default: { // a run of literal pixels, padded to a whole word
            const std::int64_t bytes = fourBits ? (value + 1) / 2 : value;
            // A literal run cut short by the end of the data still paints the pixels whose bytes
            // are there.
            const std::int64_t available = std::min(bytes, end - at);
            const std::uint8_t *literal = file.At(at, available);
            for (int i = 0; i < value && x < width; ++i) {
                const std::int64_t byte = fourBits ? i / 2 : i;
                if (byte >= available)
                    return;
                put(fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? literal[byte] >> 4 : literal[byte] & 0x0F)
                             : literal[byte]);
            }
            // Advances by the stored length, not by the pixels painted, so a run clipped at the
            // right edge leaves the stream in step. Five 4-bit pixels take 3 bytes and 1 of
            // padding. This may pass the end, which the loop condition catches.
            at += bytes + (bytes % 2);
            break;
        }
        }
    }
}

// Goes through a byte buffer so that the file comes out little-endian on any host.
void PutU16(QByteArray &out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutU32(QByteArray &out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
} // namespace

QImage DecodeBitmapFile(const QByteArray &data, std::int64_t maxPixels)
{
    const Reader file(data);
    const Header header = ReadHeader(file);
    QImage image = Allocate(header, maxPixels, file.Size());
    if (header.BitCount <= 8)
        ReadPalette(file, header, image);
    // Bit-field files take the plain path as well, since only their masks set them apart.
    if (header.Compression == Rle8 || header.Compression == Rle4)
        ReadRunLength(file, header, image);
    else
        ReadUncompressed(file, header, image);
    return image;
}

// A null image gives an empty array, and a file size beyond 31 bits raises EOutOfResources before
// any memory is reserved.
QByteArray EncodeBitmapFile(const QImage &image)
{
    QByteArray out;
    if (image.isNull())
        return out;
    const bool alpha = image.hasAlphaChannel();
    // Reducing each image to one of two formats leaves just two row layouts to write below.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    const std::int64_t width = pixels.width();
    const std::int64_t height = pixels.height();
    const std::int64_t bytesPerPixel = alpha ? 4 : 3;
    const std::int64_t stride = (width * bytesPerPixel + 3) / 4 * 4;
    const std::int64_t infoSize = alpha ? V4HeaderSize : InfoHeaderSize;
    // The pixels follow the header directly, at 14 + 40 = 54 or, with alpha, at 14 + 108 = 122.
    const std::int64_t offset = FileHeaderSize + infoSize;
    const std::int64_t fileSize = offset + stride * height;
    if (fileSize > std::int64_t{0x7FFFFFFF})
        throw EOutOfResources::ForBitmap(width, height);
    out.reserve(static_cast<qsizetype>(fileSize));
    out.append("BM", 2);
    PutU32(out, static_cast<std::uint32_t>(fileSize));
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, static_cast<std::uint32_t>(infoSize));
    PutU32(out, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as bottom-up, so the row loop below has to start from the
    // last one.
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(bytesPerPixel * 8));
    // Alpha needs bit fields, because the masks that follow are what tell a reader, ReadHeader
    // included, where the alpha channel lies.
    PutU32(out, alpha ? BitFields : Uncompressed);
    PutU32(out, static_cast<std::uint32_t>(stride * height));
    PutU32(out, 0); // no resolution
    PutU32(out, 0);
    PutU32(out, 0); // no colour table
    PutU32(out, 0);
    if (alpha) {
        PutU32(out, 0x00FF0000);
        PutU32(out, 0x0000FF00);
        PutU32(out, 0x000000FF);
        PutU32(out, 0xFF000000);
        PutU32(out, 0x73524742);                                     // sRGB
        // The 40 bytes of basic fields, 16 of masks and 4 of colour space make 60; zeros fill the
        // header up to the 108 bytes announced in its size field.
        out.append(static_cast<qsizetype>(V4HeaderSize - 60), '\0'); // end points and gamma: unused
    }
    // Brings each row up to the stride: 5 pixels of 24 bits are 15 bytes and need 1 more. Rows of
    // 32-bit pixels need none.
    const QByteArray padding(static_cast<int>(stride - width * bytesPerPixel), '\0');
    for (std::int64_t row = height - 1; row >= 0; --row) {
        const uchar *line = pixels.constScanLine(static_cast<int>(row));
        if (alpha) {
            // ARGB32 words, stored little-endian: blue, green, red, alpha.
            for (std::int64_t x = 0; x < width; ++x)
                PutU32(out, reinterpret_cast<const QRgb *>(line)[x]);
        } else {
            out.append(reinterpret_cast<const char *>(line), static_cast<int>(width * 3));
        }
        out.append(padding);
    }
    return out;
}

} // namespace Tessamar
