#pragma once
// A picture described by shapes instead of pixels: drawn anew at every size,
// so it stays sharp at any size and screen density.

#include <QImage>
#include <QRect>
#include <QSize>

#include <mutex>

namespace Tessamar {

class IVectorPicture
{
public:
    IVectorPicture();
    virtual ~IVectorPicture() = default;
    // Told apart from every other picture of the process, also one made
    // later at the same address: what is drawn from it may be cached by it.
    quint64 Serial() const { return FSerial; }
    // The picture filling exactly `pixels` device pixels, turned
    // quarterTurns quarter turns counter-clockwise (0 to 3) first; what the
    // picture leaves uncovered is transparent. Whole, a turned picture is
    // the upright one drawn at the turned size and its pixels turned
    // (Turned), so that what is drawn upright is turned without drawing it
    // again. With a part (a rectangle within `pixels`), only that part of
    // it, as large as the part.
    virtual QImage Render(QSize pixels, int quarterTurns, const QRect &part = QRect()) const = 0;
    // The picture's own size, unturned, in whole pixels, at least 1 x 1.
    virtual QSize NaturalSize() const = 0;
    // The picture drawn whole at its own size (turned), as 32-bit ARGB;
    // null when there is no memory for it. Made once per turn and kept.
    QImage NaturalImage(int quarterTurns) const;
    // The pixels of an image turned quarterTurns quarter turns
    // counter-clockwise, each moved exactly.
    static QImage Turned(const QImage &upright, int quarterTurns);

private:
    const quint64 FSerial;
    // Made by a const method, on whichever thread asks first.
    mutable std::mutex FNaturalLock;
    mutable QImage FNatural[4];
};

} // namespace Tessamar
