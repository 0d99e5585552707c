#include "MixerWindow.h"

#include "FaderSkin.h"

#include <Tessamar/SkinDial.h>
#include <Tessamar/SkinSlider.h>

#include <QGridLayout>
#include <QLabel>

namespace {
enum Row { NameRow, PanRow, FaderRow, LevelRow };

// A fader's level in decibels: 80 is unity gain (0 dB), each step 0.75 dB,
// so that the top is +15 dB; the bottom is silence.
constexpr int UnityLevel = 80;

QString Decibels(int level)
{
    if (level <= 0)
        return QStringLiteral("-inf dB");
    return QStringLiteral("%1 dB").arg((level - UnityLevel) * 0.75, 0, 'f', 1);
}

// What a mixing desk's fader does besides moving: Shift for fine moves, a
// double-click back to 0 dB, the level in dB beside the knob while it moves.
void GiveFaderFeel(Tessamar::SkinSlider *fader)
{
    fader->setFineModifier(Qt::ShiftModifier);
    fader->setFineFactor(10);
    fader->setDefaultValue(UnityLevel);
    fader->setResetOnDoubleClick(true);
    fader->setValueBubble(true);
    fader->setBubbleTextFunction(Decibels);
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

// A level label that follows its fader.
QLabel *LevelLabel(Tessamar::SkinSlider *fader)
{
    auto *level = new QLabel(QString::number(fader->value()));
    level->setAlignment(Qt::AlignCenter);
    QObject::connect(fader, &Tessamar::SkinSlider::valueChanged, level,
                     [level](int value) { level->setText(QString::number(value)); });
    return level;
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

        auto *name = new QLabel(QStringLiteral("Ch %1").arg(channel));
        name->setAlignment(Qt::AlignCenter);
        name->setBuddy(fader);
        const int column = channel - 1;
        grid->addWidget(name, NameRow, column);
        grid->addWidget(pan, PanRow, column, Qt::AlignHCenter);
        grid->addWidget(fader, FaderRow, column, Qt::AlignHCenter);
        grid->addWidget(LevelLabel(fader), LevelRow, column);
    }
    grid->setRowStretch(FaderRow, 1);
}
