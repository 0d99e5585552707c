#include "GlyphRotation.h"

#include "Bitmap.h"

#include "Exceptions.h"
#include "ExtendedMath.h"
#include "Pixels24.h"
#include "QuarterTurn24.h"
#include "QuarterTurn32.h"
#include "TurnedPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Tessamar {

namespace GlyphRotation {

namespace {
constexpr int BytesPerPixel = 3;
constexpr int Margin = 8;
#if TESSAMAR_X87
constexpr long double TurnDegrees = 90.0L;
#endif

QImage NewWorkingImage(int width, int height)
{
    return TBitmap::NewImage(width, height, QImage::Format_BGR888);
}

bool OutsidePicture(const SourcePoint &point, int width, int height)
{
    const Extended zero(0);
    return point.X < zero || point.X > Extended(width) || point.Y < zero || point.Y > Extended(height);
}

// The first n in [first, end) for which offPicture(n) holds, or end; the
// predicate must hold for every n after one for which it holds.
template<class Predicate>
int FirstWhere(int first, int end, Predicate offPicture)
{
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (offPicture(middle))
            end = middle;
        else
            first = middle + 1;
    }
    return first;
}

} // namespace

Angle RightAngle()
{
#if TESSAMAR_X87
    // The x87 sine and cosine take a few hundred cycles: computed once.
    static const Angle angle = [] {
        Angle computed{};
        ExtendedMath::SinCos(TurnDegrees * ExtendedMath::DegToRad, computed.Sine, computed.Cosine);
        return computed;
    }();
    return angle;
#else
    // 90 degrees in radians lies 2.5e-20 above pi/2 in the extended format:
    // its sine rounds to 1 and its cosine is -2^-65.
    return {TExtended(1), TExtended::FromParts(true, TExtended::Bias - 65, TExtended::IntegerBit)};
#endif
}

namespace {
QSize ComputeDestinationSize(int width, int height)
{
#if !TESSAMAR_X87
    return QSize(height, width);
#else
    using namespace ExtendedMath;
    // 64-bit sum of squares: exact for every side a QImage can have.
    const std::int64_t squares = std::int64_t{width} * width + std::int64_t{height} * height;
    const long double diagonal = Sqrt(static_cast<long double>(squares));
    const long double theta = ArcTan(Divide(height, width)) * RadToDeg;
    const long double widthFactor = Sin(((TurnDegrees - TurnDegrees) + theta) * DegToRad);
    const long double heightFactor = Sin((TurnDegrees + theta) * DegToRad);
    return QSize(Round(widthFactor * diagonal), Round(heightFactor * diagonal));
#endif
}
} // namespace

QSize DestinationSize(int width, int height)
{
    // The arctangent and sines take longer than turning a small picture, and
    // a slider turns the same two sizes back and forth: the last two sizes
    // are remembered.
    struct TKnown {
        QSize Picture;
        QSize Destination;
    };
    thread_local TKnown known[2];
    const QSize picture(width, height);
    for (const TKnown &each : known) {
        if (each.Picture == picture && !picture.isEmpty())
            return each.Destination;
    }
    known[1] = known[0];
    known[0] = {picture, ComputeDestinationSize(width, height)};
    return known[0].Destination;
}

SourcePoint MapToSource(int x, int y, int cxD, int cyD, int cxS, int cyS, Angle angle)
{
    const Extended dx = Extended(x) - Extended(cxD);
    const Extended dy = Extended(y) - Extended(cyD);
    SourcePoint point{};
    point.X = ((dx * angle.Cosine) - (dy * angle.Sine)) + Extended(cxS);
    point.Y = ((dx * angle.Sine) + (dy * angle.Cosine)) + Extended(cyS);
    return point;
}

bool LiteralSource(int x, int y, int width, int height, QSize resultSize, int &column, int &row)
{
    const SourcePoint point =
        MapToSource(x, y, resultSize.width() / 2, resultSize.height() / 2, width / 2, height / 2, RightAngle());
    if (OutsidePicture(point, width, height))
        return false;
    try {
        row = ExtendedMath::Round(point.Y);
        column = ExtendedMath::Round(point.X);
    } catch (const EMathError &) {
        // A point that cannot be read keeps the background colour.
        return false;
    }
    return row >= 0 && row < height + Margin && column >= 0 && column < width + Margin;
}

