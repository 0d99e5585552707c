#include "Panel.h"

#include "Image.h"
#include "PixmapKey.h"
#include "WinControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace Tessamar {

namespace {
constexpr int InitialWidth = 185;
constexpr int InitialHeight = 41;

bool ButtonOf(Qt::MouseButton qtButton, TMouseButton &button)
{
    switch (qtButton) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

// A picture with transparency drawn over an opaque colour, as painting the
// colour and then the picture over it would leave it: an opaque pixmap,
// shared by every panel that draws the same picture over the same colour.
QPixmap OverColor(const QPixmap &picture, const QColor &color)
{
    const QString key = PixmapKey('F', picture.cacheKey(), picture.size(), picture.devicePixelRatio(), false,
                                  static_cast<int>(color.rgba()), 0);
    QPixmap over;
    if (QPixmapCache::find(key, &over))
        return over;
    QImage pixels(picture.size(), QImage::Format_RGB32);
    pixels.fill(color);
    QPixmap devicePixels = picture;
    devicePixels.setDevicePixelRatio(1.0);
    {
        QPainter painter(&pixels);
        painter.drawPixmap(0, 0, devicePixels);
    }
    over = QPixmap::fromImage(pixels);
    over.setDevicePixelRatio(picture.devicePixelRatio());
    QPixmapCache::insert(key, over);
    return over;
}
} // namespace

TPanel::TPanel(TWinControl *owner)
    : QObject(owner), FHost(owner), FBounds(0, 0, InitialWidth, InitialHeight),
      FColor(owner->palette().color(QPalette::Window))
{
    // The host asks for BoundsRect at once to repaint it, so FBounds has to be set by now.
    FHost->AddWindowless(this);
}

TPanel::~TPanel()
{
    Hold(nullptr);
    // The images go first, while the panel is still whole.
    for (TImage *image : std::exchange(FImages, {})) {
        // With its link cut, the image finds no panel to report to while it is being deleted.
        image->FPanel = nullptr;
        delete image;
    }
    // A host that is itself being destroyed has emptied its list first; the call then finds
    // nothing and returns.
    FHost->RemoveWindowless(this);
}

void TPanel::SetAlign(TAlign value)
{
    FAlign = value;
    FHost->AlignControls();
}

void TPanel::SetColor(const QColor &value)
{
    if (value == FColor)
        return;
    FColor = value;
    update(rect());
}

void TPanel::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    // Goes to the host directly: update does nothing once FVisible is false, and the hidden panel
    // would stay on screen.
    FHost->update(FBounds);
    if (!value)
        HostHidden();
}

void TPanel::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, std::max(width, 0), std::max(height, 0));
    if (bounds == FBounds)
        return;
    if (Shown())
        FHost->update(QRegion(FBounds) + QRegion(bounds));
    FBounds = bounds;
    AlignImages();
}

void TPanel::update(const QRect &area)
{
    if (Shown())
        FHost->update(area.translated(FBounds.topLeft()) & FBounds);
}

bool TPanel::Shown() const
{
    // A host that holds back its repaints repaints itself whole afterwards.
    return FVisible && FHost->updatesEnabled();
}

QPoint TPanel::mapTo(const QWidget *ancestor, QPoint point) const
{
    return FHost->mapTo(ancestor, point + FBounds.topLeft());
}

QPoint TPanel::mapToGlobal(QPoint point) const
{
    return FHost->mapToGlobal(point + FBounds.topLeft());
}

qreal TPanel::devicePixelRatioF() const
{
    return FHost->devicePixelRatioF();
}

TImage *TPanel::ImageAt(QPoint point) const
{
    // Backwards, since later images are painted above earlier ones.
    for (auto image = FImages.rbegin(); image != FImages.rend(); ++image) {
        if ((*image)->Visible() && (*image)->geometry().contains(point))
            return *image;
    }
    return nullptr;
}

void TPanel::AddImage(TImage *image)
{
    FImages.push_back(image);
    update(image->geometry());
}

