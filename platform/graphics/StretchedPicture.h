#pragma once
// A picture scaled to the size it is drawn at, pixel for pixel (nearest
// neighbour, no smoothing), optionally keeping its ends at their own size.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace Tessamar {

// Caps: device-independent pixels of the picture at each end along the axis
// that are drawn at their own size; only the middle is stretched. Caps
// longer than half the picture or half the drawn length are cut to fit, and
// the middle keeps at least one pixel of the picture.
struct TCaps {
    int Length = 0;
    Qt::Orientation Axis = Qt::Horizontal;
    bool operator==(const TCaps &other) const { return Length == other.Length && Axis == other.Axis; }
};

// The picture scaled to drawnSize device pixels on a device of drawnRatio;
// the picture itself when nothing changes.
QImage StretchPicture(const QImage &picture, QSize drawnSize, qreal drawnRatio, TCaps caps);

// The part of that scaled picture that lies in `part` (device pixels of the
// drawn size), made without making the whole: each pixel samples the
// picture as the whole would. For pictures drawn far larger than a screen.
QImage StretchPicturePart(const QImage &picture, QSize drawnSize, qreal drawnRatio, TCaps caps, const QRect &part);

// The picture scaled to drawnSize device pixels on a device of drawnRatio
// in nine slices: `slices` device-independent pixels at each side (whole
// device pixels at every ratio) are drawn at their own size at the corners
// and stretched along the edges, the middle stretched both ways. Slices
// longer than the picture (leaving less than a pixel between them) or than
// the drawn size are cut in proportion. Each device pixel comes from a pixel
// of the picture: there is no seam between the slices.
QImage StretchNineSlice(const QImage &picture, QSize drawnSize, qreal drawnRatio, const QMargins &slices);

} // namespace Tessamar
