#pragma once
/// \file
/// TSlideBar: a skinnable slider. A track picture is stretched over the whole
/// face and a thumb picture moves along it; a native trackbar lying under the
/// face takes the focus and the keys. Every change of the position is reported
/// through OnChange.

#include "TessamarExport.h"
#include "Color.h"
#include "CustomPanel.h"
#include "Events.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QColor>
#include <QPixmap>

namespace Tessamar {

class IVectorPicture;
class SliderSkin;
class TBitmap;
class TImage;
class TPanel;

Q_NAMESPACE_EXPORT(TESSAMAR_EXPORT)
/// A slider's orientation, as stored descriptions name it.
enum TSlideBarOrientation : std::uint8_t {
    trHorizontal = 0, ///< along the x axis, the minimum at the left
    trVertical = 1    ///< along the y axis, the minimum at the top
};
Q_ENUM_NS(TSlideBarOrientation)

/// Position is the slider's position; Sender is what reported the change: the
/// slider itself, or the image under the pointer while the thumb is dragged.
using TChangeEvent = std::function<void(std::int32_t Position, QObject *Sender)>;

/// Two interfaces side by side. The slider's own (SetMin, SetMax, SetPosition,
/// OnChange, positionChanged ...) keeps its exact rules: a range whose minimum
/// passes its maximum raises "Property out of range.", and every placement
/// reports the position, changed or not. The Qt-style one (minimum, maximum,
/// value, valueChanged ...) behaves as QAbstractSlider's: limits that cross
/// move the other limit, valueChanged fires only when the value really
/// changed, and an error raised by a handler goes to the application's error
/// handler instead of out of the call. The Qt properties are the Qt-style ones.
class TESSAMAR_EXPORT TSlideBar : public TCustomPanel
{
    Q_OBJECT
    /// The least position (minimum and maximum come before value: a form
    /// that sets all three gets them in this order).
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    /// The greatest position.
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    /// The position, kept within the range.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    /// The step of PageUp, PageDown and paging with the mouse (PageSize).
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep NOTIFY pageSizeChanged)
    /// The native trackbar's tick frequency (Frequency).
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval NOTIFY frequencyChanged)
    /// Horizontal or vertical; a switch turns the pictures and keeps the size.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    /// The thumb's picture.
    Q_PROPERTY(QPixmap buttonGlyph READ ButtonGlyphPixmap WRITE setButtonGlyph NOTIFY glyphsChanged)
    /// The track's picture, stretched over the slider's face.
    Q_PROPERTY(QPixmap bGroundGlyph READ BGroundGlyphPixmap WRITE setBGroundGlyph NOTIFY glyphsChanged)
    /// The thumb under the pointer; each state picture falls back to the normal one.
    Q_PROPERTY(QPixmap buttonGlyphHot READ ButtonGlyphHotPixmap WRITE setButtonGlyphHot NOTIFY glyphsChanged)
    /// The thumb held down or dragged.
    Q_PROPERTY(QPixmap buttonGlyphDown READ ButtonGlyphDownPixmap WRITE setButtonGlyphDown NOTIFY glyphsChanged)
    /// The thumb of a disabled slider.
    Q_PROPERTY(
        QPixmap buttonGlyphDisabled READ ButtonGlyphDisabledPixmap WRITE setButtonGlyphDisabled NOTIFY glyphsChanged)
    /// The track of a disabled slider.
    Q_PROPERTY(
        QPixmap bGroundGlyphDisabled READ BGroundGlyphDisabledPixmap WRITE setBGroundGlyphDisabled NOTIFY glyphsChanged)
    /// The thumb of the slider that has the keyboard focus.
    Q_PROPERTY(
        QPixmap buttonGlyphFocused READ ButtonGlyphFocusedPixmap WRITE setButtonGlyphFocused NOTIFY glyphsChanged)
    /// A focus frame in the style's own look around the focused slider; off by default.
    Q_PROPERTY(bool focusFrame READ FocusFrame WRITE setFocusFrame)
    /// A disabled slider without disabled pictures draws its pictures grey; off by default.
    Q_PROPERTY(bool greyedWhenDisabled READ GreyedWhenDisabled WRITE setGreyedWhenDisabled)
    /// Pixels at each end of the track picture drawn at their own size; 0 stretches it all.
    Q_PROPERTY(int bGroundCaps READ BGroundCaps WRITE setBGroundCaps)
    /// The colour of the slider's face under transparent pictures; white by default.
    Q_PROPERTY(QColor faceColor READ FaceColor WRITE setFaceColor)
    /// A scalable (SVG) thumb picture.
    Q_PROPERTY(QByteArray buttonGlyphSvg READ ButtonGlyphSvg WRITE setButtonGlyphSvg NOTIFY glyphsChanged)
    /// A scalable (SVG) track picture.
    Q_PROPERTY(QByteArray bGroundGlyphSvg READ BGroundGlyphSvg WRITE setBGroundGlyphSvg NOTIFY glyphsChanged)

