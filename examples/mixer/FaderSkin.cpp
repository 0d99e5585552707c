#include "FaderSkin.h"

#include <Tessamar/SlideBar.h>

namespace {
// The rounded ends of the track picture stay as drawn, however long the fader.
constexpr int TrackCaps = 10;
} // namespace

FaderSkin::FaderSkin(qreal devicePixelRatio) : m_doubleDensity(devicePixelRatio > 1.0) {}

QPixmap FaderSkin::Picture(const QString &name) const
{
    // A picture named name@2x.png loads with device pixel ratio 2.
    const QString suffix = m_doubleDensity ? QStringLiteral("@2x") : QString();
    return QPixmap(QStringLiteral(":/skins/%1%2.png").arg(name, suffix));
}

void FaderSkin::ApplyTo(Tessamar::TSlideBar *fader) const
{
    fader->setBGroundGlyph(Picture(QStringLiteral("track")));
    fader->setBGroundGlyphDisabled(Picture(QStringLiteral("track_disabled")));
    fader->setButtonGlyph(Picture(QStringLiteral("knob")));
    fader->setButtonGlyphHot(Picture(QStringLiteral("knob_hot")));
    fader->setButtonGlyphDown(Picture(QStringLiteral("knob_down")));
    fader->setButtonGlyphDisabled(Picture(QStringLiteral("knob_disabled")));
    fader->setButtonGlyphFocused(Picture(QStringLiteral("knob_focused")));
    fader->SetBGroundCaps(TrackCaps);
    fader->SetFaceColor(Qt::transparent);
}
