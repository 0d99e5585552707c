/*
 * Turns presses, drags, taps and wheel steps on the slider into positions and actions of
 * QAbstractSlider. A press goes to QSlider or to the pictures, and either way can end in
 * startDrag. Later pointer places pass through draggedValue, which lays the slider out afresh,
 * turns pixels into a value and lets the snapping adjust it. Touch uses the same drag state, in
 * the order grabHandle, dragHandleTo, then releaseHandle or putHandleBack. Handlers of the
 * slider's signals may destroy it, so code that goes on after such a call checks a QPointer first.
 */
#include "SkinSliderPrivate.h"

#include "FeelArithmetic.h"
#include "SliderRelease.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QWheelEvent>

#include <optional>

namespace Tessamar {

QStyleOptionSlider SkinSliderPrivate::styleOption() const
{
    QStyleOptionSlider option;
    q->initStyleOption(&option);
    return option;
}

QStyleOptionSlider SkinSliderPrivate::geometryOption() const
{
    QStyleOptionSlider option;
    option.rect = q->rect();
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = q->orientation();
    option.maximum = q->maximum();
    option.minimum = q->minimum();
    option.tickPosition = q->tickPosition();
    option.tickInterval = q->tickInterval();
    // For a horizontal slider a right-to-left layout and an inverted appearance cancel each other
    // out. A plain vertical slider is upside down, because y grows downwards while its minimum
    // stands at the bottom.
    option.upsideDown = q->orientation() == Qt::Horizontal
                            ? q->invertedAppearance() != (q->layoutDirection() == Qt::RightToLeft)
                            : !q->invertedAppearance();
    option.direction = Qt::LeftToRight; // the upsideDown flag says it all, as for QSlider
    option.sliderPosition = q->sliderPosition();
    option.sliderValue = q->value();
    option.singleStep = q->singleStep();
    option.pageStep = q->pageStep();
    if (q->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

bool SkinSliderPrivate::drawsOnlyPictures() const
{
    return skin.hasPart(SliderSkin::Handle) && skin.hasPart(SliderSkin::Groove);
}

// Once a press is under way its owner decides; the skin is asked only between presses.
bool SkinSliderPrivate::styleTakesMouse() const
{
    return press == StylePress || (press == NoPress && !skin.hasPart(SliderSkin::Handle));
}

// In value units, not pixels. It can be 0, when neither a tick interval nor a page step is set.
qint64 SkinSliderPrivate::snapInterval() const
{
    return q->tickInterval() > 0 ? q->tickInterval() : q->pageStep();
}

// Both places are pixels along the slider. The factor is handed over here, at the start, and
// draggedValue reads it back from the drag.
void SkinSliderPrivate::startDrag(int handleStart, int along)
{
    dragging = true;
    drag.start(handleStart, along, feel.fine.dragFactor());
}

int SkinSliderPrivate::draggedValue(int along, Qt::KeyboardModifiers modifiers)
{
    // The layout is found again at each move, so a resize or a new range during a drag counts from
    // the next move on.
    const QStyleOptionSlider option = dragOption();
    const SliderTrack track = trackOf(dragLayout(option, skin, q), option);
    // Units are pixels times the drag's factor: at a factor of 10, 1234 units stand for pixel
    // 123.4, the place the snapping is given.
    const qint64 units = drag.moveTo(along, feel.fine.heldIn(modifiers));
    const int value = Feel::valueAtUnits(track, units, drag.factor());
    return snapping.dragged(value, track, snapInterval(), double(units) / double(drag.factor()));
}

void SkinSliderPrivate::pressStyle(QMouseEvent *event)
{
    press = StylePress;
    if (!dragsItself()) {
        q->QSlider::mousePressEvent(event);
        return;
    }
    // The handle's place is taken before QSlider sees the press, because the press itself may move
    // the handle.
    const QStyleOptionSlider option = styleOption();
    const SliderLayout before = styleLayout(option, q);
    const QPoint point = event->position().toPoint();
    const Qt::Orientation axis = q->orientation();
    const int along = alongOf(axis, point);
    const QPointer<SkinSlider> alive(q);
    q->QSlider::mousePressEvent(event);
    // QSlider may have paged or ignored the press instead of holding the handle; then no drag
    // starts.
    if (!alive || !q->isSliderDown())
        return;
    // Pressed at 47 on a handle that starts at 40, the offset is 7 and the drag starts from 40.
    // Pressed at 90 beside a handle 20 long, the offset is 10 and the drag starts from 80, with
    // the handle's middle under the pointer.
    const int offset = before.handle.contains(point) ? along - alongOf(axis, before.handle.topLeft())
                                                     : alongOf(axis, before.handle.size()) / 2;
    startDrag(along - offset, along);
}

void SkinSliderPrivate::pressPictures(QMouseEvent *event)
{
    // The exclusive or leaves a rest when another button is already held. Such a press, or one on
    // an empty range, is ignored and leaves the press owner as it was.
    if (q->maximum() == q->minimum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    const QStyleOptionSlider option = geometryOption();
    const SliderLayout pictures = pictureLayout(option, skin);
    const QPoint point = event->position().toPoint();
    const Qt::Orientation axis = q->orientation();
    const int handleLength = alongOf(axis, pictures.handle.size());
    const int along = alongOf(axis, point);
    // The value whose handle would start with its middle under the pointer.
    const int valueUnder = Feel::valueAtUnits(trackOf(pictures, option), along - handleLength / 2, 1);
    // The style's hint is a mask of buttons, so the pressed button has to be contained in it.
    auto pressedWith = [&](QStyle::StyleHint hint) {
        return (event->button() & q->style()->styleHint(hint, &option, q)) == event->button();
    };
    event->accept();
    // Set before the branches, since their signals may destroy the slider and nothing can be
    // written afterwards.
    press = PicturePress;
    if (pictures.handle.contains(point)) {
        grabPicture(along, along - alongOf(axis, pictures.handle.topLeft()));
    } else if (pressedWith(QStyle::SH_Slider_AbsoluteSetButtons)) {
        jumpTo(valueUnder, along, handleLength / 2);
    } else if (pressedWith(QStyle::SH_Slider_PageSetButtons)) {
        pageToward(valueUnder);
    } else {
        // No branch wanted this button, so the claim on the press is taken back.
        press = NoPress;
        event->ignore();
    }
}

// The program's handlers run from the signals below and may destroy the
// slider: nothing of it is touched after one that did.

void SkinSliderPrivate::grabPicture(int along, int offset)
{
    clickOffset = offset;
    // Stops a page step that may still be repeating, which would move the handle while it is held.
    q->setRepeatAction(QAbstractSlider::SliderNoAction);
    // The drag has to be ready before setSliderDown, which emits sliderPressed.
    startDrag(along - clickOffset, along);
    const QPointer<SkinSlider> alive(q);
    q->setSliderDown(true);
    if (alive)
        q->update();
}

void SkinSliderPrivate::jumpTo(int value, int along, int offset)
{
    // The handle's middle comes under the pointer, and it is held.
    const QPointer<SkinSlider> alive(q);
    q->setSliderPosition(value);
    if (!alive)
        return;
    // With tracking off, setSliderPosition leaves the value behind; this action brings it to the
    // new position.
    q->triggerAction(QAbstractSlider::SliderMove);
    if (alive)
        grabPicture(along, offset);
}

void SkinSliderPrivate::pageToward(int value)
{
    // The direction comes from comparing values, not pixels, so it holds for inverted sliders too.
    const QAbstractSlider::SliderAction action = value > q->value()   ? QAbstractSlider::SliderPageStepAdd
                                                 : value < q->value() ? QAbstractSlider::SliderPageStepSub
                                                                      : QAbstractSlider::SliderNoAction;
    if (action == QAbstractSlider::SliderNoAction)
        return;
    // Set ahead of the first step, whose handlers may already look at it or destroy the slider.
    paging = true;
    const QPointer<SkinSlider> alive(q);
    q->triggerAction(action);
    if (alive)
        q->setRepeatAction(action);
}

void SkinSliderPrivate::setSingleStepQuietly(int step)
{
    // setSingleStep reports the change through sliderChange before it returns, so the flag is up
    // for exactly that time.
    quietStepChange = true;
    q->setSingleStep(step);
    quietStepChange = false;
}

// Calling this creates the object; touchOn answers without creating it.
TouchDrag &SkinSliderPrivate::touch()
{
    if (!touchDrag)
        touchDrag = std::make_unique<TouchDrag>();
    return *touchDrag;
}

void SkinSliderPrivate::followActionsForSnapping()
{
    // A second connection would run snapWheelStep twice for each action.
    if (followsActions)
        return;
    followsActions = true;
    QObject::connect(q, &QAbstractSlider::actionTriggered, q, [this](int action) { snapWheelStep(action); });
}

// QAbstractSlider emits actionTriggered after moving the position but before the value follows.
// Value 10 with position 13 therefore means a step upwards, and a position set here becomes the
// new value.
void SkinSliderPrivate::snapWheelStep(int action)
{
    // The wheel moves by QSlider's steps; with snapping it goes on to the
    // next mark in that direction.
    if (!snapping.toMarks || action != QAbstractSlider::SliderMove || q->isSliderDown() || !feel.userStep)
        return;
    const QStyleOptionSlider option = dragOption();
    const int position = q->sliderPosition();
    const int snapped =
        snapping.wheeled(position, q->value(), trackOf(dragLayout(option, skin, q), option), snapInterval());
    if (snapped != position)
        q->setSliderPosition(snapped);
}

SliderTrack SkinSliderPrivate::pixelTrack() const
{
    const QStyleOptionSlider option = dragOption();
    return trackOf(dragLayout(option, skin, q), option);
}

QRect SkinSliderPrivate::bubbleAnchor() const
{
    return dragLayout(dragOption(), skin, q).handle;
}

QRect SkinSliderPrivate::touchHandle() const
{
    return dragLayout(dragOption(), skin, q).handle;
}

// The drag gets the handle's present start, not one centred under the finger, so the grab itself
// does not move the handle.
void SkinSliderPrivate::grabHandle(int along)
{
    startDrag(alongOf(q->orientation(), touchHandle().topLeft()), along);
    const QPointer<SkinSlider> alive(q);
    q->setSliderDown(true);
    if (alive)
        q->update();
}

void SkinSliderPrivate::dragHandleTo(int along, Qt::KeyboardModifiers modifiers)
{
    q->setSliderPosition(draggedValue(along, modifiers));
}

void SkinSliderPrivate::releaseHandle()
{
    // Cleared first, so handlers run by the release no longer find a drag.
    dragging = false;
    const QPointer<SkinSlider> alive(q);
    releaseSlider(q);
    if (!alive)
        return;
    feel.hideBubbleSoon();
    q->update();
}

void SkinSliderPrivate::putHandleBack(int value)
{
    dragging = false;
    const QPointer<SkinSlider> alive(q);
    // The position goes back before the release, so what reacts to the release finds the old
    // position.
    q->setSliderPosition(value);
    if (alive)
        releaseSlider(q);
    if (alive)
        q->update();
}

// The value is the one whose handle would have its middle at the tap: with a handle 20 long, a tap
// at 110 asks for pixel 100. The slider moves one page towards it, without repeating, and stays
// put when the values are equal.
void SkinSliderPrivate::tapAt(int along)
{
    const QStyleOptionSlider option = dragOption();
    const SliderLayout layout = dragLayout(option, skin, q);
    const int tapped =
        Feel::valueAtUnits(trackOf(layout, option), along - alongOf(q->orientation(), layout.handle.size()) / 2, 1);
    if (tapped != q->value())
        q->triggerAction(tapped > q->value() ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
}

} // namespace Tessamar
