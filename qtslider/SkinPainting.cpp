#include "SkinPainting.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace Tessamar {

SliderSkin::State skinStateOf(const QWidget *control, bool down, bool hovered, bool focused)
{
    return !control->isEnabled() ? SliderSkin::Disabled
           : down                ? SliderSkin::Pressed
           : hovered             ? SliderSkin::Hovered
           : focused             ? SliderSkin::Focused
                                 : SliderSkin::Normal;
}

QRect devicePixelsIn(const QRect &rect, qreal ratio)
{
    if (ratio == 1.0)
        return rect;
    const auto first = [ratio](int edge) { return static_cast<int>(std::ceil(edge * ratio - 0.5)); };
    return QRect(QPoint(first(rect.left()), first(rect.top())),
                 QPoint(first(rect.left() + rect.width()) - 1, first(rect.top() + rect.height()) - 1));
}

void SkinDrawing::draw(SliderSkin::Part part, SliderSkin::State state, const QRect &where, int frame) const
{
    const QRect device = devicePixelsIn(where, ratio);
    if (qint64{device.width()} * device.height() <= SliderSkin::LargestWholePixels) {
        if (device.isEmpty())
            return;
        painter.drawPixmap(QPointF(device.topLeft()) / ratio,
                           skin.keptFrame(part, state, axis, device.size(), ratio, frame));
        return;
    }
    const QRect seen = exposed.intersected(where).translated(-where.topLeft());
    if (seen.isEmpty())
        return;
    const QRect devicePart = QRectF(QPointF(seen.topLeft()) * ratio, QSizeF(seen.size()) * ratio).toAlignedRect();
    painter.drawPixmap(QPointF(where.topLeft()) + QPointF(devicePart.topLeft()) / ratio,
                       skin.drawnPart(part, state, axis, where.size(), ratio, devicePart, frame));
}

void SkinDrawing::drawWithin(SliderSkin::Part part, SliderSkin::State state, const QRect &where, const QRect &shown,
                             int frame) const
{
    if (shown.isEmpty())
        return;
    if (where == shown) {
        draw(part, state, where, frame);
        return;
    }
    const QRect device = devicePixelsIn(shown, ratio);
    painter.save();
    painter.setClipRect(QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio));
    draw(part, state, where, frame);
    painter.restore();
}

namespace {
QStyleOptionFocusRect focusOption(const QRect &rect, const QWidget *control)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(control);
    focus.rect = rect;
    focus.backgroundColor = control->palette().color(QPalette::Window);
    return focus;
}

// What the style's focus frame is drawn from, besides the rectangle: the
// style, the palette, the direction and the state flags QStyleOption::initFrom
// sets. Read without making an option (its palette and font copies cost more
// than the kept picture's blit).
struct FocusLook {
    const QStyle *style = nullptr;
    qint64 palette = 0;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    static FocusLook of(const QWidget *control)
    {
        const QWidget *window = control->window();
        QStyle::State state = QStyle::State_None;
        state.setFlag(QStyle::State_Enabled, control->isEnabled());
        state.setFlag(QStyle::State_HasFocus, control->hasFocus());
        state.setFlag(QStyle::State_KeyboardFocusChange, window->testAttribute(Qt::WA_KeyboardFocusChange));
        state.setFlag(QStyle::State_MouseOver, control->underMouse());
        state.setFlag(QStyle::State_Active, window->isActiveWindow());
        state.setFlag(QStyle::State_Window, control->isWindow());
        return {control->style(), control->palette().cacheKey(), state, control->layoutDirection()};
    }
    bool operator==(const FocusLook &other) const
    {
        return style == other.style && palette == other.palette && state == other.state && direction == other.direction;
    }
};

// The focused part last drawn, as one picture: the part's picture with the
// style's focus frame over it. One control has the focus at a time, and the
// style draws the frame alike while nothing it depends on changes.
class KeptFocusedPart
{
public:
    const QPixmap &of(const QPixmap &part, const QRect &where, const QWidget *control)
    {
        const FocusLook look = FocusLook::of(control);
        if (m_picture.isNull() || m_part != part.cacheKey() || !(m_look == look)) {
            m_picture = drawn(part, where, control);
            m_part = part.cacheKey();
            m_look = look;
        }
        return m_picture;
    }
    void clear() { m_picture = QPixmap(); }

private:
    static QPixmap drawn(const QPixmap &part, const QRect &where, const QWidget *control)
    {
        QPixmap picture(part.size());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, part);
        const QStyleOptionFocusRect focus = focusOption(QRect(QPoint(0, 0), where.size()), control);
        control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, control);
        return picture;
    }

    QPixmap m_picture;
    qint64 m_part = 0;
    FocusLook m_look;
};

KeptFocusedPart &keptFocusedPart()
{
    // Pixmaps go with the application: the kept one is let go before it.
    static KeptFocusedPart kept;
    static const bool released = (qAddPostRoutine([] { keptFocusedPart().clear(); }), true);
    Q_UNUSED(released);
    return kept;
}
} // namespace

void SkinDrawing::drawFocused(SliderSkin::Part part, SliderSkin::State state, const QRect &where, int frame,
                              const QWidget *control) const
{
    const QRect device = devicePixelsIn(where, ratio);
    // The kept picture stands for the two only where the part is drawn 1:1
    // at its place: at ratio 1, by a painter that only moves, without a
    // style sheet (which may draw each widget's frame its own way).
    const bool keepable =
        ratio == 1.0 && !device.isEmpty() && qint64{device.width()} * device.height() <= SliderSkin::LargestWholePixels
        && painter.transform().type() <= QTransform::TxTranslate && !control->testAttribute(Qt::WA_StyleSheet);
    if (!keepable) {
        draw(part, state, where, frame);
        drawFocusCue(painter, where, control);
        return;
    }
    const QPixmap &picture = skin.keptFrame(part, state, axis, device.size(), ratio, frame);
    if (picture.isNull()) {
        drawFocusCue(painter, where, control);
        return;
    }
    painter.drawPixmap(where.topLeft(), keptFocusedPart().of(picture, where, control));
}

void drawTickMarks(QPainter &painter, const QStyleOptionSlider &option, const SliderLayout &layout,
                   const QWidget *slider)
{
    if (option.tickPosition == QSlider::NoTicks)
        return;
    QStyleOptionSlider ticks = option;
    ticks.subControls = QStyle::SC_SliderTickmarks;
    painter.save();
    if (!layout.handle.isEmpty()) {
        // Shorter or longer by the difference of the handles, and moved by
        // half of it (by the painter: styles draw marks from the rectangle's
        // size alone).
        const Qt::Orientation axis = option.orientation;
        const int styleLength = slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, slider);
        const int shift = (alongOf(axis, layout.handle.size()) - styleLength) / 2;
        const int length = layout.room + styleLength;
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

void drawFocusCue(QPainter &painter, const QRect &handle, const QWidget *slider)
{
    const QStyleOptionFocusRect focus = focusOption(handle, slider);
    slider->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, slider);
}

} // namespace Tessamar
