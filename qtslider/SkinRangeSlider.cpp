/*
 * A slider with two handles, built directly on QWidget. It keeps two sets of numbers: the values
 * that lowerValue and upperValue report, and the positions where the handles are drawn and
 * dragged. Setters change a copy of the values and pass it to moveTo; a mouse drag does the same
 * with a copy of the positions, and the release commits them. One handle is the focused one, which
 * keys act on and which is painted on top. Signals can run slots that delete the slider, so code
 * that continues after one checks a QPointer first.
 */
#include "SkinRangeSlider.h"

#include "FeelArithmetic.h"
#include "FeelProperties.h"
#include "NamedSkins.h"
#include "SkinPainting.h"
#include "SkinRangeSliderAccessible.h"
#include "SkinRangeSliderPrivate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
// Span has no counterpart in the model and would come out as the lower handle, so callers deal
// with Span before converting.
RangeValues::Handle modelHandle(SkinRangeSlider::Handle handle)
{
    return handle == SkinRangeSlider::UpperHandle ? RangeValues::UpperHandle : RangeValues::LowerHandle;
}

SkinRangeSlider::Handle faceHandle(RangeValues::Handle handle)
{
    return handle == RangeValues::UpperHandle ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle;
}
} // namespace

SkinRangeSlider::SkinRangeSlider(QWidget *parent) : SkinRangeSlider(Qt::Horizontal, parent) {}

SkinRangeSlider::SkinRangeSlider(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), d(std::make_unique<SkinRangeSliderPrivate>(this, orientation))
{
    setFocusPolicy(Qt::StrongFocus);
    // Expands along the slider and stays fixed across it; the policy is written for a horizontal
    // slider and turned round for a vertical one.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::Slider);
    if (orientation == Qt::Vertical)
        policy.transpose();
    setSizePolicy(policy);
    // setSizePolicy marks the policy as chosen by the program. Clearing the mark keeps it a
    // default, which setOrientation may later transpose.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    // Without this attribute Qt sends no hover events, and event() would never learn which handle
    // the pointer is over.
    setAttribute(Qt::WA_Hover);
    // Runs for every slider constructed, so Install has to bear repeated calls.
    SkinRangeSliderAccessible::Install();
}

