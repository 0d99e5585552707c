#include "FolderFile.h"

#include "Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessamar {

namespace {
[[noreturn]] void Refuse(const QString &path, const QString &why)
{
    throw Exception(QStringLiteral("%1 %2").arg(path, why));
}

QString TooLarge(std::int64_t maxBytes)
{
    return QStringLiteral("is larger than %1 bytes").arg(maxBytes);
}

// Built-in resources hold no links, pipes or devices.
QByteArray ReadResource(const QString &path, const QString &shown, std::int64_t maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(shown, QStringLiteral("cannot be read"));
    if (file.size() > maxBytes)
        Refuse(shown, TooLarge(maxBytes));
    return file.readAll();
}

// Closes the descriptor whatever happens.
struct Descriptor {
    int Fd;
    explicit Descriptor(int fd) : Fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

// Opens the file at `inside`, a path relative to the folder with no link,
// "." or ".." in it, one component at a time from a descriptor of the folder,
// none of them followed if it is a link. A name swapped for a link after the
// path was resolved is refused instead of leading out of the folder.
int OpenBeneath(const QString &root, const QString &inside)
{
    const int rootFd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0)
        return -1;
    Descriptor folder{rootFd};
    const QStringList parts = inside.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // Not blocking: a pipe opens at once (and is then refused) instead
        // of waiting for a writer.
        const int flags =
            last ? O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC : O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        const int next = ::openat(folder.Fd, QFile::encodeName(parts[i]).constData(), flags);
        if (next < 0)
            return -1;
        if (last)
            return next;
        ::close(folder.Fd);
        folder.Fd = next;
    }
    return -1;
}

QByteArray ReadRegularFile(const QString &root, const QString &inside, const QString &shown, std::int64_t maxBytes)
{
    const Descriptor file{OpenBeneath(root, inside)};
    if (file.Fd < 0)
        Refuse(shown, QStringLiteral("cannot be read"));
    struct stat status {};
    if (::fstat(file.Fd, &status) != 0)
        Refuse(shown, QStringLiteral("cannot be read"));
    if (!S_ISREG(status.st_mode))
        Refuse(shown, QStringLiteral("is not a regular file"));
    if (status.st_size > maxBytes)
        Refuse(shown, TooLarge(maxBytes));
    QByteArray data;
    data.resize(static_cast<qsizetype>(status.st_size));
    qsizetype read = 0;
    while (read < data.size()) {
        const ssize_t got = ::read(file.Fd, data.data() + read, static_cast<std::size_t>(data.size() - read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Refuse(shown, QStringLiteral("cannot be read"));
        if (got == 0)
            break; // the file shrank meanwhile: what is there is all there is
        read += got;
    }
    data.truncate(read);
    return data;
}
} // namespace

QByteArray ReadFileInFolder(const QDir &folder, const QString &relativePath, std::int64_t maxBytes,
                            const QString &whose)
{
    const QString root = folder.absolutePath();
    if (root.startsWith(QLatin1Char(':')))
        return ReadResource(folder.filePath(relativePath), relativePath, maxBytes);
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realPath = QFileInfo(folder.filePath(relativePath)).canonicalFilePath();
    if (realRoot.isEmpty() || realPath.isEmpty())
        Refuse(relativePath, QStringLiteral("cannot be read"));
    const QString inside = realRoot.endsWith(QLatin1Char('/')) ? realRoot : realRoot + QLatin1Char('/');
    if (!realPath.startsWith(inside))
        Refuse(relativePath, QStringLiteral("lies outside ") + whose);
    // Links inside the folder were followed above; the file is opened along
    // the resolved path, so nothing changed since can lead elsewhere.
    return ReadRegularFile(realRoot, realPath.mid(inside.size()), relativePath, maxBytes);
}

} // namespace Tessamar
