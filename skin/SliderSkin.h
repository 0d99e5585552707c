#pragma once
/// \file
/// The pictures a slider is drawn with, as a value: implicitly shared as
/// QPalette and QFont are, so that any number of sliders with one skin hold
/// its pictures, and what is drawn from them, once.
///
/// Reentrant as Qt's implicitly shared classes are: separate SliderSkin
/// objects (copies of one skin among them) may be used on separate threads,
/// so a skin may be read from a folder and its pictures read on a worker
/// thread, then handed to the GUI thread. Pixmaps (drawn, drawnPart) are made
/// on the GUI thread only: asked on another thread they are refused with a
/// warning and a null pixmap.

#include "TessamarExport.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>

class QPainter;

namespace Tessamar {

class SliderSkinData;

/// The pictures of a skin, as a shared value: copies are cheap, and every
/// control given copies of one skin shares what is drawn from its pictures
/// (each picture scaled, sliced or turned once per size and device pixel
/// ratio).
///
/// Read a skin from a folder (fromFolder, see \ref skins), or set its
/// pictures one by one (setPicture, setSvg, setFrames, setSlices). SkinSlider,
/// SkinDial, SkinRangeSlider and TSlideBar all draw through it.
///
/// \code
/// QString error;
/// const auto skin = Tessamar::SliderSkin::fromFolder(QStringLiteral("skins/fader"), &error);
/// if (skin.isEmpty())
///     qWarning() << error;
/// slider->setSkin(skin);
/// \endcode
class TESSAMAR_EXPORT SliderSkin
{
public:
    /// The bubble is what a SkinSlider with valueBubble shows its value on,
    /// stretched to the text (half its height kept at each end). The fills
    /// lie over the groove: FillBefore from the fill's origin to the handle's
    /// centre (the value's part of the groove), FillAfter from the handle's
    /// centre to the groove's end at the maximum. A knob (SkinDial) has its
    /// background (or filmstrip), the handle turned about its centre, and
    /// the arc revealed from the arc's origin to the value. A range slider
    /// (SkinRangeSlider) draws its lower handle with Handle and its upper one
    /// with SecondHandle where there is one (else Handle too), FillBetween
    /// between the handles' centres, and the fills outside them: FillBefore
    /// up to the lower handle, FillAfter from the upper one.
    enum Part {
        Handle,         ///< the slider's handle (a range slider's lower one)
        Groove,         ///< the groove the handle moves along
        Bubble,         ///< the value bubble's background
        FillBefore,     ///< the fill from its origin to the handle
        FillAfter,      ///< the fill from the handle to the groove's end
        DialBackground, ///< a knob's background or filmstrip
        DialHandle,     ///< a knob's handle, turned about its centre
        DialArc,        ///< a knob's value arc
        SecondHandle,   ///< a range slider's upper handle
        FillBetween     ///< a range slider's span between its handles
    };
    /// The number of parts.
    static constexpr int PartCount = 10;
    /// A state's picture stands in for the normal one while the slider is in
    /// that state; when states combine, disabled wins over pressed, pressed
    /// over hovered, hovered over focused.
    enum State {
        Normal,   ///< none of the others
        Hovered,  ///< the pointer is over the control
        Pressed,  ///< the handle is held down
        Disabled, ///< the control is disabled
        Focused   ///< the control has the keyboard focus
    };
    /// The number of states.
    static constexpr int StateCount = 5;

    /// How the frame a part shows is chosen when its picture holds several.
    enum FrameChoice {
        FramesByValue, ///< frame round((value - minimum) * (count - 1) / (maximum - minimum))
        FramesByState, ///< frames in the order of State: normal, hovered, pressed, disabled, focused
    };
    /// A picture holding a part's frames: a strip or a grid, `count` frames
    /// of `size` (device-independent pixels; empty: the picture divided into
    /// the grid), `columns` to a row (0: all in one row when the picture is
    /// wider than tall, else one column), placed `stride` apart across and
    /// down (empty: the frame's size), numbered along rows (Qt::Horizontal)
    /// or down columns (Qt::Vertical). The first frame stands at the top left.
    struct Frames {
        int count = 1;                          ///< the number of frames
        int columns = 0;                        ///< frames to a row (0: one row or one column)
        QSize size;                             ///< a frame's size (empty: from the grid)
        QSize stride;                           ///< from one frame to the next (empty: the size)
        Qt::Orientation order = Qt::Horizontal; ///< along rows, or down columns
        FrameChoice choice = FramesByValue;     ///< what chooses the frame shown
        /// Whether both describe the same frames.
        ///@{
        bool operator==(const Frames &other) const;
        bool operator!=(const Frames &other) const { return !(*this == other); }
        ///@}
    };
    /// Where the fills start.
    enum FillOrigin {
        FillFromMinimum, ///< the groove's start, as a progress bar fills
        FillFromCentre,  ///< the middle of the range: a bipolar control
        FillFromDefault, ///< the slider's default value
    };

