/*
 * Presents a slider to assistive technology as one widget with a value that can be read and set.
 * Install hands Qt a factory, which makes an interface object for a slider; that object keeps only
 * a pointer to the slider and asks it anew at each call, so names, states and values are those of
 * the moment.
 */
#include "SlideBarAccessible.h"

#include "SlideBar.h"

#include <QLabel>

#include <mutex>

namespace Tessamar {

namespace {
// A label's text as read out: without the mnemonic's marker (&), "&&" as "&".
QString WithoutMnemonic(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marker is skipped and the character after it is kept unread, so "&Volume" gives
        // "Volume" and "A && B" gives "A & B"; an & at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // The class name is compared before the cast, which itself checks nothing; null leaves the
    // object to Qt's other factories.
    if (object && object->isWidgetType() && className == QLatin1String("Tessamar::TSlideBar"))
        return new TSlideBarAccessible(static_cast<TSlideBar *>(object));
    return nullptr;
}
} // namespace

TSlideBarAccessible::TSlideBarAccessible(TSlideBar *slider)
    : QAccessibleWidget(slider, QAccessible::Slider), FSlider(slider)
{}

void TSlideBarAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

void *TSlideBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast selects the value interface's own base subobject before the pointer becomes void*;
    // the widget's address would be the wrong one.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TSlideBarAccessible::BuddyText() const
{
    const QWidget *parent = Slider()->parentWidget();
    if (!parent)
        return QString();
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == Slider()) {
            return WithoutMnemonic(label->text());
        }
    }
    return QString();
}

QString TSlideBarAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        // The program's name for it, else the label that is its buddy, else the hint.
        if (const QString name = Slider()->accessibleName(); !name.isEmpty())
            return name;
        if (const QString buddy = BuddyText(); !buddy.isEmpty())
            return buddy;
        return Slider()->Hint();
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
    // Takes the slider's own setter, so the value is clamped to the range and OnChange fires even
    // when the position stays.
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

} // namespace Tessamar
