#pragma once
// The small bubble that shows a slider's value beside its handle, in the
// tool-tip look of the style; it hides a moment after it was last told to.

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
    QString Text() const { return FText; }

    static constexpr int ShownMilliseconds = 700;
    static constexpr int Gap = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *FSlider;
    QString FText;
    QTimer FHideTimer;
};

} // namespace Tessamar
