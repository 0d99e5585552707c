#include "TypedEntry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>

namespace Tessamar {

namespace {
// The least width of the editor: a few digits and a unit.
int LeastWidth(const QLineEdit *editor)
{
    return editor->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00 kHz")) + 8;
}
} // namespace

TypedEntry::~TypedEntry()
{
    // The editor is the control's child and goes with it; nothing else to do
    // while the control itself may be going.
    if (m_editor)
        m_editor->removeEventFilter(this);
}

void TypedEntry::open(QWidget *control, const QRect &area, const QString &text, Take take)
{
    cancel();
    m_control = control;
    m_take = std::move(take);
    auto *editor = new QLineEdit(text, control);
    m_editor = editor;
    editor->setFrame(true);
    editor->setAlignment(Qt::AlignCenter);
    const int width = std::max(area.width(), LeastWidth(editor));
    const int height = std::max(area.height(), editor->sizeHint().height());
    QRect placed(0, 0, width, height);
    placed.moveCenter(area.center());
    // Within the control where it fits.
    placed.moveLeft(std::clamp(placed.left(), 0, std::max(0, control->width() - width)));
    placed.moveTop(std::clamp(placed.top(), 0, std::max(0, control->height() - height)));
    editor->setGeometry(placed);
    editor->installEventFilter(this);
    editor->show();
    editor->selectAll();
    editor->setFocus(Qt::OtherFocusReason);
}

bool TypedEntry::isOpen() const
{
    return !m_editor.isNull();
}

QLineEdit *TypedEntry::editor() const
{
    return m_editor;
}

void TypedEntry::cancel()
{
    QLineEdit *editor = m_editor;
    if (!editor)
        return;
    m_editor.clear();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    QToolTip::hideText();
    if (m_control && m_control->isVisible())
        m_control->setFocus(Qt::OtherFocusReason);
}

void TypedEntry::enter()
{
    const QPointer<QLineEdit> editor = m_editor;
    const Take take = m_take;
    QString why;
    // The control may go (and the editor with it) in what taking the text sets off.
    const bool taken = take && take(editor->text(), &why);
    if (!editor)
        return;
    if (taken) {
        cancel();
        return;
    }
    editor->selectAll();
    QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), why, editor);
}

bool TypedEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel();
            return true;
        }
        return false;
    }
    case QEvent::FocusOut:
        // A click elsewhere, Tab, another window: the text is dropped. A
        // pop-up (the refusal's tool tip, a context menu) leaves it open.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            cancel();
        return false;
    default: return false;
    }
}

} // namespace Tessamar
