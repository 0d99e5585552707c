#pragma once
// A plain panel: a filled rectangle that hosts other controls and keeps its
// client-aligned children the size of its client area.

#include "Align.h"
#include "CustomPanel.h"

#include <QColor>
#include <QWidget>

class TPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *owner = nullptr);

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { FBevelInner = value; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { FBevelOuter = value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor FColor;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
};
