// Draws the eight horizontal skin pictures of the demo as 24-bit pixel art,
// turns each with the slider's own orientation switch to make the eight
// vertical ones, and draws the program's 16-colour icon.
//
//   make_skins DEMO_FOLDER   writes DEMO_FOLDER/skins/*.bmp and DEMO_FOLDER/vorlent.png

#include "Bitmap.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

using namespace Tessamar;

namespace {
// Paints small pictures pixel by pixel, saves each as drawn and again after a real slider has
// turned it, and tells through the exit code whether every save succeeded. Drawing starts from a
// canvas of one colour, and lines and single pixels are laid over it, so where strokes cross the
// later one wins and untouched pixels keep the fill. main numbers the drawn pictures for sliders 1
// to 4 and their turned copies for 5 to 8. A failed save does not keep the remaining pictures from
// being written.
QImage Canvas(int width, int height, QColor fill)
{
    // Three bytes a pixel and no alpha, so every pixel is opaque.
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(fill);
    return image;
}

// Blends each channel on a straight line: t = 0 gives a, t = 1 gives b. Callers keep t within 0 to
// 1, and alpha is not carried over.
QColor Mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Both ends are painted, so 0 to 22 fills 23 pixels, and the whole run must lie inside the
// picture.
void Row(QImage &image, int y, int from, int to, QColor color)
{
    for (int x = from; x <= to; ++x)
        image.setPixelColor(x, y, color);
}

void Column(QImage &image, int x, int from, int to, QColor color)
{
    for (int y = from; y <= to; ++y)
        image.setPixelColor(x, y, color);
}

// Blue-grey knob, light along its left edge, with three dark upright grip bars.
QImage Knob()
{
    const QColor base(188, 195, 201);
    QImage image = Canvas(23, 13, base);
    // The order of the edge strokes settles the corners: the left column takes the top left pixel
    // from this row, and the bottom row takes the bottom right one from the right column.
    Row(image, 0, 0, 22, QColor(214, 220, 226));
    Column(image, 0, 0, 11, QColor(236, 240, 244));
    Column(image, 1, 1, 11, QColor(216, 222, 228));
    Column(image, 22, 0, 12, QColor(104, 114, 126));
    Column(image, 21, 1, 12, QColor(146, 155, 164));
    Row(image, 12, 1, 22, QColor(120, 130, 142));
    // Each dark bar has a light column directly to its right, which makes it look raised. Rows 3
    // to 9 leave three rows free above and below.
    for (int x : {7, 11, 15}) {
        Column(image, x, 3, 9, QColor(72, 82, 96));
        Column(image, x + 1, 3, 9, QColor(226, 231, 236));
    }
    return image;
}

// Pale grey strip with a white groove outlined in dark grey along its middle.
QImage GroovedTrack()
{
    const QColor base(227, 226, 232);
    QImage image = Canvas(122, 11, base);
    Row(image, 0, 0, 121, QColor(240, 239, 244));
    Row(image, 9, 1, 121, QColor(212, 211, 218));
    const QColor outline(98, 98, 110);
    // The outline spans columns 3 to 118 and rows 3 to 7, leaving three columns of strip at either
    // end. The rows painted after it stay one pixel inside.
    Row(image, 3, 3, 118, outline);
    Row(image, 7, 3, 118, outline);
    Column(image, 3, 3, 7, outline);
    Column(image, 118, 3, 7, outline);
    Row(image, 4, 4, 117, QColor(236, 236, 240));
    Row(image, 5, 4, 117, QColor(255, 255, 255));
    Row(image, 6, 4, 117, QColor(255, 255, 255));
    return image;
}

// Upright needle: a silver frame around an olive bar with a white highlight.
QImage Needle()
{
    // The fill stays visible as the dark edge on the left and at the bottom, since no stroke
    // covers column 0 below the top row or row 16 left of column 6.
    QImage image = Canvas(7, 17, QColor(137, 146, 158));
    Row(image, 0, 0, 6, QColor(226, 230, 236));
    Column(image, 6, 0, 16, QColor(226, 230, 236));
    Row(image, 1, 1, 5, QColor(200, 205, 212));
    Column(image, 5, 1, 15, QColor(200, 205, 212));
    Column(image, 1, 1, 15, QColor(170, 178, 188));
    Row(image, 15, 1, 5, QColor(170, 178, 188));
    // Columns 2 to 4 and rows 2 to 14 are exactly what the two frames leave free.
    for (int y = 2; y <= 14; ++y) {
        image.setPixelColor(2, y, QColor(255, 255, 240));
        image.setPixelColor(3, y, QColor(150, 150, 30));
        image.setPixelColor(4, y, QColor(104, 104, 16));
    }
    return image;
}

// Small grey ball lit from the upper left.
QImage Ball()
{
    QImage image = Canvas(9, 9, QColor(189, 189, 189));
    const QPointF centre(4.0, 4.0);
    const QPointF light(2.6, 2.4);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QPointF p(x, y);
            const QPointF d = p - centre;
            // A radius of 4.3 rounds the ball better than 4 would: pixel (1, 1) has a squared
            // distance of 18, below 18.49 but above 16. Pixels outside keep the background.
            if (d.x() * d.x() + d.y() * d.y() > 4.3 * 4.3)
                continue;
            const QPointF l = p - light;
            // The shade grows with the distance from the light and is capped for Mix: pixel (7, 7)
            // is about 6.37 away, which would give 1.06.
            const double shade = std::min(1.0, std::sqrt(l.x() * l.x() + l.y() * l.y()) / 6.0);
            image.setPixelColor(x, y, Mix(QColor(250, 250, 250), QColor(70, 70, 74), shade));
        }
    }
    return image;
}