// Touch comes first and its result is final. A tooltip is answered here only over a handle. Hover
// events update the hovered handle and still go on to QWidget.
bool SkinRangeSlider::event(QEvent *event)
{
    if (d->touchOn() && TouchDrag::isTouch(event))
        return d->touch->handle(static_cast<QTouchEvent *>(event));
    // Over a handle, with a scale and no tip of the program's: its value.
    if (event->type() == QEvent::ToolTip && d->scaled[0].active() && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const std::optional<Handle> over = d->hitAt(help->pos());
        // The span stands for two values, so it gets no tip of its own and the event goes on to
        // QWidget.
        if (over && *over != Span) {
            QToolTip::showText(help->globalPos(), d->scaleText(*over == UpperHandle ? 1 : 0), this);
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: d->hoverAt(static_cast<QHoverEvent *>(event)->position().toPoint()); break;
    case QEvent::HoverLeave: d->hoverAt(std::nullopt); break;
    default: break;
    }
    return QWidget::event(event);
}

// Defined here, where SkinRangeSliderPrivate is a complete type, because the owning pointer has to
// delete it.
SkinRangeSlider::~SkinRangeSlider() = default;

QString SkinRangeSlider::lowerHandleName() const
{
    return d->lowerName;
}

void SkinRangeSlider::setLowerHandleName(const QString &name)
{
    d->lowerName = name;
}

QString SkinRangeSlider::upperHandleName() const
{
    return d->upperName;
}

void SkinRangeSlider::setUpperHandleName(const QString &name)
{
    d->upperName = name;
}

int SkinRangeSlider::minimum() const
{
    return d->values.minimum();
}

// A minimum above the maximum takes the maximum along: with 0 to 100, setMinimum(120) gives 120 to
// 120.
void SkinRangeSlider::setMinimum(int minimum)
{
    setRange(minimum, std::max(minimum, maximum()));
}

int SkinRangeSlider::maximum() const
{
    return d->values.maximum();
}

// The mirror of setMinimum: with 0 to 100, setMaximum(-5) gives -5 to -5.
void SkinRangeSlider::setMaximum(int maximum)
{
    setRange(std::min(minimum(), maximum), maximum);
}

// The new range is worked out on a copy of the values. rangeChanged is emitted next, and then the
// positions are replaced by that copy and committed. Positions of an unfinished drag are dropped,
// since the copy starts from the values.
void SkinRangeSlider::setRange(int minimum, int maximum)
{
    const int oldMinimum = d->values.minimum();
    const int oldMaximum = d->values.maximum();
    RangeValues next = d->values;
    next.setRange(minimum, maximum);
    d->positions.setRange(minimum, maximum);
    const QPointer<SkinRangeSlider> alive(this);
    // Compares what the model accepted, not the arguments, so setting the same range again emits
    // nothing.
    if (next.minimum() != oldMinimum || next.maximum() != oldMaximum) {
        emit rangeChanged(next.minimum(), next.maximum());
        if (!alive)
            return;
    }
    d->positions = next;
    d->commitPositions();
    // Committing can emit signals too, so the slider is checked again before it is touched.
    if (alive)
        update();
}

int SkinRangeSlider::lowerValue() const
{
    return d->values.lower();
}

int SkinRangeSlider::upperValue() const
{
    return d->values.upper();
}

int SkinRangeSlider::lowerPosition() const
{
    return d->positions.lower();
}

int SkinRangeSlider::upperPosition() const
{
    return d->positions.upper();
}

// Changing a copy lets RangeValues apply its rules before anything is shown or announced; moveTo
// then compares and publishes the result. The other value setters work the same way.
void SkinRangeSlider::setLowerValue(int value)
{
    RangeValues next = d->values;
    next.setLower(value);
    d->moveTo(next, true);
}

void SkinRangeSlider::setUpperValue(int value)
{
    RangeValues next = d->values;
    next.setUpper(value);
    d->moveTo(next, true);
}

// Sets both ends in one move. Two separate calls would pass through an intermediate range, where
// one handle could meet the other.
void SkinRangeSlider::setValues(int lower, int upper)
{
    RangeValues next = d->values;
    next.setValues(lower, upper);
    d->moveTo(next, true);
}

int SkinRangeSlider::singleStep() const
{
    return d->singleStep;
}

void SkinRangeSlider::setSingleStep(int step)
{
    // Negative steps become 0: the direction comes from the key or the wheel, and a negative step
    // would reverse it.
    d->singleStep = std::max(0, step);
}

int SkinRangeSlider::pageStep() const
{
    return d->pageStep;
}

void SkinRangeSlider::setPageStep(int step)
{
    d->pageStep = std::max(0, step);
}

Qt::Orientation SkinRangeSlider::orientation() const
{
    return d->orientation;
}

void SkinRangeSlider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == d->orientation)
        return;
    d->orientation = orientation;
    // A policy the program set itself is left as it is; the default one is turned with the slider.
    // The mark is cleared again afterwards because setSizePolicy sets it, and the next change of
    // orientation must still see a default.
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy policy = sizePolicy();
        policy.transpose();
        setSizePolicy(policy);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    updateGeometry();
    update();
}

bool SkinRangeSlider::invertedAppearance() const
{
    return d->invertedAppearance;
}

void SkinRangeSlider::setInvertedAppearance(bool inverted)
{
    d->invertedAppearance = inverted;
    update();
}

bool SkinRangeSlider::invertedControls() const
{
    return d->invertedControls;
}

void SkinRangeSlider::setInvertedControls(bool inverted)
{
    d->invertedControls = inverted;
}

bool SkinRangeSlider::hasTracking() const
{
    return d->tracking;
}

void SkinRangeSlider::setTracking(bool tracking)
{
    d->tracking = tracking;
}

QSlider::TickPosition SkinRangeSlider::tickPosition() const
{
    return d->ticks;
}

void SkinRangeSlider::setTickPosition(QSlider::TickPosition position)
{
    d->ticks = position;
    updateGeometry();
    update();
}

int SkinRangeSlider::tickInterval() const
{
    return d->tickInterval;
}

void SkinRangeSlider::setTickInterval(int interval)
{
    d->tickInterval = std::max(0, interval);
    update();
}

SkinRangeSlider::HandleCollision SkinRangeSlider::handleCollision() const
{
    // The casts here and in the setter need both enumerations to number their members alike; a
    // change to one must be made in the other.
    return static_cast<HandleCollision>(d->values.collision());
}

