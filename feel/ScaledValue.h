#pragma once
// A control's real value through its value scale: a value set (or typed)
// reads back exactly as set while the control stays at the step it placed
// it on; any other step reads that step's value.

#include "ValueScale.h"

#include <optional>

namespace Tessamar {

class ScaledValue
{
public:
    const ValueScale &scale() const { return m_scale; }
    void setScale(const ValueScale &scale);
    bool active() const { return !m_scale.isNull(); }

    double real(int step, int minimum, int maximum) const;
    // The step the value stands at (the nearest); the value is kept as set.
    int set(double real, int minimum, int maximum);
    // The control's step is now `step`: a value kept for another step goes.
    void stepped(int step);
    // The value a typed text gives through the scale, or, without one, a
    // whole value of minimum..maximum; none, with the reason, for a refused text.
    std::optional<double> parse(const QString &text, int minimum, int maximum, QString *error) const;

private:
    ValueScale m_scale;
    std::optional<double> m_exact;
    int m_exactStep = 0;
};

} // namespace Tessamar
