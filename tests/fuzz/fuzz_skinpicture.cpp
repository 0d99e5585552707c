// libFuzzer target: any bytes as a picture of a skin folder in one of the
// roles a folder gives pictures (the first byte says which): a sheet cut
// into frames and sprites by a skin.ini, a .9.png groove or fill, a BMP
// handle, an Imagine background, a picture at a fractional scale factor, the
// second of a groove's numbered frames.
// Read by SliderSkin::fromFolder and drawn; a refusal must leave an empty
// skin, a skin taken must draw.

#include "SkinFolderSupport.h"

namespace {
struct Role {
    const char *file;
    const char *ini; // empty: none
};
const Role Roles[] = {
    {"sheet.png", "[skin]\ncolorKey=#ff00ff\n[groove]\nfile=sheet.png\nrect=1,0,68,13\nframes=28\nstride=0,15\n"
                  "[handle]\nfile=sheet.png\nrect=15,422,14,11\n[handle-pressed]\nfile=sheet.png\nrect=0,422,14,11\n"},
    {"sheet.png", "[handle]\nfile=sheet.png\nframes=5\ncolumns=3\norder=down\nframeBy=state\n"
                  "[groove]\nfile=sheet.png\nframes=4\nslices=2,1,2,1\n"},
    {"groove.9.png", ""},
    {"fill-before.9.png", "[skin]\nfillOrigin=centre\nhandleTravel=3,4\nhandleOffset=-2\n"},
    {"handle.bmp", ""},
    {"slider-background-horizontal.9.png", ""},
    {"handle@1.5x.png", ""},
    {"bubble.9.png", ""},
    {"groove_1.png", ""},
    {"dial-background.png", "[dial-background]\nframes=7\ncolumns=3\n"},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    if (size < 1)
        return 0;
    static const QByteArray handle = FileBytes(QDir(QStringLiteral(TESSAMAR_FUZZ_FOLDER)).filePath("handle.png"));
    static const QByteArray groove = FileBytes(QDir(QStringLiteral(TESSAMAR_FUZZ_FOLDER)).filePath("groove.9.png"));
    const Role &role = Roles[data[0] % std::size(Roles)];
    const QDir folder = EmptiedFolder();
    const QString file = QLatin1String(role.file);
    // The other parts from pictures known to be good, where the role does not give them.
    if (!file.startsWith(QLatin1String("handle")) && !file.startsWith(QLatin1String("sheet")))
        WriteInto(folder, QStringLiteral("handle.png"), handle);
    if (file.startsWith(QLatin1String("groove_")))
        WriteInto(folder, QStringLiteral("groove_0.png"), handle); // the frame before it
    else if (!file.startsWith(QLatin1String("groove")) && !file.startsWith(QLatin1String("sheet"))
             && !file.startsWith(QLatin1String("slider-")))
        WriteInto(folder, QStringLiteral("groove.9.png"), groove);
    WriteInto(folder, file, Input(data + 1, size - 1));
    if (*role.ini)
        WriteInto(folder, QStringLiteral("skin.ini"), QByteArray(role.ini));
    ReadAndDraw(folder);
    return 0;
}
