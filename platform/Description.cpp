/*
 * Turns the text of a window description into a tree of stored objects and back. Reading goes line
 * by line and keeps a stack of the objects still open: an object line pushes, an end line pops,
 * and any other line with content becomes a property of the object on top. The value's text is
 * then decoded by its first character. Writing walks the tree recursively and picks the notation
 * from the value's kind. Malformed input ends the parse with an exception, so a caller gets a
 * whole tree or none.
 */
#include "Description.h"

#include <QRegularExpression>

namespace {
// The message goes in last, so a %1 inside quoted input is not taken for a placeholder.
[[noreturn]] void Fail(int line, const QString &what)
{
    throw EReadError(QStringLiteral("Line %1: %2").arg(line).arg(what));
}

bool IsIdentifier(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(text).hasMatch();
}

// Identifiers joined by single dots: Font.Color passes, Font. and .Color do not.
bool IsPropertyPath(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    return pattern.match(text).hasMatch();
}

// Expects the text to start with a quote. For 'it''s' the doubled quote at 3 and 4 adds one quote,
// and the loop stops at the closing quote at 6.
TStoredValue ParseString(const QString &text, int line, const QString &property)
{
    TStoredValue value;
    value.Type = TStoredValue::String;
    int i = 1;
    for (; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\''))
            value.Text += text[i];
        else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\''))
            value.Text += text[++i];
        else
            break;
    }
    // The closing quote must be the last character. This rejects text after it, a missing closing
    // quote (i reaches the size) and a lone quote.
    if (i != text.size() - 1)
        Fail(line, QStringLiteral("property %1: malformed string %2").arg(property, text));
    return value;
}

TStoredValue ParseValue(const QString &text, int line, const QString &property)
{
    TStoredValue value;
    if (text.startsWith(QLatin1Char('\'')))
        return ParseString(text, line, property);
    if (text.startsWith(QLatin1Char('['))) {
        if (!text.endsWith(QLatin1Char(']')))
            Fail(line, QStringLiteral("property %1: malformed set %2").arg(property, text));
        value.Type = TStoredValue::Set;
        const QString inner = text.mid(1, text.size() - 2).trimmed();
        if (!inner.isEmpty()) {
            // An empty item, as in [a,,b], is not an identifier and fails, while [] gives an empty
            // set.
            for (const QString &item : inner.split(QLatin1Char(','))) {
                const QString name = item.trimmed();
                if (!IsIdentifier(name))
                    Fail(line, QStringLiteral("property %1: malformed set %2").arg(property, text));
                value.Items << name;
            }
        }
        return value;
    }
    if (text.startsWith(QLatin1Char('{'))) {
        if (!text.endsWith(QLatin1Char('}')))
            Fail(line, QStringLiteral("property %1: malformed data").arg(property));
        const QByteArray hex = text.mid(1, text.size() - 2).toLatin1();
        // Checked first because fromHex skips characters that are not hex digits instead of
        // failing. Digits must come in pairs; {} gives no bytes.
        static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        if (!hexDigits.match(QString::fromLatin1(hex)).hasMatch())
            Fail(line, QStringLiteral("property %1: malformed data").arg(property));
        value.Type = TStoredValue::Bytes;
        value.Data = QByteArray::fromHex(hex);
        return value;
    }
    bool isNumber = false;
    // Base 10 keeps a leading zero harmless: 010 is ten. A number too large for 64 bits is no
    // identifier either, so it ends as a malformed value.
    const qint64 number = text.toLongLong(&isNumber, 10);
    if (isNumber) {
        value.Type = TStoredValue::Integer;
        value.Number = number;
        return value;
    }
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
    case TStoredValue::Integer:
        return QString::number(value.Number);
    case TStoredValue::String: {
        QString text = value.Text;
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    }
    case TStoredValue::Identifier:
        return value.Text;
    case TStoredValue::Set:
        return QLatin1Char('[') + value.Items.join(QLatin1String(", ")) + QLatin1Char(']');
    case TStoredValue::Bytes:
        return QLatin1Char('{') + QString::fromLatin1(value.Data.toHex().toUpper()) + QLatin1Char('}');
    }
    return {};
}

void FormatObject(const TStoredObject &object, int depth, QByteArray &out)
{
    const QByteArray indent(2 * depth, ' ');
    out += indent + "object " + object.Name.toUtf8() + ": " + object.ClassName.toUtf8() + "\n";
    // Properties go out before children, so a property read after a nested object moves ahead of
    // it.
    for (const TStoredProperty &property : object.Properties)
        out += indent + "  " + property.Name.toUtf8() + " = " + FormatValue(property.Value).toUtf8() + "\n";
    for (const TStoredObject &child : object.Children)
        FormatObject(child, depth + 1, out);
    out += indent + "end\n";
}
} // namespace

TStoredObject ParseDescription(const QByteArray &text)
{
    static const QRegularExpression objectLine(
        QStringLiteral("^object\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*:\\s*([A-Za-z_][A-Za-z0-9_]*)$"));
    const QList<QByteArray> lines = text.split('\n');
    TStoredObject root;
    std::vector<TStoredObject *> open;
    bool rootClosed = false;
    for (int index = 0; index < lines.size(); ++index) {
        const int line = index + 1;
        // Trimming drops the carriage return of CRLF text and the indentation, which carries no
        // meaning: nesting comes from object and end alone.
        const QString content = QString::fromUtf8(lines[index]).trimmed();
        if (content.isEmpty())
            continue;
        if (rootClosed)
            Fail(line, QStringLiteral("text after the end of the description"));
        // The size test guards content[6]. A name that merely begins with the word, such as
        // objectCount, is still read as a property.
        if (content.startsWith(QLatin1String("object")) && (content.size() == 6 || content[6].isSpace())) {
            const QRegularExpressionMatch match = objectLine.match(content);
            if (!match.hasMatch())
                Fail(line, QStringLiteral("malformed object line"));
            TStoredObject object;
            object.Name = match.captured(1);
            object.ClassName = match.captured(2);
            object.Line = line;
            if (open.empty()) {
                if (!root.ClassName.isEmpty())
                    Fail(line, QStringLiteral("a second top-level object"));
                root = object;
                open.push_back(&root);
            } else {
                open.back()->Children.push_back(object);
                // The pointer stays valid while the object is open: its parent's Children grows
                // only when the parent is on top again, after this object has been popped.
                open.push_back(&open.back()->Children.back());
            }
            continue;
        }
        if (content == QLatin1String("end")) {
            if (open.empty())
                Fail(line, QStringLiteral("'end' without an object"));
            open.pop_back();
            rootClosed = open.empty();
            continue;
        }
        if (open.empty())
            Fail(line, QStringLiteral("expected 'object'"));
        // Splits at the first equals sign, so Caption = 'a=b' keeps the second one in its value.
        // Zero means an empty name, -1 no sign at all.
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
        open.back()->Properties.push_back(property);
    }
    if (root.ClassName.isEmpty())
        Fail(1, QStringLiteral("no object in the description"));
    // Names the innermost open object and the line where it began, since the end of the text tells
    // nothing about which end is absent.
    if (!open.empty())
        Fail(open.back()->Line, QStringLiteral("object %1 has no 'end'").arg(open.back()->Name));
    return root;
}

QByteArray FormatDescription(const TStoredObject &root)
{
    QByteArray out;
    FormatObject(root, 0, out);
    return out;
}
