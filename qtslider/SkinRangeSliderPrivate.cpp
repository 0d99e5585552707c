/*
 * Turns presses, keys, wheel steps and values set by the program into moved handles, repaints,
 * bubbles and signals. The moving methods build a changed copy of the range and give it to moveTo,
 * which stores it in positions and, when committing or tracking, has commitPositions copy it to
 * values. Places on screen come from layoutAt, which uses the skin's pictures or the style's own
 * geometry. A signal handler may delete the slider, so methods that emit watch it with a QPointer
 * and return false once it is gone; after that no member may be touched.
 */
#include "SkinRangeSliderPrivate.h"

#include "ControlFeel.h"
#include "FeelArithmetic.h"
#include "SkinRangeSliderAccessible.h"

#include <QAccessible>

#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tessamar {

QStyleOptionSlider SkinRangeSliderPrivate::optionAt(int value) const
{
    QStyleOptionSlider option = geometryAt(value);
    // initFrom resets the state and takes over the widget's layout direction, so both are set
    // again below. Left as it is, a right-to-left slider would be mirrored twice, once by the
    // direction and once by upsideDown.
    option.initFrom(q);
    option.direction = Qt::LeftToRight; // the upsideDown flag says it all, as for QSlider
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QStyleOptionSlider SkinRangeSliderPrivate::geometryAt(int value) const
{
    QStyleOptionSlider option;
    option.rect = q->rect();
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = orientation;
    option.maximum = values.maximum();
    option.minimum = values.minimum();
    option.tickPosition = static_cast<QSlider::TickPosition>(ticks);
    option.tickInterval = tickInterval;
    option.upsideDown = upsideDown();
    option.direction = Qt::LeftToRight; // the upsideDown flag says it all, as for QSlider
    // The value asked about, not a stored one, so the same option serves for either handle.
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = singleStep;
    option.pageStep = pageStep;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

bool SkinRangeSliderPrivate::upsideDown() const
{
    // For a horizontal slider the != works as an exclusive or: inverted and right-to-left together
    // cancel out, and the minimum is at the left again. A vertical slider is upside down unless
    // inverted, which puts its minimum at the bottom.
    return orientation == Qt::Horizontal ? invertedAppearance != (q->layoutDirection() == Qt::RightToLeft)
                                         : !invertedAppearance;
}

bool SkinRangeSliderPrivate::StyleGeometry::operator==(const StyleGeometry &other) const
{
    // atMinimum is left out because it is the cached result and the other fields are its key. A
    // new setting that changes where the style puts the handle or groove has to be added here and
    // in styleLayoutAtMinimum, or an outdated layout is used.
    return size == other.size && orientation == other.orientation && minimum == other.minimum
           && maximum == other.maximum && upsideDown == other.upsideDown && ticks == other.ticks
           && style == other.style;
}

const SliderLayout &SkinRangeSliderPrivate::styleLayoutAtMinimum() const
{
    StyleGeometry now;
    now.size = q->size();
    now.orientation = orientation;
    now.minimum = values.minimum();
    now.maximum = values.maximum();
    now.upsideDown = upsideDown();
    now.ticks = ticks;
    now.style = q->style();
    // A null handle rectangle means that nothing usable is cached yet, so the style is asked even
    // if the key matches.
    if (now == styleGeometry && !styleGeometry.atMinimum.handle.isNull())
        return styleGeometry.atMinimum;
    const QStyleOptionSlider option = optionAt(now.minimum);
    SliderLayout &layout = now.atMinimum;
    layout.handle = now.style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, q);
    layout.groove = now.style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, q);
    layout.start = Tessamar::alongOf(orientation, layout.groove.topLeft());
    // The way the handle can travel: a groove of 200 with a handle of 20 leaves 180. A handle
    // longer than the groove gives 0, not a negative length.
    layout.room = std::max(0, Tessamar::alongOf(orientation, layout.groove.size())
                                  - Tessamar::alongOf(orientation, layout.handle.size()));
    styleGeometry = now;
    // The reference points into the cache, which a later call may overwrite; layoutAt takes a
    // copy.
    return styleGeometry.atMinimum;
}

