/*
 * Draws a QDial with skin pictures and an optional value arc, and decides which input the dial
 * handles itself and which goes on to QDial. The value, range and steps stay in QDial, while the
 * private object holds the skin, the drag state and the feel. A mouse drag runs from press through
 * move to release, and the last two act only while d->held is set. The handle and both ends of the
 * arc take their angles from angleForValue, so they agree on where a value lies.
 */
#include "SkinDial.h"

#include "DialPainting.h"
#include "FeelArithmetic.h"
#include "SkinDialPrivate.h"
#include "SkinPainting.h"
#include "SkinSliderAccessible.h"
#include "SliderRelease.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <optional>

namespace Tessamar {

SkinDial::SkinDial(QWidget *parent) : QDial(parent), d(std::make_unique<SkinDialPrivate>(this))
{
    setAttribute(Qt::WA_Hover);
    SkinSliderAccessible::Install();
}

SkinDial::~SkinDial() = default;

QRect SkinDial::knobRect() const
{
    return centredSquare(rect());
}

// Maps the value linearly between the two angles. For a range of 0 to 100 over -150 to 150
// degrees, 25 gives -75, or 75 when inverted. Values outside the range stop at the end angles.
qreal SkinDial::angleForValue(int value) const
{
    const qreal start = startAngle();
    const qreal end = endAngle();
    // An empty range would divide by zero below.
    if (maximum() == minimum())
        return start;
    // Each term becomes qreal before the subtraction, as the width of a very wide range can
    // overflow int.
    qreal fraction = (qreal(value) - minimum()) / (qreal(maximum()) - minimum());
    if (invertedAppearance())
        fraction = 1 - fraction;
    return start + std::clamp(fraction, qreal(0), qreal(1)) * (end - start);
}

bool SkinDial::event(QEvent *event)
{
    if (d->touchOn() && TouchDrag::isTouch(event))
        return d->touchDrag->handle(*d, static_cast<QTouchEvent *>(event));
    if (event->type() == QEvent::ToolTip && d->feel.showValueTip(static_cast<QHelpEvent *>(event)))
        return true;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // The knob is a centred square, so the pointer can be over the widget and still not over
        // the knob; a repaint is asked for only when that changes and there are pictures.
        const bool over = event->type() != QEvent::HoverLeave
                          && knobRect().contains(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (over != d->hovered) {
            d->hovered = over;
            if (!d->skin.isEmptyDial())
                update();
        }
        break;
    }
    default: break;
    }
    return QDial::event(event);
}

void SkinDial::paintEvent(QPaintEvent *event)
{
    const bool pictures = !d->skin.isEmptyDial();
    // QDial must finish painting before the painter below opens, since a widget takes one active
    // painter at a time. The arc then goes over QDial's drawing.
    if (!pictures)
        QDial::paintEvent(event);
    if (!pictures && !d->arc)
        return;
    QPainter painter(this);
    const DialDrawing drawing{painter, d->skin, knobRect(), event->rect(), devicePixelRatioF(), d->state()};
    const SliderSkin::Frames frames = d->skin.frames(SliderSkin::DialBackground);
    const bool byValue = frames.count > 1 && frames.choice == SliderSkin::FramesByValue;
    drawing.background(byValue ? SliderSkin::frameForValue(sliderPosition(), minimum(), maximum(), frames.count) : 0);
    if (d->arc) {
        // The sum is taken in 64 bits because two large ends can overflow int; half of it fits
        // again. A range of -60 to 6 starts the arc at -27.
        const int origin = d->arcOrigin == ArcFromCentre    ? int((qint64{minimum()} + maximum()) / 2)
                           : d->arcOrigin == ArcFromDefault ? d->feel.reset.value
                                                            : minimum();
        drawing.arc(angleForValue(origin), angleForValue(sliderPosition()), palette().color(QPalette::Highlight),
                    d->arcWidth);
    }
    drawing.handle(angleForValue(sliderPosition()));
    // The cue is left out when the handle or the background has a focused picture of its own,
    // which already shows the focus.
    if (pictures && hasFocus() && !d->skin.hasState(SliderSkin::DialHandle, SliderSkin::Focused)
        && !d->skin.hasState(SliderSkin::DialBackground, SliderSkin::Focused))
        drawFocusCue(painter, knobRect(), this);
}

void SkinDial::mousePressEvent(QMouseEvent *event)
{
    // Checked before the range and button tests, so a reset click never starts a drag.
    if (d->feel.reset.byPress(*event)) {
        event->accept();
        resetToDefault();
        return;
    }
    // The exclusive or leaves the other buttons held down: a left press while the right is down is
    // ignored.
    if (maximum() == minimum() || event->button() != Qt::LeftButton || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    if (d->mode == Circular)
        d->pressCircular(event);
    else
        d->pressLinear(event);
}

void SkinDial::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !d->held) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    // Circular mode takes the value straight from the pointer's place round the knob; the linear
    // modes reduce the point to one coordinate and pass the modifiers on with it.
    if (d->mode == Circular) {
        setSliderPosition(d->valueFromPoint(point));
        return;
    }
    d->dragLinearTo(d->alongOf(point), event->modifiers());
}

void SkinDial::mouseReleaseEvent(QMouseEvent *event)
{
    if ((event->buttons() & ~event->button()) || event->button() != Qt::LeftButton || !d->held) {
        event->ignore();
        return;
    }
    event->accept();
    // Cleared before the calls below, whose handlers may delete the dial; `alive` then keeps
    // releaseSlider from running on a deleted one.
    d->held = false;
    const QPointer<SkinDial> alive(this);
    if (d->mode == Circular)
        setValue(d->valueFromPoint(event->position().toPoint()));
    if (alive)
        releaseSlider(this);
}

void SkinDial::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Reset is asked first, so it wins over typed entry when a double-click could mean either.
    if (d->feel.reset.byDoubleClick(*event)) {
        event->accept();
        resetToDefault();
        return;
    }
    if (d->feel.typedEntryOn() && event->button() == Qt::LeftButton
        && knobRect().contains(event->position().toPoint())) {
        event->accept();
        d->feel.openTypedEntry(knobRect());
        return;
    }
    QDial::mouseDoubleClickEvent(event);
}

void SkinDial::keyPressEvent(QKeyEvent *event)
{
    // Kept in scope until QDial::keyPressEvent returns, since that handler reads singleStep as it
    // runs.
    const auto fineStep = d->feel.fineStepFor(*event, [this](int step) { setSingleStep(step); });
    if (d->feel.typedEntryOn() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        d->feel.openTypedEntry(knobRect());
        return;
    }
    const auto userStep = d->feel.markUserStep();
    QDial::keyPressEvent(event);
}

void SkinDial::wheelEvent(QWheelEvent *event)
{
    // QDial's own handling goes in as a callable, leaving it to the feel whether the event reaches
    // it.
    d->feel.wheel(
        event, [this] { return d->linearTrack(); }, [this, event] { QDial::wheelEvent(event); });
}

} // namespace Tessamar
