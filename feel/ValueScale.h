#pragma once
/// \file
/// A value scale: a control's integer steps mapped to real values and back,
/// along a straight, logarithmic, skewed, decibel or the program's own
/// curve, with the text of a value (its unit, decimals and prefixes) and
/// the value of a typed text.

#include "TessamarExport.h"

#include <QSharedDataPointer>
#include <QString>

#include <functional>
#include <optional>

namespace Tessamar {

class ValueScaleData;

/// A control's integer steps mapped to real values and back.
///
/// A scale is a small shared value: copies are cheap and compare equal. Set
/// one on a control (SkinSlider::setValueScale, SkinDial::setValueScale,
/// SkinRangeSlider::setValueScale) and its realValue, bubble, tool tip,
/// accessible value and typed entry go through it.
///
/// \code
/// auto frequency = Tessamar::ValueScale::logarithmic(20, 20000);
/// frequency.setUnit(QStringLiteral("Hz"));
/// frequency.setUnitPrefixes(true);
/// frequency.text(1500);             // "1.5 kHz"
/// frequency.parse(QStringLiteral("250 Hz")); // 250
/// \endcode
class TESSAMAR_EXPORT ValueScale
{
public:
    /// The curve of a scale.
    enum Kind {
        None,        ///< no scale (a null one)
        Linear,      ///< linear()
        Logarithmic, ///< logarithmic()
        Skewed,      ///< skewed()
        Decibel,     ///< decibel()
        Custom       ///< custom()
    };

    /// No scale: a control without one has integer values only.
    ///@{
    ValueScale();
    ValueScale(const ValueScale &other);
    ValueScale &operator=(const ValueScale &other);
    ~ValueScale();
    ///@}

    /// Evenly from `minimum` to `maximum`.
    static ValueScale linear(double minimum, double maximum);
    /// Each step the same ratio: both ends above zero (a null scale else).
    static ValueScale logarithmic(double minimum, double maximum);
    /// A power curve through `value` at `atFraction` of the travel (0.5: the
    /// mid-point); `value` strictly between the ends, the fraction in (0, 1).
    static ValueScale skewed(double minimum, double maximum, double value, double atFraction = 0.5);
    /// Evenly in decibels from `floorDb` to `maxDb`, unit "dB"; the lowest
    /// step stands for silence, its text "-inf dB".
    static ValueScale decibel(double floorDb, double maxDb);
    /// The program's curve: `toReal` from a fraction of the travel (0 to 1)
    /// to the value, `toFraction` back; each is asked only within the range.
    ///@{
    static ValueScale custom(double minimum, double maximum, std::function<double(double)> toReal,
                             std::function<double(double)> toFraction);
    ///@}

    /// Whether this is no scale: made empty, or from arguments a curve
    /// cannot take (ends that are no numbers, a logarithm through zero).
    bool isNull() const;
    /// The curve.
    Kind kind() const;
    /// The real value at the start of the travel, and at its end.
    ///@{
    double minimum() const;
    double maximum() const;
    ///@}

    /// The value at a fraction of the travel (clamped to 0..1), and back.
    ///@{
    double realAt(double fraction) const;
    double fractionOf(double real) const;
    ///@}
    /// The value of a step of `minimum`..`maximum`, and the step nearest a value.
    ///@{
    double realForStep(int step, int minimum, int maximum) const;
    int stepFor(double real, int minimum, int maximum) const;
    ///@}
    /// Whether the value is one the scale holds (within its range, a number).
    bool holds(double real) const;

    /// The unit written after a value ("Hz", "dB"); none by default.
    ///@{
    QString unit() const;
    void setUnit(const QString &unit);
    ///@}
    /// Decimals shown; -1 (the default) shows what six significant digits
    /// need, trailing zeros dropped.
    ///@{
    int decimals() const;
    void setDecimals(int decimals);
    ///@}
    /// "1.5 kHz" rather than "1500 Hz".
    ///@{
    bool unitPrefixes() const;
    void setUnitPrefixes(bool prefixes);
    ///@}

    /// The value as text, with the decimals, prefix and unit set ("-inf dB"
    /// for a decibel scale's floor).
    QString text(double real) const;
    /// The value a typed text gives ("1k", "1.5 kHz", "-3 dB", "250"), or
    /// none with the reason in `why`: no number, not a finite one, or one
    /// outside the range.
    std::optional<double> parse(const QString &text, QString *why = nullptr) const;

    /// Whether both are the same scale (copies of one).
    ///@{
    bool operator==(const ValueScale &other) const;
    bool operator!=(const ValueScale &other) const { return !(*this == other); }
    ///@}

private:
    explicit ValueScale(ValueScaleData *data);
    QSharedDataPointer<ValueScaleData> d;
};

} // namespace Tessamar
