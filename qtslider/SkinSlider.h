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

/// A QSlider drawn with your pictures.
///
/// Everything a QSlider does (value model, steps, keys, wheel, tracking,
/// inverted appearance and controls, right-to-left, slots, actions, tick
/// marks, accessibility, style sheets, Designer promotion) is QSlider's own;
/// the skin draws the groove, the fills and the handle and decides where the
/// handle is grabbed. Without pictures it draws exactly as QSlider.
///
/// The feel (fine adjustment, reset, the value bubble, snapping and a detent,
/// pixel scrolling, touch, a value scale with typed entry, the wheel policy)
/// is off by default: a slider that sets none of it behaves as QSlider.
///
/// \code
/// auto *volume = new Tessamar::SkinSlider(Qt::Horizontal);
/// volume->setSkinPath(QStringLiteral(":/skins/volume"));
/// volume->setRange(0, 100);
/// volume->setFineModifier(Qt::ShiftModifier);
/// \endcode
/// \sa SliderSkin, SkinDial, SkinRangeSlider, \ref skins
class TESSAMAR_EXPORT SkinSlider : public QSlider
{
    Q_OBJECT
    /// The handle's picture in the normal state.
    Q_PROPERTY(QPixmap handlePixmap READ handlePixmap WRITE setHandlePixmap)
    /// The groove's picture, stretched along the slider (see grooveCaps).
    Q_PROPERTY(QPixmap groovePixmap READ groovePixmap WRITE setGroovePixmap)
    /// The handle's picture while the pointer is over it.
    Q_PROPERTY(QPixmap hoverHandlePixmap READ hoverHandlePixmap WRITE setHoverHandlePixmap)
    /// The handle's picture while it is pressed.
    Q_PROPERTY(QPixmap pressedHandlePixmap READ pressedHandlePixmap WRITE setPressedHandlePixmap)
    /// The handle's picture while the slider is disabled.
    Q_PROPERTY(QPixmap disabledHandlePixmap READ disabledHandlePixmap WRITE setDisabledHandlePixmap)
    /// The handle's picture while the slider has the keyboard focus (without
    /// one, the style's focus frame is drawn around the handle).
    Q_PROPERTY(QPixmap focusedHandlePixmap READ focusedHandlePixmap WRITE setFocusedHandlePixmap)
    /// The groove's picture while the slider is disabled.
    Q_PROPERTY(QPixmap disabledGroovePixmap READ disabledGroovePixmap WRITE setDisabledGroovePixmap)
    /// The picture behind the value bubble's text.
    Q_PROPERTY(QPixmap bubblePixmap READ bubblePixmap WRITE setBubblePixmap)
    /// Pixels at each end of the groove picture that are drawn as they are
    /// while the middle stretches (0: the whole picture stretches).
    Q_PROPERTY(int grooveCaps READ grooveCaps WRITE setGrooveCaps)
    /// An SVG picture for the handle, in place of handlePixmap.
    Q_PROPERTY(QByteArray handleSvg READ handleSvg WRITE setHandleSvg)
    /// An SVG picture for the groove, in place of groovePixmap.
    Q_PROPERTY(QByteArray grooveSvg READ grooveSvg WRITE setGrooveSvg)
    /// A skin folder or resource path, read as SliderSkin::fromFolder reads it.
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    /// Why the last skinPath gave no skin; empty after one that did.
    Q_PROPERTY(QString skinError READ skinError)
    /// The modifiers that slow a drag down by fineFactor while held (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers fineModifier READ fineModifier WRITE setFineModifier)
    /// How many times slower a fine drag moves, 1 to MostFineFactor.
    Q_PROPERTY(int fineFactor READ fineFactor WRITE setFineFactor)
    /// The value a reset sets (see resetToDefault).
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    /// Whether a double-click resets the value to defaultValue.
    Q_PROPERTY(bool resetOnDoubleClick READ resetOnDoubleClick WRITE setResetOnDoubleClick)
    /// The modifiers that make a click reset the value (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers resetModifier READ resetModifier WRITE setResetModifier)
    /// Whether a bubble with the value's text follows the handle while it moves.
    Q_PROPERTY(bool valueBubble READ valueBubble WRITE setValueBubble)
    /// The bubble's text, with %1 as the value ("%1" by default).
    Q_PROPERTY(QString bubbleText READ bubbleText WRITE setBubbleText)
    /// Whether drags and the wheel land on the tick marks.
    Q_PROPERTY(bool snapToTicks READ snapToTicks WRITE setSnapToTicks)
    /// The value a dragged handle is held on (see detentPixels).
    Q_PROPERTY(int detentValue READ detentValue WRITE setDetentValue)
    /// How near, in pixels, the pointer holds the handle on detentValue (0: no detent).
    Q_PROPERTY(int detentPixels READ detentPixels WRITE setDetentPixels)
    /// Whether a trackpad's pixel scrolling moves the value by the pixels scrolled.
    Q_PROPERTY(bool pixelScrolling READ pixelScrolling WRITE setPixelScrolling)
    /// Whether a finger drags the handle and a tap pages.
    Q_PROPERTY(bool touchDragging READ touchDragging WRITE setTouchDragging)
    /// The value through the value scale (the value itself without one).
    Q_PROPERTY(double realValue READ realValue WRITE setRealValue NOTIFY realValueChanged)
    /// The value scale's real value at the minimum.
    Q_PROPERTY(double realMinimum READ realMinimum)
    /// The value scale's real value at the maximum.
    Q_PROPERTY(double realMaximum READ realMaximum)
    /// When the slider takes the wheel (Hover, as QSlider, by default).
    Q_PROPERTY(Tessamar::WheelPolicy::Policy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    /// The modifiers the Modifier wheel policy asks for.
    Q_PROPERTY(Qt::KeyboardModifiers wheelModifier READ wheelModifier WRITE setWheelModifier)
    /// Whether a double-click on the handle, or Enter, opens an editor for a typed value.
    Q_PROPERTY(bool typedEntry READ typedEntry WRITE setTypedEntry)

public:
    /// A vertical slider without pictures, as QSlider makes one.
    explicit SkinSlider(QWidget *parent = nullptr);
    /// A slider of that orientation without pictures.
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
    ///@}
    /// Pixels at each end of the groove picture drawn as they are while its
    /// middle stretches (0, the default: the whole picture stretches).
    ///@{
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

    /// The size of the skin's pictures (the groove's length, the larger of
    /// the groove and the handle across), or QSlider's without pictures.
    QSize sizeHint() const override;
    /// The handle's size along the slider and the pictures' across it.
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
    ///@{
    bool touchDragging() const;
    void setTouchDragging(bool touch);
    ///@}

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
    ///@}

public Q_SLOTS:
    /// Sets defaultValue: one value change, no action.
    void resetToDefault();
    /// Sets the value whose real value is nearest `real` (on the scale's
    /// range); realValue then reads back `real` itself.
    void setRealValue(double real);

Q_SIGNALS:
    /// Each new real value, once per change (with a value scale only).
    void realValueChanged(double value);

protected:
    /// Qt's event handlers, which draw the skin and give the feel; a
    /// subclass that overrides one calls this class's own.
    ///@{
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void sliderChange(SliderChange change) override;
    ///@}

private:
    friend class SkinSliderPrivate;
    std::unique_ptr<SkinSliderPrivate> d;
};

} // namespace Tessamar
