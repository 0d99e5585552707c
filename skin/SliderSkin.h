#pragma once
// The pictures a slider is drawn with, as a value: implicitly shared as
// QPalette and QFont are, so that any number of sliders with one skin hold
// its pictures, and what is drawn from them, once.
//
// Reentrant as Qt's implicitly shared classes are: separate SliderSkin
// objects (copies of one skin among them) may be used on separate threads,
// so a skin may be read from a folder and its pictures read on a worker
// thread, then handed to the GUI thread. Pixmaps (drawn, drawnPart) are made
// on the GUI thread only: asked on another thread they are refused with a
// warning and a null pixmap.

#include "TessamarExport.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>

namespace Tessamar {

class SliderSkinData;

class TESSAMAR_EXPORT SliderSkin
{
public:
    // The bubble is what a SkinSlider with valueBubble shows its value on,
    // stretched to the text (half its height kept at each end).
    enum Part { Handle, Groove, Bubble };
    // A state's picture stands in for the normal one while the slider is in
    // that state; when states combine, disabled wins over pressed, pressed
    // over hovered, hovered over focused.
    enum State { Normal, Hovered, Pressed, Disabled, Focused };

    SliderSkin();
    SliderSkin(const SliderSkin &other);
    SliderSkin(SliderSkin &&other) noexcept;
    SliderSkin &operator=(const SliderSkin &other);
    SliderSkin &operator=(SliderSkin &&other) noexcept;
    ~SliderSkin();

    // A skin read from a folder of named pictures (see the README):
    // handle.png, groove.png and bubble.png, their states handle-hover.png,
    // handle-pressed.png, handle-disabled.png, handle-focus.png and
    // groove-disabled.png, each optionally as name@2x.png (drawn at half its
    // pixel size) and with -vertical versions (handle-vertical.png ...);
    // handle.svg and groove.svg in place of the normal PNGs. Nothing outside
    // the folder is read. On a missing folder, a picture that cannot be
    // read, pictures past the skin's memory budget, a file whose name nearly
    // is a known one (the wrong case, a known name of a kind not taken), or
    // a folder without a handle or groove picture, an empty skin, with the
    // reason (naming the file, and what was expected) in errorString. Files
    // whose names match nothing known are left alone.
    static SliderSkin fromFolder(const QString &path, QString *errorString = nullptr);

    // The largest picture a skin takes, in pixels (4096 x 4096).
    static constexpr qint64 LargestPicturePixels = qint64{4096} * 4096;
    // What the pictures of one skin may hold in memory, decoded: pictures
    // are held at 32 bits a pixel at most (deeper ones are converted), an
    // SVG picture counts its data and the raster pictures it carries. A
    // picture that would take the skin past it is not taken.
    static constexpr qint64 MemoryBudgetBytes = qint64{128} << 20;
    // A part drawn larger than this, in device pixels, is best drawn by
    // drawnPart, only where it is seen.
    static constexpr qint64 LargestWholePixels = qint64{2048} * 2048;
    // What the skin's pictures hold now (see MemoryBudgetBytes).
    qint64 heldBytes() const;

    // Whether the skin has neither a handle nor a groove picture: a slider
    // with it draws as its style draws it.
    bool isEmpty() const;
    bool hasPart(Part part) const;

    // The picture as given for the state and orientation, or null. Pictures
    // are given as drawn for a horizontal slider unless given for vertical
    // ones.
    QImage picture(Part part, State state = Normal, Qt::Orientation orientation = Qt::Horizontal) const;
    // Sets (null: removes) a picture; false, and nothing changed, for one of
    // more than LargestPicturePixels pixels or past the memory budget.
    bool setPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation = Qt::Horizontal);
    // An SVG picture drawn in place of the part's normal picture, at the
    // size it is drawn at; empty removes it. False, and nothing changed, for
    // data that is no self-contained SVG picture within the limits.
    QByteArray svg(Part part) const;
    bool setSvg(Part part, const QByteArray &data);
    // Pixels at each end of the groove picture, along the slider, drawn at
    // their own size while the middle stretches.
    int grooveCaps() const;
    void setGrooveCaps(int caps);

    // The picture for the state as a slider of that orientation shows it:
    // the one given for that orientation, or the horizontal one turned a
    // quarter turn counter-clockwise (made once and kept); null for none. No
    // other state stands in.
    QImage orientedPicture(Part part, State state, Qt::Orientation orientation) const;
    // The size of the picture that draws the part in that orientation, in
    // device-independent pixels (empty for none).
    QSize pictureSize(Part part, Qt::Orientation orientation) const;
    // The part as drawn in the state and orientation at `size`
    // device-independent pixels on a device of the ratio: the state's picture
    // (or the normal one), the vertical picture or the horizontal one turned
    // a quarter turn, stretched pixel for pixel (the groove keeping its
    // caps). Made once per size and shared by every slider with this skin.
    QPixmap drawn(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio) const;
    // The part of that drawing within `devicePart` (device pixels of the
    // drawing), made without making the whole and not kept: for parts drawn
    // far larger than the screen shows.
    QPixmap drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                      const QRect &devicePart) const;

    // Whether both share the same pictures.
    bool operator==(const SliderSkin &other) const;
    bool operator!=(const SliderSkin &other) const { return !(*this == other); }

private:
    QSharedDataPointer<SliderSkinData> d;
};

} // namespace Tessamar
