#pragma once
// A 16-channel mixer: a row of skinned vertical faders in a grid, each with
// its channel name and pan knob above and its level below.

#include <QWidget>

class MixerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MixerWindow(QWidget *parent = nullptr);

    static constexpr int Channels = 16;
    // The channel shown disabled, as a muted input would be.
    static constexpr int DisabledChannel = 12;
};