public:
    /// A horizontal slider over 0..10 at 0, 120 x 12, without pictures; a
    /// child of `owner` when one is given.
    explicit TSlideBar(QWidget *owner = nullptr);
    ~TSlideBar() override;

    /// The orientation. Switching turns the slider a quarter turn: width and
    /// height are exchanged, both pictures are turned counter-clockwise and
    /// the native trackbar is rebuilt. While loading or updating the value is
    /// only stored.
    ///@{
    TSlideBarOrientation Orientation() const;
    void SetOrientation(TSlideBarOrientation value);
    ///@}
    /// The range and the position, each set through SetLimits (so a minimum
    /// past the maximum raises "Property out of range." and every write
    /// places the thumb and fires OnChange).
    ///@{
    std::int32_t Max() const;
    void SetMax(std::int32_t value);
    std::int32_t Min() const;
    void SetMin(std::int32_t value);
    std::int32_t Position() const;
    void SetPosition(std::int32_t value);
    ///@}
    /// The mouse on the slider's face: focus on every press; a left press on
    /// the track pages towards the press point, at once and every 500 ms until
    /// the release; a move with the left button held drags the thumb. Every
    /// event is passed on to OnMouseDown, OnMouseMove or OnMouseUp with the
    /// image as Sender.
    ///@{
    void ImageMouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ImageMouseMove(QObject *Sender, TShiftState Shift, int X, int Y);
    void ImageMouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    ///@}

    /// The thumb and track pictures. A read returns the picture's own bitmap
    /// (filling it changes the picture) and lays the thumb out again; a write
    /// takes a copy, null empties the picture. Both lay the thumb out. A read
    /// returns null when an OnChange handler destroyed the slider meanwhile.
    ///@{
    TBitmap *GetButtonGlyph();
    void SetButtonGlyph(const TBitmap *value);
    TBitmap *GetBGroundGlyph();
    void SetBGroundGlyph(const TBitmap *value);
    ///@}
    /// Tick frequency of the native trackbar; not validated, changes nothing visible.
    ///@{
    std::int32_t Frequency() const;
    void SetFrequency(std::int32_t value);
    ///@}
    /// Step of PageUp/PageDown and of paging with the mouse; not validated.
    ///@{
    std::int32_t PageSize() const;
    void SetPageSize(std::int32_t value);
    ///@}

    /// Validates, clamps and stores the range and position, mirrors them to the
    /// native trackbar and places the thumb (UpdateThumb), also when nothing
    /// changed. Raises EInvalidOperation "Property out of range." when
    /// minimum > maximum, before anything changes.
    void SetLimits(std::int32_t position, std::int32_t minimum, std::int32_t maximum);
    /// Places the thumb from the position, mirrors the position to the native
    /// trackbar and fires OnChange.
    void UpdateThumb();

    /// The Qt-style face, as QAbstractSlider's (see above).
    ///@{
    int minimum() const;
    void setMinimum(int value);
    int maximum() const;
    void setMaximum(int value);
    ///@}
    /// Sets both limits; a maximum below the minimum becomes the minimum.
    void setRange(int minimum, int maximum);
    /// The position, kept within the range.
    ///@{
    int value() const;
    void setValue(int value);
    ///@}
    /// PageSize and Frequency, Qt style.
    ///@{
    int pageStep() const;
    void setPageStep(int step);
    int tickInterval() const;
    void setTickInterval(int interval);
    ///@}
    /// The orientation, Qt style.
    Qt::Orientation orientation() const;
    /// Turns the slider's pictures as SetOrientation does, but, as QSlider,
    /// keeps its width and height.
    void setOrientation(Qt::Orientation value);
    /// Whether the thumb is held down by the left button.
    bool isSliderDown() const;
    /// For layouts: along the axis the track picture's length, across it the
    /// thumb picture's thickness (a new slider's size without pictures); at
    /// least room for the thumb to move. The slider stretches along its axis
    /// and keeps its thickness.
    ///@{
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    ///@}

    /// Pictures and skin.
    /// The pictures as pixmaps: reading them has no effect (the Get accessors
    /// lay the thumb out). setButtonGlyph and setBGroundGlyph below write
    /// them, as SetButtonGlyph or SetBGroundGlyph with a 24-bit bitmap.
    ///@{
    QPixmap ButtonGlyphPixmap() const;
    QPixmap BGroundGlyphPixmap() const;
    ///@}

    /// A pixmap of more than LargestPixmapPixels pixels is refused with
    /// EInvalidGraphic, handed to the application's error handler; the slider
    /// keeps its picture. The same holds for every picture setter below that
    /// takes a QPixmap.
    ///@{
    void setButtonGlyph(const QPixmap &value);
    void setBGroundGlyph(const QPixmap &value);
    ///@}
    /// The largest pictures the QPixmap and SVG setters take (4096 x 4096,
    /// 64 MiB as a 32-bit bitmap).
    ///@{
    static constexpr qint64 LargestPixmapPixels = qint64{4096} * 4096;
    static constexpr qint64 LargestSvgPixels = qint64{4096} * 4096;
    ///@}

    /// Pictures for the slider's states, shown in place of the normal ones:
    /// the thumb under the pointer (Hot), held down or dragged (Down), the
    /// thumb and the track of a disabled slider (Disabled). Each is optional
    /// and falls back to the normal picture; the thumb keeps the size the
    /// normal picture gives it. The orientation switch turns them with the
    /// normal pictures. A write takes a copy; null or an empty bitmap unsets.
    /// A read returns the slider's own bitmap, empty when unset.
    ///@{
    TBitmap *GetButtonGlyphHot();
    void SetButtonGlyphHot(const TBitmap *value);
    TBitmap *GetButtonGlyphDown();
    void SetButtonGlyphDown(const TBitmap *value);
    TBitmap *GetButtonGlyphDisabled();
    void SetButtonGlyphDisabled(const TBitmap *value);
    TBitmap *GetBGroundGlyphDisabled();
    void SetBGroundGlyphDisabled(const TBitmap *value);
    ///@}
    /// The thumb of the slider that has the keyboard focus (below Hot and Down).
    ///@{
    TBitmap *GetButtonGlyphFocused();
    void SetButtonGlyphFocused(const TBitmap *value);
    ///@}
    /// Whether the focused slider draws the style's focus frame around itself.
    ///@{
    bool FocusFrame() const;
    void SetFocusFrame(bool value);
    ///@}
    /// Whether a disabled slider draws a picture that has no disabled
    /// counterpart in shades of grey.
    ///@{
    bool GreyedWhenDisabled() const;
    void SetGreyedWhenDisabled(bool value);
    ///@}
    /// The ends of the track picture along the axis, in its pixels (its
    /// device-independent pixels for a high-density picture), drawn at their
    /// own size however long the slider: only the middle stretches. 0, the
    /// default, stretches the whole picture; a negative value counts as 0.
    ///@{
    int BGroundCaps() const;
    void SetBGroundCaps(int value);
    ///@}
    /// The colour of the face under the pictures: what shows where they are
    /// transparent. White by default; a transparent colour lets the window
    /// behind the slider show through.
    ///@{
    QColor FaceColor() const;
    void SetFaceColor(const QColor &value);
    ///@}
    /// The same four under the names Designer's forms call (uic writes
    /// setFaceColor for a property faceColor); like every Qt-style setter
    /// they never raise.
    ///@{
    void setFocusFrame(bool value);
    void setGreyedWhenDisabled(bool value);
    void setBGroundCaps(int value);
    void setFaceColor(const QColor &value);
    ///@}
    /// Scalable thumb and track pictures, from SVG data (in a build with Qt
    /// SVG). Setting one sets the picture (ButtonGlyph, BGroundGlyph) to the
    /// SVG drawn at its view box's size, so the thumb takes the view box's
    /// proportions; the slider then draws the SVG anew at the size and screen
    /// density it is drawn at. The orientation switch turns it with the
    /// picture. It stays until the picture is set or changed otherwise; then
    /// the read gives an empty array. quarterTurns: how many quarter turns
    /// counter-clockwise the SVG is drawn turned (a stored vertical slider
    /// carries its count). An empty array removes it and keeps the picture.
    /// Raises EInvalidGraphic for data that refers to anything outside
    /// itself (an image, a style sheet or another document by file name or
    /// address: only `#name` and `data:` URIs are taken), for data that is no
    /// SVG picture with a view box, for a view box beyond 16384 on a side or
    /// beyond maxPixels in area (LargestSvgPixels unless given), and in a
    /// build without Qt SVG; the slider then keeps its pictures.
    ///@{
    QByteArray ButtonGlyphSvg() const;
    int ButtonGlyphSvgTurns() const;
    void SetButtonGlyphSvg(const QByteArray &data, int quarterTurns = 0, qint64 maxPixels = LargestSvgPixels);
    QByteArray BGroundGlyphSvg() const;
    int BGroundGlyphSvgTurns() const;
    void SetBGroundGlyphSvg(const QByteArray &data, int quarterTurns = 0, qint64 maxPixels = LargestSvgPixels);
    void setButtonGlyphSvg(const QByteArray &data);
    void setBGroundGlyphSvg(const QByteArray &data);
    ///@}
    /// Whether any state picture was ever set (or read).
    ///@{
    bool HasStatePictures() const;
    QPixmap ButtonGlyphHotPixmap() const;
    QPixmap ButtonGlyphDownPixmap() const;
    QPixmap ButtonGlyphDisabledPixmap() const;
    QPixmap BGroundGlyphDisabledPixmap() const;
    QPixmap ButtonGlyphFocusedPixmap() const;
    void setButtonGlyphFocused(const QPixmap &value);
    void setButtonGlyphHot(const QPixmap &value);
    void setButtonGlyphDown(const QPixmap &value);
    void setButtonGlyphDisabled(const QPixmap &value);
    void setBGroundGlyphDisabled(const QPixmap &value);
    ///@}

    /// Gives the slider a skin's pictures as drawn for its present
    /// orientation (a vertical slider takes the skin's vertical pictures, or
    /// the horizontal ones turned by the same quarter turn as
    /// SetOrientation's): the thumb and the track where the skin has them,
    /// every state picture (none where the skin has none), the track caps and
    /// the SVG pictures. The pixels are shared with the skin, not copied.
    void setSkin(const SliderSkin &skin);

