/*
 * Shows a text in a tooltip window beside a slider's handle. ShowBeside gets the text's pixmap
 * from Drawn, which keeps what it has rendered, then places the window by the pixmap's size;
 * painting just copies the pixmap. HideSoon starts a timer that the next ShowBeside stops. A new
 * bubble picture empties the kept pixmaps and shows at the next ShowBeside.
 */
#include "ValueBubble.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tessamar {

// The slider is also the parent and deletes the bubble, so FSlider stays valid for the bubble's
// life.
ValueBubble::ValueBubble(QWidget *slider)
    : QWidget(slider, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), FSlider(slider)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The pixmap covers the whole bubble.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(slider->palette());
    FHideTimer.setSingleShot(true);
    FHideTimer.setInterval(ShownMilliseconds);
    QObject::connect(&FHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

QPixmap ValueBubble::Drawn(const QString &wholeText)
{
    // The key is the whole text, so a hit needs no measuring or shortening.
    if (const auto found = FDrawn.constFind(wholeText); found != FDrawn.constEnd())
        return *found;
    // A text far wider than a bubble is worth is cut short: its pixmap stays
    // in proportion to what can be read beside a handle.
    const QString text = fontMetrics().elidedText(wholeText, Qt::ElideRight, WidestText, Qt::TextSingleLine);
    const QMargins margins(4, 2, 4, 2);
    const QSize size = fontMetrics().size(Qt::TextSingleLine, text).grownBy(margins);
    const qreal ratio = FSlider->devicePixelRatioF();
    // At a ratio of 2 a bubble of 40 by 18 gets 80 by 36 pixels, while the painter still counts in
    // 40 by 18.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(FSkin.hasPart(SliderSkin::Bubble) ? QColor(Qt::transparent) : palette().color(QPalette::ToolTipBase));
    QPainter painter(&pixmap);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(QPoint(0, 0), size);
    if (FSkin.hasPart(SliderSkin::Bubble)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, FSkin.drawn(SliderSkin::Bubble, SliderSkin::Normal, Qt::Horizontal, size, ratio));
        // The picture replaced the pixels, alpha included; the text has to blend over it again.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    }
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(font());
    painter.drawText(frame.rect, Qt::AlignCenter, text);
    painter.end();
    const qint64 bytes = qint64{pixmap.width()} * pixmap.height() * 4;
    // A full store is emptied as a whole. The pixmap on show survives, because FPixmap holds its
    // own share.
    if (FDrawn.size() >= MostDrawn || FDrawnBytes + bytes > MostDrawnBytes) {
        FDrawn.clear();
        FDrawnBytes = 0;
    }
    FDrawn.insert(wholeText, pixmap);
    FDrawnBytes += bytes;
    return pixmap;
}

void ValueBubble::ShowBeside(const QString &text, const QRect &handle, Qt::Orientation orientation)
{
    FHideTimer.stop();
    // The same text only moves the window, as while a drag stays on one value.
    if (text != FText || FPixmap.isNull()) {
        FText = text;
        FPixmap = Drawn(text);
        update();
    }
    const QSize size = FPixmap.deviceIndependentSize().toSize();
    QPoint at;
    if (orientation == Qt::Horizontal)
        at = QPoint(handle.center().x() - size.width() / 2, handle.top() - Gap - size.height());
    else
        at = QPoint(handle.right() + 1 + Gap, handle.center().y() - size.height() / 2);
    // The bubble is a window of its own, so it is placed in global coordinates.
    setGeometry(QRect(FSlider->mapToGlobal(at), size));
    if (!isVisible())
        show();
}

void ValueBubble::SetSkin(const SliderSkin &skin)
{
    // Only the bubble's picture is compared, so changes to other parts keep the rendered texts.
    if (skin.picture(SliderSkin::Bubble).cacheKey() == FSkin.picture(SliderSkin::Bubble).cacheKey())
        return;
    FSkin = skin;
    FDrawn.clear();
    FDrawnBytes = 0;
    // A null pixmap makes ShowBeside draw again even for an unchanged text.
    FPixmap = QPixmap();
    // A picture with transparent corners shows them as such.
    setAttribute(Qt::WA_TranslucentBackground, skin.hasPart(SliderSkin::Bubble));
    setAttribute(Qt::WA_OpaquePaintEvent, !skin.hasPart(SliderSkin::Bubble));
}

void ValueBubble::HideSoon()
{
    if (isVisible())
        FHideTimer.start();
}

void ValueBubble::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, FPixmap);
}

} // namespace Tessamar
