#pragma once
// The small bubble that shows a slider's value beside its handle, in the
// tool-tip look of the style; it hides a moment after it was last told to.

#include "SliderSkin.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace Tessamar {

class ValueBubble : public QWidget
{
public:
    explicit ValueBubble(QWidget *slider);

    // Shows the text beside the handle (in the slider's coordinates): above
    // a horizontal slider's handle, right of a vertical one's.
    void ShowBeside(const QString &text, const QRect &handle, Qt::Orientation orientation);
    // Hides after a moment, unless shown again before.
    void HideSoon();
    // Draws on the skin's bubble picture where it has one, else in the
    // style's tool-tip look.
    void SetSkin(const SliderSkin &skin);

    static constexpr int ShownMilliseconds = 700;
    static constexpr int Gap = 4;
    // Texts wider than this (device-independent pixels) are cut short with "…".
    static constexpr int WidestText = 1024;
    // The bubbles drawn are kept up to this many bytes of pixels in all.
    static constexpr qint64 MostDrawnBytes = qint64{4} << 20;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The bubble with that text, drawn once: a drag passes the same values
    // again and again.
    QPixmap Drawn(const QString &wholeText);

    QWidget *FSlider;
    QString FText;
    QPixmap FPixmap;
    QHash<QString, QPixmap> FDrawn;
    qint64 FDrawnBytes = 0;
    SliderSkin FSkin;
    QTimer FHideTimer;
    static constexpr int MostDrawn = 256;
};

} // namespace Tessamar
