#pragma once
/// \file
/// The bounds accessors of a control, written once for every kind of control
/// over two members of the control itself: BoundsRect(), its place in its
/// parent, and SetBounds(left, top, width, height), which places it.

#include <QRect>

namespace Tessamar {

template<typename Control>
class TBounds
{
public:
    int Left() const { return Rect().x(); }
    int Top() const { return Rect().y(); }
    int Width() const { return Rect().width(); }
    int Height() const { return Rect().height(); }
    void SetLeft(int value) { Self().SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { Self().SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { Self().SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { Self().SetBounds(Left(), Top(), Width(), value); }

protected:
    ~TBounds() = default;

private:
    QRect Rect() const { return static_cast<const Control *>(this)->BoundsRect(); }
    Control &Self() { return *static_cast<Control *>(this); }
};

} // namespace Tessamar
