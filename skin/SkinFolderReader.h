#pragma once
// Reads a skin folder into a SliderSkin: its pictures by name (ours, or Qt
// Quick Imagine's), at every scale factor, in PNG, BMP, .9.png and SVG, and
// its skin.ini. Nothing outside the folder is read; the first fault ends
// the reading with an error that names the file (and the line).

#include "SkinIni.h"
#include "SliderSkin.h"

#include <QDir>
#include <QHash>
#include <QString>

namespace Tessamar {

class SkinFolderReader
{
public:
    explicit SkinFolderReader(const QString &path);

    // The skin, or an empty one with the reason in `error`.
    SliderSkin read(QString &error);

    // What a file's name says of the picture it holds.
    struct NamedFile {
        SliderSkin::Part part;
        SliderSkin::State state;
        Qt::Orientation orientation;
        bool bothOrientations; // one picture for both (Imagine's handle)
        qreal factor;
        bool ninePatch;
        QString kind; // png, bmp or svg
    };
    // The picture a file name stands for; false when it stands for none
    // (with a near miss said in `nearMiss`, when it nearly does).
    static bool parseName(const QString &file, NamedFile &named, QString &nearMiss);

private:
    QString readNamedFiles();
    QString readFile(const QString &file, const NamedFile &named);
    QString readSkinIni();
    QString applySection(const SkinIni::Section &section);
    QString applySkinSection(const SkinIni::Section &section);
    QString applyPartSettings(const SkinIni::Section &section, SliderSkin::Part part, Qt::Orientation orientation);
    QString readSheet(const SkinIni::Section &section, const NamedFile &named);
    // A picture file of the folder decoded, at the factor its name gives.
    QImage decode(const QString &file, const QString &kind, qreal factor, QString &error);

    QDir m_folder;
    QString m_path;
    SliderSkin m_skin;
    QRgb m_colourKey = 0;
    bool m_keyed = false;
};

} // namespace Tessamar
