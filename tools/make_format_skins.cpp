// Draws the test skins of each kind a skin folder takes, in flat colours a
// test can tell apart: a colour-keyed sheet with 28 track frames and a
// handle sprite, nine-slice grooves and fills, a fill from the centre, a
// folder in Qt Quick Imagine's names, a set at several scale factors and a
// knob's filmstrip.
//
//   make_format_skins FOLDER   writes FOLDER/{sheet,ninepatch,bipolar,imagine,scales,knob}/

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
const QRgb Key = qRgb(255, 0, 255);

// The colour of frame `index` of the sheet's track.
QRgb TrackFrameColour(int index)
{
    return qRgb(40, 8 * index, 200);
}

// The colour of the nine-slice groove's region at column c and row r (0, 1, 2: start, middle, end).
QRgb SliceColour(int column, int row, int tint)
{
    return qRgb(60 + column * 80, 60 + row * 80, tint);
}

QImage Flat(QSize size, QRgb colour, qreal ratio = 1)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A picture of `inner` size in nine regions of `slices` (left, top, right,
// bottom, in its own pixels) with the .9.png border marking them.
QImage NinePatch(QSize inner, int left, int top, int right, int bottom, int tint)
{
    QImage image(inner + QSize(2, 2), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto region = [](int at, int first, int last) { return at < first ? 0 : at < last ? 1 : 2; };
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            const int column = region(x, left, inner.width() - right);
            const int row = region(y, top, inner.height() - bottom);
            image.setPixel(x + 1, y + 1, SliceColour(column, row, tint));
        }
    }
    const QRgb black = qRgb(0, 0, 0);
    for (int x = left; x < inner.width() - right; ++x)
        image.setPixel(x + 1, 0, black);
    for (int y = top; y < inner.height() - bottom; ++y)
        image.setPixel(0, y + 1, black);
    // Content: the whole middle.
    for (int x = left; x < inner.width() - right; ++x)
        image.setPixel(x + 1, inner.height() + 1, black);
    for (int y = top; y < inner.height() - bottom; ++y)
        image.setPixel(inner.width() + 1, y + 1, black);
    return image;
}

// A rectangle of the colour with key-coloured corner pixels.
void Sprite(QImage &sheet, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            sheet.setPixel(x, y, colour);
    }
    for (const QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        sheet.setPixel(corner, Key);
}

