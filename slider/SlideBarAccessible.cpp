/*
 * Presents the slider to assistive tools through Qt's accessibility layer. Install registers
 * Factory, which Qt then calls to wrap a slider in this class. The value methods read and write
 * the slider directly and keep no copy, so answers follow its present state.
 */
#include "SlideBarAccessible.h"

#include "SlideBar.h"

#include <mutex>

namespace {
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // The class name is checked before the cast, which is only valid for a slider. A null result
    // tells Qt that this factory does not serve the object.
    if (object && object->isWidgetType() && className == QLatin1String("TSlideBar"))
        return new TSlideBarAccessible(static_cast<TSlideBar *>(object));
    return nullptr;
}
} // namespace

TSlideBarAccessible::TSlideBarAccessible(TSlideBar *slider)
    : QAccessibleWidget(slider, QAccessible::Slider), FSlider(slider)
{
}

void TSlideBarAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

void *TSlideBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this cast Qt would not find the value methods.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TSlideBarAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const QString name = Slider()->accessibleName();
        // The hint stands in when no accessible name is set.
        return name.isEmpty() ? Slider()->Hint() : name;
    }
    if (type == QAccessible::Value)
        return QString::number(Slider()->Position());
    return QAccessibleWidget::text(type);
}

QAccessible::State TSlideBarAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = Slider()->TabStop() || Slider()->HandleAllocated();
    state.focused = Slider()->hasFocus();
    return state;
}

QVariant TSlideBarAccessible::currentValue() const
{
    return Slider()->Position();
}

void TSlideBarAccessible::setCurrentValue(const QVariant &value)
{
    // A value that does not convert to an integer arrives as 0.
    Slider()->SetPosition(value.toInt());
}

QVariant TSlideBarAccessible::maximumValue() const
{
    return Slider()->Max();
}

QVariant TSlideBarAccessible::minimumValue() const
{
    return Slider()->Min();
}

QVariant TSlideBarAccessible::minimumStepSize() const
{
    return 1;
}
