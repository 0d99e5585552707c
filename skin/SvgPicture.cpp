#include "SvgPicture.h"

#include "Exceptions.h"
#include "SvgReferences.h"

#include <QHash>
#include <QPainter>
#include <QTransform>

#if TESSAMAR_HAVE_SVG
#include <QSvgRenderer>
#endif

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessamar {

bool TSvgPicture::Available()
{
    return TESSAMAR_HAVE_SVG != 0;
}

#if TESSAMAR_HAVE_SVG

namespace {
// A size in whole pixels, at least 1 x 1; past the largest side the exact
// size no longer matters: it is refused.
QSize WholeSize(QSizeF size)
{
    auto side = [](qreal length) {
        return static_cast<int>(std::lround(std::clamp<qreal>(length, 1, TSvgPicture::LargestSide + 1)));
    };
    return QSize(side(size.width()), side(size.height()));
}
} // namespace

TSvgPicture::TSvgPicture(const QByteArray &data, qint64 maxPixels)
    : FData(data), FRenderer(std::make_unique<QSvgRenderer>())
{
    // Qt SVG would load what an image or a style refers to from anywhere:
    // only pictures that hold everything they draw are read.
    const TSvgContents contents = InspectSvg(data);
    if (!contents.External.isEmpty())
        throw EInvalidGraphic(
            QStringLiteral("The SVG picture refers to something outside itself: %1").arg(contents.External.left(200)));
    // What it carries is decoded as it is read: refused before.
    FEmbeddedPixels = contents.EmbeddedPixels;
    FDeclared = contents.DeclaredSize;
    if (FEmbeddedPixels > maxPixels)
        throw EInvalidGraphic(
            QStringLiteral("The pictures inside the SVG picture are too large (%1 pixels, at most %2)")
                .arg(FEmbeddedPixels)
                .arg(maxPixels));
    if (!FRenderer->load(data) || !FRenderer->isValid() || FRenderer->viewBoxF().isEmpty())
        throw EInvalidGraphic(QStringLiteral("The data is not an SVG picture with a view box"));
    FRenderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    CheckSize(maxPixels);
}

void TSvgPicture::CheckSize(qint64 maxPixels) const
{
    if (FEmbeddedPixels > maxPixels)
        throw EInvalidGraphic(
            QStringLiteral("The pictures inside the SVG picture are too large (%1 pixels, at most %2)")
                .arg(FEmbeddedPixels)
                .arg(maxPixels));
    const QSize size = NaturalSize();
    if (size.width() > LargestSide || size.height() > LargestSide || qint64{size.width()} * size.height() > maxPixels)
        throw EInvalidGraphic(QStringLiteral("The SVG picture's view box is too large (%1 x %2, at most %3 pixels)")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(maxPixels));
    const QSize declared = DeclaredSize();
    if (declared.width() > LargestSide || declared.height() > LargestSide
        || qint64{declared.width()} * declared.height() > maxPixels)
        throw EInvalidGraphic(
            QStringLiteral("The SVG picture's declared size is too large (%1 x %2, at most %3 pixels)")
                .arg(declared.width())
                .arg(declared.height())
                .arg(maxPixels));
}

QSize TSvgPicture::DeclaredSize() const
{
    if (FDeclared.isEmpty())
        return NaturalSize();
    return WholeSize(FDeclared);
}

QSize TSvgPicture::NaturalSize() const
{
    const QSizeF box = FRenderer->viewBoxF().size();
    return WholeSize(box);
}

QImage TSvgPicture::Render(QSize pixels, int quarterTurns, const QRect &part) const
{
    if (part.isNull() && quarterTurns % 4 != 0) {
        const QSize upright = quarterTurns % 2 != 0 ? pixels.transposed() : pixels;
        return Turned(Render(upright, 0), quarterTurns);
    }
    const QRect shown = part.isNull() ? QRect(QPoint(0, 0), pixels) : part;
    QImage rendered(shown.size(), QImage::Format_ARGB32_Premultiplied);
    if (rendered.isNull())
        return rendered;
    rendered.fill(Qt::transparent);
    // Each quarter turn counter-clockwise takes (x, y) of a picture w wide to
    // (y, w - x): its top row becomes the left column, left end at the bottom.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    QSize size = turns % 2 == 1 ? pixels.transposed() : pixels;
    const QRectF unturned(QPointF(0, 0), QSizeF(size));
    QTransform turn;
    for (int i = 0; i < turns; ++i) {
        turn = turn * QTransform().rotate(-90) * QTransform::fromTranslate(0, size.width());
        size.transpose();
    }
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(turn * QTransform::fromTranslate(-shown.x(), -shown.y()));
    const std::lock_guard<std::mutex> drawing(FDrawing);
    FRenderer->render(&painter, unturned);
    return rendered;
}

void TSvgPicture::Paint(QPainter &painter, const QRectF &target) const
{
    const std::lock_guard<std::mutex> drawing(FDrawing);
    FRenderer->render(&painter, target);
}

#else

} // namespace Tessamar

