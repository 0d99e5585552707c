/*
 * Computes where a slider's groove, handle and fills stand, and the pixel track on which a drag is
 * turned into a value. pictureLayout works from the skin's pictures and styleLayout from the
 * widget style; dragLayout picks between them by whether the skin has a handle picture. Places are
 * worked out along and across the slider, so one calculation serves both orientations, and become
 * rectangles in Oriented. trackOf then joins a layout's pixels with the option's range. The
 * functions keep no state between calls.
 */
#include "SliderLayout.h"

#include <QStyle>

#include <algorithm>
#include <cmath>

namespace Tessamar {

int alongOf(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

int acrossOf(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.height() : size.width();
}

int alongOf(Qt::Orientation orientation, QPoint point)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

namespace {
// A rectangle from its extents along and across the slider.
QRect Oriented(Qt::Orientation orientation, const QRect &within, int along, int length, int across, int thickness)
{
    // Both offsets count from the top left of `within`. Vertically, along 30, length 10, across 5
    // and thickness 20 in a rectangle at the origin give x 5, y 30, width 20, height 10.
    return orientation == Qt::Horizontal ? QRect(within.x() + along, within.y() + across, length, thickness)
                                         : QRect(within.x() + across, within.y() + along, thickness, length);
}
} // namespace

// For a slider 30 thick and a band of 20, marks above give 10, marks below give 0, and no marks or
// marks on both sides give 5.
int bandStart(QSlider::TickPosition ticks, int thickness, int band)
{
    switch (ticks) {
    case QSlider::TicksAbove: // also TicksLeft
        return thickness - band;
    case QSlider::TicksBelow: // also TicksRight
        return 0;
    default: return (thickness - band) / 2;
    }
}

namespace {
// Where the handle's centre stops at each end of the track, measured from the ends.
std::pair<int, int> travelOf(const SliderSkin &skin, int handleLength)
{
    // A negative travel means none is set, and the handle's edges then stop at the groove's ends.
    // The two halves add up to the whole length even when it is odd: 15 gives 7 and 8.
    const int start = skin.handleTravelStart();
    const int end = skin.handleTravelEnd();
    return {start >= 0 ? start : handleLength / 2, end >= 0 ? end : handleLength - handleLength / 2};
}

// The origin's place along the slider, where the fill before the handle starts.
int fillOriginPlace(const QStyleOptionSlider &option, const SliderSkin &skin, int defaultValue, int length,
                    int travelStart, int room)
{
    const auto placeOf = [&](int value) {
        return travelStart
               + QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, room, option.upsideDown);
    };
    switch (skin.fillOrigin()) {
    // The sum is made in 64 bits, because two large limits would overflow an int. A range of 0 to
    // 99 gives 49.
    case SliderSkin::FillFromCentre: return placeOf(static_cast<int>((qint64{option.minimum} + option.maximum) / 2));
    // A default outside the range would otherwise place the fill's start off the track.
    case SliderSkin::FillFromDefault: return placeOf(std::clamp(defaultValue, option.minimum, option.maximum));
    case SliderSkin::FillFromMinimum: break;
    }
    // From the minimum, the fill starts at the groove's very end, not at the handle's first stop.
    return option.upsideDown ? length : 0;
}

int thicknessOf(const SliderSkin &skin, SliderSkin::Part part, Qt::Orientation axis)
{
    return acrossOf(axis, skin.pictureSize(part, axis));
}
} // namespace

namespace {
// The band across the slider that the pictures share: as thick as the
// thickest of them, at most the slider.
struct PictureBand {
    // A reference, so the option has to outlive the band.
    const QStyleOptionSlider &option;
    int band = 0;
    int across = 0;

