// SkinSlider, the QSlider drawn with pictures, side by side with QSlider: the
// same values for every key and wheel road, the same pixels without
// pictures, the handle picture grabbed where it is drawn, the state pictures
// under real hover, press, focus and disable, and skins shared as values.

#include "SkinSlider.h"
#include "SliderSkin.h"
#include "SvgPicture.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTemporaryDir>
#include <QBuffer>
#include <QtTest>

using namespace Tessamar;

namespace {
// The state colours all differ, so one pixel read from a grab tells which picture was drawn. Two
// equal colours would let a test pass on the wrong picture.
const QColor HandleColour(200, 0, 0);
const QColor HoverColour(0, 200, 0);
const QColor PressedColour(0, 0, 200);
const QColor DisabledColour(90, 90, 90);
const QColor FocusedColour(200, 200, 0);
const QColor GrooveColour(40, 160, 220);

// The picture is opaque and one flat colour, so any pixel of it can be compared exactly, wherever
// in the picture it lies.
QImage Solid(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // QImage leaves the pixels of a new image uninitialised, so the fill has to come before any
    // use.
    image.fill(colour);
    return image;
}

// A skin with a 20 x 12 handle and a 200 x 6 groove, each state its colour.
SliderSkin TestSkin()
{
    SliderSkin skin;
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Solid(QSize(20, 12), HandleColour));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Hovered, Solid(QSize(20, 12), HoverColour));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Pressed, Solid(QSize(20, 12), PressedColour));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Disabled, Solid(QSize(20, 12), DisabledColour));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Focused, Solid(QSize(20, 12), FocusedColour));
    // The groove gets a Normal picture only. Its 200 pixels equal the length most tests give the
    // slider, so it covers the slider from end to end.
    skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Solid(QSize(200, 6), GrooveColour));
    return skin;
}

// The two sliders in one shown window, set alike.
struct SideBySide {
    // Window stands first because members are built in order and the two sliders take it as their
    // parent. It owns them: its destructor deletes whichever slider is still alive, so the raw
    // pointers need no delete.
    QWidget Window;
    QSlider *Plain = new QSlider(&Window);
    SkinSlider *Skinned = new SkinSlider(&Window);
    explicit SideBySide(Qt::Orientation orientation)
    {
        // The cast gives both entries the type QSlider *, without which the braced list has no
        // common type to loop over.
        for (QSlider *slider : {Plain, static_cast<QSlider *>(Skinned)}) {
            slider->setOrientation(orientation);
            slider->setRange(0, 100);
            slider->setPageStep(10);
            // Tests count on these numbers: from 50, one page step of 10 gives 60, and a handle 20
            // long on a slider 200 long starts at 90.
            slider->setValue(50);
        }
        // The long side is 200 and the short side 30. Horizontally the sliders cover x from 10 to
        // 209 and from 250 to 449, so they do not overlap and both fit in the 500 x 230 window.
        const QSize size = orientation == Qt::Horizontal ? QSize(200, 30) : QSize(30, 200);
        Plain->setGeometry(QRect(QPoint(10, 10), size));
        Skinned->setGeometry(QRect(QPoint(250, 10), size));
        Window.resize(500, 230);
    }
    bool Show()
    {
        // Gives false when the window is not exposed in time. Callers wrap it in QVERIFY, so a
        // test stops there and does not send input to a window that is not up.
        Window.show();
        return QTest::qWaitForWindowExposed(&Window);
    }
};

// Paints the widget afresh into a picture through grab(), so no window on screen is needed. The
// point is used as a pixel of that picture, which matches the widget's coordinates at a device
// pixel ratio of 1.
QColor ColourAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test itself: it fills the table of rows for the slot of the same name, which then runs
// once per row on a fresh fixture of its own.
class TestSkinSlider : public QObject
{
    Q_OBJECT

private slots:
    void svgTakesItsDeclaredSize_data();
    void svgTakesItsDeclaredSize();
    void skinNamedByPath_data();
    void skinNamedByPath();
    void tabbingOntoTheSliderIsSeen_data();
    void tabbingOntoTheSliderIsSeen();
    void focusFrameFollowsItsLook_data();
    void focusFrameFollowsItsLook();
    void drawsAsQSliderWithoutPictures_data();
    void drawsAsQSliderWithoutPictures();
    void sizeHintsAsQSliderWithoutPictures();
    void keysAndWheelAsQSlider_data();
    void keysAndWheelAsQSlider();
    void handleStandsWhereQSliderPutsIt_data();
    void handleStandsWhereQSliderPutsIt();
    void tickMarksFollowTheHandle();
    void movedHandleRedrawsOnlyWhereItWasAndIs_data();
    void movedHandleRedrawsOnlyWhereItWasAndIs();
    void dragKeepsGrabPointWithoutTracking();
    void pressAnywhereOnHandleDrags();
    void pressOnGroovePages();
    void slotsAndInvokable();
    void handlerMayDeleteTheSlider_data();
    void handlerMayDeleteTheSlider();
    void statePicturesShow();
    void skinsAreSharedValues();
    void skinFromFolder();
    void skinFromFolderRefuses_data();
    void skinFromFolderRefuses();
};

// The enum goes through a test table column, and QFETCH reads it back by its type, so it has to be
// declared as a metatype. That declaration must stand outside any namespace or function.
enum class PathRoad { Property, StyleSheet };
Q_DECLARE_METATYPE(PathRoad)

