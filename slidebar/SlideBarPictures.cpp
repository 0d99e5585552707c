// TSlideBar's pictures: the pixmap face, the state pictures, the face's
// colour, the focus frame and the track's caps, the SVG pictures, and a skin
// given whole.

#include "SlideBar.h"

#include "SlideBarPictures.h"

#include "Application.h"
#include "Bitmap.h"
#include "Exceptions.h"
#include "Image.h"
#include "Panel.h"
#include "SliderSkin.h"
#include "SvgPicture.h"

#include <QCache>
#include <QPointer>

#include <algorithm>

namespace Tessamar {

namespace {
// A picture as a pixmap; none for no picture or an empty one.
QPixmap PixmapOf(const TBitmap *bitmap)
{
    return bitmap && !bitmap->Empty() ? QPixmap::fromImage(bitmap->Image()) : QPixmap();
}

const TSvgPicture *SvgOf(const TImage *image)
{
    // The cast gives null both for no vector picture and for one of another kind, so callers must
    // test the result. The image keeps ownership.
    return dynamic_cast<const TSvgPicture *>(image->VectorPicture().get());
}

QByteArray SvgDataOf(const TImage *image)
{
    const TSvgPicture *svg = SvgOf(image);
    return svg ? svg->Data() : QByteArray();
}

int SvgTurnsOf(const TImage *image)
{
    return SvgOf(image) ? image->VectorTurns() : 0;
}

// What the converted pixmaps kept for sharing may hold at most.
constexpr int ConvertedPixmapsKiB = 16 * 1024;

// A pixmap's pixels as a bitmap keeps them: 24-bit, or 32-bit with alpha
// (not premultiplied, as bitmap files store it) when the pixmap has alpha.
// The same pixmap given to many sliders is converted once, and they share
// its pixels (and so what is drawn from them).
QImage PictureOf(const QPixmap &pixmap)
{
    // One cache serves the whole process and has no lock, so conversions must stay on one thread.
    // Costs are counted in KiB to match the limit.
    static QCache<qint64, QImage> converted(ConvertedPixmapsKiB);
    // Copies of a pixmap share a cache key, and painting on one gives it a new key, so a hit has
    // the same pixels. The image is returned by value because the cache may delete its own entry
    // at a later insert.
    if (const QImage *found = converted.object(pixmap.cacheKey()))
        return *found;
    const QImage image = pixmap.toImage();
    const QImage picture =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    // The cost is rounded down to whole KiB but is at least 1, so tiny pictures still count. A 100
    // x 100 picture with alpha takes 40000 bytes and costs 39. An insert costing more than the
    // whole limit is deleted at once, which is why the local picture is returned and not the
    // cached one.
    converted.insert(pixmap.cacheKey(), new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    return picture;
}

TBitmap BitmapOf(const QPixmap &pixmap)
{
    TBitmap bitmap;
    // A null pixmap leaves the bitmap empty, which the state picture setters take as a request to
    // clear.
    if (!pixmap.isNull())
        bitmap.SetImage(PictureOf(pixmap));
    return bitmap;
}

TBitmap BitmapSharing(const QImage &picture)
{
    TBitmap bitmap;
    bitmap.SetImage(picture);
    return bitmap;
}
} // namespace

// A scalable picture drawn at its own size, turned: the picture that stands
// for it (and sizes the thumb).
// Shared by every slider that shows the same picture the same way.
QImage DrawnAtNaturalSize(const IVectorPicture &vector, int quarterTurns)
{
    const QImage drawn = vector.NaturalImage(quarterTurns);
    // A null result means the picture could not be drawn. Throwing here lets SetGlyphSvg stop
    // before it has touched the image.
    if (drawn.isNull()) {
        const QSize size = vector.NaturalSize();
        throw EOutOfResources::ForBitmap(size.width(), size.height());
    }
    return drawn;
}

QPixmap TSlideBar::ButtonGlyphPixmap() const
{
    return PixmapOf(FButtonImage->Picture()->Graphic());
}

QPixmap TSlideBar::BGroundGlyphPixmap() const
{
    return PixmapOf(FBGroundImage->Picture()->Graphic());
}

void TSlideBar::SetGlyphFromPixmap(void (TSlideBar::*set)(const TBitmap *), const QPixmap &value)
{
    QtStyle([&] {
        const QSize pixels = value.size();
        // The product is taken in 64 bits, as 65536 x 65536 would overflow an int. The test comes
        // before the conversion, so an oversized pixmap costs no further memory.
        if (qint64{pixels.width()} * pixels.height() > LargestPixmapPixels)
            throw EInvalidGraphic(QStringLiteral("The picture is too large (%1 x %2 pixels, at most %3)")
                                      .arg(pixels.width())
                                      .arg(pixels.height())
                                      .arg(LargestPixmapPixels));
        // This bitmap ends with the call, so the setter passed in must take its own copy and never
        // keep the pointer.
        const TBitmap bitmap = BitmapOf(value);
        (this->*set)(&bitmap);
    });
}

void TSlideBar::setButtonGlyph(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyph, value);
}

void TSlideBar::setBGroundGlyph(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetBGroundGlyph, value);
}

