#pragma once
// What assistive technology sees of a slider: one Slider with its position,
// minimum and maximum, named by its accessible name, else by the label whose
// buddy it is, else by its hint; the label is its labelled-by relation, and
// a focusable slider offers the SetFocus action. The inner panel and
// pictures, which have no widgets, are not shown as children.

#include <QAccessibleWidget>

namespace Tessamar {

class TSlideBar;

class TSlideBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TSlideBarAccessible(TSlideBar *slider);

    // Makes the interface known to Qt's accessibility (once per process).
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TSlideBar *Slider() const { return FSlider; }
    // The text of a label whose buddy the slider is, or empty.
    QString BuddyText() const;

    TSlideBar *FSlider;
};

} // namespace Tessamar
