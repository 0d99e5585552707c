#include "SkinSlider.h"

#include "SkinSliderAccessible.h"
#include "ValueBubble.h"

#include <QHoverEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
// Where the skin's pictures stand in a slider: the handle and the groove,
// and what the handle's place along the groove is measured in.
struct TLayout {
    QRect Groove;
    QRect Handle;
    int Room = 0;  // pixels the handle's start moves over
    int Start = 0; // where along the slider that movement starts
};

int Along(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

int Across(Qt::Orientation orientation, QSize size)
{
    return orientation == Qt::Horizontal ? size.height() : size.width();
}

int Along(Qt::Orientation orientation, QPoint point)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

// A rectangle from its extents along and across the slider.
QRect Oriented(Qt::Orientation orientation, const QRect &within, int along, int length, int across, int thickness)
{
    return orientation == Qt::Horizontal ? QRect(within.x() + along, within.y() + across, length, thickness)
                                         : QRect(within.x() + across, within.y() + along, thickness, length);
}

// The band across the slider that the pictures share: as thick as the
// thicker picture (at most the slider), away from the side with tick marks.
int BandStart(QSlider::TickPosition ticks, int thickness, int band)
{
    switch (ticks) {
    case QSlider::TicksAbove: // also TicksLeft
        return thickness - band;
    case QSlider::TicksBelow: // also TicksRight
        return 0;
    default: return (thickness - band) / 2;
    }
}

TLayout LayOut(const QStyleOptionSlider &option, const SliderSkin &skin)
{
    const Qt::Orientation axis = option.orientation;
    const QSize handle = skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = skin.pictureSize(SliderSkin::Groove, axis);
    const int length = Along(axis, option.rect.size());
    const int thickness = Across(axis, option.rect.size());
    const int band = std::min(thickness, std::max(Across(axis, handle), Across(axis, groove)));
    const int bandStart = BandStart(static_cast<QSlider::TickPosition>(option.tickPosition), thickness, band);

    TLayout layout;
    if (!groove.isEmpty()) {
        const int grooveThickness = std::min(Across(axis, groove), band);
        layout.Groove =
            Oriented(axis, option.rect, 0, length, bandStart + (band - grooveThickness) / 2, grooveThickness);
    }
    if (!handle.isEmpty()) {
        // The handle keeps its picture's proportions when the band is thinner.
        const int handleThickness = std::min(Across(axis, handle), band);
        const int handleLength = std::max(
            1, static_cast<int>(std::lround(qreal(Along(axis, handle)) * handleThickness / Across(axis, handle))));
        layout.Room = std::max(0, length - handleLength);
        const int place = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                          layout.Room, option.upsideDown);
        layout.Handle =
            Oriented(axis, option.rect, place, handleLength, bandStart + (band - handleThickness) / 2, handleThickness);
        layout.Start = Along(axis, option.rect.topLeft());
    }
    return layout;
}
// Where a slider without a handle picture has its handle, as the style puts
// it, and what QSlider measures its movement in.
TLayout StyleLayout(const QStyleOptionSlider &option, const QSlider *slider)
{
    const QStyle *style = slider->style();
    TLayout layout;
    layout.Handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    layout.Groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const Qt::Orientation axis = option.orientation;
    layout.Start = Along(axis, layout.Groove.topLeft());
    layout.Room = std::max(0, Along(axis, layout.Groove.size()) - Along(axis, layout.Handle.size()));
    return layout;
}

TLayout DragLayout(const QStyleOptionSlider &option, const SliderSkin &skin, const QSlider *slider)
{
    return skin.hasPart(SliderSkin::Handle) ? LayOut(option, skin) : StyleLayout(option, slider);
}

bool Holds(Qt::KeyboardModifiers held, Qt::KeyboardModifiers wanted)
{
    return wanted != Qt::NoModifier && (held & wanted) == wanted;
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The style's tick marks, spaced as the handle picture's centre moves: the
// style spaces them as its own handle's centre would move, so it is given a
// rectangle in which its handle moves as the picture does.
void DrawTickMarks(QPainter &painter, const QStyleOptionSlider &option, const TLayout &layout, const QWidget *slider)
{
    if (option.tickPosition == QSlider::NoTicks)
        return;
    QStyleOptionSlider ticks = option;
    ticks.subControls = QStyle::SC_SliderTickmarks;
    painter.save();
    if (!layout.Handle.isEmpty()) {
        // Shorter or longer by the difference of the handles, and moved by
        // half of it (by the painter: styles draw marks from the rectangle's
        // size alone).
        const Qt::Orientation axis = option.orientation;
        const int styleLength = slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, slider);
        const int shift = (Along(axis, layout.Handle.size()) - styleLength) / 2;
        const int length = layout.Room + styleLength;
        if (axis == Qt::Horizontal) {
            ticks.rect.setWidth(length);
            painter.translate(shift, 0);
        } else {
            ticks.rect.setHeight(length);
            painter.translate(0, shift);
        }
    }
    slider->style()->drawComplexControl(QStyle::CC_Slider, &ticks, &painter, slider);
    painter.restore();
}
} // namespace