// Grey band, lighter towards the bottom, with a black groove three pixels high.
QImage BlackGrooveTrack()
{
    QImage image = Canvas(120, 12, QColor(185, 185, 185));
    // Row 10 reaches 10/11 of the way, a grey of about 180, and row 11 keeps the fill of 185 to
    // finish the run.
    for (int y = 0; y < 11; ++y)
        Row(image, y, 0, 119, Mix(QColor(128, 128, 128), QColor(185, 185, 185), y / 11.0));
    Row(image, 3, 2, 117, QColor(96, 96, 96));
    for (int y = 4; y <= 6; ++y)
        Row(image, y, 2, 117, QColor(0, 0, 0));
    Row(image, 7, 2, 117, QColor(214, 214, 214));
    return image;
}

// Upright pale-blue gem on blue.
QImage Gem()
{
    QImage image = Canvas(6, 14, QColor(74, 88, 161));
    // Half the gem's width in each row, counted from the line between columns 2 and 3: 1 paints
    // columns 2 and 3, and 3 paints all six. A larger number would leave the picture.
    const int widths[14] = {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0};
    for (int y = 0; y < 14; ++y) {
        if (widths[y] == 0)
            continue;
        for (int x = 3 - widths[y]; x < 3 + widths[y]; ++x) {
            const bool lit = x < 3;
            const double t = y / 13.0;
            image.setPixelColor(x, y,
                                lit ? Mix(QColor(236, 244, 255), QColor(168, 196, 250), t)
                                    : Mix(QColor(176, 204, 252), QColor(110, 140, 220), t));
        }
    }
    // Set after the loop, which would otherwise paint over this glint.
    image.setPixelColor(2, 3, QColor(255, 255, 255));
    return image;
}

