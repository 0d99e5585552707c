/*
 * Shows a control's value in a small window whose picture is drawn beforehand and only copied when
 * painting. showBeside() gets the pixmap of its text from drawn(), which keeps finished ones by
 * text, then places the window and stops a pending hide; hideSoon() starts that hide.
 * setBackground() drops the kept pixmaps and the current one, so a new look appears with the next
 * showBeside().
 */
#include "ValueBubble.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tessamar {

ValueBubble::ValueBubble(QWidget *control)
    : QWidget(control, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_control(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The pixmap covers the whole bubble.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(control->palette());
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(ShownMilliseconds);
    QObject::connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

QPixmap ValueBubble::drawn(const QString &wholeText)
{
    if (const auto found = m_drawn.constFind(wholeText); found != m_drawn.constEnd())
        return *found;
    // A text far wider than a bubble is worth is cut short: its pixmap stays
    // in proportion to what can be read beside a handle.
    const QString text = fontMetrics().elidedText(wholeText, Qt::ElideRight, WidestText, Qt::TextSingleLine);
    // The padding is added to the text's own size: 40 by 15 with the default margins gives a
    // bubble of 48 by 19.
    const QSize size = fontMetrics().size(Qt::TextSingleLine, text).grownBy(m_padding);
    const qreal ratio = m_control->devicePixelRatioF();
    const QPixmap background = m_background ? m_background(size, ratio) : QPixmap();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(!background.isNull() ? QColor(Qt::transparent) : palette().color(QPalette::ToolTipBase));
    QPainter painter(&pixmap);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(QPoint(0, 0), size);
    if (!background.isNull()) {
        // Source mode copies the picture's alpha as it is; the text after it needs SourceOver
        // again to blend with the picture.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, background);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    }
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(font());
    painter.drawText(frame.rect.marginsRemoved(m_padding), Qt::AlignCenter, text);
    painter.end();
    const qint64 bytes = qint64{pixmap.width()} * pixmap.height() * 4;
    // Reaching either limit empties the whole store. A pixmap held in m_pixmap stays valid, as
    // QPixmap shares its data.
    if (m_drawn.size() >= MostDrawn || m_drawnBytes + bytes > MostDrawnBytes) {
        m_drawn.clear();
        m_drawnBytes = 0;
    }
    m_drawn.insert(wholeText, pixmap);
    m_drawnBytes += bytes;
    return pixmap;
}

void ValueBubble::showBeside(const QString &text, const QRect &handle, Qt::Orientation orientation)
{
    m_hideTimer.stop();
    // The same text is drawn again only after setBackground() has cleared the pixmap.
    if (text != m_text || m_pixmap.isNull()) {
        m_text = text;
        m_pixmap = drawn(text);
        update();
    }
    const QSize size = m_pixmap.deviceIndependentSize().toSize();
    QPoint at;
    if (orientation == Qt::Horizontal)
        at = QPoint(handle.center().x() - size.width() / 2, handle.top() - Gap - size.height());
    else
        at = QPoint(handle.right() + 1 + Gap, handle.center().y() - size.height() / 2);
    // The bubble is a window of its own, so its place is needed in screen coordinates; it may lie
    // outside the control.
    setGeometry(QRect(m_control->mapToGlobal(at), size));
    if (!isVisible())
        show();
}

void ValueBubble::setBackground(const Background &background, qint64 identity, const QMargins &padding)
{
    // Two std::function objects cannot be compared, so the identity and whether there is a
    // function at all stand in for that.
    if (identity == m_backgroundIdentity && bool(background) == bool(m_background) && padding == m_padding)
        return;
    m_background = background;
    m_backgroundIdentity = identity;
    m_padding = padding;
    m_drawn.clear();
    m_drawnBytes = 0;
    m_pixmap = QPixmap();
    // A picture with transparent corners shows them as such.
    setAttribute(Qt::WA_TranslucentBackground, bool(background));
    // With a picture the bubble no longer paints every pixel opaquely, so it must not promise Qt
    // that it does.
    setAttribute(Qt::WA_OpaquePaintEvent, !background);
}

void ValueBubble::hideSoon()
{
    if (isVisible())
        m_hideTimer.start();
}

void ValueBubble::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_pixmap);
}

} // namespace Tessamar
