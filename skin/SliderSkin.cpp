/*
 * Keeps the pictures and SVG data of a slider's parts and turns them into pixmaps of a requested
 * size. Pictures come in one by one through the setters, or together from a folder. Drawing picks
 * the SVG or a picture for the state, falls back to the normal state where the state has none, and
 * uses a turned horizontal picture where no vertical one was given. Turned pictures and drawn
 * pixmaps are cached beside the data they come from, so every setter that alters that data must
 * also drop both caches.
 */
#include "SliderSkin.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "FolderFile.h"
#include "GlyphRotation.h"
#include "StretchedPicture.h"
#include "SvgPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <memory>

namespace Tessamar {

namespace {
// Part and State values index the arrays below directly, so a new enumerator needs the matching
// count raised.
constexpr int PartCount = 3;
constexpr int StateCount = 5;
constexpr qint64 LargestFileBytes = qint64{64} * 1024 * 1024;
// Drawn pixmaps kept per skin before the oldest sizes are let go.
constexpr int LargestDrawnCount = 64;

// Given relies on horizontal being 0: that is the slot it turns when slot 1 is empty.
int Index(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? 1 : 0;
}

// Everything that affects a drawn pixmap, apart from the skin's own data, which Changed covers.
// Ratio belongs here because one size at two ratios needs different pixel counts. A field added
// here must go into both the comparison and the hash.
struct TDrawnKey {
    int Part;
    int State;
    int Orientation;
    QSize Size;
    qreal Ratio;
    bool operator==(const TDrawnKey &other) const
    {
        return Part == other.Part && State == other.State && Orientation == other.Orientation
               && Size == other.Size && Ratio == other.Ratio;
    }
};

size_t qHash(const TDrawnKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.Part, key.State, key.Orientation, key.Size.width(), key.Size.height(), key.Ratio);
}

// The product is taken in 64 bits, as 65536 x 65536 would already overflow an int. A null picture
// counts 0 pixels and passes.
bool WithinLimit(QSize size)
{
    return qint64{size.width()} * size.height() <= SliderSkin::LargestPicturePixels;
}
} // namespace

// The data behind a SliderSkin. Vector holds the parsed form of Svg, and setSvg replaces the two
// together. The caches are mutable so that const calls such as drawn can fill them.
class SliderSkinData : public QSharedData
{
public:
    QImage Pictures[PartCount][StateCount][2];
    QByteArray Svg[PartCount];
    std::shared_ptr<const TSvgPicture> Vector[PartCount];
    int Caps = 0;

    // What was made from the pictures: the horizontal ones turned for
    // vertical sliders, and the parts as drawn at each size.
    mutable QImage Turned[PartCount][StateCount];
    mutable QHash<TDrawnKey, QPixmap> Drawn;

    // Must follow every change to the pictures, the SVG data or the caps. The keys of Drawn don't
    // include these, so without it drawn would go on returning pixmaps of the old data.
    void Changed()
    {
        for (auto &part : Turned) {
            for (QImage &turned : part)
                turned = QImage();
        }
        Drawn.clear();
    }

    // The picture given for the state in the orientation, or the horizontal
    // one turned a quarter turn; null for none.
    QImage Given(int part, int state, int orientation) const
    {
        if (!Pictures[part][state][orientation].isNull() || orientation == 0)
            return Pictures[part][state][orientation];
        const QImage &horizontal = Pictures[part][state][0];
        if (horizontal.isNull())
            return QImage();
        // Turned once on first use, then kept until Changed; a null entry means not turned yet.
        QImage &turned = Turned[part][state];
        if (turned.isNull()) {
            TBitmap bitmap;
            bitmap.SetImage(horizontal);
            turned = GlyphRotation::TurnPicture(bitmap);
        }
        return turned;
    }

    // Whether the part's SVG picture draws it in the state: where the state
    // has no picture of its own.
    bool DrawsVector(int part, int state) const
    {
        return Vector[part] && (state == SliderSkin::Normal || Pictures[part][state][0].isNull());
    }

