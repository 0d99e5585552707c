#pragma once
// Nearest-neighbour scaling that takes exactly the pixels Qt's
// QImage::scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation) takes,
// without Qt's painter on the way.
//
// Qt's nearest-pixel scaling is separable: the picture column that a result
// pixel takes depends on its column alone, the row on its row alone. So the
// column and row that Qt picks are learnt once for a pair of sizes (and a
// pixel format, whose paths differ in their fixed-point steps), by letting Qt
// scale a picture whose pixels name their own place, and every picture of
// those sizes is then scaled by copying words. A slider's pictures come in
// few sizes and are drawn at few more: the maps are remembered for the last
// few pairs.

#include <QImage>
#include <QSize>

#include <vector>

namespace Tessamar {

namespace NearestSampling {

// The picture column of each result column and the picture row of each
// result row, for a picture of `picture` pixels in the format scaled to `size`.
struct TMaps {
    std::vector<int> Columns;
    std::vector<int> Rows;
};

// Whether Scaled takes this picture to this size: 24-bit (blue, green, red)
// or 32-bit (RGB32, ARGB32, premultiplied ARGB32), the picture and the
// size at most MostSide pixels a side (so that the maps remembered stay small).
bool Takes(const QImage &picture, QSize size);
constexpr int MostSide = 4096;

// The maps Qt's scaling follows, learnt or remembered. The format must be a
// 32-bit one; a 24-bit picture is scaled as RGB32 words.
const TMaps &MapsFor(QImage::Format format, QSize picture, QSize size);

// The picture scaled to `size` with the pixels Qt picks: a 32-bit picture in
// its own format with its exact pixel values, a 24-bit one as opaque RGB32
// words. The picture and size must be ones that Takes.
QImage Scaled(const QImage &picture, QSize size);

// Forgets the maps (tests).
void Clear();

} // namespace NearestSampling

} // namespace Tessamar
