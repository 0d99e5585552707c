/*
 * Turns the marks on a picture's one-pixel border into margins and strips that border off.
 * readNinePatch first turns away pictures with no interior, then has readRun scan the top, left,
 * bottom and right lines, and checks the four corners, which readRun skips. Only once all marks
 * are valid is the interior copied and each run converted by around into a pair of margins. Every
 * failure returns a default NinePatch, with the reason left in error.
 */
#include "NinePatch.h"

#include <cmath>

namespace Tessamar {

namespace {
// The marked run along one side of the border: its first and last pixel
// within the picture (without the border), or none.
struct MarkedRun {
    // A negative first means that the side has no mark; last counts only when first is set.
    int first = -1;
    int last = -1;
};

enum class Mark { Clear, Marked, Invalid };

Mark markOf(QRgb pixel)
{
    // Alpha alone decides what is clear, whatever the colour bits hold, while black that is only
    // partly opaque is Invalid.
    if (qAlpha(pixel) == 0)
        return Mark::Clear;
    if (pixel == qRgba(0, 0, 0, 255))
        return Mark::Marked;
    return Mark::Invalid;
}

// Reads the marks of the border's row `y` (horizontal) or column `x`.
bool readRun(const QImage &file, bool horizontal, int line, MarkedRun &run, QString &error)
{
    const int length = horizontal ? file.width() : file.height();
    // Both ends are left out because the corners belong to two lines at once.
    for (int i = 1; i < length - 1; ++i) {
        const int x = horizontal ? i : line;
        const int y = horizontal ? line : i;
        switch (markOf(file.pixel(x, y))) {
        case Mark::Clear: break;
        case Mark::Marked:
            // The border shifts positions by one, hence i - 1. A gap between marks doesn't end the
            // run, as last simply moves on to the next mark.
            if (run.first < 0)
                run.first = i - 1;
            run.last = i - 1;
            break;
        case Mark::Invalid:
            error = QStringLiteral("its border pixel at %1, %2 is neither black nor transparent").arg(x).arg(y);
            return false;
        }
    }
    return true;
}

// The pixels before and after the run, in device-independent pixels.
std::pair<int, int> around(const MarkedRun &run, int length, qreal ratio)
{
    if (run.first < 0)
        return {0, 0};
    // A run from 3 to 6 in 10 pixels at ratio 2 leaves 3 pixels on either side: 3 / 2 = 1.5, which
    // lround takes to 2.
    return {int(std::lround(run.first / ratio)), int(std::lround((length - 1 - run.last) / ratio))};
}
} // namespace

NinePatch readNinePatch(const QImage &file, QString &error)
{
    if (file.width() < 3 || file.height() < 3) {
        error = QStringLiteral("it is too small for a nine-slice border (at least 3 x 3 pixels)");
        return NinePatch();
    }
    const QImage argb = file.convertToFormat(QImage::Format_ARGB32);
    MarkedRun stretchX, stretchY, contentX, contentY;
    if (!readRun(argb, true, 0, stretchX, error) || !readRun(argb, false, 0, stretchY, error)
        || !readRun(argb, true, argb.height() - 1, contentX, error)
        || !readRun(argb, false, argb.width() - 1, contentY, error))
        return NinePatch();
    // The corner pixels belong to no side: they must be clear.
    for (const QPoint corner : {QPoint(0, 0), QPoint(argb.width() - 1, 0), QPoint(0, argb.height() - 1),
                                QPoint(argb.width() - 1, argb.height() - 1)}) {
        if (markOf(argb.pixel(corner)) != Mark::Clear) {
            error = QStringLiteral("its corner pixel at %1, %2 is not transparent").arg(corner.x()).arg(corner.y());
            return NinePatch();
        }
    }
    const qreal ratio = file.devicePixelRatio();
    const int width = file.width() - 2;
    const int height = file.height() - 2;
    NinePatch patch;
    // Copied from file rather than from argb, so the picture keeps its own pixel format.
    patch.picture = file.copy(1, 1, width, height);
    patch.picture.setDevicePixelRatio(ratio);
    const auto [left, right] = around(stretchX, width, ratio);
    const auto [top, bottom] = around(stretchY, height, ratio);
    patch.slices = QMargins(left, top, right, bottom);
    const auto [padLeft, padRight] = around(contentX, width, ratio);
    const auto [padTop, padBottom] = around(contentY, height, ratio);
    patch.padding = QMargins(padLeft, padTop, padRight, padBottom);
    return patch;
}

} // namespace Tessamar
