#pragma once
// Typed entry: a line editor over the control holding the value's text and
// the focus. Enter gives its text to the control, which takes it or says
// why not (the editor then stays open with its text selected and a tool
// tip saying why); Esc, or the focus going elsewhere, cancels.

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QLineEdit;
class QWidget;

namespace Tessamar {

class TypedEntry : public QObject
{
public:
    ~TypedEntry() override;

    bool enabled = false;
    // Takes the text, or refuses it with the reason; it may destroy the control.
    using Take = std::function<bool(const QString &text, QString *why)>;

    // Opens the editor over `area` of the control (at least wide enough for
    // a few digits), with the text all selected.
    void open(QWidget *control, const QRect &area, const QString &text, Take take);
    bool isOpen() const;
    // Closes without taking the text.
    void cancel();
    // The editor, while open (for tests and assistive technology).
    QLineEdit *editor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();
    QPointer<QLineEdit> m_editor;
    QPointer<QWidget> m_control;
    Take m_take;
};

} // namespace Tessamar
