#pragma once
// A picture described by shapes instead of pixels: drawn anew at every size,
// so it stays sharp at any size and screen density.

#include <QImage>
#include <QSize>

namespace Tessamar {

class IVectorPicture
{
public:
    virtual ~IVectorPicture() = default;
    // The picture filling exactly `pixels` device pixels, turned
    // quarterTurns quarter turns counter-clockwise (0 to 3) first; what the
    // picture leaves uncovered is transparent.
    virtual QImage Render(QSize pixels, int quarterTurns) const = 0;
    // The picture's own size, unturned, in whole pixels, at least 1 x 1.
    virtual QSize NaturalSize() const = 0;
};

} // namespace Tessamar
