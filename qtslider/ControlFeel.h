#pragma once
// The parts of the feel that every Qt face composes the same way, whatever
// its shape: fine adjustment, reset, pixel scrolling, and the value bubble
// (made when first turned on) with the connection that shows it, its skin,
// and the mark of a value moved by a key or the wheel. The face says where
// the bubble stands and what it is drawn from.

#include "BubbleFeel.h"
#include "FineAdjustment.h"
#include "PixelScrolling.h"
#include "ResetToDefault.h"
#include "ScaledValue.h"
#include "SliderSkin.h"
#include "SliderTrack.h"
#include "TypedEntry.h"
#include "WheelPolicy.h"

#include <QAbstractSlider>
#include <QHelpEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QWheelEvent>

#include <functional>

#include <memory>
#include <optional>

namespace Tessamar {

// What the feel needs of its face.
class FeelHost
{
public:
    // Where the bubble stands beside (the handle, or the knob), and how.
    virtual QRect bubbleAnchor() const = 0;
    virtual Qt::Orientation bubbleAxis() const = 0;
    // The skin the bubble's picture comes from.
    virtual const SliderSkin &feelSkin() const = 0;

protected:
    ~FeelHost() = default;
};

// The flag (a member of the control's) raised until the returned guard goes,
// on every way out; a control destroyed meanwhile is left alone.
inline auto raisedWhile(bool &flag, QWidget *control)
{
    flag = true;
    return qScopeGuard([&flag, alive = QPointer<QWidget>(control)] {
        if (alive)
            flag = false;
    });
}

// The bubble drawn on the skin's Bubble picture, or on its own without one.
void takeBubbleSkin(BubbleFeel &bubble, const SliderSkin &skin);

class ControlFeel
{
public:
    ControlFeel(QAbstractSlider *control, FeelHost *host) : m_control(control), m_host(host) {}

    FineAdjustment fine;
    ResetToDefault reset;
    PixelScrolling pixelScrolling;
    bool userStep = false;         // a key or the wheel is moving the value
    bool bubbleSkinChanged = true; // the bubble has yet to take the skin

    BubbleFeel &bubble();
    bool bubbleOn() const { return m_bubble && m_bubble->enabled; }
    void setBubbleShown(bool show);
    QString bubblePattern() const;
    void setBubblePattern(const QString &pattern);
    void setBubbleFunction(std::function<QString(int)> text);
    QString textForValue(int value) const;
    // The bubble hides soon, where there is one.
    void hideBubbleSoon();

    // A key or the wheel moves the value until the returned guard goes, on
    // every way out (a control destroyed meanwhile is left alone).
    auto markUserStep() { return raisedWhile(userStep, m_control); }
    // For an arrow key with the fine modifiers held: the fine single step
    // while the key moves the value. `setQuietly` sets the control's step.
    std::optional<FineKeyStep> fineStepFor(const QKeyEvent &event, std::function<void(int)> setQuietly) const;
    // A wheel event with a pixel delta, as the handle moves along the track.
    void scrollByPixels(QWheelEvent *event, const SliderTrack &track);
    // A wheel event on the face: ignored where the policy does not take it;
    // a trackpad's pixels, with pixel scrolling, along the face's `track`;
    // else the face's own wheel handling, `base`. A user's step throughout.
    void wheel(QWheelEvent *event, const std::function<SliderTrack()> &track, const std::function<void()> &base);

    // The wheel policy: a wheel event the control does not take is ignored,
    // and goes on to the widget behind it.
    // A control that takes the focus from the wheel (QDial) takes it no more
    // under another policy than Hover.
    WheelPolicy::Policy wheelPolicy() const { return m_wheelPolicy; }
    void setWheelPolicy(WheelPolicy::Policy policy);
    Qt::KeyboardModifiers wheelModifiers = Qt::ControlModifier;
    bool takesWheel(const QWheelEvent &event) const
    {
        return m_wheelPolicy == WheelPolicy::Hover
               || WheelPolicy::takes(m_wheelPolicy, wheelModifiers, m_control, event);
    }

    // The value scale (none by default), and the control's real value
    // through it; `realChanged` tells the face of each new real value.
    const ValueScale &scale() const;
    void setScale(const ValueScale &scale, std::function<void(double)> realChanged);
    double realValue() const;
    void setRealValue(double real);
    // The value of a typed text through the scale (a whole value in the
    // control's range without one); false, nothing changed, for a refused one.
    bool setValueFromText(const QString &text, QString *error);
    // Typed entry (off by default): an editor over `area` with the value's
    // text, which Enter sets through setValueFromText.
    bool typedEntryOn() const { return m_typed && m_typed->enabled; }
    void setTypedEntry(bool on);
    void openTypedEntry(const QRect &area);
    // The text the editor opens with: the scale's, else the number.
    QString valueText() const;

    // The tool tip over a control with a scale and no tip of its own shows
    // the scale's text of its value; false where it shows none.
    bool showValueTip(const QHelpEvent *event) const;
    // The scale's text of the value (null without a scale).
    QString scaleText(int value) const;

private:
    void bubbleFollowsValue();
    void updateBubbleSkin();
    // The control's value moved: its real value follows, told once per change.
    void realFollowsValue();
    struct Scaled {
        ScaledValue value;
        std::function<void(double)> changed;
        double told = 0;
    };

    QAbstractSlider *m_control;
    FeelHost *m_host;
    std::unique_ptr<BubbleFeel> m_bubble;
    std::unique_ptr<Scaled> m_scaled;    // made when a scale is first given
    std::unique_ptr<TypedEntry> m_typed; // made when typed entry is first turned on
    bool m_followsValues = false;
    WheelPolicy::Policy m_wheelPolicy = WheelPolicy::Hover;
    bool m_wheelFocusDropped = false;
};

} // namespace Tessamar
