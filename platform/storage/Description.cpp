/*
 * Turns the text of a description into a tree of stored objects and back. ParseDescription goes
 * through the lines once with a stack of the objects still open, and hands the text after each
 * property's equals sign to ParseValue, which picks the kind of value from how it begins.
 * FormatDescription walks the tree the other way and writes each value with FormatValue. Malformed
 * input raises EReadError with a line number, so a caller gets a whole tree or none.
 */
#include "Description.h"

#include <algorithm>

namespace Tessamar {

namespace {
[[noreturn]] void Fail(int line, const QString &what)
{
    throw EReadError(QStringLiteral("Line %1: %2").arg(line).arg(what));
}

bool IsNameStart(QChar c)
{
    // ASCII letters only, so an accented letter is refused in names, which QChar::isLetter would
    // let through.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || c == QLatin1Char('_');
}

bool IsNamePart(QChar c)
{
    return IsNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsPropertyPath(const QString &text)
{
    // split keeps empty parts, and IsIdentifier refuses them, so .Color, Font. and Font..Color are
    // all malformed.
    const QStringList parts = text.split(QLatin1Char('.'));
    return std::all_of(parts.begin(), parts.end(), [](const QString &part) { return IsIdentifier(part); });
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A string: quoted runs and #n character codes, one after the other.
TStoredValue ParseString(const QString &text, int line, const QString &property)
{
    TStoredValue value;
    value.Type = TStoredValue::String;
    // Fail throws, so this does not return, and the code after each call can rely on the condition
    // just checked.
    auto malformed = [&] { Fail(line, QStringLiteral("property %1: malformed string %2").arg(property, text)); };
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i >= text.size())
                    malformed();
                if (text[i] == QLatin1Char('\'')) {
                    // A doubled quote stands for one and the run goes on: 'it''s' gives it's. A
                    // single one ends the run.
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                        value.Text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.Text += text[i++];
            }
        } else if (text[i] == QLatin1Char('#')) {
            ++i;
            const qsizetype start = i;
            // At most six digits are taken, so the number cannot overflow before the test against
            // 0xFFFF: #65536 is refused. A seventh digit is left for the outer loop, which rejects
            // it, and a bare # fails because toUInt gets no digits.
            while (i < text.size() && IsDigit(text[i]) && i - start < 6)
                ++i;
            bool isNumber = false;
            const uint code = text.mid(start, i - start).toUInt(&isNumber);
            if (!isNumber || code > 0xFFFF)
                malformed();
            // The code is one UTF-16 unit, so a character beyond 0xFFFF takes two codes, one for
            // each surrogate.
            value.Text += QChar(static_cast<char16_t>(code));
        } else {
            // Runs must touch: even a space between two of them is malformed.
            malformed();
        }
    }
    return value;
}

// Characters that a line of a description cannot hold as they are.
bool NeedsCode(QChar c)
{
    // Control characters, and surrogates, which UTF-8 cannot carry alone.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate();
}

QString FormatString(const QString &text)
{
    // The loop would write nothing for an empty text, and ParseDescription refuses a property with
    // no value.
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    // Whether a quoted run is open. It is closed before a code and reopened after it, so a, CR,
    // LF, b becomes 'a'#13#10'b'.
    bool quoted = false;
    for (const QChar c : text) {
        if (NeedsCode(c)) {
            if (quoted)
                out += QLatin1Char('\'');
            quoted = false;
            out += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        if (!quoted)
            out += QLatin1Char('\'');
        quoted = true;
        out += c;
        // A quote inside the text is doubled, so a text of one quote is written as ''''.
        if (c == QLatin1Char('\''))
            out += c;
    }
    if (quoted)
        out += QLatin1Char('\'');
    return out;
}

TStoredValue ParseBytes(const QString &text, int line, const QString &property)
{
    if (!text.endsWith(QLatin1Char('}')))
        Fail(line, QStringLiteral("property %1: malformed data").arg(property));
    // Checked before decoding because fromHex skips characters that are not hexadecimal instead of
    // failing. toLatin1 turns characters outside Latin-1 into ones that IsHexDigit refuses too.
    // {424D} gives two bytes, and {} gives none.
    const QByteArray hex = text.mid(1, text.size() - 2).toLatin1();
    if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), IsHexDigit))
        Fail(line, QStringLiteral("property %1: malformed data").arg(property));
    TStoredValue value;
    value.Type = TStoredValue::Bytes;
    value.Data = QByteArray::fromHex(hex);
    return value;
}

