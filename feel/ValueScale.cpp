/*
 * Maps fractions of a control's travel to real values and back along one of several curves, and
 * turns values into text and typed text into values. The factories check their arguments and give
 * a null scale when a curve cannot take them. Steps go through realForStep() and stepFor(), which
 * rest on realAt() and fractionOf(); parse() uses holds() to refuse what those two would clamp.
 * The data is shared between copies until a setter changes one, which then gets data of its own.
 */
#include "ValueScale.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSharedData>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Tessamar {

// The defaults describe the null scale: kind None and both ends 0, so that it maps everything to
// 0. The minimum is the start of the travel and may be greater than the maximum.
class ValueScaleData : public QSharedData
{
public:
    ValueScale::Kind kind = ValueScale::None;
    double minimum = 0;
    double maximum = 0;
    double power = 1; // a skewed scale's exponent
    std::function<double(double)> toReal;
    std::function<double(double)> toFraction;
    QString unit;
    int decimals = -1;
    bool prefixes = false;
};

namespace {
constexpr int MostDecimals = 12;

// What the program's function gives, or `fallback` when it throws or gives
// no number: an exception must not cross Qt's event handling.
double guarded(const std::function<double(double)> &function, double argument, double fallback)
{
    try {
        const double result = function(argument);
        // An infinite or NaN result counts as a failure too, so callers can go on calculating with
        // what they get.
        return std::isfinite(result) ? result : fallback;
    } catch (const std::exception &error) {
        qWarning("ValueScale: the scale's function threw (%s)", error.what());
    } catch (...) {
        qWarning("ValueScale: the scale's function threw");
    }
    return fallback;
}

struct Prefix {
    int exponent;
    const char *symbol;
};
// Holds every multiple of three from -12 to 12; text() looks up such an exponent and uses the
// entry without checking that one was found.
constexpr Prefix Prefixes[] = {{-12, "p"}, {-9, "n"}, {-6, "\u00b5"}, {-3, "m"}, {0, ""},
                               {3, "k"},   {6, "M"},  {9, "G"},       {12, "T"}};

// The power of ten a prefix letter stands for; none for a letter that is none.
std::optional<int> exponentOf(const QString &letter)
{
    if (letter.isEmpty())
        return 0;
    // "u" and "K" are accepted in typed text besides the table's own symbols, but are never
    // written.
    if (letter == QLatin1String("u"))
        return -6;
    if (letter == QLatin1String("K"))
        return 3;
    for (const Prefix &prefix : Prefixes) {
        if (letter == QString::fromUtf8(prefix.symbol))
            return prefix.exponent;
    }
    return std::nullopt;
}

// Significant digits a value's text keeps where the decimals are not set.
constexpr int ShownDigits = 6;

QString numberText(double value, int decimals)
{
    const QLocale c = QLocale::c();
    // Unset, as many decimals as six significant digits need (a value of a
    // small range keeps its digits), trailing zeros dropped.
    const int needed = value == 0 ? 0 : ShownDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(value))));
    QString text =
        c.toString(value, 'f', decimals >= 0 ? std::min(decimals, MostDecimals) : std::clamp(needed, 0, MostDecimals));
    // Only a text with a point loses zeros; otherwise "1500" would become "15".
    if (decimals < 0 && text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A negative zero, or a tiny negative value rounded to nothing, would otherwise show a minus
    // sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
} // namespace

namespace {
// What every null scale shares: a control without a scale holds no data of
// its own for one (a change to a copy detaches it first).
ValueScaleData *sharedNull()
{
    static ValueScaleData *const null = [] {
        auto *data = new ValueScaleData;
        // The extra reference keeps the count above zero when the last null scale goes. It also
        // makes the data count as shared even with a single scale using it, so a setter always
        // detaches first.
        data->ref.ref(); // never let go
        return data;
    }();
    return null;
}
} // namespace

ValueScale::ValueScale() : d(sharedNull()) {}
ValueScale::ValueScale(ValueScaleData *data) : d(data) {}
ValueScale::ValueScale(const ValueScale &other) = default;
ValueScale &ValueScale::operator=(const ValueScale &other) = default;
ValueScale::~ValueScale() = default;

ValueScale ValueScale::linear(double minimum, double maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return ValueScale();
    auto *data = new ValueScaleData;
    data->kind = Linear;
    data->minimum = minimum;
    data->maximum = maximum;
    return ValueScale(data);
}

ValueScale ValueScale::logarithmic(double minimum, double maximum)
{
    // Written as !(x > 0) so that NaN fails as well. Equal ends are refused because their ratio's
    // logarithm is 0, by which fractionOf() divides.
    if (!(minimum > 0) || !(maximum > 0) || !std::isfinite(minimum) || !std::isfinite(maximum) || minimum == maximum)
        return ValueScale();
    ValueScale scale = linear(minimum, maximum);
    scale.d->kind = Logarithmic;
    return scale;
}

