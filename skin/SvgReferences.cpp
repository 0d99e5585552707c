#include "SvgReferences.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tessamar {

namespace {
constexpr qint64 PixelsBeyondAnyLimit = qint64{1} << 62;

// The raster formats a data: URI may carry, by the bytes they start with,
// as Qt's image readers name them.
QByteArray RasterFormatBySignature(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    return QByteArray();
}

// Qt SVG takes a reference that starts with "data" (exactly so) as data;
// anything else it opens as a file name.
bool IsDataUri(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1String("data"));
}

bool PointsInside(QStringView trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

// Whether a reference (of an attribute or a url()) is self-contained; adds
// what a data: URI carries to the pixels.
bool IsSelfContained(QStringView target, qint64 &pixels)
{
    const QStringView trimmed = target.trimmed();
    if (PointsInside(trimmed))
        return true;
    if (!IsDataUri(trimmed))
        return false;
    const qint64 carried = RasterPixelsInDataUri(trimmed);
    if (carried < 0)
        return false;
    // Past any limit the exact sum no longer matters: it is refused.
    pixels = std::min(pixels + carried, PixelsBeyondAnyLimit);
    return true;
}

// The first url(...) or @import in style text that leads outside.
QString ExternalInStyle(const QString &text, qint64 &pixels)
{
    if (text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return QStringLiteral("@import");
    static const QRegularExpression opening(QStringLiteral(R"(url\s*\()"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression url(QStringLiteral(R"(url\s*\(\s*(['"]?)([^)'"]*)\1\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator it = opening.globalMatch(text); it.hasNext();) {
        const qsizetype at = it.next().capturedStart();
        const QRegularExpressionMatch whole =
            url.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // An url( that is not plainly a local name or data is not taken on trust.
        if (!whole.hasMatch() || !IsSelfContained(whole.capturedView(2), pixels))
            return whole.hasMatch() ? whole.captured(0) : text.mid(at, 60);
    }
    return QString();
}

QString ExternalInAttributes(const QXmlStreamAttributes &attributes, qint64 &pixels)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString value = attribute.value().toString();
        const QStringView name = attribute.name();
        if ((name == QLatin1String("href") || name == QLatin1String("src")) && !IsSelfContained(value, pixels))
            return IsDataUri(QStringView(value).trimmed())
                       ? QStringLiteral("a data: URI that carries no PNG, JPEG, GIF or BMP picture")
                       : value;
        if (const QString inStyle = ExternalInStyle(value, pixels); !inStyle.isEmpty())
            return inStyle;
    }
    return QString();
}
} // namespace

double SvgLengthInPixels(QStringView length)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([+]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*(px|mm|cm|in|pt|pc)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(length.toString());
    if (!match.hasMatch())
        return -1;
    bool read = false;
    const double number = match.capturedView(1).toDouble(&read);
    if (!read || !std::isfinite(number) || number <= 0)
        return -1;
    const QStringView unit = match.capturedView(2);
    const double perUnit = unit == QLatin1String("mm")   ? 96 / 25.4
                           : unit == QLatin1String("cm") ? 96 / 2.54
                           : unit == QLatin1String("in") ? 96
                           : unit == QLatin1String("pt") ? 96.0 / 72
                           : unit == QLatin1String("pc") ? 16
                                                         : 1;
    return number * perUnit;
}

namespace {
QSizeF DeclaredSizeOf(const QXmlStreamAttributes &root)
{
    const double width = SvgLengthInPixels(root.value(QLatin1String("width")));
    const double height = SvgLengthInPixels(root.value(QLatin1String("height")));
    return width > 0 && height > 0 ? QSizeF(width, height) : QSizeF();
}
} // namespace

qint64 RasterPixelsInDataUri(QStringView uri)
{
    const qsizetype at = uri.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return -1;
    QByteArray bytes = QByteArray::fromBase64(uri.mid(at + 7).toLatin1());
    const QByteArray format = RasterFormatBySignature(bytes);
    if (format.isEmpty())
        return -1;
    // Qt picks the decoder by content, asking its plugins first: the bytes
    // must go to the decoder their signature names, not one that claims them.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() != format)
        return -1;
    const QSize size = reader.size();
    if (!size.isValid())
        return -1;
    return qint64{size.width()} * size.height();
}

TSvgContents InspectSvg(const QByteArray &data)
{
    TSvgContents contents;
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    int styleDepth = 0;
    bool root = true;
    while (!reader.atEnd() && contents.External.isEmpty()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (std::exchange(root, false))
                contents.DeclaredSize = DeclaredSizeOf(reader.attributes());
            if (reader.name() == QLatin1String("style") || styleDepth > 0)
                ++styleDepth;
            contents.External = ExternalInAttributes(reader.attributes(), contents.EmbeddedPixels);
            break;
        case QXmlStreamReader::EndElement:
            if (styleDepth > 0)
                --styleDepth;
            break;
        case QXmlStreamReader::Characters:
            if (styleDepth > 0)
                contents.External = ExternalInStyle(reader.text().toString(), contents.EmbeddedPixels);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                contents.External = reader.processingInstructionData().toString();
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the reader could not expand from the data itself.
            contents.External = QLatin1Char('&') + reader.name().toString() + QLatin1Char(';');
            break;
        default: break;
        }
    }
    if (contents.External.isEmpty() && reader.hasError())
        contents.External = QStringLiteral("data that is not well-formed XML (%1)").arg(reader.errorString());
    return contents;
}

QString ExternalSvgReference(const QByteArray &data)
{
    return InspectSvg(data).External;
}

} // namespace Tessamar
