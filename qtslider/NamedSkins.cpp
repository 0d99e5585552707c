/*
 * Resolves skin paths to loaded skins through one cache shared by the whole process. skinNamedFor
 * treats an empty path as no skin and no error, and otherwise passes on what namedSkin finds or
 * reads.
 */
#include "NamedSkins.h"

#include <QDir>
#include <QHash>

#include <mutex>

namespace Tessamar {

namespace {
// A few dozen paths at most are remembered (a program names a handful);
// the controls keep the skins they were given.
struct SkinsByPath {
    static constexpr qsizetype Most = 32;
    std::mutex lock;
    QHash<QString, SliderSkin> read;
};

SkinsByPath &skinsByPath()
{
    static SkinsByPath skins;
    return skins;
}
} // namespace

SliderSkin namedSkin(const QString &path, QString &error)
{
    SkinsByPath &skins = skinsByPath();
    const QString key = QDir::cleanPath(path);
    {
        const std::lock_guard<std::mutex> held(skins.lock);
        if (const auto found = skins.read.constFind(key); found != skins.read.constEnd())
            return *found;
    }
    // Read with the lock released, so a slow folder holds up no other path; two threads missing
    // the same path may both read it, and the later insert replaces the earlier.
    const SliderSkin skin = SliderSkin::fromFolder(key, &error);
    if (!error.isEmpty())
        return SliderSkin();
    const std::lock_guard<std::mutex> held(skins.lock);
    if (skins.read.size() >= SkinsByPath::Most)
        skins.read.clear();
    skins.read.insert(key, skin);
    return skin;
}

std::optional<SliderSkin> skinNamedFor(const char *control, const QString &path, QString &error)
{
    // A cache hit leaves `error` untouched, so old text here would make a good skin count as
    // failed.
    error.clear();
    if (path.isEmpty())
        return std::nullopt;
    const SliderSkin named = namedSkin(path, error);
    if (!error.isEmpty()) {
        qWarning("%s: no skin from %s: %s", control, qUtf8Printable(path), qUtf8Printable(error));
        return std::nullopt;
    }
    return named;
}

} // namespace Tessamar