Q_SIGNALS:
    /// Emitted exactly where OnChange fires, with the same arguments, whether
    /// or not OnChange is assigned.
    void positionChanged(int position, QObject *sender);
    /// The position changed, by whatever road (keys, paging, a drag, a setter,
    /// a new range); once per change, never when it stayed.
    void valueChanged(int value);
    /// A left press on the thumb; the thumb dragged to a new position; the
    /// left button let go after such a press.
    ///@{
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    void rangeChanged(int minimum, int maximum);
    void pageSizeChanged(int pageSize);
    void frequencyChanged(int frequency);
    void orientationChanged(Qt::Orientation orientation);
    void glyphsChanged();
    ///@}

protected:
    void CreateParams(TCreateParams &params) override;
    void CreateWnd() override;
    void CNHScroll(TWMScroll &message) override;
    void CNVScroll(TWMScroll &message) override;
    /// Sizes the thumb from its picture and places it again.
    ///@{
    void Resize() override;
    bool PlacementCallsOut() const override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    ///@}

private:
    /// The inner parts, for the library's own code (SlideBarParts.h).
    ///@{
    friend TPanel *InnerPanel(const TSlideBar &bar);
    friend TImage *TrackImage(const TSlideBar &bar);
    friend TImage *ThumbImage(const TSlideBar &bar);
    ///@}

    /// Reports the position: OnChange, positionChanged and assistive technology.
    void ReportChange(QObject *sender);
    /// Resize; false when a handler destroyed the slider meanwhile.
    bool LaidOut();
    /// Whether the image holds a picture (an empty picture gets an empty bitmap).
    static bool HasGlyph(TImage *image);
    /// Replaces the image's picture by the picture turned a quarter turn counter-clockwise.
    static void RotateGlyph(TImage *image);
    /// An image's picture turned ahead of an orientation switch, with the
    /// generation of the picture it was turned from.
    struct TTurnedGlyph {
        QImage Image;
        std::uint64_t Source = 0;
        /// A scalable picture standing for the picture turns with it: the
        /// picture is drawn from it anew, turned once more.
        ///@{
        std::shared_ptr<const IVectorPicture> Vector;
        int VectorTurns = 0;
        ///@}
    };
    static TTurnedGlyph TurnedGlyph(TImage *image);
    /// Gives the image its turned picture; turns the image's picture anew
    /// when it changed since (a handler may change it during the switch).
    static void PutTurnedGlyph(TImage *image, const TTurnedGlyph &turned);
    /// The size policy and hints follow the orientation and the pictures.
    void UpdateSizePolicy();
    /// A size given as (along the axis, across it) in the slider's own terms.
    QSize Oriented(int along, int across) const;
    /// The size of an image's picture as (along the axis, across it); invalid
    /// without a picture.
    QSize PictureExtent(const TImage *image) const;
    /// Shows the focus as the skin asks: a focused thumb picture, a frame.
    void ShowFocus();
    /// The state pictures, made when the first one is set.
    struct TStatePictures;
    TStatePictures &States();
    /// The state picture of the slot, or null when unset.
    ///@{
    TBitmap *StatePicture(TBitmap TStatePictures::*slot) const;
    void SetStatePicture(TBitmap TStatePictures::*slot, const TBitmap *value);
    QPixmap StatePixmap(TBitmap TStatePictures::*slot) const;
    ///@}
    /// Sets an image's scalable picture and its bitmap picture drawn from it.
    void SetGlyphSvg(TImage *image, const QByteArray &data, int quarterTurns, qint64 maxPixels);
    /// Tells the track image its caps along the present axis.
    void ShowCaps(int caps);
    /// After a new picture: the layout hints change, the thumb is laid out
    /// and glyphsChanged tells of it (unless a handler destroyed the slider).
    void GlyphsReplaced();
    /// Shows the pictures of the slider's present state.
    void ShowStatePictures();
    /// Switches the orientation, turning the pictures; exchanges width and
    /// height when asked.
    void Turn(TSlideBarOrientation value, bool exchangeSides);
    /// Binds the image's mouse events to the slider's handlers.
    void BindMouse(TImage *image);
    /// Steps by a page towards the press point until the button is released;
    /// false when the slider was destroyed meanwhile.
    bool PageUntilReleased(int x, int y);
    /// Moves the thumb by a drag to (x, y) and takes the position from its place.
    void DragThumb(int x, int y);

    /// Takes over the native trackbar's position after a key moved it.
    void TakeNativePosition(TWMScroll &message);
    /// Sets a picture from a pixmap through its Set accessor, Qt style.
    void SetGlyphFromPixmap(void (TSlideBar::*set)(const TBitmap *), const QPixmap &value);
    /// Runs a Qt-style setter: an error raised by a handler goes to the
    /// application's error handler.
    template<class Setter>
    void QtStyle(Setter &&setter);

    TSlideBarOrientation FOrientation = trHorizontal;