void FormatObject(const TStoredObject &object, int depth, QByteArray &out)
{
    const QByteArray indent(2 * depth, ' ');
    out += indent + "object " + object.Name.toUtf8() + ": " + object.ClassName.toUtf8() + "\n";
    // Properties come before children, whatever their order in the text that was read, since the
    // tree keeps them in separate lists.
    for (const TStoredProperty &property : object.Properties)
        out += indent + "  " + property.Name.toUtf8() + " = " + FormatValue(property.Value).toUtf8() + "\n";
    for (const TStoredObject &child : object.Children)
        FormatObject(child, depth + 1, out);
    out += indent + "end\n";
}

// "object Name: Class", or false.
bool SplitObjectLine(const QString &content, QString &name, QString &className)
{
    // The caller has already matched the six letters of object. A second colon would end up in the
    // class name, which IsIdentifier then refuses.
    const QString rest = content.mid(6).trimmed();
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    name = rest.left(colon).trimmed();
    className = rest.mid(colon + 1).trimmed();
    return IsIdentifier(name) && IsIdentifier(className);
}
} // namespace

bool IsIdentifier(const QString &text)
{
    // The test for empty text comes first because front() needs a character.
    return !text.isEmpty() && IsNameStart(text.front()) && std::all_of(text.begin(), text.end(), IsNamePart);
}

TStoredObject::~TStoredObject()
{
    // The tree is flattened into one list: each object taken from it gives up its children before
    // it is destroyed, so destructors do not nest with the depth of the tree.
    std::vector<TStoredObject> pending = std::move(Children);
    while (!pending.empty()) {
        // Moved out of the list first, since push_back below may relocate the list's elements.
        TStoredObject last = std::move(pending.back());
        pending.pop_back();
        for (TStoredObject &child : last.Children)
            pending.push_back(std::move(child));
        last.Children.clear();
    }
}

TStoredValue ParseValue(const QString &text, int line, const QString &property)
{
    // The text must come without surrounding spaces, as ParseDescription passes it; a leading
    // space matches no kind and ends in Fail.
    TStoredValue value;
    if (text.startsWith(QLatin1Char('\'')) || text.startsWith(QLatin1Char('#')))
        return ParseString(text, line, property);
    if (text.startsWith(QLatin1Char('['))) {
        if (!text.endsWith(QLatin1Char(']')))
            Fail(line, QStringLiteral("property %1: malformed set %2").arg(property, text));
        value.Type = TStoredValue::Set;
        const QString inner = text.mid(1, text.size() - 2).trimmed();
        // Splitting an empty text would give one empty item, which is no identifier, so [] needs
        // this test to be an empty set. [a,] is refused for its empty last item.
        if (!inner.isEmpty()) {
            for (const QString &item : inner.split(QLatin1Char(','))) {
                const QString name = item.trimmed();
                if (!IsIdentifier(name))
                    Fail(line, QStringLiteral("property %1: malformed set %2").arg(property, text));
                value.Items << name;
            }
        }
        return value;
    }
    if (text.startsWith(QLatin1Char('{')))
        return ParseBytes(text, line, property);
    // Digits only (after an optional sign): nothing of the line is dropped.
    const qsizetype digits = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    // The size test refuses a lone sign, for which all_of would be true over an empty range.
    bool isNumber = text.size() > digits && std::all_of(text.begin() + digits, text.end(), IsDigit);
    // toLongLong clears isNumber when the value does not fit 64 bits. 9223372036854775808 then
    // falls through, is no identifier either, and ends in Fail.
    const qint64 number = isNumber ? text.toLongLong(&isNumber, 10) : 0;
    if (isNumber) {
        value.Type = TStoredValue::Integer;
        value.Number = number;
        return value;
    }
    // True, colour names and handler names all arrive as plain identifiers; what they mean is up
    // to the property's reader.
    if (IsIdentifier(text)) {
        value.Type = TStoredValue::Identifier;
        value.Text = text;
        return value;
    }
    Fail(line, QStringLiteral("property %1: malformed value %2").arg(property, text));
}

