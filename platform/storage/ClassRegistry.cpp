/*
 * Holds the table of classes a description can create, and converts between stored values and the
 * types that property readers and writers use. The checks of TReadContext test a value's kind and
 * range; a mismatch ends in Fail, which raises EReadError with the line and name of the current
 * Property. The table is one function-local static, so a class has to be registered before
 * FindClass can see it. Kept properties go through FormatValue and ParseValue, which hold a value
 * on its object as text.
 */
#include "ClassRegistry.h"

#include "Color.h"
#include "Cursor.h"
#include "FolderFile.h"

#include <QWidget>

#include <limits>

namespace Tessamar {

void TReadContext::Fail(const QString &what) const
{
    throw EReadError(QStringLiteral("Line %1: property %2: %3")
                         .arg(Property ? Property->Line : 0)
                         .arg(Property ? Property->Name : QString(), what));
}

qint64 TReadContext::Integer(const TStoredValue &value) const
{
    if (value.Type != TStoredValue::Integer)
        Fail(QStringLiteral("an integer is expected"));
    return value.Number;
}

std::int32_t TReadContext::Int32(const TStoredValue &value) const
{
    // Compared in 64 bits before narrowing: 2147483648 is refused, where a bare cast would give
    // -2147483648.
    const qint64 number = Integer(value);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Fail(QStringLiteral("%1 is out of range").arg(number));
    return static_cast<std::int32_t>(number);
}

bool TReadContext::Boolean(const TStoredValue &value) const
{
    // Case matters and no other kind is converted: true, the string 'True' and 1 all end in Fail.
    if (value.Type == TStoredValue::Identifier && value.Text == QLatin1String("True"))
        return true;
    if (value.Type == TStoredValue::Identifier && value.Text == QLatin1String("False"))
        return false;
    Fail(QStringLiteral("True or False is expected"));
}

QString TReadContext::String(const TStoredValue &value) const
{
    if (value.Type != TStoredValue::String)
        Fail(QStringLiteral("a string is expected"));
    return value.Text;
}

QString TReadContext::Identifier(const TStoredValue &value) const
{
    if (value.Type != TStoredValue::Identifier)
        Fail(QStringLiteral("a name is expected"));
    return value.Text;
}

qint64 TReadContext::Named(const TStoredValue &value, const QHash<QString, qint64> &names, bool allowNumber) const
{
    // A number skips the table, so a value without a name passes if it fits 32 bits. NamedValue
    // writes such values as numbers.
    if (allowNumber && value.Type == TStoredValue::Integer)
        return Int32(value);
    const QString name = Identifier(value);
    const auto found = names.constFind(name);
    if (found == names.constEnd())
        Fail(QStringLiteral("unknown value %1").arg(name));
    return *found;
}

std::uint32_t TReadContext::Color(const TStoredValue &value) const
{
    // The range joins the signed and unsigned 32-bit ranges: -1 and 4294967295 both pass and both
    // become 0xFFFFFFFF.
    if (value.Type == TStoredValue::Integer)
        return static_cast<std::uint32_t>(
            Bounded(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max()));
    return static_cast<std::uint32_t>(Named(value, ColorNames(), false));
}

qint64 TReadContext::Bounded(const TStoredValue &value, qint64 minimum, qint64 maximum) const
{
    const qint64 number = Integer(value);
    if (number < minimum || number > maximum)
        Fail(QStringLiteral("%1 is out of range (%2 to %3)").arg(number).arg(minimum).arg(maximum));
    return number;
}

int TReadContext::Coordinate(const TStoredValue &value) const
{
    return static_cast<int>(Bounded(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int TReadContext::Extent(const TStoredValue &value) const
{
    return static_cast<int>(Bounded(value, 0, QWIDGETSIZE_MAX));
}

QByteArray TReadContext::Data(const TStoredValue &value) const
{
    if (value.Type == TStoredValue::Bytes)
        return value.Data;
    const QString reference = String(value);
    // Only plain relative paths below the description's own folder.
    const QString cleaned = QDir::cleanPath(reference);
    // cleanPath resolves inner steps first: a/../b.bmp becomes b.bmp and passes, while
    // a/../../b.bmp becomes ../b.bmp and is refused. The colon test also keeps out Qt resource
    // paths such as :/b.bmp. These tests see the text alone; ReadFileInFolder resolves links and
    // checks again.
    if (reference.isEmpty() || QDir::isAbsolutePath(reference) || reference.contains(QLatin1Char('\\'))
        || reference.contains(QLatin1Char(':')) || cleaned.startsWith(QLatin1String(".."))
        || cleaned.startsWith(QLatin1Char('/')))
        Fail(QStringLiteral("%1 lies outside the description's folder").arg(reference));
    try {
        return ReadFileInFolder(Folder, cleaned, Limits.MaxFileBytes);
    } catch (const Exception &error) {
        // The caught message names the file but not its place in the description; Fail adds line
        // and property.
        Fail(error.Message());
    }
}

const TPropertyInfo *TClassInfo::Find(const QString &name) const
{
    // The first exact match wins. The pointer leads into Properties and lasts until that vector
    // changes.
    for (const TPropertyInfo &property : Properties) {
        if (property.Name == name)
            return &property;
    }
    return nullptr;
}

namespace {
QHash<QString, TClassInfo> &Classes()
{
    // Built at the first call, so RegisterClass works even from static initialisers of other
    // files, in whatever order they run.
    static QHash<QString, TClassInfo> classes;
    return classes;
}
} // namespace

void RegisterClass(const TClassInfo &info)
{
    Classes().insert(info.Name, info);
}

const TClassInfo *FindClass(const QString &name)
{
    const auto found = Classes().constFind(name);
    // The pointer leads into the table itself. A later RegisterClass can move the entry, or
    // replace it when the name is the same, so register everything before keeping one.
    return found == Classes().constEnd() ? nullptr : &*found;
}

TStoredValue IntegerValue(qint64 number)
{
    TStoredValue value;
    value.Type = TStoredValue::Integer;
    value.Number = number;
    return value;
}

TStoredValue StringValue(const QString &text)
{
    TStoredValue value;
    value.Type = TStoredValue::String;
    value.Text = text;
    return value;
}

// The name is not checked here. An empty one would be written as a property without a value, which
// ParseDescription refuses.
TStoredValue IdentifierValue(const QString &name)
{
    TStoredValue value;
    value.Type = TStoredValue::Identifier;
    value.Text = name;
    return value;
}

TStoredValue BooleanValue(bool value)
{
    return IdentifierValue(value ? QStringLiteral("True") : QStringLiteral("False"));
}

TStoredValue ColorValue(std::uint32_t color)
{
    // The colour widens without a sign, so 0xFF000000 is written as 4278190080, which Color
    // accepts.
    return NamedValue(color, ColorNames());
}

TStoredValue NamedValue(qint64 value, const QHash<QString, qint64> &names)
{
    // The table maps names to values, so the way back is a search. Hash order is unspecified: if
    // two names share a value, either may be written.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value() == value)
            return IdentifierValue(it.key());
    }
    return IntegerValue(value);
}

namespace {
// A declared Qt property cannot have a dot in its name, so this prefix leads to a dynamic property
// that KeptValues can recognise.
constexpr char KeptPrefix[] = "TessamarStored.";
} // namespace

QHash<QByteArray, QVariant> KeptValues(const QObject *object)
{
    QHash<QByteArray, QVariant> values;
    for (const QByteArray &name : object->dynamicPropertyNames()) {
        if (name.startsWith(KeptPrefix))
            values.insert(name, object->property(name.constData()));
    }
    return values;
}

TPropertyInfo KeptProperty(const QString &name)
{
    const QByteArray key = KeptPrefix + name.toUtf8();
    TPropertyInfo info;
    info.Name = name;
    info.Read = [key](QObject *object, const TStoredValue &value, const TReadContext &) {
        object->setProperty(key.constData(), FormatValue(value));
    };
    info.Write = [key](QObject *object) -> std::optional<TStoredValue> {
        const QVariant kept = object->property(key.constData());
        // An invalid variant means this object never read the property, so nothing is written for
        // it.
        if (!kept.isValid())
            return std::nullopt;
        return ParseValue(kept.toString());
    };
    return info;
}

const QHash<QString, qint64> &CursorNames()
{
    static const QHash<QString, qint64> names{
        {QStringLiteral("crDefault"), crDefault},     {QStringLiteral("crNone"), crNone},
        {QStringLiteral("crArrow"), crArrow},         {QStringLiteral("crCross"), crCross},
        {QStringLiteral("crIBeam"), crIBeam},         {QStringLiteral("crSizeNESW"), crSizeNESW},
        {QStringLiteral("crSizeNS"), crSizeNS},       {QStringLiteral("crSizeNWSE"), crSizeNWSE},
        {QStringLiteral("crSizeWE"), crSizeWE},       {QStringLiteral("crUpArrow"), crUpArrow},
        {QStringLiteral("crHourGlass"), crHourGlass}, {QStringLiteral("crDrag"), crDrag},
        {QStringLiteral("crNoDrop"), crNoDrop},       {QStringLiteral("crHSplit"), crHSplit},
        {QStringLiteral("crVSplit"), crVSplit},       {QStringLiteral("crMultiDrag"), crMultiDrag},
        {QStringLiteral("crSQLWait"), crSQLWait},     {QStringLiteral("crNo"), crNo},
        {QStringLiteral("crAppStart"), crAppStart},   {QStringLiteral("crHelp"), crHelp},
        {QStringLiteral("crHandPoint"), crHandPoint}, {QStringLiteral("crSizeAll"), crSizeAll},
    };
    return names;
}

const QHash<QString, qint64> &ColorNames()
{
    // Red is the lowest byte, then green, then blue: clRed is 0x0000FF, and clNavy, 0x800000, is
    // half-strength blue. The values all differ, so NamedValue finds at most one name.
    static const QHash<QString, qint64> names{
        {QStringLiteral("clBlack"), 0x000000},  {QStringLiteral("clMaroon"), 0x000080},
        {QStringLiteral("clGreen"), 0x008000},  {QStringLiteral("clOlive"), 0x008080},
        {QStringLiteral("clNavy"), 0x800000},   {QStringLiteral("clPurple"), 0x800080},
        {QStringLiteral("clTeal"), 0x808000},   {QStringLiteral("clGray"), 0x808080},
        {QStringLiteral("clSilver"), 0xC0C0C0}, {QStringLiteral("clRed"), 0x0000FF},
        {QStringLiteral("clLime"), 0x00FF00},   {QStringLiteral("clYellow"), 0x00FFFF},
        {QStringLiteral("clBlue"), 0xFF0000},   {QStringLiteral("clFuchsia"), 0xFF00FF},
        {QStringLiteral("clAqua"), 0xFFFF00},   {QStringLiteral("clWhite"), 0xFFFFFF},
    };
    return names;
}

} // namespace Tessamar