SliderLayout SkinRangeSliderPrivate::layoutAt(int value) const
{
    if (skin.hasPart(SliderSkin::Handle))
        return pictureLayout(geometryAt(value), skin);
    SliderLayout layout = styleLayoutAtMinimum();
    // The style places a handle along the slider's length less the handle's.
    const int span = Tessamar::alongOf(orientation, q->size()) - Tessamar::alongOf(orientation, layout.handle.size());
    // Current only because styleLayoutAtMinimum has just run and refreshed the cache, so it has to
    // be called first.
    const bool inverted = styleGeometry.upsideDown;
    const int min = values.minimum();
    const int max = values.maximum();
    // The handle's distance from its place at the minimum. With a range of 0 to 100 and a span of
    // 180, value 50 lies at 90 and the minimum at 0, a shift of 90; upside down the minimum lies
    // at 180, and the shift is -90.
    const int shift = QStyle::sliderPositionFromValue(min, max, value, span, inverted)
                      - QStyle::sliderPositionFromValue(min, max, min, span, inverted);
    layout.handle.translate(orientation == Qt::Horizontal ? QPoint(shift, 0) : QPoint(0, shift));
    return layout;
}

int SkinRangeSliderPrivate::positionOf(Handle handle) const
{
    // Anything but the upper handle, the span included, reads the lower position.
    return handle == SkinRangeSlider::UpperHandle ? positions.upper() : positions.lower();
}

int SkinRangeSliderPrivate::alongOf(QPoint point) const
{
    return Tessamar::alongOf(orientation, point);
}

std::optional<SkinRangeSliderPrivate::Handle> SkinRangeSliderPrivate::hitAt(QPoint point) const
{
    // The handle last pressed lies on top where both stand at one place.
    const Handle top =
        focused == SkinRangeSlider::UpperHandle ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle;
    const Handle under =
        top == SkinRangeSlider::UpperHandle ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle;
    const QRect lower = layoutAt(positions.lower()).handle;
    const QRect upper = layoutAt(positions.upper()).handle;
    for (const Handle handle : {top, under}) {
        if ((handle == SkinRangeSlider::LowerHandle ? lower : upper).contains(point))
            return handle;
    }
    const int along = alongOf(point);
    const int lowerCentre = Tessamar::alongOf(orientation, lower.center());
    const int upperCentre = Tessamar::alongOf(orientation, upper.center());
    // Upside down, the lower handle's centre has the larger coordinate, so the two are sorted
    // first.
    const auto [from, to] = std::minmax(lowerCentre, upperCentre);
    // Only the coordinate along the slider counts, and the ends are excluded. With centres at 40
    // and 120, a point at 80 is on the span and one at 130 on nothing; handles at one place have
    // no span.
    if (along > from && along < to)
        return SkinRangeSlider::Span;
    return std::nullopt;
}

bool SkinRangeSliderPrivate::isDown(Handle handle) const
{
    // Holding the span presses both handles, but holding both handles doesn't press the span.
    return held == handle
           || (handle != SkinRangeSlider::Span && (held == SkinRangeSlider::Span || (touch && touch->holds(handle))));
}

bool SkinRangeSliderPrivate::bothHandlesAt(QPoint point) const
{
    return positions.lower() == positions.upper() && layoutAt(positions.lower()).handle.contains(point);
}

bool SkinRangeSliderPrivate::decideHeld(int value)
{
    // held must be set here. Both handles stand at one position while the press is undecided, so
    // either gives the same start: from 30, a value of 31 picks the upper handle and 29 the lower.
    const int from = positionOf(*held);
    if (value == from)
        return false;
    heldUndecided = false;
    held = value > from ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle;
    focused = *held;
    const QPointer<SkinRangeSlider> alive(q);
    q->update();
    // Sent after held and focused are settled, so a handler sees the handle that was chosen.
    emit q->sliderPressed(*held);
    return alive;
}

void SkinRangeSliderPrivate::hoverAt(std::optional<QPoint> point)
{
    std::optional<Handle> over = point ? hitAt(*point) : std::nullopt;
    // The span has no hovered look, so it counts as no handle.
    if (over == SkinRangeSlider::Span)
        over.reset();
    if (over == hovered)
        return;
    for (const std::optional<Handle> &handle : {hovered, over}) {
        // The handle left and the one entered are both redrawn, at the places of the last paint.
        // update() just schedules the paint, so setting hovered afterwards is early enough.
        if (handle)
            q->update(drawnHandles[*handle == SkinRangeSlider::UpperHandle ? 1 : 0]);
    }
    hovered = over;
}

SkinRangeSliderPrivate::Handle SkinRangeSliderPrivate::nearerTo(int value) const
{
    // The difference of two ints may not fit an int, so it is taken in 64 bits. The <= gives a tie
    // to the lower handle: with handles at 20 and 40, value 30 picks the lower.
    return std::abs(qint64{value} - positions.lower()) <= std::abs(qint64{value} - positions.upper())
               ? SkinRangeSlider::LowerHandle
               : SkinRangeSlider::UpperHandle;
}