void SkinRangeSlider::setHandleCollision(HandleCollision collision)
{
    // Both sets need the rule, since setters start from a copy of the values and drags from a copy
    // of the positions.
    d->values.setCollision(static_cast<RangeValues::Collision>(collision));
    d->positions.setCollision(static_cast<RangeValues::Collision>(collision));
}

int SkinRangeSlider::minimumDistance() const
{
    return d->values.distance();
}

// Goes through moveTo like a change of value, because a larger distance may require the handles to
// move.
void SkinRangeSlider::setMinimumDistance(int distance)
{
    RangeValues next = d->values;
    next.setDistance(distance);
    d->moveTo(next, true);
}

SliderSkin SkinRangeSlider::skin() const
{
    return d->skin;
}

void SkinRangeSlider::setSkin(const SliderSkin &skin)
{
    d->skin = skin;
    // The bubble is told separately, as repainting the slider does not refresh it.
    d->bubbleSkinChanged = true;
    updateGeometry();
    update();
}

TESSAMAR_SKIN_PATH_PROPERTIES(SkinRangeSlider)

bool SkinRangeSlider::valueBubble() const
{
    return d->bubbleShown;
}

void SkinRangeSlider::setValueBubble(bool show)
{
    d->bubbleShown = show;
    // Turning the bubbles off also takes away those on screen now.
    if (!show)
        d->hideBubbles();
}

QString SkinRangeSlider::bubbleText() const
{
    return d->bubbleText.pattern;
}

void SkinRangeSlider::setBubbleText(const QString &pattern)
{
    // The copy keeps the function while the pattern changes, and setBubbleTextFunction keeps the
    // pattern in the same way.
    BubbleText text = d->bubbleText;
    text.pattern = pattern;
    d->setBubbleText(text);
}

void SkinRangeSlider::setBubbleTextFunction(std::function<QString(int)> function)
{
    BubbleText text = d->bubbleText;
    text.function = std::move(function);
    d->setBubbleText(text);
}

// Formats any value, not just a current one. The first handle's scale serves for both, since
// setValueScale gives the two the same scale.
QString SkinRangeSlider::textForValue(int value) const
{
    const QString shown = d->scaled[0].active() ? d->scaled[0].scale().text(
                              d->scaled[0].scale().realForStep(value, d->values.minimum(), d->values.maximum()))
                                                : QString();
    return d->bubbleText.textFor(value, shown);
}

ValueScale SkinRangeSlider::valueScale() const
{
    return d->scaled[0].scale();
}

void SkinRangeSlider::setValueScale(const ValueScale &scale)
{
    for (int handle = 0; handle < 2; ++handle) {
        d->scaled[handle].setScale(scale);
        // Refreshed after the scale is set, so that the number kept belongs to the new scale.
        d->toldReal[handle] = d->realOf(handle);
    }
    update();
}

double SkinRangeSlider::realLowerValue() const
{
    return d->realOf(0);
}

double SkinRangeSlider::realUpperValue() const
{
    return d->realOf(1);
}

void SkinRangeSlider::setRealLowerValue(double real)
{
    d->setReal(0, real);
}

void SkinRangeSlider::setRealUpperValue(double real)
{
    d->setReal(1, real);
}

double SkinRangeSlider::realMinimum() const
{
    // Without a scale the real limits are the integer limits, so callers need not ask whether one
    // is set.
    return d->scaled[0].active() ? d->scaled[0].scale().minimum() : double(minimum());
}

double SkinRangeSlider::realMaximum() const
{
    return d->scaled[0].active() ? d->scaled[0].scale().maximum() : double(maximum());
}

bool SkinRangeSlider::setValueFromText(const QString &text, QString *error)
{
    return setHandleFromText(d->focused == UpperHandle ? UpperHandle : LowerHandle, text, error);
}

// Uses the committed values, not the positions, so during a drag without tracking the text may
// differ from where the handle is drawn.
QString SkinRangeSlider::textOfHandle(Handle handle) const
{
    const int index = handle == UpperHandle ? 1 : 0;
    const int step = index == 0 ? lowerValue() : upperValue();
    return d->scaled[index].active() ? d->bubbleText.textFor(step, d->scaleText(index)) : textForValue(step);
}

