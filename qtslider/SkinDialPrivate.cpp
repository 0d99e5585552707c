/*
 * Turns mouse and finger positions into dial values. A circular press reads the angle about the
 * centre through valueFromPoint and bound. A linear drag first turns the point into one number
 * along a line, and startLinearDrag and dragLinearTo feed that to the shared drag state. The touch
 * overrides reuse the same linear drag, with the finger's coordinate signed to match. Calls that
 * move or release the slider can run slots that delete the dial, so code that continues afterwards
 * checks a QPointer first.
 */
#include "SkinDialPrivate.h"

#include "FeelArithmetic.h"
#include "SkinPainting.h"
#include "SliderRelease.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Tessamar {

// On a wrapping range of 0 to 100, 130 becomes 30. For -20 the remainder is -20, since C++ keeps
// the sign, so one range length is added to give 80. The maximum itself is left alone, although it
// shares its place with the minimum.
int SkinDialPrivate::bound(qint64 value) const
{
    const qint64 minimum = q->minimum();
    const qint64 maximum = q->maximum();
    if (q->wrapping() && maximum > minimum && (value < minimum || value > maximum)) {
        qint64 wrapped = minimum + (value - minimum) % (maximum - minimum);
        if (wrapped < minimum)
            wrapped += maximum - minimum;
        return static_cast<int>(wrapped);
    }
    return static_cast<int>(std::clamp(value, minimum, maximum));
}

// For a range of 0 to 100 without wrapping, straight up is 90 degrees: 100 * (240 - 90) / 300 +
// 0.5 = 50.5, truncated to 50. Results past either end are left to bound.
int SkinDialPrivate::valueFromPoint(QPoint point) const
{
    // As QDial reads a point: its angle about the centre, counter-clockwise
    // from three o'clock, below -90 degrees taken a turn further; the range
    // counted from 0 when it reaches below; in 64 bits, so that no range
    // overflows.
    const double yy = q->height() / 2.0 - point.y();
    const double xx = point.x() - q->width() / 2.0;
    double a = (xx != 0 || yy != 0) ? std::atan2(yy, xx) : 0;
    if (a < M_PI / -2)
        a = a + M_PI * 2;
    qint64 dist = 0;
    qint64 minv = q->minimum();
    qint64 maxv = q->maximum();
    if (minv < 0) {
        dist = -minv;
        minv = 0;
        maxv = q->maximum() + dist;
    }
    const double r = double(maxv - minv);
    const double turned = q->wrapping() ? 0.5 + minv + r * (M_PI * 3 / 2 - a) / (2 * M_PI)
                                        : 0.5 + minv + r * (M_PI * 4 / 3 - a) / (M_PI * 10 / 6);
    // Truncated toward zero, as a conversion to int truncates.
    qint64 v = static_cast<qint64>(std::clamp(turned, -4.0e18, 4.0e18));
    if (dist > 0)
        v -= dist;
    return !q->invertedAppearance() ? bound(v) : static_cast<int>(qint64{q->maximum()} - bound(v));
}

// Screen y grows downwards, so it is negated. In the combined mode both movements add up: 10
// pixels right and 10 up count as 20.
int SkinDialPrivate::alongOf(QPoint point) const
{
    switch (mode) {
    case SkinDial::Vertical: return -point.y();
    case SkinDial::Horizontal: return point.x();
    case SkinDial::VerticalAndHorizontal: return point.x() - point.y();
    case SkinDial::Circular: break;
    }
    return 0;
}

SliderTrack SkinDialPrivate::linearTrack() const
{
    return SliderTrack{0, sensitivity, q->minimum(), q->maximum(), false};
}

SliderSkin::State SkinDialPrivate::state() const
{
    return skinStateOf(q, q->isSliderDown(), hovered, q->hasFocus());
}

// The default sweep is 300 degrees, or a full turn when wrapping, matching the spans
// valueFromPoint divides by.
qreal SkinDialPrivate::defaultStart() const
{
    return q->wrapping() ? -180 : -150;
}

qreal SkinDialPrivate::defaultEnd() const
{
    return q->wrapping() ? 180 : 150;
}

void SkinDialPrivate::pressCircular(QMouseEvent *event)
{
    // As QDial presses: the value under the pointer, then the knob is down.
    event->accept();
    const QPointer<SkinDial> alive(q);
    q->setSliderPosition(valueFromPoint(event->position().toPoint()));
    if (!alive)
        return;
    // Set before setSliderDown, whose sliderPressed signal may run slots that look at the dial.
    held = true;
    q->setSliderDown(true);
}

void SkinDialPrivate::pressLinear(QMouseEvent *event)
{
    // The knob turns on from its value: a press alone changes nothing.
    event->accept();
    startLinearDrag(alongOf(event->position().toPoint()));
}

void SkinDialPrivate::startLinearDrag(int along)
{
    drag.start(Feel::handleStartOf(linearTrack(), q->value()), along, feel.fine.dragFactor());
    held = true;
    q->setSliderDown(true);
}

void SkinDialPrivate::dragLinearTo(int along, Qt::KeyboardModifiers modifiers)
{
    const qint64 units = drag.moveTo(along, feel.fine.heldIn(modifiers));
    const SliderTrack track = linearTrack();
    const int value = Feel::valueAtUnits(track, units, drag.factor());
    // Dividing the units by the factor gives the place in pixels, fraction included. The interval
    // is 0 because a knob has no marks.
    q->setSliderPosition(snapping.dragged(value, track, 0, double(units) / double(drag.factor())));
}

// Creates the part on first use. Code that merely asks whether touch is on should call touchOn,
// which creates nothing.
TouchDrag &SkinDialPrivate::touch()
{
    if (!touchDrag)
        touchDrag = std::make_unique<TouchDrag>();
    return *touchDrag;
}

Qt::Orientation SkinDialPrivate::touchAxis() const
{
    return mode == SkinDial::Horizontal ? Qt::Horizontal : Qt::Vertical;
}

int SkinDialPrivate::touchAlong(int along) const
{
    // Up increases: a finger's y counts the other way.
    return touchAxis() == Qt::Vertical ? -along : along;
}

void SkinDialPrivate::grabHandle(int along)
{
    startLinearDrag(touchAlong(along));
}

void SkinDialPrivate::dragHandleTo(int along, Qt::KeyboardModifiers modifiers)
{
    dragLinearTo(touchAlong(along), modifiers);
}

void SkinDialPrivate::releaseHandle()
{
    held = false;
    const QPointer<SkinDial> alive(q);
    releaseSlider(q);
    if (alive)
        feel.hideBubbleSoon();
}

void SkinDialPrivate::putHandleBack(int value)
{
    held = false;
    const QPointer<SkinDial> alive(q);
    // The old value goes back before the slider is released, so slots told of the release find it
    // restored.
    q->setSliderPosition(value);
    if (alive)
        releaseSlider(q);
}

// Takes the result of the skin's setters; false skips the new layout and repaint.
void SkinDialPrivate::took(bool taken)
{
    if (!taken)
        return;
    feel.bubbleSkinChanged = true;
    q->updateGeometry();
    q->update();
}

} // namespace Tessamar
