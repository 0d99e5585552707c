#include "MixerWindow.h"

#include "FaderSkin.h"

#include <Tessamar/SkinDial.h>
#include <Tessamar/SkinSlider.h>
#include <Tessamar/ValueScale.h>
#include <Tessamar/WheelPolicy.h>

#include <QGridLayout>
#include <QLabel>

namespace {
enum Row { NameRow, FrequencyRow, PanRow, FaderRow, LevelRow };

// A fader's gain: even in decibels from silence (its lowest step, "-inf dB")
// up to +12 dB, one decimal; typed values ("-6", "-3 dB") are taken too.
Tessamar::ValueScale GainScale()
{
    Tessamar::ValueScale gain = Tessamar::ValueScale::decibel(-60, 12);
    gain.setDecimals(1);
    return gain;
}

// What a mixing desk's fader does besides moving: Shift for fine moves, a
// double-click back to 0 dB, the gain beside the knob while it moves.
void GiveFaderFeel(Tessamar::SkinSlider *fader)
{
    fader->setFineModifier(Qt::ShiftModifier);
    fader->setFineFactor(10);
    fader->setValueScale(GainScale());
    fader->setDefaultValue(GainScale().stepFor(0, fader->minimum(), fader->maximum()));
    fader->setResetOnDoubleClick(true);
    fader->setValueBubble(true);
    fader->setTypedEntry(true);
}

// A filter's frequency: 20 Hz to 20 kHz on a logarithmic scale, shown and
// typed as "250 Hz" or "1.5 kHz" (Enter or a double-click to type one).
Tessamar::SkinDial *FrequencyKnob(const Tessamar::SliderSkin &skin)
{
    auto *frequency = new Tessamar::SkinDial;
    frequency->setSkin(skin);
    frequency->setRange(0, 1000);
    frequency->setFixedSize(36, 36);
    frequency->setDragMode(Tessamar::SkinDial::Vertical);
    frequency->setDragSensitivity(200);
    Tessamar::ValueScale hertz = Tessamar::ValueScale::logarithmic(20, 20000);
    hertz.setUnit(QStringLiteral("Hz"));
    hertz.setUnitPrefixes(true);
    frequency->setValueScale(hertz);
    frequency->setValueArc(true);
    frequency->setArcWidth(3);
    frequency->setValueBubble(true);
    frequency->setTypedEntry(true);
    return frequency;
}

// Where a channel sits between the speakers: L 50 to R 50, C in the middle.
QString Pan(int pan)
{
    if (pan == 0)
        return QStringLiteral("C");
    return pan < 0 ? QStringLiteral("L %1").arg(-pan) : QStringLiteral("R %1").arg(pan);
}

// A pan knob: turned by dragging up and down, held at the centre by a
// detent, back to the centre by a double-click, the arc lit from the centre.
Tessamar::SkinDial *PanKnob(const Tessamar::SliderSkin &skin)
{
    auto *pan = new Tessamar::SkinDial;
    pan->setSkin(skin);
    pan->setRange(-50, 50);
    pan->setFixedSize(36, 36);
    pan->setDragMode(Tessamar::SkinDial::Vertical);
    pan->setDragSensitivity(150);
    pan->setDetentValue(0);
    pan->setDetentPixels(4);
    pan->setDefaultValue(0);
    pan->setResetOnDoubleClick(true);
    pan->setValueArc(true);
    pan->setArcOrigin(Tessamar::SkinDial::ArcFromCentre);
    pan->setArcWidth(3);
    pan->setValueBubble(true);
    pan->setBubbleTextFunction(Pan);
    return pan;
}

// A gain label that follows its fader.
QLabel *LevelLabel(Tessamar::SkinSlider *fader)
{
    auto *level = new QLabel(fader->textForValue(fader->value()));
    level->setAlignment(Qt::AlignCenter);
    QObject::connect(fader, &Tessamar::SkinSlider::valueChanged, level,
                     [level, fader](int value) { level->setText(fader->textForValue(value)); });
    return level;
}

// The page scrolls under the wheel: only the control with the focus takes it.
template<class Control>
Control *TakingTheWheelFocused(Control *control)
{
    control->setWheelPolicy(Tessamar::WheelPolicy::Focus);
    return control;
}
} // namespace

MixerWindow::MixerWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Mixer"));
    // The faders draw only their pictures: the panel shows around the grooves.
    QPalette page = palette();
    page.setColor(QPalette::Window, QColor(0xdf, 0xe3, 0xe8));
    setPalette(page);
    setAutoFillBackground(true);

    const FaderSkin skin(devicePixelRatioF());
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(14);
    for (int channel = 1; channel <= Channels; ++channel) {
        // A QSlider: the maximum at the top, as on a mixing desk.
        auto *fader = new Tessamar::SkinSlider(Qt::Vertical);
        fader->setRange(0, 100);
        fader->setPageStep(10);
        fader->setSkin(skin.Skin());
        fader->setValue(100 - (channel * 37) % 80);
        fader->setEnabled(channel != DisabledChannel);
        GiveFaderFeel(fader);

        auto *pan = PanKnob(skin.Skin());
        pan->setValue(((channel * 23) % 70) - 35);
        pan->setEnabled(channel != DisabledChannel);

        auto *frequency = FrequencyKnob(skin.Skin());
        frequency->setRealValue(channel * 1000.0 / Channels * 1.2 + 20);
        frequency->setEnabled(channel != DisabledChannel);
        TakingTheWheelFocused(fader);
        TakingTheWheelFocused(pan);
        TakingTheWheelFocused(frequency);

        auto *name = new QLabel(QStringLiteral("Ch %1").arg(channel));
        name->setAlignment(Qt::AlignCenter);
        name->setBuddy(fader);
        const int column = channel - 1;
        grid->addWidget(name, NameRow, column);
        grid->addWidget(frequency, FrequencyRow, column, Qt::AlignHCenter);
        grid->addWidget(pan, PanRow, column, Qt::AlignHCenter);
        grid->addWidget(fader, FaderRow, column, Qt::AlignHCenter);
        grid->addWidget(LevelLabel(fader), LevelRow, column);
    }
    grid->setRowStretch(FaderRow, 1);
}
