#pragma once
// SkinDial's insides: its skin, the drag in progress, and the parts of the
// feel it is composed of, the same parts a SkinSlider composes.

#include "ControlFeel.h"
#include "SkinDial.h"
#include "Snapping.h"
#include "TouchDrag.h"
#include "SliderTrack.h"

#include <optional>

namespace Tessamar {

class SkinDialPrivate : public FeelHost, public TouchHost
{
public:
    explicit SkinDialPrivate(SkinDial *dial) : q(dial), feel(dial, this) {}

    SkinDial *const q;
    SliderSkin skin;
    QString skinPath;
    QString skinError;
    std::optional<qreal> startAngle;
    std::optional<qreal> endAngle;
    bool arc = false;
    SkinDial::ArcOrigin arcOrigin = SkinDial::ArcFromMinimum;
    int arcWidth = 3;
    SkinDial::DragMode mode = SkinDial::Circular;
    int sensitivity = 200;
    bool held = false;    // the left button holds the knob, and the dial follows the pointer
    bool hovered = false; // the pointer is over the knob

    // The feel; all of it off unless set.
    ControlFeel feel;
    FineDrag drag;
    Snapping snapping; // the detent (a knob has no marks to snap to)
    // Touch, which few knobs turn on, is made when first turned on.
    std::unique_ptr<TouchDrag> touchDrag;
    TouchDrag &touch();
    bool touchOn() const { return touchDrag && touchDrag->enabled; }

    // The value under the point as QDial reads it: by its angle about the
    // dial's centre.
    int valueFromPoint(QPoint point) const;
    // The point's place along a linear drag (up and right increase).
    int alongOf(QPoint point) const;
    // A linear drag's track: the range over dragSensitivity pixels.
    SliderTrack linearTrack() const;
    SliderSkin::State state() const;
    // The value bounded as QDial bounds it (wrapped round when wrapping).
    int bound(qint64 value) const;
    qreal defaultStart() const;
    qreal defaultEnd() const;

    void pressCircular(QMouseEvent *event);
    void pressLinear(QMouseEvent *event);
    // The skin took a change: the dial is laid out and drawn again.
    void took(bool taken);

    // A linear drag of the knob: begun with the pointer (or finger) `along`
    // the drag's line, and moved there.
    void startLinearDrag(int along);
    void dragLinearTo(int along, Qt::KeyboardModifiers modifiers);

    // What the touch part needs of the dial: a finger drags the knob as a
    // linear drag does, up and down (across in the horizontal mode), in
    // every mode; a tap changes nothing.
    QWidget *touchWidget() override { return q; }
    Qt::Orientation touchAxis() const override;
    bool touchable() const override { return q->maximum() != q->minimum() && q->isEnabled(); }
    QRect touchHandle() const override { return q->knobRect(); }
    int touchValue() const override { return q->value(); }
    void grabHandle(int along) override;
    void dragHandleTo(int along, Qt::KeyboardModifiers modifiers) override;
    void releaseHandle() override;
    void putHandleBack(int value) override;
    void tapAt(int) override {}
    // A finger's place along its axis as the linear drag counts it.
    int touchAlong(int along) const;

    // What the feel needs of the dial: the bubble stands above the knob.
    QRect bubbleAnchor() const override { return q->knobRect(); }
    Qt::Orientation bubbleAxis() const override { return Qt::Horizontal; }
    const SliderSkin &feelSkin() const override { return skin; }
};

} // namespace Tessamar
