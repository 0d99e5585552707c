/*
 * Fills a window with one colour and, on its first show only, fixes its size and centres it as its
 * properties ask.
 */
#include "Form.h"

#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget *owner) : QWidget(owner) {}

void TForm::SetColor(const QColor &value)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, value);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FPlaced)
        return;
    // Set once, so a later show leaves a moved window where it is.
    FPlaced = true;
    if (FBorderStyle == bsSingle)
        setFixedSize(size());
    if (FPosition == poScreenCenter) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}
