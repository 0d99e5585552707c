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

/// The cut of a panel's bevel.
enum TBevelCut {
    bvNone,    ///< no bevel
    bvLowered, ///< sunk into the surface
    bvRaised   ///< raised from it
};

/// A windowed panel with the published properties that stored descriptions
/// set on panels: the pointer, the hint, the pop-up menu, the tag, the help
/// context and the bevels. TSlideBar is one.
class TESSAMAR_EXPORT TCustomPanel : public TWinControl
{
    Q_OBJECT
    /// Whether the panel's hint shows (see ParentShowHint).
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    /// A panel, a child of `owner` when one is given.
    explicit TCustomPanel(QWidget *owner = nullptr);

    /// The pointer's shape over the panel.
    ///@{
    TCursor Cursor() const;
    void SetCursor(TCursor value);
    ///@}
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
    ///@}
    /// Whether the panel takes its parent's three-dimensional look (kept and
    /// stored; Qt's styles draw every control alike).
    ///@{
    bool ParentCtl3D() const;
    void SetParentCtl3D(bool value);
    ///@}
    /// A number of the program's own, kept with the panel.
    ///@{
    int Tag() const;
    void SetTag(int value);
    ///@}
    /// The help topic of the panel, kept for the program's help.
    ///@{
    int HelpContext() const;
    void SetHelpContext(int value);
    ///@}
    /// The inner and outer bevels (kept and stored).
    ///@{
    TBevelCut BevelInner() const;
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const;
    void SetBevelOuter(TBevelCut value);
    ///@}

protected:
    /// Shows the hint on Qt's tool tip event, as ShowHint says.
    bool event(QEvent *event) override;
    /// Shows PopupMenu.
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
