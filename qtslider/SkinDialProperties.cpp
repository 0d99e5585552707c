// SkinDial's properties: its skin and pictures, its angles and arc, and the
// parts of its feel.

#include "SkinDial.h"

#include "FeelProperties.h"
#include "NamedSkins.h"
#include "SkinDialPrivate.h"

#include <algorithm>

namespace Tessamar {

SliderSkin SkinDial::skin() const
{
    return d->skin;
}

// An equal skin returns early, which spares the layout, the repaint and the bubble's refresh that
// took would cause.
void SkinDial::setSkin(const SliderSkin &skin)
{
    if (skin == d->skin)
        return;
    d->skin = skin;
    d->took(true);
}

TESSAMAR_SKIN_PATH_PROPERTIES(SkinDial)

namespace {
// A missing picture gives a null pixmap. Otherwise the image is converted anew on each call, so
// callers that need it often should keep the result.
QPixmap PixmapOf(const SliderSkin &skin, SliderSkin::Part part)
{
    const QImage picture = skin.picture(part);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}
} // namespace

QPixmap SkinDial::backgroundPixmap() const
{
    return PixmapOf(d->skin, SliderSkin::DialBackground);
}

// Sets the picture of the Normal state alone; pictures for other states have to be set through the
// skin.
void SkinDial::setBackgroundPixmap(const QPixmap &pixmap)
{
    d->took(d->skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, pixmap.toImage()));
}

QPixmap SkinDial::handlePixmap() const
{
    return PixmapOf(d->skin, SliderSkin::DialHandle);
}

void SkinDial::setHandlePixmap(const QPixmap &pixmap)
{
    d->took(d->skin.setPicture(SliderSkin::DialHandle, SliderSkin::Normal, pixmap.toImage()));
}

QPixmap SkinDial::arcPixmap() const
{
    return PixmapOf(d->skin, SliderSkin::DialArc);
}

void SkinDial::setArcPixmap(const QPixmap &pixmap)
{
    d->took(d->skin.setPicture(SliderSkin::DialArc, SliderSkin::Normal, pixmap.toImage()));
}

QByteArray SkinDial::backgroundSvg() const
{
    return d->skin.svg(SliderSkin::DialBackground);
}

void SkinDial::setBackgroundSvg(const QByteArray &data)
{
    d->took(d->skin.setSvg(SliderSkin::DialBackground, data));
}

QByteArray SkinDial::handleSvg() const
{
    return d->skin.svg(SliderSkin::DialHandle);
}

void SkinDial::setHandleSvg(const QByteArray &data)
{
    d->took(d->skin.setSvg(SliderSkin::DialHandle, data));
}

int SkinDial::frameCount() const
{
    return d->skin.frames(SliderSkin::DialBackground).count;
}

void SkinDial::setFrameCount(int frames)
{
    // A fresh Frames carries nothing but the count, so other strip settings made earlier through
    // the skin are replaced by their defaults.
    SliderSkin::Frames strip;
    strip.count = frames;
    d->skin.setFrames(SliderSkin::DialBackground, strip);
    d->took(true);
}

// While unset, the angle follows the wrapping property: -150 normally and -180 when wrapping. Once
// set, it stays fixed until resetAngles.
qreal SkinDial::startAngle() const
{
    return d->startAngle.value_or(d->defaultStart());
}

void SkinDial::setStartAngle(qreal degrees)
{
    d->startAngle = degrees;
    update();
}

qreal SkinDial::endAngle() const
{
    return d->endAngle.value_or(d->defaultEnd());
}

void SkinDial::setEndAngle(qreal degrees)
{
    d->endAngle = degrees;
    update();
}

// Empties both optionals instead of storing the present defaults, so a later change of wrapping
// still moves the angles.
void SkinDial::resetAngles()
{
    d->startAngle.reset();
    d->endAngle.reset();
    update();
}

bool SkinDial::valueArc() const
{
    return d->arc;
}

void SkinDial::setValueArc(bool arc)
{
    d->arc = arc;
    update();
}

SkinDial::ArcOrigin SkinDial::arcOrigin() const
{
    return d->arcOrigin;
}

void SkinDial::setArcOrigin(ArcOrigin origin)
{
    d->arcOrigin = origin;
    update();
}

int SkinDial::arcWidth() const
{
    return d->arcWidth;
}

void SkinDial::setArcWidth(int pixels)
{
    // At least one pixel, so that an arc that is turned on never has zero or negative width.
    d->arcWidth = std::clamp(pixels, 1, 1000);
    update();
}

SkinDial::DragMode SkinDial::dragMode() const
{
    return d->mode;
}

void SkinDial::setDragMode(DragMode mode)
{
    d->mode = mode;
}

int SkinDial::dragSensitivity() const
{
    return d->sensitivity;
}

void SkinDial::setDragSensitivity(int pixels)
{
    // This is the length of linearTrack, over which the whole range is spread, so it must stay
    // positive. At 200 pixels, a range of 0 to 100 moves one step per 2 pixels.
    d->sensitivity = std::max(1, pixels);
}

void SkinDial::setDefaultValue(int value)
{
    d->feel.reset.value = value;
    // The default value shows in the picture only as the arc's origin, so other settings need no
    // repaint.
    if (d->arc && d->arcOrigin == ArcFromDefault)
        update();
}

TESSAMAR_DETENT_PROPERTIES(SkinDial)

bool SkinDial::touchDragging() const
{
    return d->touchOn();
}

void SkinDial::setTouchDragging(bool touch)
{
    // touch() creates the part even when touch is being turned off; touchOn then reads the flag.
    d->touch().enabled = touch;
    // Qt delivers touch events to a widget only while this attribute is set, so it must change
    // together with the flag.
    setAttribute(Qt::WA_AcceptTouchEvents, touch);
}

TESSAMAR_FEEL_PROPERTIES(SkinDial)
TESSAMAR_SCALE_PROPERTIES(SkinDial)

} // namespace Tessamar