bool SkinRangeSliderPrivate::pageToward(int along)
{
    const int under = valueUnder(along);
    const Handle nearer = nearerTo(under);
    focused = nearer;
    const int from = positionOf(nearer);
    // A whole page, even past the point pressed: with a pageStep of 10 and the handle at 30, a
    // press at 33 asks for 40.
    const int page = under > from ? pageStep : -pageStep;
    RangeValues next = positions;
    // The sum is made in 64 bits and held to the limits of int, so a page near either limit can't
    // wrap round.
    next.moveHandle(nearer == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle,
                    static_cast<int>(std::clamp(qint64{from} + page, qint64{INT_MIN}, qint64{INT_MAX})));
    return moveTo(next, true);
}

bool SkinRangeSliderPrivate::jumpTo(int along)
{
    const int under = valueUnder(along);
    const Handle nearer = nearerTo(under);
    focused = nearer;
    const SliderLayout layout = layoutAt(positionOf(nearer));
    const int handleLength = Tessamar::alongOf(orientation, layout.handle.size());
    // Held at its middle, wherever the value lets it stand.
    drag.start(along - handleLength / 2, along, fine.dragFactor());
    // Set before the signal, so that a handler finds the handle held, and moveTo below sends
    // sliderMoved.
    held = nearer;
    heldUndecided = false;
    const QPointer<SkinRangeSlider> alive(q);
    emit q->sliderPressed(nearer);
    if (!alive)
        return false;
    RangeValues next = positions;
    // moveHandle returns the handle that carries the move, which need not be the one passed in;
    // the drag goes on with that one.
    held = SkinRangeSliderPrivate::Handle(
        next.moveHandle(nearer == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle,
                        under)
                == RangeValues::UpperHandle
            ? SkinRangeSlider::UpperHandle
            : SkinRangeSlider::LowerHandle);
    return moveTo(next, false);
}

int SkinRangeSliderPrivate::valueUnder(int along) const
{
    const SliderLayout layout = layoutAt(positions.lower());
    const int handleLength = Tessamar::alongOf(orientation, layout.handle.size());
    // Half the handle's length is taken off to get from its middle to its start: with a handle of
    // 20, a pointer at 110 asks for the value at 100.
    return Feel::valueAtUnits(trackOf(layout, geometryAt(positions.lower())), along - handleLength / 2, 1);
}

void SkinRangeSliderPrivate::updateMoved(int oldLower, int oldUpper)
{
    if (positions.lower() == oldLower && positions.upper() == oldUpper)
        return;
    // Before the first paint (or while hidden) nothing is known of where
    // the handles were: all of it is drawn.
    if (drawnHandles[0].isEmpty() || drawnHandles[1].isEmpty() || !q->isVisible()) {
        q->update();
        return;
    }
    QRect changed;
    // A united QRect is the bounding rectangle of the old and the new place, so one update both
    // erases and draws the handle. It needs drawnHandles as the last paint left them.
    if (positions.lower() != oldLower)
        changed |= drawnHandles[0] | layoutAt(positions.lower()).handle;
    if (positions.upper() != oldUpper)
        changed |= drawnHandles[1] | layoutAt(positions.upper()).handle;
    q->update(changed);
}

bool SkinRangeSliderPrivate::showBubbles(bool lowerMoved, bool upperMoved)
{
    // Moves made by the program show no bubble. True means that the slider still exists, not that
    // something was shown.
    if (!bubbleShown || !(anyHeld() || userStep))
        return true;
    // The flag starts out true, so the first pass makes both bubbles; the loop below uses them
    // without a null check and depends on that.
    if (std::exchange(bubbleSkinChanged, false)) {
        for (int handle = 0; handle < 2; ++handle) {
            if (!bubbles[handle]) {
                bubbles[handle] = std::make_unique<BubbleFeel>();
                bubbles[handle]->text = bubbleText;
            }
            takeBubbleSkin(*bubbles[handle], skin);
        }
    }
    const bool moved[2] = {lowerMoved, upperMoved};
    for (int handle = 0; handle < 2; ++handle) {
        if (!moved[handle])
            continue;
        const Handle face = handle == 0 ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle;
        if (!bubbles[handle]->show(q, positionOf(face), layoutAt(positionOf(face)).handle, orientation, anyHeld(),
                                   scaleText(handle)))
            return false;
    }
    return true;
}

