/*
 * Computes where frames lie in a picture, cuts rectangles out of it and clears a key colour.
 * frameRect builds on frameGrid and frameSize, and framesBounds on frameRect, all with the count
 * limited by frameCountOf, so they agree on the layout. Frame rectangles are in device-independent
 * pixels; cutOut converts such a rectangle to real pixels. Nothing is kept between calls.
 */
#include "PictureCuts.h"

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
int frameCountOf(const SliderSkin::Frames &frames)
{
    // At least 1, since the count and the grid derived from it serve as divisors below.
    return std::clamp(frames.count, 1, LargestFrameCount);
}

// A frame's size: as given, else the picture divided into the grid.
QSize frameSize(const SliderSkin::Frames &frames, QSize picture)
{
    // Width and height fall back separately. The division drops any remainder, so 100 pixels in 3
    // columns give frames 33 wide, and a grid finer than the picture still gives 1.
    const QSize grid = frameGrid(frames, picture);
    return QSize(frames.size.width() > 0 ? frames.size.width() : std::max(1, picture.width() / grid.width()),
                 frames.size.height() > 0 ? frames.size.height() : std::max(1, picture.height() / grid.height()));
}
} // namespace

QSize frameGrid(const SliderSkin::Frames &frames, QSize picture)
{
    const int count = frameCountOf(frames);
    // With no column count given, a picture wider than it is tall is one row of frames; a square
    // or taller one is a single column.
    const int columns = frames.columns > 0                   ? std::min(frames.columns, count)
                        : picture.width() > picture.height() ? count
                                                             : 1;
    // Rows are rounded up so that a partly filled last row counts: 10 frames in 4 columns make (10
    // + 3) / 4 = 3 rows.
    return QSize(columns, (count + columns - 1) / columns);
}

QRect frameRect(const SliderSkin::Frames &frames, QSize picture, int index)
{
    const int count = frameCountOf(frames);
    // The remainder of a negative number is negative in C++, so the count is added: with 5 frames,
    // index -1 becomes 4.
    index = ((index % count) + count) % count;
    const QSize grid = frameGrid(frames, picture);
    const QSize size = frameSize(frames, picture);
    const int strideAcross = frames.stride.width() > 0 ? frames.stride.width() : size.width();
    const int strideDown = frames.stride.height() > 0 ? frames.stride.height() : size.height();
    const bool alongRows = frames.order == Qt::Horizontal;
    // With 10 frames in 4 columns and 3 rows, index 5 is column 1, row 1 when counted along rows,
    // but column 1, row 2 when counted down columns.
    const int column = alongRows ? index % grid.width() : index / grid.height();
    const int row = alongRows ? index / grid.width() : index % grid.height();
    return QRect(QPoint(column * strideAcross, row * strideDown), size);
}

QRect framesBounds(const SliderSkin::Frames &frames, QSize picture)
{
    QRect bounds;
    // The last frame of each row and column bounds the grid, and the first stands at the origin.
    const int count = frameCountOf(frames);
    const QSize grid = frameGrid(frames, picture);
    // The list holds the ends of the first row and column and the starts of the last ones for both
    // frame orders, so the order needn't be tested here.
    const int corners[] = {0,
                           count - 1,
                           grid.width() - 1,
                           (grid.height() - 1) * grid.width(),
                           grid.height() - 1,
                           (grid.width() - 1) * grid.height()};
    // Clamped because frameRect would wrap an index past the end: with 5 frames in 4 columns, (4 -
    // 1) * 2 = 6 would become frame 1.
    for (const int index : corners)
        bounds |= frameRect(frames, picture, std::clamp(index, 0, count - 1));
    return bounds;
}

SliderSkin::Frames transposed(const SliderSkin::Frames &frames)
{
    SliderSkin::Frames upright = frames;
    upright.size = frames.size.transposed();
    upright.stride = frames.stride.transposed();
    return upright;
}

QImage cutOut(const QImage &picture, const QRect &rect)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels(QPoint(std::lround(rect.x() * ratio), std::lround(rect.y() * ratio)),
                       QSize(std::lround(rect.width() * ratio), std::lround(rect.height() * ratio)));
    // Compared after scaling, as picture.rect() is in real pixels too; a rectangle covering it all
    // needs no copy.
    if (pixels == picture.rect())
        return picture;
    QImage cut = picture.copy(pixels);
    cut.setDevicePixelRatio(ratio);
    return cut;
}

QImage keyedOutColour(const QImage &picture, QRgb key)
{
    if (picture.isNull())
        return picture;
    // Not premultiplied, so that a translucent pixel's colour is compared unscaled by its alpha.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = key & RGB_MASK;
    bool changed = false;
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == colour) {
                line[x] = 0;
                changed = true;
            }
        }
    }
    // Returning the original here spares it the change of format that a keyed picture gets.
    if (!changed)
        return picture;
    keyed.setDevicePixelRatio(picture.devicePixelRatio());
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace Tessamar
