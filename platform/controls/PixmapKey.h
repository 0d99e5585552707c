#pragma once
// Keys of drawn pictures in Qt's pixmap cache.

#include <QSize>
#include <QString>

namespace Tessamar {

// What a picture was drawn from and how, as raw bytes (a key made of
// formatted text costs more than drawing a small picture from the cache).
// `kind` tells apart the kinds of drawing; `a` and `b` are the kind's own.
QString PixmapKey(char kind, qint64 source, QSize size, qreal ratio, bool greyed, int a, int b);

} // namespace Tessamar
