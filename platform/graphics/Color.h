#pragma once
/// \file
/// Colours as 0x00BBGGRR values, the layout stored descriptions use.

#include <QColor>

#include <cstdint>

namespace Tessamar {

/// A colour as one number: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;  ///< black
constexpr TColor clMaroon = 0x000080; ///< maroon (128, 0, 0)
constexpr TColor clGreen = 0x008000;  ///< green (0, 128, 0)
constexpr TColor clLime = 0x00FF00;   ///< lime (0, 255, 0)
constexpr TColor clWhite = 0xFFFFFF;  ///< white

/// The colour of those parts, each 0 to 255 (higher bits dropped).
constexpr TColor RGB(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
/// The red part, 0 to 255.
constexpr unsigned GetRValue(TColor color)
{
    return color & 0xFF;
}
/// The green part, 0 to 255.
constexpr unsigned GetGValue(TColor color)
{
    return (color >> 8) & 0xFF;
}
/// The blue part, 0 to 255.
constexpr unsigned GetBValue(TColor color)
{
    return (color >> 16) & 0xFF;
}

/// The same colour as Qt names it, opaque.
inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                  static_cast<int>(GetBValue(color)));
}

/// The colour of a QColor, its alpha dropped.
inline TColor FromQColor(const QColor &color)
{
    return RGB(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
               static_cast<unsigned>(color.blue()));
}

} // namespace Tessamar
