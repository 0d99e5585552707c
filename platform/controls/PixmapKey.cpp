/*
 * Packs a picture's source and drawing parameters into one struct and returns its raw bytes as a
 * string, so equal arguments give equal keys.
 */
#include "PixmapKey.h"

#include <cstring>

namespace Tessamar {

QString PixmapKey(char kind, qint64 source, QSize size, qreal ratio, bool greyed, int a, int b)
{
    struct {
        char Tag[8];
        qint64 Source;
        qint32 Width, Height;
        double Ratio;
        qint32 Greyed, A, B, Pad;
    } packed;
    // Unset tag bytes and Pad enter the key too, so they must be zero.
    std::memset(&packed, 0, sizeof packed);
    std::memcpy(packed.Tag, "Tessa", 5);
    packed.Tag[5] = kind;
    packed.Source = source;
    packed.Width = size.width();
    packed.Height = size.height();
    packed.Ratio = ratio;
    packed.Greyed = greyed;
    packed.A = a;
    packed.B = b;
    static_assert(sizeof packed % sizeof(QChar) == 0);
    return QString(reinterpret_cast<const QChar *>(&packed), sizeof packed / sizeof(QChar));
}

} // namespace Tessamar
