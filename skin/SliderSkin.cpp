#include "SliderSkin.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "FolderFile.h"
#include "GlyphRotation.h"
#include "StretchedPicture.h"
#include "SvgPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QThread>

#include <memory>
#include <mutex>

namespace Tessamar {

namespace {
constexpr int PartCount = 3;
constexpr int StateCount = 5;
constexpr qint64 LargestFileBytes = qint64{64} * 1024 * 1024;
// Drawn pixmaps kept per skin before the oldest sizes are let go.
constexpr int LargestDrawnCount = 64;

int indexOf(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? 1 : 0;
}

struct DrawnKey {
    int part;
    int state;
    int orientation;
    QSize size;
    qreal ratio;
    bool operator==(const DrawnKey &other) const
    {
        return part == other.part && state == other.state && orientation == other.orientation && size == other.size
               && ratio == other.ratio;
    }
};

size_t qHash(const DrawnKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.part, key.state, key.orientation, key.size.width(), key.size.height(), key.ratio);
}

bool withinLimit(QSize size)
{
    return qint64{size.width()} * size.height() <= SliderSkin::LargestPicturePixels;
}

// The picture at 32 bits a pixel at most: 16-bit channels and floating
// point cost twice and four times that for nothing a slider shows.
QImage atMost32Bits(const QImage &picture)
{
    if (picture.depth() <= 32)
        return picture;
    QImage narrowed =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    narrowed.setDevicePixelRatio(picture.devicePixelRatio());
    return narrowed;
}

bool onGuiThread(const char *what)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return true;
    qWarning("SliderSkin::%s: pixmaps are made on the GUI thread only; none made", what);
    return false;
}

QString budgetExceeded(const QString &what)
{
    return QStringLiteral("%1 would take the skin past its memory budget of %2 MiB")
        .arg(what)
        .arg(SliderSkin::MemoryBudgetBytes >> 20);
}
} // namespace

class SliderSkinData : public QSharedData
{
public:
    SliderSkinData() = default;
    // A copy is made to be changed: it takes the pictures, not what was made
    // from them (which another thread may be making meanwhile).
    SliderSkinData(const SliderSkinData &other)
        : QSharedData(other), svgData{other.svgData[0], other.svgData[1], other.svgData[2]}, vectors{other.vectors[0],
                                                                                                     other.vectors[1],
                                                                                                     other.vectors[2]},
          caps(other.caps)
    {
        for (int part = 0; part < PartCount; ++part) {
            for (int state = 0; state < StateCount; ++state) {
                for (int axis = 0; axis < 2; ++axis)
                    pictures[part][state][axis] = other.pictures[part][state][axis];
            }
        }
    }
    SliderSkinData &operator=(const SliderSkinData &) = delete;

    QImage pictures[PartCount][StateCount][2];
    QByteArray svgData[PartCount];
    std::shared_ptr<const TSvgPicture> vectors[PartCount];
    int caps = 0;

    // What was made from the pictures: the horizontal ones turned for
    // vertical sliders, and the parts as drawn at each size. Made by const
    // methods, which copies of the skin on other threads call too.
    mutable std::mutex making;
    mutable QImage turnedImages[PartCount][StateCount];
    mutable QHash<DrawnKey, QPixmap> drawnPixmaps;

    void changed()
    {
        const std::lock_guard<std::mutex> lock(making);
        for (auto &part : turnedImages) {
            for (QImage &turned : part)
                turned = QImage();
        }
        drawnPixmaps.clear();
    }

    qint64 heldBytes() const
    {
        qint64 bytes = 0;
        for (const auto &part : pictures) {
            for (const auto &state : part) {
                for (const QImage &picture : state)
                    bytes += picture.sizeInBytes();
            }
        }
        for (const auto &vector : vectors)
            bytes += vector ? vector->HeldBytes() : 0;
        return bytes;
    }

    // Whether what replaced `replaced` bytes with `added` ones stays within the budget.
    bool withinBudget(qint64 replaced, qint64 added) const
    {
        return heldBytes() - replaced + added <= SliderSkin::MemoryBudgetBytes;
    }

    // Whether the picture can take the place of the one of the part, state and axis.
    bool takes(const QImage &picture, int part, int state, int axis) const
    {
        return withinLimit(picture.size())
               && withinBudget(pictures[part][state][axis].sizeInBytes(), picture.sizeInBytes());
    }