enum TouchKind { TouchNone, TouchOnHandle, TouchOnGroove, TouchFlicking };
// Who took the mouse press, and so gets the moves and the release: QSlider
// (the slider had no handle picture then) or the pictures. A skin changed
// mid-drag does not change it.
enum PressOwner { PressNone, PressStyle, PressPictures };

class SkinSliderPrivate
{
public:
    SliderSkin Skin;
    bool Hovered = false;  // the pointer is over the handle picture
    bool Dragging = false; // the handle picture is held
    bool Paging = false;   // a press on the groove steps by pages
    PressOwner Press = PressNone;
    int ClickOffset = 0; // along the slider, from the handle's start
    QRect DrawnHandle;   // where the last paint drew the handle

    // The feel; all of it off unless set.
    Qt::KeyboardModifiers FineModifier;
    int FineFactor = 10;
    int DefaultValue = 0;
    bool ResetOnDoubleClick = false;
    Qt::KeyboardModifiers ResetModifier;
    bool ShowsBubble = false;
    QString BubblePattern = QStringLiteral("%1");
    std::function<QString(int)> BubbleFunction;
    ValueBubble *Bubble = nullptr;
    bool BubbleSkinChanged = true; // the bubble has yet to take the skin
    int BubbleValue = 0;
    QString BubbleTextShown;
    bool SnapToTicks = false;
    int DetentValue = 0;
    int DetentPixels = 0;
    bool PixelScrolling = false;
    double PixelRemainder = 0; // of a value, from pixels scrolled
    // A drag that the slider follows itself: where the handle's start is, in
    // 1/FineFactor pixels, and where the pointer was last.
    qint64 DragUnits = 0;
    int LastAlong = 0;
    bool UserStep = false; // a key or the wheel is moving the value
    // A finger on the slider (with touchDragging).
    bool TouchDragging = false;
    TouchKind Touch = TouchNone;
    QPointF TouchStart;
    QPointF TouchStartGlobal;
    int TouchStartValue = 0;
    QPointer<QWidget> Flicked;    // the holder whose scroller a touch was handed to
    bool TouchMovedAlong = false; // the finger has moved the handle
    bool QuietStepChange = false; // the single step changes for a moment
};

SkinSlider::SkinSlider(QWidget *parent) : SkinSlider(Qt::Vertical, parent) {}

SkinSlider::SkinSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent), d(std::make_unique<SkinSliderPrivate>())
{
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractSlider::actionTriggered, this, &SkinSlider::SnapWheelStep);
    // The bubble's text may come from the program, whose function may even
    // destroy the slider: it is asked once Qt has stored the value, from the
    // signal (Qt's signals bear a receiver destroyed in a slot).
    connect(this, &QAbstractSlider::valueChanged, this, [this] { BubbleFollowsValue(); });
    SkinSliderAccessible::Install();
}

SkinSlider::~SkinSlider() = default;

SliderSkin SkinSlider::skin() const
{
    return d->Skin;
}

void SkinSlider::setSkin(const SliderSkin &skin)
{
    if (skin == d->Skin)
        return;
    d->Skin = skin;
    d->BubbleSkinChanged = true;
    updateGeometry();
    update();
}