void TestSkinSlider::svgTakesItsDeclaredSize_data()
{
    // Width and height are the attribute texts as they go into the SVG. An empty text means that
    // the attribute is left out altogether.
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("expected"); // empty: refused
    // Over a view box of 30.7 x 6.1: its own size, unless the file declares one.
    QTest::addRow("pixels") << "116px"
                            << "23px" << QSize(116, 23);
    QTest::addRow("no unit is pixels") << "116"
                                       << "23" << QSize(116, 23);
    // Lengths are taken at 96 pixels an inch: 30.7 mm x 96 / 25.4 is 116.03, rounded to 116, and
    // 6.1 mm gives 23.06, rounded to 23.
    QTest::addRow("millimetres") << "30.7mm"
                                 << "6.1mm" << QSize(116, 23);
    // 2.54 cm is one inch, so 96 pixels, and 0.635 cm is a quarter of it, so 24. The inch, point
    // and pica rows come to the same size by way of 72 points or 6 picas to the inch.
    QTest::addRow("centimetres") << "2.54cm"
                                 << "0.635cm" << QSize(96, 24);
    QTest::addRow("inches") << "1in"
                            << "0.25in" << QSize(96, 24);
    QTest::addRow("points") << "72pt"
                            << "18pt" << QSize(96, 24);
    QTest::addRow("picas") << "6pc"
                           << "1.5pc" << QSize(96, 24);
    // A percentage gives no size of its own, so the view box counts, rounded to whole pixels: 30.7
    // to 31 and 6.1 to 6.
    QTest::addRow("percent: the view box") << "100%"
                                           << "100%" << QSize(31, 6);
    // One side alone is not enough: the declared 116 is dropped and both sides come from the view
    // box.
    QTest::addRow("only a width: the view box") << "116px"
                                                << "" << QSize(31, 6);
    QTest::addRow("none: the view box") << ""
                                        << "" << QSize(31, 6);
    // QSize() is empty, which the test reads as a file that setSvg() has to refuse.
    QTest::addRow("beyond the limit") << "100000px"
                                      << "23px" << QSize();
}

// Builds an SVG with the row's attributes, gives it to a skin as the groove, and follows the size
// from the skin to the slider's size hint.
void TestSkinSlider::svgTakesItsDeclaredSize()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, expected);
    if (!TSvgPicture::Available())
        QSKIP("built without Qt SVG");
    QString sizes;
    // The attribute is added only when the row has a text for it, because width='' would be a
    // different case from no width at all.
    if (!width.isEmpty())
        sizes += QStringLiteral(" width='%1'").arg(width);
    if (!height.isEmpty())
        sizes += QStringLiteral(" height='%1'").arg(height);
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30.7 6.1'%1>"
                                          "<rect width='30.7' height='6.1' fill='#2080c0'/></svg>")
                               .arg(sizes)
                               .toUtf8();
    SliderSkin skin;
    // One comparison covers both outcomes: setSvg() must return true for a row with a size and
    // false for a row without one.
    QCOMPARE(skin.setSvg(SliderSkin::Groove, svg), !expected.isEmpty());
    if (expected.isEmpty())
        return;
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Horizontal), expected);
    // The picture is given as it lies on a horizontal slider, so a vertical one has its sides
    // swapped: 116 x 23 becomes 23 x 116.
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Vertical), expected.transposed());
    SkinSlider slider(Qt::Horizontal);
    slider.setSkin(skin);
    QCOMPARE(slider.sizeHint().width(), expected.width());
    // The component slider keeps sizing its pictures by the view box.
    QCOMPARE(TSvgPicture(svg).NaturalSize(), QSize(31, 6));
}

void TestSkinSlider::skinNamedByPath_data()
{
    QTest::addColumn<PathRoad>("road");
    QTest::addRow("the property") << PathRoad::Property;
    QTest::addRow("a style sheet") << PathRoad::StyleSheet;
}

// Sets the skinPath property by the row's road, first to a good folder on two sliders, then to a
// missing folder on one of them. The first slider must keep the skin it had.
void TestSkinSlider::skinNamedByPath()
{
    QFETCH(PathRoad, road);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(Solid(QSize(20, 12), HandleColour).save(dir.filePath(QStringLiteral("handle.png"))));
    QVERIFY(Solid(QSize(200, 6), GrooveColour).save(dir.filePath(QStringLiteral("groove.png"))));
    auto name = [road](SkinSlider &slider, const QString &path) {
        if (road == PathRoad::Property) {
            // Setting by name goes through the meta-object, so the test also fails if skinPath is
            // no longer a declared property.
            slider.setProperty("skinPath", path);
        } else {
            // A style sheet selector writes the namespace separator :: as two hyphens, so this
            // names the class Tessamar::SkinSlider.
            slider.setStyleSheet(QStringLiteral("Tessamar--SkinSlider { qproperty-skinPath: \"%1\"; }").arg(path));
            // A qproperty- value is applied when the widget is polished, which normally waits
            // until it is shown. These sliders are never shown, so polishing is asked for here.
            slider.ensurePolished();
        }
    };
    SkinSlider first(Qt::Horizontal);
    SkinSlider second(Qt::Horizontal);
    name(first, folder.path());
    // The same folder with a slash at its end: another spelling must still give a skin equal to
    // the first slider's.
    name(second, folder.path() + QStringLiteral("/"));
    QCOMPARE(first.skinPath(), folder.path());
    QCOMPARE(first.skinError(), QString());
    QCOMPARE(first.handleRect().size(), QSize(20, 12));
    // Read once, shared by both.
    QVERIFY(first.skin() == second.skin());
    // A path that gives no skin leaves the slider's skin, says why, and warns.
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // The expectation has to be set before the call that warns. Qt Test also fails the test if the
    // message never comes, so this line checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^SkinSlider: no skin from .*missing: .*is no folder$")));
    name(first, missing);
    // The path reads back as it was set although no skin came of it; only the skin stays the old
    // one.
    QCOMPARE(first.skinPath(), missing);
    QVERIFY2(first.skinError().endsWith(QLatin1String("is no folder")), qPrintable(first.skinError()));
    QVERIFY(first.skin() == second.skin());
}

namespace {
// A shown window with a button, then a skinned slider that Tab reaches from
// it; the skin with or without a focus picture.
struct TabWindow {
    // The member order matters twice. The window must exist before its children, and the button
    // must be made before the slider, because Tab follows the order in which the children were
    // created.
    QWidget window;
    QPushButton *before = new QPushButton(QStringLiteral("before"), &window);
    SkinSlider *slider = new SkinSlider(Qt::Horizontal, &window);

