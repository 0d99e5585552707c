#pragma once
// A plain panel without a window of its own: a filled rectangle inside a
// windowed control (its host, see TWinControl), which paints it and hands it
// the mouse.
//
// It hosts image controls (TImage), which have no window either: the panel
// paints them in the order they were made (each above the ones before it)
// and hands them the mouse. A press goes to the topmost visible image under
// the pointer; a left press holds the mouse for that image until the left
// button is released, and every event until then goes to it, with
// coordinates relative to it. Without a hold, moves go to the image under the
// pointer. The pointer shows the shape of that image (or of the holding one).

#include "Align.h"
#include "Bounds.h"
#include "CustomPanel.h"
#include "Events.h"
#include "Windowless.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace Tessamar {

class TImage;
class TWinControl;

class TPanel : public QObject, public TBounds<TPanel>, public IWindowlessControl, public TDragControl
{
    Q_OBJECT

public:
    explicit TPanel(TWinControl *owner);
    ~TPanel() override;

    TAlign Align() const override { return FAlign; }
    void SetAlign(TAlign value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { FBevelInner = value; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { FBevelOuter = value; }
    bool Visible() const override { return FVisible; }
    void SetVisible(bool value);
    void setVisible(bool value) { SetVisible(value); }

    QRect BoundsRect() const override { return FBounds; }
    void SetBounds(int left, int top, int width, int height) override;
    // Its size and place in the terms widgets use.
    int width() const { return FBounds.width(); }
    int height() const { return FBounds.height(); }
    QRect rect() const { return QRect(QPoint(0, 0), FBounds.size()); }
    void resize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    // The windowed control that shows the panel.
    TWinControl *Host() const { return FHost; }
    // Paints the area again (panel coordinates).
    void update(const QRect &area);
    // A point of the panel in the coordinates of one of its host's
    // ancestors (or of the host), or of the screen.
    QPoint mapTo(const QWidget *ancestor, QPoint point) const;
    QPoint mapToGlobal(QPoint point) const;
    qreal devicePixelRatioF() const;

    // The topmost visible image at the point (panel coordinates), or null.
    TImage *ImageAt(QPoint point) const;
    // Told when the image under the pointer (or the one holding the mouse)
    // changes; null when the pointer left the panel's images.
    std::function<void(TImage *image)> OnHoverChanged;
    // The image under the pointer, or the one holding the mouse.
    TImage *Hovered() const { return FShownCursor; }

    void Paint(QPainter &painter, const QRegion &region) override;
    bool MouseEvent(QMouseEvent *event) override;
    TDragControl *DragTargetAt(QPoint point) override;
    void MouseCaptureLost() override;
    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;
    void HostLeft() override;
    void HostHidden() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TImage;
    void AddImage(TImage *image);
    void RemoveImage(TImage *image);
    // Gives every alClient image the panel's whole client area.
    void AlignImages();
    void ImageCursorChanged(TImage *image);
    void ImageVisibilityChanged(TImage *image);

    // Whether what changes on the panel must be painted again.
    bool Shown() const;
    // The point of a host mouse event, in panel coordinates.
    QPoint PointOf(const QMouseEvent *event) const;
    bool Press(QMouseEvent *event, TShiftState extra);
    bool Move(QMouseEvent *event);
    bool Release(QMouseEvent *event);
    // The image an event at the point goes to: the holding one, or the one under it.
    TImage *TargetAt(QPoint point) const;
    // The image a button event goes to, with its button; null (and the event
    // ignored) when there is none or the button is none of the three.
    TImage *ButtonTarget(QMouseEvent *event, TMouseButton &button) const;
    // Shows the pointer shape of the image that the pointer is over (or
    // that holds the mouse).
    void ShowCursorOf(TImage *image);
    // Takes the image as the one under the pointer, and tells.
    void Hover(TImage *image);
    // Holds the mouse for the image (null: for none) and watches, meanwhile,
    // for what takes the hold away.
    void Hold(TImage *image);
    // Delivers the left release that a lost hold never brings.
    void CancelHold();

    TWinControl *FHost;
    QRect FBounds;
    QColor FColor;
    std::vector<TImage *> FImages;
    QPointer<TImage> FHolder;
    QPointer<TImage> FShownCursor;
    TAlign FAlign = alNone;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    bool FVisible = true;
    bool FWatchingHold = false;
};

} // namespace Tessamar
