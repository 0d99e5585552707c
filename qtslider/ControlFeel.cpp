/*
 * Gives a QAbstractSlider a value bubble, a scale of real values, typed entry, fine arrow steps
 * and its own handling of the wheel. The bubble, the scale and the typed entry are created when
 * first needed, so code that only asks for something copes with their absence. Value changes meet
 * in the slider's valueChanged signal, from which the bubble is shown and the real value is told.
 * Program functions called from there may destroy the control and this object with it, so nothing
 * may use members after such a call without a check.
 */
#include "ControlFeel.h"

#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>

#include <utility>

namespace Tessamar {

// Creates the bubble on the first call. Queries test m_bubble instead, so that asking does not
// create one.
BubbleFeel &ControlFeel::bubble()
{
    if (!m_bubble)
        m_bubble = std::make_unique<BubbleFeel>();
    return *m_bubble;
}

void ControlFeel::setBubbleShown(bool show)
{
    bubble().enabled = show;
    if (!show) {
        bubble().hide();
        return;
    }
    // The connection is made once and stays when the bubble is turned off, since
    // bubbleFollowsValue checks whether it is on. Without the flag, turning it on, off and on
    // again would handle each change twice.
    if (std::exchange(m_followsValues, true))
        return;
    // The bubble's text may come from the program, whose function may even
    // destroy the control: it is asked once Qt has stored the value, from
    // the signal (Qt's signals bear a receiver destroyed in a slot).
    QObject::connect(m_control, &QAbstractSlider::valueChanged, m_control, [this] { bubbleFollowsValue(); });
}

QString ControlFeel::bubblePattern() const
{
    return m_bubble ? m_bubble->text.pattern : BubbleText().pattern;
}

void ControlFeel::setBubblePattern(const QString &pattern)
{
    bubble().text.pattern = pattern;
    bubble().textChanged();
}

void ControlFeel::setBubbleFunction(std::function<QString(int)> text)
{
    bubble().text.function = std::move(text);
    bubble().textChanged();
}

// A null string, not merely an empty one, means that no scale is active; valueText relies on this
// to fall back to the plain number.
QString ControlFeel::scaleText(int value) const
{
    if (!m_scaled || !m_scaled->value.active())
        return QString();
    return m_scaled->value.scale().text(m_scaled->value.real(value, m_control->minimum(), m_control->maximum()));
}

QString ControlFeel::textForValue(int value) const
{
    const QString shown = scaleText(value);
    return m_bubble ? m_bubble->text.textFor(value, shown) : BubbleText().textFor(value, shown);
}

const ValueScale &ControlFeel::scale() const
{
    static const ValueScale none;
    return m_scaled ? m_scaled->value.scale() : none;
}

void ControlFeel::setScale(const ValueScale &scale, std::function<void(double)> realChanged)
{
    if (!m_scaled) {
        // Removing a scale that was never set creates nothing. Once created, m_scaled stays, and a
        // null scale only replaces the one in it, so the signal is connected a single time.
        if (scale.isNull())
            return;
        m_scaled = std::make_unique<Scaled>();
        // Told from the control's own signal, once Qt has stored the value:
        // the program's slot may even destroy the control.
        QObject::connect(m_control, &QAbstractSlider::valueChanged, m_control, [this] { realFollowsValue(); });
    }
    m_scaled->value.setScale(scale);
    m_scaled->changed = std::move(realChanged);
    // Taken after the new scale is in place, so that setting a scale does not itself count as a
    // change to tell.
    m_scaled->told = realValue();
}

double ControlFeel::realValue() const
{
    if (!m_scaled || !m_scaled->value.active())
        return m_control->value();
    return m_scaled->value.real(m_control->value(), m_control->minimum(), m_control->maximum());
}

void ControlFeel::setRealValue(double real)
{
    if (!m_scaled || !m_scaled->value.active()) {
        // The clamp works on doubles before the cast, because casting a double outside int's range
        // is undefined. 2.5 becomes 3, and 1e12 becomes INT_MAX, which setValue then bounds to the
        // slider's maximum.
        m_control->setValue(static_cast<int>(std::clamp(std::round(real), double(INT_MIN), double(INT_MAX))));
        return;
    }
    const int step = m_scaled->value.set(real, m_control->minimum(), m_control->maximum());
    const QPointer<QAbstractSlider> alive(m_control);
    // setValue emits nothing when the value stays the same, so a new real value that falls on the
    // current step has to be told directly.
    if (step != m_control->value())
        m_control->setValue(step); // the real value is told from valueChanged
    else
        realFollowsValue();
}

void ControlFeel::setTypedEntry(bool on)
{
    if (!m_typed) {
        if (!on)
            return;
        m_typed = std::make_unique<TypedEntry>();
    }
    m_typed->enabled = on;
    if (!on)
        m_typed->cancel();
}

QString ControlFeel::valueText() const
{
    const QString scaled = scaleText(m_control->value());
    return scaled.isNull() ? QString::number(m_control->value()) : scaled;
}

void ControlFeel::openTypedEntry(const QRect &area)
{
    if (!typedEntryOn())
        return;
    m_typed->open(m_control, area, valueText(),
                  [this](const QString &text, QString *why) { return setValueFromText(text, why); });
}

bool ControlFeel::showValueTip(const QHelpEvent *event) const
{
    // False leaves the tip to the caller; a tool tip set by the program takes precedence over the
    // value.
    if (!m_scaled || !m_scaled->value.active() || !m_control->toolTip().isEmpty())
        return false;
    QToolTip::showText(event->globalPos(), scaleText(m_control->value()), m_control);
    return true;
}

// Text that does not parse returns false and changes nothing. Without a scale, a static unscaled
// value does the parsing, so none has to be created.
bool ControlFeel::setValueFromText(const QString &text, QString *error)
{
    static const ScaledValue unscaled;
    const std::optional<double> real =
        (m_scaled ? m_scaled->value : unscaled).parse(text, m_control->minimum(), m_control->maximum(), error);
    if (!real)
        return false;
    setRealValue(*real);
    return true;
}

void ControlFeel::setWheelPolicy(WheelPolicy::Policy policy)
{
    m_wheelPolicy = policy;
    // WheelFocus is 15 and StrongFocus 11, which leaves 4, the bit that lets the wheel give focus.
    // Clearing it turns WheelFocus into StrongFocus, so Tab and click still work.
    constexpr int wheelBit = Qt::WheelFocus & ~Qt::StrongFocus;
    const bool takesFocus = (m_control->focusPolicy() & wheelBit) != 0;
    if (policy != WheelPolicy::Hover && takesFocus) {
        m_control->setFocusPolicy(Qt::FocusPolicy(m_control->focusPolicy() & ~wheelBit));
        // Remembered so that Hover gives the bit back only where it was taken here; a control that
        // never had it does not gain it.
        m_wheelFocusDropped = true;
    } else if (policy == WheelPolicy::Hover && std::exchange(m_wheelFocusDropped, false)) {
        m_control->setFocusPolicy(Qt::FocusPolicy(m_control->focusPolicy() | wheelBit));
    }
}

void ControlFeel::realFollowsValue()
{
    if (!m_scaled || !m_scaled->value.active())
        return;
    m_scaled->value.stepped(m_control->value());
    const double real = realValue();
    if (real == m_scaled->told)
        return;
    // Stored before the call, since this object may be gone afterwards, and a slot that sets the
    // value again must compare with the newest one.
    m_scaled->told = real;
    // A copy runs: the program's slot may destroy the control, and this with it.
    if (const std::function<void(double)> changed = m_scaled->changed)
        changed(real);
}

void ControlFeel::hideBubbleSoon()
{
    if (m_bubble)
        m_bubble->hideSoon();
}

std::optional<FineKeyStep> ControlFeel::fineStepFor(const QKeyEvent &event, std::function<void(int)> setQuietly) const
{
    const int key = event.key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Other keys, and arrows without the modifier, get no fine step.
    if (!arrow || !fine.heldIn(event.modifiers()))
        return std::nullopt;
    return std::optional<FineKeyStep>(std::in_place, m_control, fine.stepFor(m_control->singleStep()),
                                      std::move(setQuietly));
}

void ControlFeel::scrollByPixels(QWheelEvent *event, const SliderTrack &track)
{
    event->accept();
    // The two inversions cancel each other when both are set, so the direction flips only when
    // exactly one is.
    const std::optional<int> target = pixelScrolling.scrolled(
        event->pixelDelta(), event->inverted() != m_control->invertedControls(), m_control->value(), track);
    if (!target)
        return;
    const QPointer<QAbstractSlider> alive(m_control);
    m_control->setSliderPosition(*target);
    // Without tracking, setSliderPosition moves only the handle and leaves the value behind;
    // SliderMove makes the value follow. With tracking the value has already changed, and a slot
    // may have destroyed the control, hence the check.
    if (alive && !m_control->hasTracking())
        m_control->triggerAction(QAbstractSlider::SliderMove);
}

void ControlFeel::wheel(QWheelEvent *event, const std::function<SliderTrack()> &track,
                        const std::function<void()> &base)
{
    if (!takesWheel(*event)) {
        // An ignored wheel event goes on to the parent, such as a scroll area around the control.
        event->ignore();
        return;
    }
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd)
        pixelScrolling.phaseChanged();
    // Held to the end of the function: the slider is not down during a wheel step, so this mark is
    // what lets bubbleFollowsValue show the bubble.
    const auto userStep = markUserStep();
    if (pixelScrolling.enabled && !event->pixelDelta().isNull())
        scrollByPixels(event, track());
    else
        base();
}

