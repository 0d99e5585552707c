#pragma once
// A skin folder's skin.ini as QSettings reads its INI format, with the line
// each section and key stands on, for errors that say where to look.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace Tessamar {

class SkinIni
{
public:
    struct Entry {
        QString key;
        QString value; // a list (a,b,c) joined with commas again
        int line = 0;
    };
    struct Section {
        QString name;
        int line = 0;
        QList<Entry> entries;
        const Entry *find(const QString &key) const;
    };

    // The largest skin.ini read, in bytes.
    static constexpr qint64 LargestBytes = 64 * 1024;

    // Reads the INI text; false with the reason in `error` for text that is
    // no INI file.
    bool read(const QByteArray &text, QString &error);
    const QList<Section> &sections() const { return m_sections; }

private:
    QList<Section> m_sections;
};

} // namespace Tessamar
