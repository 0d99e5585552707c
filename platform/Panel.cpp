#include "Panel.h"

#include <QPalette>

namespace {
constexpr int InitialWidth = 185;
constexpr int InitialHeight = 41;
} // namespace

TPanel::TPanel(QWidget *owner) : QWidget(owner)
{
    setGeometry(0, 0, InitialWidth, InitialHeight);
    setAutoFillBackground(true);
    SetColor(palette().color(QPalette::Window));
}

void TPanel::SetAlign(TAlign value)
{
    ::SetAlign(this, value);
}

void TPanel::SetColor(const QColor &value)
{
    FColor = value;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, value);
    setPalette(colours);
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AlignControls(this);
}