QString FormatValue(const TStoredValue &value)
{
    switch (value.Type) {
    case TStoredValue::Integer: return QString::number(value.Number);
    case TStoredValue::String: return FormatString(value.Text);
    case TStoredValue::Identifier: return value.Text;
    case TStoredValue::Set: return QLatin1Char('[') + value.Items.join(QLatin1String(", ")) + QLatin1Char(']');
    case TStoredValue::Bytes:
        return QLatin1Char('{') + QString::fromLatin1(value.Data.toHex().toUpper()) + QLatin1Char('}');
    }
    return {};
}

TStoredObject ParseDescription(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    TStoredObject root;
    // The path from the window to the innermost open object, which receives the next property or
    // child.
    std::vector<TStoredObject *> open;
    bool rootClosed = false;
    for (int index = 0; index < lines.size(); ++index) {
        const int line = index + 1;
        // Trimming drops the indentation and the carriage return of CRLF line ends. Spaces inside
        // a string survive because its quotes enclose them.
        const QString content = QString::fromUtf8(lines[index]).trimmed();
        if (content.isEmpty())
            continue;
        if (rootClosed)
            Fail(line, QStringLiteral("text after the end of the description"));
        // object must stand as a whole word, so objectCount = 1 is still read as a property.
        if (content.startsWith(QLatin1String("object")) && (content.size() == 6 || content[6].isSpace())) {
            TStoredObject object;
            if (!SplitObjectLine(content, object.Name, object.ClassName))
                Fail(line, QStringLiteral("malformed object line"));
            object.Line = line;
            // Tested before the new object is added: with 32 open, the next one is refused.
            if (open.size() >= static_cast<std::size_t>(MaxDescriptionDepth))
                Fail(line, QStringLiteral("objects nested deeper than %1").arg(MaxDescriptionDepth));
            if (open.empty()) {
                if (!root.ClassName.isEmpty())
                    Fail(line, QStringLiteral("a second top-level object"));
                root = std::move(object);
                open.push_back(&root);
            } else {
                // This may relocate the parent's earlier children, but they are closed and no
                // longer on the stack. The open pointers lead to the parent and its ancestors,
                // which stay where they are.
                open.back()->Children.push_back(std::move(object));
                open.push_back(&open.back()->Children.back());
            }
            continue;
        }
        if (content == QLatin1String("end")) {
            if (open.empty())
                Fail(line, QStringLiteral("'end' without an object"));
            open.pop_back();
            // Once the window itself is closed, only blank lines may follow.
            rootClosed = open.empty();
            continue;
        }
        if (open.empty())
            Fail(line, QStringLiteral("expected 'object'"));
        // The first equals sign divides the line, so later ones stay in the value, as in Caption =
        // 'a=b'.
        const qsizetype equals = content.indexOf(QLatin1Char('='));
        if (equals <= 0)
            Fail(line, QStringLiteral("malformed line"));
        TStoredProperty property;
        property.Name = content.left(equals).trimmed();
        property.Line = line;
        if (!IsPropertyPath(property.Name))
            Fail(line, QStringLiteral("malformed property name %1").arg(property.Name));
        const QString value = content.mid(equals + 1).trimmed();
        if (value.isEmpty())
            Fail(line, QStringLiteral("property %1: no value").arg(property.Name));
        property.Value = ParseValue(value, line, property.Name);
        open.back()->Properties.push_back(std::move(property));
    }
    // SplitObjectLine accepts no empty class name, so an empty one here means that no object line
    // was found.
    if (root.ClassName.isEmpty())
        Fail(1, QStringLiteral("no object in the description"));
    // The innermost open object is reported, with the line where it begins.
    if (!open.empty())
        Fail(open.back()->Line, QStringLiteral("object %1 has no 'end'").arg(open.back()->Name));
    return root;
}

QByteArray FormatDescription(const TStoredObject &root)
{
    QByteArray out;
    // The text ends with a newline; the empty last piece this gives when split is skipped by
    // ParseDescription.
    FormatObject(root, 0, out);
    return out;
}

} // namespace Tessamar
