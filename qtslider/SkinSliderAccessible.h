#pragma once
// SkinSlider to assistive technology: a Slider with a value, as Qt describes
// a QSlider, whose value text is the value bubble's text when the slider
// shows one, so that a screen reader says what the eye sees.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace Tessamar {

class SkinSlider;

class SkinSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SkinSliderAccessible(SkinSlider *slider);

    // Installs the factory that gives sliders this interface (once).
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SkinSlider *Slider() const;
};

} // namespace Tessamar
