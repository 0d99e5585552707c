#include "CustomPanel.h"

#include "Align.h"
#include "Application.h"
#include "Exceptions.h"
#include "NativeWindow.h"
#include "TabChain.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QVariant>

#include <algorithm>

namespace {
// A new panel's size before anything places it.
constexpr int InitialWidth = 185;
constexpr int InitialHeight = 41;

// Numbers the panels in the order they are made.
std::uint64_t NextSerial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}
} // namespace

TCustomPanel::TCustomPanel(QWidget *owner) : QWidget(owner), FSerial(NextSerial())
{
    setGeometry(0, 0, InitialWidth, InitialHeight);
    // A control that is a Tab stop stands in Qt's focus chain as one, so that
    // Tab and QWidget::setTabOrder take it; the focus itself goes on to its
    // native window, its focus proxy.
    setFocusPolicy(Qt::NoFocus);
    ApplyCursor(this, FCursor);
    // A new control goes to the end of its parent's Tab order.
    if (owner) {
        FTabChain = TTabChain::Of(owner);
        FTabOrder = FTabChain->Join(this);
    }
}

TCustomPanel::~TCustomPanel()
{
    // The native window may still hold the focus: let its going report nothing.
    OnEnter = nullptr;
    OnExit = nullptr;
    DestroyHandle();
    if (FTabChain)
        FTabChain->Leave(this);
}

void TCustomPanel::Loaded()
{
    FComponentState &= ~static_cast<TComponentState>(csLoading);
}

void TCustomPanel::SetBounds(int left, int top, int width, int height)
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

void TCustomPanel::SetEnabled(bool value)
{
    setEnabled(value);
}

void TCustomPanel::SetTabStop(bool value)
{
    FTabStop = value;
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
    if (FHandle)
        FHandle->Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TCustomPanel::SetTabOrder(int value)
{
    const int old = FTabOrder;
    FTabOrder = value;
    if (FTabChain)
        FTabChain->Reorder(this, old);
}

void TCustomPanel::SetCursor(TCursor value)
{
    FCursor = value;
    ApplyCursor(this, value);
}

void TCustomPanel::SetHint(const QString &value)
{
    FHint = value;
}

bool TCustomPanel::ShowHint() const
{
    if (FParentShowHint) {
        const QWidget *parent = parentWidget();
        return parent && parent->property("ShowHint").toBool();
    }
    return FShowHint;
}

void TCustomPanel::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
}

void TCustomPanel::SetParentShowHint(bool value)
{
    if (value == FParentShowHint)
        return;
    // Leaving the parent's choice keeps what it was showing.
    if (!value)
        FShowHint = ShowHint();
    FParentShowHint = value;
}

HWND TCustomPanel::Handle()
{
    if (!FHandle)
        CreateWnd();
    return FHandle;
}

void TCustomPanel::RecreateWnd()
{
    if (!FHandle)
        return;
    const QScopedValueRollback<bool> recreating(FRecreating, true);
    QWidget *top = window();
    const bool hadFocus = top && top->focusWidget() == FHandle->Widget();
    DestroyHandle();
    if (!isVisible())
        return;
    CreateWnd();
    // The layout runs the control's handlers, which may destroy it.
    const QPointer<TCustomPanel> alive(this);
    WindowPosChanged();
    if (alive && hadFocus && FHandle)
        FHandle->Widget()->setFocus(Qt::OtherFocusReason);
}

void TCustomPanel::SetFocus()
{
    if (!isVisible() || !isEnabled())
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    Handle()->Widget()->setFocus(Qt::MouseFocusReason);
}

LRESULT TCustomPanel::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TCustomPanel::MessageReceived(const TMessage &message)
{
    if (FMessageObserver)
        FMessageObserver(message);
}

void TCustomPanel::ScrollNotified(UINT notification, int scrollCode)
{
    Perform(CN_BASE + notification, static_cast<WPARAM>(scrollCode & 0xFFFF), reinterpret_cast<LPARAM>(FHandle));
}