    // The SVG picture of the data for the part (null for no data), or why
    // it is not taken; nothing changes.
    std::shared_ptr<const TSvgPicture> vectorFor(int part, const QByteArray &data, QString &refusal) const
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
        if (!withinBudget(vectors[part] ? vectors[part]->HeldBytes() : 0, vector->HeldBytes())) {
            refusal = budgetExceeded(QStringLiteral("The SVG picture"));
            return nullptr;
        }
        return vector;
    }

    void setVector(int part, const QByteArray &data, std::shared_ptr<const TSvgPicture> vector)
    {
        svgData[part] = data;
        vectors[part] = std::move(vector);
        changed();
    }

    // The picture given for the state in the orientation, or the horizontal
    // one turned a quarter turn; null for none.
    QImage given(int part, int state, int orientation) const
    {
        if (!pictures[part][state][orientation].isNull() || orientation == 0)
            return pictures[part][state][orientation];
        const QImage &horizontal = pictures[part][state][0];
        if (horizontal.isNull())
            return QImage();
        const std::lock_guard<std::mutex> lock(making);
        QImage &turned = turnedImages[part][state];
        if (turned.isNull()) {
            TBitmap bitmap;
            bitmap.SetImage(horizontal);
            turned = GlyphRotation::TurnPicture(bitmap);
        }
        return turned;
    }

    // Whether the part's SVG picture draws it in the state: where the state
    // has no picture of its own.
    bool drawsVector(int part, int state) const
    {
        return vectors[part] && (state == SliderSkin::Normal || pictures[part][state][0].isNull());
    }

    // Pixels at each end of the part's picture drawn at their own size: the
    // groove keeps its caps, the bubble its rounded ends (half its height each).
    int capsOf(int part, const QImage &source) const
    {
        return part == SliderSkin::Groove   ? caps
               : part == SliderSkin::Bubble ? qRound(source.deviceIndependentSize().height() / 2)
                                            : 0;
    }

    // The picture that draws the part in the state and orientation.
    QImage source(int part, int state, int orientation) const
    {
        const QImage own = given(part, state, orientation);
        return own.isNull() && state != SliderSkin::Normal ? given(part, SliderSkin::Normal, orientation) : own;
    }

    // The part as drawn at `size` on a device of the ratio: whole, or only
    // the `shown` device pixels of it; null without a picture.
    QPixmap drawnPixmap(int part, int state, int axis, QSize size, qreal ratio, const QRect &shown) const
    {
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        QImage image;
        if (drawsVector(part, state)) {
            image = vectors[part]->Render(pixels, axis, shown);
        } else {
            const QImage picture = source(part, state, axis);
            if (picture.isNull())
                return QPixmap();
            const TCaps capped{capsOf(part, picture), axis == 1 ? Qt::Vertical : Qt::Horizontal};
            image = shown.isNull() ? StretchPicture(picture, pixels, ratio, capped)
                                   : StretchPicturePart(picture, pixels, ratio, capped, shown);
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
};

SliderSkin::SliderSkin() : d(new SliderSkinData) {}
SliderSkin::SliderSkin(const SliderSkin &other) = default;
SliderSkin::SliderSkin(SliderSkin &&other) noexcept = default;
SliderSkin &SliderSkin::operator=(const SliderSkin &other) = default;
SliderSkin &SliderSkin::operator=(SliderSkin &&other) noexcept = default;
SliderSkin::~SliderSkin() = default;

bool SliderSkin::isEmpty() const
{
    return !hasPart(Handle) && !hasPart(Groove);
}

bool SliderSkin::hasPart(Part part) const
{
    return d->vectors[part] || !d->pictures[part][Normal][0].isNull() || !d->pictures[part][Normal][1].isNull();
}

QImage SliderSkin::picture(Part part, State state, Qt::Orientation orientation) const
{
    return d->pictures[part][state][indexOf(orientation)];
}

bool SliderSkin::setPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation)
{
    const QImage taken = atMost32Bits(picture);
    if (!d.constData()->takes(taken, part, state, indexOf(orientation)))
        return false;
    d->pictures[part][state][indexOf(orientation)] = taken;
    d->changed();
    return true;
}

qint64 SliderSkin::heldBytes() const
{
    return d->heldBytes();
}

QImage SliderSkin::orientedPicture(Part part, State state, Qt::Orientation orientation) const
{
    return d->given(part, state, indexOf(orientation));
}

QByteArray SliderSkin::svg(Part part) const
{
    return d->svgData[part];
}