// Without Qt SVG no renderer is ever made; the pointer only needs a
// complete type to be destroyed.
class QSvgRenderer
{};

namespace Tessamar {

TSvgPicture::TSvgPicture(const QByteArray &data, qint64) : FData(data)
{
    throw EInvalidGraphic(QStringLiteral("SVG pictures need a build of the library with Qt SVG"));
}

QSize TSvgPicture::NaturalSize() const
{
    return QSize(1, 1);
}

QSize TSvgPicture::DeclaredSize() const
{
    return QSize(1, 1);
}

void TSvgPicture::Paint(QPainter &, const QRectF &) const {}

QImage TSvgPicture::Render(QSize, int, const QRect &) const
{
    return QImage();
}

void TSvgPicture::CheckSize(qint64) const {}

#endif

TSvgPicture::~TSvgPicture() = default;

qint64 TSvgPicture::HeldBytes() const
{
    return FData.size() + 4 * FEmbeddedPixels;
}

namespace {
// The few pictures used last that hold little stay read after the last
// slider lets them go, so that a window closed and opened again, or sliders
// made anew, neither read nor draw them again. The others go with their last
// user: what they hold (their data, the pictures they carry, their drawings)
// would cost more than reading them again.
constexpr std::size_t KeptRecently = 4;
constexpr qint64 KeptHeldBytes = qint64{64} << 10;
constexpr qint64 KeptPixels = qint64{256} * 256;

// The pictures read so far, by their data, while something holds them, and
// the few kept; every thread shares them.
struct TReadPictures {
    std::mutex Lock;
    QHash<QByteArray, std::weak_ptr<const TSvgPicture>> Read;
    // Entries of pictures nobody holds any more are swept out when the table
    // has doubled since the last sweep: each insert costs the same however
    // many pictures are held.
    qsizetype SweepAt = 16;
    std::array<std::shared_ptr<const TSvgPicture>, KeptRecently> Recent;

    void Insert(const QByteArray &data, const std::shared_ptr<const TSvgPicture> &picture)
    {
        if (Read.size() >= SweepAt) {
            Read.removeIf([](const auto &entry) { return entry.value().expired(); });
            SweepAt = std::max<qsizetype>(16, 2 * Read.size());
        }
        Read.insert(data, picture);
    }

    void KeepRecentlyUsed(const std::shared_ptr<const TSvgPicture> &picture)
    {
        const QSize size = picture->NaturalSize();
        if (picture->HeldBytes() > KeptHeldBytes || qint64{size.width()} * size.height() > KeptPixels)
            return;
        // The picture moves to the front; the one used longest ago falls out.
        auto place = std::find(Recent.begin(), Recent.end(), picture);
        if (place == Recent.end())
            place = Recent.end() - 1;
        std::rotate(Recent.begin(), place, place + 1);
        Recent.front() = picture;
    }
};

TReadPictures &ReadPictures()
{
    static TReadPictures pictures;
    return pictures;
}
} // namespace

std::shared_ptr<const TSvgPicture> TSvgPicture::Shared(const QByteArray &data, qint64 maxPixels)
{
    TReadPictures &pictures = ReadPictures();
    const std::lock_guard<std::mutex> lock(pictures.Lock);
    const auto found = pictures.Read.constFind(data);
    std::shared_ptr<const TSvgPicture> picture = found != pictures.Read.constEnd() ? found->lock() : nullptr;
    if (picture) {
        picture->CheckSize(maxPixels);
    } else {
        picture = std::make_shared<const TSvgPicture>(data, maxPixels);
        pictures.Insert(data, picture);
    }
    pictures.KeepRecentlyUsed(picture);
    return picture;
}

} // namespace Tessamar
