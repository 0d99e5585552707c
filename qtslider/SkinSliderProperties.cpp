// SkinSlider's properties: its skin and pictures, and the parts of its feel.

#include "SkinSlider.h"

#include "SkinSliderPrivate.h"

#include <QDir>

#include <QHash>

#include <algorithm>
#include <mutex>

namespace Tessamar {

SliderSkin SkinSlider::skin() const
{
    return d->skin;
}

void SkinSlider::setSkin(const SliderSkin &skin)
{
    if (skin == d->skin)
        return;
    d->skin = skin;
    d->bubbleSkinChanged = true;
    updateGeometry();
    update();
}

namespace {
// The skins read for paths, shared by every slider that names one. A few
// dozen paths at most are remembered (a program names a handful); the
// sliders keep the skins they were given.
struct SkinsByPath {
    static constexpr qsizetype Most = 32;
    std::mutex lock;
    QHash<QString, SliderSkin> read;

    // The skin of the path, read now or before; empty with the reason.
    SliderSkin skinOf(const QString &path, QString &error)
    {
        const QString key = QDir::cleanPath(path);
        {
            const std::lock_guard<std::mutex> held(lock);
            if (const auto found = read.constFind(key); found != read.constEnd())
                return *found;
        }
        const SliderSkin skin = SliderSkin::fromFolder(key, &error);
        if (!error.isEmpty())
            return SliderSkin();
        const std::lock_guard<std::mutex> held(lock);
        if (read.size() >= Most)
            read.clear();
        read.insert(key, skin);
        return skin;
    }
};

SkinsByPath &skinsByPath()
{
    static SkinsByPath skins;
    return skins;
}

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
        return PixmapOf(d->skin, SliderSkin::part, SliderSkin::state);                                                 \
    }                                                                                                                  \
    void SkinSlider::setter(const QPixmap &pixmap)                                                                     \
    {                                                                                                                  \
        d->bubbleSkinChanged = true;                                                                                   \
        SkinTook(this, d->skin.setPicture(SliderSkin::part, SliderSkin::state, pixmap.toImage()));                     \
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

QString SkinSlider::skinPath() const
{
    return d->skinPath;
}

void SkinSlider::setSkinPath(const QString &path)
{
    d->skinPath = path;
    d->skinError.clear();
    if (path.isEmpty())
        return;
    QString error;
    const SliderSkin named = skinsByPath().skinOf(path, error);
    if (!error.isEmpty()) {
        d->skinError = error;
        qWarning("SkinSlider: no skin from %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        return;
    }
    setSkin(named);
}

QString SkinSlider::skinError() const
{
    return d->skinError;
}

int SkinSlider::grooveCaps() const
{
    return d->skin.grooveCaps();
}

void SkinSlider::setGrooveCaps(int caps)
{
    d->skin.setGrooveCaps(caps);
    update();
}

QByteArray SkinSlider::handleSvg() const
{
    return d->skin.svg(SliderSkin::Handle);
}

void SkinSlider::setHandleSvg(const QByteArray &data)
{
    SkinTook(this, d->skin.setSvg(SliderSkin::Handle, data));
}

QByteArray SkinSlider::grooveSvg() const
{
    return d->skin.svg(SliderSkin::Groove);
}

void SkinSlider::setGrooveSvg(const QByteArray &data)
{
    SkinTook(this, d->skin.setSvg(SliderSkin::Groove, data));
}

Qt::KeyboardModifiers SkinSlider::fineModifier() const
{
    return d->fine.modifiers;
}
void SkinSlider::setFineModifier(Qt::KeyboardModifiers modifiers)
{
    d->fine.modifiers = modifiers;
}
int SkinSlider::fineFactor() const
{
    return d->fine.factor;
}
void SkinSlider::setFineFactor(int factor)
{
    d->fine.factor = std::clamp(factor, 1, int{MostFineFactor});
}
int SkinSlider::defaultValue() const
{
    return d->reset.value;
}
void SkinSlider::setDefaultValue(int value)
{
    d->reset.value = value;
}
bool SkinSlider::resetOnDoubleClick() const
{
    return d->reset.onDoubleClick;
}
void SkinSlider::setResetOnDoubleClick(bool reset)
{
    d->reset.onDoubleClick = reset;
}
Qt::KeyboardModifiers SkinSlider::resetModifier() const
{
    return d->reset.modifiers;
}
void SkinSlider::setResetModifier(Qt::KeyboardModifiers modifiers)
{
    d->reset.modifiers = modifiers;
}
bool SkinSlider::valueBubble() const
{
    return d->bubbleOn();
}

void SkinSlider::setValueBubble(bool show)
{
    d->bubble().enabled = show;
    if (show)
        d->followValuesForBubble();
    if (!show)
        d->bubble().hide();
}

QString SkinSlider::bubbleText() const
{
    return d->bubbleFeel ? d->bubbleFeel->text.pattern : BubbleText().pattern;
}

void SkinSlider::setBubbleText(const QString &pattern)
{
    d->bubble().text.pattern = pattern;
    d->bubble().textChanged();
}

void SkinSlider::setBubbleTextFunction(std::function<QString(int)> text)
{
    d->bubble().text.function = std::move(text);
    d->bubble().textChanged();
}

bool SkinSlider::snapToTicks() const
{
    return d->snapping.toMarks;
}
void SkinSlider::setSnapToTicks(bool snap)
{
    d->snapping.toMarks = snap;
    if (snap)
        d->followActionsForSnapping();
}
int SkinSlider::detentValue() const
{
    return d->snapping.detentValue;
}
void SkinSlider::setDetentValue(int value)
{
    d->snapping.detentValue = value;
}
int SkinSlider::detentPixels() const
{
    return d->snapping.detentPixels;
}
void SkinSlider::setDetentPixels(int pixels)
{
    d->snapping.detentPixels = std::max(0, pixels);
}
bool SkinSlider::touchDragging() const
{
    return d->touchOn();
}

void SkinSlider::setTouchDragging(bool touch)
{
    d->touch().enabled = touch;
    setAttribute(Qt::WA_AcceptTouchEvents, touch);
}

bool SkinSlider::pixelScrolling() const
{
    return d->pixelScrolling.enabled;
}
void SkinSlider::setPixelScrolling(bool pixels)
{
    d->pixelScrolling.enabled = pixels;
}

} // namespace Tessamar
