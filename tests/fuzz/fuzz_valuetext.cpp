// libFuzzer target: any bytes as a typed value. The first byte picks a value
// scale (kind, unit, prefixes, decimals), the rest is the text. A text the
// scale takes lies in its range, and the text the scale makes of that value
// (where the program set no decimals) reads back to the same step; a slider given the text through typed entry's
// path holds that value, or refuses the text and keeps its own.

#include "FuzzSupport.h"

#include "SkinSlider.h"
#include "ValueScale.h"

#include <cmath>

namespace {
ValueScale ScaleFor(std::uint8_t choice)
{
    ValueScale scale;
    switch (choice % 5) {
    case 0: scale = ValueScale::linear(-100, 100); break;
    case 1: scale = ValueScale::logarithmic(20, 20000); break;
    case 2: scale = ValueScale::skewed(0, 1000, 50); break;
    case 3: scale = ValueScale::decibel(-60, 12); break;
    default: scale = ValueScale::linear(0, 1e-3); break;
    }
    if (choice & 8)
        scale.setUnit(choice & 16 ? QStringLiteral("Hz") : QStringLiteral("m"));
    scale.setUnitPrefixes(choice & 32);
    scale.setDecimals(choice & 64 ? 2 : -1);
    return scale;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    StartOnce();
    const ValueScale scale = ScaleFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QString why;
    const std::optional<double> value = scale.parse(text, &why);
    if (!value) {
        if (why.isEmpty())
            Finding("a refused text without a reason");
    } else {
        if (!scale.holds(*value))
            Finding("a taken text outside the scale's range");
        // The scale's own text of the value (with the digits it needs, where
        // the program set no decimals) reads back to the same step.
        const int step = scale.stepFor(*value, 0, 1000);
        const std::optional<double> again = scale.parse(scale.text(*value));
        if (scale.decimals() < 0 && (scale.kind() != ValueScale::Decibel || *value > scale.minimum())) {
            if (!again)
                Finding("the scale's text of a value does not read back:", qPrintable(scale.text(*value)));
            if (std::abs(scale.stepFor(*again, 0, 1000) - step) > 1)
                Finding("the scale's text of a value reads back to another step:", qPrintable(scale.text(*value)));
        }
    }
    SkinSlider slider(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setValueScale(scale);
    slider.setRealValue(scale.realAt(0.5));
    const double before = slider.realValue();
    const bool taken = slider.setValueFromText(text);
    if (taken != value.has_value())
        Finding("typed entry and the scale disagree on a text");
    if (taken
        && slider.realValue()
               != std::clamp(*value, std::min(scale.minimum(), scale.maximum()),
                             std::max(scale.minimum(), scale.maximum())))
        Finding("a taken text does not read back as set");
    if (!taken && slider.realValue() != before)
        Finding("a refused text changed the value");
    return 0;
}
