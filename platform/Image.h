#pragma once
// An image control: draws its picture, stretched over its bounds when Stretch
// is set, pixel for pixel (no smoothing).

#include "Align.h"
#include "Picture.h"

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *owner = nullptr);

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    TPicture *Picture() { return &FPicture; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int value) { move(value, y()); }
    void SetTop(int value) { move(x(), value); }
    void SetWidth(int value) { resize(value, height()); }
    void SetHeight(int value) { resize(width(), value); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture as a pixmap, made again only after the picture changed.
    const QPixmap &PicturePixmap(const TBitmap &graphic);

    bool FStretch = false;
    TPicture FPicture;
    QPixmap FPixmap;
    std::uint64_t FPixmapGeneration = 0;
};
