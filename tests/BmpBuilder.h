#pragma once
// Hand-made bitmap files for the tests: any header field, any pixel bytes,
// so that broken and hostile files can be written as easily as good ones.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <vector>

struct BmpBuilder {
    std::uint32_t HeaderSize = 40;
    std::int32_t Width = 1;
    std::int32_t Height = 1;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint32_t> Masks; // written after a 40-byte header, or inside a longer one
    std::vector<std::uint32_t>
        Palette; // 0x00RRGGBB, written as blue, green, red (and a fourth byte unless the core header)
    QByteArray Pixels;
    // Overrides the offset of the pixels when not negative.
    std::int64_t PixelOffset = -1;

    static void U16(QByteArray &out, std::uint16_t value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    }
    static void U32(QByteArray &out, std::uint32_t value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    }

    QByteArray Build() const
    {
        QByteArray header;
        U32(header, HeaderSize);
        if (HeaderSize == 12) {
            U16(header, static_cast<std::uint16_t>(Width));
            U16(header, static_cast<std::uint16_t>(Height));
            U16(header, Planes);
            U16(header, BitCount);
        } else {
            U32(header, static_cast<std::uint32_t>(Width));
            U32(header, static_cast<std::uint32_t>(Height));
            U16(header, Planes);
            U16(header, BitCount);
            U32(header, Compression);
            U32(header, static_cast<std::uint32_t>(Pixels.size()));
            U32(header, 0);
            U32(header, 0);
            U32(header, ColorsUsed);
            U32(header, 0);
            for (std::uint32_t mask : Masks)
                U32(header, mask);
            while (header.size() < static_cast<int>(HeaderSize))
                header.append('\0');
        }
        for (std::uint32_t colour : Palette) {
            header.append(static_cast<char>(colour & 0xFF));
            header.append(static_cast<char>((colour >> 8) & 0xFF));
            header.append(static_cast<char>((colour >> 16) & 0xFF));
            if (HeaderSize != 12)
                header.append('\0');
        }
        QByteArray file("BM");
        const std::uint32_t offset =
            PixelOffset >= 0 ? static_cast<std::uint32_t>(PixelOffset) : static_cast<std::uint32_t>(14 + header.size());
        U32(file, static_cast<std::uint32_t>(14 + header.size() + Pixels.size()));
        U32(file, 0);
        U32(file, offset);
        return file + header + Pixels;
    }
};
