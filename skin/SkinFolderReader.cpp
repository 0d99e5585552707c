/*
 * Reads a folder of pictures, with or without a skin.ini, into one SliderSkin, or gives a message
 * for the first fault met. File names are matched against a table of known stems, which tells the
 * part, state and orientation; pictures are decoded within size and memory limits, freed of
 * nine-slice marks and colour key, and added to the skin. With a skin.ini the order is [skin], the
 * files found by name, then the other sections, as each step builds on the ones before. Errors
 * travel up as strings, an empty one meaning success, and a half-filled skin is not handed out
 * after a failure.
 */
#include "SkinFolderReader.h"

#include "BitmapFile.h"
#include "Exceptions.h"
#include "FolderFile.h"
#include "NinePatch.h"
#include "PictureCuts.h"
#include "SliderSkinData.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace Tessamar {

namespace {
const QString skinFolder = QStringLiteral("the skin's folder");
// 64 MiB, or 67108864 bytes, for each picture file; skin.ini has a limit of its own. The first
// factor is a qint64, so the product is worked out in 64 bits.
constexpr qint64 LargestFileBytes = qint64{64} * 1024 * 1024;
// How many files of a folder are looked at.
constexpr int MostFilesLookedAt = 4096;
// The limit itself is allowed, both in the name of a file found in the folder and in a scale
// setting: 16 is taken, 16.5 is refused.
constexpr qreal LargestFactor = 16;

// What a name without its scale factor and extension stands for.
struct Stem {
    SliderSkin::Part part;
    SliderSkin::State state;
    // Has no say in where a picture goes when bothOrientations is set: takePicture then adds it to
    // both axes.
    Qt::Orientation orientation;
    // Set only for Imagine's handles, whose names carry no axis.
    bool bothOrientations;
    bool ours; // in our names (which skin.ini sections and SVG pictures use), not Imagine's
};

// Maps each accepted stem to its meaning. Keys are lower case and compared exactly, so parseName
// looks a second time with toLower() to tell a wrong case from a file that has nothing to do with
// the skin. The table is built on the first call and does not change afterwards, so iterators into
// it stay good from one call to the next.
const QHash<QString, Stem> &knownStems()
{
    static const QHash<QString, Stem> stems = [] {
        QHash<QString, Stem> known;
        const std::pair<SliderSkin::Part, const char *> parts[] = {{SliderSkin::Handle, "handle"},
                                                                   {SliderSkin::Groove, "groove"},
                                                                   {SliderSkin::Bubble, "bubble"},
                                                                   {SliderSkin::FillBefore, "fill-before"},
                                                                   {SliderSkin::FillAfter, "fill-after"},
                                                                   {SliderSkin::DialBackground, "dial-background"},
                                                                   {SliderSkin::DialHandle, "dial-handle"},
                                                                   {SliderSkin::DialArc, "dial-arc"},
                                                                   {SliderSkin::SecondHandle, "handle-second"},
                                                                   {SliderSkin::FillBetween, "fill-between"}};
        // Both arrays are indexed by the value of SliderSkin::State, so their order must follow
        // that enum and they need an entry for each value below StateCount. A state added there
        // needs a suffix in both.
        const char *ourStates[] = {"", "-hover", "-pressed", "-disabled", "-focus"};
        const char *imagineStates[] = {"", "-hovered", "-pressed", "-disabled", "-focused"};
        for (const auto &[part, name] : parts) {
            for (int state = 0; state < SliderSkin::StateCount; ++state) {
                const QString stem = QLatin1String(name) + QLatin1String(ourStates[state]);
                const auto taken = static_cast<SliderSkin::State>(state);
                known.insert(stem, Stem{part, taken, Qt::Horizontal, false, true});
                // The axis comes after the state: handle-pressed-vertical is a known stem,
                // handle-vertical-pressed is not.
                known.insert(stem + QStringLiteral("-vertical"), Stem{part, taken, Qt::Vertical, false, true});
            }
        }
        // Imagine's stems go in with ours false, which keeps them from naming a skin.ini section
        // or an SVG picture.
        for (int state = 0; state < SliderSkin::StateCount; ++state) {
            const auto taken = static_cast<SliderSkin::State>(state);
            const QLatin1String suffix(imagineStates[state]);
            // This stem, rangeslider-handle and rangeslider-handle-first all stand for the one
            // Handle, so two of them at the same state and factor are refused by readNamedFiles as
            // the same picture.
            known.insert(QStringLiteral("slider-handle") + suffix,
                         Stem{SliderSkin::Handle, taken, Qt::Horizontal, true, false});
            // A range slider's: one handle for both, or its first and second.
            for (const auto &[part, name] : {std::pair{SliderSkin::Handle, "rangeslider-handle"},
                                             std::pair{SliderSkin::Handle, "rangeslider-handle-first"},
                                             std::pair{SliderSkin::SecondHandle, "rangeslider-handle-second"}})
                known.insert(QLatin1String(name) + suffix, Stem{part, taken, Qt::Horizontal, true, false});
            for (const auto &[orientation, name] :
                 {std::pair{Qt::Horizontal, "horizontal"}, std::pair{Qt::Vertical, "vertical"}}) {
                const QString axis = QLatin1String(name);
                known.insert(QStringLiteral("slider-background-") + axis + suffix,
                             Stem{SliderSkin::Groove, taken, orientation, false, false});
                known.insert(QStringLiteral("slider-progress-") + axis + suffix,
                             Stem{SliderSkin::FillBefore, taken, orientation, false, false});
                known.insert(QStringLiteral("rangeslider-background-") + axis + suffix,
                             Stem{SliderSkin::Groove, taken, orientation, false, false});
                // A range slider's progress lies between its two handles, hence FillBetween where
                // the plain slider's progress is FillBefore.
                known.insert(QStringLiteral("rangeslider-progress-") + axis + suffix,
                             Stem{SliderSkin::FillBetween, taken, orientation, false, false});
            }
        }
        return known;
    }();
    return stems;
}

const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?<stem>.+?)(?:_(?<index>[0-9]{1,4}))?(?:@(?<factor>[0-9]+(?:\\.[0-9]+)?)[xX])?(?<nine>\\.9)?"
                       "\\.(?<ext>[^.]+)$"));
    return pattern;
}

