#pragma once
/// \file
/// The bounds accessors of a control, written once for every kind of control
/// over two members of the control itself: BoundsRect(), its place in its
/// parent, and SetBounds(left, top, width, height), which places it.

#include <QRect>

namespace Tessamar {

/// Left, Top, Width and Height of a control, read from its BoundsRect() and
/// set through its SetBounds, one at a time.
template<typename Control>
class TBounds
{
public:
    int Left() const { return Rect().x(); }        ///< The left edge, in the parent's coordinates.
    int Top() const { return Rect().y(); }         ///< The top edge, in the parent's coordinates.
    int Width() const { return Rect().width(); }   ///< The width.
    int Height() const { return Rect().height(); } ///< The height.
    /// Moves the control to that left edge, the rest kept.
    void SetLeft(int value) { Self().SetBounds(value, Top(), Width(), Height()); }
    /// Moves the control to that top edge, the rest kept.
    void SetTop(int value) { Self().SetBounds(Left(), value, Width(), Height()); }
    /// Makes the control that wide, the rest kept.
    void SetWidth(int value) { Self().SetBounds(Left(), Top(), value, Height()); }
    /// Makes the control that high, the rest kept.
    void SetHeight(int value) { Self().SetBounds(Left(), Top(), Width(), value); }

protected:
    ~TBounds() = default;

private:
    QRect Rect() const { return static_cast<const Control *>(this)->BoundsRect(); }
    Control &Self() { return *static_cast<Control *>(this); }
};

} // namespace Tessamar
