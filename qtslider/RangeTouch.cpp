/*
 * Turns touch points into moves of a range slider's two handles. handle() matches each point with
 * one of two Finger records and passes it to that finger's TouchDrag, which works through the
 * finger's TouchHost methods. Those methods act on state shared with the slider: its positions and
 * its focused handle. When a drag carries one handle past the other, the fingers holding them are
 * renamed, so each goes on following its own point.
 */
#include "RangeTouch.h"

#include "FeelArithmetic.h"
#include "SkinRangeSliderPrivate.h"

#include <QPointer>
#include <QTouchEvent>

namespace Tessamar {

namespace {
SkinRangeSlider::Handle otherOf(SkinRangeSlider::Handle handle)
{
    return handle == SkinRangeSlider::UpperHandle ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle;
}
} // namespace

RangeTouch::RangeTouch(SkinRangeSliderPrivate *slider) : m_slider(slider)
{
    for (Finger &finger : m_fingers)
        finger.slider = slider;
}

// A finger counts only while it follows a point and has grabbed its handle: the handle chosen in
// fingerFor is a candidate until grabHandle sets `holding`.
bool RangeTouch::holds(SkinRangeSlider::Handle handle) const
{
    for (const Finger &finger : m_fingers) {
        if (finger.pointId >= 0 && finger.holding && finger.handle == handle)
            return true;
    }
    return false;
}

bool RangeTouch::holdsAny() const
{
    return holds(SkinRangeSlider::LowerHandle) || holds(SkinRangeSlider::UpperHandle);
}

// With both handles held the two names are exchanged, so no two fingers end up with the same
// handle; with one held, that finger alone is renamed.
void RangeTouch::swapHandles()
{
    for (Finger &finger : m_fingers) {
        if (finger.pointId >= 0 && finger.holding)
            finger.handle = otherOf(finger.handle);
    }
}

RangeTouch::Finger *RangeTouch::fingerFor(const QEventPoint &point)
{
    for (Finger &finger : m_fingers) {
        if (finger.pointId == point.id())
            return &finger;
    }
    // Only a press may claim a free finger. A third touch finds none, and its later moves get null
    // here, even once a finger is free again.
    if (point.state() != QEventPoint::Pressed)
        return nullptr;
    for (Finger &finger : m_fingers) {
        if (finger.pointId >= 0)
            continue;
        // The handle under the finger, unless the other finger holds it
        // (where both handles stand, the one no finger holds).
        const std::optional<SkinRangeSlider::Handle> hit = m_slider->hitAt(point.position().toPoint());
        // A press on the span or off both handles starts from the lower handle. If another finger
        // holds the lower one, this finger gets the upper, wherever it landed.
        SkinRangeSlider::Handle handle = hit && *hit != SkinRangeSlider::Span ? *hit : SkinRangeSlider::LowerHandle;
        if (holds(handle))
            handle = otherOf(handle);
        finger.pointId = point.id();
        finger.handle = handle;
        finger.holding = false;
        return &finger;
    }
    return nullptr;
}

bool RangeTouch::handle(QTouchEvent *event)
{
    const QPointer<SkinRangeSlider> alive(m_slider->q);
    bool taken = false;
    const QList<QEventPoint> points = event->points();
    for (const QEventPoint &point : points) {
        // A cancel skips the points here; the pass below ends each finger still following one.
        Finger *finger = event->type() == QEvent::TouchCancel ? nullptr : fingerFor(point);
        if (!finger)
            continue;
        // The call stands left of ||, so this point is handled even when an earlier one was
        // already taken.
        taken = finger->drag.handlePoint(*finger, event, point) || taken;
        if (!alive)
            return true;
        // Frees the finger for the next press. `holding` needs no reset here, since holds() and
        // swapHandles() look at pointId first.
        if (point.state() == QEventPoint::Released || !finger->drag.active())
            finger->pointId = -1;
    }
    if (event->type() == QEvent::TouchCancel) {
        for (Finger &finger : m_fingers) {
            if (finger.pointId < 0)
                continue;
            finger.drag.handlePoint(finger, event, QEventPoint());
            if (!alive)
                return true;
            finger.pointId = -1;
        }
        return true;
    }
    return taken;
}

QWidget *RangeTouch::Finger::touchWidget()
{
    return slider->q;
}

Qt::Orientation RangeTouch::Finger::touchAxis() const
{
    return slider->orientation;
}

bool RangeTouch::Finger::touchable() const
{
    // With minimum equal to maximum a handle has nowhere to go, so touch is refused as on a
    // disabled slider.
    return slider->q->isEnabled() && slider->values.maximum() > slider->values.minimum();
}

QRect RangeTouch::Finger::touchHandle() const
{
    return slider->layoutAt(slider->positionOf(handle)).handle;
}

int RangeTouch::Finger::touchValue() const
{
    return slider->positionOf(handle);
}

void RangeTouch::Finger::grabHandle(int at)
{
    holding = true;
    slider->focused = handle;
    const SliderLayout layout = slider->layoutAt(slider->positionOf(handle));
    along.start(Tessamar::alongOf(slider->orientation, layout.handle.topLeft()), at, 1);
    slider->q->update();
    emit slider->q->sliderPressed(handle);
}

void RangeTouch::Finger::dragHandleTo(int at, Qt::KeyboardModifiers)
{
    const int from = slider->positionOf(handle);
    const SliderTrack track = trackOf(slider->layoutAt(from), slider->optionAt(from));
    const int value = Feel::valueAtUnits(track, along.moveTo(at, false), along.factor());
    // The move is tried on a copy, and moveHandle answers which handle now has the value. With the
    // handles at 30 and 50, dragging the lower to 60 makes it the upper one.
    RangeValues next = slider->positions;
    const RangeValues::Handle model =
        handle == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle;
    const RangeValues::Handle holder = next.moveHandle(model, value);
    // Passing the other handle, the fingers on both take the other names.
    if (holder != model)
        slider->touch->swapHandles();
    // Read after the swap, which may have renamed this finger too, so focus stays with the handle
    // under it.
    slider->focused = handle;
    slider->moveTo(next, false);
}

void RangeTouch::Finger::releaseHandle()
{
    // Cleared before anything is committed or emitted, so holds() no longer counts this finger
    // when handlers run.
    holding = false;
    // Kept in a local so that sliderReleased names the handle that was let go, whatever happens to
    // this finger during commitPositions.
    const SkinRangeSlider::Handle released = handle;
    const QPointer<SkinRangeSlider> alive(slider->q);
    slider->hideBubblesSoon();
    if (!slider->commitPositions() || !alive)
        return;
    slider->q->update();
    emit slider->q->sliderReleased(released);
}

void RangeTouch::Finger::putHandleBack(int value)
{
    holding = false;
    RangeValues next = slider->positions;
    next.moveHandle(handle == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle,
                    value);
    slider->moveTo(next, true);
}

void RangeTouch::Finger::tapAt(int at)
{
    slider->pageToward(at);
}

} // namespace Tessamar
