// SkinDial: a QDial in all it does (side by side with one), drawn as QDial
// without pictures; its filmstrips, turned handles and arc; the gearing of
// its drag modes; handlers that delete it. Run at the device pixel ratio
// given (QT_SCALE_FACTOR: the build runs it at 1 and 2).

#include "BitmapFile.h"
#include "SkinDial.h"
#include "SliderSkin.h"
#include "SvgPicture.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDial>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>

using namespace Tessamar;

namespace {
// Checks a SkinDial by sending it made-up input events and then reading back its value, its
// signals or the pixels of a grabbed picture. Where it should act as a QDial, a plain QDial gets
// the same events and serves as the expected result; elsewhere the expected numbers are worked out
// in the test or listed in its data rows. Events go straight to the widget, so most dials are
// never shown; the touch test does show its dial. Most dials are Side pixels square, and many
// pointer places are written out for a centre at (50, 50), so changing Side means changing those
// too.
constexpr int Side = 100;

// Grabbed pictures are measured in device pixels, while widget places are device-independent.
// RedCentre divides by this ratio and the arc test multiplies by it, so both hold at any scale
// factor.
qreal Ratio()
{
    return qApp->devicePixelRatio();
}

// Delivery is synchronous: when this returns, the dial's handlers have run and may have deleted
// the target, so nothing here touches it after sendEvent. Callers pass `button` as the one that
// changed, NoButton for a move, and `buttons` as those still held, so a release passes NoButton
// there.
void Mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void Wheel(QWidget *target, int steps)
{
    const QPoint centre(Side / 2, Side / 2);
    // Angle deltas count eighths of a degree, and 120 is one notch of a common wheel, so `steps`
    // counts notches, positive for turning away from the user.
    QWheelEvent event(QPointF(centre), QPointF(target->mapToGlobal(centre)), QPoint(), QPoint(0, 120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The frames of a test filmstrip: each of its own colour.
QRgb FrameColour(int frame)
{
    // Red grows by 3 a frame, from 0 at frame 0 to 189 at frame 63, the highest used here, so no
    // two frames share a colour and a frame that is one off already fails an exact comparison.
    return qRgb(frame * 3 % 256, 255 - frame * 3 % 256, 60 + frame % 7 * 20);
}

QImage Flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A strip or grid of `count` frames of 49 x 49 pixels, `columns` to a row.
QImage Filmstrip(int count, int columns)
{
    // Rounds up, so that a last row only partly filled still gets its space: 64 frames in 16
    // columns give 79 / 16 = 4 rows, and 49 in one column give 49.
    const int rows = (count + columns - 1) / columns;
    QImage strip(49 * columns, 49 * rows, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Frames run along a row first, then down. In 16 columns, frame 17 lands at x = 17 % 16 * 49 =
    // 49 and y = 17 / 16 * 49 = 49, the second cell of the second row.
    for (int frame = 0; frame < count; ++frame)
        painter.fillRect(QRect(frame % columns * 49, frame / columns * 49, 49, 49), QColor(FrameColour(frame)));
    return strip;
}

// PNG loses nothing, so colours written to the numbered files come back exactly and can be
// compared without tolerance.
QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A pointer: a red dot at the top of a transparent square, 4 pixels across.
QImage Pointer()
{
    QImage pointer(60, 60, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    QPainter painter(&pointer);
    // The dot covers 28 to 31 across and 2 to 5 down, so its centre is (30, 4): straight above the
    // picture's centre (30, 30) and 26 pixels from it. The turned handle test builds its radius on
    // that 26.
    painter.fillRect(QRect(28, 2, 4, 4), Qt::red);
    return pointer;
}

// The centre of the reddest pixels of the shot, in device-independent pixels.
QPointF RedCentre(const QImage &shot)
{
    // A weighted mean: pixels count by how far red exceeds the stronger of green and blue. Grey,
    // such as the (40, 40, 40) background, scores 0, and the limit of 128 drops faint pixels at
    // the smoothed edge of the dot.
    double x = 0, y = 0, weight = 0;
    for (int row = 0; row < shot.height(); ++row) {
        for (int column = 0; column < shot.width(); ++column) {
            const QColor colour = shot.pixelColor(column, row);
            const double red = std::max(0, colour.red() - std::max(colour.green(), colour.blue()));
            if (red < 128)
                continue;
            // Half a pixel is added because a pixel's centre lies there: a lone red pixel in
            // column 0 has its centre at 0.5, not at 0.
            x += (column + 0.5) * red;
            y += (row + 0.5) * red;
            weight += red;
        }
    }
    // Without any red the result is (-1, -1), which lies outside the dial and more than the
    // allowed distance from any expected place, so a missing pointer fails the test instead of
    // dividing by zero.
    return weight > 0 ? QPointF(x / weight, y / weight) / Ratio() : QPointF(-1, -1);
}

// The dials compared: a QDial and a SkinDial of the same settings, each
// counting its value changes.
struct Pair {
    QDial plain;
    SkinDial skinned;
    int plainChanges = 0;
    int skinnedChanges = 0;
    Pair(bool wrapping, bool invertedAppearance, bool invertedControls, int minimum)
    {
        for (QAbstractSlider *dial :
             {static_cast<QAbstractSlider *>(&plain), static_cast<QAbstractSlider *>(&skinned)}) {
            dial->resize(Side, Side);
            // The range comes before the value, because a new slider spans 0 to 99 and would clamp
            // the -10 that a minimum of -50 asks for to 0.
            dial->setRange(minimum, minimum + 100);
            dial->setValue(minimum + 40);
            dial->setInvertedAppearance(invertedAppearance);
            dial->setInvertedControls(invertedControls);
        }
        plain.setWrapping(wrapping);
        skinned.setWrapping(wrapping);
        // Connected after the settings are made, so the changes made by the constructor are not
        // counted and both counters start at 0 for the action under test.
        QObject::connect(&plain, &QDial::valueChanged, [this] { ++plainChanges; });
        QObject::connect(&skinned, &QDial::valueChanged, [this] { ++skinnedChanges; });
    }
    // Runs the same action on the QDial first and then on the SkinDial. Handing over a QWidget
    // keeps an action from calling anything that one of them has and the other lacks.
    template<class Act>
    void both(Act act)
    {
        act(static_cast<QWidget *>(&plain));
        act(static_cast<QWidget *>(&skinned));
    }
};
} // namespace

// Qt Test runs these slots in the order they are declared. A slot with a partner ending in _data
// runs once for each row the partner adds, and builds its dials afresh each time, so rows do not
// affect one another.
class TestSkinDial : public QObject
{
    Q_OBJECT

private slots:
    void behavesAsQDial_data();
    void behavesAsQDial();
    void drawsAsQDialWithoutPictures_data();
    void drawsAsQDialWithoutPictures();
    void filmstripShowsTheValuesFrame_data();
    void filmstripShowsTheValuesFrame();
    void turnedHandleStandsAtTheAngle_data();
    void turnedHandleStandsAtTheAngle();
    void valueArcRunsFromItsOrigin_data();
    void valueArcRunsFromItsOrigin();
    void linearDragGearing_data();
    void linearDragGearing();
    void fineModifierMidDragMakesNoJump_data();
    void fineModifierMidDragMakesNoJump();
    void detentHoldsTheCentre_data();
    void detentHoldsTheCentre();
    void fingerTurnsTheKnob_data();
    void fingerTurnsTheKnob();
    void resetByDoubleClickAndModifierClick();
    void screenReadersReadTheBubble();
    void handlersMayDeleteTheDial_data();
    void handlersMayDeleteTheDial();
};

void TestSkinDial::behavesAsQDial_data()
{
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<bool>("invertedAppearance");
    QTest::addColumn<bool>("invertedControls");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("action");
    const QStringList actions{"up",       "down",       "page up",    "page down",           "home",        "end",
                              "wheel up", "wheel down", "drag round", "drag across the gap", "right button"};
    // Crosses the three switches with the eleven actions, 88 rows, since wrapping and inversion
    // can change what a key, a wheel step or a drag does. The two rows added below them cover a
    // range that starts under zero.
    for (const bool wrapping : {false, true}) {
        for (const bool appearance : {false, true}) {
            for (const bool controls : {false, true}) {
                for (const QString &action : actions) {
                    QTest::addRow("%s%s%s %s", wrapping ? "wrapping " : "", appearance ? "inverted " : "",
                                  controls ? "inverted-controls " : "", qPrintable(action))
                        << wrapping << appearance << controls << 0 << action;
                }
            }
        }
    }
    QTest::addRow("below zero, drag round") << false << false << false << -50 << "drag round";
    QTest::addRow("below zero, wrapping, drag round") << true << false << false << -50 << "drag round";
}

// No expected values are listed: whatever the QDial does is right. An action name that no branch
// knows ends up in the last one, the drag with the right button, so a new action needs a branch of
// its own.
void TestSkinDial::behavesAsQDial()
{
    QFETCH(bool, wrapping);
    QFETCH(bool, invertedAppearance);
    QFETCH(bool, invertedControls);
    QFETCH(int, minimum);
    QFETCH(QString, action);
    Pair dials(wrapping, invertedAppearance, invertedControls, minimum);
    const auto key = [&](Qt::Key which) { dials.both([which](QWidget *dial) { QTest::keyClick(dial, which); }); };
    // Round the dial at 40 pixels from its centre, a point every 15 degrees.
    const auto drag = [&](qreal from, qreal to, Qt::MouseButton button) {
        // Turns a compass angle, clockwise from twelve o'clock, into a point; the cosine is
        // subtracted because y grows downwards. 90 degrees gives (90, 50), and -120 gives (15,
        // 70).
        const auto at = [](qreal degrees) {
            const qreal radians = qDegreesToRadians(degrees);
            return QPoint(Side / 2 + int(std::lround(40 * std::sin(radians))),
                          Side / 2 - int(std::lround(40 * std::cos(radians))));
        };
        // The first move repeats the place of the press. The release may lie beyond the last move:
        // from 150 to 220 the moves stop at 210 and the release comes at 220, so a release that
        // turned the knob differently from QDial's would show.
        dials.both([&](QWidget *dial) {
            Mouse(dial, QEvent::MouseButtonPress, at(from), button, button);
            for (qreal angle = from; from < to ? angle <= to : angle >= to; angle += from < to ? 15 : -15)
                Mouse(dial, QEvent::MouseMove, at(angle), Qt::NoButton, button);
            Mouse(dial, QEvent::MouseButtonRelease, at(to), button, Qt::NoButton);
        });
    };
    if (action == "up")
        key(Qt::Key_Up);
    else if (action == "down")
        key(Qt::Key_Down);
    else if (action == "page up")
        key(Qt::Key_PageUp);
    else if (action == "page down")
        key(Qt::Key_PageDown);
    else if (action == "home")
        key(Qt::Key_Home);
    else if (action == "end")
        key(Qt::Key_End);
    else if (action == "wheel up")
        dials.both([](QWidget *dial) { Wheel(dial, 1); });
    else if (action == "wheel down")
        dials.both([](QWidget *dial) { Wheel(dial, -1); });
    else if (action == "drag round")
        drag(-120, 135, Qt::LeftButton);
    else if (action == "drag across the gap")
        drag(150, 220, Qt::LeftButton);
    else
        drag(-90, 90, Qt::RightButton);
    // The end value alone would hide some differences: the position can differ from the value, a
    // change emitted twice ends at the same place, and a button press handled differently may
    // leave the slider held down.
    QCOMPARE(dials.skinned.value(), dials.plain.value());
    QCOMPARE(dials.skinned.sliderPosition(), dials.plain.sliderPosition());
    QCOMPARE(dials.skinnedChanges, dials.plainChanges);
    QCOMPARE(dials.skinned.isSliderDown(), dials.plain.isSliderDown());
}

void TestSkinDial::drawsAsQDialWithoutPictures_data()
{
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<bool>("notches");
    QTest::addColumn<int>("value");
    QTest::addRow("plain") << false << false << 30;
    QTest::addRow("notches") << false << true << 70;
    QTest::addRow("wrapping with notches") << true << true << 10;
}

void TestSkinDial::drawsAsQDialWithoutPictures()
{
    QFETCH(bool, wrapping);
    QFETCH(bool, notches);
    QFETCH(int, value);
    QDial plain;
    SkinDial skinned;
    for (QDial *dial : {&plain, static_cast<QDial *>(&skinned)}) {
        // Not square, so the way the knob is fitted into the longer side is compared as well.
        dial->resize(90, 70);
        dial->setWrapping(wrapping);
        dial->setNotchesVisible(notches);
        dial->setValue(value);
    }
    // Compared pixel for pixel, without tolerance. No picture is set on the SkinDial, so it has to
    // look exactly like the QDial with the same settings.
    QCOMPARE(skinned.grab().toImage(), plain.grab().toImage());
    QCOMPARE(skinned.sizeHint(), plain.sizeHint());
    QCOMPARE(skinned.minimumSizeHint(), plain.minimumSizeHint());
}

void TestSkinDial::filmstripShowsTheValuesFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("frames");
    QTest::addRow("a strip of 49") << "strip" << 49;
    QTest::addRow("a grid of 4 x 16") << "grid" << 64;
    QTest::addRow("64 numbered files") << "files" << 64;
}

void TestSkinDial::filmstripShowsTheValuesFrame()
{
    QFETCH(QString, kind);
    QFETCH(int, frames);
    SliderSkin skin;
    QTemporaryDir folder;
    if (kind == "strip") {
        QVERIFY(skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, Filmstrip(49, 1)));
        // Here the frame count is given and the columns are left at their default, which has to
        // mean frames stacked in one column. The grid below names its 16 columns.
        SliderSkin::Frames strip;
        strip.count = 49;
        skin.setFrames(SliderSkin::DialBackground, strip);
    } else if (kind == "grid") {
        QVERIFY(skin.setPicture(SliderSkin::DialBackground, SliderSkin::Normal, Filmstrip(64, 16)));
        SliderSkin::Frames grid;
        grid.count = 64;
        grid.columns = 16;
        skin.setFrames(SliderSkin::DialBackground, grid);
    } else {
        const QDir dir(folder.path());
        for (int frame = 0; frame < frames; ++frame) {
            // The numbers have no leading zeros, so by name file 10 sorts before file 2. Reading
            // them in alphabetical order would put wrong colours at most values.
            QFile file(dir.filePath(QStringLiteral("dial-background_%1.png").arg(frame)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file object lives for one pass of the loop, and its destruction writes out and
            // closes the file, so the files are complete before the folder is read.
            file.write(Png(Flat(QSize(49, 49), FrameColour(frame))));
        }
        QString error;
        skin = SliderSkin::fromFolder(folder.path(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    SkinDial dial;
    dial.setSkin(skin);
    // The size of one frame, so that the frame covers the dial and its centre pixel shows the
    // frame's flat colour at any scale factor.
    dial.resize(49, 49);
    QCOMPARE(dial.frameCount(), frames);
    for (int value = 0; value <= 99; ++value) {
        dial.setValue(value);
        // Spreads the default range of 0 to 99 over the frames, with the first frame at 0 and the
        // last at 99. Value 50 gives 50 * 48 / 99 = 24.2, frame 24 of 49, or 50 * 63 / 99 = 31.8,
        // frame 32 of 64. Dividing by a whole 99 would cut off the fraction before rounding.
        const int frame = qRound(value * (frames - 1) / 99.0);
        const QImage shot = dial.grab().toImage();
        QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2), FrameColour(frame));
    }
}

void TestSkinDial::turnedHandleStandsAtTheAngle_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<int>("value");
    for (const bool svg : {false, true}) {
        // The two ends, the middle and a place on either side. When wrapping, 0 and 99 are -180
        // and 180 degrees, so both put the tip at six o'clock.
        for (const int value : {0, 25, 50, 80, 99}) {
            QTest::addRow("%s at %d", svg ? "SVG" : "picture", value) << svg << false << value;
            QTest::addRow("%s wrapping at %d", svg ? "SVG" : "picture", value) << svg << true << value;
        }
    }
}

void TestSkinDial::turnedHandleStandsAtTheAngle()
{
    QFETCH(bool, svg);
    QFETCH(bool, wrapping);
    QFETCH(int, value);
    if (svg && !TSvgPicture::Available())
        QSKIP("built without Qt SVG");
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setWrapping(wrapping);
    dial.setBackgroundPixmap(QPixmap::fromImage(Flat(QSize(60, 60), qRgb(40, 40, 40))));
    // The SVG draws the same dot at the same place in a 60 pixel square as Pointer does, so one
    // expected position serves both kinds.
    if (svg)
        dial.setHandleSvg("<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'>"
                          "<rect x='28' y='2' width='4' height='4' fill='#ff0000'/></svg>");
    else
        dial.setHandlePixmap(QPixmap::fromImage(Pointer()));
    dial.setValue(value);
    // QDial's angles: -150 to 150 degrees, or a whole turn from six o'clock.
    const qreal angle = wrapping ? -180 + 360 * value / 99.0 : -150 + 300 * value / 99.0;
    QCOMPARE(dial.angleForValue(value), angle);
    // The pointer's picture, 60 pixels across, fills the knob (the dial's
    // 100): its tip, 26 pixels from the picture's centre, stands 26 x 100 / 60 from the dial's.
    const qreal radians = qDegreesToRadians(angle);
    const qreal radius = 26.0 * Side / 60;
    // At value 99 without wrapping the angle is 150 degrees and the radius 43.3, which puts the
    // tip at about (71.7, 87.5), low on the right.
    const QPointF expected(Side / 2.0 + radius * std::sin(radians), Side / 2.0 - radius * std::cos(radians));
    const QPointF found = RedCentre(dial.grab().toImage());
    // One device-independent pixel of slack allows for the smoothing and rounding of a turned
    // picture. The message gives both places, since the distance alone would not tell which way
    // the tip is off.
    QVERIFY2(QLineF(found, expected).length() <= 1.0, qPrintable(QStringLiteral("tip at %1, %2; expected %3, %4")
                                                                     .arg(found.x())
                                                                     .arg(found.y())
                                                                     .arg(expected.x())
                                                                     .arg(expected.y())));
}

void TestSkinDial::valueArcRunsFromItsOrigin_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("value");
    QTest::addColumn<qreal>("lit");
    QTest::addColumn<qreal>("dark");
    // Compass angles on the arc: one that must be lit, one that must not.
    QTest::addRow("from the minimum") << int(SkinDial::ArcFromMinimum) << 50 << -140.0 << 60.0;
    // Over 0 to 100 a value is 3 degrees, with 50 at the top. Value 90 stands at 120 degrees, so
    // the arc runs from 0 to 120 and leaves -60 dark; value 10 below mirrors this, from -120 to 0.
    QTest::addRow("from the centre, above") << int(SkinDial::ArcFromCentre) << 90 << 60.0 << -60.0;
    QTest::addRow("from the centre, below") << int(SkinDial::ArcFromCentre) << 10 << -60.0 << 60.0;
    // The default of 75 stands at 75 degrees and value 30 at -60. The arc between them covers 15
    // but not 120, and it runs backwards from its origin.
    QTest::addRow("from the default") << int(SkinDial::ArcFromDefault) << 30 << 15.0 << 120.0;
}

void TestSkinDial::valueArcRunsFromItsOrigin()
{
    QFETCH(int, origin);
    QFETCH(int, value);
    QFETCH(qreal, lit);
    QFETCH(qreal, dark);
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setRange(0, 100);
    dial.setBackgroundPixmap(QPixmap::fromImage(Flat(QSize(60, 60), qRgb(40, 40, 40))));
    QPalette palette = dial.palette();
    // The arc is looked for in the highlight colour. Pure red occurs nowhere in the grey
    // background, so a red pixel can be taken for the arc.
    palette.setColor(QPalette::Highlight, Qt::red);
    dial.setPalette(palette);
    dial.setValueArc(true);
    dial.setArcWidth(6);
    dial.setArcOrigin(SkinDial::ArcOrigin(origin));
    dial.setDefaultValue(75);
    dial.setValue(value);
    const QImage shot = dial.grab().toImage();
    // Samples one pixel at 46.5 from the centre, 3.5 inside the dial's edge. Changing the arc's
    // width or the dial's size may move the arc away from this radius.
    const auto onArc = [&](qreal compass) {
        const qreal radians = qDegreesToRadians(compass);
        const QPointF point(Side / 2.0 + 46.5 * std::sin(radians), Side / 2.0 - 46.5 * std::cos(radians));
        return shot.pixelColor((point * Ratio()).toPoint());
    };
    QCOMPARE(onArc(lit), QColor(Qt::red));
    QVERIFY(onArc(dark) != QColor(Qt::red));
}

void TestSkinDial::linearDragGearing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("fine");
    QTest::addColumn<int>("expected");
    // From 20 over 0..100, sensitivity 200 pixels for the range.
    QTest::addRow("vertical, 100 up") << int(SkinDial::Vertical) << QPoint(0, -100) << false << 70;
    // 100 pixels are half the sensitivity of 200 and so half the range, 50 values; the fine factor
    // of 10 leaves 5 of them, and 20 becomes 25.
    QTest::addRow("vertical, 100 up, fine") << int(SkinDial::Vertical) << QPoint(0, -100) << true << 25;
    QTest::addRow("vertical, sideways does nothing") << int(SkinDial::Vertical) << QPoint(80, 0) << false << 20;
    QTest::addRow("horizontal, 60 right") << int(SkinDial::Horizontal) << QPoint(60, 0) << false << 50;
    QTest::addRow("horizontal, 40 left") << int(SkinDial::Horizontal) << QPoint(-40, 0) << false << 0;
    // In this mode right and up both count as forward and add up: 30 + 30 = 60 pixels, or 30
    // values, from 20 to 50. Down counts backwards, so 20 pixels take off 10 in the next row.
    QTest::addRow("both, 30 right and 30 up") << int(SkinDial::VerticalAndHorizontal) << QPoint(30, -30) << false << 50;
    QTest::addRow("both, 20 down") << int(SkinDial::VerticalAndHorizontal) << QPoint(0, 20) << false << 10;
}

void TestSkinDial::linearDragGearing()
{
    QFETCH(int, mode);
    QFETCH(QPoint, move);
    QFETCH(bool, fine);
    QFETCH(int, expected);
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setRange(0, 100);
    dial.setValue(20);
    dial.setDragMode(SkinDial::DragMode(mode));
    dial.setDragSensitivity(200);
    dial.setFineModifier(Qt::ShiftModifier);
    dial.setFineFactor(10);
    const Qt::KeyboardModifiers modifiers = fine ? Qt::ShiftModifier : Qt::NoModifier;
    // The moves listed divide evenly by the ten steps, so the pointer stops at whole pixels. In
    // the fine row a step of 10 pixels is worth half a value, and the fractions have to add up to
    // the 5 expected.
    const QPoint start(50, 50);
    Mouse(&dial, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
    QCOMPARE(dial.value(), 20); // a press alone turns nothing
    // In ten moves, as a hand moves.
    for (int step = 1; step <= 10; ++step)
        Mouse(&dial, QEvent::MouseMove, start + move * step / 10, Qt::NoButton, Qt::LeftButton, modifiers);
    // Released where the last move ended, so the release has no travel of its own to add.
    Mouse(&dial, QEvent::MouseButtonRelease, start + move, Qt::LeftButton, Qt::NoButton, modifiers);
    QCOMPARE(dial.value(), expected);
}

void TestSkinDial::fineModifierMidDragMakesNoJump_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("step");
    // The steps point the way that raises the value in their mode, so the same expected numbers
    // serve the three rows.
    QTest::addRow("vertical") << int(SkinDial::Vertical) << QPoint(0, -1);
    QTest::addRow("horizontal") << int(SkinDial::Horizontal) << QPoint(1, 0);
    QTest::addRow("vertical and horizontal") << int(SkinDial::VerticalAndHorizontal) << QPoint(1, 0);
}

void TestSkinDial::fineModifierMidDragMakesNoJump()
{
    QFETCH(int, mode);
    QFETCH(QPoint, step);
    // 1000 values over 200 pixels: 5 a pixel, half a value a pixel when fine.
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setRange(0, 1000);
    dial.setValue(100);
    dial.setDragMode(SkinDial::DragMode(mode));
    dial.setDragSensitivity(200);
    dial.setFineModifier(Qt::ShiftModifier);
    QPoint at(50, 50);
    Mouse(&dial, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Moves a pixel at a time and keeps the place between calls, so the pointer never jumps when
    // the modifier changes; a jump in the value could then come only from the dial.
    const auto move = [&](int pixels, Qt::KeyboardModifiers modifiers) {
        for (int i = 0; i < pixels; ++i) {
            at += step;
            Mouse(&dial, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
        }
    };
    move(10, {});
    QCOMPARE(dial.value(), 150);
    // Shift pressed: the knob goes on from where it is, ten times slower
    // (half a value rounds up, as QStyle rounds a place to a value).
    move(1, Qt::ShiftModifier);
    // 150 and half a value. Applying the fine gearing to the whole 11 pixels since the press would
    // drop the knob to about 106.
    QCOMPARE(dial.value(), 151);
    move(19, Qt::ShiftModifier);
    // Twenty fine pixels add 20 * 0.5 = 10 to 150. The halves have to be carried from move to
    // move: rounding each one up to a whole value would end at 170.
    QCOMPARE(dial.value(), 160);
    // Shift released: on from there, at full speed.
    move(1, {});
    // Five more for one pixel at full speed. Counting the 31 pixels since the press at full speed
    // would leap to 255.
    QCOMPARE(dial.value(), 165);
    move(9, {});
    QCOMPARE(dial.value(), 210);
    Mouse(&dial, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dial.value(), 210);
}

void TestSkinDial::detentHoldsTheCentre_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("expected");
    // From -10 over -50..50, 100 pixels for the range: a value a pixel; the
    // centre holds within 4 pixels of its place.
    QTest::addRow("short of the detent") << 5 << -5;
    // Seven pixels up would be -3, which is 3 pixels from the centre and so held at 0. Five
    // pixels, in the row above, leave 5 to go, still outside the 4.
    QTest::addRow("into the detent") << 7 << 0;
    QTest::addRow("across the centre, held") << 13 << 0;
    // Past the detent the value is -10 + 16 = 6, as if there had been no stop: the travel spent in
    // the detent is not lost.
    QTest::addRow("beyond the detent") << 16 << 6;
}

void TestSkinDial::detentHoldsTheCentre()
{
    QFETCH(int, up);
    QFETCH(int, expected);
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setRange(-50, 50);
    dial.setValue(-10);
    dial.setDragMode(SkinDial::Vertical);
    dial.setDragSensitivity(100);
    dial.setDetentValue(0);
    dial.setDetentPixels(4);
    Mouse(&dial, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    // A pixel at a time, so the drag really passes through the detent instead of leaping over it.
    for (int y = 1; y <= up; ++y)
        Mouse(&dial, QEvent::MouseMove, QPoint(50, 50 - y), Qt::NoButton, Qt::LeftButton);
    // Checked with the button still down and again after the release, since letting go must
    // neither leave the detent nor round to another value.
    QCOMPARE(dial.sliderPosition(), expected);
    Mouse(&dial, QEvent::MouseButtonRelease, QPoint(50, 50 - up), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dial.value(), expected);
}

void TestSkinDial::fingerTurnsTheKnob_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("slide");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("deleted");
    // From 20 over 0..100, 200 pixels for the range.
    QTest::addRow("circular: up and down") << int(SkinDial::Circular) << QPoint(0, -40) << 40 << false;
    // The 2 pixels sideways are the wobble of a finger and must not count: 60 up over 200 pixels
    // is 30 values, from 20 to 50. The horizontal row does the same with 3 pixels down.
    QTest::addRow("vertical") << int(SkinDial::Vertical) << QPoint(2, -60) << 50 << false;
    QTest::addRow("horizontal") << int(SkinDial::Horizontal) << QPoint(40, 3) << 40 << false;
    QTest::addRow("a handler deletes it") << int(SkinDial::Vertical) << QPoint(0, -60) << 0 << true;
}

void TestSkinDial::fingerTurnsTheKnob()
{
    QFETCH(int, mode);
    QFETCH(QPoint, slide);
    QFETCH(int, expected);
    QFETCH(bool, deleted);
    // Static, so the touch device is created once and shared by the rows.
    static QPointingDevice *screen = QTest::createTouchDevice();
    // A QPointer turns null when the dial is deleted, which is how the loop below and the final
    // check learn of it.
    QPointer<SkinDial> dial = new SkinDial;
    dial->resize(Side, Side);
    dial->setRange(0, 100);
    dial->setValue(20);
    dial->setDragMode(SkinDial::DragMode(mode));
    dial->setDragSensitivity(200);
    dial->setTouchDragging(true);
    dial->show();
    QVERIFY(QTest::qWaitForWindowExposed(dial));
    if (deleted)
        connect(dial, &QDial::valueChanged, [&dial] { delete dial.data(); });
    const QPoint start(50, 70);
    SkinDial *target = dial;
    QTest::touchEvent(target, screen).press(0, start, target);
    // Each touch sequence is a temporary that sends its event at the end of its statement, so the
    // condition sees a deletion made by the move just sent and no further touch goes to a deleted
    // dial.
    for (int step = 1; step <= 4 && dial; ++step)
        QTest::touchEvent(target, screen).move(0, start + slide * step / 4, target);
    if (deleted) {
        QVERIFY(!dial);
        return;
    }
    QTest::touchEvent(target, screen).release(0, start + slide, target);
    QCOMPARE(dial->value(), expected);
    QVERIFY(!dial->isSliderDown());
    delete dial.data();
}

void TestSkinDial::resetByDoubleClickAndModifierClick()
{
    SkinDial dial;
    dial.resize(Side, Side);
    dial.setDefaultValue(50);
    dial.setValue(10);
    // Off by default: a double-click is QDial's (a press and a release more).
    QDial plain;
    plain.resize(Side, Side);
    plain.setValue(10);
    for (QWidget *target : {static_cast<QWidget *>(&plain), static_cast<QWidget *>(&dial)}) {
        Mouse(target, QEvent::MouseButtonPress, QPoint(30, 80), Qt::LeftButton, Qt::LeftButton);
        Mouse(target, QEvent::MouseButtonRelease, QPoint(30, 80), Qt::LeftButton, Qt::NoButton);
        Mouse(target, QEvent::MouseButtonDblClick, QPoint(30, 80), Qt::LeftButton, Qt::LeftButton);
        Mouse(target, QEvent::MouseButtonRelease, QPoint(30, 80), Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(dial.value(), plain.value());
    // Equality with the QDial would also hold if both happened to reach 50, so this makes sure the
    // default value was not what the double-click gave.
    QVERIFY(dial.value() != 50);
    dial.setResetOnDoubleClick(true);
    dial.setResetModifier(Qt::ControlModifier);
    dial.setValue(10);
    // Created after the value is put back to 10, so it counts the reset alone. A count of 1 rules
    // out a dial that first turns to the place clicked and then resets.
    QSignalSpy changes(&dial, &QDial::valueChanged);
    Mouse(&dial, QEvent::MouseButtonDblClick, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(dial.value(), 50);
    QCOMPARE(changes.count(), 1);
    dial.setValue(90);
    // This is nine o'clock, where value 19.8 of 99 stands, far from the default. Ending at 50
    // shows that the click reset the knob instead of turning it there, and that the release did
    // not undo it.
    Mouse(&dial, QEvent::MouseButtonPress, QPoint(20, 50), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(&dial, QEvent::MouseButtonRelease, QPoint(20, 50), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    QCOMPARE(dial.value(), 50);
}

void TestSkinDial::screenReadersReadTheBubble()
{
    SkinDial dial;
    dial.setValue(30);
    // Qt keeps the interface and frees it itself, so it is not deleted here. It is fetched once
    // and asked again after each change, so its text has to follow the dial's current state.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&dial);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dial);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("30"));
    dial.setValueBubble(true);
    dial.setBubbleTextFunction(
        [](int value) { return value == 50 ? QStringLiteral("C") : QStringLiteral("L %1").arg(50 - value); });
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("L 20"));
    // Sets the value the way an assistive tool does, through the interface, and then checks that
    // the dial itself has turned.
    accessible->valueInterface()->setCurrentValue(50);
    QCOMPARE(dial.value(), 50);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("C"));
}

void TestSkinDial::handlersMayDeleteTheDial_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("gesture");
    for (const int mode : {int(SkinDial::Circular), int(SkinDial::Vertical), int(SkinDial::Horizontal),
                           int(SkinDial::VerticalAndHorizontal)}) {
        // Not sliderMoved: Qt's setSliderPosition, which emits it, goes on to use the slider.
        for (const char *signal : {"valueChanged", "sliderPressed", "sliderReleased"}) {
            const char *names[] = {"circular", "vertical", "horizontal", "vertical and horizontal"};
            // The mode serves as the index into the names, so the four modes must keep the values
            // 0 to 3 in the order of that list; a new mode needs a name added.
            QTest::addRow("%s, %s", names[mode], signal) << mode << signal << "drag";
        }
    }
    QTest::addRow("reset by a click") << int(SkinDial::Circular) << "valueChanged"
                                      << "reset";
    QTest::addRow("bubble text") << int(SkinDial::Vertical) << "bubbleText"
                                 << "drag";
}

void TestSkinDial::handlersMayDeleteTheDial()
{
    QFETCH(int, mode);
    QFETCH(QString, signal);
    QFETCH(QString, gesture);
    QPointer<SkinDial> dial = new SkinDial;
    dial->resize(Side, Side);
    dial->setDragMode(SkinDial::DragMode(mode));
    dial->setDragSensitivity(50);
    dial->setResetModifier(Qt::ControlModifier);
    // Has to differ from the starting value of 0: a reset that changes nothing would emit no
    // valueChanged, and the dial would outlive the test.
    dial->setDefaultValue(70);
    // Holds the QPointer by reference, so deleting through it also clears the pointer the test
    // checks. A second call would delete null, which does nothing.
    const auto destroy = [&dial] { delete dial.data(); };
    if (signal == "valueChanged")
        connect(dial, &QDial::valueChanged, destroy);
    else if (signal == "sliderPressed")
        connect(dial, &QDial::sliderPressed, destroy);
    else if (signal == "sliderReleased")
        connect(dial, &QDial::sliderReleased, destroy);
    else {
        dial->setValueBubble(true);
        // The dial is deleted while it is asking for its text. After destroy() the function uses
        // nothing it captured and just returns a literal, because its own storage may have gone
        // with the dial.
        dial->setBubbleTextFunction([destroy](int) {
            destroy();
            return QStringLiteral("gone");
        });
    }
    // A plain copy for the calls below, which is used only while the QPointer still shows the dial
    // alive.
    SkinDial *target = dial;
    const Qt::KeyboardModifiers modifiers = gesture == "reset" ? Qt::ControlModifier : Qt::NoModifier;
    Mouse(target, QEvent::MouseButtonPress, QPoint(20, 50), Qt::LeftButton, Qt::LeftButton, modifiers);
    // At a sensitivity of 50, a step of 10 pixels right and 10 up is a fifth of the range or more
    // in the linear modes, so the first move already changes the value. The loop stops as soon as
    // a handler has deleted the dial.
    for (int step = 1; step <= 4 && dial; ++step)
        Mouse(target, QEvent::MouseMove, QPoint(20 + 10 * step, 50 - 10 * step), Qt::NoButton, Qt::LeftButton);
    if (dial)
        Mouse(target, QEvent::MouseButtonRelease, QPoint(60, 10), Qt::LeftButton, Qt::NoButton);
    // A dial still alive means the chosen signal or text function never ran, and the row would
    // have proved nothing.
    QVERIFY(!dial);
}

int main(int argc, char **argv)
{
    // Comes before the test object, since widgets need an application and Ratio asks it for the
    // scale; it is also destroyed after the test.
    QApplication application(argc, argv);
    TestSkinDial test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skindial.moc"
