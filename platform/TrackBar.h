#pragma once
// The native trackbar: the smallest widget that takes the focus, holds a
// position within a range, moves it by keys, and tells its control after
// every key-driven move. It is never seen (the control covers it, and it
// draws nothing) and never takes the mouse. The control it belongs to is what
// assistive technology sees.

#include "NativeWindow.h"
#include "WindowClass.h"

#include <QWidget>

class TTrackBar : public QWidget, public INativeWindow
{
    Q_OBJECT

public:
    TTrackBar(QWidget *parent, INativeWindowOwner *owner, const TCreateParams &params);

    QWidget *Widget() override { return this; }
    INativeWindowOwner *Owner() const override { return FOwner; }
    bool Dispatching() const override { return FDispatching > 0; }
    void Detach() override { FOwner = nullptr; }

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

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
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
    int FWheelRemainder = 0;
    int FDispatching = 0;
};
