#include "Image.h"

namespace {
constexpr int InitialSize = 105;
}

TImage::TImage(QWidget *owner) : QWidget(owner)
{
    setGeometry(0, 0, InitialSize, InitialSize);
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
