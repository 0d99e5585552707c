#pragma once
// An image control: a windowless control that draws its picture, stretched
// over its bounds when Stretch is set, pixel for pixel (no smoothing), and
// reports the mouse. It has no window of its own: the panel that holds it
// paints it and hands it the mouse (see TPanel).
//
// Mouse events carry coordinates relative to the image. A left press holds
// the mouse for the image until the left button is released, so moves and the
// release arrive here even when the pointer has left it (coordinates then lie
// outside the image). When the hold is lost while the left button is down
// (the window is deactivated, a popup opens, the image is hidden), the image
// receives a left release at X = Y = -1, so that whatever waits for the
// release ends.

#include "Align.h"
#include "Bounds.h"
#include "Cursor.h"
#include "Drag.h"
#include "Events.h"
#include "Picture.h"
#include "StretchedPicture.h"
#include "VectorPicture.h"

#include <QCursor>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <memory>

class QWidget;

namespace Tessamar {

class TPanel;

class TImage : public QObject, public TBounds<TImage>, public TDragControl
{
    Q_OBJECT

public:
    // The image belongs to the panel, which paints it above the images
    // made before it.
    explicit TImage(TPanel *owner);
    ~TImage() override;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    TPicture *Picture() { return &FPicture; }
    const TPicture *Picture() const { return &FPicture; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    // The pointer shape shown over the image.
    QCursor cursor() const;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void setVisible(bool value) { SetVisible(value); }

    QRect BoundsRect() const { return FBounds; }
    // Places the image in its panel; repaints what it covered and covers.
    void SetBounds(int left, int top, int width, int height) { SetBounds(QRect(left, top, width, height)); }
    void SetBounds(const QRect &bounds);

    // Its place, in the panel's coordinates, and the same in the terms
    // widgets use.
    QRect geometry() const { return FBounds; }
    QSize size() const { return FBounds.size(); }
    QRect rect() const { return QRect(QPoint(0, 0), FBounds.size()); }
    void move(int x, int y) { SetBounds(QRect(QPoint(x, y), FBounds.size())); }
    // A point of the image in the coordinates of one of its panel's ancestors.
    QPoint mapTo(const QWidget *ancestor, QPoint point) const;
    QPoint mapToGlobal(QPoint point) const;

    TPanel *Panel() const { return FPanel; }
    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // Entry points for the panel: the mouse at (x, y), relative to the image.
    void MouseDown(TMouseButton button, TShiftState shift, QPoint point);
    void MouseMove(TShiftState shift, QPoint point);
    void MouseUp(TMouseButton button, TShiftState shift, QPoint point);

    // What to paint of the picture where `exposed` (in the image's
    // coordinates) needs painting: a pixmap of the size it is drawn at, on a
    // device of the given pixel ratio, placed at Offset in the image; null
    // when there is nothing to draw. Shared with every image showing the same
    // picture at the same size and ratio. A picture drawn larger than
    // LargestWholePixels device pixels is made only where it is exposed,
    // so that its size costs no memory.
    struct TDrawn {
        QPixmap Pixmap;
        QPointF Offset;
    };
    TDrawn DrawnPicture(qreal pixelRatio, const QRect &exposed);
    static constexpr qint64 LargestWholePixels = qint64{2048} * 2048;
    // A bitmap drawn in place of the picture (a state of the control), or
    // null for the picture itself; the picture keeps deciding the sizes. The
    // bitmap must outlive its use here.
    void SetShownGraphic(const TBitmap *graphic);
    // Draws the picture in shades of grey (keeping its transparency).
    void SetGreyed(bool value);
    // Ends of the picture kept at their own size when it is stretched.
    TCaps Caps() const { return FCaps; }
    void SetCaps(TCaps value);
    // A scalable picture drawn in place of the bitmap picture, turned
    // quarterTurns quarter turns counter-clockwise, for as long as the bitmap
    // picture stays the one it was set with: a new bitmap picture takes over.
    // Null for none.
    void SetVectorPicture(std::shared_ptr<const IVectorPicture> picture, int quarterTurns);
    // The scalable picture while it stands for the bitmap picture, else null.
    const std::shared_ptr<const IVectorPicture> &VectorPicture() const;
    int VectorTurns() const { return FVectorTurns; }
    // Paints the image again: its picture, or the bitmap shown in its place,
    // or the way it is drawn changed.
    void PictureChanged();

private:
    friend class TPanel;

    TPanel *FPanel;
    QRect FBounds;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FStretch = false;
    TPicture FPicture;
    const TBitmap *FShownGraphic = nullptr;
    bool FGreyed = false;
    TCaps FCaps;
    std::shared_ptr<const IVectorPicture> FVector;
    int FVectorTurns = 0;
    std::uint64_t FVectorGeneration = 0;
    TCursor FCursor = crDefault;
    // What the pixmap was made from: picture, drawn size, pixel ratio.
    struct TPixmapSource {
        qint64 CacheKey = 0;
        QSize Size;
        qreal Ratio = 0;
        bool Greyed = false;
        TCaps Caps;
        const IVectorPicture *Vector = nullptr;
        int Turns = 0;
        bool operator==(const TPixmapSource &other) const
        {
            return CacheKey == other.CacheKey && Size == other.Size && Ratio == other.Ratio && Greyed == other.Greyed
                   && Caps == other.Caps && Vector == other.Vector && Turns == other.Turns;
        }
    };
    // Whether the scalable picture is the one to draw.
    bool ShowsVectorPicture() const;
    // The whole picture at the drawn size and ratio, shared through Qt's
    // pixmap cache.
    QPixmap WholePixmap(const QImage &image, QSize drawnSize, qreal pixelRatio);
    // The scalable picture rendered at the drawn size and ratio.
    QPixmap VectorPixmap(QSize drawnSize, qreal pixelRatio);
    QPixmap CachedVectorPixmap(QSize drawnSize, qreal pixelRatio, int turns) const;
    // The part of the drawn picture in `part` (device pixels), made anew.
    QPixmap PartPixmap(const QImage &image, QSize drawnSize, qreal pixelRatio, const QRect &part) const;
    QPixmap FPixmap;
    TPixmapSource FPixmapSource;
};

} // namespace Tessamar
