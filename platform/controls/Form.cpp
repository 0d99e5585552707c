/*
 * Keeps border style and position as plain fields until the window is first shown, when showEvent
 * applies them once; setting them later changes only the fields. State and SetState copy the
 * settings out and back, including whether palette and font were the window's own or inherited. A
 * mouse press is noted, then offered to the drag, and reaches QWidget last.
 */
#include "Form.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace Tessamar {

TForm::TForm(QWidget *owner) : QWidget(owner) {}

void TForm::SetColor(const QColor &value)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, value);
    setPalette(colours);
    setAutoFillBackground(true);
}

TForm::TState TForm::State() const
{
    TState state;
    state.Caption = windowTitle();
    state.Place = pos();
    state.Size = size();
    // Tells a palette set on this window from an inherited one, which SetState must not pin down
    // as the window's own.
    state.OwnPalette = testAttribute(Qt::WA_SetPalette);
    state.Palette = palette();
    state.FillsBackground = autoFillBackground();
    state.OwnFont = testAttribute(Qt::WA_SetFont);
    state.Font = font();
    state.BorderStyle = FBorderStyle;
    state.Position = FPosition;
    state.ShowHint = FShowHint;
    return state;
}

void TForm::SetState(const TState &state)
{
    setWindowTitle(state.Caption);
    move(state.Place);
    resize(state.Size);
    // A default palette or font follows the application's again.
    setPalette(state.OwnPalette ? state.Palette : QPalette());
    setAutoFillBackground(state.FillsBackground);
    setFont(state.OwnFont ? state.Font : QFont());
    FBorderStyle = state.BorderStyle;
    FPosition = state.Position;
    FShowHint = state.ShowHint;
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window hidden and shown again stays where it was moved to.
    if (FPlaced)
        return;
    FPlaced = true;
    if (FBorderStyle == bsSingle)
        setFixedSize(size());
    if (FPosition == poScreenCenter) {
        // Centres on the area free of task bars: 1920 x 1040 at the origin and a 400 x 300 window
        // give (959, 519) - (199, 149) = (760, 370).
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

QPoint TForm::DragPointOf(const QPoint &global) const
{
    return mapFromGlobal(global);
}

QObject *TForm::DragSelf() const
{
    return const_cast<TForm *>(this);
}

QWidget *TForm::DragWidget() const
{
    return const_cast<TForm *>(this);
}

void TForm::mousePressEvent(QMouseEvent *event)
{
    NotePress(event->globalPosition().toPoint());
    const QPointer<TForm> alive(this);
    PressedOwnSurface(event->button());
    if (alive)
        QWidget::mousePressEvent(event);
}

} // namespace Tessamar
