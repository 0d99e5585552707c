/*
 * Draws a QSlider with pictures and adds input behaviour, while QSlider keeps the value, range and
 * steps. A press goes to the picture code when the skin has a handle and to the style's code
 * otherwise; the shared dragging and paging fields then tell moves and the release how to go on.
 * Painting records where the handle was drawn, and sliderChange uses that to redraw only what a
 * new value touches.
 */
#include "SkinSlider.h"

#include "SkinPainting.h"
#include "SkinSliderAccessible.h"
#include "SkinSliderPrivate.h"
#include "SliderRelease.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace Tessamar {

SkinSlider::SkinSlider(QWidget *parent) : SkinSlider(Qt::Vertical, parent) {}

SkinSlider::SkinSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent), d(std::make_unique<SkinSliderPrivate>(this))
{
    // Without this attribute Qt sends no hover events, and event() could not track the pointer
    // over the handle.
    setAttribute(Qt::WA_Hover);
    SkinSliderAccessible::Install();
}

SkinSlider::~SkinSlider() = default;

QRect SkinSlider::handleRect() const
{
    return d->layout().handle;
}

QRect SkinSlider::grooveRect() const
{
    return d->layout().groove;
}

QSize SkinSlider::sizeHint() const
{
    const QSize plain = QSlider::sizeHint();
    if (d->skin.isEmpty())
        return plain;
    const Qt::Orientation axis = orientation();
    const QSize handle = d->skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = d->skin.pictureSize(SliderSkin::Groove, axis);
    const QStyleOptionSlider option = d->styleOption();
    const int tickSides = tickPosition() == TicksBothSides ? 2 : tickPosition() == NoTicks ? 0 : 1;
    const int ticks = tickSides * style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const int length = groove.isEmpty() ? alongOf(axis, plain) : alongOf(axis, groove);
    // Ticks add to the thicker picture. A horizontal 200 by 10 groove with a 20 by 30 handle,
    // ticks on both sides and an offset of 4 gives 30 + 8 = 38, so the hint is 200 by 38.
    const int thickness = std::max(acrossOf(axis, handle), acrossOf(axis, groove)) + ticks;
    return axis == Qt::Horizontal ? QSize(length, thickness) : QSize(thickness, length);
}

QSize SkinSlider::minimumSizeHint() const
{
    if (d->skin.isEmpty())
        return QSlider::minimumSizeHint();
    const QSize hint = sizeHint();
    // A handle 20 pixels long asks for 40, room to travel its own length; a skin without a handle
    // picture still gets at least 1.
    const int length = 2 * alongOf(orientation(), d->skin.pictureSize(SliderSkin::Handle, orientation()));
    return orientation() == Qt::Horizontal ? QSize(std::max(length, 1), hint.height())
                                           : QSize(hint.width(), std::max(length, 1));
}

bool SkinSlider::event(QEvent *event)
{
    if (d->touchOn() && TouchDrag::isTouch(event))
        return d->touchDrag->handle(*d, static_cast<QTouchEvent *>(event));
    if (event->type() == QEvent::ToolTip && d->feel.showValueTip(static_cast<QHelpEvent *>(event)))
        return true;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        const QRect handle = handleRect();
        // A leave counts as outside whatever its position, and only a change of state repaints, so
        // moves within the handle cost no repaint.
        const bool over = event->type() != QEvent::HoverLeave
                          && handle.contains(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (over != d->hovered) {
            d->hovered = over;
            if (d->drawsOnlyPictures())
                update(handle);
            else
                update();
        }
        break;
    }
    default: break;
    }
    return QSlider::event(event);
}

void SkinSlider::paintEvent(QPaintEvent *event)
{
    if (d->skin.isEmpty()) {
        QSlider::paintEvent(event);
        return;
    }
    const QStyleOptionSlider geometry = d->geometryOption();
    const SliderLayout layout = pictureLayout(geometry, d->skin, defaultValue());
    QPainter painter(this);
    if (tickPosition() != NoTicks || layout.groove.isEmpty() || layout.handle.isEmpty()) {
        QStyleOptionSlider option = d->styleOption();
        drawTickMarks(painter, option, layout, this);
        // What the skin has no picture for, the style draws, as QSlider would.
        option.subControls = QStyle::SC_None;
        if (layout.groove.isEmpty())
            option.subControls |= QStyle::SC_SliderGroove;
        if (layout.handle.isEmpty())
            option.subControls |= QStyle::SC_SliderHandle;
        if (option.subControls != QStyle::SC_None)
            style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }

    const SkinDrawing drawing{painter, d->skin, orientation(), event->rect(), devicePixelRatioF()};
    const SliderSkin::State state = skinStateOf(this, isSliderDown(), d->hovered, hasFocus());
    // The groove has no hovered or pressed look; it goes first so that fills and handle lie over
    // it.
    if (!layout.groove.isEmpty())
        drawing.draw(SliderSkin::Groove, isEnabled() ? SliderSkin::Normal : SliderSkin::Disabled, layout.groove,
                     valueFrame(d->skin, SliderSkin::Groove, geometry));
    drawing.drawWithin(SliderSkin::FillBefore, state, layout.fillBeforeDrawn, layout.fillBefore,
                       valueFrame(d->skin, SliderSkin::FillBefore, geometry));
    drawing.drawWithin(SliderSkin::FillAfter, state, layout.fillAfterDrawn, layout.fillAfter,
                       valueFrame(d->skin, SliderSkin::FillAfter, geometry));
    if (!layout.handle.isEmpty()) {
        const int frame = valueFrame(d->skin, SliderSkin::Handle, geometry);
        if (hasFocus() && !d->skin.hasState(SliderSkin::Handle, SliderSkin::Focused))
            drawing.drawFocused(SliderSkin::Handle, state, layout.handle, frame, this);
        else
            drawing.draw(SliderSkin::Handle, state, layout.handle, frame);
    }
    // Kept for sliderChange, which must also redraw the place the handle leaves; by then layout()
    // gives only the new one.
    d->drawnHandle = layout.handle;
}