QImage TurnLiteral(const QImage &picture, TColor background)
{
    const int width = picture.width();
    const int height = picture.height();

    QImage source = NewWorkingImage(width + Margin, height + Margin);
    FillImage24(source, background);
    for (int row = 0; row < height; ++row)
        std::memcpy(source.scanLine(row), picture.constScanLine(row), static_cast<std::size_t>(width) * BytesPerPixel);

    const QSize size = DestinationSize(width, height);
    QImage result = NewWorkingImage(size.width(), size.height());
    FillImage24(result, background);

    for (int y = 0; y < result.height(); ++y) {
        std::uint8_t *line = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            int column = 0;
            int row = 0;
            if (LiteralSource(x, y, width, height, size, column, row))
                std::memcpy(line + BytesPerPixel * x, source.constScanLine(row) + BytesPerPixel * column,
                            BytesPerPixel);
        }
    }
    return result;
}

namespace {
// The smallest power of two above m, and 0 for 0; kept within int.
std::int64_t PowerAbove(int m)
{
    std::int64_t power = 1;
    while (m > 0 && power <= m)
        power *= 2;
    return m == 0 ? 0 : power;
}
} // namespace

TBorders Borders(int width, int height)
{
    const std::int64_t left = std::int64_t{width / 2} + PowerAbove(height / 2) + 1;
    const std::int64_t bottom = std::int64_t{height / 2} + PowerAbove(width / 2) + 1;
    return {static_cast<int>(std::min<std::int64_t>(width, left)),
            width % 2 == 1 ? static_cast<int>(std::min<std::int64_t>(height, bottom)) : height};
}

TBorders EvaluatedBorders(int width, int height)
{
    // The result is h x w, centred at (h/2, w/2); the picture at (w/2, h/2).
    const Angle angle = RightAngle();
    auto point = [&](int x, int y) { return MapToSource(x, y, height / 2, width / 2, width / 2, height / 2, angle); };
    const Extended zero(0);
    const int left = FirstWhere(width / 2 + 1, width, [&](int y) { return point(0, y).Y < zero; });
    const int bottom = width % 2 == 1
                           ? FirstWhere(height / 2 + 1, height, [&](int x) { return point(x, width - 1).X < zero; })
                           : height;
    return {left, bottom};
}

namespace {
// The pixels of 24-bit pictures: three bytes each, the background colour
// where the turn leaves the picture.
struct TPixels24 {
    static constexpr int Bytes = 3;
    TColor Background;
    QImage NewResult(int width, int height) const { return NewWorkingImage(width, height); }
    void Fill(std::uint8_t *pixel, int count) const { FillPixels24(pixel, count, Background); }
    static void Transpose(const QuarterTurn24::TImageView &view) { QuarterTurn24::TransposeInner(view); }
};

// The pixels of 32-bit pictures with alpha: four bytes each, fully
// transparent where the turn leaves the picture.
struct TPixels32 {
    static constexpr int Bytes = 4;
    QImage::Format Format;
    QImage NewResult(int width, int height) const { return TBitmap::NewImage(width, height, Format); }
    void Fill(std::uint8_t *pixel, int count) const { std::memset(pixel, 0, std::size_t{Bytes} * count); }
    static void Transpose(const QuarterTurn24::TImageView &view) { QuarterTurn32::TransposeInner(view); }
};

// The turn for pixels of either kind: every pixel a plain transpose except
// where the borders leave the picture.
template<class Pixels>
QImage TurnPixels(const QImage &picture, const Pixels &pixels)
{
    constexpr int BytesPerPixel = Pixels::Bytes;
    const int width = picture.width();
    const int height = picture.height();
    QImage result = pixels.NewResult(height, width);

    const int columnBase = 2 * (width / 2);
    const TBorders borders = Borders(width, height);
    const std::uint8_t *source = picture.constBits();
    const qsizetype sourceStride = picture.bytesPerLine();
    std::uint8_t *target = result.bits();
    const qsizetype targetStride = result.bytesPerLine();
    auto pixel = [&](int x, int y) { return target + y * targetStride + BytesPerPixel * x; };
    auto copy = [&](int x, int y, int column, int row) {
        std::memcpy(pixel(x, y), source + row * sourceStride + BytesPerPixel * column, BytesPerPixel);
    };

    // Left column: the picture's top row, as far as the cosine term lets
    // the mapped row stay on the picture.
    const int firstOffLeft = borders.FirstOffLeft;
    // The transposition takes the left column along, from row 1 on, as far
    // as it shows the picture and the inner rows go: its rows are at hand
    // there. A picture one row high has no inner pixels to go along with.
    const int leftAlong = height > 1 ? std::clamp(firstOffLeft, 1, std::max(width - 1, 1)) : 1;
    Pixels::Transpose(
        {picture.constBits(), picture.bytesPerLine(), width, height, result.bits(), result.bytesPerLine(), leftAlong});
    // The pixel that fills, as bytes, copied down the column below.
    std::uint8_t fill[BytesPerPixel];
    pixels.Fill(fill, 1);
    // Row 0 of an even-width picture maps to the margin (column w).
    if (firstOffLeft > 0 && columnBase < width)
        copy(0, 0, columnBase, 0);
    else
        std::memcpy(pixel(0, 0), fill, BytesPerPixel);
    // Then the rows the transposition left: the picture's top row while it
    // shows, the fill after.
    int row = leftAlong;
    for (; row < std::min(firstOffLeft, width); ++row)
        copy(0, row, columnBase - row, 0);
    for (; row < width; ++row)
        std::memcpy(pixel(0, row), fill, BytesPerPixel);
    // Top row: the picture's last column, or the margin for an even width. A
    // picture one pixel wide has only the bottom row.
    if (width > 1 && height > 1) {
        if (width % 2 == 0)
            pixels.Fill(pixel(1, 0), height - 1);
        else
            for (int x = 1; x < height; ++x)
                copy(x, 0, columnBase, x);
    }
    // Bottom row: for an odd width the picture's column 0, as far as the
    // cosine term lets the mapped column stay on the picture; for an even
    // width its column 1.
    if (height > 1) {
        const int y = width - 1;
        const int firstOffBottom = std::max(borders.FirstOffBottom, 1);
        for (int x = 1; x < firstOffBottom; ++x)
            copy(x, y, columnBase - y, x);
        pixels.Fill(pixel(firstOffBottom, y), height - firstOffBottom);
    }
    return result;
}

} // namespace

