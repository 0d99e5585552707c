#include "SkinIni.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

namespace Tessamar {

namespace {
// The line of each section header and of each key in its section, found in
// the text as QSettings reads it: "[name]" opens a section, "key=value"
// sets a key, lines starting with ';' or '#' are comments.
QHash<QString, int> linesOf(const QByteArray &text)
{
    // Headers are stored by bare name and keys as "section/key". Keys ahead of any header count as
    // [General].
    QHash<QString, int> lines;
    QString section = QStringLiteral("General");
    int number = 0;
    for (const QByteArray &raw : text.split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.contains(QLatin1Char(']'))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
            lines.insert(section, number);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1Char(';')) && !line.startsWith(QLatin1Char('#'))) {
            const QString key = section + QLatin1Char('/') + line.left(equals).trimmed();
            if (!lines.contains(key))
                lines.insert(key, number);
        }
    }
    return lines;
}

QString textOf(const QVariant &value)
{
    // QSettings splits an unquoted value at its commas: 0,0,16,16 arrives as four strings and is
    // joined to 0,0,16,16 again.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
} // namespace

// The match is case-sensitive. The pointer leads into `entries`, so it holds only until that list
// changes.
const SkinIni::Entry *SkinIni::Section::find(const QString &key) const
{
    for (const Entry &entry : entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

bool SkinIni::read(const QByteArray &text, QString &error)
{
    m_sections.clear();
    if (text.size() > LargestBytes) {
        error = QStringLiteral("it holds more than %1 bytes").arg(LargestBytes);
        return false;
    }
    // QSettings reads files only: the bytes, already read from inside the
    // skin's folder, are given to it in a file of its own.
    QTemporaryFile file;
    // QSettings opens the copy by name, so bytes still in the write buffer would be missed without
    // flush(). The copy is deleted when `file` goes out of scope.
    if (!file.open() || file.write(text) != text.size() || !file.flush()) {
        error = QStringLiteral("it cannot be read: no room for a temporary copy");
        return false;
    }
    QSettings settings(file.fileName(), QSettings::IniFormat);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("it is no INI file");
        return false;
    }
    const QHash<QString, int> lines = linesOf(text);
    // QSettings files the keys of [General] under no group, so childGroups() does not list them.
    QStringList groups = settings.childGroups();
    if (!settings.childKeys().isEmpty())
        groups.prepend(QString());
    for (const QString &group : groups) {
        Section section;
        section.name = group.isEmpty() ? QStringLiteral("General") : group;
        section.line = lines.value(section.name);
        settings.beginGroup(group);
        for (const QString &key : settings.childKeys())
            section.entries.append(
                Entry{key, textOf(settings.value(key)), lines.value(section.name + QLatin1Char('/') + key)});
        if (!settings.childGroups().isEmpty()) {
            error = QStringLiteral("line %1: [%2] holds a key with '/', which names no setting of a skin")
                        .arg(section.line)
                        .arg(section.name);
            return false;
        }
        settings.endGroup();
        // QSettings does not keep the order of the file; sorting by line restores it.
        std::sort(section.entries.begin(), section.entries.end(),
                  [](const Entry &a, const Entry &b) { return a.line < b.line; });
        m_sections.append(section);
    }
    std::sort(m_sections.begin(), m_sections.end(), [](const Section &a, const Section &b) { return a.line < b.line; });
    return true;
}

} // namespace Tessamar
