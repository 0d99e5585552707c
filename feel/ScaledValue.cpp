/*
 * Remembers the exact real value beside the step it was placed on, so rounding to a step doesn't
 * alter what reads back. The kept value is dropped when the step or the scale changes.
 */
#include "ScaledValue.h"

#include <algorithm>
#include <cmath>

namespace Tessamar {

void ScaledValue::setScale(const ValueScale &scale)
{
    m_scale = scale;
    m_exact.reset();
}

double ScaledValue::real(int step, int minimum, int maximum) const
{
    if (m_exact && step == m_exactStep)
        return *m_exact;
    return m_scale.realForStep(step, minimum, maximum);
}

int ScaledValue::set(double real, int minimum, int maximum)
{
    // The scale's minimum may be the larger number, so the bounds are sorted before clamping. NaN
    // would pass through a clamp, so it becomes the scale's minimum.
    const double low = std::min(m_scale.minimum(), m_scale.maximum());
    const double high = std::max(m_scale.minimum(), m_scale.maximum());
    const double kept = std::isnan(real) ? m_scale.minimum() : std::clamp(real, low, high);
    m_exactStep = m_scale.stepFor(kept, minimum, maximum);
    m_exact = kept;
    return m_exactStep;
}

std::optional<double> ScaledValue::parse(const QString &text, int minimum, int maximum, QString *error) const
{
    if (active())
        return m_scale.parse(text, error);
    const std::optional<double> real = ValueScale::linear(minimum, maximum).parse(text, error);
    // Without a scale the value is the step itself, so 2.5 is refused.
    if (real && *real != std::round(*real)) {
        if (error)
            *error = QStringLiteral("%1 is not a whole value").arg(text.trimmed());
        return std::nullopt;
    }
    return real;
}

void ScaledValue::stepped(int step)
{
    if (m_exact && step != m_exactStep)
        m_exact.reset();
}

} // namespace Tessamar
