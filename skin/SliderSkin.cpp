/*
 * Holds a slider's or dial's pictures, SVGs and drawing settings as a value that is cheap to copy:
 * copies share one SliderSkinData until one of them is changed. Setters bring their input into
 * range or have the data check it before anything is stored, and those for pictures, frames,
 * slices and caps also tell the data that it changed. The drawing calls turn sizes into device
 * pixels and ask the data for pixmaps, which is allowed on the GUI thread only. fromFolder()
 * leaves the filling to SkinFolderReader.
 */
#include "SliderSkin.h"

#include "PictureCuts.h"
#include "SkinFolderReader.h"
#include "SliderSkinData.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace Tessamar {

namespace {
// Without an application object there is no GUI thread to compare with, so that case is refused
// too.
bool onGuiThread(const char *what)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return true;
    qWarning("SliderSkin::%s: pixmaps are made on the GUI thread only; none made", what);
    return false;
}

// Each side is rounded to the nearest pixel: 33 x 10 at a ratio of 1.5 is 49.5 x 15 and gives 50 x
// 15.
QSize devicePixelsOf(QSize size, qreal ratio)
{
    return (QSizeF(size) * ratio).toSize();
}
} // namespace

bool SliderSkin::Frames::operator==(const Frames &other) const
{
    return count == other.count && columns == other.columns && size == other.size && stride == other.stride
           && order == other.order && choice == other.choice;
}

namespace {
// The data of every skin made empty, shared until one is changed: a
// control that has no skin holds none of its own.
SliderSkinData *emptySkinData()
{
    // The extra reference keeps the count from reaching zero when the last empty skin goes. It
    // also means that a skin using this data is never its sole owner, so a change makes a copy
    // first and the shared empty data stays empty.
    static SliderSkinData *const empty = [] {
        auto *data = new SliderSkinData;
        data->ref.ref(); // held for good
        return data;
    }();
    return empty;
}
} // namespace

SliderSkin::SliderSkin() : d(emptySkinData()) {}
// These are defaulted here because the shared pointer needs the complete SliderSkinData to copy or
// delete it. A moved-from skin has no data left: only assign to it or destroy it.
SliderSkin::SliderSkin(const SliderSkin &other) = default;
SliderSkin::SliderSkin(SliderSkin &&other) noexcept = default;
SliderSkin &SliderSkin::operator=(const SliderSkin &other) = default;
SliderSkin &SliderSkin::operator=(SliderSkin &&other) noexcept = default;
SliderSkin::~SliderSkin() = default;

bool SliderSkin::isEmpty() const
{
    // Only the Normal state counts, as hasPart() asks for no other. A skin with nothing but dial
    // parts is empty here, though not for isEmptyDial().
    return !hasPart(Handle) && !hasPart(Groove);
}

bool SliderSkin::isEmptyDial() const
{
    return !hasPart(DialBackground) && !hasPart(DialHandle);
}

void SliderSkin::paintTurned(QPainter &painter, Part part, State state, const QRectF &target, qreal degrees) const
{
    d->paintTurned(painter, part, state, target, degrees);
}

bool SliderSkin::hasPart(Part part) const
{
    return d->hasState(part, Normal);
}

bool SliderSkin::hasState(Part part, State state) const
{
    return d->hasState(part, state);
}

QImage SliderSkin::picture(Part part, State state, Qt::Orientation orientation) const
{
    const QList<QImage> &pictures = d->pictures[part][state][axisOf(orientation)];
    // constLast() must not be called on an empty list, so a part without pictures gives a null
    // image.
    return pictures.isEmpty() ? QImage() : pictures.constLast();
}

QList<QImage> SliderSkin::pictures(Part part, State state, Qt::Orientation orientation) const
{
    return d->pictures[part][state][axisOf(orientation)];
}

bool SliderSkin::setPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation)
{
    const int axis = axisOf(orientation);
    const QImage taken = atMost32Bits(picture);
    // The check comes before clear(), so a refused picture leaves the held ones in place. Going
    // through constData() keeps a refusal from copying shared data. A null picture that passes
    // empties the list.
    if (!d.constData()->takes(taken, part, state, axis, true))
        return false;
    d->pictures[part][state][axis].clear();
    if (taken.isNull())
        d->changed();
    else
        d->addPicture(part, state, axis, taken);
    return true;
}

