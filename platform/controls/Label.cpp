#include "Label.h"

#include <QEvent>

namespace Tessamar {

TLabel::TLabel(QWidget *owner) : QLabel(owner)
{
    setGeometry(0, 0, 65, 13);
}

void TLabel::SetCaption(const QString &value)
{
    if (value == text())
        return;
    setText(value);
    AdjustSize();
}

void TLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    const Qt::Alignment horizontal = value == taCenter ? Qt::AlignHCenter
                                     : value == taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustSize();
}

void TLabel::AdjustSize()
{
    if (FAutoSize)
        resize(sizeHint());
}

} // namespace Tessamar
