#pragma once
// A text label. With AutoSize (the default) it sizes itself to its text,
// growing to the right from where it stands.

#include "Drag.h"
#include "TessamarExport.h"

#include <QLabel>

namespace Tessamar {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TESSAMAR_EXPORT TLabel : public QLabel, public TDragControl
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *owner = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // False once the label has a font of its own.
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }

    // With AutoSize, fits the label to its text.
    void AdjustSize();

    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;

protected:
    // A left press begins the automatic drag, then goes on as usual.
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
};

} // namespace Tessamar