    explicit TabWindow(bool focusPicture)
    {
        before->setGeometry(0, 0, 80, 24);
        SliderSkin skin = TestSkin();
        // A null image takes the Focused picture out of the skin again, so the slider has to show
        // its focus in another way.
        if (!focusPicture)
            skin.setPicture(SliderSkin::Handle, SliderSkin::Focused, QImage());
        slider->setSkin(skin);
        // The slider is just as high as the handle, 12 pixels, and lies clear of the button, which
        // ends above y = 24.
        slider->setGeometry(0, 40, 200, 12);
        window.resize(220, 60);
        window.show();
    }
};
} // namespace

void TestSkinSlider::tabbingOntoTheSliderIsSeen_data()
{
    QTest::addColumn<bool>("focusPicture");
    // Without a focus picture the style's focus frame shows over the handle.
    QTest::addRow("no focus picture") << false;
    QTest::addRow("a focus picture") << true;
}

// Grabs the slider before and after a Tab key and compares the two pixel by pixel.
void TestSkinSlider::tabbingOntoTheSliderIsSeen()
{
    QFETCH(bool, focusPicture);
    TabWindow tabbing(focusPicture);
    // The names bind to the members of TabWindow by position. A member added or moved there has to
    // be matched here and in the other test that unpacks it.
    auto &[window, before, slider] = tabbing;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The focus is put on the button first, so that the first grab shows the slider without it and
    // Tab has a place to start from.
    before->setFocus();
    // Format_RGB32 has no alpha, so both grabs are compared by colour alone.
    const QImage unfocused = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The focus comes by a real key and not by setFocus(), because a style may show its focus
    // frame only when the keyboard brought the focus.
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(slider->hasFocus());
    const QImage focused = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect handle = slider->handleRect();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            // Only the handle changes.
            QVERIFY2(handle.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changed;
            // With a focus picture, a changed pixel must be exactly its colour. A style frame
            // drawn on top of the picture would fail here.
            if (focusPicture)
                QCOMPARE(focused.pixelColor(x, y), FocusedColour);
        }
    }
    // Without this count the loop would also pass when focusing changed nothing at all.
    QVERIFY(changed > 0);
}

void TestSkinSlider::focusFrameFollowsItsLook_data()
{
    // What changes between two paints of the focused slider.
    QTest::addColumn<QString>("change");
    QTest::addRow("nothing") << QStringLiteral("nothing");
    QTest::addRow("the palette") << QStringLiteral("palette");
    QTest::addRow("the style") << QStringLiteral("style");
    QTest::addRow("the direction") << QStringLiteral("direction");
    QTest::addRow("disabled") << QStringLiteral("disabled");
}

// The focused handle is drawn as one kept picture (the handle with the
// style's focus frame over it): after any change of what the frame is drawn
// from, it shows what the style draws over the handle now.
void TestSkinSlider::focusFrameFollowsItsLook()
{
    QFETCH(QString, change);
    // No focus picture, so the focused handle gets the style's frame, which is what this test is
    // about.
    TabWindow tabbing(false);
    auto &[window, before, slider] = tabbing;
    // A value away from the middle, so that turning the direction round puts the handle in another
    // place.
    slider->setValue(40);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(slider->hasFocus());
    // This first paint lets the slider make its kept picture. Without it the change below would
    // have nothing outdated to show up.
    const QImage first = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Made for every row but used by one. It may be null if the style is not available, which is
    // checked only where it is needed.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    if (change == QLatin1String("palette")) {
        QPalette palette = slider->palette();
        // Both colours change because the frame may depend on either: the option built below
        // carries the palette, and its background is the Window colour.
        palette.setColor(QPalette::Highlight, QColor(220, 20, 60));
        palette.setColor(QPalette::Window, QColor(10, 90, 10));
        slider->setPalette(palette);
    } else if (change == QLatin1String("style")) {
        QVERIFY(windows);
        slider->setStyle(windows.get());
    } else if (change == QLatin1String("direction")) {
        slider->setLayoutDirection(Qt::RightToLeft);
    } else if (change == QLatin1String("disabled")) {
        before->setEnabled(false);             // the focus stays on the slider, which goes
        slider->setAttribute(Qt::WA_Disabled); // disabled without giving it up
    }
    const QImage focused = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The same slider without the frame, and the style's frame drawn over
    // its handle as the slider would have the style draw it.
    QStyleOptionFocusRect focus;
    // initFrom() copies the widget's present state, direction and palette, so it has to run while
    // the slider still has the focus and after the row's change has been made.
    focus.initFrom(slider);
    focus.rect = slider->handleRect();
    focus.backgroundColor = slider->palette().color(QPalette::Window);
    // With NoFocus the slider cannot be given the focus again. The policy alone does not take away
    // the focus it has, so the button is enabled once more and asked to take it.
    slider->setFocusPolicy(Qt::NoFocus);
    before->setEnabled(true);
    before->setFocus();
    QVERIFY(!slider->hasFocus());
    // Still painted with the row's palette, style, direction or disabled state; only the focus is
    // gone. The frame is then drawn on this image by the style itself.
    QImage expected = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        slider->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, slider);
    }
    QCOMPARE(focused.size(), expected.size());
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor shown = focused.pixelColor(x, y);
            const QColor drawn = expected.pixelColor(x, y);
            // Blending the frame into the picture first may round a channel
            // the other way.
            const int off = std::max({std::abs(shown.red() - drawn.red()), std::abs(shown.green() - drawn.green()),
                                      std::abs(shown.blue() - drawn.blue())});
            QVERIFY2(off <= 1,
                     qPrintable(QStringLiteral("%1,%2: %3 for %4").arg(x).arg(y).arg(shown.name(), drawn.name())));
        }
    }
    // Shows that the change reached the screen. For the palette, the style and the disabled state,
    // a picture equal to the first one would mean that the old kept picture was drawn again.
    if (change != QLatin1String("nothing") && change != QLatin1String("direction"))
        QVERIFY(focused != first);
    // setStyle() does not take ownership. The style is declared after the window and so destroyed
    // before it, and the slider must have let go of it by then.
    slider->setStyle(nullptr);
}