void ControlFeel::updateBubbleSkin()
{
    if (!std::exchange(bubbleSkinChanged, false))
        return;
    takeBubbleSkin(bubble(), m_host->feelSkin());
}

void takeBubbleSkin(BubbleFeel &bubble, const SliderSkin &skin)
{
    if (!skin.hasPart(SliderSkin::Bubble)) {
        bubble.setBackground({}, 0);
        return;
    }
    // The drawing function outlives this call, so it keeps a copy of the skin, not the caller's
    // reference.
    const SliderSkin drawnFrom = skin;
    bubble.setBackground(
        [drawnFrom](QSize size, qreal ratio) {
            return drawnFrom.drawn(SliderSkin::Bubble, SliderSkin::Normal, Qt::Horizontal, size, ratio);
        },
        skin.picture(SliderSkin::Bubble).cacheKey(),
        skin.padding(SliderSkin::Bubble).isNull() ? ValueBubble::DefaultPadding : skin.padding(SliderSkin::Bubble));
}

void ControlFeel::bubbleFollowsValue()
{
    // Only the user's drags and steps show the bubble; a value set by the program does not.
    if (!bubbleOn() || !(m_control->isSliderDown() || userStep))
        return;
    updateBubbleSkin();
    bubble().show(m_control, m_control->value(), m_host->bubbleAnchor(), m_host->bubbleAxis(),
                  m_control->isSliderDown(), scaleText(m_control->value()));
}

} // namespace Tessamar
