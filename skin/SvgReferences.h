#pragma once
// What an SVG picture would read from outside itself, and what the pictures
// it carries inside itself cost.

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace Tessamar {

struct TSvgContents {
    // The first reference of the data to anything outside itself, as the text
    // that names it (or why what it carries is refused); empty when none.
    QString External;
    // The pixels of the raster pictures the data carries in data: URIs, each
    // counted once per image element that shows it (Qt SVG decodes each).
    qint64 EmbeddedPixels = 0;
    // The size the root element declares with width and height in absolute
    // units (px, mm, cm, in, pt, pc, or none for px; at 96 px per inch as
    // CSS counts), in pixels; empty when it declares none, or in relative
    // units (%, em).
    QSizeF DeclaredSize;
};

// Reads the SVG data as Qt SVG would, without drawing it. A reference is
// self-contained when it points into the same data (#name) or carries its
// target with it: a data: URI whose decoded bytes are a PNG, JPEG, GIF or BMP
// picture by their own signature and by the decoder Qt would pick for them.
// A data: URI that carries anything else (SVG, compressed data, bytes Qt
// would hand to another decoder) counts as a reference outside, since a
// picture inside it could read files of its own. Checked: href and src
// attributes of any element and namespace (images, use, links), url(...) in
// attributes and style sheets, @import, and style-sheet processing
// instructions; entities are expanded as the SVG reader expands them. Data
// that is no well-formed XML (compressed SVG among it) counts as a reference
// too, since it cannot be checked.
TSvgContents InspectSvg(const QByteArray &data);

// A length of SVG in pixels (see DeclaredSize), or a negative number for one
// that is no positive absolute length.
double SvgLengthInPixels(QStringView length);

// InspectSvg(data).External.
QString ExternalSvgReference(const QByteArray &data);

// What a data: URI (as Qt SVG reads an image's reference: from the last
// "base64," on) carries: the raster picture's pixels, or -1 when it carries
// no raster picture by the rules above.
qint64 RasterPixelsInDataUri(QStringView uri);

} // namespace Tessamar