void TestSkinSlider::drawsAsQSliderWithoutPictures_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSlider::TickPosition>("ticks");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Two choices in each of four loops make 16 rows, and the row's name spells out all four, so a
    // failure tells the exact case.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const QSlider::TickPosition ticks : {QSlider::NoTicks, QSlider::TicksBothSides}) {
            for (const bool enabled : {true, false}) {
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    QTest::addRow("%s, %s, %s, %s", orientation == Qt::Horizontal ? "horizontal" : "vertical",
                                  ticks == QSlider::NoTicks ? "no ticks" : "ticks", enabled ? "enabled" : "disabled",
                                  direction == Qt::LeftToRight ? "ltr" : "rtl")
                        << orientation << ticks << enabled << direction;
                }
            }
        }
    }
}

// Neither slider has a skin here. Both get the same settings and are grabbed on their own, so
// their different places in the window do not matter and the images must be identical.
void TestSkinSlider::drawsAsQSliderWithoutPictures()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSlider::TickPosition, ticks);
    QFETCH(bool, enabled);
    QFETCH(Qt::LayoutDirection, direction);
    SideBySide pair(orientation);
    for (QSlider *slider : {pair.Plain, static_cast<QSlider *>(pair.Skinned)}) {
        slider->setTickPosition(ticks);
        slider->setTickInterval(10);
        slider->setEnabled(enabled);
        slider->setLayoutDirection(direction);
    }
    QVERIFY(pair.Show());
    QCOMPARE(pair.Skinned->grab().toImage(), pair.Plain->grab().toImage());
}

// Size hints, size policy and focus policy together decide how a layout and the Tab key treat a
// widget, so equal ones let the skinned slider stand in for a QSlider.
void TestSkinSlider::sizeHintsAsQSliderWithoutPictures()
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QSlider plain(orientation);
        SkinSlider skinned(orientation);
        QCOMPARE(skinned.sizeHint(), plain.sizeHint());
        QCOMPARE(skinned.minimumSizeHint(), plain.minimumSizeHint());
        QCOMPARE(skinned.sizePolicy(), plain.sizePolicy());
        QCOMPARE(skinned.focusPolicy(), plain.focusPolicy());
    }
}

enum class Input { Up, Right, PageUp, End, WheelUp, WheelDown };
Q_DECLARE_METATYPE(Input)

void TestSkinSlider::keysAndWheelAsQSlider_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("invertedAppearance");
    QTest::addColumn<bool>("invertedControls");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Input>("input");
    const std::pair<Input, const char *> inputs[] = {
        {Input::Up, "Up"},   {Input::Right, "Right"},      {Input::PageUp, "PageUp"},
        {Input::End, "End"}, {Input::WheelUp, "wheel up"}, {Input::WheelDown, "wheel down"}};
    // Four two-way choices times six inputs make 96 rows. The inverted settings and the direction
    // can each turn round what a key or the wheel does, so they are crossed and not tested one by
    // one.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const bool appearance : {false, true}) {
            for (const bool controls : {false, true}) {
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    for (const auto &[input, name] : inputs) {
                        QTest::addRow("%s%s%s, %s, %s", orientation == Qt::Horizontal ? "horizontal" : "vertical",
                                      appearance ? ", inverted appearance" : "", controls ? ", inverted controls" : "",
                                      direction == Qt::LeftToRight ? "ltr" : "rtl", name)
                            << orientation << appearance << controls << direction << input;
                    }
                }
            }
        }
    }
}

// Sends the same input to both sliders and compares the outcomes with each other, not with written
// numbers, so settings such as the lines scrolled per wheel notch cannot break it.
void TestSkinSlider::keysAndWheelAsQSlider()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, invertedAppearance);
    QFETCH(bool, invertedControls);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Input, input);
    SideBySide pair(orientation);
    // Only this slider gets pictures: they must change how it looks, not how it answers input.
    pair.Skinned->setSkin(TestSkin());
    QVERIFY(pair.Show());
    for (QSlider *slider : {pair.Plain, static_cast<QSlider *>(pair.Skinned)}) {
        slider->setInvertedAppearance(invertedAppearance);
        slider->setInvertedControls(invertedControls);
        slider->setLayoutDirection(direction);
        // Made after the settings, so it counts only what the input brings about.
        QSignalSpy changes(slider, &QSlider::valueChanged);
        switch (input) {
        case Input::Up: QTest::keyClick(slider, Qt::Key_Up); break;
        case Input::Right: QTest::keyClick(slider, Qt::Key_Right); break;
        case Input::PageUp: QTest::keyClick(slider, Qt::Key_PageUp); break;
        case Input::End: QTest::keyClick(slider, Qt::Key_End); break;
        case Input::WheelUp:
        case Input::WheelDown: {
            const QPointF at(slider->rect().center());
            // An angle of 120 is one notch of a common mouse wheel, the sign giving the direction.
            // The event goes straight to the slider, with its centre as the pointer's place.
            QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, input == Input::WheelUp ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
            break;
        }
        }
        // The spy ends with each turn of the loop, so its count is left on the slider as a dynamic
        // property for the comparison below.
        slider->setProperty("changes", static_cast<int>(changes.size()));
    }
    QCOMPARE(pair.Skinned->value(), pair.Plain->value());
    // Equal values are not enough: a slider that signalled the same change twice would be caught
    // only here.
    QCOMPARE(pair.Skinned->property("changes"), pair.Plain->property("changes"));
}

void TestSkinSlider::handleStandsWhereQSliderPutsIt_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("invertedAppearance");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("value");
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const bool inverted : {false, true}) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                // The two ends and one value off the middle. At 50 an inverted slider would have
                // its handle in the same place, and a wrong direction would not show.
                for (const int value : {0, 37, 100}) {
                    QTest::addRow("%s%s, %s, %d", orientation == Qt::Horizontal ? "horizontal" : "vertical",
                                  inverted ? ", inverted" : "", direction == Qt::LeftToRight ? "ltr" : "rtl", value)
                        << orientation << inverted << direction << value;
                }
            }
        }
    }
}