void TCustomPanel::KeyDown(int &key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TCustomPanel::KeyPress(QChar &key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TCustomPanel::KeyUp(int &key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TCustomPanel::Entered()
{
    if (!FRecreating && OnEnter)
        OnEnter(this);
}

void TCustomPanel::Exited()
{
    if (!FRecreating && OnExit)
        OnExit(this);
}

void TCustomPanel::CreateParams(TCreateParams &params)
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
    params.WinClassName = QString::fromLatin1(metaObject()->className());
    params.WindowClass.ClassName = params.WinClassName;
    params.WindowClass.Style = CS_VREDRAW | CS_HREDRAW;
}

void TCustomPanel::CreateSubClass(TCreateParams &params, const QString &className)
{
    TWindowClass found;
    if (!GetClassInfo(className, found))
        return;
    constexpr std::uint32_t dropped = CS_OWNDC | CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS;
    params.WindowClass.Style = (found.Style & ~dropped) | CS_VREDRAW | CS_HREDRAW;
    params.WindowClass.Create = found.Create;
}

void TCustomPanel::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    INativeWindowOwner *owner = this;
    INativeWindow *window = params.WindowClass.Create ? params.WindowClass.Create(this, owner, params)
                                                      : new TPlainWindow(this, owner);
    if (!window)
        throw EOutOfResources(QStringLiteral("Error creating window class %1").arg(params.WinClassName));
    FHandle = window;
    QWidget *widget = window->Widget();
    widget->setGeometry(rect());
    // The native window lies under every other child: the control's face covers it.
    widget->lower();
    // In the focus chain it stands where the control stands.
    QWidget::setTabOrder(this, widget);
    setFocusProxy(widget);
    if (isVisible())
        widget->show();
    else
        AlignControls(this);
}

void TCustomPanel::WndProc(TMessage &message)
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
    default:
        DefaultHandler(message);
        break;
    }
}

void TCustomPanel::DefaultHandler(TMessage &message)
{
    if (FHandle)
        FHandle->CallWindowProc(message);
}

void TCustomPanel::CNHScroll(TWMScroll &message)
{
    DefaultHandler(message.Message);
}

void TCustomPanel::CNVScroll(TWMScroll &message)
{
    DefaultHandler(message.Message);
}

void TCustomPanel::Resize() {}

bool TCustomPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (ShowHint() && !FHint.isEmpty()) {
            QToolTip::showText(help->globalPos(), FHint, this);
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    if (event->type() == PlacedEventType()) {
        if (FHandle)
            WindowPosChanged();
        return true;
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Polish:
        // Qt polishes a control (and its parent its children) just before
        // it first becomes showing: the window made here, under a parent
        // that is not showing yet, is laid out and shown along with it,
        // without a layout request or a repaint of its own.
        if (!FHandle && !isHidden() && !isVisible())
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
        if (FHandle && isHidden())
            PlacedByQt();
        break;
    case QEvent::ZOrderChange:
        if (FHandle)
            PlacedByQt();
        break;
    default:
        break;
    }
    return handled;
}

void TCustomPanel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

void TCustomPanel::DestroyHandle()
{
    if (!FHandle)
        return;
    INativeWindow *window = FHandle;
    QWidget *widget = window->Widget();
    FHandle = nullptr;
    setFocusProxy(nullptr);
    window->Detach();
    if (!window->Dispatching()) {
        delete widget;
        return;
    }
    // A handler of this control destroyed it while the window was handling
    // an event (a key, the focus): Qt goes on using the window when the
    // handler returns, so it is taken out of the control and deleted later.
    widget->setParent(nullptr);
    widget->deleteLater();
}

QEvent::Type TCustomPanel::PlacedEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TCustomPanel::PlacedByQt()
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

void TCustomPanel::WindowPosChanged()
{
    Guarded(this, [this] {
        AlignControls(this);
        if (FHandle)
            FHandle->Widget()->setGeometry(rect());
        if (!(FComponentState & csLoading))
            Resize();
    });
}
