#include "Image.h"

#include <QPainter>

namespace {
constexpr int InitialSize = 105;
}

TImage::TImage(QWidget *owner) : QWidget(owner)
{
    setGeometry(0, 0, InitialSize, InitialSize);
    FPicture.OnChange = [this] { update(); };
}

void TImage::SetAlign(TAlign value)
{
    ::SetAlign(this, value);
}

void TImage::SetStretch(bool value)
{
    if (value == FStretch)
        return;
    FStretch = value;
    update();
}

const QPixmap &TImage::PicturePixmap(const TBitmap &graphic)
{
    if (graphic.Generation() != FPixmapGeneration) {
        FPixmap = QPixmap::fromImage(graphic.Image());
        FPixmapGeneration = graphic.Generation();
    }
    return FPixmap;
}

void TImage::paintEvent(QPaintEvent *)
{
    const TBitmap *graphic = FPicture.Graphic();
    if (!graphic || graphic->Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (FStretch)
        painter.drawPixmap(rect(), PicturePixmap(*graphic));
    else
        painter.drawPixmap(0, 0, PicturePixmap(*graphic));
}