// Text that does not parse leaves the slider unchanged and returns false, with the error pointer
// passed on to the parser. Parsing needs the present limits as well as the scale.
bool SkinRangeSlider::setHandleFromText(Handle handle, const QString &text, QString *error)
{
    const std::optional<double> real = d->scaled[0].parse(text, minimum(), maximum(), error);
    if (!real)
        return false;
    d->setReal(handle == UpperHandle ? 1 : 0, *real);
    return true;
}

WheelPolicy::Policy SkinRangeSlider::wheelPolicy() const
{
    return d->wheelPolicy;
}

void SkinRangeSlider::setWheelPolicy(WheelPolicy::Policy policy)
{
    d->wheelPolicy = policy;
}

Qt::KeyboardModifiers SkinRangeSlider::wheelModifier() const
{
    return d->wheelModifiers;
}

void SkinRangeSlider::setWheelModifier(Qt::KeyboardModifiers modifiers)
{
    d->wheelModifiers = modifiers;
}

bool SkinRangeSlider::snapToTicks() const
{
    return d->snapping.toMarks;
}

void SkinRangeSlider::setSnapToTicks(bool snap)
{
    d->snapping.toMarks = snap;
}

TESSAMAR_DETENT_PROPERTIES(SkinRangeSlider)

bool SkinRangeSlider::pixelScrolling() const
{
    return d->pixelScrolling.enabled;
}

void SkinRangeSlider::setPixelScrolling(bool pixels)
{
    d->pixelScrolling.enabled = pixels;
}

SkinRangeSlider::Handle SkinRangeSlider::focusedHandle() const
{
    return d->focused;
}

void SkinRangeSlider::setFocusedHandle(Handle handle)
{
    // Focus belongs to one handle, so Span falls back to the lower.
    d->focused = handle == UpperHandle ? UpperHandle : LowerHandle;
    update();
}

QRect SkinRangeSlider::handleRect(Handle handle) const
{
    return d->layoutAt(d->positionOf(handle)).handle;
}

bool SkinRangeSlider::isHandleDown(Handle handle) const
{
    // A handle may be held by the mouse or by a finger. The span can be held only by the mouse,
    // hence the test before the touch part is asked.
    return d->held == handle || (handle != Span && d->touch && d->touch->holds(handle));
}

bool SkinRangeSlider::touchDragging() const
{
    return d->touchOn();
}

void SkinRangeSlider::setTouchDragging(bool touch)
{
    // The part is made on the first call, even one that turns touch off, and is then kept. The
    // attribute below must follow the flag, as Qt sends touch events only while it is set.
    if (!d->touch)
        d->touch = std::make_unique<RangeTouch>(d.get());
    d->touch->enabled = touch;
    setAttribute(Qt::WA_AcceptTouchEvents, touch);
}

QSize SkinRangeSlider::sizeHint() const
{
    // As QSlider's: 84 pixels long, as thick as the style's slider and its marks.
    const QStyleOptionSlider option = d->optionAt(d->positions.lower());
    // Marks add 5 pixels on each side that has them: a style thickness of 20 with marks on both
    // sides gives 30. The size is built as if horizontal, then transposed, and the style has the
    // last word.
    int thickness = style()->pixelMetric(QStyle::PM_SliderThickness, &option, this);
    if (d->ticks & QSlider::TicksAbove)
        thickness += 5;
    if (d->ticks & QSlider::TicksBelow)
        thickness += 5;
    QSize size(84, thickness);
    if (d->orientation == Qt::Vertical)
        size.transpose();
    return style()->sizeFromContents(QStyle::CT_Slider, &option, size, this);
}

QSize SkinRangeSlider::minimumSizeHint() const
{
    QSize size = sizeHint();
    const QStyleOptionSlider option = d->optionAt(d->positions.lower());
    // Along its axis the slider may shrink to the length of one style handle; across it the hint's
    // thickness is kept.
    const int length = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    if (d->orientation == Qt::Horizontal)
        size.setWidth(length);
    else
        size.setHeight(length);
    return size;
}

