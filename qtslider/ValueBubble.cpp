#include "ValueBubble.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tessamar {

ValueBubble::ValueBubble(QWidget *slider)
    : QWidget(slider, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), FSlider(slider)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(slider->palette());
    FHideTimer.setSingleShot(true);
    FHideTimer.setInterval(ShownMilliseconds);
    QObject::connect(&FHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void ValueBubble::ShowBeside(const QString &text, const QRect &handle, Qt::Orientation orientation)
{
    FHideTimer.stop();
    if (text != FText) {
        FText = text;
        update();
    }
    const QMargins margins(4, 2, 4, 2);
    const QSize size = fontMetrics().size(Qt::TextSingleLine, FText).grownBy(margins);
    QPoint at;
    if (orientation == Qt::Horizontal)
        at = QPoint(handle.center().x() - size.width() / 2, handle.top() - Gap - size.height());
    else
        at = QPoint(handle.right() + 1 + Gap, handle.center().y() - size.height() / 2);
    setGeometry(QRect(FSlider->mapToGlobal(at), size));
    if (!isVisible())
        show();
}

void ValueBubble::HideSoon()
{
    if (isVisible())
        FHideTimer.start();
}

void ValueBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(rect(), Qt::AlignCenter, FText);
}

} // namespace Tessamar