void TPanel::RemoveImage(TImage *image)
{
    FImages.erase(std::remove(FImages.begin(), FImages.end(), image), FImages.end());
    // An image that is leaving loses the hold without a MouseUp, unlike one that is merely hidden.
    if (FHolder == image)
        Hold(nullptr);
    update(image->geometry());
}

void TPanel::AlignImages()
{
    for (TImage *image : FImages) {
        if (image->Align() == alClient)
            image->SetBounds(rect());
    }
}

void TPanel::ImageCursorChanged(TImage *image)
{
    if (image == FShownCursor)
        ApplyCursor(FHost, image->Cursor());
}

void TPanel::ImageVisibilityChanged(TImage *image)
{
    update(image->geometry());
    if (!image->Visible() && image == FHolder)
        CancelHold();
}

void TPanel::Paint(QPainter &painter, const QRegion &region)
{
    // Mostly the panel covers its host, and the region needs no clipping.
    const QRegion inside = FBounds.contains(region.boundingRect()) ? region : region & FBounds;
    const QRect area = inside.boundingRect();
    const qreal ratio = devicePixelRatioF();
    // The visible pictures, bottom first, with the bounds of their images.
    struct TShown {
        QRect Bounds;
        TImage::TDrawn Drawn;
    };
    QVarLengthArray<TShown, 4> shown;
    // Under an opaque picture (a track stretched over the whole panel) the
    // panel's colour would never show.
    bool covered = false;
    for (TImage *image : FImages) {
        if (!image->Visible())
            continue;
        const QRect bounds = image->geometry().translated(FBounds.topLeft());
        TImage::TDrawn drawn = image->DrawnPicture(ratio, area.translated(-bounds.topLeft()));
        if (drawn.Pixmap.isNull())
            continue;
        const bool covers =
            QRectF(bounds.topLeft() + drawn.Offset, drawn.Pixmap.deviceIndependentSize()).contains(area);
        // A transparent picture at the bottom that covers the area shows
        // the colour through it: drawn over the colour once, it is drawn as
        // an opaque picture, instead of filling and blending at every paint.
        if (covers && shown.isEmpty() && drawn.Pixmap.hasAlphaChannel() && FColor.alpha() == 255
            && drawn.Offset.isNull())
            drawn.Pixmap = OverColor(drawn.Pixmap, FColor);
        covered = covered || (covers && !drawn.Pixmap.hasAlphaChannel());
        shown.append({bounds, std::move(drawn)});
    }
    // A transparent colour leaves what lies behind the panel.
    if (!covered && FColor.alpha() != 0) {
        for (const QRect &part : inside)
            painter.fillRect(part, FColor);
    }
    for (const TShown &picture : shown) {
        if (inside.intersects(picture.Bounds))
            painter.drawPixmap(picture.Bounds.topLeft() + picture.Drawn.Offset, picture.Drawn.Pixmap);
    }
}

TImage *TPanel::TargetAt(QPoint point) const
{
    return FHolder ? FHolder.data() : ImageAt(point);
}

QPoint TPanel::PointOf(const QMouseEvent *event) const
{
    return event->position().toPoint() - FBounds.topLeft();
}

bool TPanel::MouseEvent(QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: return Press(event, 0);
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a press like the first.
        return Press(event, ssDouble);
    case QEvent::MouseMove: return Move(event);
    case QEvent::MouseButtonRelease: return Release(event);
    default: return false;
    }
}

void TPanel::ShowCursorOf(TImage *image)
{
    if (image == FShownCursor)
        return;
    Hover(image);
    ApplyCursor(FHost, image ? image->Cursor() : crDefault);
}

void TPanel::Hover(TImage *image)
{
    FShownCursor = image;
    if (OnHoverChanged)
        OnHoverChanged(image);
}

TImage *TPanel::ButtonTarget(QMouseEvent *event, TMouseButton &button) const
{
    TImage *image = TargetAt(PointOf(event));
    // A button other than the three is refused even over an image or during a hold.
    if (!image || !ButtonOf(event->button(), button)) {
        event->ignore();
        return nullptr;
    }
    event->accept();
    return image;
}