    /// An empty skin: a control given it draws as its Qt class.
    SliderSkin();
    /// Copies share the pictures and what is drawn from them.
    ///@{
    SliderSkin(const SliderSkin &other);
    SliderSkin(SliderSkin &&other) noexcept;
    SliderSkin &operator=(const SliderSkin &other);
    SliderSkin &operator=(SliderSkin &&other) noexcept;
    ///@}
    ~SliderSkin();

    /// A skin read from a folder of named pictures (see \ref skins):
    /// handle.png, groove.png, bubble.png, fill-before.png and
    /// fill-after.png, their states handle-hover.png,
    /// handle-pressed.png, handle-disabled.png, handle-focus.png and
    /// groove-disabled.png (and -hover, -pressed, -disabled of the fills),
    /// each in PNG or BMP, as NAME.9.png (nine slices marked on its border),
    /// at scale factors as NAME@2x.png, NAME@1.5x.png ... and with -vertical
    /// versions (handle-vertical.png ...); handle.svg, groove.svg and their
    /// -vertical.svg in place of the normal pictures; a skin.ini that says
    /// what names cannot (see \ref skins); or a folder in Qt Quick Imagine's
    /// names (slider-handle.png, slider-background-horizontal.9.png,
    /// slider-progress-vertical.9.png ...). Nothing outside
    /// the folder is read. On a missing folder, a picture that cannot be
    /// read, pictures past the skin's memory budget, a file whose name nearly
    /// is a known one (the wrong case, a known name of a kind not taken), or
    /// a folder without a handle or groove picture, an empty skin, with the
    /// reason (naming the file, and what was expected) in errorString. Files
    /// whose names match nothing known are left alone.
    static SliderSkin fromFolder(const QString &path, QString *errorString = nullptr);

    /// The largest picture a skin takes, in pixels (4096 x 4096).
    static constexpr qint64 LargestPicturePixels = qint64{4096} * 4096;
    /// What the pictures of one skin may hold in memory, decoded: pictures
    /// are held at 32 bits a pixel at most (deeper ones are converted), an
    /// SVG picture counts its data and the raster pictures it carries. A
    /// picture that would take the skin past it is not taken.
    static constexpr qint64 MemoryBudgetBytes = qint64{128} << 20;
    /// A part drawn larger than this, in device pixels, is best drawn by
    /// drawnPart, only where it is seen.
    static constexpr qint64 LargestWholePixels = qint64{2048} * 2048;
    /// What the skin's pictures hold now (see MemoryBudgetBytes).
    qint64 heldBytes() const;

    /// Whether the skin has neither a handle nor a groove picture: a slider
    /// with it draws as its style draws it.
    bool isEmpty() const;
    /// Whether the skin has no picture for a knob (a background or a handle):
    /// a SkinDial with it draws as its style draws it.
    ///@{
    bool isEmptyDial() const;
    bool hasPart(Part part) const;
    ///@}

    /// The picture as given for the state and orientation, or null. Pictures
    /// are given as drawn for a horizontal slider unless given for vertical
    /// ones.
    QImage picture(Part part, State state = Normal, Qt::Orientation orientation = Qt::Horizontal) const;
    /// Sets (null: removes) a picture; false, and nothing changed, for one of
    /// more than LargestPicturePixels pixels or past the memory budget.
    bool setPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation = Qt::Horizontal);
    /// An SVG picture drawn in place of the part's normal picture, at the
    /// size it is drawn at; empty removes it. False, and nothing changed, for
    /// data that is no self-contained SVG picture within the limits.
    ///@{
    QByteArray svg(Part part) const;
    bool setSvg(Part part, const QByteArray &data);
    ///@}
    /// The SVG picture drawn upright for a vertical slider (NAME-vertical.svg)
    /// or, for Qt::Horizontal, the one above, which a vertical slider shows
    /// turned a quarter turn when it has no upright one.
    ///@{
    QByteArray svg(Part part, Qt::Orientation orientation) const;
    bool setSvg(Part part, const QByteArray &data, Qt::Orientation orientation);
    ///@}
    /// Pixels at each end of the groove picture, along the slider, drawn at
    /// their own size while the middle stretches.
    ///@{
    int grooveCaps() const;
    void setGrooveCaps(int caps);
    ///@}

