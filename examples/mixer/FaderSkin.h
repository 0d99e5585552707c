#pragma once
// The fader skin: a track with rounded ends and a knob for each state, as
// PNG pictures with transparency, at the density of the screen.

#include <QPixmap>
#include <QString>

namespace Tessamar {
class TSlideBar;
}

class FaderSkin
{
public:
    // Takes the name@2x.png pictures on screens of ratio above 1.
    explicit FaderSkin(qreal devicePixelRatio);

    // Gives a vertical fader the skin: track, knob states, track caps, and a
    // transparent face, so the window shows around the track.
    void ApplyTo(Tessamar::TSlideBar *fader) const;

private:
    QPixmap Picture(const QString &name) const;

    bool m_doubleDensity;
};
