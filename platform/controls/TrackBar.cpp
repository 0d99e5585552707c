/*
 * Keeps a slider's position in range and moves it by messages, keys and wheel turns. WndProc sets
 * or reads the state without notifying the control; keys and wheel turns go through MoveTo before
 * NotifyParent, so the control's handlers find the new position in place. FOwner can become null
 * during a call into the control.
 */
#include "TrackBar.h"

#include "Application.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace Tessamar {

TTrackBar::TTrackBar(INativeWindowOwner *owner, const TCreateParams &params)
    : FOwner(owner), FStyle(params.Style), FExStyle(params.ExStyle), FClassStyle(params.WindowClass.Style)
{}

void TTrackBar::HandleInput(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: KeyPressed(static_cast<QKeyEvent *>(event)); break;
    case QEvent::KeyRelease: KeyReleased(static_cast<QKeyEvent *>(event)); break;
    case QEvent::Wheel:
        event->accept();
        if (FOwner)
            Guarded(FOwner->Sender(), [&] { StepByWheel(static_cast<QWheelEvent *>(event)->angleDelta()); });
        break;
    default: event->ignore(); break;
    }
}

void TTrackBar::WndProc(TMessage &message)
{
    const auto lParam = static_cast<int>(message.LParam);
    switch (message.Msg) {
    case TBM_GETPOS: message.Result = FPosition; break;
    case TBM_SETPOS:
        FPosition = lParam;
        KeepPositionInRange();
        message.Result = 0;
        break;
    case TBM_SETRANGEMIN:
        FMin = lParam;
        KeepPositionInRange();
        message.Result = 0;
        break;
    case TBM_SETRANGEMAX:
        FMax = lParam;
        KeepPositionInRange();
        message.Result = 0;
        break;
    case TBM_SETTICFREQ:
        FTicFrequency = static_cast<int>(message.WParam);
        message.Result = 0;
        break;
    case TBM_SETPAGESIZE:
        // The answer is the page size being replaced, so it is read before the new one is stored.
        message.Result = FPageSize;
        FPageSize = lParam;
        break;
    default: message.Result = 0; break;
    }
}

void TTrackBar::KeepPositionInRange()
{
    if (FPosition < FMin)
        FPosition = FMin;
    // The two ends arrive in separate messages, so the minimum can pass the maximum for a while.
    // Going from 0..10 to 20..30, minimum first, lifts position 5 to 20, and the old maximum 10
    // must not pull it back.
    if (FPosition > FMax && FMax >= FMin)
        FPosition = FMax;
}

void TTrackBar::MoveTo(std::int64_t position)
{
    // std::clamp needs a lower bound no greater than the upper one; an inverted range gives FMin.
    // The 64-bit argument keeps a page step near the limits of int from overflowing.
    FPosition = static_cast<int>(std::clamp<std::int64_t>(position, FMin, std::max(FMin, FMax)));
}

// Returns the scroll code even when the position already stood at the end, so the control is still
// notified; -1 means the key moves nothing.
int TTrackBar::StepByKey(int key)
{
    std::int64_t position = FPosition;
    int code = -1;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        position -= 1;
        code = TB_LINEUP;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        position += 1;
        code = TB_LINEDOWN;
        break;
    case Qt::Key_PageUp:
        position -= FPageSize;
        code = TB_PAGEUP;
        break;
    case Qt::Key_PageDown:
        position += FPageSize;
        code = TB_PAGEDOWN;
        break;
    case Qt::Key_Home:
        position = FMin;
        code = TB_TOP;
        break;
    case Qt::Key_End:
        position = FMax;
        code = TB_BOTTOM;
        break;
    default: return -1;
    }
    MoveTo(position);
    return code;
}

void TTrackBar::NotifyParent(int scrollCode)
{
    if (FOwner)
        FOwner->ScrollNotified((FStyle & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL, scrollCode);
}

// The control's handlers run from here and may destroy the control: this
// window then outlives it (detached), and every step checks that the control
// is still there.
void TTrackBar::KeyPressed(QKeyEvent *event)
{
    if (!FOwner)
        return;
    Guarded(FOwner->Sender(), [&] {
        int key = event->key();
        FOwner->KeyDown(key, ShiftStateOf(event->modifiers()));
        // A handler that sets the key to 0 stops both the step and the character.
        if (!FOwner || key == 0)
            return;
        const int code = StepByKey(key);
        if (code >= 0)
            NotifyParent(code);
        else
            event->ignore();
        if (FOwner && !event->text().isEmpty()) {
            QChar character = event->text().front();
            FOwner->KeyPress(character);
        }
    });
}

void TTrackBar::KeyReleased(QKeyEvent *event)
{
    event->ignore();
    if (!FOwner)
        return;
    Guarded(FOwner->Sender(), [&] {
        int key = event->key();
        FOwner->KeyUp(key, ShiftStateOf(event->modifiers()));
    });
}

void TTrackBar::StepByWheel(QPoint angleDelta)
{
    constexpr int Notch = 120;
    // In 64 bits: deltas near the limits of int add up without overflow.
    FWheelRemainder += angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    // Division truncates toward zero, so part turns add up in either direction: from a remainder
    // of 0, deltas of 80 and 80 give one notch and leave 40.
    const std::int64_t notches = FWheelRemainder / Notch;
    if (notches == 0)
        return;
    FWheelRemainder -= notches * Notch;
    MoveTo(std::int64_t{FPosition} - notches);
    // One notification covers all the notches of the event.
    NotifyParent(notches > 0 ? TB_LINEUP : TB_LINEDOWN);
}

} // namespace Tessamar