void SkinRangeSliderPrivate::hideBubblesSoon()
{
    for (const std::unique_ptr<BubbleFeel> &bubble : bubbles) {
        if (bubble)
            bubble->hideSoon();
    }
}

void SkinRangeSliderPrivate::hideBubbles()
{
    for (const std::unique_ptr<BubbleFeel> &bubble : bubbles) {
        if (bubble)
            bubble->hide();
    }
}

void SkinRangeSliderPrivate::setBubbleText(const BubbleText &text)
{
    // Kept as well as passed on, since bubbles made later take their text from here.
    bubbleText = text;
    for (const std::unique_ptr<BubbleFeel> &bubble : bubbles) {
        if (bubble) {
            bubble->text = text;
            bubble->textChanged();
        }
    }
}

bool SkinRangeSliderPrivate::moveTo(const RangeValues &next, bool commit)
{
    const QPointer<SkinRangeSlider> alive(q);
    const int lower = positions.lower();
    const int upper = positions.upper();
    // Stored before the repaint and the signals, so that both see the new positions. The old ones
    // are kept above to tell what changed.
    positions = next;
    updateMoved(lower, upper);
    if (!showBubbles(positions.lower() != lower, positions.upper() != upper))
        return false;
    // sliderMoved belongs to a held handle; keys, paging and setters report through the value
    // signals alone.
    if (anyHeld()) {
        if (positions.lower() != lower) {
            emit q->sliderMoved(SkinRangeSlider::LowerHandle, positions.lower());
            if (!alive)
                return false;
        }
        if (positions.upper() != upper) {
            emit q->sliderMoved(SkinRangeSlider::UpperHandle, positions.upper());
            if (!alive)
                return false;
        }
    }
    // Reads as (commit || tracking) ? commitPositions() : true. With tracking off, a drag from 30
    // to 35 leaves positions at 35 and values at 30 until something commits.
    return commit || tracking ? commitPositions() : true;
}

bool SkinRangeSliderPrivate::commitPositions()
{
    const QPointer<SkinRangeSlider> alive(q);
    const int lower = values.lower();
    const int upper = values.upper();
    // Both values are in place before the first signal, so a handler of lowerValueChanged already
    // reads the new upper value.
    values = positions;
    if (values.lower() != lower) {
        // Announced before the signal, whose handler may delete the slider.
        announce(0, values.lower());
        emit q->lowerValueChanged(values.lower());
        if (!alive)
            return false;
    }
    if (values.upper() != upper) {
        announce(1, values.upper());
        emit q->upperValueChanged(values.upper());
        if (!alive)
            return false;
    }
    if (!tellReals())
        return false;
    // Comes last and once, even when both values changed, after the single and the real value
    // signals.
    if (values.lower() != lower || values.upper() != upper) {
        emit q->valuesChanged(values.lower(), values.upper());
        if (!alive)
            return false;
    }
    return true;
}

double SkinRangeSliderPrivate::realOf(int handle) const
{
    const int step = handle == 0 ? values.lower() : values.upper();
    // Without a scale the real value is the step itself. This reads values, while scaleText reads
    // positions so that its text follows a drag not yet committed.
    return scaled[handle].active() ? scaled[handle].real(step, values.minimum(), values.maximum()) : step;
}

QString SkinRangeSliderPrivate::scaleText(int handle) const
{
    if (!scaled[handle].active())
        return QString();
    const int step = handle == 0 ? positions.lower() : positions.upper();
    return scaled[handle].scale().text(scaled[handle].real(step, values.minimum(), values.maximum()));
}

void SkinRangeSliderPrivate::openTypedEntry()
{
    const Handle handle = focused == SkinRangeSlider::UpperHandle ? focused : SkinRangeSlider::LowerHandle;
    const int index = handle == SkinRangeSlider::UpperHandle ? 1 : 0;
    const QString text = scaled[index].active() ? scaleText(index) : QString::number(positionOf(handle));
    if (!typedOn())
        return;
    // The handle is captured when the editor opens, so a later change of focus doesn't send the
    // text to the other one.
    typed->open(q, layoutAt(positionOf(handle)).handle, text, [this, handle](const QString &entered, QString *why) {
        return q->setHandleFromText(handle, entered, why);
    });
}