public:
    /// Fired at every placement of the thumb, the position changed or not.
    TEvent<TChangeEvent> OnChange;
    /// A mouse button went down on the slider's face.
    TEvent<TMouseEvent> OnMouseDown;
    /// A mouse button went up.
    TEvent<TMouseEvent> OnMouseUp;
    /// The mouse moved over the face (or while a button held it).
    TEvent<TMouseMoveEvent> OnMouseMove;

private:
    std::int32_t FPosition = 0;
    std::int32_t FFrequency = 1;
    std::int32_t FPageSize = 2;
    TPanel *FPanel = nullptr;
    TImage *FBGroundImage = nullptr;
    TImage *FButtonImage = nullptr;
    std::int32_t FMin = 0;
    std::int32_t FMax = 10;
    std::int32_t FDownX = 0;
    std::int32_t FDownY = 0;
    /// Any non-zero value is true; true is stored as all ones.
    std::int32_t FMouseReleased = 0;
    /// The value valueChanged last told of.
    ///@{
    std::int32_t FReportedValue = 0;
    bool FThumbDown = false;
    bool FThumbHot = false;
    bool FFocusFrame = false;
    bool FGreyedWhenDisabled = false;
    std::unique_ptr<TStatePictures> FStates;
    ///@}
};

} // namespace Tessamar
