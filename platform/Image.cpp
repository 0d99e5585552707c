/*
 * Paints a picture from a cached pixmap scaled to device pixels and turns Qt's mouse events into
 * calls of three handlers. While the left button is held, the image also filters the events of the
 * whole application, and FLeftHeld records this. A left release, real or sent by CancelHold, first
 * ends the hold and then calls OnMouseUp. Changes of the picture or the stretching go through
 * PictureChanged, which schedules the repaint.
 */
#include "Image.h"

#include "Application.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int InitialSize = 105;

// Leaves button unset when it returns false, so callers must test the result before using it.
bool ButtonOf(Qt::MouseButton qtButton, TMouseButton &button)
{
    switch (qtButton) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

QPoint LocalPoint(const QMouseEvent *event)
{
    return event->position().toPoint();
}
} // namespace

TImage::TImage(QWidget *owner) : QWidget(owner)
{
    setGeometry(0, 0, InitialSize, InitialSize);
    // Moves without a button held are reported too.
    setMouseTracking(true);
    ApplyCursor(this, FCursor);
    FPicture.OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged()
{
    // An opaque picture stretched over the whole image hides what lies under
    // it, so Qt need not paint that.
    const TBitmap *graphic = FPicture.Graphic();
    // The attribute is cleared again for an empty picture or one with alpha, because Qt must then
    // paint the background that shows through.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 FStretch && graphic && !graphic->Empty() && !graphic->Image().hasAlphaChannel());
    update();
}

TImage::~TImage()
{
    HoldLeft(false);
}

void TImage::SetAlign(TAlign value)
{
    ::SetAlign(this, value);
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
    ApplyCursor(this, value);
}

const QPixmap &TImage::PicturePixmap(const TBitmap &graphic, qreal pixelRatio)
{
    const QSize logicalSize = FStretch ? size() : graphic.Image().size();
    // Device pixels: on a high-density screen the picture is scaled to them
    // here, once, so that painting never scales (or blurs) it.
    const QSize drawnSize = (QSizeF(logicalSize) * pixelRatio).toSize();
    // The cached pixmap is reused while the picture's generation and the drawn size stay the same.
    // An unstretched picture of 40 by 30 at ratio 2 is drawn at 80 by 60 device pixels; a
    // stretched one takes twice the image's own size.
    if (graphic.Generation() != FPixmapGeneration || drawnSize != FPixmapSize) {
        // Nearest-neighbour scaling keeps pixel art crisp.
        const QImage &image = graphic.Image();
        FPixmap = QPixmap::fromImage(drawnSize == image.size() ? image
                                                               : image.scaled(drawnSize, Qt::IgnoreAspectRatio,
                                                                              Qt::FastTransformation));
        FPixmap.setDevicePixelRatio(pixelRatio);
        FPixmapGeneration = graphic.Generation();
        FPixmapSize = drawnSize;
    }
    return FPixmap;
}

void TImage::paintEvent(QPaintEvent *)
{
    const TBitmap *graphic = FPicture.Graphic();
    if (!graphic || graphic->Empty())
        return;
    if (size().isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, PicturePixmap(*graphic, devicePixelRatioF()));
}

void TImage::Press(QMouseEvent *event, TShiftState extra)
{
    // Accepted even for buttons that are not reported, so Qt does not pass the event on to the
    // parent.
    event->accept();
    TMouseButton button;
    if (!ButtonOf(event->button(), button))
        return;
    // Held before the handler runs, so a hold lost while the handler is still running also brings
    // its release.
    if (button == mbLeft)
        HoldLeft(true);
    const QPoint point = LocalPoint(event);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
    // The handler may run the event loop and destroy this image meanwhile:
    // nothing of the image is touched after it.
    Guarded(this, [&] {
        if (OnMouseDown)
            OnMouseDown(this, button, shift, point.x(), point.y());
    });
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    Press(event, 0);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like the first.
    Press(event, ssDouble);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint point = LocalPoint(event);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Guarded(this, [&] {
        if (OnMouseMove)
            OnMouseMove(this, shift, point.x(), point.y());
    });
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    TMouseButton button;
    if (!ButtonOf(event->button(), button))
        return;
    // Ended before the handler runs: a popup opened by the handler would otherwise count as a lost
    // hold and bring a second release.
    if (button == mbLeft)
        HoldLeft(false);
    const QPoint point = LocalPoint(event);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Guarded(this, [&] {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, point.x(), point.y());
    });
}

void TImage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (FLeftHeld)
        CancelHold();
}

void TImage::HoldLeft(bool held)
{
    // Keeps installing and removing the filter in pairs, however often the same state is set.
    if (held == FLeftHeld)
        return;
    FLeftHeld = held;
    if (held)
        qApp->installEventFilter(this);
    else if (qApp)
        qApp->removeEventFilter(this);
}

bool TImage::eventFilter(QObject *watched, QEvent *event)
{
    bool lost = false;
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // The filter sees the events of other windows too; only the image's own window counts.
        lost = watched == window();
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
    // The handler may destroy the image, so no member is touched after this. Returning false lets
    // the event go on to its target.
    if (lost)
        CancelHold();
    return false;
}

void TImage::CancelHold()
{
    // Ended first, so a further loss while the handler runs sends no second release.
    HoldLeft(false);
    Guarded(this, [&] {
        if (OnMouseUp)
            OnMouseUp(this, mbLeft, ShiftStateOf(QApplication::keyboardModifiers()), -1, -1);
    });
}