// Works the handle's place out anew with QStyle and compares it with handleRect(), then checks by
// colour that the handle and the groove are painted there.
void TestSkinSlider::handleStandsWhereQSliderPutsIt()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, invertedAppearance);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, value);
    SkinSlider slider(orientation);
    slider.setSkin(TestSkin());
    slider.setRange(0, 100);
    slider.setValue(value);
    slider.setInvertedAppearance(invertedAppearance);
    slider.setLayoutDirection(direction);
    slider.resize(orientation == Qt::Horizontal ? QSize(200, 30) : QSize(30, 200));
    const QRect handle = slider.handleRect();
    const bool horizontal = orientation == Qt::Horizontal;
    // Given for a horizontal slider: 20 along, 12 across, whatever the orientation.
    QCOMPARE(handle.size(), horizontal ? QSize(20, 12) : QSize(12, 20));
    // The room is the length less the handle; QSlider's own rule of
    // direction: a vertical slider has its maximum at the top unless inverted.
    const bool upsideDown = horizontal ? invertedAppearance != (direction == Qt::RightToLeft) : !invertedAppearance;
    // Of the 200 pixels, 180 are left for the 20 pixel handle to travel. The value 37 falls on
    // 66.6 and gives 67; upside down it is 63 from the other end and gives 113.
    const int expected = QStyle::sliderPositionFromValue(0, 100, value, 180, upsideDown);
    QCOMPARE(horizontal ? handle.x() : handle.y(), expected);
    // Centred across the slider, on the groove.
    QCOMPARE(horizontal ? handle.center().y() : handle.center().x(),
             horizontal ? slider.grooveRect().center().y() : slider.grooveRect().center().x());
    // What the screen shows there is the handle picture.
    QCOMPARE(ColourAt(&slider, handle.center()), HandleColour);
    // Reads the groove near the end that the handle is not at. With the handle starting at 113 the
    // point is 5; with it at 67, covering 67 to 86, the point is 195. The 15 is the middle of the
    // slider's 30 pixels across.
    QCOMPARE(
        ColourAt(&slider, horizontal ? QPoint(expected > 100 ? 5 : 195, 15) : QPoint(15, expected > 100 ? 5 : 195)),
        GrooveColour);
}

void TestSkinSlider::tickMarksFollowTheHandle()
{
    SkinSlider slider(Qt::Horizontal);
    slider.setSkin(TestSkin());
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setTickInterval(50);
    slider.resize(200, 30);
    // The marks stand in the bottom rows, away from the band of pictures.
    const QImage shot = slider.grab().toImage();
    // The bottom left corner serves as the background colour; the marks are looked for two rows
    // higher, where any other colour counts as a mark.
    const QColor background = shot.pixelColor(1, shot.height() - 1);
    QList<int> marks;
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, shot.height() - 3) != background)
            marks << x;
    }
    // A mark has to be a single pixel wide to be counted once. The loop below also relies on there
    // being three entries.
    QCOMPARE(marks.size(), 3);
    // If the handle reached into the scanned row, its own pixels would have been counted as marks.
    QVERIFY(slider.handleRect().bottom() < shot.height() - 3);
    // Under the handle's centre at 0, 50 and 100, within the rounding of a half.
    for (int i = 0; i < 3; ++i) {
        slider.setValue(50 * i);
        QVERIFY2(std::abs(marks[i] - slider.handleRect().center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(marks[i]).arg(slider.handleRect().center().x())));
    }
}

namespace {
// The regions of the paint events a widget gets.
class PaintedRegions : public QObject
{
public:
    // The filter sees the events before the widget does. Qt drops it from the widget by itself
    // when this object is destroyed, so nothing has to be removed.
    explicit PaintedRegions(QWidget *widget) { widget->installEventFilter(this); }
    // Grows with every paint event since the filter was installed and is never cleared, so a test
    // makes a new object for each thing it measures.
    QRegion All;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            All += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget. With true it would not be painted at all.
        return false;
    }
};
} // namespace

void TestSkinSlider::movedHandleRedrawsOnlyWhereItWasAndIs_data()
{
    QTest::addColumn<bool>("dragged");
    QTest::newRow("value set") << false;
    QTest::newRow("dragged") << true;
}

// Records which region the slider repaints for one move of its handle, then checks that so small a
// repaint still leaves the right picture on the screen.
void TestSkinSlider::movedHandleRedrawsOnlyWhereItWasAndIs()
{
    QFETCH(bool, dragged);
    QWidget window;
    window.resize(240, 50);
    auto *slider = new SkinSlider(Qt::Horizontal, &window);
    slider->setGeometry(20, 10, 200, 30);
    slider->setSkin(TestSkin());
    slider->setValue(20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint held = slider->handleRect().center();
    // The press and a first move come before the recording, so what a press changes is painted
    // already and only the further move is measured.
    if (dragged) {
        QTest::mousePress(slider, Qt::LeftButton, {}, held);
        QTest::mouseMove(slider, held + QPoint(20, 0));
    }
    // Lets the paints that are still waiting go through. Otherwise they would be recorded below as
    // part of the move.
    QCoreApplication::processEvents();
    // Taken after the first move, so it is the place the measured move starts from.
    const QRect before = slider->handleRect();
    PaintedRegions painted(slider);
    if (dragged)
        QTest::mouseMove(slider, held + QPoint(70, 0));
    else
        slider->setValue(60);
    // A repaint is asked for and comes later from the event loop, which this macro keeps running
    // until a paint has been seen.
    QTRY_VERIFY(!painted.All.isEmpty());
    QVERIFY(slider->handleRect() != before);
    // Only the band from the old place to the new one is drawn again.
    QCOMPARE(painted.All - QRegion(before.united(slider->handleRect())), QRegion());
    // Guards the check above from being empty of meaning: part of the slider must really have been
    // left alone.
    QVERIFY(!(QRegion(slider->rect()) - painted.All).isEmpty());
    // What the window shows is what a full paint of it draws.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // grab() paints the whole window anew, while the screen still holds what the partial repaint
    // left. A trace of the handle at its old place would make the two differ.
    const QImage full = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, full);
    // Lets the button up, so that it is not still held when the next row or test begins.
    if (dragged)
        QTest::mouseRelease(slider, Qt::LeftButton, {}, held + QPoint(70, 0));
}

