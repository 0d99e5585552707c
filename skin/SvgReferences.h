#pragma once
// What an SVG picture would read from outside itself.

#include <QByteArray>
#include <QString>

namespace Tessamar {

// The first reference of the SVG data to anything outside the data itself,
// as the text that names it, or an empty string when it has none. A
// reference is self-contained when it points into the same data (#name) or
// carries its target with it (a data: URI). Checked: href attributes of any
// element and namespace (images, use, links), url(...) in attributes and
// style sheets, @import, and style-sheet processing instructions; entities
// are expanded as the SVG reader expands them. Data that is no well-formed
// XML (compressed SVG among it) counts as a reference too, since it cannot
// be checked.
QString ExternalSvgReference(const QByteArray &data);

} // namespace Tessamar