    PictureBand(const QStyleOptionSlider &option, const SliderSkin &skin) : option(option)
    {
        const Qt::Orientation axis = option.orientation;
        const int thickness = acrossOf(axis, option.rect.size());
        int thickest = 0;
        for (const SliderSkin::Part part : {SliderSkin::Handle, SliderSkin::Groove, SliderSkin::FillBefore,
                                            SliderSkin::FillAfter, SliderSkin::SecondHandle, SliderSkin::FillBetween})
            thickest = std::max(thickest, thicknessOf(skin, part, axis));
        // A slider 30 thick with a handle of 24 and a groove of 8 gives a band of 24, which starts
        // at 3 without marks. A slider only 20 thick limits the band to 20.
        band = std::min(thickness, thickest);
        across = bandStart(static_cast<QSlider::TickPosition>(option.tickPosition), thickness, band);
    }
    // A picture of the thickness, centred in the band, `extent` long from `from`.
    QRect centred(int pictureThickness, int from, int extent) const
    {
        // In a band of 24 that starts at 3, a picture 8 thick stands at 3 + (24 - 8) / 2 = 11. A
        // thicker picture is cut down to the band.
        const int shown = std::min(pictureThickness, band);
        return Oriented(option.orientation, option.rect, from, extent, across + (band - shown) / 2, shown);
    }
};
} // namespace

QRect fillBetween(const QStyleOptionSlider &option, const SliderSkin &skin, int from, int to)
{
    const Qt::Orientation axis = option.orientation;
    // The places come in the slider's coordinates, and Oriented adds the rectangle's origin again,
    // so it is taken off here. The order of the two does not matter: 80 and 30 give a start of 30
    // and a length of 50.
    const int start = std::min(from, to) - alongOf(axis, option.rect.topLeft());
    return PictureBand(option, skin)
        .centred(thicknessOf(skin, SliderSkin::FillBetween, axis), start, std::abs(to - from));
}

// The order matters: the band limits the handle's size, that size sets the travel and the room,
// and these place the handle, from whose centre the fills are measured. Without a handle picture
// only the groove is filled in, and room and start stay 0.
SliderLayout pictureLayout(const QStyleOptionSlider &option, const SliderSkin &skin, int defaultValue)
{
    const Qt::Orientation axis = option.orientation;
    const QSize handle = skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = skin.pictureSize(SliderSkin::Groove, axis);
    const int length = alongOf(axis, option.rect.size());
    const PictureBand pictures(option, skin);
    const int band = pictures.band;
    const int across = pictures.across;
    const auto centred = [&pictures](int pictureThickness, int from, int extent) {
        return pictures.centred(pictureThickness, from, extent);
    };

    SliderLayout layout;
    if (!groove.isEmpty())
        layout.groove = centred(acrossOf(axis, groove), 0, length);
    if (handle.isEmpty())
        return layout;
    const int handleThickness = std::min(acrossOf(axis, handle), band);
    // A picture 40 long and 30 thick in a band of 20 becomes 27 long. The length stays at least 1,
    // and the return above for an empty picture keeps the divisor from being 0.
    const int handleLength = std::max(
        1, static_cast<int>(std::lround(qreal(alongOf(axis, handle)) * handleThickness / acrossOf(axis, handle))));
    const auto [travelStart, travelEnd] = travelOf(skin, handleLength);
    // A slider 200 long with a handle of 20 has 180 pixels of room; one shorter than its travel
    // has none.
    layout.room = std::max(0, length - travelStart - travelEnd);
    // This uses sliderPosition rather than the value, so the handle follows a drag with tracking
    // off. Position 50 of 0 to 100 over 180 pixels gives place 90 and a centre at 100.
    const int place = travelStart - handleLength / 2
                      + QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                        layout.room, option.upsideDown);
    // The skin's offset moves the handle alone; the groove and the fills stay in the band.
    layout.handle = Oriented(axis, option.rect, place, handleLength,
                             across + (band - handleThickness) / 2 + skin.handleOffset(), handleThickness);
    // Unlike `place`, this includes the rectangle's origin, since pointer places are compared with
    // it.
    layout.start = alongOf(axis, option.rect.topLeft()) + travelStart - handleLength / 2;

    const int centre = place + handleLength / 2;
    const int origin = fillOriginPlace(option, skin, defaultValue, length, travelStart, layout.room);
    const int maximumEnd = option.upsideDown ? 0 : length;
    const std::pair<SliderSkin::Part, std::pair<QRect *, QRect *>> fills[] = {
        {SliderSkin::FillBefore, {&layout.fillBefore, &layout.fillBeforeDrawn}},
        {SliderSkin::FillAfter, {&layout.fillAfter, &layout.fillAfterDrawn}}};
    for (const auto &[part, rects] : fills) {
        if (!skin.hasPart(part))
            continue;
        // The smaller end and the distance make each fill independent of direction. With the
        // origin at 0, the centre at 100 and a length of 200, one fill covers 0 to 100 and the
        // other 100 to 200; upside down the two swap sides.
        const int from = part == SliderSkin::FillBefore ? origin : maximumEnd;
        const int fillThickness = thicknessOf(skin, part, axis);
        *rects.first = centred(fillThickness, std::min(from, centre), std::abs(centre - from));
        *rects.second = skin.fillRevealed() ? centred(fillThickness, 0, length) : *rects.first;
    }
    return layout;
}

bool valueChangesGroove(const SliderSkin &skin)
{
    const auto framedByValue = [&](SliderSkin::Part part) {
        const SliderSkin::Frames frames = skin.frames(part);
        return frames.count > 1 && frames.choice == SliderSkin::FramesByValue;
    };
    return skin.hasPart(SliderSkin::FillBefore) || skin.hasPart(SliderSkin::FillAfter)
           || framedByValue(SliderSkin::Groove) || framedByValue(SliderSkin::Handle);
}

// Goes by sliderPosition, as the handle's place does, so the two agree during a drag with tracking
// off.
int valueFrame(const SliderSkin &skin, SliderSkin::Part part, const QStyleOptionSlider &option)
{
    const SliderSkin::Frames frames = skin.frames(part);
    if (frames.count <= 1 || frames.choice != SliderSkin::FramesByValue)
        return 0;
    return SliderSkin::frameForValue(option.sliderPosition, option.minimum, option.maximum, frames.count);
}

SliderLayout styleLayout(const QStyleOptionSlider &option, const QSlider *slider)
{
    const QStyle *style = slider->style();
    SliderLayout layout;
    layout.handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    layout.groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const Qt::Orientation axis = option.orientation;
    layout.start = alongOf(axis, layout.groove.topLeft());
    // The handle's start can move over the groove's length less its own: a groove of 200 and a
    // handle of 20 leave 180.
    layout.room = std::max(0, alongOf(axis, layout.groove.size()) - alongOf(axis, layout.handle.size()));
    return layout;
}

// The option should come from dragOption, which makes the same choice by the handle picture. No
// default value is passed on, so the fills of this layout are not meant for drawing; handle, start
// and room do not depend on it.
SliderLayout dragLayout(const QStyleOptionSlider &option, const SliderSkin &skin, const QSlider *slider)
{
    return skin.hasPart(SliderSkin::Handle) ? pictureLayout(option, skin) : styleLayout(option, slider);
}

// The layout has to be made from the same option, or pixels and range would not belong together.
SliderTrack trackOf(const SliderLayout &layout, const QStyleOptionSlider &option)
{
    return SliderTrack{layout.start, layout.room, option.minimum, option.maximum, option.upsideDown};
}

} // namespace Tessamar