// Compared in lower case only: for PNG the answer is false, and parseName turns that into a
// message about the case.
bool takenKind(const QString &ext)
{
    return ext == QLatin1String("png") || ext == QLatin1String("bmp") || ext == QLatin1String("svg");
}

QString expectedNames(const QString &stem, const QString &factor, const QString &nine, bool vector)
{
    const QString base = stem + (factor.isEmpty() ? QString() : QLatin1Char('@') + factor + QLatin1Char('x')) + nine;
    QStringList names{base + QStringLiteral(".png"), base + QStringLiteral(".bmp")};
    if (vector)
        names.append(stem + QStringLiteral(".svg"));
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString atLine(int line)
{
    return QStringLiteral("skin.ini, line %1: ").arg(line);
}

// The four texts go into one arg() call, which fills all places in a single pass. With chained
// calls, a "%1" typed in skin.ini as part of a value would itself be taken for a place to fill.
QString badValue(const SkinIni::Section &section, const SkinIni::Entry &entry, const QString &expected)
{
    return atLine(entry.line)
           + QStringLiteral("[%1] %2 = \"%3\": expected %4").arg(section.name, entry.key, entry.value, expected);
}

// Whole numbers separated by commas, `count` of them, each at least `least`.
bool readNumbers(const QString &text, int count, int least, QList<int> &numbers)
{
    // Emptied first, so the caller's list can serve for one entry after another. After a refusal
    // it may hold the numbers read so far, and must not be used.
    numbers.clear();
    // Empty pieces are kept by split: "1,2," has three parts and fails for a count of 2, while an
    // empty text has one part, which then fails as a number.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // The upper bound holds for every number read from skin.ini through here, whatever its
        // meaning, and keeps later sums on coordinates small.
        if (!ok || number < least || number > SliderSkin::LargestPicturePixels)
            return false;
        numbers.append(number);
    }
    return true;
}

// Takes only the # forms: QColor would also know names such as "red", and these are turned down by
// the test for #. rgb() gives an opaque colour, so an alpha written in the text is dropped. The
// colour is left as it was when the text is refused.
bool readColour(const QString &text, QRgb &colour)
{
    const QColor named = QColor::fromString(text.trimmed());
    if (!named.isValid() || !text.trimmed().startsWith(QLatin1Char('#')))
        return false;
    colour = named.rgb();
    return true;
}
} // namespace

// The path is kept beside the folder so that messages can show it as the caller gave it.
SkinFolderReader::SkinFolderReader(const QString &path) : m_folder(path), m_path(path) {}

// Has three outcomes. True means that named is filled in and the file belongs to the skin. False
// with an empty nearMiss means a foreign file, such as notes.txt, to be passed over. False with a
// text in nearMiss means a file that was probably meant for the skin but cannot be taken, and
// readNamedFiles then refuses the folder rather than leave the picture out unnoticed.
bool SkinFolderReader::parseName(const QString &file, NamedFile &named, QString &nearMiss)
{
    const QRegularExpressionMatch match = namePattern().match(file);
    if (!match.hasMatch())
        return false;
    const QString stem = match.captured(u"stem");
    const QString factor = match.captured(u"factor");
    const QString nine = match.captured(u"nine");
    const QString ext = match.captured(u"ext");
    const QHash<QString, Stem> &stems = knownStems();
    const auto found = stems.constFind(stem);
    // Handle.png fails on the stem and handle.PNG on the extension; both are found again in lower
    // case and answered with "expected handle.png". handle.gif has a known stem but no known kind,
    // so it gets the list of names that would do.
    if (found == stems.constEnd() || !takenKind(ext)) {
        const auto lower = stems.constFind(stem.toLower());
        if (lower == stems.constEnd())
            return false;
        // SVG is offered only where the check further down would accept it: our name, the normal
        // state, no factor and no nine-slice mark.
        const bool vector = lower->ours && lower->state == SliderSkin::Normal && factor.isEmpty() && nine.isEmpty();
        if (takenKind(ext.toLower()))
            nearMiss =
                QStringLiteral("%1 is a picture's name in the wrong case: expected %2").arg(file, file.toLower());
        else
            nearMiss = QStringLiteral("%1 is of a kind a skin does not take: expected %2")
                           .arg(file, expectedNames(stem.toLower(), factor, nine, vector));
        return false;
    }
    const bool vector = ext == QLatin1String("svg");
    if (vector && (!found->ours || found->state != SliderSkin::Normal || !factor.isEmpty() || !nine.isEmpty())) {
        nearMiss = QStringLiteral("%1 is of a kind a skin does not take: expected %2")
                       .arg(file, expectedNames(stem, factor, nine, false));
        return false;
    }
    if (nine.isEmpty() == false && ext != QLatin1String("png")) {
        nearMiss = QStringLiteral("%1 is of a kind a skin does not take: nine slices are marked in .9.png files only")
                       .arg(file);
        return false;
    }
    const qreal scale = factor.isEmpty() ? 1.0 : factor.toDouble();
    // The pattern allows digits only, so a negative factor cannot get here, but @0x can and is
    // refused, as is @17x.
    if (!(scale > 0) || scale > LargestFactor) {
        nearMiss = QStringLiteral("%1 names a scale factor of %2: expected one above 0 and at most %3")
                       .arg(file, factor)
                       .arg(LargestFactor);
        return false;
    }
    const QString index = match.captured(u"index");
    if (!index.isEmpty() && vector) {
        nearMiss = QStringLiteral("%1 is of a kind a skin does not take: frames in files are PNG or BMP").arg(file);
        return false;
    }
    // An index of -1 marks a file without a number, which keeps handle.png apart from
    // handle_0.png. The pattern allows at most four digits, so toInt() cannot overflow.
    named = NamedFile{found->part,
                      found->state,
                      found->orientation,
                      found->bothOrientations,
                      scale,
                      !nine.isEmpty(),
                      ext,
                      index.isEmpty() ? -1 : index.toInt()};
    return true;
}

