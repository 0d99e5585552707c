#pragma once
// Two values in one range, as a range slider holds them: the lower never
// above the upper, and at least a distance apart. A program's setter clamps
// a value at the other's limit; a user's move of one handle meets the other
// by the collision rule: stopped, pushing it along, or passing it (the two
// then swap their names, so that the lower value stays the lower).

namespace Tessamar {

class RangeValues
{
public:
    enum Handle { LowerHandle, UpperHandle };
    enum Collision { NoCrossing, Push, Free };

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int lower() const { return m_lower; }
    int upper() const { return m_upper; }
    int distance() const { return m_distance; }
    Collision collision() const { return m_collision; }
    void setCollision(Collision collision) { m_collision = collision; }

    // The range (a maximum below the minimum is taken as the minimum), the
    // distance cut to fit it, and the values clamped into it, the lower first.
    void setRange(int minimum, int maximum);
    // At least 0 and at most the range; the upper value moves up (else the
    // lower down) to keep it.
    void setDistance(int distance);

    // A program's setters: each value clamped at the other's limit.
    void setLower(int value);
    void setUpper(int value);
    // Both at once, in either order.
    void setValues(int first, int second);

    // A user moves one handle toward `value` under the collision rule;
    // returns the handle that now holds the value moved (the other one's
    // name, where the handles passed each other).
    Handle moveHandle(Handle handle, int value);
    // The span between the handles moved so that it starts at `lower`,
    // keeping its width, within the range.
    void moveSpan(int lower);

    int valueOf(Handle handle) const { return handle == LowerHandle ? m_lower : m_upper; }

private:
    // The place closest to `value` from which `handle` keeps the distance
    // from the other one, within the range (64 bits: no sum overflows).
    int clampedFor(Handle handle, long long value) const;

    int m_minimum = 0;
    int m_maximum = 99;
    int m_lower = 0;
    int m_upper = 99;
    int m_distance = 0;
    Collision m_collision = NoCrossing;
};

} // namespace Tessamar
