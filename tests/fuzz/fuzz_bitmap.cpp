// libFuzzer target: any bytes as a bitmap file, within the size a
// description would allow for that much data. A picture that loads must
// save and load again to the same pixels, and must turn a quarter turn
// (keeping its alpha when it has transparency).

#include "FuzzSupport.h"

#include "Bitmap.h"
#include "ClassRegistry.h"
#include "Exceptions.h"
#include "GlyphRotation.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QImage>

using namespace Tessamar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    const QByteArray file = Input(data, size);
    TBitmap bitmap;
    try {
        bitmap.LoadFromData(file, TReadLimits().MaxPicturePixels(file.size()));
    } catch (const EInvalidGraphic &) {
        return 0;
    }
    const QImage loaded = bitmap.Image();
    TBitmap again;
    again.LoadFromData(bitmap.SaveToData());
    if (again.Image().convertToFormat(QImage::Format_ARGB32) != loaded.convertToFormat(QImage::Format_ARGB32))
        Finding("load, save and load changed the pixels");

    TSlideBar slider;
    slider.SetButtonGlyph(&bitmap);
    slider.SetOrientation(trVertical);
    const QImage turned = ThumbImage(slider)->Picture()->Graphic()->Image();
    // A picture that lets something show through keeps its alpha; any
    // other becomes 24-bit.
    const bool alpha = GlyphRotation::UsesTransparency(loaded);
    const bool rightFormat =
        alpha ? turned.hasAlphaChannel() && turned.depth() == 32 : turned.format() == QImage::Format_BGR888;
    if (turned.size() != loaded.size().transposed() || !rightFormat)
        Finding("the quarter turn has the wrong size or format");
    return 0;
}