bool SkinRangeSliderPrivate::setReal(int handle, double real)
{
    if (!scaled[handle].active()) {
        RangeValues next = values;
        // Clamped while still a double, because converting one outside the range of int is
        // undefined. Halves round away from zero: 2.5 becomes 3.
        const int step = static_cast<int>(std::clamp(std::round(real), double(INT_MIN), double(INT_MAX)));
        handle == 0 ? next.setLower(step) : next.setUpper(step);
        return moveTo(next, true);
    }
    // The step may not be reachable: if the lower handle's step comes out as 60 while the upper
    // stands at 50, setLower stops at 50 and the real value is brought back to that step.
    const int step = scaled[handle].set(real, values.minimum(), values.maximum());
    RangeValues next = values;
    handle == 0 ? next.setLower(step) : next.setUpper(step);
    // Clamped at the other handle: the value kept is that step's.
    if ((handle == 0 ? next.lower() : next.upper()) != step)
        scaled[handle].stepped(handle == 0 ? next.lower() : next.upper());
    return moveTo(next, true) && tellReals();
}

bool SkinRangeSliderPrivate::tellReals()
{
    // The first handle answers for both: they are treated as having a scale together or not at
    // all.
    if (!scaled[0].active())
        return true;
    const QPointer<SkinRangeSlider> alive(q);
    for (int handle = 0; handle < 2; ++handle) {
        scaled[handle].stepped(handle == 0 ? values.lower() : values.upper());
        const double real = realOf(handle);
        if (real == toldReal[handle])
            continue;
        // Noted before the signal, so a handler that sets a value and comes back in here doesn't
        // get the same real value told again.
        toldReal[handle] = real;
        if (handle == 0)
            emit q->realLowerValueChanged(real);
        else
            emit q->realUpperValueChanged(real);
        if (!alive)
            return false;
    }
    return true;
}

bool SkinRangeSliderPrivate::resetAt(QPoint point)
{
    const std::optional<Handle> hit = hitAt(point);
    if (!hit)
        return false;
    RangeValues next = values;
    if (*hit == SkinRangeSlider::Span)
        next.setValues(defaultLower, defaultUpper);
    else if (*hit == SkinRangeSlider::LowerHandle)
        next.setLower(defaultLower);
    else
        next.setUpper(defaultUpper);
    // The result is dropped: true from resetAt says that something was hit, not that the slider
    // still exists.
    moveTo(next, true);
    return true;
}

void SkinRangeSliderPrivate::announce(int handle, int value)
{
    // Without this test an interface would be made for a slider that no assistive technology is
    // watching.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *accessible = SkinRangeSliderAccessible::handleOf(q, handle)) {
        // Built from the interface, since a handle has no QObject to name in the event.
        QAccessibleValueChangeEvent event(accessible, value);
        QAccessible::updateAccessibility(&event);
    }
}

SliderTrack SkinRangeSliderPrivate::trackAt(int value) const
{
    // A track asks the option only for its range and direction.
    return trackOf(layoutAt(value), geometryAt(value));
}

bool SkinRangeSliderPrivate::scrollByPixels(QPoint pixels, bool inverted)
{
    const int from = positionOf(focused);
    const std::optional<int> to = pixelScrolling.scrolled(pixels, inverted, from, trackAt(from));
    // step() adds the position again, so it gets the difference. With no target the handle stays,
    // and true says that the slider is still there.
    return to ? step(*to - from, false) : true;
}

bool SkinRangeSliderPrivate::step(int delta, bool toEnd, bool wheel)
{
    const RangeValues::Handle handle =
        focused == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle;
    const qint64 from = positionOf(focused);
    // With toEnd only the sign of delta counts: below zero goes to the minimum, anything else to
    // the maximum.
    qint64 target = toEnd ? (delta < 0 ? qint64{values.minimum()} : qint64{values.maximum()}) : from + delta;
    if (wheel) {
        // Snapping gets a position inside the range, even if the wheel's step would overshoot an
        // end.
        const int position = static_cast<int>(std::clamp(target, qint64{values.minimum()}, qint64{values.maximum()}));
        target = snapping.wheeled(position, static_cast<int>(from), trackAt(static_cast<int>(from)), snapInterval());
    }
    RangeValues next = positions;
    const RangeValues::Handle holder =
        next.moveHandle(handle, static_cast<int>(std::clamp(target, qint64{INT_MIN}, qint64{INT_MAX})));
    // If moveHandle passes the move to the other handle, focus follows, so the next key press goes
    // on with the same one.
    focused = holder == RangeValues::UpperHandle ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle;
    return moveTo(next, true);
}

} // namespace Tessamar
