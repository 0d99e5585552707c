#pragma once
// The small bubble that shows a control's value beside its handle, in the
// tool-tip look of the style or on a picture of the control's skin; it hides
// a moment after it was last told to.

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Tessamar {

class ValueBubble : public QWidget
{
public:
    // What the bubble is drawn on, at a size in device-independent pixels
    // on a device of a ratio; a null pixmap for the style's tool-tip look.
    using Background = std::function<QPixmap(QSize size, qreal devicePixelRatio)>;

    explicit ValueBubble(QWidget *control);

    // Shows the text beside the handle (in the control's coordinates): above
    // a horizontal control's handle, right of a vertical one's.
    void showBeside(const QString &text, const QRect &handle, Qt::Orientation orientation);
    // Hides after a moment, unless shown again before.
    void hideSoon();
    // Draws on the background where there is one, else in the style's
    // tool-tip look, with the text `padding` in from its sides. The identity
    // tells backgrounds apart: the same one given again keeps what was drawn.
    void setBackground(const Background &background, qint64 identity, const QMargins &padding = DefaultPadding);
    static constexpr QMargins DefaultPadding{4, 2, 4, 2};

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
    QPixmap drawn(const QString &wholeText);

    QWidget *m_control;
    QString m_text;
    QPixmap m_pixmap;
    QHash<QString, QPixmap> m_drawn;
    qint64 m_drawnBytes = 0;
    Background m_background;
    qint64 m_backgroundIdentity = 0;
    QMargins m_padding = DefaultPadding;
    QTimer m_hideTimer;
    static constexpr int MostDrawn = 256;
};

} // namespace Tessamar
