#pragma once
// A scalable picture read from SVG data, for builds with Qt SVG.

#include "VectorPicture.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>
#include <mutex>

class QSvgRenderer;

namespace Tessamar {

class TSvgPicture final : public IVectorPicture
{
public:
    // Raises EInvalidGraphic, before Qt SVG reads anything, when the data
    // refers to anything outside itself (see InspectSvg) or carries raster
    // pictures of more than maxPixels in all; and when the data is no
    // picture Qt SVG can draw, when its view box exceeds LargestSide on a
    // side or maxPixels in area, or when the library was built without Qt SVG.
    explicit TSvgPicture(const QByteArray &data, qint64 maxPixels = LargestPixels);
    ~TSvgPicture() override;

    static constexpr int LargestSide = 16384;
    // The largest picture, in pixels of its view box, that setters take
    // (4096 x 4096): drawn at its own size it is a 64 MiB bitmap.
    static constexpr qint64 LargestPixels = qint64{4096} * 4096;

    // The picture of the data, read once while anything holds it: every
    // slider given the same data shares one picture (and what is drawn from
    // it). The last few pictures used that hold little stay read after their
    // last user lets them go. Raises as the constructor does, also for a
    // picture already read that is larger than maxPixels. Any thread.
    static std::shared_ptr<const TSvgPicture> Shared(const QByteArray &data, qint64 maxPixels = LargestPixels);

    // Whether this build can read SVG pictures.
    static bool Available();

    QImage Render(QSize pixels, int quarterTurns, const QRect &part = QRect()) const override;
    // Draws the picture into `target` with the painter as it stands (turned,
    // scaled): drawn at the size and angle shown.
    void Paint(QPainter &painter, const QRectF &target) const;
    // The view box, rounded to whole pixels and at least 1 x 1: the size of
    // the picture as drawn at its own size, unturned.
    QSize NaturalSize() const override;
    // The size the picture declares with its width and height, rounded to
    // whole pixels (at least 1 x 1); the natural size where it declares none.
    QSize DeclaredSize() const;
    const QByteArray &Data() const { return FData; }
    // What the read picture holds in memory: its data and the raster
    // pictures it carries, decoded at 32 bits a pixel.
    qint64 HeldBytes() const;

private:
    // Raises EInvalidGraphic for a view box or a declared size beyond
    // LargestSide or maxPixels.
    void CheckSize(qint64 maxPixels) const;

    QByteArray FData;
    qint64 FEmbeddedPixels = 0;
    QSizeF FDeclared;
    std::unique_ptr<QSvgRenderer> FRenderer;
    // Qt's renderer keeps state while it draws: one drawing at a time.
    mutable std::mutex FDrawing;
};

} // namespace Tessamar