bool SliderSkin::addPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation)
{
    const int axis = axisOf(orientation);
    const QImage taken = atMost32Bits(picture);
    // A null picture is refused here, while setPicture() uses one to clear.
    if (taken.isNull() || !d.constData()->takes(taken, part, state, axis, false))
        return false;
    d->addPicture(part, state, axis, taken);
    return true;
}

qint64 SliderSkin::heldBytes() const
{
    return d->heldBytes();
}

QImage SliderSkin::orientedPicture(Part part, State state, Qt::Orientation orientation) const
{
    return d->given(part, state, axisOf(orientation));
}

QByteArray SliderSkin::svg(Part part) const
{
    return d->svgData[part][0];
}

bool SliderSkin::setSvg(Part part, const QByteArray &data)
{
    return setSvg(part, data, Qt::Horizontal);
}

QByteArray SliderSkin::svg(Part part, Qt::Orientation orientation) const
{
    return d->svgData[part][axisOf(orientation)];
}

bool SliderSkin::setSvg(Part part, const QByteArray &data, Qt::Orientation orientation)
{
    const int axis = axisOf(orientation);
    QString refusal;
    std::shared_ptr<const TSvgPicture> vector = d.constData()->vectorFor(part, axis, data, refusal);
    // The reason decides, not the pointer: a null `vector` without a refusal is stored along with
    // its data.
    if (!refusal.isEmpty())
        return false;
    d->setVector(part, axis, data, std::move(vector));
    return true;
}

int SliderSkin::grooveCaps() const
{
    return d->caps;
}

void SliderSkin::setGrooveCaps(int caps)
{
    caps = std::max(caps, 0);
    if (caps == d->caps)
        return;
    d->caps = caps;
    d->changed();
}

SliderSkin::Frames SliderSkin::frames(Part part) const
{
    return d->frames[part];
}

void SliderSkin::setFrames(Part part, const Frames &frames)
{
    Frames taken = frames;
    taken.count = std::clamp(frames.count, 1, LargestFrameCount);
    // The columns are limited by the count already clamped, not the one passed in: count 0 with
    // columns 5 becomes 1 and 1.
    taken.columns = std::clamp(frames.columns, 0, taken.count);
    if (taken == d->frames[part])
        return;
    d->frames[part] = taken;
    d->changed();
}

// Spreads the range evenly over the frames and rounds to the nearest, halves up. With 0 to 100 and
// 4 frames, value 50 gives (50 * 3 * 2 + 100) / 200 = 2, and value 49 gives 394 / 200 = 1. Values
// outside the range take the first or last frame. The differences are taken in 64 bits because
// maximum - minimum can exceed an int.
int SliderSkin::frameForValue(int value, int minimum, int maximum, int count)
{
    if (maximum <= minimum || count <= 1)
        return 0;
    const qint64 over = std::clamp(qint64{value}, qint64{minimum}, qint64{maximum}) - minimum;
    const qint64 span = qint64{maximum} - minimum;
    return static_cast<int>((over * (count - 1) * 2 + span) / (span * 2));
}

QMargins SliderSkin::slices(Part part, Qt::Orientation orientation) const
{
    return d->slices[part][axisOf(orientation)];
}

void SliderSkin::setSlices(Part part, const QMargins &slices, Qt::Orientation orientation)
{
    const QMargins taken(std::max(0, slices.left()), std::max(0, slices.top()), std::max(0, slices.right()),
                         std::max(0, slices.bottom()));
    QMargins &held = d->slices[part][axisOf(orientation)];
    if (held == taken)
        return;
    d->slices[part][axisOf(orientation)] = taken;
    d->changed();
}

QMargins SliderSkin::padding(Part part) const
{
    return d->padding[part];
}

void SliderSkin::setPadding(Part part, const QMargins &padding)
{
    // Stored as given, negative margins included, and without changed(), as are the fill, travel
    // and offset settings below.
    d->padding[part] = padding;
}

