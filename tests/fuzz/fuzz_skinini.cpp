// libFuzzer target: any bytes as a skin folder's skin.ini, beside a sheet
// of frames, nine-slice pictures, a BMP and a handle, read by
// SliderSkin::fromFolder and drawn. Reading may refuse the folder with an
// error and an empty skin only; a skin it takes must draw.

#include "SkinFolderSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    static const QList<std::pair<QString, QByteArray>> pictures = [] {
        QList<std::pair<QString, QByteArray>> read;
        const QDir fixtures(QStringLiteral(TESSAMAR_FUZZ_FOLDER));
        for (const QString &name :
             {QStringLiteral("sheet.png"), QStringLiteral("groove.9.png"), QStringLiteral("fill-before.9.png"),
              QStringLiteral("handle.bmp"), QStringLiteral("bubble.9.png")})
            read.append({name, FileBytes(fixtures.filePath(name))});
        return read;
    }();
    const QDir folder = EmptiedFolder();
    for (const auto &[name, bytes] : pictures)
        WriteInto(folder, name, bytes);
    WriteInto(folder, QStringLiteral("skin.ini"), Input(data, size));
    ReadAndDraw(folder);
    return 0;
}
