/*
 * Holds a skin's source pictures and settings and turns them into pixmaps at the size, state,
 * orientation and ratio asked for. A paint goes through keptPixmap, which looks among the kept
 * pixmaps, then tries a view over a frame's own pixels, then stretches or renders a new one and
 * keeps it. Vertical drawings without an upright source come from the horizontal one, turned a
 * quarter turn. Drawn pixmaps, turned images and measured sizes are all derived, so a change to
 * the sources has to end in changed(). The mutex covers the turned images alone; the drawn pixmaps
 * have no lock and belong to the GUI thread.
 */
#include "SliderSkinData.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "GlyphRotation.h"
#include "PictureCuts.h"
#include "StretchedPicture.h"

#include <QPainter>

#include <algorithm>

namespace Tessamar {

namespace {
// Drawn pixmaps kept per skin, and the bytes they may hold, before all are let go.
constexpr int LargestDrawnCount = 1024;
constexpr qint64 LargestDrawnBytes = qint64{64} << 20;

// Rounds to whole device-independent pixels: a picture 30 pixels wide at ratio 1.5 measures 20.
QSize sizeOf(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}
} // namespace

bool withinPixelLimit(QSize size)
{
    // Widened to 64 bits before multiplying, since the product of two large int sides would
    // overflow.
    return qint64{size.width()} * size.height() <= SliderSkin::LargestPicturePixels;
}

// 16-bit channels and floating point cost twice and four times what 32 bits
// do for nothing a slider shows.
QImage atMost32Bits(const QImage &picture)
{
    if (picture.depth() <= 32)
        return picture;
    QImage narrowed =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The ratio is the scale factor by which pictures are ordered, replaced and chosen, so the
    // narrowed image has to carry it.
    narrowed.setDevicePixelRatio(picture.devicePixelRatio());
    return narrowed;
}

QString budgetExceeded(const QString &what)
{
    return QStringLiteral("%1 would take the skin past its memory budget of %2 MiB")
        .arg(what)
        .arg(SliderSkin::MemoryBudgetBytes >> 20);
}

// Needs a list that is not empty and runs from the smallest factor up, as addPicture keeps it.
// With factors 1, 1.5 and 2, a ratio of 1.25 gets the 1.5 picture and a ratio of 3 gets the 2 one.
// The reference points into the list and lasts only as long as the list is unchanged.
const QImage &pictureForRatio(const QList<QImage> &pictures, qreal ratio)
{
    for (const QImage &picture : pictures) {
        if (picture.devicePixelRatio() >= ratio)
            return picture;
    }
    return pictures.constLast();
}

bool SliderSkinData::DrawnKey::operator==(const DrawnKey &other) const
{
    return part == other.part && state == other.state && axis == other.axis && frame == other.frame
           && pixels == other.pixels && ratio == other.ratio;
}

size_t qHash(const SliderSkinData::DrawnKey &key, size_t seed)
{
    // Two words and the ratio: a lookup on every paint of every part.
    const quint64 which = quint64{quint8(key.part)} | quint64{quint8(key.state)} << 8 | quint64{quint8(key.axis)} << 16
                          | quint64{quint32(key.frame)} << 32;
    // Width and height take 32 bits each, so neither spills into the other; the word above
    // likewise gives the part, state and axis a byte each and the frame the upper half.
    const quint64 size = quint64{quint32(key.pixels.width())} | quint64{quint32(key.pixels.height())} << 32;
    return qHashMulti(seed, which, size, key.ratio);
}

bool SliderSkinData::TurnedKey::operator==(const TurnedKey &other) const
{
    return part == other.part && state == other.state && frame == other.frame && factor == other.factor;
}

size_t qHash(const SliderSkinData::TurnedKey &key, size_t seed)
{
    return qHashMulti(seed, key.part, key.state, key.frame, key.factor);
}

// Copies the sources, settings and measured sizes, but not the drawn pixmaps, the turned images or
// lastFound, whose pointers lead into the other object's hash. Written by hand because a
// std::mutex cannot be copied, so a new member has to be added here too or copies lose it.
SliderSkinData::SliderSkinData(const SliderSkinData &other)
    : QSharedData(other), caps(other.caps), origin(other.origin), revealed(other.revealed),
      travelStart(other.travelStart), travelEnd(other.travelEnd), offset(other.offset)
{
    for (int part = 0; part < PartCount; ++part) {
        for (int axis = 0; axis < 2; ++axis) {
            for (int state = 0; state < StateCount; ++state)
                pictures[part][state][axis] = other.pictures[part][state][axis];
            svgData[part][axis] = other.svgData[part][axis];
            vectors[part][axis] = other.vectors[part][axis];
            slices[part][axis] = other.slices[part][axis];
        }
        frames[part] = other.frames[part];
        padding[part] = other.padding[part];
        for (int axis = 0; axis < 2; ++axis)
            naturalSizes[part][axis] = other.naturalSizes[part][axis];
    }
}

// Call after the pictures, vectors or anything else the drawings depend on has been altered; until
// then the old sizes and pixmaps are still served.
void SliderSkinData::changed()
{
    for (int part = 0; part < PartCount; ++part) {
        for (int axis = 0; axis < 2; ++axis)
            naturalSizes[part][axis] = measuredSize(part, axis);
    }
    drawnPixmaps.clear();
    drawnBytes = 0;
    // These point at elements of the hash just cleared and would dangle.
    std::fill(std::begin(lastFound), std::end(lastFound), nullptr);
    // Taken only here, after the measuring: the mutex is not recursive, and turnedFrame locks it
    // too.
    const std::lock_guard<std::mutex> lock(making);
    turnedImages.clear();
}

// Counts the source pictures and SVG data, not what is drawn or turned from them. An image set in
// two places counts twice, even where its pixels are shared.
qint64 SliderSkinData::heldBytes() const
{
    qint64 bytes = 0;
    for (const auto &part : pictures) {
        for (const auto &state : part) {
            for (const QList<QImage> &axis : state) {
                for (const QImage &picture : axis)
                    bytes += picture.sizeInBytes();
            }
        }
    }
    for (const auto &part : vectors) {
        for (const auto &vector : part)
            bytes += vector ? vector->HeldBytes() : 0;
    }
    return bytes;
}

bool SliderSkinData::withinBudget(qint64 replaced, qint64 added) const
{
    // What is to be replaced is taken off first: with 120 MiB held, swapping a 10 MiB picture for
    // an 18 MiB one comes to exactly 128 and is still accepted.
    return heldBytes() - replaced + added <= SliderSkin::MemoryBudgetBytes;
}

// Asked before a picture is stored, as addPicture itself checks nothing. With replacing, the whole
// list for the state and axis gives way; without it, only the picture of the same factor does.
bool SliderSkinData::takes(const QImage &picture, int part, int state, int axis, bool replacing) const
{
    qint64 replaced = 0;
    for (const QImage &held : pictures[part][state][axis]) {
        if (replacing || held.devicePixelRatio() == picture.devicePixelRatio())
            replaced += held.sizeInBytes();
    }
    return withinPixelLimit(picture.size()) && withinBudget(replaced, picture.sizeInBytes());
}

void SliderSkinData::addPicture(int part, int state, int axis, const QImage &picture)
{
    QList<QImage> &held = pictures[part][state][axis];
    const qreal factor = picture.devicePixelRatio();
    // Removed before the insertion place is sought, because removing invalidates iterators. Each
    // factor is thus held once and the order stays ascending: adding 1.5 to 1 and 2 puts it
    // between them.
    held.removeIf([factor](const QImage &other) { return other.devicePixelRatio() == factor; });
    const auto place = std::find_if(held.begin(), held.end(),
                                    [factor](const QImage &other) { return other.devicePixelRatio() > factor; });
    held.insert(place, picture);
    changed();
}

// Parses and checks without storing; setVector stores the result. Null comes back both for empty
// data, with refusal left as it was, and for refused data, with the reason in refusal, so a caller
// tells the two apart by that text.
std::shared_ptr<const TSvgPicture> SliderSkinData::vectorFor(int part, int axis, const QByteArray &data,
                                                             QString &refusal) const
{
    if (data.isEmpty())
        return nullptr;
    std::shared_ptr<const TSvgPicture> vector;
    try {
        vector = TSvgPicture::Shared(data, SliderSkin::LargestPicturePixels);
    } catch (const Exception &refused) {
        refusal = refused.Message();
        return nullptr;
    }
    if (!withinBudget(vectors[part][axis] ? vectors[part][axis]->HeldBytes() : 0, vector->HeldBytes())) {
        refusal = budgetExceeded(QStringLiteral("The SVG picture"));
        return nullptr;
    }
    return vector;
}

void SliderSkinData::setVector(int part, int axis, const QByteArray &data, std::shared_ptr<const TSvgPicture> vector)
{
    svgData[part][axis] = data;
    vectors[part][axis] = std::move(vector);
    changed();
}

SliderSkin::Frames SliderSkinData::framesFor(int part, int axis) const
{
    // Whether the layout is transposed hangs on the normal vertical picture, for all states alike.
    // Without one, frames are cut from the horizontal picture before it is turned, so its own
    // layout applies.
    return axis == 1 && !pictures[part][SliderSkin::Normal][1].isEmpty() ? transposed(frames[part]) : frames[part];
}

bool SliderSkinData::hasState(int part, int state) const
{
    const bool own = !pictures[part][state][0].isEmpty() || !pictures[part][state][1].isEmpty();
    const bool normal = !pictures[part][0][0].isEmpty() || !pictures[part][0][1].isEmpty();
    if (state == SliderSkin::Normal)
        return own || vectors[part][0] || vectors[part][1];
    // With frames by state and a count of 3, frames 0 to 2 serve normal, hovered and pressed;
    // disabled, state 3, has none unless it has a picture of its own.
    return own || (frames[part].choice == SliderSkin::FramesByState && state < frames[part].count && normal);
}

QImage SliderSkinData::given(int part, int state, int axis) const
{
    const QList<QImage> &own = pictures[part][state][axis];
    if (!own.isEmpty())
        return own.constLast();
    const QList<QImage> &horizontal = pictures[part][state][0];
    if (axis == 0 || horizontal.isEmpty())
        return QImage();
    // Frame -1 is the cache key for a whole picture, apart from the keys of single frames, which
    // start at 0.
    return turnedFrame(part, state, -1, horizontal.constLast());
}

QSize SliderSkinData::frameSize(int part, int axis) const
{
    const QList<QImage> &upright = pictures[part][SliderSkin::Normal][axis];
    if (!upright.isEmpty())
        return frameRect(framesFor(part, axis), sizeOf(upright.constLast()), 0).size();
    const QList<QImage> &horizontal = pictures[part][SliderSkin::Normal][0];
    if (horizontal.isEmpty())
        return QSize();
    // Measured on the horizontal picture, then swapped: a 40 x 20 frame stands 20 x 40 in a
    // vertical slider.
    const QSize size = frameRect(frames[part], sizeOf(horizontal.constLast()), 0).size();
    return axis == 1 ? size.transposed() : size;
}

// An upright SVG picture comes first, then the horizontal one with its sides swapped, then the
// raster frames, so an SVG picture sets the size even where raster pictures are held too.
QSize SliderSkinData::measuredSize(int part, int axis) const
{
    if (axis == 1 && vectors[part][1])
        return vectors[part][1]->DeclaredSize();
    if (vectors[part][0]) {
        const QSize declared = vectors[part][0]->DeclaredSize();
        return axis == 1 ? declared.transposed() : declared;
    }
    return frameSize(part, axis);
}

std::pair<int, int> SliderSkinData::stateAndFrame(int part, int state, int frame) const
{
    // The frame passed in is ignored here. With 3 frames, pressed (2) shows frame 2, while
    // disabled (3) lies past the end and shows frame 0.
    if (frames[part].choice == SliderSkin::FramesByState)
        return {state, state < frames[part].count ? state : 0};
    return {state, frame};
}

bool SliderSkinData::drawsVector(int part, int state, int axis) const
{
    const bool vector = vectors[part][0] || (axis == 1 && vectors[part][1]);
    // An SVG picture stands for the normal state, so a raster picture given for another state wins
    // over it there.
    return vector && (state == SliderSkin::Normal || pictures[part][state][0].isEmpty());
}

QImage SliderSkinData::turnedFrame(int part, int state, int frame, const QImage &horizontal) const
{
    // Const calls on shared data may come from several threads, so finding, making and copying the
    // image out all happen under the lock. The copy returned stays valid if changed() clears the
    // hash afterwards.
    const std::lock_guard<std::mutex> lock(making);
    // A key not yet known gets a null image inserted, which marks it as still to be made.
    QImage &turned = turnedImages[TurnedKey{part, state, frame, horizontal.devicePixelRatio()}];
    if (turned.isNull()) {
        TBitmap bitmap;
        bitmap.SetImage(horizontal);
        turned = GlyphRotation::TurnPicture(bitmap);
    }
    return turned;
}

// Null when the state has no picture in either orientation; drawnPixmap then tries the normal
// state. Frames are cut out before turning, so only the frame asked for is turned and kept.
QImage SliderSkinData::sourceFrame(int part, int state, int axis, qreal ratio, int frame) const
{
    const bool framed = frames[part].count > 1;
    const QList<QImage> &upright = pictures[part][state][axis];
    if (!upright.isEmpty()) {
        const QImage &picture = pictureForRatio(upright, ratio);
        return framed ? cutOut(picture, frameRect(framesFor(part, axis), sizeOf(picture), frame)) : picture;
    }
    const QList<QImage> &horizontal = pictures[part][state][0];
    if (axis == 0 || horizontal.isEmpty())
        return QImage();
    const QImage &picture = pictureForRatio(horizontal, ratio);
    if (!framed)
        return turnedFrame(part, state, -1, picture);
    const int count = std::clamp(frames[part].count, 1, LargestFrameCount);
    // Wraps the key into 0 to count - 1, negative frames included, which bounds the entries kept
    // per picture: of 5 frames, -1 becomes 4 and 7 becomes 2.
    const int index = ((frame % count) + count) % count;
    return turnedFrame(part, state, index, cutOut(picture, frameRect(frames[part], sizeOf(picture), frame)));
}

QMargins SliderSkinData::slicesFor(int part, int axis) const
{
    // Slices set for vertical win. Otherwise left 10, top 2, right 6, bottom 4 turn into left 2,
    // top 6, right 4, bottom 10.
    if (axis == 0 || !slices[part][1].isNull())
        return slices[part][axis];
    const QMargins &horizontal = slices[part][0];
    // A quarter turn counter-clockwise takes the left side to the bottom.
    return QMargins(horizontal.top(), horizontal.right(), horizontal.bottom(), horizontal.left());
}

int SliderSkinData::capsOf(int part, const QImage &source) const
{
    // A bubble 24 high keeps 12 at each end, so its rounded ends are not stretched; parts other
    // than these two stretch over their whole length.
    return part == SliderSkin::Groove   ? caps
           : part == SliderSkin::Bubble ? qRound(source.deviceIndependentSize().height() / 2)
                                        : 0;
}

// Makes the pixmap anew on each call and keeps nothing; keptPixmap does the keeping. A null shown
// asks for the whole drawing, otherwise only that rectangle, in device pixels, is made. Null is
// returned when neither the state nor the normal state has a picture.
QPixmap SliderSkinData::drawnPixmap(int part, int state, int axis, QSize pixels, qreal ratio, const QRect &shown,
                                    int frame) const
{
    const auto [from, index] = stateAndFrame(part, state, frame);
    QImage image;
    if (drawsVector(part, from, axis)) {
        // An upright SVG picture is rendered unturned; the horizontal one is passed the axis, so
        // that it is turned for a vertical slider.
        const bool upright = axis == 1 && vectors[part][1];
        image = vectors[part][upright ? 1 : 0]->Render(pixels, upright ? 0 : axis, shown);
    } else {
        QImage picture = sourceFrame(part, from, axis, ratio, index);
        // The index still comes from the state asked for, so a strip given only as the normal
        // picture shows its pressed frame when pressed.
        if (picture.isNull() && from != SliderSkin::Normal)
            picture = sourceFrame(part, SliderSkin::Normal, axis, ratio, index);
        if (picture.isNull())
            return QPixmap();
        const QMargins nine = slicesFor(part, axis);
        if (!nine.isNull() && shown.isNull()) {
            image = StretchNineSlice(picture, pixels, ratio, nine);
        } else {
            const TCaps capped{capsOf(part, picture), axis == 1 ? Qt::Vertical : Qt::Horizontal};
            image = shown.isNull() ? StretchPicture(picture, pixels, ratio, capped)
                                   : StretchPicturePart(picture, pixels, ratio, capped, shown);
        }
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Expects a key that is not yet held, as its bytes are added without taking off an older entry's.
// At 4 bytes a pixel, the limit equals 4096 x 4096 pixels in all. A pixmap larger than that is
// still kept, after the others are let go.
QHash<SliderSkinData::DrawnKey, QPixmap>::const_iterator SliderSkinData::keep(const DrawnKey &key,
                                                                              const QPixmap &pixmap) const
{
    const qint64 bytes = qint64{pixmap.width()} * pixmap.height() * 4;
    // Inserting may move the hash's elements and clearing destroys them, so the remembered
    // pointers go first in either case.
    std::fill(std::begin(lastFound), std::end(lastFound), nullptr);
    if (drawnPixmaps.size() >= LargestDrawnCount || drawnBytes + bytes > LargestDrawnBytes) {
        drawnPixmaps.clear();
        drawnBytes = 0;
    }
    drawnBytes += bytes;
    return drawnPixmaps.insert(key, pixmap);
}

namespace {
// Called by QImage when the last image over the borrowed pixels is gone; only then may the picture
// owning them be deleted.
void releaseHeldPicture(void *held)
{
    delete static_cast<QImage *>(held);
}
} // namespace

// Shows a frame straight from its picture's memory when no scaling, turning or slicing is needed.
// Null means that does not apply, and keptPixmap falls back to drawnPixmap.
QPixmap SliderSkinData::frameInPicture(int part, int state, int axis, QSize pixels, qreal ratio, int frame) const
{
    if (frames[part].count <= 1 || drawsVector(part, state, axis) || !slicesFor(part, axis).isNull())
        return QPixmap();
    const auto [from, index] = stateAndFrame(part, state, frame);
    const int own = pictures[part][from][axis].isEmpty() ? int(SliderSkin::Normal) : from;
    const QList<QImage> &upright = pictures[part][own][axis];
    if (upright.isEmpty())
        return QPixmap();
    const QImage &picture = pictureForRatio(upright, ratio);
    // Only an exact match will do: a 2x picture on a device of ratio 1.5 has to be scaled.
    if (picture.devicePixelRatio() != ratio)
        return QPixmap();
    const QRect rect = frameRect(framesFor(part, axis), sizeOf(picture), index);
    const QRect inPixels(QPoint(std::lround(rect.x() * ratio), std::lround(rect.y() * ratio)), pixels);
    // The size asked for must be the frame's own: 25 x 25 at ratio 1.5 rounds to 38 x 38. Rounding
    // can also push the rectangle over the picture's edge, and the pointer below must stay inside
    // its pixels.
    if (QSize(std::lround(rect.width() * ratio), std::lround(rect.height() * ratio)) != pixels
        || !picture.rect().contains(inPixels))
        return QPixmap();
    // A read-only image over the frame's pixels, holding a copy of the
    // picture (shared, not copied) for as long as it lives: painting on it
    // copies it first.
    auto *held = new QImage(picture);
    // constBits, because bits would detach and copy the shared picture. In a 32-bit picture with
    // 1600 bytes a line, a frame at (60, 2) starts 2 * 1600 + 60 * 4 = 3440 bytes in.
    const uchar *first = held->constBits() + inPixels.y() * held->bytesPerLine() + inPixels.x() * (held->depth() / 8);
    // Takes the whole picture's line length, so each row steps over the neighbouring frames.
    QImage over(first, pixels.width(), pixels.height(), held->bytesPerLine(), held->format(), releaseHeldPicture, held);
    over.setDevicePixelRatio(ratio);
    QPixmap pixmap = QPixmap::fromImage(std::move(over));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Draws directly, keeping no pixmap per angle. It takes the horizontal sources and draws the whole
// picture, with no frame cut out of it.
void SliderSkinData::paintTurned(QPainter &painter, int part, int state, const QRectF &target, qreal degrees) const
{
    if (target.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.translate(target.center());
    painter.rotate(degrees);
    // Moves the origin to the target's corner after turning about its centre: for a 40 x 40 target
    // at (10, 10) the turn is about (30, 30), then the origin steps back by 20 each way.
    painter.translate(-target.width() / 2, -target.height() / 2);
    const QRectF at(QPointF(0, 0), target.size());
    if (drawsVector(part, state, 0)) {
        painter.setRenderHint(QPainter::Antialiasing);
        vectors[part][0]->Paint(painter, at);
    } else {
        const int own = pictures[part][state][0].isEmpty() ? SliderSkin::Normal : state;
        const QList<QImage> &held = pictures[part][own][0];
        if (!held.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QImage &picture = pictureForRatio(held, ratio);
            // The source rectangle is in the image's own pixels, not divided by its ratio.
            painter.drawImage(at, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
        }
    }
    painter.restore();
}

// The reference leads into the hash and holds only until another pixmap is kept or changed() runs,
// so draw with it at once or copy it.
const QPixmap &SliderSkinData::keptPixmap(int part, int state, int axis, QSize pixels, qreal ratio, int frame) const
{
    // Local, so that it is made on the first call rather than at program start, before the
    // application object a QPixmap needs.
    static const QPixmap none;
    const DrawnKey key{part, state, axis, frame, pixels, ratio};
    const bool known = part >= 0 && part < PartCount;
    // Repainting a part with an unchanged key is answered here without hashing.
    if (known && lastFound[part] && lastKey[part] == key)
        return *lastFound[part];
    if (const auto found = drawnPixmaps.constFind(key); found != drawnPixmaps.constEnd()) {
        if (known) {
            lastFound[part] = &*found;
            lastKey[part] = key;
        }
        return *found;
    }
    QPixmap pixmap = frameInPicture(part, state, axis, pixels, ratio, frame);
    if (pixmap.isNull())
        pixmap = drawnPixmap(part, state, axis, pixels, ratio, QRect(), frame);
    // Nothing is kept for a part without a picture, so the next call tries again.
    if (pixmap.isNull())
        return none;
    // Returns the hash's element, as the local pixmap ends with this call; lastFound is set when
    // the key is next looked up.
    return *keep(key, pixmap);
}

} // namespace Tessamar