// Paints from back to front: the groove, the fills outside the handles, the span between them,
// then the handles. Each layer comes from the skin or the style, depending on which pictures the
// skin has.
void SkinRangeSlider::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const SliderLayout lower = d->layoutAt(d->positions.lower());
    const SliderLayout upper = d->layoutAt(d->positions.upper());
    // The handle picture decides whether the skin is used for handles and fills; without it the
    // style draws the handles.
    const bool pictures = d->skin.hasPart(SliderSkin::Handle);
    const SkinDrawing drawing{painter, d->skin, d->orientation, event->rect(), devicePixelRatioF()};
    // What the style draws, it draws from one option: at the minimum for the
    // groove (a style that fills its groove up to the handle fills nothing,
    // and the span shows the range alone), at each handle's value for it.
    std::optional<QStyleOptionSlider> styled;
    // Also made when there is a handle picture but no groove to draw it on. The handle loop relies
    // on this: whenever there are no pictures, the option exists.
    if (!pictures || lower.groove.isEmpty())
        styled = d->optionAt(minimum());
    // The groove, by its picture or the style's.
    if (!styled) {
        drawing.draw(SliderSkin::Groove, isEnabled() ? SliderSkin::Normal : SliderSkin::Disabled, lower.groove);
    } else {
        styled->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
        style()->drawComplexControl(QStyle::CC_Slider, &*styled, &painter, this);
    }
    // The fills outside the handles, and the span between their centres.
    const SliderSkin::State grooveState = isEnabled() ? SliderSkin::Normal : SliderSkin::Disabled;
    if (pictures) {
        // The fill is laid out at its full drawn rectangle and revealed only as far as the handle,
        // so its picture does not stretch as the handle moves.
        drawing.drawWithin(SliderSkin::FillBefore, grooveState, lower.fillBeforeDrawn, lower.fillBefore, 0);
        drawing.drawWithin(SliderSkin::FillAfter, grooveState, upper.fillAfterDrawn, upper.fillAfter, 0);
    }
    const int lowerCentre = alongOf(d->orientation, lower.handle.center());
    const int upperCentre = alongOf(d->orientation, upper.handle.center());
    if (pictures && d->skin.hasPart(SliderSkin::FillBetween)) {
        drawing.draw(SliderSkin::FillBetween, grooveState,
                     fillBetween(d->geometryAt(d->positions.lower()), d->skin, lowerCentre, upperCentre));
    } else if (lowerCentre != upperCentre) {
        // Sorted because with an inverted appearance the upper handle's centre can come first,
        // which would give a rectangle of negative length.
        const auto [from, to] = std::minmax(lowerCentre, upperCentre);
        const QRect groove = lower.groove.isEmpty() ? rect() : lower.groove;
        const QRect span = d->orientation == Qt::Horizontal ? QRect(from, groove.y(), to - from, groove.height())
                                                            : QRect(groove.x(), from, groove.width(), to - from);
        // A quarter of the groove's thickness is left free on each side, at least one pixel: a
        // groove 20 thick gets a band 10 thick.
        const int inset =
            std::max(1, alongOf(d->orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal, groove.size()) / 4);
        painter.fillRect(d->orientation == Qt::Horizontal ? span.adjusted(0, inset, 0, -inset)
                                                          : span.adjusted(inset, 0, -inset, 0),
                         palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
    }
    // The handles, the focused one last: it lies on top.
    const Handle under = d->focused == UpperHandle ? LowerHandle : UpperHandle;
    // Both places are recorded before the loop, so a handle that the exposed rectangle misses is
    // recorded too.
    d->drawnHandles[0] = lower.handle;
    d->drawnHandles[1] = upper.handle;
    for (const Handle handle : {under, d->focused}) {
        const int value = d->positionOf(handle);
        const QRect where = handle == LowerHandle ? lower.handle : upper.handle;
        // A handle outside the exposed rectangle is skipped, so moving one handle need not redraw
        // the other.
        if (!event->rect().intersects(where))
            continue;
        const bool down = d->isDown(handle);
        if (pictures) {
            // Each handle in its own state, and in its own picture where the
            // skin has one for the upper.
            const SliderSkin::State state =
                skinStateOf(this, down, d->hovered == handle, hasFocus() && handle == d->focused);
            const SliderSkin::Part part = handle == UpperHandle && d->skin.hasPart(SliderSkin::SecondHandle)
                                              ? SliderSkin::SecondHandle
                                              : SliderSkin::Handle;
            if (hasFocus() && handle == d->focused && !d->skin.hasState(SliderSkin::Handle, SliderSkin::Focused))
                drawing.drawFocused(part, state, where, 0, this);
            else
                drawing.draw(part, state, where);
            continue;
        }
        // The one option, made the handle's.
        QStyleOptionSlider &option = *styled;
        // The option is shared, so every field that differs between handles is set in each pass;
        // one left out would carry the first handle's look into the second.
        option.sliderPosition = option.sliderValue = value;
        option.subControls = QStyle::SC_SliderHandle;
        option.activeSubControls = down ? QStyle::SC_SliderHandle : QStyle::SC_None;
        option.state.setFlag(QStyle::State_Sunken, down);
        option.state.setFlag(QStyle::State_HasFocus, hasFocus() && handle == d->focused);
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }
}

