#pragma once
// SkinRangeSlider to assistive technology: a group of two Sliders, one per
// handle, each with a value a screen reader can read and set, named by the
// program (Lower and Upper unless named otherwise).

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>

namespace Tessamar {

class SkinRangeSlider;

class SkinRangeSliderAccessible : public QAccessibleWidget
{
public:
    explicit SkinRangeSliderAccessible(SkinRangeSlider *slider);
    ~SkinRangeSliderAccessible() override;

    // Installs the factory that gives range sliders this interface (once).
    static void Install();
    // The interface of the handle (0: the lower, 1: the upper) for events.
    static QAccessibleInterface *handleOf(SkinRangeSlider *slider, int handle);

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QAccessibleInterface *m_handles[2] = {};
};

} // namespace Tessamar
