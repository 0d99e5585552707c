#include "SkinSlider.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
// Where the skin's pictures stand in a slider: the handle and the groove,
// and what the handle's place along the groove is measured in.
struct TLayout {
    QRect Groove;
    QRect Handle;
    int Room = 0;       // pixels the handle's start moves over
    int Start = 0;      // where along the slider that movement starts
};

int Along(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

int Across(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.height() : size.width();
}

int Along(Qt::Orientation orientation, QPoint point)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

// A rectangle from its extents along and across the slider.
QRect Oriented(Qt::Orientation orientation, const QRect &within, int along, int length, int across, int thickness)
{
    return orientation == Qt::Horizontal ? QRect(within.x() + along, within.y() + across, length, thickness)
                                         : QRect(within.x() + across, within.y() + along, thickness, length);
}

// The band across the slider that the pictures share: as thick as the
// thicker picture (at most the slider), away from the side with tick marks.
int BandStart(QSlider::TickPosition ticks, int thickness, int band)
{
    switch (ticks) {
    case QSlider::TicksAbove: // also TicksLeft
        return thickness - band;
    case QSlider::TicksBelow: // also TicksRight
        return 0;
    default:
        return (thickness - band) / 2;
    }
}

TLayout LayOut(const QStyleOptionSlider &option, const SliderSkin &skin)
{
    const Qt::Orientation axis = option.orientation;
    const QSize handle = skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = skin.pictureSize(SliderSkin::Groove, axis);
    const int length = Along(axis, option.rect.size());
    const int thickness = Across(axis, option.rect.size());
    const int band = std::min(thickness, std::max(Across(axis, handle), Across(axis, groove)));
    const int bandStart = BandStart(static_cast<QSlider::TickPosition>(option.tickPosition), thickness, band);

    TLayout layout;
    if (!groove.isEmpty()) {
        const int grooveThickness = std::min(Across(axis, groove), band);
        layout.Groove = Oriented(axis, option.rect, 0, length, bandStart + (band - grooveThickness) / 2, grooveThickness);
    }
    if (!handle.isEmpty()) {
        // The handle keeps its picture's proportions when the band is thinner.
        const int handleThickness = std::min(Across(axis, handle), band);
        const int handleLength = std::max(
            1, static_cast<int>(std::lround(qreal(Along(axis, handle)) * handleThickness / Across(axis, handle))));
        layout.Room = std::max(0, length - handleLength);
        const int place = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                          layout.Room, option.upsideDown);
        layout.Handle = Oriented(axis, option.rect, place, handleLength, bandStart + (band - handleThickness) / 2,
                                 handleThickness);
        layout.Start = Along(axis, option.rect.topLeft());
    }
    return layout;
}
// The style's tick marks, spaced as the handle picture's centre moves: the
// style spaces them as its own handle's centre would move, so it is given a
// rectangle in which its handle moves as the picture does.
void DrawTickMarks(QPainter &painter, const QStyleOptionSlider &option, const TLayout &layout, const QWidget *slider)
{
    if (option.tickPosition == QSlider::NoTicks)
        return;
    QStyleOptionSlider ticks = option;
    ticks.subControls = QStyle::SC_SliderTickmarks;
    painter.save();
    if (!layout.Handle.isEmpty()) {
        // Shorter or longer by the difference of the handles, and moved by
        // half of it (by the painter: styles draw marks from the rectangle's
        // size alone).
        const Qt::Orientation axis = option.orientation;
        const int styleLength = slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, slider);
        const int shift = (Along(axis, layout.Handle.size()) - styleLength) / 2;
        const int length = layout.Room + styleLength;
        if (axis == Qt::Horizontal) {
            ticks.rect.setWidth(length);
            painter.translate(shift, 0);
        } else {
            ticks.rect.setHeight(length);
            painter.translate(0, shift);
        }
    }
    slider->style()->drawComplexControl(QStyle::CC_Slider, &ticks, &painter, slider);
    painter.restore();
}
} // namespace

class SkinSliderPrivate
{
public:
    SliderSkin Skin;
    bool Hovered = false;  // the pointer is over the handle picture
    bool Dragging = false; // the handle picture is held
    bool Paging = false;   // a press on the groove steps by pages
    int ClickOffset = 0;   // along the slider, from the handle's start
    QRect DrawnHandle;     // where the last paint drew the handle
};

SkinSlider::SkinSlider(QWidget *parent) : SkinSlider(Qt::Vertical, parent) {}

SkinSlider::SkinSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent), d(std::make_unique<SkinSliderPrivate>())
{
    setAttribute(Qt::WA_Hover);
}

SkinSlider::~SkinSlider() = default;

SliderSkin SkinSlider::skin() const
{
    return d->Skin;
}

