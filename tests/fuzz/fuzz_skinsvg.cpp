// libFuzzer target: any bytes carried in a data: URI of a skin folder's
// handle.svg, read by SliderSkin::fromFolder and drawn by SkinSliders of both
// orientations. Bytes that start with '<' are an SVG document of their own,
// carried as image/svg+xml (they may carry further data: URIs); any other
// bytes are carried as image/png. "@OUTSIDE@" in the bytes stands for the
// path of a picture outside the folder, which must never be opened: an
// inotify watch tells. A refused folder gives an empty skin only.

#include "FuzzSupport.h"

#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Tessamar;

namespace {
// The picture outside every folder, and the watch on it.
int WatchOutside(QString &path)
{
    static QTemporaryDir outside;
    path = QDir(outside.path()).filePath(QStringLiteral("outside.png"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(0x13, 0x57, 0x9B));
    if (!picture.save(path))
        Finding("the outside picture cannot be written");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS) < 0)
        Finding("the outside picture cannot be watched");
    return watch;
}

bool Opened(int watch)
{
    char events[4096];
    return ::read(watch, events, sizeof events) > 0;
}

QByteArray HandleSvg(QByteArray carried, const QString &outside)
{
    carried.replace("@OUTSIDE@", QFile::encodeName(outside));
    const QByteArray type = carried.startsWith('<') ? "image/svg+xml" : "image/png";
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 20 10'>"
           "<rect width='20' height='10' fill='#204080'/>"
           "<image width='20' height='10' xlink:href='data:"
           + type + ";base64," + carried.toBase64() + "'/></svg>";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    static QString outside;
    static const int watch = WatchOutside(outside);
    static QTemporaryDir folder;
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("handle.svg")));
        const QByteArray svg = HandleSvg(Input(data, size), outside);
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
            Finding("the fuzz folder cannot be written");
    }
    // Relative names resolve against the working folder: while the input is
    // read and drawn, that is the outside picture's own.
    const QString working = QDir::currentPath();
    QDir::setCurrent(QFileInfo(outside).path());
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    if (!error.isEmpty() && !skin.isEmpty())
        Finding("a refused folder gave a skin");
    if (error.isEmpty()) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            SkinSlider slider(orientation);
            slider.setSkin(skin);
            slider.resize(orientation == Qt::Horizontal ? QSize(90, 20) : QSize(20, 90));
            slider.grab();
        }
    }
    QDir::setCurrent(working);
    if (Opened(watch))
        Finding("the picture outside the folder was opened");
    return 0;
}