ValueScale ValueScale::skewed(double minimum, double maximum, double value, double atFraction)
{
    // The power is chosen so that atFraction raised to it gives the value's share. For 0 to 100
    // with 10 at 0.5, the share is 0.1 and the power log(0.1) / log(0.5), about 3.32; realAt(0.5)
    // is then 10 again. Equal ends give no finite share and are refused.
    const double share = (value - minimum) / (maximum - minimum);
    if (!(share > 0 && share < 1) || !(atFraction > 0 && atFraction < 1) || !std::isfinite(share))
        return ValueScale();
    ValueScale scale = linear(minimum, maximum);
    scale.d->kind = Skewed;
    scale.d->power = std::log(share) / std::log(atFraction);
    return scale;
}

ValueScale ValueScale::decibel(double floorDb, double maxDb)
{
    if (!(floorDb < maxDb))
        return ValueScale();
    ValueScale scale = linear(floorDb, maxDb);
    // An infinite end can pass the comparison above. Setting the kind on the null scale that
    // linear() then returns would turn it into a decibel scale from 0 to 0.
    if (scale.isNull())
        return scale;
    scale.d->kind = Decibel;
    scale.d->unit = QStringLiteral("dB");
    return scale;
}

ValueScale ValueScale::custom(double minimum, double maximum, std::function<double(double)> toReal,
                              std::function<double(double)> toFraction)
{
    // Calling an empty std::function throws, so each conversion would end in a warning and the
    // straight line's value.
    if (!toReal || !toFraction)
        return ValueScale();
    ValueScale scale = linear(minimum, maximum);
    if (scale.isNull())
        return scale;
    scale.d->kind = Custom;
    scale.d->toReal = std::move(toReal);
    scale.d->toFraction = std::move(toFraction);
    return scale;
}

bool ValueScale::isNull() const
{
    return d->kind == None;
}

ValueScale::Kind ValueScale::kind() const
{
    return d->kind;
}

double ValueScale::minimum() const
{
    return d->minimum;
}

double ValueScale::maximum() const
{
    return d->maximum;
}

double ValueScale::realAt(double fraction) const
{
    // NaN has to be caught first, as clamping would not remove it; it counts as the start of the
    // travel.
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    // The ends are the ends, whatever the curve's rounding.
    if (f == 0)
        return d->minimum;
    if (f == 1)
        return d->maximum;
    const double span = d->maximum - d->minimum;
    switch (d->kind) {
    // Equal fractions multiply by equal ratios: from 20 to 20000, the fraction 0.5 gives 20 times
    // the root of 1000, about 632.
    case Logarithmic: return d->minimum * std::exp(f * std::log(d->maximum / d->minimum));
    case Skewed: return d->minimum + span * std::pow(f, d->power);
    case Custom: return guarded(d->toReal, f, d->minimum + span * f);
    case None:
    case Linear:
    case Decibel: break;
    }
    return d->minimum + span * f;
}

double ValueScale::fractionOf(double real) const
{
    if (std::isnan(real) || d->maximum == d->minimum)
        return 0;
    // Sorted for the clamp only; the share below keeps the scale's direction. From 10 down to 0,
    // the value 7.5 gives -2.5 / -10 = 0.25.
    const double low = std::min(d->minimum, d->maximum);
    const double high = std::max(d->minimum, d->maximum);
    const double value = std::clamp(real, low, high);
    if (value == d->minimum)
        return 0;
    if (value == d->maximum)
        return 1;
    const double share = (value - d->minimum) / (d->maximum - d->minimum);
    double fraction = share;
    switch (d->kind) {
    case Logarithmic: fraction = std::log(value / d->minimum) / std::log(d->maximum / d->minimum); break;
    case Skewed: fraction = std::pow(share, 1 / d->power); break;
    case Custom: fraction = guarded(d->toFraction, value, share); break;
    case None:
    case Linear:
    case Decibel: break;
    }
    // The program's function may give a finite number outside 0 to 1.
    return std::clamp(fraction, 0.0, 1.0);
}

double ValueScale::realForStep(int step, int minimum, int maximum) const
{
    if (maximum <= minimum)
        return realAt(0);
    // Widened to 64 bits before subtracting, since the distance between two ints may not fit in an
    // int. A step outside the range is clamped by realAt().
    return realAt(double(qint64{step} - minimum) / double(qint64{maximum} - minimum));
}

