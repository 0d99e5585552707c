/*
 * Turns a 24-bit picture by a quarter, working out for each result pixel which picture pixel lands
 * there. Turn copies the inside as a transpose and runs only the border pixels through
 * MapToSource, by way of SamplePoint. When DestinationSize does not give the swapped sides it
 * hands over to TurnLiteral, which maps each pixel and reads from a copy with a margin. Both work
 * on three bytes per pixel in blue, green, red order.
 */
#include "GlyphRotation.h"

#include "Exceptions.h"
#include "ExtendedMath.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace GlyphRotation {

namespace {
constexpr int BytesPerPixel = 3;
constexpr int Margin = 8;
constexpr long double TurnDegrees = 90.0L;

// The pixels start uninitialised, so the caller has to write every one of them. A side of zero
// also makes a null image and ends in the same exception.
QImage NewWorkingImage(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    if (image.isNull())
        throw EOutOfResources(QStringLiteral("Not enough memory for a %1 x %2 bitmap").arg(width).arg(height));
    return image;
}

// Writes the first row pixel by pixel and copies it over the others, leaving any padding at the
// row ends alone.
void Fill(QImage &image, TColor color)
{
    if (image.width() == 0)
        return;
    std::uint8_t *first = image.scanLine(0);
    for (int x = 0; x < image.width(); ++x) {
        first[BytesPerPixel * x] = static_cast<std::uint8_t>(GetBValue(color));
        first[BytesPerPixel * x + 1] = static_cast<std::uint8_t>(GetGValue(color));
        first[BytesPerPixel * x + 2] = static_cast<std::uint8_t>(GetRValue(color));
    }
    const std::size_t bytes = static_cast<std::size_t>(image.width()) * BytesPerPixel;
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), first, bytes);
}

void PutColor(std::uint8_t *pixel, TColor color)
{
    pixel[0] = static_cast<std::uint8_t>(GetBValue(color));
    pixel[1] = static_cast<std::uint8_t>(GetGValue(color));
    pixel[2] = static_cast<std::uint8_t>(GetRValue(color));
}

// The far edges count as inside: a point exactly at width or height passes, and the caller must
// handle an index one past the end. A point just below zero is outside, even though it would round
// to 0.
bool OutsidePicture(const SourcePoint &point, int width, int height)
{
    return point.X < 0 || point.X > width || point.Y < 0 || point.Y > height;
}

// One result pixel evaluated point by point; the column and row just past the
// picture are the margin and give the background colour.
void SamplePoint(const QImage &picture, std::uint8_t *target, int x, int y, int cxD, int cyD, Angle angle,
                 TColor background)
{
    const int width = picture.width();
    const int height = picture.height();
    const SourcePoint point = MapToSource(x, y, cxD, cyD, width / 2, height / 2, angle);
    if (OutsidePicture(point, width, height)) {
        PutColor(target, background);
        return;
    }
    const int column = ExtendedMath::Round(point.X);
    const int row = ExtendedMath::Round(point.Y);
    // The picture is read directly here, without a margin, so an index equal to width or height
    // must be caught before the copy.
    if (column >= width || row >= height)
        PutColor(target, background);
    else
        std::memcpy(target, picture.constScanLine(row) + BytesPerPixel * column, BytesPerPixel);
}

// Result pixel (x, y) is picture pixel (columnBase - y, x) for every x >= 1
// and 1 <= y <= w - 2. Tiles keep both images' rows in the cache.
void TransposeInner(const QImage &picture, QImage &result)
{
    constexpr int Tile = 32;
    const int width = picture.width();
    const int height = picture.height();
    // With sine 1 and a negligible cosine, MapToSource gives X = 2 * (w / 2) - y and Y = x. For w
    // = 5, row 1 takes column 3 and row 3 takes column 1; for w = 4, row 1 takes column 3 and row
    // 2 takes column 2.
    const int columnBase = 2 * (width / 2);
    const std::uint8_t *source = picture.constBits();
    const qsizetype sourceStride = picture.bytesPerLine();
    std::uint8_t *target = result.bits();
    const qsizetype targetStride = result.bytesPerLine();

    for (int y0 = 1; y0 <= width - 2; y0 += Tile) {
        const int y1 = std::min(y0 + Tile, width - 1);
        for (int x0 = 1; x0 < height; x0 += Tile) {
            const int x1 = std::min(x0 + Tile, height);
            for (int y = y0; y < y1; ++y) {
                std::uint8_t *out = target + y * targetStride + BytesPerPixel * x0;
                const std::uint8_t *in = source + x0 * sourceStride + BytesPerPixel * (columnBase - y);
                // One pixel to the right in the result is one row down in the picture, so the
                // source pointer advances by a whole stride.
                for (int x = x0; x < x1; ++x, out += BytesPerPixel, in += sourceStride) {
                    out[0] = in[0];
                    out[1] = in[1];
                    out[2] = in[2];
                }
            }
        }
    }
}
} // namespace