namespace {
QPixmap PixmapOf(const SliderSkin &skin, SliderSkin::Part part, SliderSkin::State state)
{
    const QImage picture = skin.picture(part, state);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

// Lays the slider out and paints it again when its skin took a change.
void SkinTook(QWidget *slider, bool taken)
{
    if (!taken)
        return;
    slider->updateGeometry();
    slider->update();
}
} // namespace

#define TESSAMAR_SKIN_PIXMAP(getter, setter, part, state)                                                              \
    QPixmap SkinSlider::getter() const                                                                                 \
    {                                                                                                                  \
        return PixmapOf(d->Skin, SliderSkin::part, SliderSkin::state);                                                 \
    }                                                                                                                  \
    void SkinSlider::setter(const QPixmap &pixmap)                                                                     \
    {                                                                                                                  \
        d->BubbleSkinChanged = true;                                                                                   \
        SkinTook(this, d->Skin.setPicture(SliderSkin::part, SliderSkin::state, pixmap.toImage()));                     \
    }

TESSAMAR_SKIN_PIXMAP(handlePixmap, setHandlePixmap, Handle, Normal)
TESSAMAR_SKIN_PIXMAP(groovePixmap, setGroovePixmap, Groove, Normal)
TESSAMAR_SKIN_PIXMAP(hoverHandlePixmap, setHoverHandlePixmap, Handle, Hovered)
TESSAMAR_SKIN_PIXMAP(pressedHandlePixmap, setPressedHandlePixmap, Handle, Pressed)
TESSAMAR_SKIN_PIXMAP(disabledHandlePixmap, setDisabledHandlePixmap, Handle, Disabled)
TESSAMAR_SKIN_PIXMAP(focusedHandlePixmap, setFocusedHandlePixmap, Handle, Focused)
TESSAMAR_SKIN_PIXMAP(disabledGroovePixmap, setDisabledGroovePixmap, Groove, Disabled)
TESSAMAR_SKIN_PIXMAP(bubblePixmap, setBubblePixmap, Bubble, Normal)
#undef TESSAMAR_SKIN_PIXMAP

int SkinSlider::grooveCaps() const
{
    return d->Skin.grooveCaps();
}

void SkinSlider::setGrooveCaps(int caps)
{
    d->Skin.setGrooveCaps(caps);
    update();
}

QByteArray SkinSlider::handleSvg() const
{
    return d->Skin.svg(SliderSkin::Handle);
}

void SkinSlider::setHandleSvg(const QByteArray &data)
{
    SkinTook(this, d->Skin.setSvg(SliderSkin::Handle, data));
}

QByteArray SkinSlider::grooveSvg() const
{
    return d->Skin.svg(SliderSkin::Groove);
}

void SkinSlider::setGrooveSvg(const QByteArray &data)
{
    SkinTook(this, d->Skin.setSvg(SliderSkin::Groove, data));
}

QRect SkinSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return LayOut(option, d->Skin).Handle;
}

QRect SkinSlider::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return LayOut(option, d->Skin).Groove;
}

QSize SkinSlider::sizeHint() const
{
    const QSize plain = QSlider::sizeHint();
    if (d->Skin.isEmpty())
        return plain;
    const Qt::Orientation axis = orientation();
    const QSize handle = d->Skin.pictureSize(SliderSkin::Handle, axis);
    const QSize groove = d->Skin.pictureSize(SliderSkin::Groove, axis);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int tickSides = tickPosition() == TicksBothSides ? 2 : tickPosition() == NoTicks ? 0 : 1;
    const int ticks = tickSides * style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const int length = groove.isEmpty() ? Along(axis, plain) : Along(axis, groove);
    const int thickness = std::max(Across(axis, handle), Across(axis, groove)) + ticks;
    return axis == Qt::Horizontal ? QSize(length, thickness) : QSize(thickness, length);
}

QSize SkinSlider::minimumSizeHint() const
{
    if (d->Skin.isEmpty())
        return QSlider::minimumSizeHint();
    const QSize hint = sizeHint();
    const int length = 2 * Along(orientation(), d->Skin.pictureSize(SliderSkin::Handle, orientation()));
    return orientation() == Qt::Horizontal ? QSize(std::max(length, 1), hint.height())
                                           : QSize(hint.width(), std::max(length, 1));
}

bool SkinSlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        const QRect handle = handleRect();
        const bool over = event->type() != QEvent::HoverLeave
                          && handle.contains(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (over != d->Hovered) {
            d->Hovered = over;
            if (DrawsOnlyPictures())
                update(handle);
            else
                update();
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (d->TouchDragging)
            return Touched(static_cast<QTouchEvent *>(event));
        break;
    default: break;
    }
    return QSlider::event(event);
}

namespace {
// The nearest widget holding the slider that has a scroller (a scroll
// area's viewport that flicks), if any.
QWidget *FlickableHolder(QWidget *slider)
{
    for (QWidget *holder = slider->parentWidget(); holder; holder = holder->parentWidget()) {
        if (QScroller::hasScroller(holder))
            return holder;
        if (holder->isWindow())
            break;
    }
    return nullptr;
}
} // namespace

