/*
 * Owns at most one bitmap and passes its change signals on. Each replacement goes through Hold,
 * which connects the new bitmap and then signals.
 */
#include "Picture.h"

namespace Tessamar {

TBitmap *TPicture::Bitmap()
{
    if (!FBitmap)
        Hold(std::make_unique<TBitmap>());
    return FBitmap.get();
}

void TPicture::Assign(const TBitmap *value)
{
    if (!value) {
        Hold(nullptr);
        return;
    }
    // The copy is complete before Hold frees the old bitmap, so value may be the picture's own
    // bitmap.
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(value);
    Hold(std::move(copy));
}

void TPicture::AssignImage(const QImage &image)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetImage(image);
    Hold(std::move(bitmap));
}

void TPicture::Hold(std::unique_ptr<TBitmap> bitmap)
{
    FBitmap = std::move(bitmap);
    if (FBitmap)
        FBitmap->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}

} // namespace Tessamar
