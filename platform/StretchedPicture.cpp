/*
 * Scales a picture to a size in device pixels while keeping its two ends, the caps, in proportion
 * along one axis. The picture is cut into a leading cap, a middle and a trailing cap, each is
 * scaled on its own, and the three are drawn side by side. Without usable caps the whole picture
 * is scaled in one piece.
 */
#include "StretchedPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
// Takes the nearest source pixel and blends nothing, so hard edges stay hard. A picture that
// already has the size is returned as it is.
QImage ScaledPixelForPixel(const QImage &picture, QSize size)
{
    return picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A cap's length in the pixels of a device of the ratio, leaving at least
// one pixel of the length for the middle.
int CapPixels(int caps, qreal ratio, int length)
{
    // A cap of 4 at ratio 1.5 is 6 pixels, but in a length of 10 the limit is (10 - 1) / 2 = 4,
    // which leaves 2 for the middle. A length of 1 or 0 gives a limit of 0, so no cap.
    return std::clamp(static_cast<int>(std::lround(caps * ratio)), 0, (length - 1) / 2);
}

// The part [start, start + extent) along the axis of a rectangle.
QRect Part(Qt::Orientation axis, QSize whole, int start, int extent)
{
    return axis == Qt::Horizontal ? QRect(start, 0, extent, whole.height()) : QRect(0, start, whole.width(), extent);
}

int Along(Qt::Orientation axis, QSize size)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}
} // namespace

QImage StretchPicture(const QImage &picture, QSize drawnSize, qreal drawnRatio, TCaps caps)
{
    if (caps.Length <= 0)
        return ScaledPixelForPixel(picture, drawnSize);
    const int pictureLength = Along(caps.Axis, picture.size());
    const int drawnLength = Along(caps.Axis, drawnSize);
    const int capSource = CapPixels(caps.Length, picture.devicePixelRatio(), pictureLength);
    const int capDrawn = CapPixels(caps.Length, drawnRatio, drawnLength);
    if (capSource == 0 || capDrawn == 0)
        return ScaledPixelForPixel(picture, drawnSize);

    QImage stretched(drawnSize, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    if (stretched.isNull())
        return QImage();
    QPainter painter(&stretched);
    // A new QImage holds undefined pixels. Source mode overwrites them, alpha included, where the
    // default mode would blend transparent parts with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // With caps of 4 on both sides, a length of 20 drawn at 50 gives parts of 4, 12 and 4 drawn as
    // 4, 42 and 4.
    const struct {
        int SourceStart, SourceExtent, DrawnStart, DrawnExtent;
    } parts[] = {
        {0, capSource, 0, capDrawn},
        {capSource, pictureLength - 2 * capSource, capDrawn, drawnLength - 2 * capDrawn},
        {pictureLength - capSource, capSource, drawnLength - capDrawn, capDrawn},
    };
    QImage plain = picture;
    // The copied parts inherit this ratio, and drawImage would shrink a part with ratio 2 to half
    // its size, leaving gaps.
    plain.setDevicePixelRatio(1.0);
    for (const auto &part : parts) {
        const QRect source = Part(caps.Axis, picture.size(), part.SourceStart, part.SourceExtent);
        const QRect drawn = Part(caps.Axis, drawnSize, part.DrawnStart, part.DrawnExtent);
        painter.drawImage(drawn.topLeft(), ScaledPixelForPixel(plain.copy(source), drawn.size()));
    }
    return stretched;
}

} // namespace Tessamar
