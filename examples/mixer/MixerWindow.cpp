#include "MixerWindow.h"

#include "FaderSkin.h"

#include <Tessamar/SkinSlider.h>

#include <QGridLayout>
#include <QLabel>

namespace {
enum Row { NameRow, FaderRow, LevelRow };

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

        auto *name = new QLabel(QStringLiteral("Ch %1").arg(channel));
        name->setAlignment(Qt::AlignCenter);
        name->setBuddy(fader);
        const int column = channel - 1;
        grid->addWidget(name, NameRow, column);
        grid->addWidget(fader, FaderRow, column, Qt::AlignHCenter);
        grid->addWidget(LevelLabel(fader), LevelRow, column);
    }
    grid->setRowStretch(FaderRow, 1);
}
