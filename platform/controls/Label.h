#pragma once
/// \file
/// A text label. With AutoSize (the default) it sizes itself to its text,
/// growing to the right from where it stands.

#include "Drag.h"
#include "TessamarExport.h"

#include <QLabel>

namespace Tessamar {

/// How a label's text lies within it.
enum TAlignment {
    taLeftJustify,  ///< at the left (the default)
    taRightJustify, ///< at the right
    taCenter        ///< in the middle
};

/// A text label, as stored window descriptions hold them. With AutoSize (the
/// default) it sizes itself to its text, growing to the right from where it
/// stands.
class TESSAMAR_EXPORT TLabel : public QLabel, public TDragControl
{
    Q_OBJECT

public:
    /// An empty label, a child of `owner` when one is given.
    explicit TLabel(QWidget *owner = nullptr);

    /// The label's text; with AutoSize the label fits it.
    ///@{
    QString Caption() const { return text(); }
    void SetCaption(const QString &value);
    ///@}
    /// Whether the label sizes itself to its text.
    ///@{
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    ///@}
    /// How the text lies within the label.
    ///@{
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    ///@}
    /// False once the label has a font of its own.
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }

    /// With AutoSize, fits the label to its text.
    void AdjustSize();

    /// The label's part in dragging (see TDragControl).
    ///@{
    QPoint DragPointOf(const QPoint &global) const override;
    QObject *DragSelf() const override;
    QWidget *DragWidget() const override;
    ///@}

protected:
    /// A left press begins the automatic drag, then goes on as usual.
    void mousePressEvent(QMouseEvent *event) override;
    /// A new font measures the text again (with AutoSize).
    void changeEvent(QEvent *event) override;

private:
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
};

} // namespace Tessamar