// Follows one drag without tracking: the handle and sliderPosition() move at once, while value()
// and valueChanged wait for the release.
void TestSkinSlider::dragKeepsGrabPointWithoutTracking()
{
    SideBySide pair(Qt::Horizontal);
    SkinSlider *slider = pair.Skinned;
    slider->setSkin(TestSkin());
    // At 0 the handle starts at the left end, so its left edge later equals the distance the
    // pointer has moved.
    slider->setValue(0);
    slider->setTracking(false);
    QVERIFY(pair.Show());
    QSignalSpy changes(slider, &QSlider::valueChanged);
    QSignalSpy moves(slider, &QSlider::sliderMoved);
    // Grabbed 3 pixels from its left end, the handle keeps that point under the pointer.
    const QPoint grab = slider->handleRect().topLeft() + QPoint(3, 6);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, grab);
    QVERIFY(slider->isSliderDown());
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(slider, grab + QPoint(10 * step, 0));
    // The pointer went 50 pixels and so did the handle. Centring it on the pointer would have
    // given another edge.
    QCOMPARE(slider->handleRect().left(), 50);
    // 50 of 180 pixels is 27.8 of 100, so 28, and 28 in turn is drawn at pixel 50, which is why
    // the check above can be exact.
    const int expected = QStyle::sliderValueFromPosition(0, 100, 50, 180, false);
    QCOMPARE(slider->sliderPosition(), expected);
    QVERIFY(changes.isEmpty());
    // The five steps give 6, 11, 17, 22 and 28. They all differ, so each of them is told once.
    QCOMPARE(moves.size(), 5);
    // Released where the last move ended, so the release only hands over the position and does not
    // move it further.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, grab + QPoint(50, 0));
    QVERIFY(!slider->isSliderDown());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().front().toInt(), expected);
    QCOMPARE(slider->value(), expected);
}

// A press on the handle must take hold of it without moving it, even at its corners.
void TestSkinSlider::pressAnywhereOnHandleDrags()
{
    SideBySide pair(Qt::Horizontal);
    SkinSlider *slider = pair.Skinned;
    slider->setSkin(TestSkin());
    QVERIFY(pair.Show());
    const QRect handle = slider->handleRect();
    // QRect counts its right and bottom edges as inside, so bottomRight() is the last pixel of the
    // handle and not one beyond it.
    for (const QPoint point : {handle.topLeft(), handle.bottomRight(), handle.center()}) {
        QSignalSpy changes(slider, &QSlider::valueChanged);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY(slider->isSliderDown());
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY(changes.isEmpty());
        QCOMPARE(slider->value(), 50);
    }
}

void TestSkinSlider::pressOnGroovePages()
{
    SideBySide pair(Qt::Horizontal);
    SkinSlider *slider = pair.Skinned;
    slider->setSkin(TestSkin());
    QVERIFY(pair.Show());
    QSignalSpy actions(slider, &QSlider::actionTriggered);
    // The press itself pages once; holding it would repeat, the release stops it.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 15));
    // At 50 the handle covers x from 90 to 109. The press at 190 lies past it, so the slider goes
    // one page up, from 50 to 60.
    QCOMPARE(slider->value(), 60);
    // Pressing the groove must not take hold of the handle, or the next mouse move would drag it.
    QVERIFY(!slider->isSliderDown());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 15));
    // Longer than the half second that QAbstractSlider waits by default before it repeats an
    // action, so a repeat that the release failed to stop would show in the value.
    QTest::qWait(700);
    QCOMPARE(slider->value(), 60);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.front().front().toInt(), int(QAbstractSlider::SliderPageStepAdd));
    // The same press on QSlider does the same.
    QTest::mousePress(pair.Plain, Qt::LeftButton, Qt::NoModifier, QPoint(190, 15));
    QTest::mouseRelease(pair.Plain, Qt::LeftButton, Qt::NoModifier, QPoint(190, 15));
    QCOMPARE(pair.Plain->value(), 60);
}

void TestSkinSlider::slotsAndInvokable()
{
    QSpinBox spin;
    spin.setRange(0, 100);
    SkinSlider slider;
    slider.setSkin(TestSkin());
    slider.setRange(0, 100);
    // SIGNAL and SLOT are matched by name at run time and not by the compiler, so the returned
    // connection has to be checked.
    QVERIFY(QObject::connect(&spin, SIGNAL(valueChanged(int)), &slider, SLOT(setValue(int))));
    spin.setValue(30);
    QCOMPARE(slider.value(), 30);
    QVERIFY(QMetaObject::invokeMethod(&slider, "setValue", Q_ARG(int, 42)));
    QCOMPARE(slider.value(), 42);
    QSlider *asQSlider = &slider;
    // Called through the base class, as code that knows only QSlider would. The single step is 1
    // by default, so 42 becomes 43.
    asQSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(slider.value(), 43);
    // setProperty() returns true only for a declared property that takes the value. An undeclared
    // name would be stored as a dynamic property and give false.
    QVERIFY(slider.setProperty("handlePixmap", QPixmap::fromImage(Solid(QSize(10, 10), Qt::black))));
    QCOMPARE(slider.handlePixmap().size(), QSize(10, 10));
}

enum class Road { PagePress, JumpPress, HandlePress, DragMove, Release, ReleaseWithoutTracking };
Q_DECLARE_METATYPE(Road)

void TestSkinSlider::handlerMayDeleteTheSlider_data()
{
    QTest::addColumn<Road>("road");
    QTest::addRow("valueChanged of a page step") << Road::PagePress;
    QTest::addRow("valueChanged of a jump") << Road::JumpPress;
    QTest::addRow("sliderPressed") << Road::HandlePress;
    QTest::addRow("valueChanged of a drag") << Road::DragMove;
    QTest::addRow("sliderReleased") << Road::Release;
    QTest::addRow("valueChanged at the release") << Road::ReleaseWithoutTracking;
}