Angle RightAngle()
{
    Angle angle{};
    ExtendedMath::SinCos(TurnDegrees * ExtendedMath::DegToRad, angle.Sine, angle.Cosine);
    return angle;
}

QSize DestinationSize(int width, int height)
{
    using namespace ExtendedMath;
    // 64-bit sum of squares: exact for every side a QImage can have.
    const std::int64_t squares = std::int64_t{width} * width + std::int64_t{height} * height;
    const long double diagonal = Sqrt(static_cast<long double>(squares));
    const long double theta = ArcTan(Divide(height, width)) * RadToDeg;
    const long double widthFactor = Sin(((TurnDegrees - TurnDegrees) + theta) * DegToRad);
    const long double heightFactor = Sin((TurnDegrees + theta) * DegToRad);
    return QSize(Round(widthFactor * diagonal), Round(heightFactor * diagonal));
}

// Rotates the offset from the result's centre and then adds the picture's centre. Keep the
// grouping of the terms: another order can round differently and move a border point across zero,
// which decides between picture and background.
SourcePoint MapToSource(int x, int y, int cxD, int cyD, int cxS, int cyS, Angle angle)
{
    const long double dx = static_cast<long double>(x) - cxD;
    const long double dy = static_cast<long double>(y) - cyD;
    SourcePoint point{};
    point.X = ((dx * angle.Cosine) - (dy * angle.Sine)) + cxS;
    point.Y = ((dx * angle.Sine) + (dy * angle.Cosine)) + cyS;
    return point;
}

QImage TurnLiteral(const QImage &picture, TColor background)
{
    const int width = picture.width();
    const int height = picture.height();

    // The margin lies to the right of and below the picture, so a point that rounds to column
    // width or row height reads the background colour.
    QImage source = NewWorkingImage(width + Margin, height + Margin);
    Fill(source, background);
    for (int row = 0; row < height; ++row)
        std::memcpy(source.scanLine(row), picture.constScanLine(row), static_cast<std::size_t>(width) * BytesPerPixel);

    const QSize size = DestinationSize(width, height);
    QImage result = NewWorkingImage(size.width(), size.height());
    Fill(result, background);

    const int cxS = width / 2;
    const int cyS = height / 2;
    const int cxD = result.width() / 2;
    const int cyD = result.height() / 2;
    const Angle angle = RightAngle();
    for (int y = 0; y < result.height(); ++y) {
        std::uint8_t *line = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            const SourcePoint point = MapToSource(x, y, cxD, cyD, cxS, cyS, angle);
            if (OutsidePicture(point, width, height))
                continue;
            try {
                const int row = ExtendedMath::Round(point.Y);
                const int column = ExtendedMath::Round(point.X);
                if (row < 0 || row >= source.height() || column < 0 || column >= source.width())
                    continue;
                std::memcpy(line + BytesPerPixel * x, source.constScanLine(row) + BytesPerPixel * column,
                            BytesPerPixel);
            } catch (const EMathError &) {
                // A point that cannot be read keeps the background colour.
            }
        }
    }
    return result;
}

QImage Turn(const QImage &picture, TColor background)
{
    const int width = picture.width();
    const int height = picture.height();
    // The transpose and the centres below hold only for a result with the sides swapped.
    if (DestinationSize(width, height) != QSize(height, width))
        return TurnLiteral(picture, background);

    QImage result = NewWorkingImage(height, width);
    // This leaves the left column and the top and bottom rows unwritten; the sampling below has to
    // fill them.
    TransposeInner(picture, result);

    const int cxD = height / 2;
    const int cyD = width / 2;
    const Angle angle = RightAngle();
    auto sample = [&](int x, int y) {
        SamplePoint(picture, result.scanLine(y) + BytesPerPixel * x, x, y, cxD, cyD, angle, background);
    };
    // The left column (the picture's top row), the top row and the bottom row.
    for (int y = 0; y < width; ++y)
        sample(0, y);
    // Starts at 1 because the loop above has done the corners. In a picture one pixel wide the top
    // and bottom rows are the same, so it is sampled once.
    for (int x = 1; x < height; ++x) {
        // Row 0 maps to column 2 * (w / 2): for w = 5 that is column 4, the last one, but for w =
        // 4 it is one past the end and gives the background.
        sample(x, 0);
        if (width > 1)
            sample(x, width - 1);
    }
    return result;
}

} // namespace GlyphRotation