bool SkinSlider::Touched(QTouchEvent *event)
{
    const QPointer<SkinSlider> alive(this);
    if (event->points().isEmpty())
        return false;
    const QPointF point = event->points().first().position();
    const Qt::Orientation axis = orientation();
    const int along = Along(axis, point.toPoint());
    const QPointF moved = point - d->TouchStart;
    const qreal alongMoved = axis == Qt::Horizontal ? moved.x() : moved.y();
    const qreal acrossMoved = axis == Qt::Horizontal ? moved.y() : moved.x();
    const bool beyondSlop = moved.manhattanLength() >= QApplication::startDragDistance();
    switch (event->type()) {
    case QEvent::TouchBegin: {
        if (maximum() == minimum() || !isEnabled()) {
            event->ignore();
            return false;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        const TLayout layout = DragLayout(option, d->Skin, this);
        d->TouchStart = point;
        d->TouchStartGlobal = event->points().first().globalPosition();
        d->TouchStartValue = value();
        d->Touch = layout.Handle.contains(point.toPoint()) ? TouchOnHandle : TouchOnGroove;
        if (d->Touch == TouchOnHandle) {
            d->Dragging = true;
            d->DragUnits = qint64{Along(axis, layout.Handle.topLeft())} * std::max(1, d->FineFactor);
            d->LastAlong = along;
            setSliderDown(true);
            if (alive)
                update();
        }
        event->accept();
        return true;
    }
    case QEvent::TouchUpdate:
        if (d->Touch == TouchFlicking)
            return FlickOn(QScroller::InputMove, event);
        if (d->Touch == TouchNone)
            return false;
        // A move mostly across the slider is meant for what holds it (a
        // flick of a scroll area): the slider lets the touch go, and a
        // scroller of a widget that holds it takes the touch from where it
        // began. Qt's scrollers leave touches that start on a slider alone.
        if (beyondSlop && std::abs(acrossMoved) > std::abs(alongMoved) && !d->TouchMovedAlong) {
            LetTouchGo();
            if (!alive)
                return true;
            d->Flicked = FlickableHolder(this);
            if (d->Flicked) {
                d->Touch = TouchFlicking;
                FlickOn(QScroller::InputPress, event, d->TouchStartGlobal);
                if (!alive)
                    return true;
                return FlickOn(QScroller::InputMove, event);
            }
            event->ignore();
            return true;
        }
        if (d->Touch == TouchOnHandle) {
            d->TouchMovedAlong = d->TouchMovedAlong || beyondSlop;
            setSliderPosition(DraggedValue(along, event->modifiers()));
        }
        event->accept();
        return true;
    case QEvent::TouchEnd:
        if (d->Touch == TouchFlicking) {
            d->Touch = TouchNone;
            return FlickOn(QScroller::InputRelease, event);
        }
        if (d->Touch == TouchOnGroove && !beyondSlop) {
            // A tap on the groove pages toward it, as a click does.
            QStyleOptionSlider option;
            initStyleOption(&option);
            const TLayout layout = DragLayout(option, d->Skin, this);
            const int handleLength = Along(axis, layout.Handle.size());
            const int tapped = QStyle::sliderValueFromPosition(
                minimum(), maximum(), along - handleLength / 2 - layout.Start, layout.Room, option.upsideDown);
            d->Touch = TouchNone;
            if (tapped != value())
                triggerAction(tapped > value() ? SliderPageStepAdd : SliderPageStepSub);
            return true;
        }
        if (d->Touch == TouchOnHandle) {
            d->Touch = TouchNone;
            d->Dragging = false;
            d->TouchMovedAlong = false;
            setSliderDown(false);
            if (alive && d->Bubble)
                d->Bubble->HideSoon();
            if (alive)
                update();
            return true;
        }
        d->Touch = TouchNone;
        return false;
    case QEvent::TouchCancel:
        if (d->Touch == TouchFlicking) {
            d->Touch = TouchNone;
            return FlickOn(QScroller::InputRelease, event);
        }
        LetTouchGo();
        return true;
    default: return false;
    }
}

bool SkinSlider::FlickOn(int input, QTouchEvent *event, QPointF global)
{
    QWidget *holder = d->Flicked;
    if (!holder || event->points().isEmpty())
        return false;
    if (global.isNull())
        global = event->points().first().globalPosition();
    // A scroll area starts no flick on a slider under the press (Qt asks
    // which widget is there); the slider is a hole for that moment.
    const bool press = input == QScroller::InputPress;
    const bool transparent = testAttribute(Qt::WA_TransparentForMouseEvents);
    if (press)
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    event->accept();
    // The scroller's signals reach the program, which may destroy the slider.
    const QPointer<SkinSlider> alive(this);
    QScroller::scroller(holder)->handleInput(static_cast<QScroller::Input>(input), holder->mapFromGlobal(global),
                                             static_cast<qint64>(event->timestamp()));
    if (alive && press)
        setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    return true;
}

void SkinSlider::LetTouchGo()
{
    const QPointer<SkinSlider> alive(this);
    const bool dragged = d->Touch == TouchOnHandle;
    d->Touch = TouchNone;
    d->TouchMovedAlong = false;
    if (!dragged)
        return;
    d->Dragging = false;
    // The handle goes back to where the touch found it.
    setSliderPosition(d->TouchStartValue);
    if (alive)
        setSliderDown(false);
    if (alive)
        update();
}

namespace {
// Draws a skin's parts where a paint event exposes the slider.
struct TDrawing {
    QPainter &Painter;
    const SliderSkin &Skin;
    Qt::Orientation Axis;
    QRect Exposed;
    qreal Ratio;

    void Draw(SliderSkin::Part part, SliderSkin::State state, const QRect &where) const
    {
        const QSize pixels = (QSizeF(where.size()) * Ratio).toSize();
        if (qint64{pixels.width()} * pixels.height() <= SliderSkin::LargestWholePixels) {
            Painter.drawPixmap(where.topLeft(), Skin.drawn(part, state, Axis, where.size(), Ratio));
            return;
        }
        // Far larger than any screen (a slider millions of pixels long in a
        // scroll area): only what is seen is made.
        const QRect seen = Exposed.intersected(where).translated(-where.topLeft());
        if (seen.isEmpty())
            return;
        const QRect devicePart = QRectF(QPointF(seen.topLeft()) * Ratio, QSizeF(seen.size()) * Ratio).toAlignedRect();
        Painter.drawPixmap(QPointF(where.topLeft()) + QPointF(devicePart.topLeft()) / Ratio,
                           Skin.drawnPart(part, state, Axis, where.size(), Ratio, devicePart));
    }
};
} // namespace

void SkinSlider::paintEvent(QPaintEvent *event)
{
    if (d->Skin.isEmpty()) {
        QSlider::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = LayOut(option, d->Skin);
    QPainter painter(this);
    DrawTickMarks(painter, option, layout, this);
    // What the skin has no picture for, the style draws, as QSlider would.
    option.subControls = QStyle::SC_None;
    if (layout.Groove.isEmpty())
        option.subControls |= QStyle::SC_SliderGroove;
    if (layout.Handle.isEmpty())
        option.subControls |= QStyle::SC_SliderHandle;
    if (option.subControls != QStyle::SC_None)
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    const TDrawing drawing{painter, d->Skin, orientation(), event->rect(), devicePixelRatioF()};
    if (!layout.Groove.isEmpty())
        drawing.Draw(SliderSkin::Groove, isEnabled() ? SliderSkin::Normal : SliderSkin::Disabled, layout.Groove);
    if (!layout.Handle.isEmpty()) {
        const SliderSkin::State state = !isEnabled()     ? SliderSkin::Disabled
                                        : isSliderDown() ? SliderSkin::Pressed
                                        : d->Hovered     ? SliderSkin::Hovered
                                        : hasFocus()     ? SliderSkin::Focused
                                                         : SliderSkin::Normal;
        drawing.Draw(SliderSkin::Handle, state, layout.Handle);
    }
    d->DrawnHandle = layout.Handle;
}

bool SkinSlider::DrawsOnlyPictures() const
{
    return d->Skin.hasPart(SliderSkin::Handle) && d->Skin.hasPart(SliderSkin::Groove);
}

void SkinSlider::sliderChange(SliderChange change)
{
    if (change == SliderStepsChange && d->QuietStepChange)
        return;
    // Over a groove picture, a new value moves the handle picture and changes
    // nothing else: only where it was drawn and where it goes are drawn again
    // (the style's own groove may show the value along its length).
    if (change != SliderValueChange || !DrawsOnlyPictures() || d->DrawnHandle.isEmpty()) {
        QSlider::sliderChange(change);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    update(d->DrawnHandle.united(LayOut(option, d->Skin).Handle));
}

void SkinSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && Holds(event->modifiers(), d->ResetModifier)) {
        event->accept();
        resetToDefault();
        return;
    }
    if (!d->Skin.hasPart(SliderSkin::Handle)) {
        d->Press = PressStyle;
        if (!DragsItself()) {
            QSlider::mousePressEvent(event);
            return;
        }
        // QSlider takes the press; the drag that follows is the slider's own.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const TLayout before = StyleLayout(option, this);
        const QPoint point = event->position().toPoint();
        const int along = Along(orientation(), point);
        const QPointer<SkinSlider> alive(this);
        QSlider::mousePressEvent(event);
        if (!alive || !isSliderDown())
            return;
        const int offset = before.Handle.contains(point) ? along - Along(orientation(), before.Handle.topLeft())
                                                         : Along(orientation(), before.Handle.size()) / 2;
        d->Dragging = true;
        d->DragUnits = qint64{along - offset} * std::max(1, d->FineFactor);
        d->LastAlong = along;
        return;
    }
    if (maximum() == minimum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = LayOut(option, d->Skin);
    const QPoint point = event->position().toPoint();
    const Qt::Orientation axis = orientation();
    const int handleLength = Along(axis, layout.Handle.size());
    // The value whose handle would start at that place along the slider.
    auto valueAt = [&](int start) {
        return QStyle::sliderValueFromPosition(minimum(), maximum(), start - layout.Start, layout.Room,
                                               option.upsideDown);
    };
    event->accept();
    d->Press = PressPictures;
    // The program's handlers run from the signals below and may destroy the
    // slider: nothing of it is touched after one that did.
    const QPointer<SkinSlider> alive(this);
    const int along = Along(axis, point);
    if (layout.Handle.contains(point)) {
        d->ClickOffset = along - Along(axis, layout.Handle.topLeft());
    } else if ((event->button() & style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, &option, this))
               == event->button()) {
        // A jump: the handle's middle comes under the pointer, and it is held.
        setSliderPosition(valueAt(along - handleLength / 2));
        if (!alive)
            return;
        triggerAction(SliderMove);
        if (!alive)
            return;
        d->ClickOffset = handleLength / 2;
    } else if ((event->button() & style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, this))
               == event->button()) {
        const int pressValue = valueAt(along - handleLength / 2);
        const SliderAction action = pressValue > value()   ? SliderPageStepAdd
                                    : pressValue < value() ? SliderPageStepSub
                                                           : SliderNoAction;
        if (action != SliderNoAction) {
            d->Paging = true;
            triggerAction(action);
            if (alive)
                setRepeatAction(action);
        }
        return;
    } else {
        d->Press = PressNone;
        event->ignore();
        return;
    }
    setRepeatAction(SliderNoAction);
    d->Dragging = true;
    d->DragUnits = qint64{along - d->ClickOffset} * std::max(1, d->FineFactor);
    d->LastAlong = along;
    setSliderDown(true);
    if (alive)
        update();
}