SliderSkin::FillOrigin SliderSkin::fillOrigin() const
{
    return d->origin;
}

void SliderSkin::setFillOrigin(FillOrigin origin)
{
    d->origin = origin;
}

bool SliderSkin::fillRevealed() const
{
    return d->revealed;
}

void SliderSkin::setFillRevealed(bool revealed)
{
    d->revealed = revealed;
}

int SliderSkin::handleTravelStart() const
{
    return d->travelStart;
}

int SliderSkin::handleTravelEnd() const
{
    return d->travelEnd;
}

void SliderSkin::setHandleTravel(int start, int end)
{
    // Anything below -1 is stored as -1. The two ends are not compared, so start may lie beyond
    // end.
    d->travelStart = std::max(start, -1);
    d->travelEnd = std::max(end, -1);
}

int SliderSkin::handleOffset() const
{
    return d->offset;
}

void SliderSkin::setHandleOffset(int offset)
{
    d->offset = offset;
}

QImage SliderSkin::keyedOut(const QImage &picture, const QColor &key)
{
    // rgb() drops the key's alpha, so only its red, green and blue matter.
    return keyedOutColour(picture, key.rgb());
}

QSize SliderSkin::pictureSize(Part part, Qt::Orientation orientation) const
{
    return d->naturalSize(part, axisOf(orientation));
}

QPixmap SliderSkin::drawn(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio) const
{
    return drawnFrame(part, state, orientation, devicePixelsOf(size, devicePixelRatio), devicePixelRatio, 0);
}

QPixmap SliderSkin::drawnFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels,
                               qreal devicePixelRatio, int frame) const
{
    // The thread is checked here because keptFrame() does not check it; callers that go straight
    // to keptFrame() must be on the GUI thread themselves.
    if (!onGuiThread("drawn"))
        return QPixmap();
    return keptFrame(part, state, orientation, devicePixels, devicePixelRatio, frame);
}

const QPixmap &SliderSkin::keptFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels,
                                     qreal devicePixelRatio, int frame) const
{
    // Only widgets' paint events call it: on the GUI thread.
    static const QPixmap none;
    if (devicePixels.isEmpty())
        return none;
    return d->keptPixmap(part, state, axisOf(orientation), devicePixels, devicePixelRatio, frame);
}

QPixmap SliderSkin::drawnFrame(Part part, State state, Qt::Orientation orientation, QSize devicePixels,
                               qreal devicePixelRatio, int frame, QRect *source) const
{
    const QPixmap drawn = drawnFrame(part, state, orientation, devicePixels, devicePixelRatio, frame);
    // The source is the whole pixmap, or an empty rectangle when none was made.
    if (source)
        *source = drawn.rect();
    return drawn;
}

QPixmap SliderSkin::drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                              const QRect &devicePart) const
{
    return drawnPart(part, state, orientation, size, devicePixelRatio, devicePart, 0);
}

QPixmap SliderSkin::drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                              const QRect &devicePart, int frame) const
{
    if (!onGuiThread("drawnPart"))
        return QPixmap();
    const QSize pixels = devicePixelsOf(size, devicePixelRatio);
    // The part is in device pixels and is cut to the picture: at 100 x 20 and ratio 1.5 the whole
    // is 150 x 30, so a part 20 wide starting at x 140 keeps 10.
    const QRect shown = devicePart.intersected(QRect(QPoint(0, 0), pixels));
    if (shown.isEmpty())
        return QPixmap();
    return d->drawnPixmap(part, state, axisOf(orientation), pixels, devicePixelRatio, shown, frame);
}

SliderSkin SliderSkin::fromFolder(const QString &path, QString *errorString)
{
    QString error;
    SliderSkin skin = SkinFolderReader(path).read(error);
    // Written on success as well, so an old message does not linger in the caller's string.
    if (errorString)
        *errorString = error;
    return skin;
}

bool SliderSkin::operator==(const SliderSkin &other) const
{
    // Compares which data is shared, not its contents: a copy is equal until one side changes, but
    // two skins read separately from one folder differ.
    return d == other.d;
}

} // namespace Tessamar
