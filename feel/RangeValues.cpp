/*
 * Keeps a lower and an upper value inside a range and at least a distance apart. Each setter
 * clamps its input so that minimum <= lower, lower + distance <= upper and upper <= maximum hold
 * again when it returns. Bounds are computed in 64 bits and narrowed after clamping.
 */
#include "RangeValues.h"

#include <algorithm>
#include <utility>

namespace Tessamar {

namespace {
int within(long long value, long long low, long long high)
{
    // std::clamp needs its bounds in order; if high falls below low, the result is low.
    return static_cast<int>(std::clamp(value, low, std::max(low, high)));
}
} // namespace

int RangeValues::clampedFor(Handle handle, long long value) const
{
    return handle == LowerHandle ? within(value, m_minimum, static_cast<long long>(m_upper) - m_distance)
                                 : within(value, static_cast<long long>(m_lower) + m_distance, m_maximum);
}

void RangeValues::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    // The distance is cut first because the bounds of both values depend on it, and the upper
    // value then follows the new lower one.
    m_distance = within(m_distance, 0, static_cast<long long>(m_maximum) - m_minimum);
    m_lower = within(m_lower, m_minimum, static_cast<long long>(m_maximum) - m_distance);
    m_upper = within(m_upper, static_cast<long long>(m_lower) + m_distance, m_maximum);
}

void RangeValues::setDistance(int distance)
{
    m_distance = within(distance, 0, static_cast<long long>(m_maximum) - m_minimum);
    if (static_cast<long long>(m_upper) - m_lower >= m_distance)
        return;
    // The upper value gives way first, and the lower one moves for what is still lacking: in 0 to
    // 10 with values 7 and 8, distance 5 gives upper 10, then lower 5.
    m_upper = within(static_cast<long long>(m_lower) + m_distance, m_minimum, m_maximum);
    m_lower = within(static_cast<long long>(m_upper) - m_distance, m_minimum, m_maximum);
}

void RangeValues::setLower(int value)
{
    m_lower = clampedFor(LowerHandle, value);
}

void RangeValues::setUpper(int value)
{
    m_upper = clampedFor(UpperHandle, value);
}

void RangeValues::setValues(int first, int second)
{
    const auto [low, high] = std::minmax(first, second);
    // The lower value is bounded by the range, not by the old upper value, so the previous pair
    // can't hold back the new one.
    m_lower = within(low, m_minimum, static_cast<long long>(m_maximum) - m_distance);
    m_upper = clampedFor(UpperHandle, high);
}

RangeValues::Handle RangeValues::moveHandle(Handle handle, int value)
{
    const Handle other = handle == LowerHandle ? UpperHandle : LowerHandle;
    switch (m_collision) {
    case NoCrossing: (handle == LowerHandle ? m_lower : m_upper) = clampedFor(handle, value); return handle;
    case Push:
        if (handle == LowerHandle) {
            // The moved handle stops where the pushed one still has room: in 0 to 99 with distance
            // 10, the lower handle gets no further than 89.
            m_lower = within(value, m_minimum, static_cast<long long>(m_maximum) - m_distance);
            m_upper = std::max(m_upper, static_cast<int>(static_cast<long long>(m_lower) + m_distance));
        } else {
            m_upper = within(value, static_cast<long long>(m_minimum) + m_distance, m_maximum);
            m_lower = std::min(m_lower, static_cast<int>(static_cast<long long>(m_upper) - m_distance));
        }
        return handle;
    case Free: break;
    }
    // Free: the handle passes the other once it is the distance beyond it;
    // short of that it waits at the other's limit.
    const long long fixed = valueOf(other);
    // (Only where the moved handle fits beyond it, within the range.)
    const bool passes = handle == LowerHandle ? value >= fixed + m_distance && fixed + m_distance <= m_maximum
                                              : value <= fixed - m_distance && fixed - m_distance >= m_minimum;
    if (!passes) {
        (handle == LowerHandle ? m_lower : m_upper) = clampedFor(handle, value);
        return handle;
    }
    // With values 20 and 50 and distance 10, dragging the lower handle to 65 passes, giving 50 and
    // 65 and returning UpperHandle; dragging it to 55 doesn't pass and leaves it at 40.
    if (handle == LowerHandle) {
        m_lower = static_cast<int>(fixed);
        m_upper = within(value, fixed + m_distance, m_maximum);
    } else {
        m_upper = static_cast<int>(fixed);
        m_lower = within(value, m_minimum, fixed - m_distance);
    }
    return other;
}

void RangeValues::moveSpan(int lower)
{
    const long long width = static_cast<long long>(m_upper) - m_lower;
    m_lower = within(lower, m_minimum, m_maximum - width);
    m_upper = static_cast<int>(m_lower + width);
}

} // namespace Tessamar