bool SliderSkin::setSvg(Part part, const QByteArray &data)
{
    QString refusal;
    std::shared_ptr<const TSvgPicture> vector = d.constData()->vectorFor(part, data, refusal);
    if (!refusal.isEmpty())
        return false;
    d->setVector(part, data, std::move(vector));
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

QSize SliderSkin::pictureSize(Part part, Qt::Orientation orientation) const
{
    if (d->vectors[part]) {
        const QSize natural = d->vectors[part]->DeclaredSize();
        return orientation == Qt::Vertical ? natural.transposed() : natural;
    }
    return d->source(part, Normal, indexOf(orientation)).deviceIndependentSize().toSize();
}

QPixmap SliderSkin::drawn(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio) const
{
    if (size.isEmpty() || !onGuiThread("drawn"))
        return QPixmap();
    const int axis = indexOf(orientation);
    const DrawnKey key{part, state, axis, size, devicePixelRatio};
    {
        const std::lock_guard<std::mutex> lock(d->making);
        if (const auto found = d->drawnPixmaps.constFind(key); found != d->drawnPixmaps.constEnd())
            return *found;
    }
    const QPixmap pixmap = d->drawnPixmap(part, state, axis, size, devicePixelRatio, QRect());
    if (pixmap.isNull())
        return pixmap;
    const std::lock_guard<std::mutex> lock(d->making);
    if (d->drawnPixmaps.size() >= LargestDrawnCount)
        d->drawnPixmaps.clear();
    d->drawnPixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap SliderSkin::drawnPart(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio,
                              const QRect &devicePart) const
{
    if (!onGuiThread("drawnPart"))
        return QPixmap();
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    const QRect shown = devicePart.intersected(QRect(QPoint(0, 0), pixels));
    if (shown.isEmpty())
        return QPixmap();
    return d->drawnPixmap(part, state, indexOf(orientation), size, devicePixelRatio, shown);
}

bool SliderSkin::operator==(const SliderSkin &other) const
{
    return d == other.d;
}

namespace {
const QString skinFolder = QStringLiteral("the skin's folder");

// A PNG of the folder, refused beyond the skin's pixel limit, or beyond the
// `room` left of its memory budget, before it is decoded; a name@2x.png is
// preferred and drawn at half its size. Held at 32 bits a pixel at most.
QImage readPicture(const QDir &folder, const QString &name, qint64 room, QString &error)
{
    for (const auto &[file, ratio] :
         {std::pair{name + QStringLiteral("@2x.png"), 2.0}, std::pair{name + QStringLiteral(".png"), 1.0}}) {
        if (!QFileInfo::exists(folder.filePath(file)))
            continue;
        QByteArray bytes;
        try {
            bytes = ReadFileInFolder(folder, file, LargestFileBytes, skinFolder);
        } catch (const Exception &refused) {
            error = refused.Message();
            return QImage();
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        if (!reader.canRead() || !withinLimit(reader.size())) {
            error = QStringLiteral("%1 is not a PNG picture of at most %2 pixels")
                        .arg(file)
                        .arg(SliderSkin::LargestPicturePixels);
            return QImage();
        }
        if (qint64{reader.size().width()} * reader.size().height() * 4 > room) {
            error = budgetExceeded(file);
            return QImage();
        }
        QImage picture = atMost32Bits(reader.read());
        if (picture.isNull()) {
            error = QStringLiteral("%1 cannot be read: %2").arg(file, reader.errorString());
            return QImage();
        }
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
    return QImage();
}
} // namespace

namespace {
// The pictures a skin folder holds by name (each also as NAME-vertical and
// NAME@2x, in PNG), and the parts that may come as SVG instead.
struct NamedPicture {
    SliderSkin::Part part;
    SliderSkin::State state;
    const char *name;
};
constexpr NamedPicture namedPictures[] = {
    {SliderSkin::Handle, SliderSkin::Normal, "handle"},
    {SliderSkin::Handle, SliderSkin::Hovered, "handle-hover"},
    {SliderSkin::Handle, SliderSkin::Pressed, "handle-pressed"},
    {SliderSkin::Handle, SliderSkin::Disabled, "handle-disabled"},
    {SliderSkin::Handle, SliderSkin::Focused, "handle-focus"},
    {SliderSkin::Groove, SliderSkin::Normal, "groove"},
    {SliderSkin::Groove, SliderSkin::Disabled, "groove-disabled"},
    {SliderSkin::Bubble, SliderSkin::Normal, "bubble"},
};
constexpr std::pair<SliderSkin::Part, const char *> namedVectors[] = {
    {SliderSkin::Handle, "handle.svg"},
    {SliderSkin::Groove, "groove.svg"},
};
// How many files of a folder are looked at for names that nearly match.
constexpr int MostFilesLookedAt = 4096;

QString pictureName(const NamedPicture &named, Qt::Orientation orientation)
{
    return QLatin1String(named.name) + (orientation == Qt::Vertical ? QStringLiteral("-vertical") : QString());
}

// Each known file name, by its name without the extension.
QMultiHash<QString, QString> knownFileNames()
{
    QMultiHash<QString, QString> known;
    for (const NamedPicture &named : namedPictures) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const QString name = pictureName(named, orientation);
            known.insert(name, name + QStringLiteral(".png"));
            known.insert(name + QStringLiteral("@2x"), name + QStringLiteral("@2x.png"));
        }
    }
    for (const auto &[part, file] : namedVectors) {
        const QString name = QLatin1String(file);
        known.insert(name.chopped(4), name);
    }
    return known;
}

// Why a file of the folder nearly has a known name (the wrong case, or a
// known name in a format a skin does not take), or empty: a folder given to
// be a skin's is read as the file names say, and a near miss would silently
// lose a picture. Other files are left alone.
QString nearMissIn(const QDir &folder)
{
    static const QMultiHash<QString, QString> known = knownFileNames();
    QDirIterator files(folder.absolutePath(), QDir::Files);
    for (int looked = 0; files.hasNext() && looked < MostFilesLookedAt; ++looked) {
        const QString file = QFileInfo(files.next()).fileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot < 0 ? file : file.left(dot);
        if (known.values(stem).contains(file))
            continue;
        const QStringList expected = known.values(stem.toLower());
        if (expected.isEmpty())
            continue;
        if (expected.contains(file.toLower()))
            return QStringLiteral("%1 is a picture's name in the wrong case: expected %2").arg(file, file.toLower());
        return QStringLiteral("%1 is of a kind a skin does not take: expected %2")
            .arg(file, QStringList(expected.rbegin(), expected.rend()).join(QStringLiteral(" or ")));
    }
    return QString();
}

// Reads the folder's named pictures into the skin; the first error, or empty.
QString readNamedPictures(const QDir &folder, SliderSkin &skin)
{
    for (const NamedPicture &named : namedPictures) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            QString error;
            const QString name = pictureName(named, orientation);
            const QImage picture = readPicture(folder, name, SliderSkin::MemoryBudgetBytes - skin.heldBytes(), error);
            if (!error.isEmpty())
                return error;
            if (!picture.isNull() && !skin.setPicture(named.part, named.state, picture, orientation))
                return budgetExceeded(name + QStringLiteral(".png"));
        }
    }
    return QString();
}

// Reads the folder's SVG pictures into the skin's data; the first error, or empty.
QString readVectors(const QDir &folder, SliderSkinData &data)
{
    for (const auto &[part, file] : namedVectors) {
        const QString name = QLatin1String(file);
        if (!QFileInfo::exists(folder.filePath(name)))
            continue;
        QByteArray svg;
        try {
            svg = ReadFileInFolder(folder, name, LargestFileBytes, skinFolder);
        } catch (const Exception &refused) {
            return refused.Message();
        }
        QString refusal;
        std::shared_ptr<const TSvgPicture> vector = data.vectorFor(part, svg, refusal);
        if (!refusal.isEmpty())
            return name + QStringLiteral(": ") + refusal;
        data.setVector(part, svg, std::move(vector));
    }
    return QString();
}
} // namespace

SliderSkin SliderSkin::fromFolder(const QString &path, QString *errorString)
{
    const QDir folder(path);
    SliderSkin skin;
    QString error;
    if (!folder.exists())
        error = QStringLiteral("%1 is no folder").arg(path);
    if (error.isEmpty())
        error = nearMissIn(folder);
    if (error.isEmpty())
        error = readNamedPictures(folder, skin);
    if (error.isEmpty())
        error = readVectors(folder, *skin.d);
    if (error.isEmpty() && skin.isEmpty())
        error = QStringLiteral("No handle or groove picture in %1: expected handle.png, groove.png, handle.svg or "
                               "groove.svg (each PNG may also be NAME@2x.png or NAME-vertical.png)")
                    .arg(path);
    if (errorString)
        *errorString = error;
    return error.isEmpty() ? skin : SliderSkin();
}

} // namespace Tessamar
