#pragma once
// The native trackbar: holds a position within a range, moves it by the keys
// and wheel turns its control hands it, and tells the control after every
// such move. It has no widget and draws nothing: the control takes the focus
// and shows the position, and is what assistive technology sees.

#include "NativeWindow.h"
#include "CommonControls.h"
#include "WindowClass.h"

#include <QPoint>

#include <cstdint>

class QKeyEvent;

namespace Tessamar {

class TTrackBar : public INativeWindow
{
public:
    TTrackBar(INativeWindowOwner *owner, const TCreateParams &params);

    INativeWindowOwner *Owner() const override { return FOwner; }

    // The styles the window was created with.
    std::uint32_t Style() const { return FStyle; }
    std::uint32_t ExStyle() const { return FExStyle; }
    std::uint32_t ClassStyle() const { return FClassStyle; }
    // The axis its keys move along, from its style.
    Qt::Orientation Orientation() const { return (FStyle & TBS_VERT) ? Qt::Vertical : Qt::Horizontal; }
    int Position() const { return FPosition; }
    int RangeMin() const { return FMin; }
    int RangeMax() const { return FMax; }
    int PageSize() const { return FPageSize; }
    int TicFrequency() const { return FTicFrequency; }

protected:
    void WndProc(TMessage &message) override;
    void HandleInput(QEvent *event) override;
    void Detach() override { FOwner = nullptr; }

private:
    void KeyPressed(QKeyEvent *event);
    void KeyReleased(QKeyEvent *event);
    // Moves the position for a navigation key; returns the scroll code, or -1
    // when the key is not one of the trackbar's.
    int StepByKey(int key);
    void KeepPositionInRange();
    // Moves the position, kept within the range.
    void MoveTo(std::int64_t position);
    // Moves the position for a turn of the mouse wheel, the way the keys
    // move it: one step towards the minimum for each notch turned away from
    // the user, towards the maximum for each notch turned back.
    void StepByWheel(QPoint angleDelta);
    // Sends the scroll notification to the parent, which reflects it to the control.
    void NotifyParent(int scrollCode);

    INativeWindowOwner *FOwner;
    std::uint32_t FStyle;
    std::uint32_t FExStyle;
    std::uint32_t FClassStyle;
    // A new trackbar's range and position.
    int FPosition = 0;
    int FMin = 0;
    int FMax = 100;
    int FPageSize = 20;
    int FTicFrequency = 1;
    std::int64_t FWheelRemainder = 0;
};

} // namespace Tessamar