// Reads and decodes one PNG or BMP file. A null picture means failure, with the reason in error;
// the exceptions of the file and BMP readers are caught here, so callers deal with strings only.
// The size is tested against the limits before the pixels are decoded, so a small file that
// declares a huge picture does not get its memory.
QImage SkinFolderReader::decode(const QString &file, const QString &kind, qreal factor, QString &error)
{
    QByteArray bytes;
    try {
        bytes = ReadFileInFolder(m_folder, file, LargestFileBytes, skinFolder);
    } catch (const Exception &refused) {
        error = refused.Message();
        return QImage();
    }
    // What the pictures already in the skin leave of the budget. Both branches count four bytes a
    // pixel.
    const qint64 room = SliderSkin::MemoryBudgetBytes - m_skin.heldBytes();
    QImage picture;
    if (kind == QLatin1String("bmp")) {
        try {
            // The smaller limit wins: with 4000000 bytes of room, at most 1000000 pixels are
            // allowed, however many LargestPicturePixels would permit.
            picture = DecodeBitmapFile(bytes, std::min(SliderSkin::LargestPicturePixels, room / 4));
        } catch (const Exception &refused) {
            error = QStringLiteral("%1 is not a BMP picture of at most %2 pixels within the memory budget: %3")
                        .arg(file)
                        .arg(SliderSkin::LargestPicturePixels)
                        .arg(refused.Message());
            return QImage();
        }
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        // size() comes from the PNG's header, without decoding the picture.
        if (!reader.canRead() || !withinPixelLimit(reader.size())) {
            error = QStringLiteral("%1 is not a PNG picture of at most %2 pixels")
                        .arg(file)
                        .arg(SliderSkin::LargestPicturePixels);
            return QImage();
        }
        // The product is formed in 64 bits, as width times height times 4 could pass the range of
        // an int.
        if (qint64{reader.size().width()} * reader.size().height() * 4 > room) {
            error = budgetExceeded(file);
            return QImage();
        }
        picture = reader.read();
        if (picture.isNull()) {
            error = QStringLiteral("%1 cannot be read: %2").arg(file, reader.errorString());
            return QImage();
        }
    }
    picture = atMost32Bits(picture);
    // From here on the picture knows its scale: 40 x 40 pixels at factor 2 count as 20 x 20
    // device-independent ones, the measure in which readSheet checks its rectangles.
    picture.setDevicePixelRatio(factor);
    return picture;
}

// Adds one unnumbered file to the skin and returns an empty string, or the reason why not. SVG
// goes its own way, since it is kept as a vector picture and has no marks or frames to be read
// from pixels; the other kinds pass through decode and takePicture.
QString SkinFolderReader::readFile(const QString &file, const NamedFile &named)
{
    SliderSkinData &data = *m_skin.d;
    const int axis = axisOf(named.orientation);
    if (named.kind == QLatin1String("svg")) {
        QByteArray svg;
        try {
            svg = ReadFileInFolder(m_folder, file, LargestFileBytes, skinFolder);
        } catch (const Exception &refused) {
            return refused.Message();
        }
        QString refusal;
        // The refusal is tested before setVector, so a picture that was turned down does not get
        // into the skin's data.
        std::shared_ptr<const TSvgPicture> vector = data.vectorFor(named.part, axis, svg, refusal);
        if (!refusal.isEmpty())
            return file + QStringLiteral(": ") + refusal;
        data.setVector(named.part, axis, svg, std::move(vector));
        return QString();
    }
    QString error;
    const QImage picture = decode(file, named.kind, named.factor, error);
    if (picture.isNull())
        return error;
    return takePicture(file, picture, named);
}

// The last step for a decoded picture or a finished strip of frames: marks off, colour key
// applied, budget asked, picture added. readSheet does these steps itself, because it cuts a
// rectangle in between and may use a colour key of its own.
QString SkinFolderReader::takePicture(const QString &file, QImage picture, const NamedFile &named)
{
    SliderSkinData &data = *m_skin.d;
    const int axis = axisOf(named.orientation);
    if (named.ninePatch) {
        QString error;
        // The marks are read before the colour key is applied, so the key works on the picture
        // that readNinePatch gives back and has no effect on the marks.
        const NinePatch patch = readNinePatch(picture, error);
        if (patch.picture.isNull())
            return file + QStringLiteral(": ") + error;
        picture = patch.picture;
        // Only the normal state's marks count, as slices are kept for a part and axis and padding
        // for a part. The marks of a hover or pressed picture are still taken off, but their
        // values are dropped.
        if (named.state == SliderSkin::Normal) {
            data.slices[named.part][axis] = patch.slices;
            data.padding[named.part] = patch.padding;
        }
    }
    // Set by [skin] alone, which readSkinIni applies before it reads the first picture.
    if (m_keyed)
        picture = keyedOutColour(picture, m_colourKey);
    const int axes = named.bothOrientations ? 2 : 1;
    for (int i = 0; i < axes; ++i) {
        const int into = named.bothOrientations ? i : axis;
        // Asked anew for each axis, since the picture just added may have used up the room. If the
        // second axis is refused, the first stays in m_skin, which does no harm: read() returns an
        // empty skin after an error.
        if (!data.takes(picture, named.part, named.state, into, false))
            return budgetExceeded(file);
        data.addPicture(named.part, named.state, into, picture);
    }
    return QString();
}

