/*
 * Fits a Qt label to stored window descriptions and to dragging. Changes of caption, AutoSize or
 * font all end in AdjustSize, which resizes only while FAutoSize is set.
 */
#include "Label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace Tessamar {

TLabel::TLabel(QWidget *owner) : QLabel(owner)
{
    setGeometry(0, 0, 65, 13);
}

void TLabel::SetCaption(const QString &value)
{
    // An unchanged caption leaves the size alone too, even one set by hand.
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
    const Qt::Alignment horizontal = value == taCenter         ? Qt::AlignHCenter
                                     : value == taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    // The vertical part must be given as well, since setAlignment replaces both and text would
    // otherwise lose its place at the top.
    setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A label never given a text keeps the size it measured for its
        // first font; setting its indent makes it measure again.
        setIndent(indent());
        AdjustSize();
    }
}

void TLabel::AdjustSize()
{
    if (FAutoSize)
        resize(sizeHint());
}

QPoint TLabel::DragPointOf(const QPoint &global) const
{
    return mapFromGlobal(global);
}

QObject *TLabel::DragSelf() const
{
    return const_cast<TLabel *>(this);
}

QWidget *TLabel::DragWidget() const
{
    return const_cast<TLabel *>(this);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    NotePress(event->globalPosition().toPoint());
    // The press may destroy the label, so the base class gets the event only if it survived.
    const QPointer<TLabel> alive(this);
    PressedOwnSurface(event->button());
    if (alive)
        QLabel::mousePressEvent(event);
}

} // namespace Tessamar
