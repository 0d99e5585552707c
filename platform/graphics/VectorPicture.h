#pragma once
// A picture described by shapes instead of pixels: drawn anew at every size,
// so it stays sharp at any size and screen density.

#include <QImage>
#include <QRect>
#include <QSize>

namespace Tessamar {

class IVectorPicture
{
public:
    virtual ~IVectorPicture() = default;
    // The picture filling exactly `pixels` device pixels, turned
    // quarterTurns quarter turns counter-clockwise (0 to 3) first; what the
    // picture leaves uncovered is transparent. With a part (a rectangle
    // within `pixels`), only that part of it, as large as the part.
    virtual QImage Render(QSize pixels, int quarterTurns, const QRect &part = QRect()) const = 0;
    // The picture's own size, unturned, in whole pixels, at least 1 x 1.
    virtual QSize NaturalSize() const = 0;
};

} // namespace Tessamar
