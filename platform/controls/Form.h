#pragma once
/// \file
/// A top-level window whose children come from a stored description.

#include "Drag.h"
#include "TessamarExport.h"

#include <QWidget>

namespace Tessamar {

/// A window's border, as its stored description names it.
enum TFormBorderStyle {
    bsNone,    ///< no frame
    bsSingle,  ///< a frame of fixed size
    bsSizeable ///< a frame the user can resize (the default)
};
/// Where a window first appears.
enum TPosition {
    poDesigned,    ///< where its description places it (the default)
    poScreenCenter ///< centred on the screen
};

/// A top-level window whose children come from a stored description (see
/// ReadStoredWindow). Its own stored properties are its caption, client size,
/// colour, font, border style, position and ShowHint.
class TESSAMAR_EXPORT TForm : public QWidget, public TDragControl
{
    Q_OBJECT
    /// Whether children that follow their parent show their hints.
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    /// An empty window, a child of `owner` when one is given.
    explicit TForm(QWidget *owner = nullptr);

    /// The window's title.
    ///@{
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &value) { setWindowTitle(value); }
    ///@}
    /// The size inside the window's frame, one side at a time.
    ///@{
    void SetClientWidth(int value) { resize(value, height()); }
    void SetClientHeight(int value) { resize(width(), value); }
    ///@}
    /// The window's border.
    ///@{
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value) { FBorderStyle = value; }
    ///@}
    /// Where the window first appears.
    ///@{
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    ///@}
    /// The window's background colour.
    void SetColor(const QColor &value);
    /// Whether children that follow their parent show their hints.
    ///@{
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    ///@}

    /// Everything a stored description can set on a window, to put back
    /// after a description that failed.
    struct TState {
        QString Caption;                           ///< the title
        QPoint Place;                              ///< the place on the screen
        QSize Size;                                ///< the size
        bool OwnPalette = false;                   ///< whether the window had a palette of its own
        QPalette Palette;                          ///< that palette
        bool FillsBackground = false;              ///< whether the window filled its background
        bool OwnFont = false;                      ///< whether the window had a font of its own
        QFont Font;                                ///< that font
        TFormBorderStyle BorderStyle = bsSizeable; ///< the border
        TPosition Position = poDesigned;           ///< where it first appears
        bool ShowHint = false;                     ///< ShowHint
    };
    /// What the window's stored properties stand at now, and putting it back.
    ///@{
    TState State() const;
    void SetState(const TState &state);
    ///@}

    /// The window's part in dragging (see TDragControl).
    ///@{
    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;
    ///@}

protected:
    /// A left press begins the automatic drag, then goes on as usual.
    void mousePressEvent(QMouseEvent *event) override;
    /// The first show places the window as Position says.
    void showEvent(QShowEvent *event) override;

private:
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    bool FShowHint = false;
    bool FPlaced = false;
};

} // namespace Tessamar