// Each road makes the slider emit a signal from inside its own event handling, and the connected
// handler deletes it there. Code in the slider that used its members after the signal would be
// working on a destroyed object.
void TestSkinSlider::handlerMayDeleteTheSlider()
{
    QFETCH(Road, road);
    SideBySide pair(Qt::Horizontal);
    // A QPointer becomes null by itself when the slider is destroyed, which is how the test sees
    // that the handler ran.
    QPointer<SkinSlider> slider = pair.Skinned;
    slider->setSkin(TestSkin());
    // Without tracking the drag emits no valueChanged, so on that road the signal comes at the
    // release.
    slider->setTracking(road != Road::ReleaseWithoutTracking);
    QVERIFY(pair.Show());
    const QPoint handle = slider->handleRect().center();
    const QPoint groove(190, 15);
    QWidget *window = &pair.Window;
    // Delivered as Qt delivers the window system's events, the handler
    // deleting the slider on the way.
    auto on = [&](auto signal) {
        // The window is the context object because it outlives the slider. Everything runs in one
        // thread, so the handler is called directly and the delete happens before the emitting
        // function goes on.
        QObject::connect(slider.data(), signal, window, [&slider] { delete slider.data(); });
    };
    // Starts with the pointer in the corner, away from the handle.
    QTest::mouseMove(slider, QPoint(1, 1));
    switch (road) {
    case Road::PagePress:
        on(&QSlider::valueChanged);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, groove);
        break;
    case Road::JumpPress:
        on(&QSlider::valueChanged);
        // The middle button is the way to ask for a jump to the pointer, where the left button on
        // the same spot asks for a page step.
        QTest::mousePress(slider, Qt::MiddleButton, Qt::NoModifier, groove);
        break;
    case Road::HandlePress:
        on(&QSlider::sliderPressed);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        break;
    case Road::DragMove:
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        // Connected only after the press, so that the move, which changes the value, is what
        // deletes the slider.
        on(&QSlider::valueChanged);
        QTest::mouseMove(slider, handle + QPoint(30, 0));
        break;
    case Road::Release:
    case Road::ReleaseWithoutTracking:
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(slider, handle + QPoint(30, 0));
        // Connected after the drag. Otherwise the valueChanged of the move could delete the slider
        // before the release comes.
        if (road == Road::Release)
            on(&QSlider::sliderReleased);
        else
            on(&QSlider::valueChanged);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(30, 0));
        break;
    }
    // The pair still holds its raw pointer to the deleted slider, so from here on only the window
    // and the plain slider may be used.
    QVERIFY(slider.isNull());
    // The window goes on: the buttons come up and the other slider pages.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // The releases go to the window, since the widget that took the press is gone. Both buttons
    // are let up because the roads press different ones.
    QTest::mouseRelease(window, Qt::MiddleButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseClick(pair.Plain, Qt::LeftButton, Qt::NoModifier, groove);
    QCOMPARE(pair.Plain->value(), 60);
}

// Brings the slider from state to state with real input and reads the colour at the middle of the
// handle, which stays in place because the value never changes.
void TestSkinSlider::statePicturesShow()
{
    SideBySide pair(Qt::Horizontal);
    SkinSlider *slider = pair.Skinned;
    slider->setSkin(TestSkin());
    QVERIFY(pair.Show());
    const QPoint centre = slider->handleRect().center();
    // Each call paints anew, so it shows the state at that moment and does not depend on a repaint
    // having reached the screen.
    auto shown = [&] { return ColourAt(slider, centre); };
    QCOMPARE(shown(), HandleColour);
    slider->setFocus();
    // The focus arrives only once the window is active, which can take a while after it is shown.
    QVERIFY(QTest::qWaitFor([&] { return slider->hasFocus(); }));
    QCOMPARE(shown(), FocusedColour);
    // Hover over focus, pressed over hover, disabled over everything.
    QTest::mouseMove(slider, centre);
    // The slider still has the focus here, so this checks the order of the two pictures and not
    // just that a hover picture exists.
    QCOMPARE(shown(), HoverColour);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(shown(), PressedColour);
    // Disabled with the button still down on the handle, so pressed and hovered would both apply
    // if disabled did not come first.
    slider->setEnabled(false);
    QCOMPARE(shown(), DisabledColour);
    slider->setEnabled(true);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, centre);
    // Moves off the handle to end the hover, which would otherwise hide both the normal and the
    // focused picture.
    QTest::mouseMove(slider, QPoint(190, 2));
    // Disabling it passed the focus on; given back, it shows again.
    QCOMPARE(shown(), HandleColour);
    slider->setFocus();
    QCOMPARE(shown(), FocusedColour);
    // A state without a picture of its own shows the normal one.
    slider->setFocusedHandlePixmap(QPixmap());
    QCOMPARE(shown(), HandleColour);
}

void TestSkinSlider::skinsAreSharedValues()
{
    const SliderSkin skin = TestSkin();
    // Widgets cannot be copied, so the vector holds them by pointer, and the pointers delete them
    // at the end.
    std::vector<std::unique_ptr<SkinSlider>> sliders;
    for (int i = 0; i < 3; ++i) {
        sliders.push_back(std::make_unique<SkinSlider>(Qt::Horizontal));
        sliders.back()->setSkin(skin);
        sliders.back()->resize(200, 30);
    }
    QVERIFY(sliders[0]->skin() == sliders[1]->skin());
    // What one draws, the others draw from too.
    const QPixmap first =
        sliders[0]->skin().drawn(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, QSize(200, 6), 1.0);
    const QPixmap second =
        sliders[1]->skin().drawn(SliderSkin::Groove, SliderSkin::Normal, Qt::Horizontal, QSize(200, 6), 1.0);
    // Equal cache keys mean the very same pixmap and not just equal pixels: the second slider was
    // handed what the first had drawn.
    QCOMPARE(first.cacheKey(), second.cacheKey());
    // A picture set on one slider changes that slider's skin alone.
    sliders[2]->setHandlePixmap(QPixmap::fromImage(Solid(QSize(30, 12), Qt::black)));
    // Setting the picture must give this slider a skin of its own. If the change reached the
    // shared one, the next two checks would fail.
    QVERIFY(sliders[2]->skin() != skin);
    QVERIFY(sliders[0]->skin() == skin);
    QCOMPARE(sliders[0]->handleRect().width(), 20);
    QCOMPARE(sliders[2]->handleRect().width(), 30);
    // A vertical slider shows the horizontal picture turned a quarter turn
    // counter-clockwise: the left end at the bottom.
    QImage arrow = Solid(QSize(20, 12), HandleColour);
    arrow.setPixelColor(2, 1, Qt::white);
    SkinSlider vertical(Qt::Vertical);
    vertical.setHandlePixmap(QPixmap::fromImage(arrow));
    vertical.resize(30, 200);
    const QImage drawn =
        vertical.skin().drawn(SliderSkin::Handle, SliderSkin::Normal, Qt::Vertical, QSize(12, 20), 1.0).toImage();
    QCOMPARE(drawn.pixelColor(1, 18), QColor(Qt::white));
    QCOMPARE(drawn.pixelColor(1, 1), HandleColour);
}

