/*
 * Keeps the state of a picture that has no window of its own and turns it into pixmaps for
 * painting. Setters store a value and have the panel repaint, or lay its images out again.
 * DrawnPicture works out the size in device pixels, then chooses between an exposed part, the
 * scalable picture and the whole bitmap. The last two are looked for in FPixmap, which
 * FPixmapSource describes, then in Qt's pixmap cache, and made only when both miss. The mouse
 * methods hand events on to the assigned handlers.
 */
#include "Image.h"

#include "Application.h"
#include "Panel.h"
#include "PixmapKey.h"

#include <QPixmapCache>
#include <QPointer>

#include <utility>

namespace Tessamar {

namespace {
constexpr int InitialSize = 105;
} // namespace

TImage::TImage(TPanel *owner) : QObject(owner), FPanel(owner), FBounds(0, 0, InitialSize, InitialSize)
{
    FPicture.OnChange = [this] { PictureChanged(); };
    FPanel->AddImage(this);
}

TImage::~TImage()
{
    if (FPanel)
        FPanel->RemoveImage(this);
}

void TImage::PictureChanged()
{
    if (FPanel)
        FPanel->update(FBounds);
}

void TImage::SetAlign(TAlign value)
{
    // No test for an unchanged value here, so setting the same alignment again still lays the
    // panel's images out.
    FAlign = value;
    if (FPanel)
        FPanel->AlignImages();
}

void TImage::SetStretch(bool value)
{
    if (value == FStretch)
        return;
    FStretch = value;
    PictureChanged();
}

void TImage::SetCursor(TCursor value)
{
    if (value == FCursor)
        return;
    FCursor = value;
    if (FPanel)
        FPanel->ImageCursorChanged(this);
}

QCursor TImage::cursor() const
{
    return QCursor(CursorShapeOf(FCursor));
}

void TImage::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    if (FPanel)
        FPanel->ImageVisibilityChanged(this);
}

void TImage::SetBounds(const QRect &bounds)
{
    if (bounds == FBounds)
        return;
    const QRect old = FBounds;
    FBounds = bounds;
    // Only what the image leaves and what it now covers is painted again:
    // as one rectangle when that holds little more (each rectangle asked for
    // costs the window's repaint a pass over its widgets).
    if (FPanel && FVisible) {
        // For a 100 by 100 image moved 10 to the right, the union is 11000 pixels against a limit
        // of 40000, so one update is asked for. Moved by 400, the union is 50000 and the two
        // places are updated apart. The products are 64-bit so that large bounds cannot overflow
        // an int.
        const QRect both = old.united(bounds);
        const qint64 apart = qint64{old.width()} * old.height() + qint64{bounds.width()} * bounds.height();
        if (qint64{both.width()} * both.height() <= 2 * apart) {
            FPanel->update(both);
        } else {
            FPanel->update(old);
            FPanel->update(bounds);
        }
    }
}

QPoint TImage::mapTo(const QWidget *ancestor, QPoint point) const
{
    return FPanel->mapTo(ancestor, point + FBounds.topLeft());
}

QPoint TImage::mapToGlobal(QPoint point) const
{
    return FPanel->mapToGlobal(point + FBounds.topLeft());
}

void TImage::SetShownGraphic(const TBitmap *graphic)
{
    // An empty bitmap counts as none, so the picture itself shows again. The test below compares
    // addresses only: a bitmap whose content changed needs a call to PictureChanged.
    if (graphic && graphic->Empty())
        graphic = nullptr;
    if (graphic == FShownGraphic)
        return;
    FShownGraphic = graphic;
    PictureChanged();
}

void TImage::SetGreyed(bool value)
{
    if (value == FGreyed)
        return;
    FGreyed = value;
    PictureChanged();
}

void TImage::SetCaps(TCaps value)
{
    if (value == FCaps)
        return;
    FCaps = value;
    // Caps are used only while stretching, so without Stretch the drawing stays the same and needs
    // no repaint.
    if (FStretch)
        PictureChanged();
}

