/*
 * Presents a SkinSlider to Qt's accessibility layer as a slider with a settable value. Once
 * installed, the factory builds the interface, and each query then reads the live slider, so no
 * value, range or step is stored here.
 */
#include "SkinSliderAccessible.h"

#include "SkinSlider.h"

#include <mutex>

namespace Tessamar {

namespace {
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Qt tries the class name and then its base classes' names, so a subclass gets here too; null
    // leaves the object to other factories.
    if (object && object->isWidgetType() && className == QLatin1String("Tessamar::SkinSlider"))
        return new SkinSliderAccessible(static_cast<SkinSlider *>(object));
    return nullptr;
}
} // namespace

SkinSliderAccessible::SkinSliderAccessible(SkinSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

void SkinSliderAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

SkinSlider *SkinSliderAccessible::Slider() const
{
    return static_cast<SkinSlider *>(widget());
}

void *SkinSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the second base's address, which a void pointer alone could not recover.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SkinSliderAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        const int value = Slider()->value();
        return Slider()->valueBubble() ? Slider()->textForValue(value) : QString::number(value);
    }
    return QAccessibleWidget::text(type);
}

QVariant SkinSliderAccessible::currentValue() const
{
    return Slider()->value();
}

void SkinSliderAccessible::setCurrentValue(const QVariant &value)
{
    // A variant that is no number becomes 0, and setValue bounds the result to the range.
    Slider()->setValue(value.toInt());
}

QVariant SkinSliderAccessible::maximumValue() const
{
    return Slider()->maximum();
}

QVariant SkinSliderAccessible::minimumValue() const
{
    return Slider()->minimum();
}

QVariant SkinSliderAccessible::minimumStepSize() const
{
    return Slider()->singleStep();
}

} // namespace Tessamar