// Makes one picture for a whole sequence. The first frame decides the size of all: four files of
// 20 x 10 pixels need a strip of 20 x 40. Sizes are compared after the nine-slice marks are off,
// and marks receives those of the first file. A null picture means failure, with the reason in
// error.
QImage SkinFolderReader::decodeSequence(const QStringList &files, const NamedFile &named, NinePatch &marks,
                                        QString &error)
{
    QImage strip;
    QSize frame;
    for (int index = 0; index < files.size(); ++index) {
        QImage picture = decode(files[index], named.kind, named.factor, error);
        if (picture.isNull())
            return QImage();
        if (named.ninePatch) {
            const NinePatch patch = readNinePatch(picture, error);
            if (patch.picture.isNull()) {
                error = files[index] + QStringLiteral(": ") + error;
                return QImage();
            }
            picture = patch.picture;
            if (index == 0)
                marks = patch;
        }
        if (index == 0) {
            frame = picture.size();
            // Tested for the whole sequence once the first frame's size is known, before the strip
            // is allocated: 10 frames of 100 x 50 come to 50000 pixels or 200000 bytes. The limit
            // on pixels also keeps the strip's height within an int.
            const qint64 pixels = qint64{frame.width()} * frame.height() * files.size();
            if (pixels > SliderSkin::LargestPicturePixels
                || pixels * 4 > SliderSkin::MemoryBudgetBytes - m_skin.heldBytes()) {
                error =
                    budgetExceeded(QStringLiteral("%1 and the %2 frames after it").arg(files[0]).arg(files.size() - 1));
                return QImage();
            }
            strip = QImage(frame.width(), frame.height() * int(files.size()), QImage::Format_ARGB32_Premultiplied);
            // QImage reports a failed allocation by being null, not by throwing.
            if (strip.isNull()) {
                error = budgetExceeded(files[0]);
                return QImage();
            }
            // A new QImage has undefined pixels until it is filled.
            strip.fill(Qt::transparent);
            strip.setDevicePixelRatio(named.factor);
        } else if (picture.size() != frame) {
            error = QStringLiteral("%1 is %2 x %3 pixels: expected %4 x %5, the size of %6")
                        .arg(files[index])
                        .arg(picture.width())
                        .arg(picture.height())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(files[0]);
            return QImage();
        }
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        picture.setDevicePixelRatio(1);
        painter.drawImage(QPoint(0, frame.height() * index), picture);
    }
    return strip;
}

// Turns numbered files into one strip, notes how it divides into frames, and passes it on as if it
// were a single file. Messages from takePicture then name the first file.
QString SkinFolderReader::readSequence(const QStringList &files, const NamedFile &named)
{
    QString error;
    NinePatch marks;
    const QImage strip = decodeSequence(files, named, marks, error);
    if (strip.isNull())
        return error;
    // The .9.png marks were read frame by frame: the first frame's stand for all.
    NamedFile taken = named;
    if (named.ninePatch && named.state == SliderSkin::Normal) {
        m_skin.d->slices[named.part][axisOf(named.orientation)] = marks.slices;
        m_skin.d->padding[named.part] = marks.padding;
    }
    // The marks are off already; left set, this would make takePicture look for them again in the
    // strip.
    taken.ninePatch = false;
    // Frames are kept for a part, not for each axis or state, so only the normal horizontal
    // sequence describes them. Reached from a skin.ini section, this replaces the count, columns,
    // size, stride and order that applyPartSettings has just stored, but leaves frames.choice, so
    // frameBy still counts.
    if (named.state == SliderSkin::Normal && named.orientation == Qt::Horizontal) {
        SliderSkin::Frames &frames = m_skin.d->frames[named.part];
        frames.count = int(files.size());
        frames.columns = 1;
        // The size of one frame in device-independent pixels: four files of 40 x 30 at factor 2
        // make a strip of 40 x 120, and (40, 120 / 4) / 2 gives 20 x 15. Sequences of the same
        // part at other factors thus arrive at the same size.
        frames.size = (QSizeF(strip.width(), strip.height() / qreal(files.size())) / named.factor).toSize();
        frames.stride = QSize();
        frames.order = Qt::Horizontal;
    }
    return takePicture(files[0], strip, taken);
}

