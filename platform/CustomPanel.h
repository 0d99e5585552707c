#pragma once
// A panel control: a windowed control (see TWinControl) with the published
// properties of a panel: pointer shape, hint, popup menu, bevels and the
// rest that a stored description may set.

#include "TessamarPlatformExport.h"
#include "Cursor.h"
#include "WinControl.h"

#include <QMenu>
#include <QPointer>

namespace Tessamar {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TESSAMAR_PLATFORM_EXPORT TCustomPanel : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TCustomPanel(QWidget *owner = nullptr);

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    // The hint is the widget's tool tip: SetHint sets toolTip(), and
    // QWidget::setToolTip sets the hint and, as Qt's tool tips show, turns
    // ShowHint on (a hint set by SetHint shows as ShowHint says).
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &value);
    // The hint shows when ShowHint is true; with ParentShowHint the parent decides.
    bool ShowHint() const;
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    // Shown on a right click (or the context-menu key) over the control.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { FBevelInner = value; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { FBevelOuter = value; }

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
