#include "SlideBar.h"

#include "SlideBarPictures.h"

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

// The starting length, and also the length sizeHint falls back on without a track picture;
// InitialHeight serves the thickness in the same way.
constexpr int InitialWidth = 120;
// Pause between two page steps while the button is held on the track.
constexpr int PagingPause = 500;
constexpr int InitialHeight = 12;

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
    // Stored directly, because SetLimits ends in UpdateThumb, which needs the panel and both
    // images made below. The SetLimits(0, 0, 10) further down then finds the range unchanged, so
    // it emits no rangeChanged and only places the thumb.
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
        // Only the thumb has a hover picture, so any other image, or none, counts as not hot, and
        // moving about on the track chooses no pictures anew.
        const bool hot = image == FButtonImage;
        if (hot == FThumbHot)
            return;
        FThumbHot = hot;
        ShowStatePictures();
    };
}

// Defaulted here, where TStatePictures is a complete type, which deleting FStates requires.
TSlideBar::~TSlideBar() = default;

TSlideBarOrientation TSlideBar::Orientation() const
{
    return FOrientation;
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

std::int32_t TSlideBar::Max() const
{
    return FMax;
}

void TSlideBar::SetMax(std::int32_t value)
{
    SetLimits(FPosition, FMin, value);
}

std::int32_t TSlideBar::Min() const
{
    return FMin;
}

// Raises an error for a value above FMax, whereas setMinimum moves the maximum up with it.
void TSlideBar::SetMin(std::int32_t value)
{
    SetLimits(FPosition, value, FMax);
}

std::int32_t TSlideBar::Position() const
{
    return FPosition;
}

void TSlideBar::SetPosition(std::int32_t value)
{
    SetLimits(value, FMin, FMax);
}

void TSlideBar::ImageMouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const QPointer<TSlideBar> alive(this);
    // OnEnter runs here and may destroy the slider.
    SetFocus();
    if (!alive)
        return;
    if (Shift & ssLeft) {
        // Cleared before paging starts, since the loop in PageUntilReleased runs until
        // ImageMouseUp sets it. The press point kept next to it is the grip DragThumb measures
        // from.
        FMouseReleased = 0;
        FDownX = X;
        FDownY = Y;
        if (Sender == FBGroundImage && !PageUntilReleased(X, Y))
            return;
    }
    // Testing FThumbDown keeps sliderPressed to one signal until the release. The flag is set
    // before the pictures are chosen and before listeners can ask isSliderDown.
    if (Button == mbLeft && Sender == FButtonImage && !FThumbDown) {
        FThumbDown = true;
        ShowStatePictures();
        Q_EMIT sliderPressed();
        if (!alive)
            return;
    }
    // For a press on the track this runs only when paging has ended, so after the button was
    // released.
    if (OnMouseDown)
        OnMouseDown(Sender, Button, Shift, X, Y);
}

