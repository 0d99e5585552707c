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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The bubble with that text, drawn once: a drag passes the same values
    // again and again.
    QPixmap Drawn(const QString &text);

    QWidget *FSlider;
    QString FText;
    QPixmap FPixmap;
    QHash<QString, QPixmap> FDrawn;
    SliderSkin FSkin;
    QTimer FHideTimer;
    static constexpr int MostDrawn = 256;
};

} // namespace Tessamar
