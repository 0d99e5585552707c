#include "Panel.h"

#include "Image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <utility>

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

QPoint PointOf(const QMouseEvent *event)
{
    return event->position().toPoint();
}
} // namespace

TPanel::TPanel(QWidget *owner) : QWidget(owner)
{
    setGeometry(0, 0, InitialWidth, InitialHeight);
    // The panel fills itself in its paint event rather than through Qt's
    // automatic background: Qt weighs every opaque child against all its
    // siblings at each repaint of the window, which a window of many panels
    // would pay for at every change.
    FColor = palette().color(QPalette::Window);
    // Moves without a button held reach the images too.
    setMouseTracking(true);
}

TPanel::~TPanel()
{
    Hold(nullptr);
    // The images go first, while the panel is still whole.
    for (TImage *image : std::exchange(FImages, {})) {
        image->FPanel = nullptr;
        delete image;
    }
}

void TPanel::SetAlign(TAlign value)
{
    ::SetAlign(this, value);
}

void TPanel::SetColor(const QColor &value)
{
    if (value == FColor)
        return;
    FColor = value;
    update();
}

TImage *TPanel::ImageAt(QPoint point) const
{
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
        ApplyCursor(this, image->Cursor());
}

void TPanel::ImageVisibilityChanged(TImage *image)
{
    update(image->geometry());
    if (!image->Visible() && image == FHolder)
        CancelHold();
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AlignControls(this);
    AlignImages();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &area : event->region())
        painter.fillRect(area, FColor);
    const qreal ratio = devicePixelRatioF();
    for (TImage *image : FImages) {
        if (!image->Visible() || !event->region().intersects(image->geometry()))
            continue;
        const QPixmap pixmap = image->PicturePixmap(ratio);
        if (!pixmap.isNull())
            painter.drawPixmap(image->geometry().topLeft(), pixmap);
    }
}

TImage *TPanel::TargetAt(QPoint point) const
{
    return FHolder ? FHolder.data() : ImageAt(point);
}

void TPanel::ShowCursorOf(TImage *image)
{
    if (image == FShownCursor)
        return;
    FShownCursor = image;
    ApplyCursor(this, image ? image->Cursor() : crDefault);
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

void TPanel::Press(QMouseEvent *event, TShiftState extra)
{
    TMouseButton button;
    TImage *image = ButtonTarget(event, button);
    if (!image)
        return;
    // A left press holds the mouse for the image before its handler runs.
    if (button == mbLeft && !FHolder)
        Hold(image);
    ShowCursorOf(image);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
    image->MouseDown(button, shift, PointOf(event) - image->geometry().topLeft());
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    Press(event, 0);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like the first.
    Press(event, ssDouble);
}

void TPanel::mouseMoveEvent(QMouseEvent *event)
{
    TImage *image = TargetAt(PointOf(event));
    ShowCursorOf(image);
    if (!image) {
        event->ignore();
        return;
    }
    event->accept();
    image->MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), PointOf(event) - image->geometry().topLeft());
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    TMouseButton button;
    TImage *image = ButtonTarget(event, button);
    if (!image)
        return;
    // The hold ends before the image hears of the left release.
    if (button == mbLeft)
        Hold(nullptr);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    const QPoint point = PointOf(event) - image->geometry().topLeft();
    const QPointer<TPanel> alive(this);
    image->MouseUp(button, shift, point);
    if (alive && !FHolder)
        ShowCursorOf(ImageAt(mapFromGlobal(QCursor::pos())));
}

void TPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!FHolder)
        FShownCursor = nullptr;
}

void TPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (FHolder)
        CancelHold();
}

void TPanel::Hold(TImage *image)
{
    FHolder = image;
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
    if (lost && FHolder)
        CancelHold();
    return false;
}

void TPanel::CancelHold()
{
    TImage *image = FHolder;
    Hold(nullptr);
    image->MouseUp(mbLeft, ShiftStateOf(QApplication::keyboardModifiers()), QPoint(-1, -1));
}
