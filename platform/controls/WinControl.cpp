#include "WinControl.h"

#include "Application.h"
#include "ClassName.h"
#include "Exceptions.h"
#include "TabChain.h"
#include "Windowless.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace Tessamar {

namespace {
// A new control's size before anything places it.
constexpr int InitialWidth = 185;
constexpr int InitialHeight = 41;

// Numbers the controls in the order they are made.
std::uint64_t NextSerial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}

// Focus changes not told yet, in the order they happened. Qt goes on using
// a widget after telling it of a focus change, so OnEnter and OnExit run
// afterwards: from a posted call, or when SetFocus returns.
struct TFocusNotice {
    QPointer<TWinControl> Control;
    bool Entered;
};

std::vector<TFocusNotice> &PendingNotices()
{
    static std::vector<TFocusNotice> notices;
    return notices;
}

bool FlushPosted = false;
int SettingFocus = 0;
} // namespace

TWinControl::TWinControl(QWidget *owner) : QWidget(owner), FSerial(NextSerial())
{
    setGeometry(0, 0, InitialWidth, InitialHeight);
    setFocusPolicy(Qt::NoFocus);
    // A new control goes to the end of its parent's Tab order.
    if (owner) {
        FTabChain = TTabChain::Of(owner);
        FTabOrder = FTabChain->Join(this);
    }
}

TWinControl::~TWinControl()
{
    // The windowless controls go while the control is still whole.
    for (IWindowlessControl *control : std::exchange(FWindowless, {}))
        delete control;
    DestroyHandle();
    if (FTabChain)
        FTabChain->Leave(this);
}

void TWinControl::Loaded()
{
    FComponentState &= ~static_cast<TComponentState>(csLoading);
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // Beyond what Qt can place, rectangles overflow.
    left = std::clamp(left, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    top = std::clamp(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    width = std::clamp(width, 0, QWIDGETSIZE_MAX);
    height = std::clamp(height, 0, QWIDGETSIZE_MAX);
    if (geometry() == QRect(left, top, width, height))
        return;
    {
        // One placement, one layout: the separate move and resize events that
        // setGeometry sends are not placements of their own.
        const QScopedValueRollback<bool> placing(FPlacing, true);
        setGeometry(left, top, width, height);
    }
    if (FHandle)
        WindowPosChanged();
}

void TWinControl::SetTabStop(bool value)
{
    FTabStop = value;
    UpdateFocusPolicy();
}

void TWinControl::SetFocusedByClick(bool value)
{
    FFocusedByClick = value;
    UpdateFocusPolicy();
}

void TWinControl::UpdateFocusPolicy()
{
    // A Tab stop stands in Qt's focus chain, so that Tab and
    // QWidget::setTabOrder take it; a control that a press focuses says so,
    // and Qt gives it the focus as the press arrives.
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (FTabStop)
        policy = FFocusedByClick ? Qt::StrongFocus : Qt::TabFocus;
    else if (FFocusedByClick)
        policy = Qt::ClickFocus;
    setFocusPolicy(policy);
}

void TWinControl::SetTabOrder(int value)
{
    const int old = FTabOrder;
    FTabOrder = value;
    if (FTabChain)
        FTabChain->Reorder(this, old);
}

HWND TWinControl::Handle()
{
    if (!FHandle)
        CreateWnd();
    return FHandle;
}

void TWinControl::RecreateWnd()
{
    if (!FHandle)
        return;
    DestroyHandle();
    if (!isVisible())
        return;
    CreateWnd();
    WindowPosChanged();
}

void TWinControl::SetFocus()
{
    if (!isVisible() || !isEnabled())
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    Handle();
    {
        const QScopedValueRollback<int> setting(SettingFocus, SettingFocus + 1);
        setFocus(Qt::MouseFocusReason);
    }
    // The focus has moved: its handlers run now, in order, and may destroy
    // this control.
    if (SettingFocus == 0)
        TellFocusChanges();
}

void TWinControl::TellFocusChanges()
{
    while (!PendingNotices().empty()) {
        const TFocusNotice notice = PendingNotices().front();
        PendingNotices().erase(PendingNotices().begin());
        TWinControl *control = notice.Control;
        if (!control)
            continue;
        // A copy: the handler may destroy the control, and its events with it.
        const auto handler = notice.Entered ? control->OnEnter : control->OnExit;
        if (handler)
            Guarded(control, [&] { handler(control); });
    }
}

void TWinControl::FocusChanged(QFocusEvent *event, bool entered)
{
    // The window coming and going, or a popup, moves no focus between controls.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    PendingNotices().push_back({this, entered});
    if (SettingFocus > 0 || FlushPosted)
        return;
    FlushPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            FlushPosted = false;
            TellFocusChanges();
        },
        Qt::QueuedConnection);
}

void TWinControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    FocusChanged(event, true);
}

void TWinControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    FocusChanged(event, false);
}

LRESULT TWinControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TWinControl::MessageReceived(const TMessage &message)
{
    if (FMessageObserver)
        FMessageObserver(message);
}

void TWinControl::ScrollNotified(UINT notification, int scrollCode)
{
    Perform(CN_BASE + notification, static_cast<WPARAM>(scrollCode & 0xFFFF), reinterpret_cast<LPARAM>(FHandle));
}

void TWinControl::KeyDown(int &key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(QChar &key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::KeyUp(int &key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::ToNativeWindow(QEvent *event)
{
    // The window's handling runs the control's handlers, which may destroy
    // the control: nothing of it is touched afterwards.
    if (FHandle)
        FHandle->Input(event);
    else
        event->ignore();
}

void TWinControl::keyPressEvent(QKeyEvent *event)
{
    ToNativeWindow(event);
}

void TWinControl::keyReleaseEvent(QKeyEvent *event)
{
    ToNativeWindow(event);
}

void TWinControl::wheelEvent(QWheelEvent *event)
{
    // The wheel moves the control only while it has the keyboard focus, as
    // the keys do; otherwise the turn goes on to whatever lies behind.
    if (hasFocus())
        ToNativeWindow(event);
    else
        event->ignore();
}

void TWinControl::CreateParams(TCreateParams &params)
{
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (FControlStyle & csAcceptsControls) {
        params.Style |= WS_CLIPCHILDREN;
        params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    if (FTabStop)
        params.Style |= WS_TABSTOP;
    if (testAttribute(Qt::WA_ForceDisabled))
        params.Style |= WS_DISABLED;
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    params.WndParent = parentWidget();
    params.WinClassName = StoredClassName(metaObject());
    params.WindowClass.ClassName = params.WinClassName;
    params.WindowClass.Style = CS_VREDRAW | CS_HREDRAW;
}

void TWinControl::CreateSubClass(TCreateParams &params, const QString &className)
{
    TWindowClass found;
    if (!GetClassInfo(className, found))
        return;
    constexpr std::uint32_t dropped = CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS;
    params.WindowClass.Style = (found.Style & ~dropped) | CS_VREDRAW | CS_HREDRAW;
    params.WindowClass.Create = found.Create;
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    INativeWindowOwner *owner = this;
    INativeWindow *window =
        params.WindowClass.Create ? params.WindowClass.Create(owner, params) : new TPlainWindow(owner);
    if (!window)
        throw EOutOfResources(QStringLiteral("Error creating window class %1").arg(params.WinClassName));
    FHandle = window;
    // A showing control is laid out by the placement that follows.
    if (!isVisible())
        AlignControls();
}

void TWinControl::DestroyHandle()
{
    // A window handling input for this control (its handlers destroyed the
    // control, or rebuilt the window) goes once that input is handled.
    INativeWindow::Release(std::exchange(FHandle, nullptr));
}

void TWinControl::WndProc(TMessage &message)
{
    switch (message.Msg) {
    case CN_HSCROLL: {
        TWMScroll scroll(message);
        CNHScroll(scroll);
        break;
    }
    case CN_VSCROLL: {
        TWMScroll scroll(message);
        CNVScroll(scroll);
        break;
    }
    default: DefaultHandler(message); break;
    }
}

void TWinControl::DefaultHandler(TMessage &message)
{
    if (FHandle)
        FHandle->CallWindowProc(message);
}

void TWinControl::CNHScroll(TWMScroll &message)
{
    DefaultHandler(message.Message);
}

void TWinControl::CNVScroll(TWMScroll &message)
{
    DefaultHandler(message.Message);
}

void TWinControl::Resize() {}

void TWinControl::AddWindowless(IWindowlessControl *control)
{
    FWindowless.push_back(control);
    // Moves without a button held reach windowless controls too.
    setMouseTracking(true);
    update(control->BoundsRect());
}

void TWinControl::RemoveWindowless(IWindowlessControl *control)
{
    const auto found = std::find(FWindowless.begin(), FWindowless.end(), control);
    if (found == FWindowless.end())
        return;
    FWindowless.erase(found);
    if (FMouseTaker == control)
        FMouseTaker = nullptr;
    update(control->BoundsRect());
}

void TWinControl::AlignControls()
{
    const QRect client = rect();
    for (IWindowlessControl *control : FWindowless) {
        if (control->Align() == alClient)
            control->SetBounds(client.x(), client.y(), client.width(), client.height());
    }
}

void TWinControl::paintEvent(QPaintEvent *event)
{
    if (FWindowless.empty())
        return;
    QPainter painter(this);
    for (IWindowlessControl *control : FWindowless) {
        if (control->Visible() && event->region().intersects(control->BoundsRect()))
            control->Paint(painter, event->region());
    }
}

bool TWinControl::FocusNoticesTold(QEvent *event)
{
    // Qt focuses a control that a press focuses before the press reaches
    // it: OnEnter and OnExit run now, ahead of the press's own handlers, as
    // they do when the control's code focuses it.
    const bool pressing = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!pressing || !FFocusedByClick || SettingFocus > 0 || PendingNotices().empty())
        return true;
    const QPointer<TWinControl> alive(this);
    TellFocusChanges();
    return !alive.isNull();
}

bool TWinControl::MouseToWindowless(QMouseEvent *event)
{
    IWindowlessControl *taker = FMouseTaker;
    if (!taker) {
        const QPoint point = event->position().toPoint();
        for (auto control = FWindowless.rbegin(); control != FWindowless.rend() && !taker; ++control) {
            if ((*control)->Visible() && (*control)->BoundsRect().contains(point))
                taker = *control;
        }
    }
    if (!taker)
        return false;
    const bool pressing = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // A press keeps the mouse with the control that took it until every
    // button is up, wherever the pointer goes meanwhile.
    if (pressing)
        FMouseTaker = taker;
    else if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        FMouseTaker = nullptr;
    // The control's handlers may destroy this control: it is not touched after.
    return taker->MouseEvent(event);
}

bool TWinControl::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool pressing = event->type() == QEvent::MouseButtonPress;
        if (pressing)
            NotePress(mouse->globalPosition().toPoint());
        if (!FocusNoticesTold(event))
            return true;
        if (!FWindowless.empty() && MouseToWindowless(mouse))
            return true;
        // A press on the control's own surface.
        if (pressing) {
            const QPointer<TWinControl> alive(this);
            PressedOwnSurface(mouse->button());
            if (!alive)
                return true;
        }
        break;
    }
    default:
        if (event->type() == PlacedEventType()) {
            if (FHandle)
                WindowPosChanged();
            return true;
        }
        break;
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Polish:
        // A window being shown polishes itself and its children first: the
        // window made here, under a parent that is not showing yet, is laid
        // out along with it, without a layout request or a repaint of its
        // own. Qt also polishes every new widget from the event loop, shown
        // or not: that polish makes nothing.
        if (!FHandle && AboutToShow())
            Guarded(this, [this] { CreateWnd(); });
        break;
    case QEvent::Show:
        if (!FHandle)
            Guarded(this, [this] { CreateWnd(); });
        if (FHandle)
            PlacedByQt();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (FHandle && !FPlacing && isVisible())
            PlacedByQt();
        break;
    case QEvent::Hide:
        for (IWindowlessControl *control : FWindowless)
            control->HostHidden();
        if (FHandle && isHidden())
            PlacedByQt();
        break;
    case QEvent::Leave:
        for (IWindowlessControl *control : FWindowless)
            control->HostLeft();
        break;
    case QEvent::ZOrderChange:
        if (FHandle)
            PlacedByQt();
        break;
    default: break;
    }
    return handled;
}