// The limit is declared in two classes, and the build stops if they ever differ.
static_assert(TSlideBar::LargestSvgPixels == TSvgPicture::LargestPixels);

TBitmap *TSlideBar::GetButtonGlyphHot()
{
    // Asking for a state picture creates the whole set if there is none yet, so the result is
    // never null. The bitmap belongs to the slider, and editing it in place redraws through the
    // handler set in States.
    return &States().ButtonHot;
}

void TSlideBar::SetButtonGlyphHot(const TBitmap *value)
{
    SetStatePicture(&TStatePictures::ButtonHot, value);
}

TBitmap *TSlideBar::GetButtonGlyphDown()
{
    return &States().ButtonDown;
}

void TSlideBar::SetButtonGlyphDown(const TBitmap *value)
{
    SetStatePicture(&TStatePictures::ButtonDown, value);
}

TBitmap *TSlideBar::GetButtonGlyphDisabled()
{
    return &States().ButtonDisabled;
}

void TSlideBar::SetButtonGlyphDisabled(const TBitmap *value)
{
    SetStatePicture(&TStatePictures::ButtonDisabled, value);
}

TBitmap *TSlideBar::GetBGroundGlyphDisabled()
{
    return &States().BGroundDisabled;
}

void TSlideBar::SetBGroundGlyphDisabled(const TBitmap *value)
{
    SetStatePicture(&TStatePictures::BGroundDisabled, value);
}

TBitmap *TSlideBar::GetButtonGlyphFocused()
{
    return &States().ButtonFocused;
}

void TSlideBar::SetButtonGlyphFocused(const TBitmap *value)
{
    SetStatePicture(&TStatePictures::ButtonFocused, value);
}

bool TSlideBar::FocusFrame() const
{
    return FFocusFrame;
}

void TSlideBar::SetFocusFrame(bool value)
{
    if (value == FFocusFrame)
        return;
    FFocusFrame = value;
    // The frame affects only painting, so a repaint is enough and the pictures need not be chosen
    // again.
    update();
}

bool TSlideBar::GreyedWhenDisabled() const
{
    return FGreyedWhenDisabled;
}

void TSlideBar::SetGreyedWhenDisabled(bool value)
{
    if (value == FGreyedWhenDisabled)
        return;
    FGreyedWhenDisabled = value;
    // Greying is decided together with the state pictures, so a slider that is already disabled
    // changes at once.
    ShowStatePictures();
}

int TSlideBar::BGroundCaps() const
{
    return FBGroundImage->Caps().Length;
}

void TSlideBar::SetBGroundCaps(int value)
{
    // A negative length counts as no caps: -5 becomes 0.
    ShowCaps(std::max(value, 0));
}

QColor TSlideBar::FaceColor() const
{
    return FPanel->Color();
}

void TSlideBar::SetFaceColor(const QColor &value)
{
    FPanel->SetColor(value);
}

void TSlideBar::setFocusFrame(bool value)
{
    QtStyle([&] { SetFocusFrame(value); });
}

void TSlideBar::setGreyedWhenDisabled(bool value)
{
    QtStyle([&] { SetGreyedWhenDisabled(value); });
}

void TSlideBar::setBGroundCaps(int value)
{
    QtStyle([&] { SetBGroundCaps(value); });
}

void TSlideBar::setFaceColor(const QColor &value)
{
    QtStyle([&] { SetFaceColor(value); });
}

QByteArray TSlideBar::ButtonGlyphSvg() const
{
    return SvgDataOf(FButtonImage);
}

int TSlideBar::ButtonGlyphSvgTurns() const
{
    return SvgTurnsOf(FButtonImage);
}

void TSlideBar::SetButtonGlyphSvg(const QByteArray &data, int quarterTurns, qint64 maxPixels)
{
    SetGlyphSvg(FButtonImage, data, quarterTurns, maxPixels);
}

QByteArray TSlideBar::BGroundGlyphSvg() const
{
    return SvgDataOf(FBGroundImage);
}

int TSlideBar::BGroundGlyphSvgTurns() const
{
    return SvgTurnsOf(FBGroundImage);
}

