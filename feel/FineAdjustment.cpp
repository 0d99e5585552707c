/*
 * Slows drags and key steps by a factor while the chosen modifiers are held. A drag is summed in
 * fractions of a pixel from one pointer position to the next, so start must come before the first
 * moveTo.
 */
#include "FineAdjustment.h"

#include <algorithm>

namespace Tessamar {

bool FineAdjustment::heldIn(Qt::KeyboardModifiers held) const
{
    return modifiers != Qt::NoModifier && (held & modifiers) == modifiers;
}

int FineAdjustment::stepFor(int singleStep) const
{
    return std::max(1, singleStep / dragFactor());
}

int FineAdjustment::dragFactor() const
{
    return std::clamp(factor, 1, int{MostFactor});
}

void FineDrag::start(int handleStart, int along, int factor)
{
    m_factor = std::max(1, factor);
    m_units = qint64{handleStart} * m_factor;
    m_lastAlong = along;
}

qint64 FineDrag::moveTo(int along, bool fine)
{
    // With factor 10, three pixels add 30 units, or 3 when fine; units already gathered keep their
    // worth.
    m_units += qint64{along - m_lastAlong} * (fine ? 1 : m_factor);
    m_lastAlong = along;
    return m_units;
}

FineKeyStep::FineKeyStep(QAbstractSlider *slider, int fineStep, std::function<void(int)> setQuietly)
    : m_slider(slider), m_ownStep(slider->singleStep()), m_fineStep(fineStep), m_setQuietly(std::move(setQuietly))
{
    m_setQuietly(m_fineStep);
}

FineKeyStep::~FineKeyStep()
{
    // The slider may have been deleted during the key press.
    if (m_slider && m_slider->singleStep() == m_fineStep)
        m_setQuietly(m_ownStep);
}

} // namespace Tessamar