bool TWinControl::AboutToShow() const
{
    // Showing a top-level window creates its native window before it polishes
    // the window's children; a window that was never shown has none. This
    // control shows with it unless it or a parent below it is hidden.
    const QWidget *top = window();
    return !isVisible() && top->testAttribute(Qt::WA_WState_Created) && !top->isVisible() && isVisibleTo(top);
}

QEvent::Type TWinControl::PlacedEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TWinControl::PlacedByQt()
{
    // Qt goes on working on this widget after the event that told of the
    // placement (a show, a hide, a geometry change made by Qt), so a handler
    // must not destroy the control from inside it. When the layout would run
    // the program's code it follows right after, from a posted event, where
    // the control may be destroyed safely; otherwise it runs at once.
    if (PlacementCallsOut())
        QCoreApplication::postEvent(this, new QEvent(PlacedEventType()));
    else
        WindowPosChanged();
}

void TWinControl::WindowPosChanged()
{
    Guarded(this, [this] {
        AlignControls();
        if (!(FComponentState & csLoading))
            Resize();
    });
}

TComponentState TWinControl::ComponentState() const
{
    return FComponentState;
}

void TWinControl::BeginLoading()
{
    FComponentState |= csLoading;
}

TControlStyle TWinControl::ControlStyle() const
{
    return FControlStyle;
}

