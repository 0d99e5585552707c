#include "FaderSkin.h"

namespace {
// The rounded ends of the track picture stay as drawn, however long the fader.
constexpr int TrackCaps = 10;
} // namespace

FaderSkin::FaderSkin(qreal devicePixelRatio) : m_doubleDensity(devicePixelRatio > 1.0)
{
    using Tessamar::SliderSkin;
    // The pictures are drawn for vertical faders, so they are given as such.
    const struct {
        SliderSkin::Part Part;
        SliderSkin::State State;
        const char *Name;
    } pictures[] = {
        {SliderSkin::Groove, SliderSkin::Normal, "track"},
        {SliderSkin::Groove, SliderSkin::Disabled, "track_disabled"},
        {SliderSkin::Handle, SliderSkin::Normal, "knob"},
        {SliderSkin::Handle, SliderSkin::Hovered, "knob_hot"},
        {SliderSkin::Handle, SliderSkin::Pressed, "knob_down"},
        {SliderSkin::Handle, SliderSkin::Disabled, "knob_disabled"},
        {SliderSkin::Handle, SliderSkin::Focused, "knob_focused"},
    };
    for (const auto &picture : pictures)
        m_skin.setPicture(picture.Part, picture.State, Picture(QLatin1String(picture.Name)), Qt::Vertical);
    m_skin.setGrooveCaps(TrackCaps);
}

QImage FaderSkin::Picture(const QString &name) const
{
    if (!m_doubleDensity)
        return QImage(QStringLiteral(":/skins/%1.png").arg(name));
    QImage picture(QStringLiteral(":/skins/%1@2x.png").arg(name));
    picture.setDevicePixelRatio(2);
    return picture;
}
