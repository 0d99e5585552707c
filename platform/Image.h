#pragma once
// An image control: draws its picture, stretched over its bounds when Stretch
// is set, pixel for pixel (no smoothing), and reports the mouse.
//
// Mouse events carry coordinates relative to the image. A press holds the
// mouse for the image until the button is released, so moves and the release
// arrive here even when the pointer has left it (coordinates then lie outside
// the image). When the hold is lost while the left button is down (the window
// is deactivated, a popup opens, the image is hidden), the image receives a
// left release at X = Y = -1, so that whatever waits for the release ends.

#include "Align.h"
#include "Cursor.h"
#include "Events.h"
#include "Picture.h"

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *owner = nullptr);
    ~TImage() override;

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    TPicture *Picture() { return &FPicture; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int value) { move(value, y()); }
    void SetTop(int value) { move(x(), value); }
    void SetWidth(int value) { resize(value, height()); }
    void SetHeight(int value) { resize(width(), value); }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The picture as a pixmap of the size it is drawn at, made again only
    // after the picture or the image's size changed.
    const QPixmap &PicturePixmap(const TBitmap &graphic, qreal pixelRatio);
    void Press(QMouseEvent *event, TShiftState extra);
    // Called when the picture or the stretching changed.
    void PictureChanged();
    // Watches, while the left button is held here, for what takes the hold away.
    void HoldLeft(bool held);
    // Delivers the left release that a lost hold never brings.
    void CancelHold();

    bool FStretch = false;
    TPicture FPicture;
    TCursor FCursor = crDefault;
    QPixmap FPixmap;
    std::uint64_t FPixmapGeneration = 0;
    QSize FPixmapSize;
    bool FLeftHeld = false;
};
