/*
 * Holds a position within a range and changes it on messages, keys and wheel turns. Messages set
 * the state silently, while a key or wheel step goes through MoveTo and is then reported to the
 * control by NotifyParent. The event handlers call the control inside Guarded, so an exception
 * thrown there ends at the application's error handler and not in Qt's event dispatch.
 */
#include "TrackBar.h"

#include "Application.h"
#include "CustomPanel.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

TTrackBar::TTrackBar(TCustomPanel *control, const TCreateParams &params)
    : QSlider((params.Style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, control)
    , FControl(control)
    , FStyle(params.Style)
    , FExStyle(params.ExStyle)
    , FClassStyle(params.WindowClass.Style)
{
    // Without WS_TABSTOP the Tab key passes this window by, but it can still be given the focus in
    // other ways.
    setFocusPolicy((FStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    setEnabled((FStyle & WS_DISABLED) == 0);
}

void TTrackBar::WndProc(TMessage &message)
{
    const auto lParam = static_cast<int>(message.LParam);
    switch (message.Msg) {
    case TBM_GETPOS:
        message.Result = FPosition;
        break;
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
        // The message answers with the previous page size, so it must be read before the new one
        // is stored.
        message.Result = FPageSize;
        FPageSize = lParam;
        break;
    default:
        message.Result = 0;
        break;
    }
}

void TTrackBar::KeepPositionInRange()
{
    if (FPosition < FMin)
        FPosition = FMin;
    // The two ends arrive in separate messages, so the range can be upside down in between. With a
    // minimum of 200 and a maximum still at 100, the position goes to 200 and stays there until
    // the new maximum comes.
    if (FPosition > FMax && FMax >= FMin)
        FPosition = FMax;
}

void TTrackBar::MoveTo(std::int64_t position)
{
    // The 64-bit argument lets callers add a step or page to any int without overflow. The inner
    // max is needed because std::clamp requires that its lower bound not exceed the upper.
    FPosition = static_cast<int>(std::clamp<std::int64_t>(position, FMin, std::max(FMin, FMax)));
}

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
    default:
        return -1;
    }
    // The code is returned even when the limit stops the move: Right at 100 of 100 leaves the
    // position alone and still notifies the control.
    MoveTo(position);
    return code;
}

void TTrackBar::NotifyParent(int scrollCode)
{
    const UINT notification = (FStyle & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The control receives the reflected message directly. It carries the scroll code and this
    // window but not the position.
    FControl->Perform(CN_BASE + notification, static_cast<WPARAM>(scrollCode & 0xFFFF),
                      reinterpret_cast<LPARAM>(static_cast<HWND>(this)));
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    Guarded(FControl, [&] {
        int key = event->key();
        FControl->DoKeyDown(key, ShiftStateOf(event->modifiers()));
        // The control's handler can consume the key by setting it to 0; then there is no step, no
        // notification and no key press. Another value replaces the key for the step below.
        if (key == 0) {
            event->accept();
            return;
        }
        const int code = StepByKey(key);
        if (code >= 0) {
            event->accept();
            NotifyParent(code);
        } else {
            event->ignore();
        }
        if (!event->text().isEmpty()) {
            QChar character = event->text().front();
            FControl->DoKeyPress(character);
        }
    });
}

void TTrackBar::keyReleaseEvent(QKeyEvent *event)
{
    Guarded(FControl, [&] {
        int key = event->key();
        FControl->DoKeyUp(key, ShiftStateOf(event->modifiers()));
    });
    event->ignore();
}

void TTrackBar::focusInEvent(QFocusEvent *event)
{
    QSlider::focusInEvent(event);
    // Switching windows or closing a popup returns the focus to where it was, which does not count
    // as entering the control; focusOutEvent leaves out the same cases.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Guarded(FControl, [&] { FControl->DoEnter(); });
}

void TTrackBar::focusOutEvent(QFocusEvent *event)
{
    QSlider::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Guarded(FControl, [&] { FControl->DoExit(); });
}

// The trackbar lies under the control's face and takes no pointer input.
void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void TTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void TTrackBar::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        // An ignored wheel event goes on to the parent widget, so a surrounding scroll area can
        // still scroll.
        event->ignore();
        return;
    }
    Guarded(FControl, [&] { StepByWheel(event->angleDelta()); });
    event->accept();
}

void TTrackBar::StepByWheel(QPoint angleDelta)
{
    constexpr int Notch = 120;
    // Fine-grained wheels send fractions of a notch, so these are summed: three turns of 50 make
    // 150, which is one step with 30 kept for later. A turn of 240 moves two steps but sends one
    // notification.
    FWheelRemainder += angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    const int notches = FWheelRemainder / Notch;
    if (notches == 0)
        return;
    FWheelRemainder -= notches * Notch;
    MoveTo(std::int64_t{FPosition} - notches);
    NotifyParent(notches > 0 ? TB_LINEUP : TB_LINEDOWN);
}