// Blocks until the button is released and returns false only if the slider was destroyed
// meanwhile. The first step comes before the first look at the button, so that even the shortest
// click moves one page.
bool TSlideBar::PageUntilReleased(int x, int y)
{
    const QPointer<TSlideBar> alive(this);
    do {
        // The press point stays; the thumb, the position and the page size
        // are read anew at every step, as handlers may change them.
        const bool forward = FOrientation == trHorizontal ? x > FButtonImage->Left() : y > FButtonImage->Top();
        // The press point is in the track's coordinates and the track fills the panel, so it
        // compares directly with the thumb's edge. SetLimits keeps a step that would pass the end
        // of the range at the limit.
        SetLimits(ThumbGeometry::PageStep(FPosition, FPageSize, forward), FMin, FMax);
        Application().Sleep(PagingPause);
        // The release arrives while messages are processed here; without this call the loop would
        // never see it.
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
            // DragThumb changes the position without telling anyone, so the old one is kept to
            // compare. sliderMoved goes out only for a real change, and only in a drag that began
            // with a press on the thumb.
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
    // Set before any listener runs, because a paging loop may be waiting for it further up the
    // call stack.
    FMouseReleased = -1;
    if (Button == mbLeft && FThumbDown) {
        // Cleared before the pictures are chosen and the signal is sent, so listeners of
        // sliderReleased already find isSliderDown false.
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

// Both images report to the same three methods, and the sender tells them apart: a press on the
// track pages, a press on the thumb starts a drag.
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

TBitmap *TSlideBar::GetButtonGlyph()
{
    TBitmap *bitmap = FButtonImage->Picture()->Bitmap();
    // The layout may run handlers that destroy the slider and the bitmap with it; null is returned
    // then instead of a dangling pointer.
    return LaidOut() ? bitmap : nullptr;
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

std::int32_t TSlideBar::Frequency() const
{
    return FFrequency;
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

std::int32_t TSlideBar::PageSize() const
{
    return FPageSize;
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

// The common path for position and limits. Crossed limits raise an error before anything is
// stored, and a position outside them is moved to the nearer one: 50 in 0 to 10 becomes 10. Even
// when nothing changes it places the thumb, so OnChange and positionChanged still hear of it.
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
        // Without a window there is nobody to tell; CreateWnd sends the stored values when one is
        // made.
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
        // Both limits and the position are stored by now, so a listener that reads the slider from
        // this signal sees values that fit together.
        const QPointer<TSlideBar> alive(this);
        Q_EMIT rangeChanged(FMin, FMax);
        if (!alive)
            return;
    }
    UpdateThumb();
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

// Tells the listeners in two tiers: OnChange and positionChanged at each placement, valueChanged
// and the accessibility event only when the value differs from the last one reported. The sender
// is the slider itself for placements and the image under the mouse for drags.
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
    // Stored before the signal goes out, so that a listener setting the same value again comes
    // back here and finds nothing new to report.
    FReportedValue = FPosition;
    Q_EMIT valueChanged(FPosition);
    if (!alive)
        return;
    QAccessibleValueChangeEvent event(this, FPosition);
    QAccessible::updateAccessibility(&event);
}

int TSlideBar::minimum() const
{
    return FMin;
}

// Pushes the maximum along when needed: 20 on a range of 0 to 10 gives 20 to 20, and the position
// follows to 20.
void TSlideBar::setMinimum(int value)
{
    setRange(value, std::max(FMax, value));
}

int TSlideBar::maximum() const
{
    return FMax;
}

void TSlideBar::setMaximum(int value)
{
    setRange(std::min(FMin, value), value);
}

void TSlideBar::setRange(int minimum, int maximum)
{
    // A maximum below the minimum is raised to it, so 5 and 1 give the range 5 to 5 and SetLimits
    // has no crossed limits to refuse.
    QtStyle([&] { SetLimits(FPosition, minimum, std::max(minimum, maximum)); });
}

int TSlideBar::value() const
{
    return FPosition;
}

void TSlideBar::setValue(int value)
{
    QtStyle([&] { SetPosition(value); });
}

int TSlideBar::pageStep() const
{
    return FPageSize;
}

// The smallest int has no positive counterpart and std::abs of it would overflow, so it becomes
// the largest int; -5 simply becomes 5.
void TSlideBar::setPageStep(int step)
{
    // As QAbstractSlider: the step's size, whatever its sign.
    const int size = step == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(step);
    QtStyle([&] { SetPageSize(size); });
}

int TSlideBar::tickInterval() const
{
    return FFrequency;
}

void TSlideBar::setTickInterval(int interval)
{
    QtStyle([&] { SetFrequency(std::max(interval, 0)); });
}

Qt::Orientation TSlideBar::orientation() const
{
    return FOrientation == trVertical ? Qt::Vertical : Qt::Horizontal;
}

void TSlideBar::setOrientation(Qt::Orientation value)
{
    // As QSlider's: the slider keeps its bounds (a layout or a form places it).
    QtStyle([&] { Turn(value == Qt::Vertical ? trVertical : trHorizontal, false); });
}

// True from a left press on the thumb to the release; paging on the track does not count.
bool TSlideBar::isSliderDown() const
{
    return FThumbDown;
}

QSize TSlideBar::sizeHint() const
{
    // The track picture gives the length. The thumb picture comes first for the thickness, because
    // Resize makes the thumb fill it: a 200 x 6 track with a 10 x 20 thumb asks for 200 x 20.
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
    // A thumb without a picture is laid out square, so its length is taken to be the thickness:
    // with no pictures at all the minimum is 24 x 12.
    const int thumbAlong = thumb.isValid() ? thumb.width() : across;
    // Room for the thumb and for as much again to move in.
    return Oriented(2 * std::max(thumbAlong, 1), std::max(across, 1));
}

void TSlideBar::UpdateSizePolicy()
{
    // The slider may grow along its axis but keeps the hinted thickness across it, so this has to
    // follow each change of orientation.
    setSizePolicy(FOrientation == trHorizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                               : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
    updateGeometry();
}

// Turns lengths along and across the axis into a size: 120 along and 12 across is 120 x 12 when
// horizontal and 12 x 120 when vertical. PictureExtent goes the other way.
QSize TSlideBar::Oriented(int along, int across) const
{
    return FOrientation == trHorizontal ? QSize(along, across) : QSize(across, along);
}

QSize TSlideBar::PictureExtent(const TImage *image) const
{
    // No picture gives an invalid size, which the hints test with isValid. A picture of 40 x 20
    // pixels at a device pixel ratio of 2 counts as 20 x 10, and on a vertical slider as 10 along
    // and 20 across.
    const TBitmap *picture = image->Picture()->Graphic();
    if (!picture || picture->Empty())
        return QSize();
    // Along the axis as width, across it as height; a high-density picture
    // counts by the size it is drawn at.
    const QSize size = picture->Image().deviceIndependentSize().toSize();
    return FOrientation == trHorizontal ? size : size.transposed();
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
    // Setters message the trackbar only while it has a window, so a new one gets all values here,
    // also after Turn recreates it. The range goes before the position because a trackbar limits a
    // position to its current range: 150 would be cut to 100 in the default range of 0 to 100.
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
    // The trackbar handles the message first, so that the position read back is the one after the
    // scroll. It needs no clamping here, as the trackbar was given the same limits.
    DefaultHandler(message.Message);
    FPosition = static_cast<std::int32_t>(SendMessage(Handle(), TBM_GETPOS, 0, 0));
    // The message lives with the caller, so it may be answered even when an
    // OnChange handler destroyed the slider.
    UpdateThumb();
    message.SetResult(0);
}

void TSlideBar::Resize()
{
    TCustomPanel::Resize();
    TPicture *thumb = FButtonImage->Picture();
    // The thumb fills the slider's thickness and its length keeps the picture's proportions: on a
    // horizontal slider 20 high, a 10 x 20 picture has the proportion 0.5 and makes the thumb 10
    // wide. Without a picture the proportion is 1, a square.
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
    // Asks whether anyone would hear of a placement or a new range: the OnChange handler or a
    // connection to either signal. Connections to valueChanged are not looked at.
    return OnChange || isSignalConnected(QMetaMethod::fromSignal(&TSlideBar::positionChanged))
           || isSignalConnected(QMetaMethod::fromSignal(&TSlideBar::rangeChanged));
}

// Lays the slider out and tells whether it still exists afterwards. On false the caller must not
// touch any member again.
bool TSlideBar::LaidOut()
{
    const QPointer<TSlideBar> alive(this);
    Resize();
    return !alive.isNull();
}

void TSlideBar::changeEvent(QEvent *event)
{
    TCustomPanel::changeEvent(event);
    // Qt sends this to a child as well when its parent is enabled or disabled, so the disabled
    // pictures follow the effective state and not only calls on the slider.
    if (event->type() == QEvent::EnabledChange)
        ShowStatePictures();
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
    // The frame is painted by the slider itself, not by the images, so it needs a repaint of its
    // own when focus comes or goes.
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
    // The generation marks which contents were turned, so PutTurnedGlyph can notice that a handler
    // put in another picture in between.
    turned.Source = picture.Generation();
    turned.Vector = image->VectorPicture();
    if (turned.Vector) {
        // A scalable picture is drawn again from its source with one more turn, not turned as
        // pixels. A fourth turn brings the count back to 0.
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
    // Without a bitmap now, the image counts as unchanged only if there was nothing to turn before
    // either.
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

} // namespace Tessamar
