#include "VectorPicture.h"

#include <atomic>

namespace Tessamar {

namespace {
std::atomic<quint64> LastSerial{0};
} // namespace

IVectorPicture::IVectorPicture() : FSerial(++LastSerial) {}

QImage IVectorPicture::NaturalImage(int quarterTurns) const
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    QImage &kept = FNatural[turns];
    if (kept.isNull()) {
        QSize size = NaturalSize();
        if (turns % 2 == 1)
            size.transpose();
        kept = Render(size, turns).convertToFormat(QImage::Format_ARGB32);
    }
    return kept;
}

} // namespace Tessamar