bool SkinSlider::StyleTakesMouse() const
{
    return d->Press == PressStyle || (d->Press == PressNone && !d->Skin.hasPart(SliderSkin::Handle));
}

void SkinSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (StyleTakesMouse() && !d->Dragging) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    if (!d->Dragging) {
        event->ignore();
        return;
    }
    event->accept();
    setSliderPosition(DraggedValue(Along(orientation(), event->position().toPoint()), event->modifiers()));
}

namespace {
// The value whose handle starts `position` units of 1/factor pixel along
// a room of `room` pixels, rounded as QStyle::sliderValueFromPosition does.
int FineValue(int minimum, int maximum, qint64 position, int room, qint64 factor, bool upsideDown)
{
    const qint64 span = qint64{room} * factor;
    if (span <= 0 || maximum <= minimum)
        return upsideDown ? maximum : minimum;
    const qint64 bounded = std::clamp<qint64>(position, 0, span);
    const double range = double(maximum) - double(minimum);
    const auto step = static_cast<qint64>(std::floor(double(bounded) * range / double(span) + 0.5));
    return static_cast<int>(upsideDown ? maximum - step : minimum + step);
}
} // namespace

int SkinSlider::DraggedValue(int along, Qt::KeyboardModifiers modifiers)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = DragLayout(option, d->Skin, this);
    const qint64 factor = std::max(1, d->FineFactor);
    // Fine or not, the handle moves on from where it is: pressing or
    // releasing the modifier mid-drag makes no jump.
    d->DragUnits += qint64{along - d->LastAlong} * (Holds(modifiers, d->FineModifier) ? 1 : factor);
    d->LastAlong = along;
    int value;
    if (d->DragUnits % factor == 0) {
        // On a whole pixel: exactly as QSlider places it.
        const qint64 start = std::clamp<qint64>(d->DragUnits / factor - layout.Start, -1, qint64{layout.Room} + 1);
        value = QStyle::sliderValueFromPosition(minimum(), maximum(), static_cast<int>(start), layout.Room,
                                                option.upsideDown);
    } else {
        value = FineValue(minimum(), maximum(), d->DragUnits - qint64{layout.Start} * factor, layout.Room, factor,
                          option.upsideDown);
    }
    if (d->SnapToTicks)
        value = SnappedValue(value, 0);
    if (d->DetentPixels > 0 && d->DetentValue >= minimum() && d->DetentValue <= maximum()) {
        const int detent =
            layout.Start
            + QStyle::sliderPositionFromValue(minimum(), maximum(), d->DetentValue, layout.Room, option.upsideDown);
        if (std::abs(double(d->DragUnits) / double(factor) - detent) <= d->DetentPixels)
            value = d->DetentValue;
    }
    return value;
}

