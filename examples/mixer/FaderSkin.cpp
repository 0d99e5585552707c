#include "FaderSkin.h"

namespace {
// The rounded ends of the track picture stay as drawn, however long the fader.
constexpr int TrackCaps = 10;
// The level's slices: its rounded top, and its rounded bottom with the
// track's margin below it, stay as drawn while its middle stretches.
const QMargins LevelSlices(0, 3, 0, 7);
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
        {SliderSkin::FillBefore, SliderSkin::Normal, "level"},
        {SliderSkin::FillBefore, SliderSkin::Pressed, "level_down"},
        {SliderSkin::FillBefore, SliderSkin::Disabled, "level_disabled"},
        {SliderSkin::Handle, SliderSkin::Normal, "knob"},
        {SliderSkin::Handle, SliderSkin::Hovered, "knob_hot"},
        {SliderSkin::Handle, SliderSkin::Pressed, "knob_down"},
        {SliderSkin::Handle, SliderSkin::Disabled, "knob_disabled"},
        {SliderSkin::Handle, SliderSkin::Focused, "knob_focused"},
    };
    for (const auto &picture : pictures)
        m_skin.setPicture(picture.Part, picture.State, Picture(QLatin1String(picture.Name)), Qt::Vertical);
    // The pan knob: its body, and the pointer it turns.
    m_skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, Picture(QStringLiteral("pan")));
    m_skin.setPicture(SliderSkin::DialHandle, SliderSkin::Normal, Picture(QStringLiteral("pan_pointer")));
    m_skin.setGrooveCaps(TrackCaps);
    // The level fills from the bottom (the minimum) up to the knob's centre.
    m_skin.setSlices(SliderSkin::FillBefore, LevelSlices, Qt::Vertical);
}

QImage FaderSkin::Picture(const QString &name) const
{
    if (!m_doubleDensity)
        return QImage(QStringLiteral(":/skins/%1.png").arg(name));
    QImage picture(QStringLiteral(":/skins/%1@2x.png").arg(name));
    picture.setDevicePixelRatio(2);
    return picture;
}
