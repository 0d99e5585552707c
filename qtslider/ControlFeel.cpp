#include "ControlFeel.h"

#include <QKeyEvent>

#include <utility>

namespace Tessamar {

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

QString ControlFeel::textForValue(int value) const
{
    return m_bubble ? m_bubble->text.textFor(value) : BubbleText().textFor(value);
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
    if (!arrow || !fine.heldIn(event.modifiers()))
        return std::nullopt;
    return std::optional<FineKeyStep>(std::in_place, m_control, fine.stepFor(m_control->singleStep()),
                                      std::move(setQuietly));
}

void ControlFeel::scrollByPixels(QWheelEvent *event, const SliderTrack &track)
{
    event->accept();
    const std::optional<int> target = pixelScrolling.scrolled(
        event->pixelDelta(), event->inverted() != m_control->invertedControls(), m_control->value(), track);
    if (!target)
        return;
    const QPointer<QAbstractSlider> alive(m_control);
    m_control->setSliderPosition(*target);
    if (alive && !m_control->hasTracking())
        m_control->triggerAction(QAbstractSlider::SliderMove);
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
    if (!bubbleOn() || !(m_control->isSliderDown() || userStep))
        return;
    updateBubbleSkin();
    bubble().show(m_control, m_control->value(), m_host->bubbleAnchor(), m_host->bubbleAxis(),
                  m_control->isSliderDown());
}

} // namespace Tessamar