// On the short path the old and new handle places are joined: a 20 pixel wide handle drawn at x 40
// and moving to 43 redraws 23 pixels from 40. An empty drawnHandle takes QSlider's path.
void SkinSlider::sliderChange(SliderChange change)
{
    if (change == SliderStepsChange && d->quietStepChange)
        return;
    // Over a groove picture, a new value moves the handle picture and changes
    // nothing else: only where it was drawn and where it goes are drawn again
    // (the style's own groove may show the value along its length).
    if (change != SliderValueChange || !d->drawsOnlyPictures() || d->drawnHandle.isEmpty()) {
        QSlider::sliderChange(change);
        return;
    }
    // Fills and frames chosen by the value change the groove too: the band
    // of pictures is drawn again (one rectangle: a region of several would
    // cost every picture drawn more than the pixels it saves).
    if (valueChangesGroove(d->skin))
        update();
    else
        update(d->drawnHandle.united(d->layout().handle));
}

void SkinSlider::mousePressEvent(QMouseEvent *event)
{
    if (d->feel.reset.byPress(*event)) {
        event->accept();
        resetToDefault();
        return;
    }
    if (d->skin.hasPart(SliderSkin::Handle))
        d->pressPictures(event);
    else
        d->pressStyle(event);
}

void SkinSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (d->styleTakesMouse() && !d->dragging) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    if (!d->dragging) {
        event->ignore();
        return;
    }
    event->accept();
    // Goes through the slider position, not the value: with tracking off the value waits for the
    // release.
    setSliderPosition(d->draggedValue(alongOf(orientation(), event->position().toPoint()), event->modifiers()));
}

void SkinSlider::mouseReleaseEvent(QMouseEvent *event)
{
    d->feel.hideBubbleSoon();
    // Read before press and dragging are cleared below, so the answer belongs to the gesture that
    // is ending.
    const bool styleTakes = d->styleTakesMouse();
    // buttons() holds what is still down after this release: letting go of the right button while
    // the left is held keeps the press.
    if (!event->buttons())
        d->press = SkinSliderPrivate::NoPress;
    if (styleTakes) {
        if (!event->buttons())
            d->dragging = false;
        QSlider::mouseReleaseEvent(event);
        return;
    }
    if ((!d->dragging && !d->paging) || event->buttons()) {
        event->ignore();
        return;
    }
    event->accept();
    setRepeatAction(SliderNoAction);
    d->paging = false;
    // The release can run slots that delete the slider, so update() is reached only if it still
    // exists.
    const QPointer<SkinSlider> alive(this);
    // The exchange clears dragging before the release, so code run from it already sees the drag
    // as ended.
    if (std::exchange(d->dragging, false))
        releaseSlider(this);
    if (alive)
        update();
}

void SkinSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (d->feel.reset.byDoubleClick(*event)) {
        event->accept();
        resetToDefault();
        return;
    }
    // On the handle, the picture's or the style's.
    if (d->feel.typedEntryOn() && event->button() == Qt::LeftButton
        && d->touchHandle().contains(event->position().toPoint())) {
        event->accept();
        d->feel.openTypedEntry(d->touchHandle());
        return;
    }
    // QWidget's default turns a double-click into a press, so the second click of a fast pair
    // comes back to mousePressEvent and pages or drags as the first.
    QSlider::mouseDoubleClickEvent(event);
}

void SkinSlider::keyPressEvent(QKeyEvent *event)
{
    // Held in a named local, as userStep is below, so that it lasts through
    // QSlider::keyPressEvent; an unnamed result would be destroyed before that call.
    const auto fineStep = d->feel.fineStepFor(*event, [this](int step) { d->setSingleStepQuietly(step); });
    if (d->feel.typedEntryOn() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        d->feel.openTypedEntry(d->touchHandle());
        return;
    }
    const auto userStep = d->feel.markUserStep();
    QSlider::keyPressEvent(event);
}

void SkinSlider::wheelEvent(QWheelEvent *event)
{
    // Both callables capture raw pointers, to the slider and the event, so they are good only
    // while this handler runs.
    d->feel.wheel(
        event, [this] { return d->pixelTrack(); }, [this, event] { QSlider::wheelEvent(event); });
}

} // namespace Tessamar
