// libFuzzer target: any bytes as an SVG picture, set as both of a slider's
// pictures within the limit a description allows, then turned, drawn and
// written. The setter may refuse the data with EInvalidGraphic only; a
// picture it takes must draw, turn and be written and read back unchanged.

#include "FuzzSupport.h"

#include "ClassRegistry.h"
#include "Exceptions.h"
#include "Form.h"
#include "FormReader.h"
#include "SlideBar.h"
#include "SvgReferences.h"

#include <QDir>

using namespace Tessamar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    const QByteArray svg = Input(data, size);
    // Empty data removes a picture: nothing to check.
    if (svg.isEmpty())
        return 0;
    const qint64 limit = TReadLimits().MaxVectorPixels;
    TForm form;
    auto *slider = new TSlideBar(&form);
    slider->setObjectName(QStringLiteral("SlideBar1"));
    slider->SetBounds(0, 0, 80, 12);
    try {
        slider->SetButtonGlyphSvg(svg, 0, limit);
        slider->SetBGroundGlyphSvg(svg, 1, limit);
    } catch (const EInvalidGraphic &) {
        // Refused as a whole: the track is only set once the thumb was taken.
        if (!slider->BGroundGlyphSvg().isEmpty())
            Finding("a refused picture changed the slider");
        return 0;
    }
    if (!ExternalSvgReference(svg).isEmpty())
        Finding("a picture that refers outside itself was taken");
    slider->SetOrientation(trVertical);
    form.resize(100, 100);
    form.grab();
    const QByteArray written = WriteComponent(&form);
    TForm copy;
    try {
        ReadComponent(&copy, written, QDir());
    } catch (const std::exception &error) {
        Finding("a written SVG picture does not read back:", error.what());
    }
    if (WriteComponent(&copy) != written)
        Finding("a second write of an SVG picture differs from the first");
    return 0;
}
