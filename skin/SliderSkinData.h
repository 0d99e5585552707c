#pragma once
// What a SliderSkin shares among its copies: the pictures of each part,
// state and orientation at each scale factor, the SVG pictures, how the
// pictures are cut and stretched, and what was made from them.

#include "SliderSkin.h"
#include "SvgPicture.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QSharedData>

#include <memory>
#include <mutex>

namespace Tessamar {

constexpr int PartCount = SliderSkin::PartCount;
constexpr int StateCount = SliderSkin::StateCount;

inline int axisOf(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? 1 : 0;
}

bool withinPixelLimit(QSize size);
// The picture at 32 bits a pixel at most.
QImage atMost32Bits(const QImage &picture);
QString budgetExceeded(const QString &what);

// The picture of the list (smallest scale factor first) to draw on a device
// of the ratio: the smallest factor at or above it, else the largest.
const QImage &pictureForRatio(const QList<QImage> &pictures, qreal ratio);

class SliderSkinData : public QSharedData
{
public:
    SliderSkinData() = default;
    // A copy is made to be changed: it takes the pictures, not what was made
    // from them (which another thread may be making meanwhile).
    SliderSkinData(const SliderSkinData &other);
    SliderSkinData &operator=(const SliderSkinData &) = delete;

    QList<QImage> pictures[PartCount][StateCount][2];
    QByteArray svgData[PartCount][2];
    std::shared_ptr<const TSvgPicture> vectors[PartCount][2];
    SliderSkin::Frames frames[PartCount];
    QMargins slices[PartCount][2];
    QMargins padding[PartCount];
    int caps = 0;
    SliderSkin::FillOrigin origin = SliderSkin::FillFromMinimum;
    bool revealed = false;
    int travelStart = -1;
    int travelEnd = -1;
    int offset = 0;

    // Forgets what was made from the pictures and learns their sizes anew:
    // after every change of the pictures, frames or SVG pictures.
    void changed();
    qint64 heldBytes() const;
    bool withinBudget(qint64 replaced, qint64 added) const;
    // Whether the picture can be added to (or, `replacing`, take the place
    // of) the pictures of the part, state and axis.
    bool takes(const QImage &picture, int part, int state, int axis, bool replacing) const;
    void addPicture(int part, int state, int axis, const QImage &picture);

    // The SVG picture of the data for the part (null for no data), or why
    // it is not taken; nothing changes.
    std::shared_ptr<const TSvgPicture> vectorFor(int part, int axis, const QByteArray &data, QString &refusal) const;
    void setVector(int part, int axis, const QByteArray &data, std::shared_ptr<const TSvgPicture> vector);

    // The part's frames as its pictures for the axis hold them.
    SliderSkin::Frames framesFor(int part, int axis) const;
    bool hasState(int part, int state) const;
    // The picture given for the state in the orientation (the largest
    // factor), or the horizontal one turned a quarter turn; null for none.
    QImage given(int part, int state, int axis) const;
    // The size in device-independent pixels that a frame of the part shows in the axis.
    QSize frameSize(int part, int axis) const;
    // The size of the part as drawn at its own size (learnt by changed()).
    QSize naturalSize(int part, int axis) const { return naturalSizes[part][axis]; }

    // The part's frame as drawn at `pixels` on a device of the ratio:
    // whole, or only the `shown` device pixels of it; null without a picture.
    QPixmap drawnPixmap(int part, int state, int axis, QSize pixels, qreal ratio, const QRect &shown, int frame) const;
    void paintTurned(QPainter &painter, int part, int state, const QRectF &target, qreal degrees) const;
    // Where the frame is drawn at its picture's own pixels (a frame of an
    // upright picture, neither stretched nor sliced), a pixmap over those
    // pixels of the picture, which holds no copy of them; else null.
    QPixmap frameInPicture(int part, int state, int axis, QSize pixels, qreal ratio, int frame) const;
    // As drawnPixmap for the whole, made once and kept: on the GUI thread
    // only; the reference holds until the next pixmap is kept.
    const QPixmap &keptPixmap(int part, int state, int axis, QSize pixels, qreal ratio, int frame) const;

private:
    struct DrawnKey {
        int part, state, axis, frame;
        QSize pixels;
        qreal ratio;
        bool operator==(const DrawnKey &other) const;
    };
    friend size_t qHash(const DrawnKey &key, size_t seed);
    struct TurnedKey {
        int part, state, frame;
        qreal factor;
        bool operator==(const TurnedKey &other) const;
    };
    friend size_t qHash(const TurnedKey &key, size_t seed);

    // The state whose picture (or frame) draws the part in the state, and the frame.
    std::pair<int, int> stateAndFrame(int part, int state, int frame) const;
    bool drawsVector(int part, int state, int axis) const;
    // The frame of the part's picture for the state, in the axis, for a
    // device of the ratio: cut from the upright picture, or from the
    // horizontal one and turned (made once and kept).
    QImage sourceFrame(int part, int state, int axis, qreal ratio, int frame) const;
    QImage turnedFrame(int part, int state, int frame, const QImage &horizontal) const;
    QMargins slicesFor(int part, int axis) const;
    // Keeps the pixmap drawn for the key; all are let go first when the
    // count or the bytes kept would pass their limits.
    QHash<DrawnKey, QPixmap>::const_iterator keep(const DrawnKey &key, const QPixmap &pixmap) const;
    // Pixels at each end of the part's picture drawn at their own size: the
    // groove keeps its caps, the bubble its rounded ends (half its height each).
    int capsOf(int part, const QImage &source) const;
    QSize measuredSize(int part, int axis) const;

    QSize naturalSizes[PartCount][2];

    // What was made from the pictures: the horizontal ones turned for
    // vertical sliders, made by const methods that copies of the skin on
    // other threads call too, under the lock; and the parts as drawn at each
    // size, pixmaps that only the GUI thread makes and reads (and a change,
    // which has the data to itself, forgets).
    mutable std::mutex making;
    mutable QHash<TurnedKey, QImage> turnedImages;
    mutable QHash<DrawnKey, QPixmap> drawnPixmaps;
    mutable qint64 drawnBytes = 0;
    // The pixmap kept pixmaps gave last for each part, and its key: a
    // control drawing again what it drew (its handle, the frame its value
    // shows) finds it without a lookup. Forgotten whenever a pixmap is kept,
    // which may move them all.
    mutable const QPixmap *lastFound[PartCount] = {};
    mutable DrawnKey lastKey[PartCount] = {};
};

} // namespace Tessamar
