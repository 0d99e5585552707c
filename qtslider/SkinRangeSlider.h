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

class TESSAMAR_EXPORT SkinRangeSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue NOTIFY lowerValueChanged)
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue NOTIFY upperValueChanged)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance)
    Q_PROPERTY(bool invertedControls READ invertedControls WRITE setInvertedControls)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    Q_PROPERTY(QSlider::TickPosition tickPosition READ tickPosition WRITE setTickPosition)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    Q_PROPERTY(HandleCollision handleCollision READ handleCollision WRITE setHandleCollision)
    Q_PROPERTY(int minimumDistance READ minimumDistance WRITE setMinimumDistance)
    Q_PROPERTY(Qt::KeyboardModifiers fineModifier READ fineModifier WRITE setFineModifier)
    Q_PROPERTY(int fineFactor READ fineFactor WRITE setFineFactor)
    Q_PROPERTY(int defaultLowerValue READ defaultLowerValue WRITE setDefaultLowerValue)
    Q_PROPERTY(int defaultUpperValue READ defaultUpperValue WRITE setDefaultUpperValue)
    Q_PROPERTY(bool resetOnDoubleClick READ resetOnDoubleClick WRITE setResetOnDoubleClick)
    Q_PROPERTY(Qt::KeyboardModifiers resetModifier READ resetModifier WRITE setResetModifier)
    Q_PROPERTY(bool valueBubble READ valueBubble WRITE setValueBubble)
    Q_PROPERTY(QString bubbleText READ bubbleText WRITE setBubbleText)
    Q_PROPERTY(bool snapToTicks READ snapToTicks WRITE setSnapToTicks)
    Q_PROPERTY(int detentValue READ detentValue WRITE setDetentValue)
    Q_PROPERTY(int detentPixels READ detentPixels WRITE setDetentPixels)
    Q_PROPERTY(bool pixelScrolling READ pixelScrolling WRITE setPixelScrolling)
    Q_PROPERTY(bool touchDragging READ touchDragging WRITE setTouchDragging)
    Q_PROPERTY(double realLowerValue READ realLowerValue WRITE setRealLowerValue NOTIFY realLowerValueChanged)
    Q_PROPERTY(double realUpperValue READ realUpperValue WRITE setRealUpperValue NOTIFY realUpperValueChanged)
    Q_PROPERTY(double realMinimum READ realMinimum)
    Q_PROPERTY(double realMaximum READ realMaximum)
    Q_PROPERTY(Tessamar::WheelPolicy::Policy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    Q_PROPERTY(Qt::KeyboardModifiers wheelModifier READ wheelModifier WRITE setWheelModifier)
    Q_PROPERTY(bool typedEntry READ typedEntry WRITE setTypedEntry)
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    Q_PROPERTY(QString skinError READ skinError)
    Q_PROPERTY(QString lowerHandleName READ lowerHandleName WRITE setLowerHandleName)
    Q_PROPERTY(QString upperHandleName READ upperHandleName WRITE setUpperHandleName)

public:
    enum Handle { LowerHandle, UpperHandle, Span };
    Q_ENUM(Handle)
    /// What a handle moved by the user does at the other: stops there, pushes
    /// it along, or passes it (the two then swap their names, so that
    /// lowerValue <= upperValue always holds).
    enum HandleCollision { NoCrossing, Push, Free };
    Q_ENUM(HandleCollision)

    explicit SkinRangeSlider(QWidget *parent = nullptr);
    explicit SkinRangeSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~SkinRangeSlider() override;

    int minimum() const;
    void setMinimum(int minimum);
    int maximum() const;
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    int lowerValue() const;
    int upperValue() const;
    /// Where the handles stand (while a drag without tracking holds them, not
    /// yet the values).
    ///@{
    int lowerPosition() const;
    int upperPosition() const;
    int singleStep() const;
    void setSingleStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool invertedAppearance() const;
    void setInvertedAppearance(bool inverted);
    bool invertedControls() const;
    void setInvertedControls(bool inverted);
    bool hasTracking() const;
    void setTracking(bool tracking);
    QSlider::TickPosition tickPosition() const;
    void setTickPosition(QSlider::TickPosition position);
    int tickInterval() const;
    void setTickInterval(int interval);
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
    /// The value a typed text gives, set on the focused handle; false
    /// (nothing changed) with the reason in `error` for a refused text.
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
    /// Where each handle is drawn, in the slider's coordinates.
    ///@{
    QRect handleRect(Handle handle) const;
    bool isHandleDown(Handle handle) const;
    ///@}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Both values to their defaults.
    ///@{
    void resetToDefaults();
    void setLowerValue(int value);
    void setUpperValue(int value);
    void setValues(int lower, int upper);
    void setRealLowerValue(double real);
    void setRealUpperValue(double real);
    ///@}

Q_SIGNALS:
    /// Each once per change, the per-handle signals first.
    ///@{
    void lowerValueChanged(int value);
    void upperValueChanged(int value);
    void valuesChanged(int lower, int upper);
    ///@}
    /// Each handle's new real value, once per change (with a value scale only).
    ///@{
    void realLowerValueChanged(double value);
    void realUpperValueChanged(double value);
    void rangeChanged(int minimum, int maximum);
    void sliderPressed(Tessamar::SkinRangeSlider::Handle handle);
    void sliderMoved(Tessamar::SkinRangeSlider::Handle handle, int value);
    void sliderReleased(Tessamar::SkinRangeSlider::Handle handle);
    ///@}

protected:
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

private:
    friend class SkinRangeSliderPrivate;
    std::unique_ptr<SkinRangeSliderPrivate> d;
};

} // namespace Tessamar
