#pragma once
// Reads a skin folder into a SliderSkin: its pictures by name (ours, or Qt
// Quick Imagine's), at every scale factor, in PNG, BMP, .9.png and SVG, and
// its skin.ini. Nothing outside the folder is read; the first fault ends
// the reading with an error that names the file (and the line).

#include "NinePatch.h"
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
        QString kind;   // png, bmp or svg
        int index = -1; // the frame of a sequence of files (NAME_0.png, NAME_1.png ...)
    };
    // The picture a file name stands for; false when it stands for none
    // (with a near miss said in `nearMiss`, when it nearly does).
    static bool parseName(const QString &file, NamedFile &named, QString &nearMiss);

private:
    QString readNamedFiles();
    QString readFile(const QString &file, const NamedFile &named);
    // Files numbered from 0 or 1 up, one frame each, read as one picture of
    // frames down a column.
    QString readSequence(const QStringList &files, const NamedFile &named);
    // The frames down one picture; for .9.png files, the first frame's marks in `marks`.
    QImage decodeSequence(const QStringList &files, const NamedFile &named, NinePatch &marks, QString &error);
    // Takes the picture (a .9.png's marks read, the colour key applied) for the named part.
    QString takePicture(const QString &file, QImage picture, const NamedFile &named);
    QString readSkinIni();
    QString applySection(const SkinIni::Section &section);
    QString applySkinSection(const SkinIni::Section &section);
    QString applyPartSettings(const SkinIni::Section &section, SliderSkin::Part part, Qt::Orientation orientation);
    QString readSheet(const SkinIni::Section &section, const NamedFile &named);
    QString readNumberedSheet(const SkinIni::Section &section, const SkinIni::Entry &fileEntry,
                              const SkinIni::Entry *rectEntry, const NamedFile &named);
    // A picture file of the folder decoded, at the factor its name gives.
    QImage decode(const QString &file, const QString &kind, qreal factor, QString &error);

    QDir m_folder;
    QString m_path;
    SliderSkin m_skin;
    QRgb m_colourKey = 0;
    bool m_keyed = false;
};

} // namespace Tessamar