// Glassy blue bar with a lighter stripe along it.
QImage GlassTrack()
{
    QImage image = Canvas(120, 14, QColor(72, 84, 158));
    Row(image, 0, 0, 119, QColor(46, 56, 120));
    Row(image, 1, 0, 119, QColor(120, 136, 214));
    Row(image, 2, 0, 119, QColor(104, 120, 200));
    Row(image, 3, 0, 119, QColor(158, 176, 240));
    Row(image, 4, 0, 119, QColor(140, 158, 232));
    // Dividing by 6 makes the blend run from exactly 0 at row 5 to exactly 1 at row 11.
    for (int y = 5; y <= 11; ++y)
        Row(image, y, 0, 119, Mix(QColor(86, 100, 178), QColor(64, 76, 150), (y - 5) / 6.0));
    Row(image, 12, 0, 119, QColor(96, 110, 190));
    return image;
}

// The picture as the slider holds it after a switch to vertical: turned by
// the slider's own quarter turn.
QImage TurnedBySlider(const QImage &picture)
{
    TSlideBar slider;
    TBitmap bitmap;
    bitmap.SetImage(picture);
    // The picture has to be in place before the switch, because the switch is what turns it.
    // Tracks take this way too, although it is the button's.
    slider.SetButtonGlyph(&bitmap);
    slider.SetOrientation(trVertical);
    // The image is returned by value, so it outlives the local slider.
    return ThumbImage(slider)->Picture()->Graphic()->Image();
}

// The format is named outright instead of being taken from the file name. A failure is reported
// here, and the caller only has to remember it.
bool Save(const QImage &image, const QString &path)
{
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// 32 x 32 in 16 colours: a knob on a groove over the window's maroon.
QImage Icon()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    // Without a pen a rectangle covers exactly its width and height; an outline would add a pixel
    // to each.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRoundedRect(QRect(1, 5, 30, 22), 4, 4);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRect(4, 14, 24, 4));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(QRect(5, 15, 22, 2));
    painter.setBrush(QColor(0, 255, 0));
    painter.drawRect(QRect(12, 9, 8, 14));
    // The dark right and bottom sides go over the bright block, and the white line on the left
    // stops at row 20, just above the dark bottom.
    painter.setBrush(QColor(0, 128, 0));
    painter.drawRect(QRect(18, 9, 2, 14));
    painter.drawRect(QRect(12, 21, 8, 2));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(QRect(12, 9, 1, 12));
    painter.end();
    // The sixteen colours of the classic palette.
    const QList<QRgb> palette{qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                              qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                              qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                              qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // All colours painted above are in the palette and nothing is antialiased, so each pixel finds
    // its exact match.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}
} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when it is built.
    // With this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Counted after QApplication has taken Qt's own options out of the arguments.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skins DEMO_FOLDER\n");
        return 2;
    }
    const QDir demo(QString::fromLocal8Bit(argv[1]));
    demo.mkpath(QStringLiteral("skins"));
    struct Skin {
        int Slider;
        const char *Part;
        QImage Picture;
    };
    // Drawn once, because sliders 1 and 2 share this track.
    const QImage track = GroovedTrack();
    const Skin horizontal[] = {
        {1, "Button", Knob()}, {1, "BGround", track},        {2, "Button", Needle()},
        {2, "BGround", track}, {3, "Button", Ball()},        {3, "BGround", BlackGrooveTrack()},
        {4, "Button", Gem()},  {4, "BGround", GlassTrack()},
    };
    bool ok = true;
    for (const Skin &skin : horizontal) {
        const QString name = QStringLiteral("skins/SlideBar%1%2.bmp");
        // The &= operator evaluates its right side even when ok is already false, so later
        // pictures are still saved.
        ok &= Save(skin.Picture, demo.filePath(name.arg(skin.Slider).arg(QLatin1String(skin.Part))));
        // Adding 4 names the vertical partner: SlideBar1Button.bmp is turned into
        // SlideBar5Button.bmp.
        ok &=
            Save(TurnedBySlider(skin.Picture), demo.filePath(name.arg(skin.Slider + 4).arg(QLatin1String(skin.Part))));
    }
    ok &= Icon().save(demo.filePath(QStringLiteral("vorlent.png")), "PNG");
    return ok ? 0 : 1;
}
