// Draws the fader skin of the mixer example: a vertical track with rounded
// ends, a level fill (and its pressed version), a knob in five states and a
// pan knob's body and pointer, each as name.png and, at twice the
// density, name@2x.png, with transparency around the shapes.
//
//   make_mixer_skins FOLDER   writes FOLDER/*.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {
constexpr int TrackWidth = 28;
constexpr int TrackLength = 200;
constexpr int KnobLength = 14;
// The level fill: as wide as the track's groove, a rounded end at each end,
// and below the lower one the track's margin, left clear so that a fill from
// the fader's bottom starts where its groove does.
constexpr int LevelWidth = 6;
constexpr int LevelLength = 20;
constexpr int LevelMargin = 4;

using TDrawing = std::function<void(QPainter &)>;

// The drawing at one density: logical size times the ratio, in device pixels.
QImage Drawn(QSize logical, int ratio, const TDrawing &draw)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    draw(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A groove with rounded ends down the middle, and scale marks on both sides.
TDrawing Track(QColor groove, QColor marks)
{
    return [=](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(groove);
        painter.drawRoundedRect(QRectF(TrackWidth / 2.0 - 3, 4, 6, TrackLength - 8), 3, 3);
        painter.setPen(QPen(marks, 1));
        for (int i = 0; i <= 10; ++i) {
            const qreal y = 10 + (TrackLength - 20) * i / 10.0;
            const qreal reach = i % 5 == 0 ? 7 : 4;
            painter.drawLine(QPointF(2, y), QPointF(2 + reach, y));
            painter.drawLine(QPointF(TrackWidth - 2 - reach, y), QPointF(TrackWidth - 2, y));
        }
    };
}

// A rounded knob with a light top and a dark bottom, and a line across its
// middle; focused knobs get a ring.
TDrawing Knob(QColor light, QColor dark, QColor line, QColor ring = Qt::transparent)
{
    return [=](QPainter &painter) {
        const QRectF body(1.5, 1.5, TrackWidth - 3, KnobLength - 3);
        QLinearGradient shade(body.topLeft(), body.bottomLeft());
        shade.setColorAt(0, light);
        shade.setColorAt(1, dark);
        painter.setBrush(shade);
        painter.setPen(QPen(ring.alpha() ? ring : dark.darker(150), ring.alpha() ? 1.5 : 1));
        painter.drawRoundedRect(body, 4, 4);
        painter.setPen(QPen(line, 1.5));
        painter.drawLine(QPointF(5, KnobLength / 2.0), QPointF(TrackWidth - 5, KnobLength / 2.0));
    };
}
// A pan knob's body, and its pointer (drawn upright, turned by the knob).
constexpr int PanSize = 30;
TDrawing PanBody()
{
    return [=](QPainter &painter) {
        QRadialGradient shade(QPointF(PanSize * 0.4, PanSize * 0.35), PanSize * 0.6);
        shade.setColorAt(0, QColor(120, 126, 136));
        shade.setColorAt(1, QColor(44, 48, 56));
        painter.setBrush(shade);
        painter.setPen(QPen(QColor(24, 26, 30), 1));
        painter.drawEllipse(QRectF(5.5, 5.5, PanSize - 11, PanSize - 11));
    };
}

TDrawing PanPointer()
{
    return [=](QPainter &painter) {
        painter.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(PanSize / 2.0, 8), QPointF(PanSize / 2.0, 14));
    };
}

// The level below the knob: a bar with rounded ends.
TDrawing Level(QColor colour)
{
    return [=](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0, 0, LevelWidth, LevelLength - LevelMargin), 3, 3);
    };
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_mixer_skins FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QSize track(TrackWidth, TrackLength);
    const QSize knob(TrackWidth, KnobLength);
    const struct {
        const char *Name;
        QSize Size;
        TDrawing Draw;
    } pictures[] = {
        {"track", track, Track(QColor(20, 22, 26), QColor(150, 160, 170))},
        {"track_disabled", track, Track(QColor(60, 62, 66, 140), QColor(150, 160, 170, 90))},
        {"level", QSize(LevelWidth, LevelLength), Level(QColor(70, 200, 110))},
        {"level_down", QSize(LevelWidth, LevelLength), Level(QColor(120, 240, 150))},
        {"level_disabled", QSize(LevelWidth, LevelLength), Level(QColor(150, 160, 155, 120))},
        {"knob", knob, Knob(QColor(235, 238, 242), QColor(150, 156, 164), QColor(30, 30, 30))},
        {"pan", QSize(PanSize, PanSize), PanBody()},
        {"pan_pointer", QSize(PanSize, PanSize), PanPointer()},
        {"knob_hot", knob, Knob(QColor(250, 252, 255), QColor(175, 190, 210), QColor(0, 90, 200))},
        {"knob_down", knob, Knob(QColor(150, 156, 164), QColor(205, 210, 216), QColor(0, 60, 150))},
        {"knob_disabled", knob,
         Knob(QColor(200, 200, 200, 150), QColor(160, 160, 160, 150), QColor(120, 120, 120, 150))},
        {"knob_focused", knob,
         Knob(QColor(235, 238, 242), QColor(150, 156, 164), QColor(30, 30, 30), QColor(255, 140, 0))},
    };
    for (const auto &picture : pictures) {
        for (const int ratio : {1, 2}) {
            const QString name = QString::fromLatin1(picture.Name) + (ratio == 2 ? QStringLiteral("@2x") : QString());
            const QString path = folder.filePath(name + QStringLiteral(".png"));
            if (!Drawn(picture.Size, ratio, picture.Draw).save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
