#pragma once
// SkinSlider's insides: its skin, the state of a press, and the parts of the
// feel it is composed of, each given the slider's geometry.

#include "ControlFeel.h"
#include "SkinSlider.h"
#include "SliderLayout.h"
#include "Snapping.h"
#include "TouchDrag.h"

#include <QPointer>
#include <QScopeGuard>

namespace Tessamar {

class SkinSliderPrivate : public TouchHost, public FeelHost
{
public:
    explicit SkinSliderPrivate(SkinSlider *slider) : q(slider), feel(slider, this) {}

    SkinSlider *const q;
    SliderSkin skin;
    QString skinPath;
    QString skinError;
    // Who took the mouse press, and so gets the moves and the release:
    // QSlider (the slider had no handle picture then) or the pictures. A skin
    // changed mid-drag does not change it.
    enum PressOwner { NoPress, StylePress, PicturePress };
    PressOwner press = NoPress;
    bool hovered = false;         // the pointer is over the handle picture
    bool dragging = false;        // the handle is held, and the slider follows the drag itself
    bool paging = false;          // a press on the groove steps by pages
    int clickOffset = 0;          // along the slider, from the handle's start
    QRect drawnHandle;            // where the last paint drew the handle
    bool quietStepChange = false; // the single step changes for a moment

    // The feel; all of it off unless set. Touch, which few sliders turn on,
    // is made when first turned on.
    ControlFeel feel;
    FineDrag drag;
    Snapping snapping;
    std::unique_ptr<TouchDrag> touchDrag;
    TouchDrag &touch();
    bool touchOn() const { return touchDrag && touchDrag->enabled; }

    QStyleOptionSlider styleOption() const;
    // The option's geometry alone, as QSlider::initStyleOption fills it
    // (rect, orientation, range, position, steps, ticks, upsideDown) without
    // the palette and the font: what the pictures are placed from, made at
    // every paint and value change.
    QStyleOptionSlider geometryOption() const;
    SliderLayout layout() const { return pictureLayout(geometryOption(), skin, q->defaultValue()); }
    // The option a drag's layout is found from: the geometry where the
    // pictures place the handle, the style's whole option where it does.
    QStyleOptionSlider dragOption() const
    {
        return skin.hasPart(SliderSkin::Handle) ? geometryOption() : styleOption();
    }
    bool drawsOnlyPictures() const;
    bool dragsItself() const { return feel.fine.modifiers != Qt::NoModifier || snapping.changesDrags(); }
    bool styleTakesMouse() const;
    qint64 snapInterval() const;

    // The value a drag reaches with the pointer at `along`.
    int draggedValue(int along, Qt::KeyboardModifiers modifiers);
    void startDrag(int handleStart, int along);
    // QSlider takes the press, and the drag that follows is the slider's own
    // where the feel changes drags.
    void pressStyle(QMouseEvent *event);
    void pressPictures(QMouseEvent *event);
    // A press on the handle picture holds it, `offset` pixels from its start.
    void grabPicture(int along, int offset);
    // A press on the groove with the buttons that set the value absolutely.
    void jumpTo(int value, int along, int offset);
    // A press on the groove with the buttons that page.
    void pageToward(int value);
    void setSingleStepQuietly(int step);
    // The slider's own connection for snapping the wheel's steps, made when
    // snapping is first turned on (a slider without it holds no connection).
    void followActionsForSnapping();
    bool followsActions = false;
    void snapWheelStep(int action);
    // What a trackpad's pixels move along: the handle picture's track, else the style's.
    SliderTrack pixelTrack() const;

    // What the feel needs of the slider: the bubble stands beside the handle.
    QRect bubbleAnchor() const override;
    Qt::Orientation bubbleAxis() const override { return q->orientation(); }
    const SliderSkin &feelSkin() const override { return skin; }

    // What the touch part needs of the slider.
    QWidget *touchWidget() override { return q; }
    Qt::Orientation touchAxis() const override { return q->orientation(); }
    bool touchable() const override { return q->maximum() != q->minimum() && q->isEnabled(); }
    QRect touchHandle() const override;
    int touchValue() const override { return q->value(); }
    void grabHandle(int along) override;
    void dragHandleTo(int along, Qt::KeyboardModifiers modifiers) override;
    void releaseHandle() override;
    void putHandleBack(int value) override;
    void tapAt(int along) override;
};

} // namespace Tessamar
