/*
 * Renders a picture upright once at its natural size and turns those pixels for the other quarter
 * turns, keeping the results under a lock.
 */
#include "VectorPicture.h"

#include <QTransform>

#include <atomic>

namespace Tessamar {

namespace {
std::atomic<quint64> LastSerial{0};
} // namespace

IVectorPicture::IVectorPicture() : FSerial(++LastSerial) {}

QImage IVectorPicture::NaturalImage(int quarterTurns) const
{
    // The remainder keeps its sign in C++: -1 gives -1, then 3, a valid index.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    // Held during Render, which must therefore not call NaturalImage on the same object: the mutex
    // is not recursive.
    const std::lock_guard<std::mutex> lock(FNaturalLock);
    QImage &upright = FNatural[0];
    // A failed, null rendering is tried again on the next call.
    if (upright.isNull())
        upright = Render(NaturalSize(), 0).convertToFormat(QImage::Format_ARGB32);
    QImage &kept = FNatural[turns];
    if (kept.isNull())
        kept = Turned(upright, turns);
    return kept;
}

QImage IVectorPicture::Turned(const QImage &upright, int quarterTurns)
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0 || upright.isNull())
        return upright;
    // Qt moves the pixels of a rotation by a multiple of 90 degrees exactly.
    QImage turned = upright.transformed(QTransform().rotate(-90.0 * turns));
    turned.setDevicePixelRatio(upright.devicePixelRatio());
    return turned;
}

} // namespace Tessamar