// A reset press is tried first. Then the style's button masks choose between jumping to the
// pointer, paging toward it and dragging what lies under it. Anything else is ignored, so that the
// parent can have it.
void SkinRangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (d->reset.byPress(*event) && d->resetAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    // As QSlider takes its buttons from the style: one moves the nearer
    // handle under the pointer (and drags it on), one pages or drags.
    const Qt::MouseButton button = event->button();
    const int absoluteButtons = style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, this);
    const int pageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, nullptr, this);
    // The style returns a mask of buttons. NoButton is zero and would pass the mask test, so it is
    // excluded by name.
    const bool absolute = button != Qt::NoButton && (button & absoluteButtons) == button;
    const bool paging = button != Qt::NoButton && (button & pageButtons) == button;
    // The exclusive or is nonzero when another button is down as well: pressing left (1) while
    // right (2) is held gives 3 ^ 1 = 2, and the press is ignored. A range of a single value has
    // nothing to drag.
    if (maximum() == minimum() || !(absolute || paging) || (event->buttons() ^ button)) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    const int along = d->alongOf(point);
    // Recorded before any branch, since the move and release handlers answer only to this button.
    d->heldButton = button;
    if (absolute) {
        d->jumpTo(along);
        return;
    }
    const std::optional<Handle> hit = d->hitAt(point);
    if (!hit) {
        d->pageToward(along);
        return;
    }
    // Pressing a handle makes it the one the keys move; pressing the span leaves that choice
    // alone.
    if (*hit != Span)
        d->focused = *hit;
    const SliderLayout layout = d->layoutAt(*hit == Span ? d->positions.lower() : d->positionOf(*hit));
    const int handleStart = alongOf(d->orientation, layout.handle.topLeft());
    // The span is held as its lower handle, at the pointer's distance from it.
    d->drag.start(handleStart, along, d->fine.dragFactor());
    d->held = *hit;
    // With both handles under the pointer, it is not yet known which one is meant. The
    // sliderPressed signal waits until a move decides, or until the release.
    d->heldUndecided = *hit != Span && d->bothHandlesAt(point);
    update();
    if (!d->heldUndecided)
        emit sliderPressed(*hit);
}

// Turns the pointer into a value by way of the drag units and the snapping, then moves a copy of
// the positions. Using the positions, not the values, lets the drag go on while the values wait
// for the release.
void SkinRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->held || !(event->buttons() & d->heldButton)) {
        event->ignore();
        return;
    }
    event->accept();
    Handle held = *d->held;
    const int reference = held == Span ? d->positions.lower() : d->positionOf(held);
    const qint64 units = d->drag.moveTo(d->alongOf(event->position().toPoint()), d->fine.heldIn(event->modifiers()));
    const SliderTrack track = d->trackAt(reference);
    const int value = d->snapping.dragged(Feel::valueAtUnits(track, units, d->drag.factor()), track, d->snapInterval(),
                                          double(units) / double(d->drag.factor()));
    // An undecided press needs a value that tells the handles apart; until then the move changes
    // nothing.
    if (d->heldUndecided && !d->decideHeld(value))
        return;
    RangeValues next = d->positions;
    // Both handles stood at the value: the one it moves toward holds it now.
    held = *d->held;
    // The span moves as a whole, led by its lower handle, which is also how the press measured its
    // distance from the pointer.
    if (held == Span) {
        next.moveSpan(value);
    } else {
        // Passing the other handle, the held one takes its name.
        d->held = faceHandle(next.moveHandle(modelHandle(held), value));
        // Focus follows the name, so that after handles cross, the keys still move the handle
        // under the pointer.
        d->focused = *d->held;
    }
    d->moveTo(next, false);
}

