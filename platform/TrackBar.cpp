#include "TrackBar.h"

#include "Application.h"
#include "CustomPanel.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdint>

TTrackBar::TTrackBar(TCustomPanel *control, const TCreateParams &params)
    : QSlider((params.Style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, control)
    , FControl(control)
    , FStyle(params.Style)
    , FExStyle(params.ExStyle)
    , FClassStyle(params.WindowClass.Style)
{
    setRange(0, 100);
    setPageStep(FPageSize);
    setTickInterval(FTicFrequency);
    setFocusPolicy((FStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    setEnabled((FStyle & WS_DISABLED) == 0);
}

void TTrackBar::WndProc(TMessage &message)
{
    const auto lParam = static_cast<int>(message.LParam);
    switch (message.Msg) {
    case TBM_GETPOS:
        message.Result = value();
        break;
    case TBM_SETPOS:
        setValue(lParam);
        message.Result = 0;
        break;
    case TBM_SETRANGEMIN:
        setMinimum(lParam);
        message.Result = 0;
        break;
    case TBM_SETRANGEMAX:
        setMaximum(lParam);
        message.Result = 0;
        break;
    case TBM_SETTICFREQ:
        FTicFrequency = static_cast<int>(message.WParam);
        setTickInterval(std::max(FTicFrequency, 0));
        message.Result = 0;
        break;
    case TBM_SETPAGESIZE:
        message.Result = FPageSize;
        FPageSize = lParam;
        // Qt keeps only the magnitude; the real page size stays in FPageSize.
        setPageStep(FPageSize);
        break;
    default:
        message.Result = 0;
        break;
    }
}

int TTrackBar::StepByKey(int key)
{
    std::int64_t position = value();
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
        position = minimum();
        code = TB_TOP;
        break;
    case Qt::Key_End:
        position = maximum();
        code = TB_BOTTOM;
        break;
    default:
        return -1;
    }
    setValue(static_cast<int>(std::clamp<std::int64_t>(position, minimum(), maximum())));
    return code;
}

void TTrackBar::NotifyParent(int scrollCode)
{
    const UINT notification = (FStyle & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    FControl->Perform(CN_BASE + notification, static_cast<WPARAM>(scrollCode & 0xFFFF),
                      reinterpret_cast<LPARAM>(static_cast<HWND>(this)));
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    Guarded(FControl, [&] {
        int key = event->key();
        FControl->DoKeyDown(key, ShiftStateOf(event->modifiers()));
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
    event->ignore();
}
