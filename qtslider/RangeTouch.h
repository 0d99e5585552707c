#pragma once
// Touch on a range slider: each finger drags the handle it lands on, so two
// fingers move both handles at once, and a tap on the groove pages the
// nearer handle. Each finger is the touch part of a one-handle control,
// following its own point.

#include "FineAdjustment.h"
#include "SkinRangeSlider.h"
#include "TouchDrag.h"

class QTouchEvent;

namespace Tessamar {

class SkinRangeSliderPrivate;

class RangeTouch
{
public:
    explicit RangeTouch(SkinRangeSliderPrivate *slider);

    bool enabled = false;
    // Takes the slider's touch events; the handlers of the signals it sends
    // may destroy the slider: nothing is touched after.
    bool handle(QTouchEvent *event);
    // Whether a finger holds the handle.
    bool holds(SkinRangeSlider::Handle handle) const;
    bool holdsAny() const;
    // A held handle passed the other and took its name: the fingers follow.
    void swapHandles();

private:
    class Finger : public TouchHost
    {
    public:
        SkinRangeSliderPrivate *slider = nullptr;
        TouchDrag drag;
        int pointId = -1; // the point it follows, or none
        SkinRangeSlider::Handle handle = SkinRangeSlider::LowerHandle;
        bool holding = false; // on a handle, not the groove
        FineDrag along;

        QWidget *touchWidget() override;
        Qt::Orientation touchAxis() const override;
        bool touchable() const override;
        QRect touchHandle() const override;
        int touchValue() const override;
        void grabHandle(int at) override;
        void dragHandleTo(int at, Qt::KeyboardModifiers modifiers) override;
        void releaseHandle() override;
        void putHandleBack(int value) override;
        void tapAt(int at) override;
    };

    // The finger following the point, or a free one for a new point (taking
    // the handle under it that no finger holds); null for none.
    Finger *fingerFor(const QEventPoint &point);

    SkinRangeSliderPrivate *m_slider;
    Finger m_fingers[2];
};

} // namespace Tessamar