void SkinSlider::setSkin(const SliderSkin &skin)
{
    if (skin == d->Skin)
        return;
    d->Skin = skin;
    updateGeometry();
    update();
}

namespace {
QPixmap PixmapOf(const SliderSkin &skin, SliderSkin::Part part, SliderSkin::State state)
{
    const QImage picture = skin.picture(part, state);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}


// Lays the slider out and paints it again when its skin took a change.
void SkinTook(QWidget *slider, bool taken)
{
    if (!taken)
        return;
    slider->updateGeometry();
    slider->update();
}
} // namespace

#define TESSAMAR_SKIN_PIXMAP(getter, setter, part, state)                                                \
    QPixmap SkinSlider::getter() const { return PixmapOf(d->Skin, SliderSkin::part, SliderSkin::state); } \
    void SkinSlider::setter(const QPixmap &pixmap)                                                        \
    {                                                                                                      \
        SkinTook(this, d->Skin.setPicture(SliderSkin::part, SliderSkin::state, pixmap.toImage()));         \
    }

TESSAMAR_SKIN_PIXMAP(handlePixmap, setHandlePixmap, Handle, Normal)
TESSAMAR_SKIN_PIXMAP(groovePixmap, setGroovePixmap, Groove, Normal)
TESSAMAR_SKIN_PIXMAP(hoverHandlePixmap, setHoverHandlePixmap, Handle, Hovered)
TESSAMAR_SKIN_PIXMAP(pressedHandlePixmap, setPressedHandlePixmap, Handle, Pressed)
TESSAMAR_SKIN_PIXMAP(disabledHandlePixmap, setDisabledHandlePixmap, Handle, Disabled)
TESSAMAR_SKIN_PIXMAP(focusedHandlePixmap, setFocusedHandlePixmap, Handle, Focused)
TESSAMAR_SKIN_PIXMAP(disabledGroovePixmap, setDisabledGroovePixmap, Groove, Disabled)
#undef TESSAMAR_SKIN_PIXMAP

int SkinSlider::grooveCaps() const
{
    return d->Skin.grooveCaps();
}

void SkinSlider::setGrooveCaps(int caps)
{
    d->Skin.setGrooveCaps(caps);
    update();
}

QByteArray SkinSlider::handleSvg() const
{
    return d->Skin.svg(SliderSkin::Handle);
}

void SkinSlider::setHandleSvg(const QByteArray &data)
{
    SkinTook(this, d->Skin.setSvg(SliderSkin::Handle, data));
}

QByteArray SkinSlider::grooveSvg() const
{
    return d->Skin.svg(SliderSkin::Groove);
}

void SkinSlider::setGrooveSvg(const QByteArray &data)
{
    SkinTook(this, d->Skin.setSvg(SliderSkin::Groove, data));
}

QRect SkinSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return LayOut(option, d->Skin).Handle;
}

QRect SkinSlider::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return LayOut(option, d->Skin).Groove;
}

QSize SkinSlider::sizeHint() const
{
    const QSize plain = QSlider::sizeHint();
    if (d->Skin.isEmpty())
        return plain;
    const Qt::Orientation axis = orientation();
    const QSize handle = d->Skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = d->Skin.pictureSize(SliderSkin::Groove, axis);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int tickSides = tickPosition() == TicksBothSides ? 2 : tickPosition() == NoTicks ? 0 : 1;
    const int ticks = tickSides * style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const int length = groove.isEmpty() ? Along(axis, plain) : Along(axis, groove);
    const int thickness = std::max(Across(axis, handle), Across(axis, groove)) + ticks;
    return axis == Qt::Horizontal ? QSize(length, thickness) : QSize(thickness, length);
}

QSize SkinSlider::minimumSizeHint() const
{
    if (d->Skin.isEmpty())
        return QSlider::minimumSizeHint();
    const QSize hint = sizeHint();
    const int length = 2 * Along(orientation(), d->Skin.pictureSize(SliderSkin::Handle, orientation()));
    return orientation() == Qt::Horizontal ? QSize(std::max(length, 1), hint.height())
                                           : QSize(hint.width(), std::max(length, 1));
}

bool SkinSlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        const bool over = event->type() != QEvent::HoverLeave
                          && handleRect().contains(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (over != d->Hovered) {
            d->Hovered = over;
            if (DrawsOnlyPictures())
                update(handleRect());
            else
                update();
        }
        break;
    }
    default:
        break;
    }
    return QSlider::event(event);
}