void TSlideBar::SetBGroundGlyphSvg(const QByteArray &data, int quarterTurns, qint64 maxPixels)
{
    SetGlyphSvg(FBGroundImage, data, quarterTurns, maxPixels);
}

void TSlideBar::setButtonGlyphSvg(const QByteArray &data)
{
    // The turns and the pixel limit take their declared defaults here, since a property setter has
    // only the one value.
    QtStyle([&] { SetButtonGlyphSvg(data); });
}

void TSlideBar::setBGroundGlyphSvg(const QByteArray &data)
{
    QtStyle([&] { SetBGroundGlyphSvg(data); });
}

bool TSlideBar::HasStatePictures() const
{
    // True once the set exists, even if every picture in it is empty.
    return FStates != nullptr;
}

QPixmap TSlideBar::ButtonGlyphHotPixmap() const
{
    // Reading through StatePixmap does not create the set, unlike the bitmap getters.
    return StatePixmap(&TStatePictures::ButtonHot);
}

QPixmap TSlideBar::ButtonGlyphDownPixmap() const
{
    return StatePixmap(&TStatePictures::ButtonDown);
}

QPixmap TSlideBar::ButtonGlyphDisabledPixmap() const
{
    return StatePixmap(&TStatePictures::ButtonDisabled);
}

QPixmap TSlideBar::BGroundGlyphDisabledPixmap() const
{
    return StatePixmap(&TStatePictures::BGroundDisabled);
}

QPixmap TSlideBar::ButtonGlyphFocusedPixmap() const
{
    return StatePixmap(&TStatePictures::ButtonFocused);
}

void TSlideBar::setButtonGlyphFocused(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyphFocused, value);
}

void TSlideBar::setButtonGlyphHot(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyphHot, value);
}

void TSlideBar::setButtonGlyphDown(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyphDown, value);
}

void TSlideBar::setButtonGlyphDisabled(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyphDisabled, value);
}

void TSlideBar::setBGroundGlyphDisabled(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetBGroundGlyphDisabled, value);
}

void TSlideBar::setSkin(const SliderSkin &skin)
{
    QtStyle([&] {
        // The setters below emit signals, and a handler may delete the slider. Each later step
        // therefore checks this pointer before using a member.
        const QPointer<TSlideBar> alive(this);
        // The orientation is read once, so all parts of the skin are drawn for the same axis even
        // if a handler changes it midway.
        const Qt::Orientation axis = orientation();
        auto picture = [&](SliderSkin::Part part, SliderSkin::State state) {
            return BitmapSharing(skin.orientedPicture(part, state, axis));
        };
        // An empty normal picture leaves the slider's present one in place. The state pictures
        // further down are set even when empty, so none remains from an earlier skin.
        if (const TBitmap track = picture(SliderSkin::Groove, SliderSkin::Normal); !track.Empty())
            SetBGroundGlyph(&track);
        if (const TBitmap thumb = picture(SliderSkin::Handle, SliderSkin::Normal); alive && !thumb.Empty())
            SetButtonGlyph(&thumb);
        const struct {
            void (TSlideBar::*Set)(const TBitmap *);
            SliderSkin::Part Part;
            SliderSkin::State State;
        } states[] = {
            {&TSlideBar::SetButtonGlyphHot, SliderSkin::Handle, SliderSkin::Hovered},
            {&TSlideBar::SetButtonGlyphDown, SliderSkin::Handle, SliderSkin::Pressed},
            {&TSlideBar::SetButtonGlyphDisabled, SliderSkin::Handle, SliderSkin::Disabled},
            {&TSlideBar::SetButtonGlyphFocused, SliderSkin::Handle, SliderSkin::Focused},
            {&TSlideBar::SetBGroundGlyphDisabled, SliderSkin::Groove, SliderSkin::Disabled},
        };
        for (const auto &state : states) {
            if (!alive)
                return;
            const TBitmap bitmap = picture(state.Part, state.State);
            (this->*state.Set)(&bitmap);
        }
        // A vertical slider draws the SVG picture a quarter turn turned.
        const int turns = axis == Qt::Vertical ? 1 : 0;
        // SVG data comes after the bitmaps because SetGlyphSvg puts its own drawing in the place
        // of the picture just set.
        if (alive && !skin.svg(SliderSkin::Groove).isEmpty())
            SetBGroundGlyphSvg(skin.svg(SliderSkin::Groove), turns);
        if (alive && !skin.svg(SliderSkin::Handle).isEmpty())
            SetButtonGlyphSvg(skin.svg(SliderSkin::Handle), turns);
        // The caps are set even when the skin has none, so a length from an earlier skin does not
        // stay.
        if (alive)
            SetBGroundCaps(skin.grooveCaps());
    });
}