    // The picture that draws the part in the state and orientation.
    QImage Source(int part, int state, int orientation) const
    {
        const QImage own = Given(part, state, orientation);
        return own.isNull() && state != SliderSkin::Normal ? Given(part, SliderSkin::Normal, orientation) : own;
    }
};

SliderSkin::SliderSkin() : d(new SliderSkinData) {}
SliderSkin::SliderSkin(const SliderSkin &other) = default;
SliderSkin::SliderSkin(SliderSkin &&other) noexcept = default;
SliderSkin &SliderSkin::operator=(const SliderSkin &other) = default;
SliderSkin &SliderSkin::operator=(SliderSkin &&other) noexcept = default;
SliderSkin::~SliderSkin() = default;

// A bubble alone doesn't count, so a skin with nothing but bubble pictures is still empty.
bool SliderSkin::isEmpty() const
{
    return !hasPart(Handle) && !hasPart(Groove);
}

// Looks at the normal state only, the one Source falls back to; a picture for another state
// doesn't make the part present.
bool SliderSkin::hasPart(Part part) const
{
    return d->Vector[part] || !d->Pictures[part][Normal][0].isNull() || !d->Pictures[part][Normal][1].isNull();
}

QImage SliderSkin::picture(Part part, State state, Qt::Orientation orientation) const
{
    return d->Pictures[part][state][Index(orientation)];
}

// A null picture clears the slot, after which the fallbacks apply again. One beyond the pixel
// limit is refused and changes nothing.
bool SliderSkin::setPicture(Part part, State state, const QImage &picture, Qt::Orientation orientation)
{
    if (!WithinLimit(picture.size()))
        return false;
    d->Pictures[part][state][Index(orientation)] = picture;
    d->Changed();
    return true;
}

QImage SliderSkin::orientedPicture(Part part, State state, Qt::Orientation orientation) const
{
    return d->Given(part, state, Index(orientation));
}

QByteArray SliderSkin::svg(Part part) const
{
    return d->Svg[part];
}

// The data is parsed before anything is stored, so a failure leaves the previous SVG in place.
// Empty data removes it.
bool SliderSkin::setSvg(Part part, const QByteArray &data)
{
    std::shared_ptr<const TSvgPicture> vector;
    if (!data.isEmpty()) {
        try {
            vector = TSvgPicture::Shared(data, LargestPicturePixels);
        } catch (const Exception &) {
            return false;
        }
    }
    d->Svg[part] = data;
    d->Vector[part] = std::move(vector);
    d->Changed();
    return true;
}

int SliderSkin::grooveCaps() const
{
    return d->Caps;
}

void SliderSkin::setGrooveCaps(int caps)
{
    caps = std::max(caps, 0);
    if (caps == d->Caps)
        return;
    d->Caps = caps;
    d->Changed();
}

// Sizes are device-independent: a 48 x 48 picture at ratio 2 gives 24 x 24. The SVG's size is
// swapped here for vertical, whereas Source returns a picture that already has its vertical shape.
QSize SliderSkin::pictureSize(Part part, Qt::Orientation orientation) const
{
    if (d->Vector[part]) {
        const QSize natural = d->Vector[part]->NaturalSize();
        return orientation == Qt::Vertical ? natural.transposed() : natural;
    }
    return d->Source(part, Normal, Index(orientation)).deviceIndependentSize().toSize();
}