// Takes the folder's files by their names alone, in three steps: gather those that belong to the
// skin, refuse doubles, then read the single pictures and after them the sequences. No picture is
// decoded until the names are known to be free of conflicts.
QString SkinFolderReader::readNamedFiles()
{
    // Sorted by name, so reading order and messages do not hang on the order in which the file
    // system lists the folder.
    std::map<QString, NamedFile> files;
    QDirIterator entries(m_folder.absolutePath(), QDir::Files);
    // Foreign files count towards the limit too, which bounds the time spent on a huge folder.
    // Folders below this one are not entered.
    for (int looked = 0; entries.hasNext() && looked < MostFilesLookedAt; ++looked) {
        const QString file = QFileInfo(entries.next()).fileName();
        NamedFile named;
        QString nearMiss;
        if (parseName(file, named, nearMiss))
            files.emplace(file, named);
        else if (!nearMiss.isEmpty())
            return nearMiss;
    }
    // Two files for one picture would leave one unseen. Numbered files are
    // one picture's frames.
    QHash<QString, QString> given;
    // Keyed by picture, then by frame number, so the frames come out in numerical order: 2 before
    // 10, where sorting by name would put 10 first.
    std::map<QString, std::map<int, QString>> sequences;
    for (const auto &[file, named] : files) {
        const QString what = QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(named.part)
                                 .arg(named.state)
                                 .arg(axisOf(named.orientation))
                                 .arg(named.kind == QLatin1String("svg") ? -1 : named.factor)
                                 .arg(named.bothOrientations);
        if (named.index >= 0) {
            // emplace() does not overwrite, so a number given twice shows here: handle_1.png and
            // handle_01.png are both frame 1.
            if (!sequences[what].emplace(named.index, file).second)
                return QStringLiteral("%1 and %2 give the same frame: expected one of them")
                    .arg(sequences[what][named.index], file);
            // A numbered file is finished here unless a single picture has the same key, in which
            // case it goes on to the refusal below. A picture is given either by one file or by a
            // sequence.
            if (!given.contains(what))
                continue;
        }
        if (given.contains(what) || sequences.count(what))
            return QStringLiteral("%1 and %2 give the same picture: expected one of them")
                .arg(given.contains(what) ? given.value(what) : sequences[what].begin()->second, file);
        given.insert(what, file);
    }
    for (const auto &[file, named] : files) {
        if (named.index >= 0)
            continue;
        if (QString error = readFile(file, named); !error.isEmpty())
            return error;
    }
    for (const auto &[what, numbered] : sequences) {
        // Numbered from 0 or 1, without a gap.
        const int first = numbered.begin()->first;
        QStringList inOrder;
        for (const auto &[index, file] : numbered) {
            // inOrder.size() is the number of frames accepted so far. With frames 1, 2 and 4, the
            // third is expected to be 1 + 2 = 3, so the file numbered 4 is named as having no
            // frame before it. A sequence that begins at 2 fails at its first file.
            if (first > 1 || index != first + int(inOrder.size()))
                return QStringLiteral("%1 has no frame before it: expected frames numbered from 0 or 1 without a gap")
                    .arg(file);
            inOrder.append(file);
        }
        if (inOrder.size() > LargestFrameCount)
            return QStringLiteral("%1: more than %2 frames").arg(inOrder.constLast()).arg(LargestFrameCount);
        // The first file's state, factor and kind stand for the whole sequence.
        if (QString error = readSequence(inOrder, files.at(inOrder.constFirst())); !error.isEmpty())
            return error;
    }
    return QString();
}

// Applies the settings that hold for the whole skin. It stops at the first value or key it does
// not know, so a misspelt setting is reported with its line and not passed over. A key given again
// replaces the earlier value.
QString SkinFolderReader::applySkinSection(const SkinIni::Section &section)
{
    SliderSkinData &data = *m_skin.d;
    QList<int> numbers;
    for (const SkinIni::Entry &entry : section.entries) {
        if (entry.key == QLatin1String("grooveCaps")) {
            if (!readNumbers(entry.value, 1, 0, numbers))
                return badValue(section, entry, QStringLiteral("a whole number of pixels, 0 or more"));
            data.caps = numbers[0];
        } else if (entry.key == QLatin1String("fillOrigin")) {
            const QString value = entry.value.trimmed();
            if (value == QLatin1String("minimum"))
                data.origin = SliderSkin::FillFromMinimum;
            else if (value == QLatin1String("centre") || value == QLatin1String("center"))
                data.origin = SliderSkin::FillFromCentre;
            else if (value == QLatin1String("default"))
                data.origin = SliderSkin::FillFromDefault;
            else
                return badValue(section, entry, QStringLiteral("minimum, centre or default"));
        } else if (entry.key == QLatin1String("fillRevealed")) {
            const QString value = entry.value.trimmed();
            if (value != QLatin1String("true") && value != QLatin1String("false"))
                return badValue(section, entry, QStringLiteral("true or false"));
            data.revealed = value == QLatin1String("true");
        } else if (entry.key == QLatin1String("handleTravel")) {
            if (!readNumbers(entry.value, 2, 0, numbers))
                return badValue(section, entry, QStringLiteral("two whole numbers of pixels, start,end"));
            data.travelStart = numbers[0];
            data.travelEnd = numbers[1];
        } else if (entry.key == QLatin1String("handleOffset")) {
            // The one setting that may be negative, as an offset can go either way.
            if (!readNumbers(entry.value, 1, -int(SliderSkin::LargestPicturePixels), numbers))
                return badValue(section, entry, QStringLiteral("a whole number of pixels"));
            data.offset = numbers[0];
        } else if (entry.key == QLatin1String("colorKey")) {
            if (!readColour(entry.value, m_colourKey))
                return badValue(section, entry, QStringLiteral("a colour as #RRGGBB"));
            // m_colourKey alone cannot tell whether a key was given, since any colour may be one;
            // hence the flag.
            m_keyed = true;
        } else {
            return atLine(entry.line)
                   + QStringLiteral("[skin] has no setting %1: expected grooveCaps, fillOrigin, fillRevealed, "
                                    "handleTravel, handleOffset or colorKey")
                         .arg(entry.key);
        }
    }
    return QString();
}