// The drag's state is cleared before any signal, so that slots find the slider no longer held. The
// held handle is copied first, because sliderReleased still has to name it.
void SkinRangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->held || event->button() != d->heldButton) {
        event->ignore();
        return;
    }
    event->accept();
    const Handle held = *d->held;
    const bool undecided = d->heldUndecided;
    d->held.reset();
    d->heldUndecided = false;
    d->hideBubblesSoon();
    const QPointer<SkinRangeSlider> alive(this);
    // Released where it was pressed: the handle on top was pressed.
    if (undecided) {
        // The press that was held back is announced now, so that sliderReleased does not arrive
        // without its sliderPressed.
        emit sliderPressed(held);
        if (!alive)
            return;
    }
    // The commit comes before sliderReleased, so slots of that signal read the final values.
    if (!d->commitPositions() || !alive)
        return;
    update();
    emit sliderReleased(held);
}

// Tries a reset, then typed entry over a handle with the left button, then QWidget. The span opens
// no entry because it has no single value.
void SkinRangeSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (d->reset.byDoubleClick(*event) && d->resetAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    const std::optional<Handle> hit = d->hitAt(event->position().toPoint());
    if (d->typedOn() && event->button() == Qt::LeftButton && hit && *hit != Span) {
        event->accept();
        // Set before the entry opens, so that it belongs to the handle that was clicked.
        d->focused = *hit;
        d->openTypedEntry();
        return;
    }
    // QWidget's handler passes the event to mousePressEvent, so the second of two quick clicks
    // still acts as a press.
    QWidget::mouseDoubleClickEvent(event);
}

bool SkinRangeSlider::typedEntry() const
{
    return d->typedOn();
}

// The entry is made when first turned on, so turning off one that was never on creates nothing.
// Turning it off also cancels an entry in progress.
void SkinRangeSlider::setTypedEntry(bool on)
{
    if (!d->typed) {
        if (!on)
            return;
        d->typed = std::make_unique<TypedEntry>();
    }
    d->typed->enabled = on;
    if (!on)
        d->typed->cancel();
}

void SkinRangeSlider::resetToDefaults()
{
    // The defaults are stored as given, without a check against the range; they meet the slider's
    // rules here, when setValues applies them.
    setValues(d->defaultLower, d->defaultUpper);
}

Qt::KeyboardModifiers SkinRangeSlider::fineModifier() const
{
    return d->fine.modifiers;
}

void SkinRangeSlider::setFineModifier(Qt::KeyboardModifiers modifiers)
{
    d->fine.modifiers = modifiers;
}

int SkinRangeSlider::fineFactor() const
{
    return d->fine.factor;
}

void SkinRangeSlider::setFineFactor(int factor)
{
    // At least 1, so that fine adjustment never divides by zero or reverses a move. The braces
    // give std::clamp three arguments of the same type.
    d->fine.factor = std::clamp(factor, 1, int{FineAdjustment::MostFactor});
}

int SkinRangeSlider::defaultLowerValue() const
{
    return d->defaultLower;
}

void SkinRangeSlider::setDefaultLowerValue(int value)
{
    d->defaultLower = value;
}

int SkinRangeSlider::defaultUpperValue() const
{
    return d->defaultUpper;
}

void SkinRangeSlider::setDefaultUpperValue(int value)
{
    d->defaultUpper = value;
}

bool SkinRangeSlider::resetOnDoubleClick() const
{
    return d->reset.onDoubleClick;
}

void SkinRangeSlider::setResetOnDoubleClick(bool reset)
{
    d->reset.onDoubleClick = reset;
}

Qt::KeyboardModifiers SkinRangeSlider::resetModifier() const
{
    return d->reset.modifiers;
}

void SkinRangeSlider::setResetModifier(Qt::KeyboardModifiers modifiers)
{
    d->reset.modifiers = modifiers;
}