QPixmap SliderSkin::drawn(Part part, State state, Qt::Orientation orientation, QSize size, qreal devicePixelRatio) const
{
    if (size.isEmpty())
        return QPixmap();
    const int axis = Index(orientation);
    const TDrawnKey key{part, state, axis, size, devicePixelRatio};
    if (const auto found = d->Drawn.constFind(key); found != d->Drawn.constEnd())
        return *found;
    // The size asked for is device-independent: 20 x 10 at ratio 1.5 is drawn with 30 x 15 pixels,
    // and the ratio set on the pixmap below brings it back to 20 x 10.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    QImage image;
    if (d->DrawsVector(part, state)) {
        image = d->Vector[part]->Render(pixels, axis);
    } else {
        const QImage source = d->Source(part, state, axis);
        if (source.isNull())
            return QPixmap();
        // The groove keeps its caps; the bubble its rounded ends, half its height each.
        const int caps = part == Groove   ? d->Caps
                         : part == Bubble ? qRound(source.deviceIndependentSize().height() / 2)
                                          : 0;
        const TCaps capped{caps, orientation};
        image = StretchPicture(source, pixels, devicePixelRatio, capped);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // At 64 entries the whole cache is emptied, not just some of it, and fills again with the
    // sizes asked for next.
    if (d->Drawn.size() >= LargestDrawnCount)
        d->Drawn.clear();
    d->Drawn.insert(key, pixmap);
    return pixmap;
}

// Compares identity, not content: copies that still share their data are equal, while two skins
// loaded separately from one folder are not.
bool SliderSkin::operator==(const SliderSkin &other) const
{
    return d == other.d;
}

namespace {
// A PNG of the folder, refused beyond the skin's pixel limit before it is
// decoded; a name@2x.png is preferred and drawn at half its size.
QImage ReadPicture(const QDir &folder, const QString &name, QString &error)
{
    for (const auto &[file, ratio] : {std::pair{name + QStringLiteral("@2x.png"), 2.0},
                                      std::pair{name + QStringLiteral(".png"), 1.0}}) {
        if (!QFileInfo::exists(folder.filePath(file)))
            continue;
        QByteArray bytes;
        try {
            bytes = ReadFileInFolder(folder, file, LargestFileBytes);
        } catch (const Exception &refused) {
            error = refused.Message();
            return QImage();
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        if (!reader.canRead() || !WithinLimit(reader.size())) {
            error = QStringLiteral("%1 is not a PNG picture of at most %2 pixels").arg(file).arg(SliderSkin::LargestPicturePixels);
            return QImage();
        }
        QImage picture = reader.read();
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

SliderSkin SliderSkin::fromFolder(const QString &path, QString *errorString)
{
    static const struct {
        Part Which;
        State When;
        const char *Name;
    } names[] = {
        {Handle, Normal, "handle"},         {Handle, Hovered, "handle-hover"},   {Handle, Pressed, "handle-pressed"},
        {Handle, Disabled, "handle-disabled"}, {Handle, Focused, "handle-focus"}, {Groove, Normal, "groove"},
        {Groove, Disabled, "groove-disabled"}, {Bubble, Normal, "bubble"},
    };
    // Doubles as the stop signal: once it is set, both loops below read no further files, so the
    // first failure is the one reported.
    QString error;
    const QDir folder(path);
    SliderSkin skin;
    if (!folder.exists()) {
        error = QStringLiteral("%1 is no folder").arg(path);
    } else {
        for (const auto &entry : names) {
            for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
                if (!error.isEmpty())
                    break;
                const QString name = QLatin1String(entry.Name)
                                     + (orientation == Qt::Vertical ? QStringLiteral("-vertical") : QString());
                const QImage picture = ReadPicture(folder, name, error);
                if (!picture.isNull())
                    skin.setPicture(entry.Which, entry.When, picture, orientation);
            }
        }
        for (const auto &[part, name] : {std::pair{Handle, "handle.svg"}, std::pair{Groove, "groove.svg"}}) {
            if (!error.isEmpty() || !QFileInfo::exists(folder.filePath(QLatin1String(name))))
                continue;
            try {
                if (!skin.setSvg(part, ReadFileInFolder(folder, QLatin1String(name), LargestFileBytes)))
                    error = QStringLiteral("%1 is not a self-contained SVG picture of at most %2 pixels")
                                .arg(QLatin1String(name))
                                .arg(LargestPicturePixels);
            } catch (const Exception &refused) {
                error = refused.Message();
            }
        }
    }
    if (errorString)
        *errorString = error;
    // All or nothing: one bad file discards what was already loaded. A folder with none of these
    // files is no error and gives a skin without parts.
    return error.isEmpty() ? skin : SliderSkin();
}

} // namespace Tessamar
