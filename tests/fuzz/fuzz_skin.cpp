// libFuzzer target: any bytes as a skin folder's picture, read by
// SliderSkin::fromFolder (as handle.svg when they start with '<', else as
// handle.png and, turned, groove.png, and once more under a name made of
// their first bytes), then drawn by SkinSliders of both
// orientations. Reading may refuse the folder with an error and an empty
// skin only; a skin it takes must draw.

#include "FuzzSupport.h"

#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Tessamar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    static QTemporaryDir folder;
    QDir dir(folder.path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    const QByteArray bytes = Input(data, size);
    const bool svg = bytes.startsWith('<');
    for (const char *name : svg ? std::initializer_list<const char *>{"handle.svg"}
                                : std::initializer_list<const char *>{"handle.png", "groove-vertical.png"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            Finding("the fuzz folder cannot be written");
    }
    // One more file, named by the input's first bytes (the letters a file
    // name of a skin may hold): near misses of the known names among them.
    QString named;
    for (const char c : bytes.left(24)) {
        if (QChar::isLetterOrNumber(uchar(c)) || c == '.' || c == '-' || c == '@' || c == '_')
            named += QLatin1Char(c);
    }
    // Not hidden: what a folder shows is what it holds.
    if (!named.isEmpty() && !named.startsWith(QLatin1Char('.'))) {
        QFile file(dir.filePath(named));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    if (!error.isEmpty()) {
        if (!skin.isEmpty())
            Finding("a refused folder gave a skin");
        return 0;
    }
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SkinSlider slider(orientation);
        slider.setSkin(skin);
        slider.setTickPosition(QSlider::TicksBothSides);
        slider.resize(orientation == Qt::Horizontal ? QSize(90, 20) : QSize(20, 90));
        slider.grab();
        slider.setValue(slider.maximum());
        slider.grab();
    }
    return 0;
}