void TImage::SetVectorPicture(std::shared_ptr<const IVectorPicture> picture, int quarterTurns)
{
    const TBitmap *bitmap = FPicture.Graphic();
    FVector = std::move(picture);
    FVectorTurns = quarterTurns;
    // Remembers which state of the bitmap the scalable picture stands for. Once the bitmap's
    // generation differs, VectorPicture returns null and the bitmap is drawn, without FVector
    // being cleared.
    FVectorGeneration = bitmap ? bitmap->Generation() : 0;
    PictureChanged();
}

const std::shared_ptr<const IVectorPicture> &TImage::VectorPicture() const
{
    static const std::shared_ptr<const IVectorPicture> none;
    const TBitmap *bitmap = FPicture.Graphic();
    return bitmap && bitmap->Generation() == FVectorGeneration ? FVector : none;
}

bool TImage::ShowsVectorPicture() const
{
    return !FShownGraphic && VectorPicture();
}

namespace {
// The picture in shades of grey, its transparency kept.
QImage Greyed(const QImage &picture)
{
    // This format holds colours not multiplied by alpha, so the grey level comes from the true
    // colour. Pure red at alpha 128 gives level 87 and keeps alpha 128.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}
} // namespace

TImage::TDrawn TImage::DrawnPicture(qreal pixelRatio, const QRect &exposed)
{
    // Even a scalable picture needs a bitmap here: without one there is nothing to draw, and the
    // unstretched size comes from the bitmap.
    const TBitmap *graphic = FShownGraphic ? FShownGraphic : FPicture.Graphic();
    if (!graphic || graphic->Empty() || FBounds.isEmpty())
        return {};
    const QImage &image = graphic->Image();
    const QSize logicalSize = FStretch ? FBounds.size() : image.deviceIndependentSize().toSize();
    // Device pixels: on a high-density screen the picture is scaled to them
    // here, once, so that painting never scales (or blurs) it.
    const QSize drawnSize = (QSizeF(logicalSize) * pixelRatio).toSize();
    // At ratio 2, bounds of 1000 by 1000 give 4000000 device pixels and are drawn whole; 1100 by
    // 1100 give 4840000, over the limit of 4194304, and only the exposed part is made.
    if (qint64{drawnSize.width()} * drawnSize.height() > LargestWholePixels) {
        // Rounded outwards, so that no exposed pixel is missed. At ratio 1.5, an exposed span from
        // 3 to 8 becomes 4.5 to 12, widened to 4 to 12. The offset is then 4 / 1.5, which is why
        // it is not a whole number.
        const QRect part = QRectF(QRectF(exposed).topLeft() * pixelRatio, QRectF(exposed).bottomRight() * pixelRatio)
                               .toAlignedRect()
                               .intersected(QRect(QPoint(0, 0), drawnSize));
        if (part.isEmpty())
            return {};
        return {PartPixmap(image, drawnSize, pixelRatio, part), QPointF(part.topLeft()) / pixelRatio};
    }
    if (ShowsVectorPicture())
        return {VectorPixmap(drawnSize, pixelRatio), QPointF()};
    return {WholePixmap(image, drawnSize, pixelRatio), QPointF()};
}

QPixmap TImage::WholePixmap(const QImage &image, QSize drawnSize, qreal pixelRatio)
{
    // Unused caps are left out of the key, so unstretched images share one pixmap whatever their
    // caps.
    const TCaps caps = FStretch ? FCaps : TCaps();
    const TPixmapSource source{image.cacheKey(), drawnSize, pixelRatio, FGreyed, caps};
    if (source == FPixmapSource && !FPixmap.isNull())
        return FPixmap;
    const QString key = PixmapKey('B', source.CacheKey, drawnSize, pixelRatio, FGreyed, caps.Length, int{caps.Axis});
    if (!QPixmapCache::find(key, &FPixmap)) {
        // Nearest-neighbour scaling keeps pixel art crisp.
        QImage drawn = StretchPicture(image, drawnSize, pixelRatio, caps);
        // Handed over, so that the pixmap may take its pixels in place.
        FPixmap = QPixmap::fromImage(FGreyed ? Greyed(drawn) : std::move(drawn));
        FPixmap.setDevicePixelRatio(pixelRatio);
        QPixmapCache::insert(key, FPixmap);
    }
    FPixmapSource = source;
    return FPixmap;
}

QPixmap TImage::PartPixmap(const QImage &image, QSize drawnSize, qreal pixelRatio, const QRect &part) const
{
    // The full drawn size is passed along with the part, so that the scale matches a whole
    // drawing. The result is not cached, as the exposed part varies between paints.
    const QImage drawn = ShowsVectorPicture()
                             ? FVector->Render(drawnSize, FVectorTurns, part)
                             : StretchPicturePart(image, drawnSize, pixelRatio, FStretch ? FCaps : TCaps(), part);
    QPixmap pixmap = QPixmap::fromImage(FGreyed ? Greyed(drawn) : drawn);
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

QPixmap TImage::VectorPixmap(QSize drawnSize, qreal pixelRatio)
{
    // CacheKey and Caps keep their defaults, and Vector is never null here, so this source cannot
    // equal one stored by WholePixmap.
    TPixmapSource source;
    source.Size = drawnSize;
    source.Ratio = pixelRatio;
    source.Greyed = FGreyed;
    source.Vector = FVector.get();
    source.Turns = FVectorTurns;
    if (source == FPixmapSource && !FPixmap.isNull())
        return FPixmap;
    FPixmap = CachedVectorPixmap(drawnSize, pixelRatio, FVectorTurns);
    FPixmapSource = source;
    return FPixmap;
}

QPixmap TImage::CachedVectorPixmap(QSize drawnSize, qreal pixelRatio, int turns) const
{
    // Shared by every image that draws the same picture the same way.
    const QString key =
        PixmapKey('V', static_cast<qint64>(FVector->Serial()), drawnSize, pixelRatio, FGreyed, turns, 0);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage drawn;
    // Ends the recursion: the call below passes 0 turns and lands here.
    if (turns % 4 == 0) {
        drawn = FVector->Render(drawnSize, 0);
        if (FGreyed)
            drawn = Greyed(drawn);
    } else {
        // The upright drawing turned: a slider switched back and forth
        // draws its picture once.
        const QSize upright = turns % 2 != 0 ? drawnSize.transposed() : drawnSize;
        // For 30 by 100 at one turn, the upright picture is 100 by 30 and turning it gives 30 by
        // 100. It comes back already greyed when FGreyed is set, so it is not greyed again.
        drawn = IVectorPicture::Turned(CachedVectorPixmap(upright, pixelRatio, 0).toImage(), turns);
    }
    pixmap = QPixmap::fromImage(drawn);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, QPoint point)
{
    // PressedOwnSurface may lead to this image's destruction, so the guard is taken before it and
    // tested before any member is used.
    const QPointer<TImage> alive(this);
    if (button == mbLeft)
        PressedOwnSurface(Qt::LeftButton);
    if (!alive)
        return;
    // The handler may run the event loop and destroy this image meanwhile:
    // nothing of the image is touched after it.
    Guarded(this, [&] {
        if (OnMouseDown)
            OnMouseDown(this, button, shift, point.x(), point.y());
    });
}

void TImage::MouseMove(TShiftState shift, QPoint point)
{
    Guarded(this, [&] {
        if (OnMouseMove)
            OnMouseMove(this, shift, point.x(), point.y());
    });
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, QPoint point)
{
    Guarded(this, [&] {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, point.x(), point.y());
    });
}

QPoint TImage::DragPointOf(const QPoint &global) const
{
    return global - mapToGlobal(QPoint(0, 0));
}

QObject *TImage::DragSelf() const
{
    return const_cast<TImage *>(this);
}

QWidget *TImage::DragWidget() const
{
    // An image has no widget to offer, so the panel's stands in for it.
    return FPanel ? FPanel->DragWidget() : nullptr;
}

} // namespace Tessamar