// Applies the frames, slices and padding of a normal-state section. Keys that belong to the
// picture, such as file or rect, fall through without effect and are left to readSheet; unknown
// ones have been refused by applySection.
QString SkinFolderReader::applyPartSettings(const SkinIni::Section &section, SliderSkin::Part part,
                                            Qt::Orientation orientation)
{
    SliderSkinData &data = *m_skin.d;
    // Starts from what is there already, so a section that gives only frameBy keeps the count and
    // size learnt from numbered files. The copy is stored after the last entry has been accepted.
    SliderSkin::Frames frames = data.frames[part];
    QList<int> numbers;
    for (const SkinIni::Entry &entry : section.entries) {
        const QString value = entry.value.trimmed();
        const bool framing = entry.key == QLatin1String("frames") || entry.key == QLatin1String("columns")
                             || entry.key == QLatin1String("frameSize") || entry.key == QLatin1String("stride")
                             || entry.key == QLatin1String("order") || entry.key == QLatin1String("frameBy");
        // There is one set of frames for a part, so a vertical section could only overwrite the
        // horizontal one's. readSheet transposes them when it cuts a vertical sheet.
        if (framing && orientation == Qt::Vertical)
            return atLine(entry.line)
                   + QStringLiteral("[%1] %2: the frames of a part are given in its horizontal section")
                         .arg(section.name, entry.key);
        if (entry.key == QLatin1String("frames")) {
            if (!readNumbers(value, 1, 1, numbers) || numbers[0] > LargestFrameCount)
                return badValue(section, entry, QStringLiteral("a whole number from 1 to %1").arg(LargestFrameCount));
            frames.count = numbers[0];
        } else if (entry.key == QLatin1String("columns")) {
            if (!readNumbers(value, 1, 1, numbers) || numbers[0] > LargestFrameCount)
                return badValue(section, entry, QStringLiteral("a whole number from 1 to %1").arg(LargestFrameCount));
            frames.columns = numbers[0];
        } else if (entry.key == QLatin1String("frameSize")) {
            if (!readNumbers(value, 2, 1, numbers))
                return badValue(section, entry, QStringLiteral("width,height in pixels"));
            frames.size = QSize(numbers[0], numbers[1]);
        } else if (entry.key == QLatin1String("stride")) {
            if (!readNumbers(value, 2, 0, numbers))
                return badValue(section, entry, QStringLiteral("across,down in pixels"));
            frames.stride = QSize(numbers[0], numbers[1]);
        } else if (entry.key == QLatin1String("order")) {
            if (value != QLatin1String("across") && value != QLatin1String("down"))
                return badValue(section, entry, QStringLiteral("across or down"));
            frames.order = value == QLatin1String("across") ? Qt::Horizontal : Qt::Vertical;
        } else if (entry.key == QLatin1String("frameBy")) {
            if (value != QLatin1String("value") && value != QLatin1String("state"))
                return badValue(section, entry, QStringLiteral("value or state"));
            frames.choice = value == QLatin1String("value") ? SliderSkin::FramesByValue : SliderSkin::FramesByState;
        } else if (entry.key == QLatin1String("slices") || entry.key == QLatin1String("padding")) {
            // Slices are kept for each axis, but padding is shared by both: given in the
            // horizontal and the vertical section, the later one stays.
            if (!readNumbers(value, 4, 0, numbers))
                return badValue(section, entry, QStringLiteral("left,top,right,bottom in pixels"));
            const QMargins margins(numbers[0], numbers[1], numbers[2], numbers[3]);
            if (entry.key == QLatin1String("slices"))
                data.slices[part][axisOf(orientation)] = margins;
            else
                data.padding[part] = margins;
        }
    }
    data.frames[part] = frames;
    return QString();
}

