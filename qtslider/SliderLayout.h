#pragma once
// Where a skinned slider's pictures stand, as free functions of the style
// option and the skin: the handle and the groove, and the track its handle
// moves along.

#include "SliderSkin.h"
#include "SliderTrack.h"

#include <QRect>
#include <QSlider>
#include <QStyleOptionSlider>

namespace Tessamar {

struct SliderLayout {
    QRect groove;
    QRect handle;
    int room = 0;  // pixels the handle's start moves over
    int start = 0; // where along the slider that movement starts
    // Where the fills are drawn, and, for fills revealed up to the handle,
    // the rectangle at the groove's length each is drawn at.
    QRect fillBefore;
    QRect fillAfter;
    QRect fillBeforeDrawn;
    QRect fillAfterDrawn;
};

int alongOf(Qt::Orientation orientation, QSize size);
int acrossOf(Qt::Orientation orientation, QSize size);
int alongOf(Qt::Orientation orientation, QPoint point);

// The band across the slider that the pictures share starts here: as thick
// as the thicker picture (at most the slider), away from the side with
// tick marks.
int bandStart(QSlider::TickPosition ticks, int thickness, int band);

// The skin's pictures in the slider: the handle keeps its picture's
// proportions when the band is thinner, and stands where QSlider puts its
// own for the value; the groove runs the slider's length.
// With the skin's handle travel, the handle's centre stops that far from the
// groove's ends, and its offset moves it across. The fills run from their
// origin (the default value's place, for a skin that fills from it) to the
// handle's centre, and from there to the maximum's end.
SliderLayout pictureLayout(const QStyleOptionSlider &option, const SliderSkin &skin, int defaultValue = 0);
// A range slider's FillBetween picture from `from` to `to` along the slider
// (the handles' centres), centred in the band the pictures share.
QRect fillBetween(const QStyleOptionSlider &option, const SliderSkin &skin, int from, int to);
// Whether a new value changes more than the handle: fills, or a frame
// chosen by the value.
bool valueChangesGroove(const SliderSkin &skin);
// The frame of the part the slider shows for its value (0 for a part whose
// frames go by state).
int valueFrame(const SliderSkin &skin, SliderSkin::Part part, const QStyleOptionSlider &option);
// Where the style puts a slider's own handle and groove, and what QSlider
// measures its movement in.
SliderLayout styleLayout(const QStyleOptionSlider &option, const QSlider *slider);
// What a drag moves: the handle picture where the skin has one, else the style's.
SliderLayout dragLayout(const QStyleOptionSlider &option, const SliderSkin &skin, const QSlider *slider);
// The track of the layout for the option's range and direction.
SliderTrack trackOf(const SliderLayout &layout, const QStyleOptionSlider &option);

} // namespace Tessamar
