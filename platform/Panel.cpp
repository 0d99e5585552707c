/*
 * Implements a rectangle without a window of its own, which paints through its host control and
 * takes the mouse from it. Points arrive in host coordinates, lose FBounds.topLeft() to become
 * panel coordinates, and lose the image's top left before an image hears of them. Mouse events go
 * to the holding image if there is one, otherwise to the topmost visible image under the pointer.
 * Hold keeps FHolder and the application-wide event filter in step, and CancelHold stands in for a
 * release that will not come. The panel registers with its host on construction and leaves it on
 * destruction.
 */
#include "Panel.h"

#include "Image.h"
#include "WinControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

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
} // namespace

// The owner must not be null: its palette supplies the starting colour.
TPanel::TPanel(TWinControl *owner)
    : QObject(owner), FHost(owner), FBounds(0, 0, InitialWidth, InitialHeight),
      FColor(owner->palette().color(QPalette::Window))
{
    FHost->AddWindowless(this);
}

TPanel::~TPanel()
{
    // Ends the hold without sending a release, unlike CancelHold.
    Hold(nullptr);
    // The images go first, while the panel is still whole.
    for (TImage *image : std::exchange(FImages, {})) {
        // FImages was emptied before the loop began, so a change to that list during a deletion
        // cannot upset the iteration.
        image->FPanel = nullptr;
        delete image;
    }
    FHost->RemoveWindowless(this);
}

void TPanel::SetAlign(TAlign value)
{
    FAlign = value;
    if (value == alClient)
        SetBounds(0, 0, FHost->width(), FHost->height());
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
    // Goes to the host directly, because the panel's own update() does nothing once FVisible is
    // false.
    FHost->update(FBounds);
    if (!value)
        HostHidden();
}

void TPanel::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, std::max(width, 0), std::max(height, 0));
    if (bounds == FBounds)
        return;
    // The old area has to be uncovered and the new one filled, so both are repainted.
    if (FVisible)
        FHost->update(QRegion(FBounds) + QRegion(bounds));
    FBounds = bounds;
    AlignImages();
}

void TPanel::update(const QRect &area)
{
    // Moves the area into host coordinates and clips it to the panel. With the panel at (10, 5),
    // 100 wide and 40 high, an area at (90, 0) of 30 by 40 becomes (100, 5) of 10 by 40.
    if (FVisible)
        FHost->update(area.translated(FBounds.topLeft()) & FBounds);
}

QPoint TPanel::mapTo(const QWidget *ancestor, QPoint point) const
{
    const QPoint inHost = point + FBounds.topLeft();
    return ancestor == FHost ? inHost : FHost->mapTo(ancestor, inHost);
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
    // Later images lie above earlier ones, so the search runs backwards and the first hit is the
    // topmost.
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
    // The departing image loses the hold but is sent no release.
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
    const qreal ratio = devicePixelRatioF();
    // Under an opaque picture (a track stretched over the whole panel) the
    // panel's colour would never show.
    if (!OpaquePictureCovers(inside.boundingRect(), ratio)) {
        for (const QRect &area : inside)
            painter.fillRect(area, FColor);
    }
    for (TImage *image : FImages) {
        const QRect bounds = image->geometry().translated(FBounds.topLeft());
        if (!image->Visible() || !inside.intersects(bounds))
            continue;
        const QPixmap pixmap = image->PicturePixmap(ratio);
        if (!pixmap.isNull())
            painter.drawPixmap(bounds.topLeft(), pixmap);
    }
}

bool TPanel::OpaquePictureCovers(const QRect &area, qreal ratio) const
{
    // One picture must cover the area alone. Two that cover it only together do not count; the
    // colour is then filled in beneath them, which costs time but changes nothing on screen.
    for (TImage *image : FImages) {
        if (!image->Visible())
            continue;
        const QPixmap pixmap = image->PicturePixmap(ratio);
        if (pixmap.isNull() || pixmap.hasAlphaChannel())
            continue;
        // Measured from the pixmap, because that is what Paint draws, whatever the image's own
        // bounds are.
        const QRect drawn(image->geometry().topLeft() + FBounds.topLeft(), pixmap.deviceIndependentSize().toSize());
        if (drawn.contains(area))
            return true;
    }
    return false;
}

