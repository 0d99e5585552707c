#pragma once
// A QSlider drawn with pictures: everything a QSlider does (value model,
// steps, keys, wheel, tracking, inversion, right-to-left, slots, actions,
// accessibility, style sheets) is QSlider's own; the skin only draws the
// groove and the handle and decides where the handle is grabbed. Without
// pictures it draws exactly as QSlider.

#include "SliderSkin.h"
#include "TessamarExport.h"

#include <QByteArray>
#include <QPixmap>
#include <QSlider>

#include <memory>

namespace Tessamar {

class SkinSliderPrivate;

class TESSAMAR_EXPORT SkinSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QPixmap handlePixmap READ handlePixmap WRITE setHandlePixmap)
    Q_PROPERTY(QPixmap groovePixmap READ groovePixmap WRITE setGroovePixmap)
    Q_PROPERTY(QPixmap hoverHandlePixmap READ hoverHandlePixmap WRITE setHoverHandlePixmap)
    Q_PROPERTY(QPixmap pressedHandlePixmap READ pressedHandlePixmap WRITE setPressedHandlePixmap)
    Q_PROPERTY(QPixmap disabledHandlePixmap READ disabledHandlePixmap WRITE setDisabledHandlePixmap)
    Q_PROPERTY(QPixmap focusedHandlePixmap READ focusedHandlePixmap WRITE setFocusedHandlePixmap)
    Q_PROPERTY(QPixmap disabledGroovePixmap READ disabledGroovePixmap WRITE setDisabledGroovePixmap)
    Q_PROPERTY(int grooveCaps READ grooveCaps WRITE setGrooveCaps)
    Q_PROPERTY(QByteArray handleSvg READ handleSvg WRITE setHandleSvg)
    Q_PROPERTY(QByteArray grooveSvg READ grooveSvg WRITE setGrooveSvg)

public:
    explicit SkinSlider(QWidget *parent = nullptr);
    explicit SkinSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~SkinSlider() override;

    // The skin, shared with every slider given the same one; a picture set
    // through the properties below changes this slider's copy only.
    SliderSkin skin() const;
    void setSkin(const SliderSkin &skin);

    // Pictures as drawn for a horizontal slider (a vertical one shows them
    // turned a quarter turn, or the skin's own vertical pictures). A picture
    // beyond SliderSkin::LargestPicturePixels is not taken.
    QPixmap handlePixmap() const;
    void setHandlePixmap(const QPixmap &pixmap);
    QPixmap groovePixmap() const;
    void setGroovePixmap(const QPixmap &pixmap);
    QPixmap hoverHandlePixmap() const;
    void setHoverHandlePixmap(const QPixmap &pixmap);
    QPixmap pressedHandlePixmap() const;
    void setPressedHandlePixmap(const QPixmap &pixmap);
    QPixmap disabledHandlePixmap() const;
    void setDisabledHandlePixmap(const QPixmap &pixmap);
    QPixmap focusedHandlePixmap() const;
    void setFocusedHandlePixmap(const QPixmap &pixmap);
    QPixmap disabledGroovePixmap() const;
    void setDisabledGroovePixmap(const QPixmap &pixmap);
    int grooveCaps() const;
    void setGrooveCaps(int caps);
    // SVG pictures in place of the normal handle and groove pictures; data
    // that is no self-contained SVG picture is not taken.
    QByteArray handleSvg() const;
    void setHandleSvg(const QByteArray &data);
    QByteArray grooveSvg() const;
    void setGrooveSvg(const QByteArray &data);

    // Where the handle and the groove are drawn, in the slider's coordinates
    // (empty where the skin has no picture of that part).
    QRect handleRect() const;
    QRect grooveRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    bool DrawsOnlyPictures() const;

    std::unique_ptr<SkinSliderPrivate> d;
};

} // namespace Tessamar
