#pragma once
// A top-level window whose children come from a stored description.

#include "Drag.h"
#include "TessamarExport.h"

#include <QWidget>

namespace Tessamar {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable };
enum TPosition { poDesigned, poScreenCenter };

class TESSAMAR_EXPORT TForm : public QWidget, public TDragControl
{
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TForm(QWidget *owner = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &value) { setWindowTitle(value); }
    void SetClientWidth(int value) { resize(value, height()); }
    void SetClientHeight(int value) { resize(width(), value); }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value) { FBorderStyle = value; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    void SetColor(const QColor &value);
    // Whether children that follow their parent show their hints.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }

    // Everything a stored description can set on a window, to put back
    // after a description that failed.
    struct TState {
        QString Caption;
        QPoint Place;
        QSize Size;
        bool OwnPalette = false;
        QPalette Palette;
        bool FillsBackground = false;
        bool OwnFont = false;
        QFont Font;
        TFormBorderStyle BorderStyle = bsSizeable;
        TPosition Position = poDesigned;
        bool ShowHint = false;
    };
    TState State() const;
    void SetState(const TState &state);

    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;

protected:
    // A left press begins the automatic drag, then goes on as usual.
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    bool FShowHint = false;
    bool FPlaced = false;
};

} // namespace Tessamar