bool Save(const QImage &image, const QDir &folder, const char *name)
{
    const QString path = folder.filePath(QLatin1String(name));
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool Write(const QDir &folder, const char *name, const char *text)
{
    QFile file(folder.filePath(QLatin1String(name)));
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
}

bool Sheet(const QDir &folder)
{
    QImage sheet(70, 433, QImage::Format_RGB32);
    sheet.fill(Key);
    for (int frame = 0; frame < 28; ++frame)
        Sprite(sheet, QRect(1, 15 * frame, 68, 13), TrackFrameColour(frame));
    Sprite(sheet, QRect(15, 422, 14, 11), qRgb(240, 240, 230));
    Sprite(sheet, QRect(0, 422, 14, 11), qRgb(250, 140, 0));
    return Save(sheet, folder, "sheet.png")
           && Write(folder, "skin.ini",
                    "; A volume bar cut from one sheet: 28 track frames under a handle and its pressed sprite.\n"
                    "[skin]\ncolorKey=#ff00ff\n\n"
                    "[groove]\nfile=sheet.png\nrect=1,0,68,13\nframes=28\nstride=0,15\n\n"
                    "[handle]\nfile=sheet.png\nrect=15,422,14,11\n\n"
                    "[handle-pressed]\nfile=sheet.png\nrect=0,422,14,11\n");
}

bool NineSlices(const QDir &folder)
{
    return Save(NinePatch(QSize(16, 8), 4, 2, 4, 2, 30), folder, "groove.9.png")
           && Save(NinePatch(QSize(8, 6), 2, 1, 2, 1, 150), folder, "fill-before.9.png")
           && Save(NinePatch(QSize(8, 6), 2, 1, 2, 1, 250), folder, "fill-before-pressed.9.png")
           && Save(NinePatch(QSize(8, 6), 2, 1, 2, 1, 90), folder, "fill-after.9.png")
           && Save(NinePatch(QSize(12, 10), 5, 4, 5, 4, 200), folder, "bubble.9.png")
           && Save(Flat(QSize(10, 14), qRgb(235, 235, 235)), folder, "handle.png");
}

bool Bipolar(const QDir &folder)
{
    return Save(Flat(QSize(40, 6), qRgb(30, 30, 40)), folder, "groove.png")
           && Save(Flat(QSize(8, 6), qRgb(250, 210, 0)), folder, "fill-before.png")
           && Save(Flat(QSize(8, 14), qRgb(235, 235, 235)), folder, "handle.png")
           && Write(folder, "skin.ini",
                    "; A balance bar: the fill runs from the centre to the handle.\n"
                    "[skin]\nfillOrigin=centre\n");
}

bool Imagine(const QDir &folder)
{
    return Save(Flat(QSize(12, 16), qRgb(200, 200, 255)), folder, "slider-handle.png")
           && Save(Flat(QSize(24, 32), qRgb(210, 210, 255), 2), folder, "slider-handle@2x.png")
           && Save(Flat(QSize(12, 16), qRgb(255, 120, 120)), folder, "slider-handle-pressed.png")
           && Save(Flat(QSize(24, 32), qRgb(255, 130, 130), 2), folder, "slider-handle-pressed@2x.png")
           && Save(NinePatch(QSize(12, 4), 3, 1, 3, 1, 60), folder, "slider-background-horizontal.9.png")
           && Save(NinePatch(QSize(4, 12), 1, 3, 1, 3, 120), folder, "slider-background-vertical.9.png")
           && Save(NinePatch(QSize(12, 4), 3, 1, 3, 1, 180), folder, "slider-progress-horizontal.9.png")
           && Save(NinePatch(QSize(4, 12), 1, 3, 1, 3, 240), folder, "slider-progress-vertical.9.png")
           // Another control's picture, with marks a slider does not read: left alone.
           && Save(Flat(QSize(20, 20), qRgb(1, 2, 3)), folder, "button-background.9.png");
}

// A knob's filmstrip: 49 frames of 49 x 49 down one picture, a ring lit
// further round frame by frame.
bool Knob(const QDir &folder)
{
    QImage strip(49, 49 * 49, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 49; ++frame) {
        const QRectF knob(4, frame * 49 + 4, 41, 41);
        painter.setPen(QPen(QColor(20, 20, 24), 1.5));
        painter.setBrush(QColor(60, 64, 72));
        painter.drawEllipse(knob);
        painter.setPen(QPen(QColor(250, 200, 60), 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(knob.adjusted(4, 4, -4, -4), 240 * 16, -int(300 * 16 * frame / 48.0));
    }
    painter.end();
    return Save(strip, folder, "dial-background.png")
           && Write(folder, "skin.ini",
                    "; A knob's filmstrip: 49 frames down one picture.\n[dial-background]\nframes=49\n");
}

// The handle and groove at 1x, 1.5x, 2x and 3x, each factor in its own tint.
bool Scales(const QDir &folder)
{
    const struct {
        const char *Suffix;
        qreal Factor;
        int Tint;
    } factors[] = {{"", 1, 10}, {"@1.5x", 1.5, 150}, {"@2x", 2, 200}, {"@3x", 3, 250}};
    for (const auto &factor : factors) {
        const auto scaled = [&](int pixels) { return int(pixels * factor.Factor); };
        const QByteArray handle = QByteArray("handle") + factor.Suffix + ".png";
        const QByteArray groove = QByteArray("groove") + factor.Suffix + ".9.png";
        if (!Save(Flat(QSize(scaled(10), scaled(14)), qRgb(factor.Tint, 255, 255)), folder, handle.constData())
            || !Save(NinePatch(QSize(scaled(16), scaled(8)), scaled(4), scaled(2), scaled(4), scaled(2), factor.Tint),
                     folder, groove.constData()))
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_format_skins FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char *, bool (*)(const QDir &)> kinds[] = {{"sheet", Sheet},     {"ninepatch", NineSlices},
                                                                     {"bipolar", Bipolar}, {"imagine", Imagine},
                                                                     {"scales", Scales},   {"knob", Knob}};
    for (const auto &[name, draw] : kinds) {
        if (!root.mkpath(QLatin1String(name)) || !draw(QDir(root.filePath(QLatin1String(name)))))
            return 1;
    }
    return 0;
}
