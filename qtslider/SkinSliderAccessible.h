#pragma once
// SkinSlider and SkinDial to assistive technology: a Slider (or a Dial) with
// a value, as Qt describes a QSlider (a QDial), whose value text is the value
// bubble's text when the control shows one, so that a screen reader says
// what the eye sees.

#include <QAbstractSlider>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace Tessamar {

class SkinSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    SkinSliderAccessible(QAbstractSlider *control, QAccessible::Role role);

    // Installs the factory that gives the controls this interface (once).
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QAbstractSlider *Control() const;
};

} // namespace Tessamar
