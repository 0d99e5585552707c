#pragma once
// A plain panel: a filled rectangle that hosts other controls and keeps its
// client-aligned children the size of its client area.
//
// It also hosts image controls (TImage), which have no window of their own:
// the panel paints them in the order they were made (each above the ones
// before it) and hands them the mouse. A press goes to the topmost visible
// image under the pointer; a left press holds the mouse for that image until
// the left button is released, and every event until then goes to it, with
// coordinates relative to it. Without a hold, moves go to the image under the
// pointer. The pointer shows the shape of that image (or of the holding one).

#include "Align.h"
#include "CustomPanel.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

class TImage;

class TPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *owner = nullptr);
    ~TPanel() override;

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { FBevelInner = value; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { FBevelOuter = value; }

    // The topmost visible image at the point (panel coordinates), or null.
    TImage *ImageAt(QPoint point) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TImage;
    void AddImage(TImage *image);
    void RemoveImage(TImage *image);
    // Gives every alClient image the panel's whole client area.
    void AlignImages();
    void ImageCursorChanged(TImage *image);
    void ImageVisibilityChanged(TImage *image);

    void Press(QMouseEvent *event, TShiftState extra);
    // The image an event at the point goes to: the holding one, or the one under it.
    TImage *TargetAt(QPoint point) const;
    // The image a button event goes to, with its button; null (and the event
    // ignored) when there is none or the button is none of the three.
    TImage *ButtonTarget(QMouseEvent *event, TMouseButton &button) const;
    // Shows the pointer shape of the image that the pointer is over (or
    // that holds the mouse).
    void ShowCursorOf(TImage *image);
    // Holds the mouse for the image (null: for none) and watches, meanwhile,
    // for what takes the hold away.
    void Hold(TImage *image);
    // Delivers the left release that a lost hold never brings.
    void CancelHold();

    QColor FColor;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    std::vector<TImage *> FImages;
    QPointer<TImage> FHolder;
    bool FWatchingHold = false;
    QPointer<TImage> FShownCursor;
};
