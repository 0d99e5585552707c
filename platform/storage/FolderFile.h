#pragma once
// Reading a file that a description or a skin names, without letting the
// name reach anything but an ordinary file inside its own folder.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>

namespace Tessamar {

// The bytes of the file at the relative path inside the folder. The path is
// resolved with every link followed, and must end inside the folder as it is
// itself resolved; only a regular file is read (never a pipe or a device),
// and only when it holds at most maxBytes. Folders of Qt's resource system
// (":/...") are read through Qt. Raises Exception with a message naming the
// path (as given) and what is wrong; a path that leads out is said to lie
// outside `whose` (the description's folder, a skin's folder).
QByteArray ReadFileInFolder(const QDir &folder, const QString &relativePath, std::int64_t maxBytes,
                            const QString &whose = QStringLiteral("the description's folder"));

} // namespace Tessamar
