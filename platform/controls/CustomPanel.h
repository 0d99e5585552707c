#pragma once
/// \file
/// A panel control: a windowed control (see TWinControl) with the published
/// properties of a panel: pointer shape, hint, popup menu, bevels and the
/// rest that a stored description may set.

#include "TessamarExport.h"
#include "Cursor.h"
#include "WinControl.h"

#include <QMenu>
#include <QPointer>

namespace Tessamar {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TESSAMAR_EXPORT TCustomPanel : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TCustomPanel(QWidget *owner = nullptr);

    TCursor Cursor() const;
    void SetCursor(TCursor value);
    /// The hint is the widget's tool tip: SetHint sets toolTip(), and
    /// QWidget::setToolTip sets the hint and, as Qt's tool tips show, turns
    /// ShowHint on (a hint set by SetHint shows as ShowHint says).
    ///@{
    QString Hint() const;
    void SetHint(const QString &value);
    ///@}
    /// The hint shows when ShowHint is true; with ParentShowHint the parent decides.
    ///@{
    bool ShowHint() const;
    void SetShowHint(bool value);
    bool ParentShowHint() const;
    void SetParentShowHint(bool value);
    ///@}
    /// Shown on a right click (or the context-menu key) over the control.
    ///@{
    QMenu *PopupMenu() const;
    void SetPopupMenu(QMenu *menu);
    bool ParentCtl3D() const;
    void SetParentCtl3D(bool value);
    int Tag() const;
    void SetTag(int value);
    int HelpContext() const;
    void SetHelpContext(int value);
    TBevelCut BevelInner() const;
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const;
    void SetBevelOuter(TBevelCut value);
    ///@}

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<QMenu> FPopupMenu;
    TCursor FCursor = crDefault;
    int FTag = 0;
    int FHelpContext = 0;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    bool FShowHint = false;
    bool FSettingHint = false;
    bool FParentShowHint = true;
    bool FParentCtl3D = true;
};

} // namespace Tessamar