    /// Adds a picture for the state and orientation at another scale factor:
    /// its device pixel ratio (name@1.5x.png, @2x, @3x ...). Drawn on a device
    /// of ratio r is the picture of the smallest factor at or above r, else of
    /// the largest. A picture of the same factor is replaced. False, and
    /// nothing changed, as for setPicture.
    bool addPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation = Qt::Horizontal);
    /// The pictures given for the state and orientation, by scale factor, smallest first.
    QList<QImage> pictures(Part part, State state, Qt::Orientation orientation = Qt::Horizontal) const;
    /// Whether the part has a picture of its own for the state: a picture, a
    /// frame of a picture with frames by state, or an SVG picture (normal state).
    bool hasState(Part part, State state) const;

    /// The frames in each of the part's pictures (one by default).
    ///@{
    Frames frames(Part part) const;
    void setFrames(Part part, const Frames &frames);
    ///@}
    /// The frame of `count` shown for the value: round((value - minimum) *
    /// (count - 1) / (maximum - minimum)), clamped; 0 for an empty range.
    static int frameForValue(int value, int minimum, int maximum, int count);

    /// Nine slices: the margins, in device-independent pixels of the part's
    /// picture (or frame), that are drawn at their own size at the corners and
    /// stretched along the edges while the middle stretches both ways (as
    /// .9.png pictures mark them). Given for a horizontal slider, turned for a
    /// vertical one drawn from the horizontal picture. Null: none (the groove
    /// keeps its caps).
    /// Slices for Qt::Vertical apply to the part's vertical pictures; unset,
    /// a vertical slider takes the horizontal ones turned as its picture is.
    ///@{
    QMargins slices(Part part, Qt::Orientation orientation = Qt::Horizontal) const;
    void setSlices(Part part, const QMargins &slices, Qt::Orientation orientation = Qt::Horizontal);
    ///@}
    /// The content padding a .9.png marks (where a bubble's text goes), as slices are given.
    ///@{
    QMargins padding(Part part) const;
    void setPadding(Part part, const QMargins &padding);
    ///@}

    /// Where the fills start, and whether a fill picture is drawn at the
    /// groove's length and revealed up to the handle (else stretched to the
    /// fill's length).
    ///@{
    FillOrigin fillOrigin() const;
    void setFillOrigin(FillOrigin origin);
    bool fillRevealed() const;
    void setFillRevealed(bool revealed);
    ///@}

    /// Where the handle's centre stops: this many device-independent pixels
    /// from each end of the groove (-1, the default: where the handle's end
    /// meets the groove's end). And how far off the groove's centre line the
    /// handle stands (down or right for a positive offset).
    ///@{
    int handleTravelStart() const;
    int handleTravelEnd() const;
    void setHandleTravel(int start, int end);
    int handleOffset() const;
    void setHandleOffset(int offset);
    ///@}

    /// Draws the part turned `degrees` clockwise about the centre of `target`
    /// (device-independent pixels of the painter), at the target's size: an
    /// SVG picture drawn at the size and angle shown, a picture smoothly
    /// turned from the one for the painter's device pixel ratio.
    void paintTurned(QPainter &painter, Part part, State state, const QRectF &target, qreal degrees) const;

    /// A copy of the picture with every pixel of the key colour transparent.
    static QImage keyedOut(const QImage &picture, const QColor &key);

    /// The picture for the state as a slider of that orientation shows it:
    /// the one given for that orientation, or the horizontal one turned a
    /// quarter turn counter-clockwise (made once and kept); null for none. No
    /// other state stands in.
    QImage orientedPicture(Part part, State state, Qt::Orientation orientation) const;
    /// The size of the picture that draws the part in that orientation, in
    /// device-independent pixels (empty for none).
    QSize pictureSize(Part part, Qt::Orientation orientation) const;
    /// The part as drawn in the state and orientation at `size`
    /// device-independent pixels on a device of the ratio: the state's picture
    /// (or the normal one), the vertical picture or the horizontal one turned
    /// a quarter turn, stretched pixel for pixel (the groove keeping its
    /// caps). Made once per size and shared by every slider with this skin.
    QPixmap drawn(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio) const;
    /// The part of that drawing within `devicePart` (device pixels of the
    /// drawing), made without making the whole and not kept: for parts drawn
    /// far larger than the screen shows.
    ///@{
    QPixmap drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                      const QRect &devicePart) const;
    ///@}
    /// The same of the part's frame.
    ///@{
    QPixmap drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                      const QRect &devicePart, int frame) const;
    ///@}
    /// The part's frame as drawn at `devicePixels` on a device of the ratio:
    /// as drawn, for sizes snapped to whole device pixels at fractional
    /// ratios. The state's frame where the frames go by state. Made once per
    /// frame, size and ratio, and shared; a frame drawn at its picture's own
    /// pixels is a pixmap over those pixels, holding no copy of them.
    ///@{
    QPixmap drawnFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels, qreal devicePixelRatio,
                       int frame = 0) const;
    ///@}
    /// The same, with the rectangle of the pixmap to draw in `source`: the
    /// whole of it.
    ///@{
    QPixmap drawnFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels, qreal devicePixelRatio,
                       int frame, QRect *source) const;
    ///@}

    /// Whether both share the same pictures.
    ///@{
    bool operator==(const SliderSkin &other) const;
    bool operator!=(const SliderSkin &other) const { return !(*this == other); }
    ///@}

private:
    friend class SkinFolderReader;
    friend struct SkinDrawing;
    /// drawnFrame as the skin keeps it: a control's paint draws it at once,
    /// without a copy of the pixmap; null off the GUI thread.
    ///@{
    const QPixmap &keptFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels,
                             qreal devicePixelRatio, int frame) const;
    QSharedDataPointer<SliderSkinData> d;
    ///@}
};

} // namespace Tessamar