int SkinSlider::SnappedValue(int value, int direction) const
{
    const qint64 interval = tickInterval() > 0 ? tickInterval() : pageStep();
    if (interval <= 0)
        return value;
    const double steps = double(qint64{value} - minimum()) / double(interval);
    const double whole = direction > 0 ? std::ceil(steps) : direction < 0 ? std::floor(steps) : std::floor(steps + 0.5);
    qint64 snapped = minimum() + static_cast<qint64>(whole) * interval;
    if (snapped > maximum())
        snapped -= interval;
    return static_cast<int>(std::clamp<qint64>(snapped, minimum(), maximum()));
}

void SkinSlider::SnapWheelStep(int action)
{
    // The wheel moves by QSlider's steps; with snapping it goes on to the
    // next mark in that direction.
    if (!d->SnapToTicks || action != SliderMove || isSliderDown() || !d->UserStep)
        return;
    const int position = sliderPosition();
    if (position != value())
        setSliderPosition(SnappedValue(position, position > value() ? 1 : -1));
}

void SkinSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->Bubble)
        d->Bubble->HideSoon();
    const bool styleTakes = StyleTakesMouse();
    if (!event->buttons())
        d->Press = PressNone;
    if (styleTakes) {
        if (!event->buttons())
            d->Dragging = false;
        QSlider::mouseReleaseEvent(event);
        return;
    }
    if ((!d->Dragging && !d->Paging) || event->buttons()) {
        event->ignore();
        return;
    }
    event->accept();
    setRepeatAction(SliderNoAction);
    d->Paging = false;
    const QPointer<SkinSlider> alive(this);
    if (std::exchange(d->Dragging, false))
        setSliderDown(false);
    if (alive)
        update();
}

} // namespace Tessamar

