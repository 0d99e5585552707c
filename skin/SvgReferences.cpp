/*
 * Decides whether SVG data can be drawn without reading anything else. One pass over the XML hands
 * attribute values and style text to the helpers, which look for links, url(...) and @import, and
 * the first one found ends the pass as the answer. What cannot be checked, such as malformed XML
 * or an unexpanded entity, is answered like an outside reference, so an empty result means the
 * whole data was read.
 */
#include "SvgReferences.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace Tessamar {

namespace {
// Spaces around the target and the case of the scheme do not matter: " #shade " and
// "DATA:image/png,..." pass, "shade.png" does not. An empty target names nothing to load and
// passes too.
bool IsSelfContained(QStringView target)
{
    const QStringView trimmed = target.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))
           || trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// The first url(...) or @import in style text that leads outside.
QString ExternalInStyle(const QString &text)
{
    if (text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return QStringLiteral("@import");
    static const QRegularExpression opening(QStringLiteral(R"(url\s*\()"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression url(QStringLiteral(R"(url\s*\(\s*(['"]?)([^)'"]*)\1\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator it = opening.globalMatch(text); it.hasNext();) {
        const qsizetype at = it.next().capturedStart();
        // Anchored at this opening, so that a malformed url( cannot borrow the match of a
        // well-formed one further on.
        const QRegularExpressionMatch whole =
            url.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // An url( that is not plainly a local name or data is not taken on trust.
        if (!whole.hasMatch() || !IsSelfContained(whole.capturedView(2)))
            return whole.hasMatch() ? whole.captured(0) : text.mid(at, 60);
    }
    return QString();
}

QString ExternalInAttributes(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString value = attribute.value().toString();
        const QStringView name = attribute.name();
        if ((name == QLatin1String("href") || name == QLatin1String("src")) && !IsSelfContained(value))
            return value;
        if (const QString inStyle = ExternalInStyle(value); !inStyle.isEmpty())
            return inStyle;
    }
    return QString();
}
} // namespace

QString ExternalSvgReference(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    // With namespace processing on, a prefix that is never declared would be an error and the
    // picture would be refused for it.
    reader.setNamespaceProcessing(false);
    int styleDepth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Elements nested in a style count as well, so that their end does not end the style:
            // style, a, /a, /style gives 1, 2, 1, 0.
            if (reader.name() == QLatin1String("style") || styleDepth > 0)
                ++styleDepth;
            if (const QString found = ExternalInAttributes(reader.attributes()); !found.isEmpty())
                return found;
            break;
        case QXmlStreamReader::EndElement:
            if (styleDepth > 0)
                --styleDepth;
            break;
        case QXmlStreamReader::Characters:
            if (styleDepth > 0) {
                if (const QString found = ExternalInStyle(reader.text().toString()); !found.isEmpty())
                    return found;
            }
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                return reader.processingInstructionData().toString();
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the reader could not expand from the data itself.
            return QLatin1Char('&') + reader.name().toString() + QLatin1Char(';');
        default:
            break;
        }
    }
    // An error also ends the loop, so it has to be told apart from a proper end here.
    if (reader.hasError())
        return QStringLiteral("data that is not well-formed XML (%1)").arg(reader.errorString());
    return QString();
}

} // namespace Tessamar
