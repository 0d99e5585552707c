#pragma once
/// \file
/// Colours as 0x00BBGGRR values, the layout stored descriptions use.

#include <QColor>

#include <cstdint>

namespace Tessamar {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGB(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr unsigned GetRValue(TColor color)
{
    return color & 0xFF;
}
constexpr unsigned GetGValue(TColor color)
{
    return (color >> 8) & 0xFF;
}
constexpr unsigned GetBValue(TColor color)
{
    return (color >> 16) & 0xFF;
}

inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                  static_cast<int>(GetBValue(color)));
}

inline TColor FromQColor(const QColor &color)
{
    return RGB(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
               static_cast<unsigned>(color.blue()));
}

} // namespace Tessamar