// Writes a folder of pictures under the names a skin looks for and checks which state, scale and
// orientation each one ends up as.
void TestSkinSlider::skinFromFolder()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(Solid(QSize(20, 12), HandleColour).save(dir.filePath(QStringLiteral("handle.png"))));
    // Twice the handle's size, because the @2x in the name makes it 20 x 12 at a pixel ratio of 2.
    QVERIFY(Solid(QSize(40, 24), HoverColour).save(dir.filePath(QStringLiteral("handle-hover@2x.png"))));
    QVERIFY(Solid(QSize(12, 30), PressedColour).save(dir.filePath(QStringLiteral("handle-vertical.png"))));
    QVERIFY(Solid(QSize(200, 6), GrooveColour).save(dir.filePath(QStringLiteral("groove.png"))));
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(skin.picture(SliderSkin::Handle).size(), QSize(20, 12));
    QCOMPARE(skin.picture(SliderSkin::Handle, SliderSkin::Hovered).devicePixelRatio(), 2.0);
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, Qt::Horizontal), QSize(20, 12));
    // The handle has a vertical picture of its own, which is used as it is: 12 x 30, and not the
    // horizontal 20 x 12 turned to 12 x 20.
    QCOMPARE(skin.pictureSize(SliderSkin::Handle, Qt::Vertical), QSize(12, 30));
    // The groove has no vertical picture, so the horizontal one counts with its sides swapped.
    QCOMPARE(skin.pictureSize(SliderSkin::Groove, Qt::Vertical), QSize(6, 200));
    // A state without a file reads as null here. Falling back to the normal picture is a matter of
    // drawing, not of what the skin holds.
    QVERIFY(skin.picture(SliderSkin::Handle, SliderSkin::Pressed).isNull());
}

void TestSkinSlider::skinFromFolderRefuses_data()
{
    // Each row puts a single file into an otherwise empty folder. Empty content does not mean an
    // empty file but a link to a picture in another folder.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addRow("SVG that refers outside")
        << "handle.svg"
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                      "viewBox='0 0 20 10'><image xlink:href='/etc/hostname' width='20' height='10'/></svg>")
        << "handle.svg: The SVG picture refers to something outside itself";
    QTest::addRow("not a PNG") << "groove.png" << QByteArray("not a picture") << "groove.png is not a PNG picture";
    QTest::addRow("link out of the folder")
        << "handle.png" << QByteArray() << "handle.png lies outside the skin's folder";
    // A picture that a near miss of its name would lose is said, not dropped.
    QByteArray png;
    // The buffer writes into png and has to be open before the image is saved to it. The rows
    // after it then share these bytes.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Solid(QSize(20, 12), HandleColour).save(&buffer, "PNG");
    // The content is a real PNG in this row, so the refusal can only come from the name.
    QTest::addRow("a name in the wrong case")
        << "Handle.png" << png << "Handle.png is a picture's name in the wrong case: expected handle.png";
    QTest::addRow("a known name of a kind not taken")
        << "groove.jpg" << png
        << "groove.jpg is of a kind a skin does not take: expected groove.png, groove.bmp or groove.svg";
    QTest::addRow("a known name at 2x of a kind not taken")
        << "handle-hover@2x.gif" << png
        << "handle-hover@2x.gif is of a kind a skin does not take: expected handle-hover@2x.png or "
           "handle-hover@2x.bmp";
    // The same PNG bytes under a .bmp name: the content has to match the kind that the name
    // claims.
    QTest::addRow("a BMP that is none") << "handle.bmp" << png << "handle.bmp is not a BMP picture";
    QTest::addRow("a scale factor of 0") << "handle@0x.png" << png << "handle@0x.png names a scale factor of 0";
    QTest::addRow("nothing a skin takes")
        << "readme.txt" << QByteArray("a folder of notes") << "No handle or groove picture in";
    // A good picture under a name that is neither handle nor groove, which alone does not make a
    // slider's skin.
    QTest::addRow("only a bubble") << "bubble.png" << png << "No handle or groove picture in";
}

void TestSkinSlider::skinFromFolderRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir outside;
    // The target of the link is a good handle picture, so only its place outside the folder can be
    // the reason to refuse it.
    QVERIFY(Solid(QSize(20, 12), HandleColour).save(QDir(outside.path()).filePath(QStringLiteral("handle.png"))));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(name);
    if (content.isEmpty()) {
        QVERIFY(QFile::link(QDir(outside.path()).filePath(QStringLiteral("handle.png")), path));
    } else {
        // The file lives in this block so that it is closed, and its content written out, before
        // the folder is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    // Only the start is compared, because a message may go on with details such as the folder's
    // path, which is new on each run.
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // A refusal gives no half-filled skin: it comes back empty along with the message.
    QVERIFY(skin.isEmpty());
    // The same string is passed again, so this also checks that the new message takes the place of
    // the old one.
    SliderSkin::fromFolder(QDir(folder.path()).filePath(QStringLiteral("missing")), &error);
    QVERIFY(error.endsWith(QLatin1String("is no folder")));
}

// Makes a main() with a QApplication, which widgets need, and runs the class. The class is
// declared in a .cpp file, so its moc output has to be included here as well.
QTEST_MAIN(TestSkinSlider)
#include "tst_skinslider.moc"
