#pragma once
/// \file
/// Two handles on one groove: a range (a time window, a band, a pair of cut
/// offs) chosen with a slider drawn by the style, or by the skin engine from
/// pictures. Everything the handles share behaves as QSlider does for one:
/// keys and the wheel move the focused handle, a press on the groove pages
/// the nearer handle, Tab steps from one handle to the other.

#include "SliderSkin.h"
#include "ValueScale.h"
#include "WheelPolicy.h"
#include "TessamarExport.h"

#include <QSlider>
#include <QWidget>

#include <functional>
#include <memory>

namespace Tessamar {

class SkinRangeSliderPrivate;

/// Two handles on one groove: a range (a time window, a band, a pair of cut
/// offs) chosen with a slider drawn by the style, or by the skin engine from
/// pictures.
///
/// Everything the handles share behaves as QSlider does for one: keys and the
/// wheel move the focused handle, a press on the groove pages the nearer
/// handle, a drag of the span between the handles moves both, Tab steps from
/// one handle to the other. The feel is SkinSlider's, composed from the same
/// parts; screen readers see a group of two sliders.
///
/// \code
/// auto *band = new Tessamar::SkinRangeSlider(Qt::Horizontal);
/// band->setRange(0, 1000);
/// band->setValues(200, 800);
/// band->setValueScale(Tessamar::ValueScale::logarithmic(20, 20000));
/// QObject::connect(band, &Tessamar::SkinRangeSlider::valuesChanged, [](int lower, int upper) {});
/// \endcode
/// \sa SkinSlider, SliderSkin
class TESSAMAR_EXPORT SkinRangeSlider : public QWidget
{
    Q_OBJECT
    /// The least value either handle takes.
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    /// The greatest value either handle takes.
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    /// The lower handle's value (never above upperValue).
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue NOTIFY lowerValueChanged)
    /// The upper handle's value (never below lowerValue).
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue NOTIFY upperValueChanged)
    /// The step of the arrow keys and of one wheel notch.
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    /// The step of PageUp, PageDown and a press on the groove.
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    /// Horizontal or vertical.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    /// Whether the minimum is drawn at the right (or the top), as QSlider's.
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance)
    /// Whether the keys and the wheel move the other way, as QSlider's.
    Q_PROPERTY(bool invertedControls READ invertedControls WRITE setInvertedControls)
    /// Whether the values follow a drag (true) or change at its release.
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    /// Where tick marks are drawn, as QSlider's.
    Q_PROPERTY(QSlider::TickPosition tickPosition READ tickPosition WRITE setTickPosition)
    /// The values between tick marks (0: pageStep).
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    /// What a handle the user moves does at the other (NoCrossing by default).
    Q_PROPERTY(HandleCollision handleCollision READ handleCollision WRITE setHandleCollision)
    /// The least distance between the two values.
    Q_PROPERTY(int minimumDistance READ minimumDistance WRITE setMinimumDistance)
    /// The modifiers that slow a handle's drag by fineFactor while held (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers fineModifier READ fineModifier WRITE setFineModifier)
    /// How many times slower a fine drag moves a handle.
    Q_PROPERTY(int fineFactor READ fineFactor WRITE setFineFactor)
    /// The lower handle's value after a reset.
    Q_PROPERTY(int defaultLowerValue READ defaultLowerValue WRITE setDefaultLowerValue)
    /// The upper handle's value after a reset.
    Q_PROPERTY(int defaultUpperValue READ defaultUpperValue WRITE setDefaultUpperValue)
    /// Whether a double-click on a handle resets it (on the span, both).
    Q_PROPERTY(bool resetOnDoubleClick READ resetOnDoubleClick WRITE setResetOnDoubleClick)
    /// The modifiers that make a click on a handle reset it (none: off).
    Q_PROPERTY(Qt::KeyboardModifiers resetModifier READ resetModifier WRITE setResetModifier)
    /// Whether each moving handle shows a bubble with its value's text.
    Q_PROPERTY(bool valueBubble READ valueBubble WRITE setValueBubble)
    /// The handles' bubble text, with %1 as the value.
    Q_PROPERTY(QString bubbleText READ bubbleText WRITE setBubbleText)
    /// Whether a dragged handle and the wheel land on the tick marks.
    Q_PROPERTY(bool snapToTicks READ snapToTicks WRITE setSnapToTicks)
    /// The value a dragged handle is held at (see detentPixels).
    Q_PROPERTY(int detentValue READ detentValue WRITE setDetentValue)
    /// How near, in pixels, a dragged handle is held at detentValue (0: no detent).
    Q_PROPERTY(int detentPixels READ detentPixels WRITE setDetentPixels)
    /// Whether a trackpad's pixel scrolling moves the focused handle by the pixels scrolled.
    Q_PROPERTY(bool pixelScrolling READ pixelScrolling WRITE setPixelScrolling)
    /// Whether fingers drag the handles.
    Q_PROPERTY(bool touchDragging READ touchDragging WRITE setTouchDragging)
    /// The lower value through the value scale.
    Q_PROPERTY(double realLowerValue READ realLowerValue WRITE setRealLowerValue NOTIFY realLowerValueChanged)
    /// The upper value through the value scale.
    Q_PROPERTY(double realUpperValue READ realUpperValue WRITE setRealUpperValue NOTIFY realUpperValueChanged)
    /// The real value at the minimum.
    Q_PROPERTY(double realMinimum READ realMinimum)
    /// The real value at the maximum.
    Q_PROPERTY(double realMaximum READ realMaximum)
    /// When the range slider takes the wheel (Hover by default).
    Q_PROPERTY(Tessamar::WheelPolicy::Policy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    /// The modifiers the range slider's Modifier wheel policy asks for.
    Q_PROPERTY(Qt::KeyboardModifiers wheelModifier READ wheelModifier WRITE setWheelModifier)
    /// Whether a double-click on a handle, or Enter, opens an editor for its typed value.
    Q_PROPERTY(bool typedEntry READ typedEntry WRITE setTypedEntry)
    /// A skin folder or resource path, read as SliderSkin::fromFolder reads it.
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    /// Why the last skinPath gave no skin; empty after one that did.
    Q_PROPERTY(QString skinError READ skinError)
    /// What screen readers call the lower handle ("Lower" unless set).
    Q_PROPERTY(QString lowerHandleName READ lowerHandleName WRITE setLowerHandleName)
    /// What screen readers call the upper handle ("Upper" unless set).
    Q_PROPERTY(QString upperHandleName READ upperHandleName WRITE setUpperHandleName)

public:
    /// A part of the slider that the user takes hold of.
    enum Handle {
        LowerHandle, ///< the handle of lowerValue
        UpperHandle, ///< the handle of upperValue
        Span         ///< the groove between them, which moves both
    };
    Q_ENUM(Handle)
    /// What a handle moved by the user does at the other.
    enum HandleCollision {
        NoCrossing, ///< it stops there (minimumDistance short of it)
        Push,       ///< it pushes the other along, to the end of the range
        Free        ///< it passes it; the two then swap their names, so that lowerValue <= upperValue always holds
    };
    Q_ENUM(HandleCollision)

    /// A horizontal range slider over 0..99, its handles at the ends.
    explicit SkinRangeSlider(QWidget *parent = nullptr);
    /// A range slider of that orientation over 0..99, its handles at the ends.
    explicit SkinRangeSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~SkinRangeSlider() override;

    /// The range; the values are clamped into a new one (and kept apart by
    /// minimumDistance where the range has room for it).
    ///@{
    int minimum() const;
    void setMinimum(int minimum);
    int maximum() const;
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    ///@}
    /// The values, lowerValue <= upperValue.
    ///@{
    int lowerValue() const;
    int upperValue() const;
    ///@}
    /// Where the handles stand (while a drag without tracking holds them, not
    /// yet the values).
    ///@{
    int lowerPosition() const;
    int upperPosition() const;
    ///@}
    /// The steps, as QSlider's singleStep and pageStep.
    ///@{
    int singleStep() const;
    void setSingleStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    ///@}
    /// The orientation, and the directions as QSlider's invertedAppearance
    /// and invertedControls.
    ///@{
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool invertedAppearance() const;
    void setInvertedAppearance(bool inverted);
    bool invertedControls() const;
    void setInvertedControls(bool inverted);
    ///@}
    /// Whether the values follow a drag, as QSlider's tracking.
    ///@{
    bool hasTracking() const;
    void setTracking(bool tracking);
    ///@}
    /// The tick marks, as QSlider's.
    ///@{
    QSlider::TickPosition tickPosition() const;
    void setTickPosition(QSlider::TickPosition position);
    int tickInterval() const;
    void setTickInterval(int interval);
    ///@}
    /// What a handle the user moves does at the other.
    ///@{
    HandleCollision handleCollision() const;
    void setHandleCollision(HandleCollision collision);
    ///@}
    /// The least distance between the values; a setter that would bring them
    /// closer (or cross them) is clamped at the other handle's limit.
    ///@{
    int minimumDistance() const;
    void setMinimumDistance(int distance);
    ///@}

    /// The skin, shared as SkinSlider's: the groove, Handle for the lower
    /// handle and SecondHandle (else Handle) for the upper, each in its own
    /// state, FillBetween as the span between them and FillBefore and
    /// FillAfter outside them; without pictures the style draws the groove
    /// and two handles, and the span in the palette's highlight colour.
    ///@{
    SliderSkin skin() const;
    void setSkin(const SliderSkin &skin);
    ///@}
    /// The skin of a folder or resource path, read once and shared with every
    /// control naming it; skinError says why a path gave none.
    ///@{
    QString skinPath() const;
    void setSkinPath(const QString &path);
    QString skinError() const;
    ///@}

    /// The feel, each part off by default (the same parts as SkinSlider's).
    /// Fine adjustment: while these modifiers are held, a drag moves
    /// fineFactor times slower (pressing or releasing them mid-drag makes no
    /// jump), and the arrow keys step by max(1, singleStep / fineFactor).
    ///@{
    Qt::KeyboardModifiers fineModifier() const;
    void setFineModifier(Qt::KeyboardModifiers modifiers);
    int fineFactor() const;
    void setFineFactor(int factor);
    ///@}
    /// Reset: a double-click, or a click with the reset modifiers held, on a
    /// handle sets it to its default value; on the span, both.
    ///@{
    int defaultLowerValue() const;
    void setDefaultLowerValue(int value);
    int defaultUpperValue() const;
    void setDefaultUpperValue(int value);
    bool resetOnDoubleClick() const;
    void setResetOnDoubleClick(bool reset);
    Qt::KeyboardModifiers resetModifier() const;
    void setResetModifier(Qt::KeyboardModifiers modifiers);
    ///@}

    /// The value bubble: each handle's value beside it while it is dragged
    /// (both while the span is), and for a moment after a key or the wheel
    /// moved it; the text is the pattern with %1 as the value, or what the
    /// program's function gives (which may even delete the slider).
    ///@{
    bool valueBubble() const;
    void setValueBubble(bool show);
    QString bubbleText() const;
    void setBubbleText(const QString &pattern);
    void setBubbleTextFunction(std::function<QString(int)> text);
    QString textForValue(int value) const;
    ///@}

    /// Snapping: a dragged handle lands on the tick marks (every
    /// tickInterval, else every pageStep, from the minimum), and the wheel
    /// goes on to the next mark. The detent holds a dragged handle at
    /// detentValue while its place is within detentPixels of the pointer's.
    ///@{
    bool snapToTicks() const;
    void setSnapToTicks(bool snap);
    int detentValue() const;
    void setDetentValue(int value);
    int detentPixels() const;
    void setDetentPixels(int pixels);
    ///@}
    /// Pixel scrolling: a trackpad's pixels move the focused handle as far as
    /// a drag by as many pixels would.
    ///@{
    bool pixelScrolling() const;
    void setPixelScrolling(bool pixels);
    ///@}

    /// Touch: each finger drags the handle it lands on (two fingers, both
    /// handles), a tap on the groove pages the nearer handle, and a finger
    /// moving mostly across goes to a scroll area holding the slider.
    ///@{
    bool touchDragging() const;
    void setTouchDragging(bool touch);
    ///@}

    /// A value scale (none by default) gives the handles real values, as
    /// SkinSlider's realValue: set from code (or typed) they read back as
    /// set; a user's move gives the step's value. Its text is what the
    /// bubbles, screen readers and the tool tip show.
    ///@{
    ValueScale valueScale() const;
    void setValueScale(const ValueScale &scale);
    double realLowerValue() const;
    double realUpperValue() const;
    double realMinimum() const;
    double realMaximum() const;
    ///@}
    /// The value a typed text gives, set on the focused handle (or on the
    /// handle named); false (nothing changed) with the reason in `error` for
    /// a refused text.
    ///@{
    bool setValueFromText(const QString &text, QString *error = nullptr);
    bool setHandleFromText(Handle handle, const QString &text, QString *error = nullptr);
    ///@}
    /// Typed entry (see SkinSlider): a double-click on a handle, or Enter on
    /// the focused one, opens the editor over it.
    ///@{
    bool typedEntry() const;
    void setTypedEntry(bool on);
    ///@}
    /// The text of a handle's value, as its bubble and screen readers show it.
    QString textOfHandle(Handle handle) const;
    /// When the slider takes the wheel (see SkinSlider); the wheel moves the
    /// focused handle.
    ///@{
    WheelPolicy::Policy wheelPolicy() const;
    void setWheelPolicy(WheelPolicy::Policy policy);
    Qt::KeyboardModifiers wheelModifier() const;
    void setWheelModifier(Qt::KeyboardModifiers modifiers);
    ///@}

    /// What screen readers call the handles ("Lower" and "Upper" unless set).
    ///@{
    QString lowerHandleName() const;
    void setLowerHandleName(const QString &name);
    QString upperHandleName() const;
    void setUpperHandleName(const QString &name);
    ///@}

    /// The handle that keys and the wheel move: the one last pressed (the
    /// span stands for its lower handle).
    ///@{
    Handle focusedHandle() const;
    void setFocusedHandle(Handle handle);
    ///@}
    /// Where a handle is drawn, in the slider's coordinates (the span: the
    /// groove between the handles).
    QRect handleRect(Handle handle) const;
    /// Whether the user holds that handle (or the span) down.
    bool isHandleDown(Handle handle) const;

    /// The style's slider size, or the skin's pictures' size.
    QSize sizeHint() const override;
    /// The least size that shows the groove and both handles.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Both values to their defaults: one change of each, no action.
    void resetToDefaults();
    /// Sets the lower value, clamped between the minimum and the upper value
    /// less minimumDistance.
    void setLowerValue(int value);
    /// Sets the upper value, clamped between the lower value plus
    /// minimumDistance and the maximum.
    void setUpperValue(int value);
    /// Sets both values at once (one valuesChanged); swapped when lower > upper.
    void setValues(int lower, int upper);
    /// Sets the lower value whose real value is nearest `real`.
    void setRealLowerValue(double real);
    /// Sets the upper value whose real value is nearest `real`.
    void setRealUpperValue(double real);

Q_SIGNALS:
    /// The lower value changed (emitted before valuesChanged).
    void lowerValueChanged(int value);
    /// The upper value changed (emitted before valuesChanged).
    void upperValueChanged(int value);
    /// Either value changed; once per change, after the per-handle signals.
    void valuesChanged(int lower, int upper);
    /// The lower handle's new real value, once per change (with a value scale only).
    void realLowerValueChanged(double value);
    /// The upper handle's new real value, once per change (with a value scale only).
    void realUpperValueChanged(double value);
    /// The range changed.
    void rangeChanged(int minimum, int maximum);
    /// The user pressed a handle (or the span).
    void sliderPressed(Tessamar::SkinRangeSlider::Handle handle);
    /// The user dragged a handle to the position `value` (emitted with tracking off too).
    void sliderMoved(Tessamar::SkinRangeSlider::Handle handle, int value);
    /// The user let a handle (or the span) go.
    void sliderReleased(Tessamar::SkinRangeSlider::Handle handle);

protected:
    /// Qt's event handlers, which draw the slider and give the feel; a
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
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    ///@}

private:
    friend class SkinRangeSliderPrivate;
    std::unique_ptr<SkinRangeSliderPrivate> d;
};

} // namespace Tessamar
