// SkinSlider's properties: its skin and pictures, and the parts of its feel.

#include "SkinSlider.h"

#include "FeelProperties.h"
#include "NamedSkins.h"
#include "SkinSliderPrivate.h"

#include <algorithm>

namespace Tessamar {

SliderSkin SkinSlider::skin() const
{
    return d->skin;
}

// An equal skin returns early and costs neither a new layout nor a repaint.
void SkinSlider::setSkin(const SliderSkin &skin)
{
    if (skin == d->skin)
        return;
    d->skin = skin;
    // ValueBubble keeps a skin of its own, so the change is flagged here for the feel.
    d->feel.bubbleSkinChanged = true;
    updateGeometry();
    update();
}

namespace {
// A state without a picture gives a null pixmap.
QPixmap PixmapOf(const SliderSkin &skin, SliderSkin::Part part, SliderSkin::State state)
{
    const QImage picture = skin.picture(part, state);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

// Lays the slider out and paints it again when its skin took a change.
void SkinTook(QWidget *slider, bool taken)
{
    if (!taken)
        return;
    slider->updateGeometry();
    slider->update();
}
} // namespace

// Makes one getter and setter pair; the part and state are written without their SliderSkin scope.
// The setter flags the bubble whether or not the skin takes the picture, while SkinTook lays out
// and repaints only when setPicture returns true. A null pixmap reaches the skin as a null image.
#define TESSAMAR_SKIN_PIXMAP(getter, setter, part, state)                                                              \
    QPixmap SkinSlider::getter() const                                                                                 \
    {                                                                                                                  \
        return PixmapOf(d->skin, SliderSkin::part, SliderSkin::state);                                                 \
    }                                                                                                                  \
    void SkinSlider::setter(const QPixmap &pixmap)                                                                     \
    {                                                                                                                  \
        d->feel.bubbleSkinChanged = true;                                                                              \
        SkinTook(this, d->skin.setPicture(SliderSkin::part, SliderSkin::state, pixmap.toImage()));                     \
    }

TESSAMAR_SKIN_PIXMAP(handlePixmap, setHandlePixmap, Handle, Normal)
TESSAMAR_SKIN_PIXMAP(groovePixmap, setGroovePixmap, Groove, Normal)
TESSAMAR_SKIN_PIXMAP(hoverHandlePixmap, setHoverHandlePixmap, Handle, Hovered)
TESSAMAR_SKIN_PIXMAP(pressedHandlePixmap, setPressedHandlePixmap, Handle, Pressed)
TESSAMAR_SKIN_PIXMAP(disabledHandlePixmap, setDisabledHandlePixmap, Handle, Disabled)
TESSAMAR_SKIN_PIXMAP(focusedHandlePixmap, setFocusedHandlePixmap, Handle, Focused)
TESSAMAR_SKIN_PIXMAP(disabledGroovePixmap, setDisabledGroovePixmap, Groove, Disabled)
TESSAMAR_SKIN_PIXMAP(bubblePixmap, setBubblePixmap, Bubble, Normal)
#undef TESSAMAR_SKIN_PIXMAP

TESSAMAR_SKIN_PATH_PROPERTIES(SkinSlider)

int SkinSlider::grooveCaps() const
{
    return d->skin.grooveCaps();
}

// Repaints without updateGeometry, since pictureLayout places the groove without asking for its
// caps.
void SkinSlider::setGrooveCaps(int caps)
{
    d->skin.setGrooveCaps(caps);
    update();
}

QByteArray SkinSlider::handleSvg() const
{
    return d->skin.svg(SliderSkin::Handle);
}

// If this gives the skin its first handle part, dragLayout changes from the style's handle to the
// picture's, so a drag under way is measured on the new track from its next move.
void SkinSlider::setHandleSvg(const QByteArray &data)
{
    SkinTook(this, d->skin.setSvg(SliderSkin::Handle, data));
}

QByteArray SkinSlider::grooveSvg() const
{
    return d->skin.svg(SliderSkin::Groove);
}

void SkinSlider::setGrooveSvg(const QByteArray &data)
{
    SkinTook(this, d->skin.setSvg(SliderSkin::Groove, data));
}

// Stored as given, even outside the range. Only the place a fill starts from is clamped, in
// fillOriginPlace, so the default and the range may be set in either order.
void SkinSlider::setDefaultValue(int value)
{
    d->feel.reset.value = value;
}
bool SkinSlider::snapToTicks() const
{
    return d->snapping.toMarks;
}
// Turning this on does not move the present value to a mark. The connection stays once made; after
// snapping is turned off, snapWheelStep returns at its test of toMarks.
void SkinSlider::setSnapToTicks(bool snap)
{
    d->snapping.toMarks = snap;
    if (snap)
        d->followActionsForSnapping();
}
TESSAMAR_DETENT_PROPERTIES(SkinSlider)
bool SkinSlider::touchDragging() const
{
    return d->touchOn();
}

void SkinSlider::setTouchDragging(bool touch)
{
    // Goes through touch(), so the object exists afterwards even when touch is turned off here.
    d->touch().enabled = touch;
    // Qt delivers touch events only to widgets with this attribute; without it a finger reaches
    // the slider as mouse events at most.
    setAttribute(Qt::WA_AcceptTouchEvents, touch);
}

TESSAMAR_FEEL_PROPERTIES(SkinSlider)
TESSAMAR_SCALE_PROPERTIES(SkinSlider)

} // namespace Tessamar
