/*
 * Presents a range slider to Qt's accessibility layer as a group with two child sliders. Install
 * registers Factory, Factory makes the group when Qt asks for a slider's interface, and the group
 * makes and registers one interface per handle. Index 0 is the lower handle and 1 the upper
 * throughout. The handles keep no values of their own: they read the slider when asked and pass
 * new values to its setters.
 */
#include "SkinRangeSliderAccessible.h"

#include "SkinRangeSlider.h"

#include <mutex>

namespace Tessamar {

namespace {
// One handle of a range slider: a Slider of its own, with no object of its
// own (the slider's is its parent's).
class HandleAccessible : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    HandleAccessible(SkinRangeSlider *slider, int index) : m_slider(slider), m_index(index) {}

    bool isValid() const override { return !m_slider.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_slider ? m_slider->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_slider.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QString text(QAccessible::Text type) const override
    {
        if (!m_slider)
            return QString();
        if (type == QAccessible::Name)
            return m_index == 0 ? m_slider->lowerHandleName() : m_slider->upperHandleName();
        // As the bubble shows it, where the slider has one.
        if (type == QAccessible::Value)
            return m_slider->valueBubble() || !m_slider->valueScale().isNull() ? m_slider->textOfHandle(
                       m_index == 0 ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle)
                                                                               : QString::number(value());
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_slider)
            return QRect();
        // handleRect is in the slider's own coordinates, while accessibility works in the
        // screen's. The size is the same in both, so mapping the top left corner is enough.
        const QRect local = m_slider->handleRect(handle());
        return QRect(m_slider->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_slider)
            return state;
        state.focusable = true;
        // Both handles share the widget's one keyboard focus, so a handle reports it only while
        // the slider has it and names this handle as the focused one.
        state.focused = m_slider->hasFocus() && m_slider->focusedHandle() == handle();
        state.disabled = !m_slider->isEnabled();
        state.invisible = !m_slider->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the value interface is a second base with its own address inside the
        // object, and a void pointer can't be adjusted afterwards.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    }

    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (!m_slider)
            return;
        // A text is read as typed entry reads it; a number is a step.
        if (value.typeId() == QMetaType::QString) {
            m_slider->setHandleFromText(m_index == 0 ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle,
                                        value.toString());
            return;
        }
        // toInt gives 0 for a variant it can't convert, and that 0 is set like any other number.
        if (m_index == 0)
            m_slider->setLowerValue(value.toInt());
        else
            m_slider->setUpperValue(value.toInt());
    }
    QVariant maximumValue() const override { return m_slider ? m_slider->maximum() : 0; }
    QVariant minimumValue() const override { return m_slider ? m_slider->minimum() : 0; }
    QVariant minimumStepSize() const override { return m_slider ? m_slider->singleStep() : 0; }

private:
    SkinRangeSlider::Handle handle() const
    {
        return m_index == 0 ? SkinRangeSlider::LowerHandle : SkinRangeSlider::UpperHandle;
    }
    int value() const { return !m_slider ? 0 : m_index == 0 ? m_slider->lowerValue() : m_slider->upperValue(); }

    // Goes null when the slider is destroyed, so an interface that outlives it answers with empty
    // values instead of reading freed memory.
    QPointer<SkinRangeSlider> m_slider;
    int m_index;
};

// Qt tries the object's class name first and then those of its base classes, so a class derived
// from SkinRangeSlider gets here by its base's name. Null tells Qt to go on looking.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("Tessamar::SkinRangeSlider"))
        return new SkinRangeSliderAccessible(static_cast<SkinRangeSlider *>(object));
    return nullptr;
}
} // namespace

SkinRangeSliderAccessible::SkinRangeSliderAccessible(SkinRangeSlider *slider)
    : QAccessibleWidget(slider, QAccessible::Grouping)
{
    for (int index = 0; index < 2; ++index) {
        m_handles[index] = new HandleAccessible(slider, index);
        // Qt can't look these up by a QObject, as they have none. Registering gives them the id
        // that events and the destructor go by.
        QAccessible::registerAccessibleInterface(m_handles[index]);
    }
}

SkinRangeSliderAccessible::~SkinRangeSliderAccessible()
{
    // Deletes the interface and drops it from Qt's cache; a plain delete would leave the cache
    // pointing at freed memory.
    for (QAccessibleInterface *handle : m_handles)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(handle));
}

void SkinRangeSliderAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

QAccessibleInterface *SkinRangeSliderAccessible::handleOf(SkinRangeSlider *slider, int handle)
{
    // Qt returns the cached interface or has one made, so this counts on Install having run.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    return accessible ? accessible->child(handle) : nullptr;
}

QAccessibleInterface *SkinRangeSliderAccessible::child(int index) const
{
    return index == 0 || index == 1 ? m_handles[index] : nullptr;
}

int SkinRangeSliderAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child == m_handles[0] ? 0 : child == m_handles[1] ? 1 : -1;
}

QAccessibleInterface *SkinRangeSliderAccessible::childAt(int x, int y) const
{
    // The point is in screen coordinates, as rect() is. The lower handle is tried first and wins
    // where the two overlap, whichever is focused.
    for (QAccessibleInterface *handle : m_handles) {
        if (handle->rect().contains(x, y))
            return handle;
    }
    return nullptr;
}

} // namespace Tessamar