QImage Turn(const QImage &picture, TColor background)
{
    return TurnPixels(picture, TPixels24{background});
}

TColor BackgroundColor(const TBitmap &picture)
{
    const int bottom = picture.Height() - 1;
    if (picture.PixelFormat() == pf24bit)
        return picture.Canvas()->Pixel(0, bottom);
    // Any other picture: its bottom-left pixel as it draws onto a 24-bit bitmap.
    TBitmap probe;
    probe.SetPixelFormat(pf24bit);
    probe.SetSize(1, 1);
    probe.Canvas()->Draw(0, -bottom, picture);
    return probe.Canvas()->Pixel(0, 0);
}

bool UsesTransparency(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return false;
    const QImage words =
        picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied
            ? picture
            : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < words.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(words.constScanLine(y));
        if (!std::all_of(line, line + words.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return true;
    }
    return false;
}

QImage TurnWithAlpha(const QImage &picture)
{
    const QImage::Format format = picture.format() == QImage::Format_ARGB32_Premultiplied
                                      ? QImage::Format_ARGB32_Premultiplied
                                      : QImage::Format_ARGB32;
    // Moved word by word into the one result: no copy of the picture on the
    // way, whatever its size.
    const QImage words = picture.format() == format ? picture : picture.convertToFormat(format);
    return TurnPixels(words, TPixels32{format});
}

namespace {
QImage TurnOpaqueOrAlpha(const TBitmap &picture)
{
    if (UsesTransparency(picture.Image()))
        return TurnWithAlpha(picture.Image());
    const int height = picture.Height();

    const TColor background = BackgroundColor(picture);

    // The turn copies 24-bit pixels only: any other picture is first drawn
    // over the background colour.
    QImage source = picture.Image();
    if (picture.PixelFormat() != pf24bit) {
        TBitmap copy;
        copy.SetPixelFormat(pf24bit);
        copy.SetSize(picture.Width(), height);
        copy.Canvas()->Brush().Color = background;
        copy.Canvas()->Brush().Style = bsSolid;
        copy.Canvas()->FillRect(copy.Canvas()->ClipRect());
        copy.Canvas()->Draw(0, 0, picture);
        source = copy.Image();
    }
    return Turn(source, background);
}
} // namespace

namespace {
QImage TurnUnremembered(const TBitmap &picture)
{
    const qreal ratio = picture.Image().devicePixelRatio();
    if (ratio == 1.0)
        return TurnOpaqueOrAlpha(picture);
    // The alpha turn moves pixels whatever their ratio.
    if (UsesTransparency(picture.Image())) {
        QImage turned = TurnWithAlpha(picture.Image());
        turned.setDevicePixelRatio(ratio);
        return turned;
    }
    // The turn works on pixels: drawn at its ratio, a high-density picture
    // would shrink on the way.
    QImage pixels = picture.Image();
    pixels.setDevicePixelRatio(1.0);
    TBitmap plain;
    plain.SetImage(pixels);
    QImage turned = TurnOpaqueOrAlpha(plain);
    turned.setDevicePixelRatio(ratio);
    return turned;
}
} // namespace

QImage TurnPicture(const TBitmap &picture)
{
    return TurnedPictures::Turned(picture.Image(), [&picture] { return TurnUnremembered(picture); });
}

} // namespace GlyphRotation

} // namespace Tessamar