void TWinControl::SetControlStyle(TControlStyle style)
{
    FControlStyle = style;
}

QRect TWinControl::BoundsRect() const
{
    return geometry();
}

bool TWinControl::Enabled() const
{
    return isEnabled();
}

void TWinControl::SetEnabled(bool value)
{
    setEnabled(value);
}

bool TWinControl::Visible() const
{
    return !isHidden();
}

void TWinControl::SetVisible(bool value)
{
    setVisible(value);
}

bool TWinControl::TabStop() const
{
    return FTabStop;
}

int TWinControl::TabOrder() const
{
    return FTabOrder;
}

std::uint64_t TWinControl::Serial() const
{
    return FSerial;
}

bool TWinControl::HandleAllocated() const
{
    return FHandle != nullptr;
}

void TWinControl::SetMessageObserver(TMessageObserver observer)
{
    FMessageObserver = std::move(observer);
}

bool TWinControl::PlacementCallsOut() const
{
    return false;
}

QObject *TWinControl::Sender()
{
    return this;
}

QPoint TWinControl::DragPointOf(const QPoint &global) const
{
    return mapFromGlobal(global);
}

QObject *TWinControl::DragSelf() const
{
    return const_cast<TWinControl *>(this);
}

QWidget *TWinControl::DragWidget() const
{
    return const_cast<TWinControl *>(this);
}

TDragControl *TWinControl::DragTargetAt(QPoint point) const
{
    for (auto control = FWindowless.rbegin(); control != FWindowless.rend(); ++control) {
        if ((*control)->Visible() && (*control)->BoundsRect().contains(point))
            return (*control)->DragTargetAt(point);
    }
    return nullptr;
}

void TWinControl::CancelMouseCapture()
{
    IWindowlessControl *taker = std::exchange(FMouseTaker, nullptr);
    if (taker)
        taker->MouseCaptureLost();
}

} // namespace Tessamar