TImage *TPanel::TargetAt(QPoint point) const
{
    return FHolder ? FHolder.data() : ImageAt(point);
}

// With the panel at (10, 5), an event at (30, 25) in the host gives (20, 20); an image at (15, 0)
// in the panel then receives (5, 20).
QPoint TPanel::PointOf(const QMouseEvent *event) const
{
    return event->position().toPoint() - FBounds.topLeft();
}

bool TPanel::MouseEvent(QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return Press(event, 0);
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a press like the first.
        return Press(event, ssDouble);
    case QEvent::MouseMove:
        return Move(event);
    case QEvent::MouseButtonRelease:
        return Release(event);
    default:
        return false;
    }
}

void TPanel::ShowCursorOf(TImage *image)
{
    if (image == FShownCursor)
        return;
    // Stored before the callback, so a nested call for the same image returns at once.
    FShownCursor = image;
    ApplyCursor(FHost, image ? image->Cursor() : crDefault);
    if (OnHoverChanged)
        OnHoverChanged(image);
}

TImage *TPanel::ButtonTarget(QMouseEvent *event, TMouseButton &button) const
{
    TImage *image = TargetAt(PointOf(event));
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
    if (!image)
        return false;
    // A left press holds the mouse for the image before its handler runs.
    if (button == mbLeft && !FHolder)
        Hold(image);
    ShowCursorOf(image);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
    // Comes last: no member of the panel is used after the handler has run.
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
    const QPoint point = PointOf(event) - image->geometry().topLeft();
    const QPoint where = PointOf(event);
    // The handler may destroy the panel, so the point is worked out before the call and the
    // QPointer is tested after it. The cursor is also left alone while a hold remains, as after a
    // right release during a left hold.
    const QPointer<TPanel> alive(this);
    image->MouseUp(button, shift, point);
    // The pointer is where it was let go.
    if (alive && !FHolder)
        ShowCursorOf(ImageAt(where));
    return true;
}

void TPanel::HostLeft()
{
    // During a hold the holding image keeps its cursor and hover state, even with the pointer
    // outside the host.
    if (FHolder || !FShownCursor)
        return;
    FShownCursor = nullptr;
    if (OnHoverChanged)
        OnHoverChanged(nullptr);
}

void TPanel::HostHidden()
{
    if (FHolder)
        CancelHold();
}

void TPanel::Hold(TImage *image)
{
    FHolder = image;
    // The filter is installed only on the change from no hold to a hold and removed on the way
    // back. FWatchingHold is kept apart from FHolder because that QPointer becomes null by itself
    // when its image is destroyed, while the filter is still installed.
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
    case QEvent::WindowDeactivate:
        lost = watched == FHost->window();
        break;
    case QEvent::ApplicationDeactivate:
        lost = true;
        break;
    case QEvent::Show:
        // A popup takes the mouse for itself.
        lost = watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup;
        break;
    default:
        break;
    }
    // FHolder can be null here if the holding image was destroyed, and CancelHold dereferences it.
    if (lost && FHolder)
        CancelHold();
    return false;
}

void TPanel::CancelHold()
{
    // Copied before Hold(nullptr) clears FHolder. The hold ends before the call, so a further loss
    // during MouseUp sends no second release. Callers must make sure that an image holds the
    // mouse.
    TImage *image = FHolder;
    Hold(nullptr);
    image->MouseUp(mbLeft, ShiftStateOf(QApplication::keyboardModifiers()), QPoint(-1, -1));
}

} // namespace Tessamar