TSlideBar::TStatePictures &TSlideBar::States()
{
    if (!FStates) {
        FStates = std::make_unique<TStatePictures>();
        // A state picture changed through its bitmap shows at once.
        for (TBitmap *picture : FStates->All()) {
            // The handler may hold this because the bitmaps belong to the slider. An edited bitmap
            // keeps its address, so the images are told of the change even when the same picture
            // is chosen again.
            picture->OnChange = [this] {
                ShowStatePictures();
                FButtonImage->PictureChanged();
                FBGroundImage->PictureChanged();
            };
        }
    }
    return *FStates;
}

TBitmap *TSlideBar::StatePicture(TBitmap TStatePictures::*slot) const
{
    // An empty slot counts as no picture, which lets ShowStatePictures fall back to another one.
    if (!FStates || ((*FStates).*slot).Empty())
        return nullptr;
    return &((*FStates).*slot);
}

void TSlideBar::SetStatePicture(TBitmap TStatePictures::*slot, const TBitmap *value)
{
    // With no set there is nothing to clear, so null neither creates one nor emits a signal.
    if (!value && !FStates)
        return;
    TBitmap &picture = States().*slot;
    if (value && !value->Empty())
        picture.Assign(value);
    else
        picture.SetImage(QImage());
    ShowStatePictures();
    // The signal comes last, as a handler may delete the slider and no member is used after it.
    Q_EMIT glyphsChanged();
}

QPixmap TSlideBar::StatePixmap(TBitmap TStatePictures::*slot) const
{
    return PixmapOf(StatePicture(slot));
}

void TSlideBar::SetGlyphSvg(TImage *image, const QByteArray &data, int quarterTurns, qint64 maxPixels)
{
    // Empty data removes only the vector picture; the image's ordinary picture is not touched
    // here.
    if (data.isEmpty()) {
        image->SetVectorPicture(nullptr, 0);
        Q_EMIT glyphsChanged();
        return;
    }
    // Everything that can fail comes before anything changes.
    std::shared_ptr<const TSvgPicture> svg = TSvgPicture::Shared(data, maxPixels);
    // Any count of turns is brought into 0 to 3, negative ones included: -1 gives 3 and 5 gives 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    // The drawing is finished before the assignment starts, so a throw leaves the old picture
    // whole. It must also precede the next line, which moves svg away.
    image->Picture()->AssignImage(DrawnAtNaturalSize(*svg, turns));
    image->SetVectorPicture(std::move(svg), turns);
    GlyphsReplaced();
}

void TSlideBar::ShowCaps(int caps)
{
    // The caps are stored with the orientation of this moment, so they must be passed again after
    // the orientation changes.
    FBGroundImage->SetCaps({caps, orientation()});
}

void TSlideBar::GlyphsReplaced()
{
    // The thumb's size may have changed, so the layout is told in any case, while the signal waits
    // until LaidOut holds.
    updateGeometry();
    if (LaidOut())
        Q_EMIT glyphsChanged();
}

void TSlideBar::ShowStatePictures()
{
    // The choice is made afresh from the current state, so this must run after each change of
    // enabled, pressed, hovered or focused.
    const bool disabled = !isEnabled();
    const TBitmap *thumb = nullptr;
    if (disabled)
        thumb = StatePicture(&TStatePictures::ButtonDisabled);
    else if (FThumbDown)
        thumb = StatePicture(&TStatePictures::ButtonDown);
    // A pressed thumb without its own picture falls back to the hovered one, then to the focused
    // one if the slider has focus. With none of them thumb stays null, and no state picture is
    // shown.
    if (!thumb && !disabled && (FThumbDown || FThumbHot))
        thumb = StatePicture(&TStatePictures::ButtonHot);
    if (!thumb && !disabled && hasFocus())
        thumb = StatePicture(&TStatePictures::ButtonFocused);
    const TBitmap *track = disabled ? StatePicture(&TStatePictures::BGroundDisabled) : nullptr;
    FButtonImage->SetShownGraphic(thumb);
    FBGroundImage->SetShownGraphic(track);
    const bool grey = disabled && FGreyedWhenDisabled;
    // Each image is greyed only if it lacks a disabled picture of its own. With one for the thumb
    // but none for the track, only the track turns grey. Once enabled, both calls pass false and
    // lift the greying.
    FButtonImage->SetGreyed(grey && !thumb);
    FBGroundImage->SetGreyed(grey && !track);
}

} // namespace Tessamar
