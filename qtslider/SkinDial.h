#pragma once
/// \file
/// A QDial drawn with pictures: everything a QDial does (value model, steps,
/// keys, wheel, wrapping, notches, tracking, slots, actions, accessibility)
/// is QDial's own. The skin draws a background (or a filmstrip whose frame
/// follows the value), a handle turned about the knob's centre, and a value
/// arc. Without pictures it draws exactly as QDial. The mouse is the dial's
/// own in every drag mode, so that a handler may delete the dial from any
/// signal it emits.

#include "SliderSkin.h"
#include "ValueScale.h"
#include "WheelPolicy.h"
#include "TessamarExport.h"

#include <QByteArray>
#include <QDial>
#include <QPixmap>

#include <functional>
#include <memory>

namespace Tessamar {

class SkinDialPrivate;

/// A QDial drawn with your pictures: a knob.
///
/// Everything a QDial does (value model, steps, keys, wheel, wrapping,
/// notches, tracking, slots, actions, accessibility) is QDial's own. The skin
/// draws a background (or a filmstrip whose frame follows the value), a handle
/// turned about the knob's centre, and a value arc; without pictures it draws
/// exactly as QDial. The feel is SkinSlider's, composed from the same parts,
/// with linear drags (dragMode) for knobs that people drag up and down.
///
/// \code
/// auto *gain = new Tessamar::SkinDial;
/// gain->setSkinPath(QStringLiteral(":/skins/knob"));
/// gain->setDragMode(Tessamar::SkinDial::Vertical);
/// gain->setValueScale(Tessamar::ValueScale::decibel(-60, 6));
/// \endcode
/// \sa SkinSlider, SliderSkin, ValueScale
class TESSAMAR_EXPORT SkinDial : public QDial
{
    Q_OBJECT
    /// The knob's background, drawn as it is (a filmstrip with frameCount frames).
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    /// The knob's handle, turned about its centre from startAngle to endAngle.
    Q_PROPERTY(QPixmap handlePixmap READ handlePixmap WRITE setHandlePixmap)
    /// The value arc's picture, revealed along the arc.
    Q_PROPERTY(QPixmap arcPixmap READ arcPixmap WRITE setArcPixmap)
    /// An SVG picture for the background, in place of backgroundPixmap.
    Q_PROPERTY(QByteArray backgroundSvg READ backgroundSvg WRITE setBackgroundSvg)
    /// An SVG picture for the handle, in place of handlePixmap.
    Q_PROPERTY(QByteArray handleSvg READ handleSvg WRITE setHandleSvg)
    /// The number of frames in the background's filmstrip (1: a still picture).
    Q_PROPERTY(int frameCount READ frameCount WRITE setFrameCount)
    /// The handle's angle at the minimum, in degrees clockwise from twelve o'clock.
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle RESET resetAngles)
    /// The handle's angle at the maximum, in degrees clockwise from twelve o'clock.
    Q_PROPERTY(qreal endAngle READ endAngle WRITE setEndAngle RESET resetAngles)
    /// Whether an arc round the knob shows the value.
    Q_PROPERTY(bool valueArc READ valueArc WRITE setValueArc)
    /// Where the value arc starts.
    Q_PROPERTY(ArcOrigin arcOrigin READ arcOrigin WRITE setArcOrigin)
    /// The width of the arc drawn in the highlight colour, in pixels.
    Q_PROPERTY(int arcWidth READ arcWidth WRITE setArcWidth)
    /// A skin folder or resource path, read as SliderSkin::fromFolder reads it.
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    /// Why the last skinPath gave no skin; empty after one that did.
    Q_PROPERTY(QString skinError READ skinError)
    /// How a drag turns the knob (Circular, as QDial, by default).
    Q_PROPERTY(DragMode dragMode READ dragMode WRITE setDragMode)
    /// The pixels a linear drag moves over for the whole range.
    Q_PROPERTY(int dragSensitivity READ dragSensitivity WRITE setDragSensitivity)
    /// The modifiers that slow a linear drag by fineFactor while held (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers fineModifier READ fineModifier WRITE setFineModifier)
    /// How many times slower a fine drag turns the knob.
    Q_PROPERTY(int fineFactor READ fineFactor WRITE setFineFactor)
    /// The value a reset sets (see resetToDefault).
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    /// Whether a double-click on the knob resets it to defaultValue.
    Q_PROPERTY(bool resetOnDoubleClick READ resetOnDoubleClick WRITE setResetOnDoubleClick)
    /// The modifiers that make a click on the knob reset it (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers resetModifier READ resetModifier WRITE setResetModifier)
    /// Whether a bubble with the value's text shows above the knob while it turns.
    Q_PROPERTY(bool valueBubble READ valueBubble WRITE setValueBubble)
    /// The knob's bubble text, with %1 as the value.
    Q_PROPERTY(QString bubbleText READ bubbleText WRITE setBubbleText)
    /// Whether a trackpad's pixel scrolling turns the knob as a linear drag would.
    Q_PROPERTY(bool pixelScrolling READ pixelScrolling WRITE setPixelScrolling)
    /// The value a linear drag is held on (see detentPixels).
    Q_PROPERTY(int detentValue READ detentValue WRITE setDetentValue)
    /// How near, in pixels, a linear drag is held on detentValue (0: no detent).
    Q_PROPERTY(int detentPixels READ detentPixels WRITE setDetentPixels)
    /// Whether a finger turns the knob.
    Q_PROPERTY(bool touchDragging READ touchDragging WRITE setTouchDragging)
    /// The knob's value through its value scale (the value itself without one).
    Q_PROPERTY(double realValue READ realValue WRITE setRealValue NOTIFY realValueChanged)
    /// The real value at the knob's minimum.
    Q_PROPERTY(double realMinimum READ realMinimum)
    /// The real value at the knob's maximum.
    Q_PROPERTY(double realMaximum READ realMaximum)
    /// When the knob takes the wheel (Hover, as QDial, by default).
    Q_PROPERTY(Tessamar::WheelPolicy::Policy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    /// The modifiers the knob's Modifier wheel policy asks for.
    Q_PROPERTY(Qt::KeyboardModifiers wheelModifier READ wheelModifier WRITE setWheelModifier)
    /// Whether a double-click on the knob, or Enter, opens an editor for a typed value.
    Q_PROPERTY(bool typedEntry READ typedEntry WRITE setTypedEntry)

public:
    /// How a drag turns the knob: round its centre as QDial does, or along a
    /// line (up and right increase) over dragSensitivity pixels for the range.
    enum DragMode {
        Circular,             ///< round the knob's centre, as QDial
        Vertical,             ///< up increases, down decreases
        Horizontal,           ///< right increases, left decreases
        VerticalAndHorizontal ///< both: up and right increase, their moves added
    };
    Q_ENUM(DragMode)
    /// Where the value arc starts.
    enum ArcOrigin {
        ArcFromMinimum, ///< from the minimum's angle
        ArcFromCentre,  ///< from the middle of the range (a pan or balance knob)
        ArcFromDefault  ///< from defaultValue's angle
    };
    Q_ENUM(ArcOrigin)

    /// A knob without pictures, as QDial makes one.
    explicit SkinDial(QWidget *parent = nullptr);
    ~SkinDial() override;

    /// The skin (its DialBackground, DialHandle and DialArc parts), shared
    /// with every dial given the same one; a picture set through the
    /// properties below changes this dial's copy only.
    ///@{
    SliderSkin skin() const;
    void setSkin(const SliderSkin &skin);
    ///@}
    /// A skin named by its folder (or a resource path), read once per path
    /// and shared, as SkinSlider::skinPath; a path that gives none leaves the
    /// dial as it was, with the reason in skinError and a warning.
    ///@{
    QString skinPath() const;
    void setSkinPath(const QString &path);
    QString skinError() const;
    ///@}

    /// The background, not turned (with frameCount frames: a filmstrip, the
    /// frame round((value - minimum) * (frames - 1) / (maximum - minimum)),
    /// in a strip down the picture when it is taller than wide, else across);
    /// the handle, turned about the knob's centre from startAngle to
    /// endAngle; the arc's picture, revealed along the arc.
    ///@{
    QPixmap backgroundPixmap() const;
    void setBackgroundPixmap(const QPixmap &pixmap);
    QPixmap handlePixmap() const;
    void setHandlePixmap(const QPixmap &pixmap);
    QPixmap arcPixmap() const;
    void setArcPixmap(const QPixmap &pixmap);
    QByteArray backgroundSvg() const;
    void setBackgroundSvg(const QByteArray &data);
    QByteArray handleSvg() const;
    void setHandleSvg(const QByteArray &data);
    int frameCount() const;
    void setFrameCount(int frames);
    ///@}

    /// The handle's angle at the minimum and at the maximum, in degrees
    /// clockwise from twelve o'clock; unset, QDial's: -150 to 150, or -180 to
    /// 180 when wrapping.
    ///@{
    qreal startAngle() const;
    void setStartAngle(qreal degrees);
    qreal endAngle() const;
    void setEndAngle(qreal degrees);
    void resetAngles();
    ///@}
    /// The angle the handle stands at for the value.
    qreal angleForValue(int value) const;

    /// A value arc round the knob from its origin to the value: the skin's
    /// DialArc picture revealed along it, else the palette's highlight colour
    /// arcWidth pixels wide.
    ///@{
    bool valueArc() const;
    void setValueArc(bool arc);
    ArcOrigin arcOrigin() const;
    void setArcOrigin(ArcOrigin origin);
    int arcWidth() const;
    void setArcWidth(int pixels);
    ///@}

    /// Where the knob is drawn: the largest square centred in the dial.
    QRect knobRect() const;

    /// The feel, each part off by default: a dial that sets none of them
    /// behaves exactly as QDial.
    ///@{
    DragMode dragMode() const;
    void setDragMode(DragMode mode);
    ///@}
    /// Pixels a linear drag moves over for the whole range (at least 1).
    ///@{
    int dragSensitivity() const;
    void setDragSensitivity(int pixels);
    ///@}
    /// Fine adjustment: while these modifiers are held, a linear drag moves
    /// the value fineFactor times slower (pressing or releasing them mid-drag
    /// makes no jump), and the arrow keys step by max(1, singleStep / fineFactor).
    ///@{
    Qt::KeyboardModifiers fineModifier() const;
    void setFineModifier(Qt::KeyboardModifiers modifiers);
    int fineFactor() const;
    void setFineFactor(int factor);
    ///@}
    /// Reset to defaultValue by a double-click, or by a click with the reset modifiers.
    ///@{
    int defaultValue() const;
    void setDefaultValue(int value);
    bool resetOnDoubleClick() const;
    void setResetOnDoubleClick(bool reset);
    Qt::KeyboardModifiers resetModifier() const;
    void setResetModifier(Qt::KeyboardModifiers modifiers);
    ///@}
    /// A bubble above the knob with the value's text while it is dragged, or
    /// moved by keys or the wheel; screen readers get the same text.
    ///@{
    bool valueBubble() const;
    void setValueBubble(bool show);
    QString bubbleText() const;
    void setBubbleText(const QString &pattern);
    void setBubbleTextFunction(std::function<QString(int)> text);
    QString textForValue(int value) const;
    ///@}
    /// A detent holds a linear drag on detentValue while the pointer is
    /// within detentPixels of its place (0: none).
    ///@{
    int detentValue() const;
    void setDetentValue(int value);
    int detentPixels() const;
    void setDetentPixels(int pixels);
    ///@}
    /// Touch: a finger on the knob turns it as a vertical drag does (a
    /// horizontal one in the Horizontal mode), whatever the drag mode; a
    /// finger that moves mostly across before it has turned the knob is let
    /// go and handed to the scroller of a widget that holds the dial.
    ///@{
    bool touchDragging() const;
    void setTouchDragging(bool touch);
    ///@}

    /// A value scale (none by default) gives the knob real values, as
    /// SkinSlider::setValueScale does a slider's: realValue set from code (or
    /// typed) reads back as set; its text is what the bubble, screen readers
    /// and the tool tip show.
    ///@{
    ValueScale valueScale() const;
    void setValueScale(const ValueScale &scale);
    double realValue() const;
    double realMinimum() const;
    double realMaximum() const;
    ///@}
    /// The value a typed text gives, set as realValue (see
    /// SkinSlider::setValueFromText).
    bool setValueFromText(const QString &text, QString *error = nullptr);
    /// Typed entry (see SkinSlider::typedEntry): a double-click on the knob,
    /// or Enter, opens the editor over it.
    ///@{
    bool typedEntry() const;
    void setTypedEntry(bool on);
    ///@}
    /// When the knob takes the wheel: Hover (as QDial, the default), Focus,
    /// Modifier (with wheelModifier held) or Never; a wheel event it does not
    /// take goes on to the widget behind it.
    ///@{
    WheelPolicy::Policy wheelPolicy() const;
    void setWheelPolicy(WheelPolicy::Policy policy);
    Qt::KeyboardModifiers wheelModifier() const;
    void setWheelModifier(Qt::KeyboardModifiers modifiers);
    ///@}
    /// Wheel events with a pixel delta (trackpads) turn the knob as a linear
    /// drag over the same pixels would.
    ///@{
    bool pixelScrolling() const;
    void setPixelScrolling(bool pixels);
    ///@}

public Q_SLOTS:
    /// Turns the knob to defaultValue: one value change, no action.
    void resetToDefault();
    /// Sets the value whose real value is nearest `real`; realValue then
    /// reads back `real` itself.
    void setRealValue(double real);

Q_SIGNALS:
    /// Each new real value, once per change (with a value scale only).
    void realValueChanged(double value);

protected:
    /// Qt's event handlers, which draw the skin and give the feel; a
    /// subclass that overrides one calls this class's own.
    ///@{
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    ///@}

private:
    friend class SkinDialPrivate;
    std::unique_ptr<SkinDialPrivate> d;
};

} // namespace Tessamar
