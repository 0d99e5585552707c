#pragma once
// A picture: holds at most one graphic, here a bitmap or nothing.

#include "Bitmap.h"

#include <functional>
#include <memory>

namespace Tessamar {

class TPicture
{
public:
    TPicture() = default;
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    // The bitmap the picture holds. An empty picture first gets an empty
    // bitmap (and signals a change). The bitmap stays the picture's own.
    TBitmap *Bitmap();
    // Holds a copy of the bitmap from now on; null leaves the picture empty.
    void SetBitmap(const TBitmap *value) { Assign(value); }
    void Assign(const TBitmap *value);
    // Takes the image as the picture's new bitmap without copying its pixels.
    void AssignImage(const QImage &image);

    // The graphic, or null when the picture holds none.
    const TBitmap *Graphic() const { return FBitmap.get(); }
    int Width() const { return FBitmap ? FBitmap->Width() : 0; }
    int Height() const { return FBitmap ? FBitmap->Height() : 0; }

    // Called after every change of the picture or of its bitmap.
    std::function<void()> OnChange;

private:
    void Hold(std::unique_ptr<TBitmap> bitmap);
    void Changed();

    std::unique_ptr<TBitmap> FBitmap;
};

} // namespace Tessamar