void SkinSlider::paintEvent(QPaintEvent *event)
{
    if (d->Skin.isEmpty()) {
        QSlider::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = LayOut(option, d->Skin);
    QPainter painter(this);
    DrawTickMarks(painter, option, layout, this);
    // What the skin has no picture for, the style draws, as QSlider would.
    option.subControls = QStyle::SC_None;
    if (layout.Groove.isEmpty())
        option.subControls |= QStyle::SC_SliderGroove;
    if (layout.Handle.isEmpty())
        option.subControls |= QStyle::SC_SliderHandle;
    if (option.subControls != QStyle::SC_None)
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    const qreal ratio = devicePixelRatioF();
    if (!layout.Groove.isEmpty()) {
        const SliderSkin::State state = isEnabled() ? SliderSkin::Normal : SliderSkin::Disabled;
        painter.drawPixmap(layout.Groove.topLeft(),
                           d->Skin.drawn(SliderSkin::Groove, state, orientation(), layout.Groove.size(), ratio));
    }
    if (!layout.Handle.isEmpty()) {
        const SliderSkin::State state = !isEnabled()   ? SliderSkin::Disabled
                                        : isSliderDown() ? SliderSkin::Pressed
                                        : d->Hovered     ? SliderSkin::Hovered
                                        : hasFocus()     ? SliderSkin::Focused
                                                         : SliderSkin::Normal;
        painter.drawPixmap(layout.Handle.topLeft(),
                           d->Skin.drawn(SliderSkin::Handle, state, orientation(), layout.Handle.size(), ratio));
    }
    d->DrawnHandle = layout.Handle;
}

bool SkinSlider::DrawsOnlyPictures() const
{
    return d->Skin.hasPart(SliderSkin::Handle) && d->Skin.hasPart(SliderSkin::Groove);
}

void SkinSlider::sliderChange(SliderChange change)
{
    // Over a groove picture, a new value moves the handle picture and changes
    // nothing else: only where it was drawn and where it goes are drawn again
    // (the style's own groove may show the value along its length).
    if (change == SliderValueChange && DrawsOnlyPictures() && !d->DrawnHandle.isEmpty()) {
        update(d->DrawnHandle.united(handleRect()));
        return;
    }
    QSlider::sliderChange(change);
}

void SkinSlider::mousePressEvent(QMouseEvent *event)
{
    if (!d->Skin.hasPart(SliderSkin::Handle)) {
        QSlider::mousePressEvent(event);
        return;
    }
    if (maximum() == minimum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = LayOut(option, d->Skin);
    const QPoint point = event->position().toPoint();
    const Qt::Orientation axis = orientation();
    const int handleLength = Along(axis, layout.Handle.size());
    // The value whose handle would start at that place along the slider.
    auto valueAt = [&](int start) {
        return QStyle::sliderValueFromPosition(minimum(), maximum(), start - layout.Start, layout.Room,
                                               option.upsideDown);
    };
    event->accept();
    // The program's handlers run from the signals below and may destroy the
    // slider: nothing of it is touched after one that did.
    const QPointer<SkinSlider> alive(this);
    const int along = Along(axis, point);
    if (layout.Handle.contains(point)) {
        d->ClickOffset = along - Along(axis, layout.Handle.topLeft());
    } else if ((event->button() & style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, &option, this))
               == event->button()) {
        // A jump: the handle's middle comes under the pointer, and it is held.
        setSliderPosition(valueAt(along - handleLength / 2));
        if (!alive)
            return;
        triggerAction(SliderMove);
        if (!alive)
            return;
        d->ClickOffset = handleLength / 2;
    } else if ((event->button() & style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, this))
               == event->button()) {
        const int pressValue = valueAt(along - handleLength / 2);
        const SliderAction action = pressValue > value()   ? SliderPageStepAdd
                                    : pressValue < value() ? SliderPageStepSub
                                                           : SliderNoAction;
        if (action != SliderNoAction) {
            d->Paging = true;
            triggerAction(action);
            if (alive)
                setRepeatAction(action);
        }
        return;
    } else {
        event->ignore();
        return;
    }
    setRepeatAction(SliderNoAction);
    d->Dragging = true;
    setSliderDown(true);
    if (alive)
        update();
}

void SkinSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->Skin.hasPart(SliderSkin::Handle)) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    if (!d->Dragging) {
        event->ignore();
        return;
    }
    event->accept();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = LayOut(option, d->Skin);
    const int start = Along(orientation(), event->position().toPoint()) - d->ClickOffset;
    setSliderPosition(QStyle::sliderValueFromPosition(minimum(), maximum(), start - layout.Start, layout.Room,
                                                      option.upsideDown));
}

void SkinSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->Skin.hasPart(SliderSkin::Handle)) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    if ((!d->Dragging && !d->Paging) || event->buttons()) {
        event->ignore();
        return;
    }
    event->accept();
    setRepeatAction(SliderNoAction);
    d->Paging = false;
    const QPointer<SkinSlider> alive(this);
    if (std::exchange(d->Dragging, false))
        setSliderDown(false);
    if (alive)
        update();
}

} // namespace Tessamar
