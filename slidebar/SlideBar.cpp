#include "SlideBar.h"

#include "Application.h"
#include "SlideBarAccessible.h"
#include "SliderSkin.h"
#include "SvgPicture.h"
#include "Bitmap.h"
#include "Exceptions.h"
#include "GlyphRotation.h"
#include "Image.h"
#include "Panel.h"
#include "ThumbGeometry.h"
#include "CommonControls.h"
#include "WindowClass.h"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QCache>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace Tessamar {

namespace {
// Creation style of the native trackbar for each orientation.
constexpr std::uint32_t OrientationStyle[] = {TBS_HORZ, TBS_VERT};

constexpr int InitialWidth = 120;
// Pause between two page steps while the button is held on the track.
constexpr int PagingPause = 500;
constexpr int InitialHeight = 12;

// A picture as a pixmap; none for no picture or an empty one.
QPixmap PixmapOf(const TBitmap *bitmap)
{
    return bitmap && !bitmap->Empty() ? QPixmap::fromImage(bitmap->Image()) : QPixmap();
}

// Holds back a widget's repaints while it lives, then repaints the widget
// whole (unless the widget is gone, or its repaints were held back already).
class TRepaintWhenDone
{
public:
    explicit TRepaintWhenDone(const QPointer<TSlideBar> &widget) : FWidget(widget), FHolding(widget->updatesEnabled())
    {
        if (FHolding)
            FWidget->setUpdatesEnabled(false);
    }
    ~TRepaintWhenDone()
    {
        if (FHolding && FWidget)
            FWidget->setUpdatesEnabled(true);
    }
    TRepaintWhenDone(const TRepaintWhenDone &) = delete;
    TRepaintWhenDone &operator=(const TRepaintWhenDone &) = delete;

private:
    const QPointer<TSlideBar> &FWidget;
    bool FHolding;
};
} // namespace

TSlideBar::TSlideBar(QWidget *owner) : TCustomPanel(owner)
{
    TSlideBarAccessible::Install();
    // The caption is never taken from the name, and a double click on the
    // slider's own window arrives as an ordinary press.
    SetControlStyle(ControlStyle() & ~static_cast<TControlStyle>(csSetCaption | csDoubleClicks));
    SetWidth(InitialWidth);
    SetHeight(InitialHeight);
    // Every press on the face focuses the slider (ImageMouseDown).
    SetFocusedByClick(true);
    SetTabStop(true);
    FMin = 0;
    FMax = 10;
    FPageSize = 2;
    FFrequency = 1;
    FOrientation = trHorizontal;
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);

    FPanel = new TPanel(this);
    // The panel and the images are the slider's face: a drag over them is
    // over the slider.
    FPanel->SetInnerPart(true);
    FPanel->SetAlign(alClient);
    FPanel->SetBevelInner(bvNone);
    FPanel->SetBevelOuter(bvNone);
    FPanel->SetColor(Qt::white);
    FPanel->setVisible(true);

    FBGroundImage = new TImage(FPanel);
    FBGroundImage->SetInnerPart(true);
    FBGroundImage->setVisible(true);
    FBGroundImage->SetAlign(alClient);
    BindMouse(FBGroundImage);
    FBGroundImage->SetStretch(true);

    // Created after the track, so it is drawn above it. Square until the
    // first layout gives it its real size.
    FButtonImage = new TImage(FPanel);
    FButtonImage->SetInnerPart(true);
    FButtonImage->setVisible(true);
    FButtonImage->SetAlign(alNone);
    FButtonImage->SetHeight(Width());
    FButtonImage->SetWidth(FButtonImage->Height());
    BindMouse(FButtonImage);
    FButtonImage->SetStretch(true);

    SetLimits(0, 0, 10);
    UpdateSizePolicy();
    FPanel->OnHoverChanged = [this](TImage *image) {
        const bool hot = image == FButtonImage;
        if (hot == FThumbHot)
            return;
        FThumbHot = hot;
        ShowStatePictures();
    };
}

