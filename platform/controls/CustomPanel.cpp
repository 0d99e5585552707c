/*
 * Keeps a panel's published properties and decides when its hint and popup menu appear. The hint
 * text lives in the widget's tool tip, so a change made through Qt arrives in event(), which also
 * asks ShowHint() each time a tip is about to show.
 */
#include "CustomPanel.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QVariant>

namespace Tessamar {

TCustomPanel::TCustomPanel(QWidget *owner) : TWinControl(owner)
{
    ApplyCursor(this, FCursor);
}

void TCustomPanel::SetCursor(TCursor value)
{
    FCursor = value;
    ApplyCursor(this, value);
}

void TCustomPanel::SetHint(const QString &value)
{
    // setToolTip sends ToolTipChange before it returns; with this flag up, event() leaves ShowHint
    // as it is.
    const QScopedValueRollback<bool> setting(FSettingHint, true);
    setToolTip(value);
}

bool TCustomPanel::ShowHint() const
{
    if (FParentShowHint) {
        // A parent without a ShowHint property yields an invalid variant, which reads as false.
        const QWidget *parent = parentWidget();
        return parent && parent->property("ShowHint").toBool();
    }
    return FShowHint;
}

void TCustomPanel::SetShowHint(bool value)
{
    FShowHint = value;
    // An own value ends following the parent, even when both agree.
    FParentShowHint = false;
}

void TCustomPanel::SetParentShowHint(bool value)
{
    if (value == FParentShowHint)
        return;
    // Leaving the parent's choice keeps what it was showing.
    if (!value)
        FShowHint = ShowHint();
    // Changed last, because ShowHint() above needs the old flag to read the parent's value.
    FParentShowHint = value;
}

bool TCustomPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange && !FSettingHint && !toolTip().isEmpty())
        SetShowHint(true);
    if (event->type() != QEvent::ToolTip)
        return TWinControl::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    if (ShowHint() && !toolTip().isEmpty()) {
        QToolTip::showText(help->globalPos(), toolTip(), this);
        return true;
    }
    QToolTip::hideText();
    // Ignored although handled, so that Qt offers the request to the parent widget.
    event->ignore();
    return true;
}

void TCustomPanel::contextMenuEvent(QContextMenuEvent *event)
{
    // FPopupMenu is a QPointer, so a deleted menu counts as none; the ignored event then goes on
    // to the parent.
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

TCursor TCustomPanel::Cursor() const
{
    return FCursor;
}

QString TCustomPanel::Hint() const
{
    return toolTip();
}

bool TCustomPanel::ParentShowHint() const
{
    return FParentShowHint;
}

QMenu *TCustomPanel::PopupMenu() const
{
    return FPopupMenu;
}

void TCustomPanel::SetPopupMenu(QMenu *menu)
{
    FPopupMenu = menu;
}

bool TCustomPanel::ParentCtl3D() const
{
    return FParentCtl3D;
}

void TCustomPanel::SetParentCtl3D(bool value)
{
    FParentCtl3D = value;
}

int TCustomPanel::Tag() const
{
    return FTag;
}

void TCustomPanel::SetTag(int value)
{
    FTag = value;
}

int TCustomPanel::HelpContext() const
{
    return FHelpContext;
}

void TCustomPanel::SetHelpContext(int value)
{
    FHelpContext = value;
}

TBevelCut TCustomPanel::BevelInner() const
{
    return FBevelInner;
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    FBevelInner = value;
}

TBevelCut TCustomPanel::BevelOuter() const
{
    return FBevelOuter;
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
}

} // namespace Tessamar
