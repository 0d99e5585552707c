#pragma once
// The pictures the benchmarks draw with: a filled rectangle framed and split
// by a line, like a simple skin.

#include "Bitmap.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

using namespace Tessamar;

inline TBitmap Picture(QSize size, QColor fill, QColor mark)
{
    QImage image(size, QImage::Format_BGR888);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(mark);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.drawLine(size.width() / 2, 2, size.width() / 2, size.height() - 3);
    painter.end();
    TBitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

// The demo's first skin: a 23 x 13 knob on a 122 x 11 track.
inline TBitmap KnobPicture()
{
    return Picture(QSize(23, 13), QColor(188, 195, 201), QColor(60, 70, 80));
}

inline TBitmap TrackPicture()
{
    return Picture(QSize(122, 11), QColor(227, 226, 232), QColor(90, 90, 90));
}