bool TPanel::Press(QMouseEvent *event, TShiftState extra)
{
    TMouseButton button;
    TImage *image = ButtonTarget(event, button);
    if (!image) {
        // A press on the panel's own surface begins its automatic drag.
        if (event->button() != Qt::LeftButton || DragMode() != dmAutomatic)
            return false;
        // Undoes the ignore that ButtonTarget set. For a left button, a null image can only mean
        // that none was hit.
        event->accept();
        PressedOwnSurface(event->button());
        return true;
    }
    // A left press holds the mouse for the image before its handler runs.
    if (button == mbLeft && !FHolder)
        Hold(image);
    ShowCursorOf(image);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
    image->MouseDown(button, shift, PointOf(event) - image->geometry().topLeft());
    return true;
}

bool TPanel::Move(QMouseEvent *event)
{
    TImage *image = TargetAt(PointOf(event));
    ShowCursorOf(image);
    if (!image) {
        event->ignore();
        return false;
    }
    event->accept();
    // During a hold the point may lie outside the image: with the image at (10, 10), a pointer at
    // (4, 30) gives (-6, 20).
    image->MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), PointOf(event) - image->geometry().topLeft());
    return true;
}

bool TPanel::Release(QMouseEvent *event)
{
    TMouseButton button;
    TImage *image = ButtonTarget(event, button);
    if (!image)
        return false;
    // The hold ends before the image hears of the left release.
    if (button == mbLeft)
        Hold(nullptr);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    // Taken before MouseUp, whose handler may move the panel or destroy it.
    const QPoint where = PointOf(event);
    const QPointer<TPanel> alive(this);
    image->MouseUp(button, shift, where - image->geometry().topLeft());
    // The pointer is where it was let go.
    if (alive && !FHolder)
        ShowCursorOf(ImageAt(where));
    return true;
}

TDragControl *TPanel::DragTargetAt(QPoint point)
{
    // An image that is an inner part yields to the panel, and a panel that is itself an inner part
    // yields null.
    TImage *image = ImageAt(point - FBounds.topLeft());
    if (image && !image->InnerPart())
        return image;
    return InnerPart() ? nullptr : this;
}

void TPanel::MouseCaptureLost()
{
    if (FHolder)
        CancelHold();
}

QPoint TPanel::DragPointOf(const QPoint &global) const
{
    return global - mapToGlobal(QPoint(0, 0));
}

QObject *TPanel::DragSelf() const
{
    return const_cast<TPanel *>(this);
}

QWidget *TPanel::DragWidget() const
{
    return FHost;
}

void TPanel::HostLeft()
{
    // During a hold the holding image stays the hovered one, though the pointer has left the host.
    if (!FHolder && FShownCursor)
        Hover(nullptr);
}

void TPanel::HostHidden()
{
    if (FHolder)
        CancelHold();
}

void TPanel::Hold(TImage *image)
{
    FHolder = image;
    // The filter sees the events of every object in the application, so it is installed only for a
    // hold. FWatchingHold keeps a change of holder from installing it again.
    if (image && !FWatchingHold)
        qApp->installEventFilter(this);
    else if (!image && FWatchingHold && qApp)
        qApp->removeEventFilter(this);
    FWatchingHold = image != nullptr;
}

bool TPanel::eventFilter(QObject *watched, QEvent *event)
{
    bool lost = false;
    switch (event->type()) {
    case QEvent::WindowDeactivate: lost = watched == FHost->window(); break;
    case QEvent::ApplicationDeactivate: lost = true; break;
    case QEvent::Show:
        // A popup takes the mouse for itself.
        lost = watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup;
        break;
    default: break;
    }
    if (lost && FHolder)
        CancelHold();
    return false;
}

void TPanel::CancelHold()
{
    // Needs a holder, which each caller checks. The pointer is copied because Hold clears FHolder,
    // and the hold ends before MouseUp, so the handler finds the mouse free.
    TImage *image = FHolder;
    Hold(nullptr);
    // The point lies just outside the image's top left corner, so the release does not count as
    // one over the image.
    image->MouseUp(mbLeft, ShiftStateOf(QApplication::keyboardModifiers()), QPoint(-1, -1));
}

} // namespace Tessamar