namespace Tessamar {

void SkinSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (d->ResetOnDoubleClick && event->button() == Qt::LeftButton) {
        event->accept();
        resetToDefault();
        return;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void SkinSlider::SetSingleStepQuietly(int step)
{
    d->QuietStepChange = true;
    setSingleStep(step);
    d->QuietStepChange = false;
}

void SkinSlider::keyPressEvent(QKeyEvent *event)
{
    const QPointer<SkinSlider> alive(this);
    const int step = singleStep();
    const int fineStep = std::max(1, step / std::max(1, d->FineFactor));
    const bool fine = IsArrow(event->key()) && Holds(event->modifiers(), d->FineModifier);
    if (fine)
        SetSingleStepQuietly(fineStep);
    d->UserStep = true;
    // Put back on every way out, a handler's exception among them; a step
    // that a handler set meanwhile is the program's and stays.
    const auto restore = qScopeGuard([&] {
        if (!alive)
            return;
        d->UserStep = false;
        if (fine && singleStep() == fineStep)
            SetSingleStepQuietly(step);
    });
    QSlider::keyPressEvent(event);
}

void SkinSlider::wheelEvent(QWheelEvent *event)
{
    const QPointer<SkinSlider> alive(this);
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd)
        d->PixelRemainder = 0;
    d->UserStep = true;
    const auto restore = qScopeGuard([&] {
        if (alive)
            d->UserStep = false;
    });
    if (d->PixelScrolling && !event->pixelDelta().isNull())
        ScrollByPixels(event);
    else
        QSlider::wheelEvent(event);
}

void SkinSlider::ScrollByPixels(QWheelEvent *event)
{
    // As QSlider reads the wheel: the larger direction, right and up adding
    // (in 64 bits: a delta may be the most negative int).
    const qint64 x = event->pixelDelta().x();
    const qint64 y = event->pixelDelta().y();
    double delta = std::abs(x) > std::abs(y) ? -double(x) : double(y);
    if (event->inverted() != invertedControls())
        delta = -delta;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const TLayout layout = DragLayout(option, d->Skin, this);
    event->accept();
    if (layout.Room <= 0 || maximum() == minimum())
        return;
    // The value moves as the handle would under the pixels; what is left of
    // a step waits for the next event.
    d->PixelRemainder += delta * (double(maximum()) - double(minimum())) / layout.Room;
    const double whole = std::trunc(d->PixelRemainder);
    d->PixelRemainder -= whole;
    if (whole == 0)
        return;
    const double target = double(value()) + whole;
    const int bounded = static_cast<int>(std::clamp(target, double(minimum()), double(maximum())));
    if (bounded != target)
        d->PixelRemainder = 0;
    const QPointer<SkinSlider> alive(this);
    setSliderPosition(bounded);
    if (alive && !hasTracking())
        triggerAction(SliderMove);
}

void SkinSlider::BubbleFollowsValue()
{
    if (d->ShowsBubble && (isSliderDown() || d->UserStep))
        ShowBubble();
}

void SkinSlider::ShowBubble()
{
    // The text of the value shown last is kept: a drag crosses the same
    // values again and again, and a text function may be costly.
    if (d->BubbleValue != value() || d->BubbleTextShown.isNull()) {
        const QPointer<SkinSlider> alive(this);
        const int shown = value();
        const QString text = textForValue(shown);
        if (!alive)
            return;
        d->BubbleValue = shown;
        d->BubbleTextShown = text;
    }
    if (!d->Bubble)
        d->Bubble = new ValueBubble(this);
    if (std::exchange(d->BubbleSkinChanged, false))
        d->Bubble->SetSkin(d->Skin);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = DragLayout(option, d->Skin, this).Handle;
    d->Bubble->ShowBeside(d->BubbleTextShown, handle, orientation());
    if (!isSliderDown())
        d->Bubble->HideSoon();
}

namespace {
QString TextOfPattern(const QString &pattern, int value)
{
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(value) : pattern;
}
} // namespace

bool SkinSlider::DragsItself() const
{
    return d->FineModifier != Qt::NoModifier || d->SnapToTicks || d->DetentPixels > 0;
}

void SkinSlider::resetToDefault()
{
    setValue(d->DefaultValue);
}

QString SkinSlider::textForValue(int value) const
{
    if (d->BubbleFunction) {
        // A copy runs: the function may replace itself, or destroy the
        // slider. What it throws goes no further than here: an exception
        // must not cross Qt's event handling, which is not made for it.
        const std::function<QString(int)> text = d->BubbleFunction;
        const QString pattern = d->BubblePattern;
        try {
            return text(value);
        } catch (const std::exception &error) {
            qWarning("SkinSlider: the bubble's text function failed for %d: %s", value, error.what());
        } catch (...) {
            qWarning("SkinSlider: the bubble's text function failed for %d", value);
        }
        return TextOfPattern(pattern, value);
    }
    return TextOfPattern(d->BubblePattern, value);
}

Qt::KeyboardModifiers SkinSlider::fineModifier() const
{
    return d->FineModifier;
}
void SkinSlider::setFineModifier(Qt::KeyboardModifiers modifiers)
{
    d->FineModifier = modifiers;
}
int SkinSlider::fineFactor() const
{
    return d->FineFactor;
}
void SkinSlider::setFineFactor(int factor)
{
    d->FineFactor = std::clamp(factor, 1, int{MostFineFactor});
}
int SkinSlider::defaultValue() const
{
    return d->DefaultValue;
}
void SkinSlider::setDefaultValue(int value)
{
    d->DefaultValue = value;
}
bool SkinSlider::resetOnDoubleClick() const
{
    return d->ResetOnDoubleClick;
}
void SkinSlider::setResetOnDoubleClick(bool reset)
{
    d->ResetOnDoubleClick = reset;
}
Qt::KeyboardModifiers SkinSlider::resetModifier() const
{
    return d->ResetModifier;
}
void SkinSlider::setResetModifier(Qt::KeyboardModifiers modifiers)
{
    d->ResetModifier = modifiers;
}
bool SkinSlider::valueBubble() const
{
    return d->ShowsBubble;
}

void SkinSlider::setValueBubble(bool show)
{
    d->ShowsBubble = show;
    if (!show && d->Bubble)
        d->Bubble->hide();
}

QString SkinSlider::bubbleText() const
{
    return d->BubblePattern;
}
void SkinSlider::setBubbleText(const QString &pattern)
{
    d->BubblePattern = pattern;
    d->BubbleTextShown = QString();
}

void SkinSlider::setBubbleTextFunction(std::function<QString(int)> text)
{
    d->BubbleFunction = std::move(text);
    d->BubbleTextShown = QString();
}
bool SkinSlider::snapToTicks() const
{
    return d->SnapToTicks;
}
void SkinSlider::setSnapToTicks(bool snap)
{
    d->SnapToTicks = snap;
}
int SkinSlider::detentValue() const
{
    return d->DetentValue;
}
void SkinSlider::setDetentValue(int value)
{
    d->DetentValue = value;
}
int SkinSlider::detentPixels() const
{
    return d->DetentPixels;
}
void SkinSlider::setDetentPixels(int pixels)
{
    d->DetentPixels = std::max(0, pixels);
}
bool SkinSlider::touchDragging() const
{
    return d->TouchDragging;
}

void SkinSlider::setTouchDragging(bool touch)
{
    d->TouchDragging = touch;
    setAttribute(Qt::WA_AcceptTouchEvents, touch);
}

bool SkinSlider::pixelScrolling() const
{
    return d->PixelScrolling;
}
void SkinSlider::setPixelScrolling(bool pixels)
{
    d->PixelScrolling = pixels;
}

} // namespace Tessamar