int ValueScale::stepFor(double real, int minimum, int maximum) const
{
    if (maximum <= minimum)
        return minimum;
    const double steps = fractionOf(real) * double(qint64{maximum} - minimum);
    // Halves round away from zero: with steps -5 to 5 on a linear scale from 0 to 10, the value
    // 2.5 gives 0.25 * 10 = 2.5, so 3 steps up, step -2. The clamp comes before the cast, so the
    // result fits an int.
    return static_cast<int>(std::clamp(qint64{minimum} + std::llround(steps), qint64{minimum}, qint64{maximum}));
}

bool ValueScale::holds(double real) const
{
    return !isNull() && std::isfinite(real) && real >= std::min(d->minimum, d->maximum)
           && real <= std::max(d->minimum, d->maximum);
}

QString ValueScale::unit() const
{
    return d->unit;
}

void ValueScale::setUnit(const QString &unit)
{
    // Writing through d detaches it, so other copies keep their unit and this scale no longer
    // compares equal to them.
    d->unit = unit;
}

int ValueScale::decimals() const
{
    return d->decimals;
}

void ValueScale::setDecimals(int decimals)
{
    d->decimals = std::clamp(decimals, -1, MostDecimals);
}

bool ValueScale::unitPrefixes() const
{
    return d->prefixes;
}

void ValueScale::setUnitPrefixes(bool prefixes)
{
    d->prefixes = prefixes;
}

QString ValueScale::text(double real) const
{
    const QString unit = d->unit.isEmpty() ? QString() : d->unit;
    const auto joined = [&unit](const QString &number, const char *prefix) {
        const QString suffix = QString::fromUtf8(prefix) + unit;
        return suffix.isEmpty() ? number : number + QLatin1Char(' ') + suffix;
    };
    // Comes before the check for finite values, so that minus infinity reads "-inf" with the unit
    // too.
    if (d->kind == Decibel && real <= d->minimum)
        return joined(QStringLiteral("-inf"), "");
    if (!std::isfinite(real))
        return joined(QString::number(real), "");
    // Zero has no logarithm to choose a prefix by.
    if (!d->prefixes || real == 0)
        return joined(numberText(real, d->decimals), "");
    // Rounding down leaves 1 to 999 before the prefix: 1500 gives 1 and "1.5 k", 0.02 gives -1 and
    // "20 m". Beyond the table the outermost prefix stays, so 5e15 becomes "5000 T".
    const int thousands = static_cast<int>(std::floor(std::log10(std::abs(real)) / 3));
    const int exponent = std::clamp(thousands * 3, -12, 12);
    const Prefix *prefix = std::find_if(std::begin(Prefixes), std::end(Prefixes),
                                        [exponent](const Prefix &p) { return p.exponent == exponent; });
    return joined(numberText(real / std::pow(10.0, exponent), d->decimals), prefix->symbol);
}

std::optional<double> ValueScale::parse(const QString &typed, QString *why) const
{
    const auto refuse = [why](const QString &reason) -> std::optional<double> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (isNull())
        return refuse(QStringLiteral("the control has no scale"));
    QString text = typed.trimmed();
    // The unit, where the text ends with it, goes first: "5 m" in metres is five metres.
    if (!d->unit.isEmpty() && text.endsWith(d->unit, Qt::CaseInsensitive))
        text = text.chopped(d->unit.size()).trimmed();
    if (text.isEmpty())
        return refuse(QStringLiteral("no number"));
    // Lets the text that text() writes for the floor be typed back in.
    if (d->kind == Decibel && text.compare(QLatin1String("-inf"), Qt::CaseInsensitive) == 0)
        return d->minimum;
    // A number with an optional exponent, then at most one prefix letter, whose case matters: "m"
    // is -3 and "M" is 6. Prefixes are read even where unitPrefixes() is off.
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)\\s*([pnu\u00b5mkKMGT]?)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return refuse(QStringLiteral("\"%1\" is not a number").arg(typed.trimmed()));
    bool ok = false;
    const double number = QLocale::c().toDouble(match.captured(1), &ok);
    const std::optional<int> exponent = exponentOf(match.captured(2));
    const double value = exponent ? number * std::pow(10.0, *exponent) : number;
    // A number that is finite by itself can still overflow through its prefix, as "1e308k" does.
    if (!ok || !exponent || !std::isfinite(value))
        return refuse(QStringLiteral("\"%1\" is not a finite number").arg(typed.trimmed()));
    if (!holds(value))
        return refuse(
            QStringLiteral("%1 lies outside %2 to %3").arg(text, this->text(d->minimum), this->text(d->maximum)));
    return value;
}

bool ValueScale::operator==(const ValueScale &other) const
{
    // Compares the shared data's address, not its contents: two scales made separately from the
    // same arguments are different.
    return d == other.d;
}

} // namespace Tessamar
