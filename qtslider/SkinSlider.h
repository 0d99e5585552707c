#pragma once
/// \file
/// A QSlider drawn with pictures: everything a QSlider does (value model,
/// steps, keys, wheel, tracking, inversion, right-to-left, slots, actions,
/// accessibility, style sheets) is QSlider's own; the skin only draws the
/// groove and the handle and decides where the handle is grabbed. Without
/// pictures it draws exactly as QSlider.

#include "SliderSkin.h"
#include "ValueScale.h"
#include "WheelPolicy.h"
#include "TessamarExport.h"

#include <QByteArray>
#include <QPixmap>
#include <QSlider>

#include <functional>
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
    Q_PROPERTY(QPixmap bubblePixmap READ bubblePixmap WRITE setBubblePixmap)
    Q_PROPERTY(int grooveCaps READ grooveCaps WRITE setGrooveCaps)
    Q_PROPERTY(QByteArray handleSvg READ handleSvg WRITE setHandleSvg)
    Q_PROPERTY(QByteArray grooveSvg READ grooveSvg WRITE setGrooveSvg)
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    Q_PROPERTY(QString skinError READ skinError)
    Q_PROPERTY(Qt::KeyboardModifiers fineModifier READ fineModifier WRITE setFineModifier)
    Q_PROPERTY(int fineFactor READ fineFactor WRITE setFineFactor)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(bool resetOnDoubleClick READ resetOnDoubleClick WRITE setResetOnDoubleClick)
    Q_PROPERTY(Qt::KeyboardModifiers resetModifier READ resetModifier WRITE setResetModifier)
    Q_PROPERTY(bool valueBubble READ valueBubble WRITE setValueBubble)
    Q_PROPERTY(QString bubbleText READ bubbleText WRITE setBubbleText)
    Q_PROPERTY(bool snapToTicks READ snapToTicks WRITE setSnapToTicks)
    Q_PROPERTY(int detentValue READ detentValue WRITE setDetentValue)
    Q_PROPERTY(int detentPixels READ detentPixels WRITE setDetentPixels)
    Q_PROPERTY(bool pixelScrolling READ pixelScrolling WRITE setPixelScrolling)
    Q_PROPERTY(bool touchDragging READ touchDragging WRITE setTouchDragging)
    Q_PROPERTY(double realValue READ realValue WRITE setRealValue NOTIFY realValueChanged)
    Q_PROPERTY(double realMinimum READ realMinimum)
    Q_PROPERTY(double realMaximum READ realMaximum)
    Q_PROPERTY(Tessamar::WheelPolicy::Policy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    Q_PROPERTY(Qt::KeyboardModifiers wheelModifier READ wheelModifier WRITE setWheelModifier)
    Q_PROPERTY(bool typedEntry READ typedEntry WRITE setTypedEntry)

public:
    explicit SkinSlider(QWidget *parent = nullptr);
    explicit SkinSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~SkinSlider() override;

    /// The skin, shared with every slider given the same one; a picture set
    /// through the properties below changes this slider's copy only.
    ///@{
    SliderSkin skin() const;
    void setSkin(const SliderSkin &skin);
    ///@}
    /// A skin named by its folder (or a resource path), read as
    /// SliderSkin::fromFolder reads it: a Designer form or a style sheet
    /// (qproperty-skinPath) can skin a promoted slider this way. A skin read
    /// once for a path is shared by every slider that names it. A path that
    /// gives no skin leaves the slider as it was, with the reason in
    /// skinError (empty after a path that gave one) and a warning.
    ///@{
    QString skinPath() const;
    void setSkinPath(const QString &path);
    QString skinError() const;
    ///@}

    /// Pictures as drawn for a horizontal slider (a vertical one shows them
    /// turned a quarter turn, or the skin's own vertical pictures). A picture
    /// beyond SliderSkin::LargestPicturePixels is not taken.
    ///@{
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
    ///@}
    /// The value bubble's picture (see valueBubble).
    ///@{
    QPixmap bubblePixmap() const;
    void setBubblePixmap(const QPixmap &pixmap);
    int grooveCaps() const;
    void setGrooveCaps(int caps);
    ///@}
    /// SVG pictures in place of the normal handle and groove pictures; data
    /// that is no self-contained SVG picture is not taken.
    ///@{
    QByteArray handleSvg() const;
    void setHandleSvg(const QByteArray &data);
    QByteArray grooveSvg() const;
    void setGrooveSvg(const QByteArray &data);
    ///@}

    /// Where the handle and the groove are drawn, in the slider's coordinates
    /// (empty where the skin has no picture of that part).
    ///@{
    QRect handleRect() const;
    QRect grooveRect() const;
    ///@}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The feel, each part off by default: a slider that sets none of them
    /// behaves exactly as QSlider.
    ///
    /// Fine adjustment: while these modifiers are held, a drag moves the value
    /// fineFactor times slower (pressing or releasing them mid-drag goes on
    /// from where the handle is), and the arrow keys step by
    /// max(1, singleStep / fineFactor).
    ///@{
    Qt::KeyboardModifiers fineModifier() const;
    void setFineModifier(Qt::KeyboardModifiers modifiers);
    int fineFactor() const;
    void setFineFactor(int factor);             ///< 1 to MostFineFactor
    static constexpr int MostFineFactor = 1000; ///< FineAdjustment::MostFactor
    ///@}
    /// Reset: to defaultValue by a double-click, or by a click with the
    /// reset modifiers held; one value change, no action.
    ///@{
    int defaultValue() const;
    void setDefaultValue(int value);
    bool resetOnDoubleClick() const;
    void setResetOnDoubleClick(bool reset);
    Qt::KeyboardModifiers resetModifier() const;
    void setResetModifier(Qt::KeyboardModifiers modifiers);
    ///@}
    /// A bubble beside the handle with the value's text while the handle is
    /// dragged, or moved by keys or the wheel; it hides shortly after. The
    /// text is bubbleText with %1 as the value, or what the function gives
    /// (bubbleText's, with a warning, when the function throws); screen
    /// readers get the same text as the slider's value.
    ///@{
    bool valueBubble() const;
    void setValueBubble(bool show);
    QString bubbleText() const;
    void setBubbleText(const QString &pattern);
    void setBubbleTextFunction(std::function<QString(int)> text);
    QString textForValue(int value) const;
    ///@}
    /// Snapping: drag and wheel land on multiples of tickInterval (pageStep
    /// when that is 0) from the minimum. A detent holds a dragged handle on
    /// detentValue while the pointer is within detentPixels of its place.
    ///@{
    bool snapToTicks() const;
    void setSnapToTicks(bool snap);
    int detentValue() const;
    void setDetentValue(int value);
    int detentPixels() const;
    void setDetentPixels(int pixels);
    ///@}
    /// Wheel events with a pixel delta (trackpads) move the value by the
    /// pixels scrolled, as the handle moves over the groove.
    ///@{
    bool pixelScrolling() const;
    void setPixelScrolling(bool pixels);
    ///@}
    /// Touch: a finger drags the handle and a tap on the groove pages as a
    /// click does. A finger on the slider that moves mostly across it before
    /// it has moved the handle is let go (the handle goes back), and handed
    /// to the scroller of a widget that holds the slider (a scroll area's
    /// flick), where there is one.
    bool touchDragging() const;

    /// A value scale (none by default) gives the control real values:
    /// realValue set from code (or typed) reads back exactly as set and puts
    /// the handle at the nearest step; a user's move gives that step's value.
    /// The scale's text of a value is what the bubble (its %1), screen
    /// readers and the tool tip show. realMinimum and realMaximum are the
    /// scale's ends (the control's range without one).
    ///@{
    ValueScale valueScale() const;
    void setValueScale(const ValueScale &scale);
    double realValue() const;
    double realMinimum() const;
    double realMaximum() const;
    ///@}
    /// The value a typed text gives, set as realValue; false (nothing
    /// changed) with the reason in `error` for a text the scale refuses.
    bool setValueFromText(const QString &text, QString *error = nullptr);
    /// Typed entry (off by default): a double-click on the handle, or Enter,
    /// opens an editor over the control with the value's text; Enter sets the
    /// value it gives (units and prefixes taken), and a text refused keeps it
    /// open, selected, with a tool tip saying why; Esc or a click elsewhere
    /// cancels. A double-click resets instead where resetOnDoubleClick is on.
    ///@{
    bool typedEntry() const;
    void setTypedEntry(bool on);
    ///@}
    /// When the control takes the wheel: Hover (as QSlider, the default),
    /// Focus, Modifier (with wheelModifier held) or Never; a wheel event it
    /// does not take goes on to the widget behind it.
    ///@{
    WheelPolicy::Policy wheelPolicy() const;
    void setWheelPolicy(WheelPolicy::Policy policy);
    Qt::KeyboardModifiers wheelModifier() const;
    void setWheelModifier(Qt::KeyboardModifiers modifiers);
    void setTouchDragging(bool touch);
    ///@}

public Q_SLOTS:
    void resetToDefault();
    void setRealValue(double real);

Q_SIGNALS:
    /// Each new real value, once per change (with a value scale only).
    void realValueChanged(double value);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    friend class SkinSliderPrivate;
    std::unique_ptr<SkinSliderPrivate> d;
};

} // namespace Tessamar