// Reads the picture a section names, with its rectangle, scale and colour key. It must run after
// applyPartSettings, as the frame count decides how much of a sheet a rectangle covers. Of named
// only part, state and orientation are used; kind and factor come from the section.
QString SkinFolderReader::readSheet(const SkinIni::Section &section, const NamedFile &named)
{
    SliderSkinData &data = *m_skin.d;
    const SkinIni::Entry *fileEntry = section.find(QStringLiteral("file"));
    const SkinIni::Entry *rectEntry = section.find(QStringLiteral("rect"));
    const SkinIni::Entry *scaleEntry = section.find(QStringLiteral("scale"));
    const SkinIni::Entry *keyEntry = section.find(QStringLiteral("colorKey"));
    // The [skin] key is the default, and a colorKey in this section takes its place for this
    // picture.
    QRgb key = m_colourKey;
    bool keyed = m_keyed;
    if (keyEntry) {
        if (!readColour(keyEntry->value, key))
            return badValue(section, *keyEntry, QStringLiteral("a colour as #RRGGBB"));
        keyed = true;
    }
    const int axis = axisOf(named.orientation);
    if (!fileEntry) {
        if (rectEntry || scaleEntry)
            return atLine((rectEntry ? rectEntry : scaleEntry)->line)
                   + QStringLiteral("[%1] %2 needs the file it applies to: expected file = NAME.png")
                         .arg(section.name, (rectEntry ? rectEntry : scaleEntry)->key);
        // Without a file, the section's key goes to the pictures already read by name for this
        // part, state and axis. The [skin] key needs no second round here, as takePicture has
        // applied it.
        if (keyed && keyEntry) {
            for (QImage &picture : data.pictures[named.part][named.state][axis])
                picture = keyedOutColour(picture, key);
            // The pictures were altered in place, behind the back of whatever is derived from
            // them.
            data.changed();
        }
        return QString();
    }
    const QString file = fileEntry->value.trimmed();
    const QRegularExpressionMatch match = namePattern().match(file);
    const QString ext = match.captured(u"ext");
    if (!match.hasMatch() || (ext != QLatin1String("png") && ext != QLatin1String("bmp") && ext != QLatin1String("svg"))
        || (ext != QLatin1String("png") && !match.captured(u"nine").isEmpty()))
        return badValue(section, *fileEntry, QStringLiteral("a PNG, .9.png, BMP or SVG file of the skin's folder"));
    if (ext == QLatin1String("svg")) {
        // An SVG is kept whole for the part and axis, so there is neither a place for another
        // state's picture nor a sheet to cut.
        if (rectEntry || named.state != SliderSkin::Normal)
            return badValue(section, *fileEntry, QStringLiteral("an SVG picture for a part's normal state, whole"));
        return readFile(file, NamedFile{named.part, named.state, named.orientation, false, 1.0, false, ext});
    }
    qreal factor = match.captured(u"factor").isEmpty() ? 1.0 : match.captured(u"factor").toDouble();
    if (scaleEntry) {
        bool ok = false;
        factor = scaleEntry->value.trimmed().toDouble(&ok);
        // A scale setting overrides the factor in the file's name. The form !(factor > 0) refuses
        // zero and negative values, and a NaN as well, for which each comparison is false.
        if (!ok || !(factor > 0) || factor > LargestFactor)
            return badValue(section, *scaleEntry,
                            QStringLiteral("a scale factor above 0, at most %1").arg(LargestFactor));
    }
    // A # makes the name a pattern for many files, so it must branch off before the name is opened
    // as one file.
    if (file.contains(QLatin1Char('#')))
        return readNumberedSheet(section, *fileEntry, rectEntry,
                                 NamedFile{named.part, named.state, named.orientation, false, factor,
                                           !match.captured(u"nine").isEmpty(), ext});
    // Stays invalid when no rect is given, which the code below takes as "use the whole picture".
    QRect rect;
    QList<int> numbers;
    if (rectEntry) {
        if (!readNumbers(rectEntry->value, 4, 0, numbers) || numbers[2] < 1 || numbers[3] < 1)
            return badValue(section, *rectEntry, QStringLiteral("x,y,width,height in pixels"));
        rect = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    // The file, and the same sheet at other scale factors beside it (NAME@2x.png ...).
    QList<std::pair<QString, qreal>> variants{{file, factor}};
    // Looked for by name in the skin's folder itself (a file named in a
    // folder below has none): the names are compared, not taken as a pattern.
    if (match.captured(u"factor").isEmpty() && !scaleEntry && !file.contains(QLatin1Char('/'))) {
        QDirIterator entries(m_folder.absolutePath(), QDir::Files);
        for (int looked = 0; entries.hasNext() && looked < MostFilesLookedAt; ++looked) {
            const QString sibling = QFileInfo(entries.next()).fileName();
            const QRegularExpressionMatch other = namePattern().match(sibling);
            const qreal scale = other.captured(u"factor").toDouble();
            const bool same = other.hasMatch() && other.captured(u"stem") == match.captured(u"stem")
                              && other.captured(u"index") == match.captured(u"index")
                              && other.captured(u"nine") == match.captured(u"nine") && other.captured(u"ext") == ext;
            // The file itself turns up in this listing too; it has no factor, which reads as 0, so
            // it is not added a second time.
            if (same && scale > 0 && scale <= LargestFactor)
                variants.append({sibling, scale});
        }
    }
    SliderSkin::Frames &frames = data.frames[named.part];
    // With several frames and no frameSize, the rectangle is taken to be the first frame. frames
    // is a reference, so the size found here stays in the skin for later sections and for drawing.
    if (rect.isValid() && frames.count > 1 && frames.size.isEmpty())
        frames.size = rect.size();
    for (const auto &[variant, scale] : variants) {
        QString error;
        QImage picture = decode(variant, ext, scale, error);
        if (picture.isNull())
            return error;
        if (!match.captured(u"nine").isEmpty()) {
            const NinePatch patch = readNinePatch(picture, error);
            if (patch.picture.isNull())
                return variant + QStringLiteral(": ") + error;
            picture = patch.picture;
            // Slices given in this section, or taken from an earlier variant, come before the
            // marks in this file.
            if (named.state == SliderSkin::Normal && data.slices[named.part][axis].isNull())
                data.slices[named.part][axis] = patch.slices;
        }
        if (rect.isValid()) {
            // Measured in device-independent pixels, so one rect serves all variants: a 2x sheet
            // of 80 x 40 pixels counts as 40 x 20, just like its 1x sheet.
            const QSize whole = picture.deviceIndependentSize().toSize();
            const SliderSkin::Frames cut = axis == 1 ? transposed(frames) : frames;
            // With several frames the cut must hold all of them, not just the rectangle given: the
            // bounds of the frames are laid out from the origin and moved to the rectangle's
            // corner. For one frame the rectangle is the cut.
            const QRect bounds = frames.count > 1 ? framesBounds(cut, whole).translated(rect.topLeft()) : rect;
            // Tested for each variant, since a sheet at another factor may have been drawn smaller
            // than the first.
            if (!QRect(QPoint(), whole).contains(bounds))
                return atLine(rectEntry->line)
                       + QStringLiteral(
                             "[%1] rect: %2 x %3 at %4, %5 (with its frames) reaches past %6, which is %7 x %8")
                             .arg(section.name)
                             .arg(bounds.width())
                             .arg(bounds.height())
                             .arg(bounds.x())
                             .arg(bounds.y())
                             .arg(variant)
                             .arg(whole.width())
                             .arg(whole.height());
            picture = cutOut(picture, bounds);
        }
        if (keyed)
            picture = keyedOutColour(picture, key);
        // Each variant is added under the same part, state and axis, and the budget is asked
        // before each.
        if (!data.takes(picture, named.part, named.state, axis, false))
            return budgetExceeded(variant);
        data.addPicture(named.part, named.state, axis, picture);
    }
    return QString();
}

// Turns a name with # into a list of files and leaves the rest to readSequence.
QString SkinFolderReader::readNumberedSheet(const SkinIni::Section &section, const SkinIni::Entry &fileEntry,
                                            const SkinIni::Entry *rectEntry, const NamedFile &named)
{
    // A sequence of files, # standing for the frame's number from 0 or 1 up.
    if (rectEntry)
        return atLine(rectEntry->line)
               + QStringLiteral("[%1] rect: a sequence of files is cut into no rectangle").arg(section.name);
    const QString pattern = fileEntry.value.trimmed();
    const auto numbered = [&pattern](int index) {
        // Works on a copy, as replace() changes the string it is called on. Each # is replaced,
        // and without leading zeros: f#.png with 7 becomes f7.png, not f07.png.
        return QString(pattern).replace(QLatin1Char('#'), QString::number(index));
    };
    QStringList sequence;
    // If there is no file 0, counting starts at 1; a sequence that starts higher is not found, and
    // the list stays empty.
    const int first = QFileInfo::exists(m_folder.filePath(numbered(0))) ? 0 : 1;
    for (int index = first; index < first + LargestFrameCount; ++index) {
        // The first missing number ends the sequence, so with files 1, 2 and 4 only two frames are
        // read. This differs from files found by name, where a gap is refused.
        if (!QFileInfo::exists(m_folder.filePath(numbered(index))))
            break;
        sequence.append(numbered(index));
    }
    if (sequence.isEmpty())
        return badValue(section, fileEntry, QStringLiteral("files numbered from 0 or 1 where # stands"));
    return readSequence(sequence, named);
}

// Checks a section's name and all its keys before it applies any of them. applyPartSettings and
// readSheet rely on this: each skips keys that are not its own, so an unknown key would otherwise
// go unnoticed.
QString SkinFolderReader::applySection(const SkinIni::Section &section)
{
    if (section.name == QLatin1String("skin"))
        return applySkinSection(section);
    const auto found = knownStems().constFind(section.name);
    if (found == knownStems().constEnd() || !found->ours)
        return atLine(section.line)
               + QStringLiteral("[%1] names no part of a skin: expected [skin] or a picture's name such as "
                                "[handle], [groove-vertical], [fill-before-pressed]")
                     .arg(section.name);
    static const QStringList pictureKeys{QStringLiteral("file"), QStringLiteral("rect"), QStringLiteral("colorKey"),
                                         QStringLiteral("scale")};
    static const QStringList partKeys{QStringLiteral("frames"), QStringLiteral("columns"), QStringLiteral("frameSize"),
                                      QStringLiteral("stride"), QStringLiteral("order"),   QStringLiteral("frameBy"),
                                      QStringLiteral("slices"), QStringLiteral("padding")};
    for (const SkinIni::Entry &entry : section.entries) {
        if (pictureKeys.contains(entry.key))
            continue;
        if (!partKeys.contains(entry.key))
            return atLine(entry.line)
                   + QStringLiteral("[%1] has no setting %2: expected %3")
                         .arg(section.name, entry.key, (pictureKeys + partKeys).join(QStringLiteral(", ")));
        // Frames, slices and padding are not kept by state, so a [handle-pressed] section that set
        // them would change the normal handle as well.
        if (found->state != SliderSkin::Normal)
            return atLine(entry.line)
                   + QStringLiteral("[%1] %2: a part's frames and slices are given in its normal section")
                         .arg(section.name, entry.key);
    }
    if (found->state == SliderSkin::Normal) {
        if (QString error = applyPartSettings(section, found->part, found->orientation); !error.isEmpty())
            return error;
    }
    // Only part, state and orientation carry meaning here; the rest are placeholders that
    // readSheet fills from the section's own entries.
    return readSheet(section, NamedFile{found->part, found->state, found->orientation, false, 1.0, false, {}});
}

// Reads skin.ini and, between its [skin] section and the others, the files found by name. Without
// a skin.ini it returns an empty string and reads nothing; read() then takes the named files
// itself.
QString SkinFolderReader::readSkinIni()
{
    if (!QFileInfo::exists(m_folder.filePath(QStringLiteral("skin.ini"))))
        return QString();
    QByteArray text;
    try {
        text = ReadFileInFolder(m_folder, QStringLiteral("skin.ini"), SkinIni::LargestBytes, skinFolder);
    } catch (const Exception &refused) {
        return refused.Message();
    }
    SkinIni ini;
    QString error;
    if (!ini.read(text, error))
        return QStringLiteral("skin.ini: ") + error;
    // [skin] first: its colour key applies to every picture.
    for (const SkinIni::Section &section : ini.sections()) {
        if (section.name == QLatin1String("skin")) {
            if (QString fault = applySkinSection(section); !fault.isEmpty())
                return fault;
        }
    }
    // Before the part sections, so that these can refine what the names gave: a colorKey without a
    // file needs the pictures to be there, and frame settings start from those of numbered files.
    if (QString fault = readNamedFiles(); !fault.isEmpty())
        return fault;
    for (const SkinIni::Section &section : ini.sections()) {
        if (section.name == QLatin1String("skin"))
            continue;
        if (QString fault = applySection(section); !fault.isEmpty())
            return fault;
    }
    return QString();
}

// Fills m_skin and returns it, or returns an empty skin with the reason in error. Whatever error
// held before is overwritten. m_skin and the colour key are not reset here, so a second call on
// the same reader would add to the result of the first.
SliderSkin SkinFolderReader::read(QString &error)
{
    if (!m_folder.exists())
        error = QStringLiteral("%1 is no folder").arg(m_path);
    else if (QFileInfo::exists(m_folder.filePath(QStringLiteral("skin.ini"))))
        error = readSkinIni();
    else
        error = readNamedFiles();
    // The frames and slices were set as they were read: the sizes are learnt once more.
    if (error.isEmpty())
        m_skin.d->changed();
    // A skin needs a picture for a slider or for a dial; either is enough. A folder with foreign
    // files alone ends here, as these were passed over without a message.
    if (error.isEmpty() && m_skin.isEmpty() && m_skin.isEmptyDial())
        error = QStringLiteral("No handle or groove picture in %1: expected handle.png, groove.png, handle.svg or "
                               "groove.svg (each picture may also be in BMP, NAME@2x.png, NAME-vertical.png or "
                               "NAME.9.png), Qt Quick Imagine's slider-handle.png or "
                               "slider-background-horizontal.9.png, a knob's dial-background.png or dial-handle.png, "
                               "or a skin.ini that names them")
                    .arg(m_path);
    // Pictures may have been added before the fault was met, so m_skin must not be returned with
    // an error.
    return error.isEmpty() ? m_skin : SliderSkin();
}

} // namespace Tessamar
