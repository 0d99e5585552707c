#pragma once
// SkinRangeSlider's insides: its values and the positions its handles stand
// at, its settings, its skin, and the press in progress.

#include "BubbleFeel.h"
#include "ControlFeel.h"
#include "FineAdjustment.h"
#include "PixelScrolling.h"
#include "RangeTouch.h"
#include "ScaledValue.h"
#include "RangeValues.h"
#include "ResetToDefault.h"
#include "SkinRangeSlider.h"
#include "SliderLayout.h"
#include "Snapping.h"
#include "TypedEntry.h"

#include <QStyleOptionSlider>

#include <memory>
#include <optional>

namespace Tessamar {

class SkinRangeSliderPrivate
{
public:
    SkinRangeSliderPrivate(SkinRangeSlider *slider, Qt::Orientation orientation) : q(slider), orientation(orientation)
    {}

    using Handle = SkinRangeSlider::Handle;

    SkinRangeSlider *const q;
    RangeValues values;    // what the program reads
    RangeValues positions; // where the handles stand: the values, but while a drag without tracking holds them
    int singleStep = 1;
    int pageStep = 10;
    Qt::Orientation orientation;
    bool invertedAppearance = false;
    bool invertedControls = false;
    bool tracking = true;
    QSlider::TickPosition ticks = QSlider::NoTicks;
    int tickInterval = 0;
    SliderSkin skin;
    Handle focused = SkinRangeSlider::LowerHandle;
    std::optional<Handle> held; // the handle (or the span) the mouse holds
    // Pressed where both handles lie: which one is held waits for the
    // pointer's first move (toward the maximum, the upper).
    bool heldUndecided = false;
    Qt::MouseButton heldButton = Qt::LeftButton; // the button that holds it
    std::optional<Handle> hovered;               // the handle under the pointer
    std::unique_ptr<RangeTouch> touch;           // made when touch is first turned on
    bool touchOn() const { return touch && touch->enabled; }
    // Whether the mouse or a finger holds the handle (or, for the span, the mouse).
    bool isDown(Handle handle) const;
    bool anyHeld() const { return held || (touch && touch->holdsAny()); }
    // The pointer moved to `point` (or left): the handle it is over drawn hovered.
    void hoverAt(std::optional<QPoint> point);
    FineDrag drag;
    FineAdjustment fine;
    ResetToDefault reset; // its modifiers and double-click; the values are these:
    int defaultLower = 0;
    int defaultUpper = 99;
    // Resets what the press or double-click at `point` is on; false for none.
    bool resetAt(QPoint point);
    double wheelRemainder = 0;
    Snapping snapping;
    // The value bubbles, one for each handle, made when first turned on;
    // their text is the slider's.
    bool bubbleShown = false;
    BubbleText bubbleText;
    std::unique_ptr<BubbleFeel> bubbles[2];
    bool bubbleSkinChanged = true;
    bool userStep = false; // a key or the wheel is moving a handle
    // A key or the wheel moves a handle until the returned guard goes (a
    // slider deleted meanwhile is left alone).
    auto markUserStep() { return raisedWhile(userStep, q); }
    // The bubbles of the moved handles beside them (held while the mouse
    // holds them); false when the text function deleted the slider.
    bool showBubbles(bool lowerMoved, bool upperMoved);
    void hideBubblesSoon();
    void hideBubbles();
    void setBubbleText(const BubbleText &text);
    PixelScrolling pixelScrolling;
    // The handles' real values through the value scale, and the ones told last.
    ScaledValue scaled[2];
    double toldReal[2] = {0, 0};
    WheelPolicy::Policy wheelPolicy = WheelPolicy::Hover;
    Qt::KeyboardModifiers wheelModifiers = Qt::ControlModifier;
    double realOf(int handle) const;
    // A handle's real value set: its step, the others kept.
    bool setReal(int handle, double real);
    // The handles' real values follow their steps, each new one told;
    // false when a handler deleted the slider.
    bool tellReals();
    QString scaleText(int handle) const;
    std::unique_ptr<TypedEntry> typed; // made when typed entry is first turned on
    bool typedOn() const { return typed && typed->enabled; }
    // The editor over the focused handle, with its value's text.
    void openTypedEntry();
    QString skinPath;
    QString skinError;
    QRect drawnHandles[2]; // where the last paint drew the lower and the upper handle
    QString lowerName = QStringLiteral("Lower");
    QString upperName = QStringLiteral("Upper");

    // The style option of the slider with its handle at `value`.
    QStyleOptionSlider optionAt(int value) const;
    // Only what places pictures of it (its rectangle, range, value and
    // direction): what a layout of pictures asks, at less cost.
    QStyleOptionSlider geometryAt(int value) const;
    // Where the pictures (or the style's parts) stand with a handle at `value`.
    SliderLayout layoutAt(int value) const;
    // The style's layout with the handle at the minimum, asked of the style
    // once for its geometry: a handle elsewhere is that one moved along by
    // the style's own arithmetic (as QStyle places a slider's handle).
    struct StyleGeometry {
        QSize size;
        Qt::Orientation orientation = Qt::Horizontal;
        int minimum = 0;
        int maximum = 0;
        bool upsideDown = false;
        QSlider::TickPosition ticks = QSlider::NoTicks;
        const QStyle *style = nullptr;
        SliderLayout atMinimum;
        bool operator==(const StyleGeometry &other) const;
    };
    mutable StyleGeometry styleGeometry;
    const SliderLayout &styleLayoutAtMinimum() const;
    bool upsideDown() const;
    int positionOf(Handle handle) const;
    // Whether the point lies on both handles, standing at one value.
    bool bothHandlesAt(QPoint point) const;
    // An undecided press held by the handle the drag's `value` moves toward:
    // the upper toward the maximum, the lower toward the minimum; false
    // while the value has not moved, or when a handler deleted the slider.
    bool decideHeld(int value);
    // The handle under the point, the span between them, or none.
    std::optional<Handle> hitAt(QPoint point) const;
    // The handle nearer the value (the lower where both are as near).
    Handle nearerTo(int value) const;
    // A press (or tap) on the groove at `along` pages the nearer handle toward it.
    bool pageToward(int along);
    // The nearer handle moved to stand with its middle at `along`, and held
    // there for a drag (the style's absolute-set button).
    bool jumpTo(int along);
    // The value whose handle starts with its middle under `along`.
    int valueUnder(int along) const;
    int alongOf(QPoint point) const;

    // A moved handle draws again where it was and where it goes (the span
    // between the handles' centres changes within them).
    void updateMoved(int oldLower, int oldUpper);
    // The positions (and, with tracking or `commit`, the values) made
    // `next`, with their signals; false when a handler deleted the slider.
    bool moveTo(const RangeValues &next, bool commit);
    // The values made the positions, with their signals.
    bool commitPositions();
    // The focused handle moved by an action's step (as QAbstractSlider's
    // keys); `wheel`: to the next tick mark with snapping.
    bool step(int delta, bool toEnd, bool wheel = false);
    // The focused handle moved by a trackpad's pixels.
    bool scrollByPixels(QPoint pixels, bool inverted);
    // The marks that snapping lands on: every tickInterval, else pageStep.
    qint64 snapInterval() const { return tickInterval > 0 ? tickInterval : pageStep; }
    SliderTrack trackAt(int value) const;
    // Assistive technology hears of a handle's new value.
    void announce(int handle, int value);
};

} // namespace Tessamar
