#pragma once
// SkinRangeSlider's insides: its values and the positions its handles stand
// at, its settings, its skin, and the press in progress.

#include "FineAdjustment.h"
#include "RangeValues.h"
#include "ResetToDefault.h"
#include "SkinRangeSlider.h"
#include "SliderLayout.h"

#include <QStyleOptionSlider>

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
    FineDrag drag;
    FineAdjustment fine;
    ResetToDefault reset; // its modifiers and double-click; the values are these:
    int defaultLower = 0;
    int defaultUpper = 99;
    // Resets what the press or double-click at `point` is on; false for none.
    bool resetAt(QPoint point);
    double wheelRemainder = 0;
    QRect drawnHandles[2]; // where the last paint drew the lower and the upper handle
    QString lowerName = QStringLiteral("Lower");
    QString upperName = QStringLiteral("Upper");

    // The style option of the slider with its handle at `value`.
    QStyleOptionSlider optionAt(int value) const;
    // Where the pictures (or the style's parts) stand with a handle at `value`.
    SliderLayout layoutAt(int value) const;
    int positionOf(Handle handle) const;
    // The handle under the point, the span between them, or none.
    std::optional<Handle> hitAt(QPoint point) const;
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
    // The focused handle moved by an action's step (as QAbstractSlider's keys).
    bool step(int delta, bool toEnd);
    // Assistive technology hears of a handle's new value.
    void announce(int handle, int value);
};

} // namespace Tessamar
