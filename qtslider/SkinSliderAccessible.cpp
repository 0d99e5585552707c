/*
 * Presents skinned sliders and dials to assistive technology as controls with a value. Install
 * registers Factory, which Qt then asks for an interface by class name. The interface stores no
 * value: it reads and writes the control's steps at each call, and only texts go through the
 * control's own formatting and parsing.
 */
#include "SkinSliderAccessible.h"

#include "SkinDial.h"
#include "SkinSlider.h"

#include <mutex>

namespace Tessamar {

namespace {
// Qt tries an object's class name and then its base classes' names, so subclasses are matched too.
// A null result lets Qt go on looking; a new interface belongs to Qt.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("Tessamar::SkinSlider"))
        return new SkinSliderAccessible(static_cast<SkinSlider *>(object), QAccessible::Slider);
    if (className == QLatin1String("Tessamar::SkinDial"))
        return new SkinSliderAccessible(static_cast<SkinDial *>(object), QAccessible::Dial);
    return nullptr;
}
} // namespace

SkinSliderAccessible::SkinSliderAccessible(QAbstractSlider *control, QAccessible::Role role)
    : QAccessibleWidget(control, role)
{}

void SkinSliderAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

QAbstractSlider *SkinSliderAccessible::Control() const
{
    return static_cast<QAbstractSlider *>(widget());
}

// The value interface is the second base, so the cast adjusts the address; a bare this would point
// at the wrong part.
void *SkinSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SkinSliderAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        const int value = Control()->value();
        // As the bubble or the value scale shows it, where there is one.
        if (const auto *slider = qobject_cast<const SkinSlider *>(Control());
            slider && (slider->valueBubble() || !slider->valueScale().isNull()))
            return slider->textForValue(value);
        if (const auto *dial = qobject_cast<const SkinDial *>(Control());
            dial && (dial->valueBubble() || !dial->valueScale().isNull()))
            return dial->textForValue(value);
        return QString::number(value);
    }
    return QAccessibleWidget::text(type);
}

QVariant SkinSliderAccessible::currentValue() const
{
    return Control()->value();
}

// A refused text leaves the value alone and is not reported. Numbers are clamped by setValue: 150
// on a range of 0 to 100 sets 100.
void SkinSliderAccessible::setCurrentValue(const QVariant &value)
{
    // A text is read as typed entry reads it; a number is a step.
    if (value.typeId() == QMetaType::QString) {
        if (auto *slider = qobject_cast<SkinSlider *>(Control()))
            slider->setValueFromText(value.toString());
        else if (auto *dial = qobject_cast<SkinDial *>(Control()))
            dial->setValueFromText(value.toString());
        return;
    }
    Control()->setValue(value.toInt());
}

QVariant SkinSliderAccessible::maximumValue() const
{
    return Control()->maximum();
}

QVariant SkinSliderAccessible::minimumValue() const
{
    return Control()->minimum();
}

// A hint, not a grid: with a singleStep of 5, setCurrentValue(3) on a range of 0 to 100 still sets
// 3.
QVariant SkinSliderAccessible::minimumStepSize() const
{
    return Control()->singleStep();
}

} // namespace Tessamar