struct TSlideBar::TStatePictures {
    TBitmap ButtonHot;
    TBitmap ButtonDown;
    TBitmap ButtonDisabled;
    TBitmap BGroundDisabled;
    TBitmap ButtonFocused;

    std::array<TBitmap *, 5> All()
    {
        return {&ButtonHot, &ButtonDown, &ButtonDisabled, &BGroundDisabled, &ButtonFocused};
    }
};

TSlideBar::~TSlideBar() = default;

TSlideBar::TStatePictures &TSlideBar::States()
{
    if (!FStates) {
        FStates = std::make_unique<TStatePictures>();
        // A state picture changed through its bitmap shows at once.
        for (TBitmap *picture : FStates->All()) {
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
    if (!FStates || ((*FStates).*slot).Empty())
        return nullptr;
    return &((*FStates).*slot);
}

void TSlideBar::SetStatePicture(TBitmap TStatePictures::*slot, const TBitmap *value)
{
    if (!value && !FStates)
        return;
    TBitmap &picture = States().*slot;
    if (value && !value->Empty())
        picture.Assign(value);
    else
        picture.SetImage(QImage());
    ShowStatePictures();
    Q_EMIT glyphsChanged();
}

QPixmap TSlideBar::StatePixmap(TBitmap TStatePictures::*slot) const
{
    return PixmapOf(StatePicture(slot));
}

void TSlideBar::ShowStatePictures()
{
    const bool disabled = !isEnabled();
    const TBitmap *thumb = nullptr;
    if (disabled)
        thumb = StatePicture(&TStatePictures::ButtonDisabled);
    else if (FThumbDown)
        thumb = StatePicture(&TStatePictures::ButtonDown);
    if (!thumb && !disabled && (FThumbDown || FThumbHot))
        thumb = StatePicture(&TStatePictures::ButtonHot);
    if (!thumb && !disabled && hasFocus())
        thumb = StatePicture(&TStatePictures::ButtonFocused);
    const TBitmap *track = disabled ? StatePicture(&TStatePictures::BGroundDisabled) : nullptr;
    FButtonImage->SetShownGraphic(thumb);
    FBGroundImage->SetShownGraphic(track);
    const bool grey = disabled && FGreyedWhenDisabled;
    FButtonImage->SetGreyed(grey && !thumb);
    FBGroundImage->SetGreyed(grey && !track);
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

int TSlideBar::BGroundCaps() const
{
    return FBGroundImage->Caps().Length;
}

void TSlideBar::SetBGroundCaps(int value)
{
    ShowCaps(std::max(value, 0));
}

void TSlideBar::ShowCaps(int caps)
{
    FBGroundImage->SetCaps({caps, orientation()});
}

namespace {
// A scalable picture drawn at its own size, turned: the picture that stands
// for it (and sizes the thumb).
// Shared by every slider that shows the same picture the same way.
QImage DrawnAtNaturalSize(const IVectorPicture &vector, int quarterTurns)
{
    const QImage drawn = vector.NaturalImage(quarterTurns);
    if (drawn.isNull()) {
        const QSize size = vector.NaturalSize();
        throw EOutOfResources::ForBitmap(size.width(), size.height());
    }
    return drawn;
}

const TSvgPicture *SvgOf(const TImage *image)
{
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
} // namespace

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
    QtStyle([&] { SetButtonGlyphSvg(data); });
}

void TSlideBar::setBGroundGlyphSvg(const QByteArray &data)
{
    QtStyle([&] { SetBGroundGlyphSvg(data); });
}

static_assert(TSlideBar::LargestSvgPixels == TSvgPicture::LargestPixels);

void TSlideBar::SetGlyphSvg(TImage *image, const QByteArray &data, int quarterTurns, qint64 maxPixels)
{
    if (data.isEmpty()) {
        image->SetVectorPicture(nullptr, 0);
        Q_EMIT glyphsChanged();
        return;
    }
    // Everything that can fail comes before anything changes.
    std::shared_ptr<const TSvgPicture> svg = TSvgPicture::Shared(data, maxPixels);
    const int turns = ((quarterTurns % 4) + 4) % 4;
    image->Picture()->AssignImage(DrawnAtNaturalSize(*svg, turns));
    image->SetVectorPicture(std::move(svg), turns);
    GlyphsReplaced();
}

void TSlideBar::GlyphsReplaced()
{
    updateGeometry();
    if (LaidOut())
        Q_EMIT glyphsChanged();
}

void TSlideBar::SetGreyedWhenDisabled(bool value)
{
    if (value == FGreyedWhenDisabled)
        return;
    FGreyedWhenDisabled = value;
    ShowStatePictures();
}

TBitmap *TSlideBar::GetButtonGlyphHot()
{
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

QPixmap TSlideBar::ButtonGlyphFocusedPixmap() const
{
    return StatePixmap(&TStatePictures::ButtonFocused);
}

void TSlideBar::setButtonGlyphFocused(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyphFocused, value);
}

void TSlideBar::SetFocusFrame(bool value)
{
    if (value == FFocusFrame)
        return;
    FFocusFrame = value;
    update();
}

void TSlideBar::focusInEvent(QFocusEvent *event)
{
    TCustomPanel::focusInEvent(event);
    ShowFocus();
}

void TSlideBar::focusOutEvent(QFocusEvent *event)
{
    TCustomPanel::focusOutEvent(event);
    ShowFocus();
}

void TSlideBar::ShowFocus()
{
    ShowStatePictures();
    if (FFocusFrame)
        update();
}

void TSlideBar::paintEvent(QPaintEvent *event)
{
    TCustomPanel::paintEvent(event);
    if (!FFocusFrame || !hasFocus())
        return;
    // The style's own focus indicator, around the whole face.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = FPanel->Color();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

QPixmap TSlideBar::ButtonGlyphHotPixmap() const
{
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

void TSlideBar::changeEvent(QEvent *event)
{
    TCustomPanel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ShowStatePictures();
}

QSize TSlideBar::Oriented(int along, int across) const
{
    return FOrientation == trHorizontal ? QSize(along, across) : QSize(across, along);
}

QSize TSlideBar::PictureExtent(const TImage *image) const
{
    const TBitmap *picture = image->Picture()->Graphic();
    if (!picture || picture->Empty())
        return QSize();
    // Along the axis as width, across it as height; a high-density picture
    // counts by the size it is drawn at.
    const QSize size = picture->Image().deviceIndependentSize().toSize();
    return FOrientation == trHorizontal ? size : size.transposed();
}

QSize TSlideBar::sizeHint() const
{
    const QSize track = PictureExtent(FBGroundImage);
    const QSize thumb = PictureExtent(FButtonImage);
    const int along = track.isValid() ? track.width() : InitialWidth;
    const int across = thumb.isValid() ? thumb.height() : track.isValid() ? track.height() : InitialHeight;
    return Oriented(along, across).expandedTo(minimumSizeHint());
}

QSize TSlideBar::minimumSizeHint() const
{
    const QSize thumb = PictureExtent(FButtonImage);
    const int across = thumb.isValid() ? thumb.height() : InitialHeight;
    const int thumbAlong = thumb.isValid() ? thumb.width() : across;
    // Room for the thumb and for as much again to move in.
    return Oriented(2 * std::max(thumbAlong, 1), std::max(across, 1));
}

void TSlideBar::UpdateSizePolicy()
{
    setSizePolicy(FOrientation == trHorizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                               : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
    updateGeometry();
}

void TSlideBar::SetLimits(std::int32_t position, std::int32_t minimum, std::int32_t maximum)
{
    if (minimum > maximum)
        throw EInvalidOperation(QStringLiteral("Property out of range."));
    if (position < minimum)
        position = minimum;
    if (position > maximum)
        position = maximum;
    const bool rangeChanging = minimum != FMin || maximum != FMax;
    if (minimum != FMin) {
        FMin = minimum;
        if (HandleAllocated())
            SendMessage(Handle(), TBM_SETRANGEMIN, 1, FMin);
    }
    if (maximum != FMax) {
        FMax = maximum;
        if (HandleAllocated())
            SendMessage(Handle(), TBM_SETRANGEMAX, 1, FMax);
    }
    if (position != FPosition)
        FPosition = position;
    if (rangeChanging) {
        const QPointer<TSlideBar> alive(this);
        Q_EMIT rangeChanged(FMin, FMax);
        if (!alive)
            return;
    }
    UpdateThumb();
}

void TSlideBar::SetPosition(std::int32_t value)
{
    SetLimits(value, FMin, FMax);
}

void TSlideBar::SetMin(std::int32_t value)
{
    SetLimits(FPosition, value, FMax);
}

void TSlideBar::SetMax(std::int32_t value)
{
    SetLimits(FPosition, FMin, value);
}

template<class Setter>
void TSlideBar::QtStyle(Setter &&setter)
{
    Guarded(this, std::forward<Setter>(setter));
}

void TSlideBar::setMinimum(int value)
{
    setRange(value, std::max(FMax, value));
}

void TSlideBar::setMaximum(int value)
{
    setRange(std::min(FMin, value), value);
}

void TSlideBar::setRange(int minimum, int maximum)
{
    QtStyle([&] { SetLimits(FPosition, minimum, std::max(minimum, maximum)); });
}

void TSlideBar::setValue(int value)
{
    QtStyle([&] { SetPosition(value); });
}

void TSlideBar::setPageStep(int step)
{
    // As QAbstractSlider: the step's size, whatever its sign.
    const int size = step == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(step);
    QtStyle([&] { SetPageSize(size); });
}

void TSlideBar::setTickInterval(int interval)
{
    QtStyle([&] { SetFrequency(std::max(interval, 0)); });
}

void TSlideBar::setOrientation(Qt::Orientation value)
{
    // As QSlider's: the slider keeps its bounds (a layout or a form places it).
    QtStyle([&] { Turn(value == Qt::Vertical ? trVertical : trHorizontal, false); });
}

void TSlideBar::SetFrequency(std::int32_t value)
{
    if (value == FFrequency)
        return;
    FFrequency = value;
    if (HandleAllocated())
        SendMessage(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 1);
    Q_EMIT frequencyChanged(FFrequency);
}

void TSlideBar::SetPageSize(std::int32_t value)
{
    if (value == FPageSize)
        return;
    FPageSize = value;
    if (HandleAllocated())
        SendMessage(Handle(), TBM_SETPAGESIZE, 0, FPageSize);
    Q_EMIT pageSizeChanged(FPageSize);
}

void TSlideBar::UpdateThumb()
{
    // 64-bit differences: a range from INT32_MIN to INT32_MAX is 2^32 - 1 wide.
    const std::int64_t rangeWidth = std::int64_t{FMax} - FMin;
    const std::int64_t offset = std::int64_t{FPosition} - FMin;

    // Pixels per unit along the axis (the step across it would go unused).
    if (FOrientation == trHorizontal) {
        const ThumbGeometry::Extended step =
            ThumbGeometry::Step(std::int64_t{FPanel->width()} - FButtonImage->Width(), rangeWidth);
        FButtonImage->SetLeft(ThumbGeometry::Offset(step, offset));
    } else {
        const ThumbGeometry::Extended step =
            ThumbGeometry::Step(std::int64_t{FPanel->height()} - FButtonImage->Height(), rangeWidth);
        FButtonImage->SetTop(ThumbGeometry::Offset(step, offset));
    }

    if (HandleAllocated())
        SendMessage(Handle(), TBM_SETPOS, 1, FPosition);
    ReportChange(this);
}

void TSlideBar::ReportChange(QObject *sender)
{
    // Each handler may destroy the slider: nothing of it is touched after that.
    const QPointer<TSlideBar> alive(this);
    if (OnChange)
        OnChange(FPosition, sender);
    if (!alive)
        return;
    Q_EMIT positionChanged(FPosition, sender);
    if (!alive)
        return;
    // Qt's listeners and assistive technology hear of real changes only,
    // once each, not of every placement.
    if (FPosition == FReportedValue)
        return;
    FReportedValue = FPosition;
    Q_EMIT valueChanged(FPosition);
    if (!alive)
        return;
    QAccessibleValueChangeEvent event(this, FPosition);
    QAccessible::updateAccessibility(&event);
}

void TSlideBar::SetOrientation(TSlideBarOrientation value)
{
    Turn(value, true);
}

void TSlideBar::Turn(TSlideBarOrientation value, bool exchangeSides)
{
    if (value == FOrientation)
        return;
    const QPointer<TSlideBar> alive(this);
    // A stored description holds sizes and pictures that already match.
    const bool turning = !(ComponentState() & csLoading);
    // Both pictures are turned before anything changes, so that a picture
    // too large to turn leaves the slider exactly as it was.
    const TTurnedGlyph track = turning ? TurnedGlyph(FBGroundImage) : TTurnedGlyph();
    const TTurnedGlyph thumb = turning ? TurnedGlyph(FButtonImage) : TTurnedGlyph();
    std::vector<std::pair<TBitmap *, QImage>> states;
    if (turning && FStates) {
        for (TBitmap *picture : FStates->All()) {
            if (!picture->Empty())
                states.emplace_back(picture, GlyphRotation::TurnPicture(*picture));
        }
    }
    // The whole face changes: it is painted once, when the switch is done,
    // not again as each part is moved, turned and laid out on the way.
    const TRepaintWhenDone repaint(alive);
    FOrientation = value;
    if (turning) {
        // The layout that follows the size swap still measures the unturned thumb.
        if (exchangeSides) {
            SetBounds(Left(), Top(), Height(), Width());
            if (!alive)
                return;
        }
        PutTurnedGlyph(FBGroundImage, track);
        PutTurnedGlyph(FButtonImage, thumb);
        for (const auto &[picture, turned] : states)
            picture->SetImage(turned);
    }
    ShowCaps(BGroundCaps());
    RecreateWnd();
    if (!alive)
        return;
    UpdateSizePolicy();
    Q_EMIT orientationChanged(orientation());
}

void TSlideBar::BindMouse(TImage *image)
{
    // Lambdas holding only the slider fit in the events without a heap block.
    image->OnMouseMove = [this](QObject *sender, TShiftState shift, int x, int y) {
        ImageMouseMove(sender, shift, x, y);
    };
    image->OnMouseDown = [this](QObject *sender, TMouseButton button, TShiftState shift, int x, int y) {
        ImageMouseDown(sender, button, shift, x, y);
    };
    image->OnMouseUp = [this](QObject *sender, TMouseButton button, TShiftState shift, int x, int y) {
        ImageMouseUp(sender, button, shift, x, y);
    };
}

void TSlideBar::ImageMouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const QPointer<TSlideBar> alive(this);
    // OnEnter runs here and may destroy the slider.
    SetFocus();
    if (!alive)
        return;
    if (Shift & ssLeft) {
        FMouseReleased = 0;
        FDownX = X;
        FDownY = Y;
        if (Sender == FBGroundImage && !PageUntilReleased(X, Y))
            return;
    }
    if (Button == mbLeft && Sender == FButtonImage && !FThumbDown) {
        FThumbDown = true;
        ShowStatePictures();
        Q_EMIT sliderPressed();
        if (!alive)
            return;
    }
    if (OnMouseDown)
        OnMouseDown(Sender, Button, Shift, X, Y);
}

bool TSlideBar::PageUntilReleased(int x, int y)
{
    const QPointer<TSlideBar> alive(this);
    do {
        // The press point stays; the thumb, the position and the page size
        // are read anew at every step, as handlers may change them.
        const bool forward = FOrientation == trHorizontal ? x > FButtonImage->Left() : y > FButtonImage->Top();
        SetLimits(ThumbGeometry::PageStep(FPosition, FPageSize, forward), FMin, FMax);
        Application().Sleep(PagingPause);
        Application().ProcessMessages();
        if (!alive)
            return false;
    } while (!FMouseReleased);
    return true;
}

void TSlideBar::ImageMouseMove(QObject *Sender, TShiftState Shift, int X, int Y)
{
    FButtonImage->SetCursor(Cursor());
    if (Shift & ssLeft) {
        const QPointer<TSlideBar> alive(this);
        if (Sender == FButtonImage) {
            const std::int32_t before = FPosition;
            DragThumb(X, Y);
            if (FThumbDown && FPosition != before) {
                Q_EMIT sliderMoved(FPosition);
                if (!alive)
                    return;
            }
        }
        ReportChange(Sender);
        if (!alive)
            return;
        SendMessage(Handle(), TBM_SETPOS, 1, FPosition);
    }
    if (OnMouseMove)
        OnMouseMove(Sender, Shift, X, Y);
}

void TSlideBar::DragThumb(int x, int y)
{
    const bool horizontal = FOrientation == trHorizontal;
    const std::int64_t room =
        horizontal ? std::int64_t{Width()} - FButtonImage->Width() : std::int64_t{Height()} - FButtonImage->Height();
    const std::int64_t edge = horizontal ? ThumbGeometry::DragEdge(FButtonImage->Left(), FDownX, x, room)
                                         : ThumbGeometry::DragEdge(FButtonImage->Top(), FDownY, y, room);
    if (horizontal)
        FButtonImage->SetLeft(static_cast<int>(edge));
    else
        FButtonImage->SetTop(static_cast<int>(edge));
    try {
        FPosition = ThumbGeometry::DragPosition(edge, room, std::int64_t{FMax} - FMin, FMin);
    } catch (const EMathError &) {
        // An empty range or an empty room: the thumb can only mean the minimum.
        FPosition = FMin;
    }
}

void TSlideBar::ImageMouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    FMouseReleased = -1;
    if (Button == mbLeft && FThumbDown) {
        FThumbDown = false;
        ShowStatePictures();
        const QPointer<TSlideBar> alive(this);
        Q_EMIT sliderReleased();
        if (!alive)
            return;
    }
    if (OnMouseUp)
        OnMouseUp(Sender, Button, Shift, X, Y);
}

namespace {
// What the converted pixmaps kept for sharing may hold at most.
constexpr int ConvertedPixmapsKiB = 16 * 1024;

// A pixmap's pixels as a bitmap keeps them: 24-bit, or 32-bit with alpha
// (not premultiplied, as bitmap files store it) when the pixmap has alpha.
// The same pixmap given to many sliders is converted once, and they share
// its pixels (and so what is drawn from them).
QImage PictureOf(const QPixmap &pixmap)
{
    static QCache<qint64, QImage> converted(ConvertedPixmapsKiB);
    if (const QImage *found = converted.object(pixmap.cacheKey()))
        return *found;
    const QImage image = pixmap.toImage();
    const QImage picture =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    converted.insert(pixmap.cacheKey(), new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    return picture;
}

TBitmap BitmapOf(const QPixmap &pixmap)
{
    TBitmap bitmap;
    if (!pixmap.isNull())
        bitmap.SetImage(PictureOf(pixmap));
    return bitmap;
}
} // namespace

QPixmap TSlideBar::ButtonGlyphPixmap() const
{
    return PixmapOf(FButtonImage->Picture()->Graphic());
}

void TSlideBar::SetGlyphFromPixmap(void (TSlideBar::*set)(const TBitmap *), const QPixmap &value)
{
    QtStyle([&] {
        const QSize pixels = value.size();
        if (qint64{pixels.width()} * pixels.height() > LargestPixmapPixels)
            throw EInvalidGraphic(QStringLiteral("The picture is too large (%1 x %2 pixels, at most %3)")
                                      .arg(pixels.width())
                                      .arg(pixels.height())
                                      .arg(LargestPixmapPixels));
        const TBitmap bitmap = BitmapOf(value);
        (this->*set)(&bitmap);
    });
}

void TSlideBar::setButtonGlyph(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetButtonGlyph, value);
}

QPixmap TSlideBar::BGroundGlyphPixmap() const
{
    return PixmapOf(FBGroundImage->Picture()->Graphic());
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

void TSlideBar::setBGroundGlyph(const QPixmap &value)
{
    SetGlyphFromPixmap(&TSlideBar::SetBGroundGlyph, value);
}

TBitmap *TSlideBar::GetButtonGlyph()
{
    TBitmap *bitmap = FButtonImage->Picture()->Bitmap();
    return LaidOut() ? bitmap : nullptr;
}

namespace {
TBitmap BitmapSharing(const QImage &picture)
{
    TBitmap bitmap;
    bitmap.SetImage(picture);
    return bitmap;
}
} // namespace

void TSlideBar::setSkin(const SliderSkin &skin)
{
    QtStyle([&] {
        const QPointer<TSlideBar> alive(this);
        const Qt::Orientation axis = orientation();
        auto picture = [&](SliderSkin::Part part, SliderSkin::State state) {
            return BitmapSharing(skin.orientedPicture(part, state, axis));
        };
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
        if (alive && !skin.svg(SliderSkin::Groove).isEmpty())
            SetBGroundGlyphSvg(skin.svg(SliderSkin::Groove), turns);
        if (alive && !skin.svg(SliderSkin::Handle).isEmpty())
            SetButtonGlyphSvg(skin.svg(SliderSkin::Handle), turns);
        if (alive)
            SetBGroundCaps(skin.grooveCaps());
    });
}

void TSlideBar::SetButtonGlyph(const TBitmap *value)
{
    FButtonImage->Picture()->SetBitmap(value);
    GlyphsReplaced();
}

TBitmap *TSlideBar::GetBGroundGlyph()
{
    TBitmap *bitmap = FBGroundImage->Picture()->Bitmap();
    return LaidOut() ? bitmap : nullptr;
}

void TSlideBar::SetBGroundGlyph(const TBitmap *value)
{
    FBGroundImage->Picture()->SetBitmap(value);
    GlyphsReplaced();
}

void TSlideBar::Resize()
{
    TCustomPanel::Resize();
    TPicture *thumb = FButtonImage->Picture();
    if (FOrientation == trHorizontal) {
        FButtonImage->SetTop(0);
        FButtonImage->SetHeight(Height());
        const ThumbGeometry::Extended proportion = HasGlyph(FButtonImage)
                                                       ? ThumbGeometry::Proportion(thumb->Width(), thumb->Height())
                                                       : ThumbGeometry::Extended(1);
        FButtonImage->SetWidth(ThumbGeometry::Length(FButtonImage->Height(), proportion));
    }
    if (FOrientation == trVertical) {
        FButtonImage->SetLeft(0);
        FButtonImage->SetWidth(Width());
        const ThumbGeometry::Extended proportion = HasGlyph(FButtonImage)
                                                       ? ThumbGeometry::Proportion(thumb->Height(), thumb->Width())
                                                       : ThumbGeometry::Extended(1);
        FButtonImage->SetHeight(ThumbGeometry::Length(FButtonImage->Width(), proportion));
    }
    const QPointer<TSlideBar> alive(this);
    SetLimits(FPosition, FMin, FMax);
    if (!alive)
        return;
    UpdateThumb();
}

bool TSlideBar::PlacementCallsOut() const
{
    return OnChange || isSignalConnected(QMetaMethod::fromSignal(&TSlideBar::positionChanged))
           || isSignalConnected(QMetaMethod::fromSignal(&TSlideBar::rangeChanged));
}

bool TSlideBar::LaidOut()
{
    const QPointer<TSlideBar> alive(this);
    Resize();
    return !alive.isNull();
}

bool TSlideBar::HasGlyph(TImage *image)
{
    return image->Picture()->Bitmap()->HandleAllocated();
}

void TSlideBar::RotateGlyph(TImage *image)
{
    // The picture is replaced only once the turn has succeeded.
    image->Picture()->AssignImage(GlyphRotation::TurnPicture(*image->Picture()->Graphic()));
}

TSlideBar::TTurnedGlyph TSlideBar::TurnedGlyph(TImage *image)
{
    TTurnedGlyph turned;
    if (!HasGlyph(image))
        return turned;
    const TBitmap &picture = *image->Picture()->Graphic();
    turned.Source = picture.Generation();
    turned.Vector = image->VectorPicture();
    if (turned.Vector) {
        turned.VectorTurns = (image->VectorTurns() + 1) % 4;
        turned.Image = DrawnAtNaturalSize(*turned.Vector, turned.VectorTurns);
    } else {
        turned.Image = GlyphRotation::TurnPicture(picture);
    }
    return turned;
}

void TSlideBar::PutTurnedGlyph(TImage *image, const TTurnedGlyph &turned)
{
    const TBitmap *picture = image->Picture()->Graphic();
    const bool unchanged = picture ? picture->Generation() == turned.Source : turned.Image.isNull();
    if (unchanged && !turned.Image.isNull()) {
        image->Picture()->AssignImage(turned.Image);
        if (turned.Vector)
            image->SetVectorPicture(turned.Vector, turned.VectorTurns);
    }
    // A handler changed the picture during the layout: the new one is turned.
    else if (!unchanged && HasGlyph(image))
        RotateGlyph(image);
}

void TSlideBar::CreateParams(TCreateParams &params)
{
    InitCommonControl(ICC_BAR_CLASSES);
    TCustomPanel::CreateParams(params);
    CreateSubClass(params, TrackBarClassName());
    params.Style |= OrientationStyle[FOrientation];
}

void TSlideBar::CreateWnd()
{
    TCustomPanel::CreateWnd();
    if (!HandleAllocated())
        return;
    SendMessage(Handle(), TBM_SETPAGESIZE, 0, FPageSize);
    SendMessage(Handle(), TBM_SETRANGEMIN, 0, FMin);
    SendMessage(Handle(), TBM_SETRANGEMAX, 0, FMax);
    SendMessage(Handle(), TBM_SETPOS, 1, FPosition);
    SendMessage(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 1);
}

void TSlideBar::CNHScroll(TWMScroll &message)
{
    TakeNativePosition(message);
}

void TSlideBar::CNVScroll(TWMScroll &message)
{
    TakeNativePosition(message);
}

void TSlideBar::TakeNativePosition(TWMScroll &message)
{
    DefaultHandler(message.Message);
    FPosition = static_cast<std::int32_t>(SendMessage(Handle(), TBM_GETPOS, 0, 0));
    // The message lives with the caller, so it may be answered even when an
    // OnChange handler destroyed the slider.
    UpdateThumb();
    message.SetResult(0);
}

TSlideBarOrientation TSlideBar::Orientation() const
{
    return FOrientation;
}

std::int32_t TSlideBar::Max() const
{
    return FMax;
}

std::int32_t TSlideBar::Min() const
{
    return FMin;
}

std::int32_t TSlideBar::Position() const
{
    return FPosition;
}

std::int32_t TSlideBar::Frequency() const
{
    return FFrequency;
}

std::int32_t TSlideBar::PageSize() const
{
    return FPageSize;
}

int TSlideBar::minimum() const
{
    return FMin;
}

int TSlideBar::maximum() const
{
    return FMax;
}

int TSlideBar::value() const
{
    return FPosition;
}

int TSlideBar::pageStep() const
{
    return FPageSize;
}

int TSlideBar::tickInterval() const
{
    return FFrequency;
}

Qt::Orientation TSlideBar::orientation() const
{
    return FOrientation == trVertical ? Qt::Vertical : Qt::Horizontal;
}

bool TSlideBar::isSliderDown() const
{
    return FThumbDown;
}

bool TSlideBar::FocusFrame() const
{
    return FFocusFrame;
}

bool TSlideBar::GreyedWhenDisabled() const
{
    return FGreyedWhenDisabled;
}

bool TSlideBar::HasStatePictures() const
{
    return FStates != nullptr;
}

} // namespace Tessamar
