#pragma once
// The fader skin: a track with rounded ends, a level fill below the knob
// (brighter while the fader is held), a knob for each state, and a pan
// knob's body and pointer, as
// PNG pictures with transparency, drawn upright for vertical faders, at the
// density of the screen. One skin for all faders: they share its pictures.

#include <Tessamar/SliderSkin.h>

#include <QImage>
#include <QString>

class FaderSkin
{
public:
    // Takes the name@2x.png pictures on screens of ratio above 1.
    explicit FaderSkin(qreal devicePixelRatio);

    const Tessamar::SliderSkin &Skin() const { return m_skin; }

private:
    QImage Picture(const QString &name) const;

    bool m_doubleDensity;
    Tessamar::SliderSkin m_skin;
};
