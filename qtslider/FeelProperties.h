/*
 * Macros that expand to the out-of-class definitions of a face's property accessors, nearly all of
 * them plain forwards into the face's private `d`. The three are independent, so a face expands
 * just the groups it declares: two need `d->feel`, the detent one needs `d->snapping`. The
 * definitions are not inline, so each expansion belongs in one source file, after the type behind
 * `d` is complete and where the Tessamar names resolve. The scale group also needs a
 * realValueChanged(double) signal in the face. Setters store what they are given, except where a
 * range is enforced in the macro or by the feel.
 */
#pragma once
// The Qt properties of the feel that every face has, defined once: each
// face's class declares them (Qt's properties belong to the class) and
// says here that they read and set its ControlFeel, `d->feel`.

#include "ControlFeel.h"

#include <algorithm>

// Keep `//` comments out of the bodies: the trailing backslashes join the lines first, so one
// would swallow the rest of the macro. The fine factor is clamped from 1 to MostFactor, so 0 is
// stored as 1; `int{...}` gives std::clamp arguments of one type. defaultValue() has only its
// reader here, leaving any setter to the face. resetToDefault() goes through setValue(), so with
// QAbstractSlider's own, a default of 150 under a maximum of 100 moves the control to 100, and
// valueChanged is emitted only if the value differs.
#define TESSAMAR_FEEL_PROPERTIES(Face)                                                                                 \
    Qt::KeyboardModifiers Face::fineModifier() const                                                                   \
    {                                                                                                                  \
        return d->feel.fine.modifiers;                                                                                 \
    }                                                                                                                  \
    void Face::setFineModifier(Qt::KeyboardModifiers modifiers)                                                        \
    {                                                                                                                  \
        d->feel.fine.modifiers = modifiers;                                                                            \
    }                                                                                                                  \
    int Face::fineFactor() const                                                                                       \
    {                                                                                                                  \
        return d->feel.fine.factor;                                                                                    \
    }                                                                                                                  \
    void Face::setFineFactor(int factor)                                                                               \
    {                                                                                                                  \
        d->feel.fine.factor = std::clamp(factor, 1, int{FineAdjustment::MostFactor});                                  \
    }                                                                                                                  \
    int Face::defaultValue() const                                                                                     \
    {                                                                                                                  \
        return d->feel.reset.value;                                                                                    \
    }                                                                                                                  \
    bool Face::resetOnDoubleClick() const                                                                              \
    {                                                                                                                  \
        return d->feel.reset.onDoubleClick;                                                                            \
    }                                                                                                                  \
    void Face::setResetOnDoubleClick(bool reset)                                                                       \
    {                                                                                                                  \
        d->feel.reset.onDoubleClick = reset;                                                                           \
    }                                                                                                                  \
    Qt::KeyboardModifiers Face::resetModifier() const                                                                  \
    {                                                                                                                  \
        return d->feel.reset.modifiers;                                                                                \
    }                                                                                                                  \
    void Face::setResetModifier(Qt::KeyboardModifiers modifiers)                                                       \
    {                                                                                                                  \
        d->feel.reset.modifiers = modifiers;                                                                           \
    }                                                                                                                  \
    void Face::resetToDefault()                                                                                        \
    {                                                                                                                  \
        setValue(d->feel.reset.value);                                                                                 \
    }                                                                                                                  \
    bool Face::valueBubble() const                                                                                     \
    {                                                                                                                  \
        return d->feel.bubbleOn();                                                                                     \
    }                                                                                                                  \
    void Face::setValueBubble(bool show)                                                                               \
    {                                                                                                                  \
        d->feel.setBubbleShown(show);                                                                                  \
    }                                                                                                                  \
    QString Face::bubbleText() const                                                                                   \
    {                                                                                                                  \
        return d->feel.bubblePattern();                                                                                \
    }                                                                                                                  \
    void Face::setBubbleText(const QString &pattern)                                                                   \
    {                                                                                                                  \
        d->feel.setBubblePattern(pattern);                                                                             \
    }                                                                                                                  \
    void Face::setBubbleTextFunction(std::function<QString(int)> text)                                                 \
    {                                                                                                                  \
        d->feel.setBubbleFunction(std::move(text));                                                                    \
    }                                                                                                                  \
    QString Face::textForValue(int value) const                                                                        \
    {                                                                                                                  \
        return d->feel.textForValue(value);                                                                            \
    }                                                                                                                  \
    bool Face::pixelScrolling() const                                                                                  \
    {                                                                                                                  \
        return d->feel.pixelScrolling.enabled;                                                                         \
    }                                                                                                                  \
    void Face::setPixelScrolling(bool pixels)                                                                          \
    {                                                                                                                  \
        d->feel.pixelScrolling.enabled = pixels;                                                                       \
    }