// Turns the key into a signed step, or into a move to an end, and hands it to step(). Return and
// Enter are taken before that when typed entry is on.
void SkinRangeSlider::keyPressEvent(QKeyEvent *event)
{
    if (d->typedOn() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        d->openTypedEntry();
        return;
    }
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const bool inverted = d->invertedControls;
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up
                       || event->key() == Qt::Key_Down;
    // The fine modifier applies to the arrows alone; page keys keep their full step.
    const int single = arrow && d->fine.heldIn(event->modifiers()) ? d->fine.stepFor(d->singleStep) : d->singleStep;
    int delta = 0;
    bool toEnd = false;
    switch (event->key()) {
    // Right-to-left layout and inverted controls each reverse the horizontal arrows, and together
    // they cancel out. Left lowers the value when neither or both apply, and raises it when just
    // one does. The vertical arrows ignore the layout direction.
    case Qt::Key_Left: delta = (rightToLeft != inverted) ? single : -single; break;
    case Qt::Key_Right: delta = (rightToLeft != inverted) ? -single : single; break;
    case Qt::Key_Up: delta = inverted ? -single : single; break;
    case Qt::Key_Down: delta = inverted ? single : -single; break;
    case Qt::Key_PageUp: delta = inverted ? -d->pageStep : d->pageStep; break;
    case Qt::Key_PageDown: delta = inverted ? d->pageStep : -d->pageStep; break;
    // Home and End take no account of inverted controls. Their delta gives only a direction, as
    // toEnd asks for the whole way.
    case Qt::Key_Home:
        delta = -1;
        toEnd = true;
        break;
    case Qt::Key_End:
        delta = 1;
        toEnd = true;
        break;
    // An ignored key goes on to the parent, so shortcuts and dialogs keep working.
    default: event->ignore(); return;
    }
    event->accept();
    // Held in a local variable so that it lasts until the handler returns, past the call to
    // step().
    const auto userStep = d->markUserStep();
    d->step(delta, toEnd);
}

void SkinRangeSlider::wheelEvent(QWheelEvent *event)
{
    // A wheel event the policy refuses is ignored, so that a scroll area around the slider can
    // scroll instead.
    if (!WheelPolicy::takes(d->wheelPolicy, d->wheelModifiers, this, *event)) {
        event->ignore();
        return;
    }
    // As QAbstractSlider scrolls: the lesser of the wheel's lines of single
    // steps and a page per notch, fractions kept for the next event.
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd)
        d->pixelScrolling.phaseChanged();
    const auto userStep = d->markUserStep();
    // Devices that report pixels are followed directly when this is enabled; an event without a
    // pixel delta still goes by its angle below.
    if (d->pixelScrolling.enabled && !event->pixelDelta().isNull()) {
        event->accept();
        d->scrollByPixels(event->pixelDelta(), d->invertedControls != event->inverted());
        return;
    }
    const QPoint angle = event->angleDelta();
    // The stronger axis wins, and the vertical one on a tie. The horizontal angle is negated to
    // give it the sign the vertical one uses.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
    // With 3 scroll lines, a single step of 1 and a page of 10, a notch moves 3; with a single
    // step of 5 it would be 15, so the page limits it to 10.
    const int lines = std::min(QApplication::wheelScrollLines() * d->singleStep, d->pageStep);
    double steps = d->wheelRemainder + delta / 120.0 * lines;
    if (d->invertedControls != event->inverted())
        steps = -steps;
    const int whole = static_cast<int>(steps);
    d->wheelRemainder = steps - whole;
    event->accept();
    if (whole != 0)
        d->step(whole, false, true);
}

void SkinRangeSlider::focusInEvent(QFocusEvent *event)
{
    // Tab enters at the lower handle and Shift+Tab at the upper, matching the order in
    // focusNextPrevChild. Focus gained by a click or a window change keeps the handle chosen
    // before.
    if (event->reason() == Qt::TabFocusReason)
        d->focused = LowerHandle;
    else if (event->reason() == Qt::BacktabFocusReason)
        d->focused = UpperHandle;
    update();
    QWidget::focusInEvent(event);
}

bool SkinRangeSlider::focusNextPrevChild(bool next)
{
    // Tab steps from the lower handle to the upper, Shift+Tab back, before leaving.
    if (hasFocus() && next && d->focused == LowerHandle) {
        // Returning true tells Qt that the focus was dealt with, so it stays in this widget. The
        // repaint moves the focus look to the other handle.
        d->focused = UpperHandle;
        update();
        return true;
    }
    if (hasFocus() && !next && d->focused == UpperHandle) {
        d->focused = LowerHandle;
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace Tessamar
