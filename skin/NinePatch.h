#pragma once
// A .9.png picture: a one-pixel border around the picture whose black
// pixels mark the rows and columns that stretch (top and left) and where
// content goes (bottom and right); every other border pixel is transparent.

#include <QImage>
#include <QMargins>
#include <QString>

namespace Tessamar {

struct NinePatch {
    QImage picture;   // without its border, at the file's device pixel ratio
    QMargins slices;  // device-independent pixels kept at their own size at each side
    QMargins padding; // device-independent pixels from each side to the content
};

// The picture and its marks, or an empty picture with the reason in
// `error`: a picture too small to have a border, a border pixel that is
// neither black nor transparent. Where a side marks several stretchable
// runs, the stretch spans from the first to the last; a side without marks
// stretches whole (slices of 0), and content without marks fills the picture.
NinePatch readNinePatch(const QImage &file, QString &error);

} // namespace Tessamar