// The detent's two properties, read and set in the face's Snapping, `d->snapping`.
#define TESSAMAR_DETENT_PROPERTIES(Face)                                                                               \
    int Face::detentValue() const                                                                                      \
    {                                                                                                                  \
        return d->snapping.detentValue;                                                                                \
    }                                                                                                                  \
    void Face::setDetentValue(int value)                                                                               \
    {                                                                                                                  \
        d->snapping.detentValue = value;                                                                               \
    }                                                                                                                  \
    int Face::detentPixels() const                                                                                     \
    {                                                                                                                  \
        return d->snapping.detentPixels;                                                                               \
    }                                                                                                                  \
    void Face::setDetentPixels(int pixels)                                                                             \
    {                                                                                                                  \
        d->snapping.detentPixels = std::max(0, pixels);                                                                \
    }

// The value scale and the wheel policy of a face with a ControlFeel, `d->feel`.
#define TESSAMAR_SCALE_PROPERTIES(Face)                                                                                \
    ValueScale Face::valueScale() const                                                                                \
    {                                                                                                                  \
        return d->feel.scale();                                                                                        \
    }                                                                                                                  \
    void Face::setValueScale(const ValueScale &scale)                                                                  \
    {                                                                                                                  \
        d->feel.setScale(scale, [this](double real) { emit realValueChanged(real); });                                 \
        update();                                                                                                      \
    }                                                                                                                  \
    double Face::realValue() const                                                                                     \
    {                                                                                                                  \
        return d->feel.realValue();                                                                                    \
    }                                                                                                                  \
    void Face::setRealValue(double real)                                                                               \
    {                                                                                                                  \
        d->feel.setRealValue(real);                                                                                    \
    }                                                                                                                  \
    double Face::realMinimum() const                                                                                   \
    {                                                                                                                  \
        return d->feel.scale().isNull() ? double(minimum()) : d->feel.scale().minimum();                               \
    }                                                                                                                  \
    double Face::realMaximum() const                                                                                   \
    {                                                                                                                  \
        return d->feel.scale().isNull() ? double(maximum()) : d->feel.scale().maximum();                               \
    }                                                                                                                  \
    bool Face::setValueFromText(const QString &text, QString *error)                                                   \
    {                                                                                                                  \
        return d->feel.setValueFromText(text, error);                                                                  \
    }                                                                                                                  \
    WheelPolicy::Policy Face::wheelPolicy() const                                                                      \
    {                                                                                                                  \
        return d->feel.wheelPolicy();                                                                                  \
    }                                                                                                                  \
    void Face::setWheelPolicy(WheelPolicy::Policy policy)                                                              \
    {                                                                                                                  \
        d->feel.setWheelPolicy(policy);                                                                                \
    }                                                                                                                  \
    bool Face::typedEntry() const                                                                                      \
    {                                                                                                                  \
        return d->feel.typedEntryOn();                                                                                 \
    }                                                                                                                  \
    void Face::setTypedEntry(bool on)                                                                                  \
    {                                                                                                                  \
        d->feel.setTypedEntry(on);                                                                                     \
    }                                                                                                                  \
    Qt::KeyboardModifiers Face::wheelModifier() const                                                                  \
    {                                                                                                                  \
        return d->feel.wheelModifiers;                                                                                 \
    }                                                                                                                  \
    void Face::setWheelModifier(Qt::KeyboardModifiers modifiers)                                                       \
    {                                                                                                                  \
        d->feel.wheelModifiers = modifiers;                                                                            \
    }
