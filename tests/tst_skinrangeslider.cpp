// SkinRangeSlider with real events: keys and the wheel on the focused
// handle, Tab between the handles, drags of a handle (as far as a QSlider's
// handle goes for the same pixels) and of the span, presses on the groove,
// the collision rules, tracking, and handlers that delete the slider.

#include "SkinRangeSlider.h"
#include "SliderSkin.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Tessamar;

namespace {
// Builds a left-button mouse event on the stack and delivers it synchronously, so the widget and
// any slots it calls have finished by the time this returns. `buttons` is what is held during the
// event: the left button for a press or a move, none for a release. After the send nothing here
// touches `target`, which lets the deletion test use this helper on a slider that dies while
// handling the event.
void Mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // The global position is mapped from the same local point, so a widget that measures by either
    // one sees the same movement.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses at `from`, moves a pixel at a time by `by`, releases.
void Drag(QWidget *target, QPoint from, QPoint by)
{
    // With `by` null, `steps` is 0 and the loop below does not run, so there is no division by
    // zero and the call becomes a plain click. Many tests use that to focus a handle without
    // moving it.
    Mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The longer axis sets the number of moves, so no move skips a pixel. For `by` (30, 0) there
    // are 30 moves, and move i lands at `from` + (i, 0).
    const int steps = std::max(std::abs(by.x()), std::abs(by.y()));
    for (int i = 1; i <= steps; ++i)
        Mouse(target, QEvent::MouseMove, from + by * i / steps, Qt::LeftButton);
    // By the time a release arrives the button is already up, so the held buttons are none. The
    // release lands exactly where the last move did.
    Mouse(target, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// A horizontal range slider 200 wide over 0..100 at 20 and 60.
struct Fixture {
    // A member rather than a pointer, so the slider goes with the fixture. The lambdas below hold
    // `this`, so the fixture has to stay where it was built.
    SkinRangeSlider slider{Qt::Horizontal};
    // One list for the three signals, so a comparison checks their order relative to one another
    // as well as their number and arguments.
    QStringList emitted;
    Fixture()
    {
        // Size, range and values are set before the connections are made, so this setting-up
        // leaves no trace in `emitted` and each test starts with an empty list.
        slider.resize(200, 24);
        slider.setRange(0, 100);
        slider.setValues(20, 60);
        // The texts written here, such as "lower 30" or "values 30 60", are the format the
        // expected lists in the data tables use. Change one and the other must follow.
        QObject::connect(&slider, &SkinRangeSlider::lowerValueChanged,
                         [this](int value) { emitted << QStringLiteral("lower %1").arg(value); });
        QObject::connect(&slider, &SkinRangeSlider::upperValueChanged,
                         [this](int value) { emitted << QStringLiteral("upper %1").arg(value); });
        QObject::connect(&slider, &SkinRangeSlider::valuesChanged, [this](int lower, int upper) {
            emitted << QStringLiteral("values %1 %2").arg(lower).arg(upper);
        });
    }
};
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in `_data` fills the table for the slot without that ending, which then
// runs once per row. As the class is defined in a .cpp file, its moc output has to be included at
// the end of the file.
class TestSkinRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void startsAsQSliderDoes();
    void settersSignalOncePerChange_data();
    void settersSignalOncePerChange();
    void keysMoveTheFocusedHandle_data();
    void keysMoveTheFocusedHandle();
    void wheelMovesTheFocusedHandleAsQSlider_data();
    void wheelMovesTheFocusedHandleAsQSlider();
    void tabStepsBetweenTheHandles();
    void handleStandsWhereQSlidersDoes_data();
    void handleStandsWhereQSlidersDoes();
    void handleDragsAsQSlidersHandle_data();
    void handleDragsAsQSlidersHandle();
    void spanDragKeepsTheDistance();
    void groovePressPagesTheNearerHandle_data();
    void groovePressPagesTheNearerHandle();
    void absoluteButtonMovesTheNearerHandle_data();
    void absoluteButtonMovesTheNearerHandle();
    void freeHandlesPassAndSwapNames();
    void withoutTrackingValuesFollowTheRelease();
    void fineDragMakesNoJump();
    void resetSetsTheDefaults_data();
    void resetSetsTheDefaults();
    void screenReadersSeeTwoHandles();
    void sharedPlacePicksByDirection_data();
    void sharedPlacePicksByDirection();
    void snappingAndDetent_data();
    void snappingAndDetent();
    void pixelScrollingMovesTheFocusedHandle();
    void picturesForEachPartAndHandle_data();
    void picturesForEachPartAndHandle();
    void imagineNamesTheHandles();
    void bubblesShowTheMovedHandles_data();
    void bubblesShowTheMovedHandles();
    void twoFingersMoveTwoHandles_data();
    void twoFingersMoveTwoHandles();
    void handlersMayDeleteTheSlider_data();
    void handlersMayDeleteTheSlider();
};

// The expected values are read from a live QSlider instead of being written down, so the test
// holds for whatever style and Qt the program runs with. The two values start at the two ends,
// that is, the whole range is selected.
void TestSkinRangeSlider::startsAsQSliderDoes()
{
    SkinRangeSlider range;
    QSlider plain(Qt::Horizontal);
    QCOMPARE(range.minimum(), plain.minimum());
    QCOMPARE(range.maximum(), plain.maximum());
    QCOMPARE(range.lowerValue(), plain.minimum());
    QCOMPARE(range.upperValue(), plain.maximum());
    QCOMPARE(range.singleStep(), plain.singleStep());
    QCOMPARE(range.pageStep(), plain.pageStep());
    QCOMPARE(range.sizeHint(), plain.sizeHint());
    QCOMPARE(range.minimumSizeHint(), plain.minimumSizeHint());
    QCOMPARE(range.sizePolicy(), plain.sizePolicy());
}

// Each `call` is a small command: the first word picks the setter, the numbers after it are the
// arguments. The rows start from the fixture's 20 and 60.
void TestSkinRangeSlider::settersSignalOncePerChange_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("lower") << "lower 30" << QStringList{"lower 30", "values 30 60"};
    // Setting the value already held must emit nothing, not even the combined signal.
    QTest::addRow("the same lower") << "lower 20" << QStringList{};
    // The lower handle cannot be set past the upper: 90 is cut to 60, and the signals carry the
    // cut value rather than the one asked for.
    QTest::addRow("lower past the upper") << "lower 90" << QStringList{"lower 60", "values 60 60"};
    // When both values change, each has its own signal first and the combined signal comes once,
    // at the end, with both new values.
    QTest::addRow("both") << "values 10 90" << QStringList{"lower 10", "upper 90", "values 10 90"};
    // Shrinking the range to 30..50 pulls 20 up to 30 and 60 down to 50. This is reported as one
    // change of both values, not two.
    QTest::addRow("a range cutting both") << "range 30 50" << QStringList{"lower 30", "upper 50", "values 30 50"};
    // At 20 and 60 the handles are 40 apart. A minimum distance of 50 is met by pushing the upper
    // to 70, while the lower stays.
    QTest::addRow("a distance") << "distance 50" << QStringList{"upper 70", "values 20 70"};
}

void TestSkinRangeSlider::settersSignalOncePerChange()
{
    QFETCH(QString, call);
    QFETCH(QStringList, expected);
    Fixture fixture;
    const QStringList words = call.split(QLatin1Char(' '));
    // `value()` gives an empty string for an index past the end, and `toInt()` makes that 0, so
    // commands with one number need no case of their own. Plain indexing would fail there.
    const int a = words.value(1).toInt();
    const int b = words.value(2).toInt();
    // Whatever is not "lower", "values" or "range" ends in the last branch as a minimum distance,
    // so a new command word needs its own branch before it.
    if (words[0] == "lower")
        fixture.slider.setLowerValue(a);
    else if (words[0] == "values")
        fixture.slider.setValues(a, b);
    else if (words[0] == "range")
        fixture.slider.setRange(a, b);
    else
        fixture.slider.setMinimumDistance(a);
    QCOMPARE(fixture.emitted, expected);
}

// The rows give both values expected after one key press from 20 and 60, so a key that also moved
// the unfocused handle would fail. The steps are the defaults: 1 for an arrow and 10 for a page,
// hence 20 to 30 for Page Up.
void TestSkinRangeSlider::keysMoveTheFocusedHandle_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("invertedControls");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("expectedUpper");
    QTest::addRow("right") << false << int(Qt::Key_Right) << false << false << 21 << 60;
    QTest::addRow("left") << false << int(Qt::Key_Left) << false << false << 19 << 60;
    // A right-to-left layout puts the maximum at the left, so the Left key raises the value, 20 to
    // 21.
    QTest::addRow("left, right to left") << false << int(Qt::Key_Left) << false << true << 21 << 60;
    QTest::addRow("right, inverted controls") << false << int(Qt::Key_Right) << true << false << 19 << 60;
    QTest::addRow("page up") << false << int(Qt::Key_PageUp) << false << false << 30 << 60;
    // End aims at the maximum, 100, but the other handle is in the way, so the lower stops at 60.
    QTest::addRow("end stops at the upper") << false << int(Qt::Key_End) << false << false << 60 << 60;
    QTest::addRow("upper, page down") << true << int(Qt::Key_PageDown) << false << false << 20 << 50;
    QTest::addRow("upper, home stops at the lower") << true << int(Qt::Key_Home) << false << false << 20 << 20;
    QTest::addRow("upper, up") << true << int(Qt::Key_Up) << false << false << 20 << 61;
}

void TestSkinRangeSlider::keysMoveTheFocusedHandle()
{
    QFETCH(bool, upper);
    QFETCH(int, key);
    QFETCH(bool, invertedControls);
    QFETCH(bool, rightToLeft);
    QFETCH(int, lower);
    QFETCH(int, expectedUpper);
    Fixture fixture;
    fixture.slider.setInvertedControls(invertedControls);
    fixture.slider.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A click in the middle of the upper handle gives it the keys without changing its value. The
    // lower has them from the start, so its rows need no click.
    if (upper)
        Drag(&fixture.slider, fixture.slider.handleRect(SkinRangeSlider::UpperHandle).center(), QPoint());
    // Checked before the key is sent, so that a wrong handle having the focus is told apart from a
    // key handled wrongly.
    QCOMPARE(fixture.slider.focusedHandle(), upper ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle);
    QTest::keyClick(&fixture.slider, Qt::Key(key));
    QCOMPARE(fixture.slider.lowerValue(), lower);
    QCOMPARE(fixture.slider.upperValue(), expectedUpper);
}

// There are no expected values here: the test sends the same events to a QSlider and takes its
// answer. `events` is how many times the same wheel event is sent.
void TestSkinRangeSlider::wheelMovesTheFocusedHandleAsQSlider_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("invertedControls");
    QTest::addColumn<bool>("invertedWheel");
    QTest::addRow("a notch up") << false << QPoint(0, 120) << 1 << false << false;
    QTest::addRow("a notch down, the upper") << true << QPoint(0, -120) << 1 << false << false;
    QTest::addRow("sideways") << false << QPoint(-120, 0) << 1 << false << false;
    // Three events of 60 make 180, one and a half notches of 120. The slider has to deal with the
    // parts of a notch across events just as QSlider does.
    QTest::addRow("half notches") << false << QPoint(0, 60) << 3 << false << false;
    QTest::addRow("inverted controls") << false << QPoint(0, 120) << 1 << true << false;
    // Sets the event's inverted flag, which systems with natural scrolling report, independently
    // of the slider's own inverted controls.
    QTest::addRow("natural scrolling") << true << QPoint(0, 120) << 2 << false << true;
}

void TestSkinRangeSlider::wheelMovesTheFocusedHandleAsQSlider()
{
    QFETCH(bool, upper);
    QFETCH(QPoint, angle);
    QFETCH(int, events);
    QFETCH(bool, invertedControls);
    QFETCH(bool, invertedWheel);
    Fixture fixture;
    QSlider plain(Qt::Horizontal);
    // The QSlider copies the size, range, inversion and the focused handle's value, so that the
    // wheel events are the one thing left to compare.
    plain.resize(fixture.slider.size());
    plain.setRange(0, 100);
    plain.setValue(upper ? 60 : 20);
    plain.setInvertedControls(invertedControls);
    fixture.slider.setInvertedControls(invertedControls);
    if (upper)
        Drag(&fixture.slider, fixture.slider.handleRect(SkinRangeSlider::UpperHandle).center(), QPoint());
    // The casts give both entries the same pointer type. Without them the braced list has no
    // single element type and does not compile.
    for (QWidget *target : {static_cast<QWidget *>(&fixture.slider), static_cast<QWidget *>(&plain)}) {
        for (int i = 0; i < events; ++i) {
            // The pixel delta is null, so the movement comes from the angle alone. The point (5,
            // 5) is the same for both targets and lies near the left end, away from the upper
            // handle: the focus decides which handle moves, not the pointer.
            QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, invertedWheel);
            QApplication::sendEvent(target, &wheel);
        }
    }
    // Guards the comparison after it: had the QSlider ignored the events, two unmoved sliders
    // would compare equal and prove nothing.
    QVERIFY(plain.value() != (upper ? 60 : 20));
    QCOMPARE(upper ? fixture.slider.upperValue() : fixture.slider.lowerValue(), plain.value());
}

// One widget acts as two tab stops. Tab enters at the lower handle, goes to the upper and then
// leaves; Backtab enters at the upper and goes the other way. Each key is sent to the widget that
// has the focus at that moment, so the steps depend on one another and cannot be reordered.
void TestSkinRangeSlider::tabStepsBetweenTheHandles()
{
    QWidget window;
    // The order of creation is the tab order: before, range, after.
    auto *before = new QSlider(Qt::Horizontal, &window);
    auto *range = new SkinRangeSlider(Qt::Horizontal, &window);
    auto *after = new QSlider(Qt::Horizontal, &window);
    before->setGeometry(0, 0, 100, 20);
    range->setGeometry(0, 30, 200, 24);
    after->setGeometry(0, 60, 100, 20);
    window.show();
    // Keyboard focus needs a window that is on the screen, so the test waits for that before it
    // sets any.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(range->hasFocus());
    QCOMPARE(range->focusedHandle(), SkinRangeSlider::LowerHandle);
    QTest::keyClick(range, Qt::Key_Tab);
    QVERIFY(range->hasFocus());
    QCOMPARE(range->focusedHandle(), SkinRangeSlider::UpperHandle);
    QTest::keyClick(range, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    // Coming in backwards has to land on the upper handle, the one nearer to `after`. Landing on
    // the lower would skip a handle.
    QTest::keyClick(after, Qt::Key_Backtab);
    QVERIFY(range->hasFocus());
    QCOMPARE(range->focusedHandle(), SkinRangeSlider::UpperHandle);
    QTest::keyClick(range, Qt::Key_Backtab);
    QCOMPARE(range->focusedHandle(), SkinRangeSlider::LowerHandle);
    QTest::keyClick(range, Qt::Key_Backtab);
    QVERIFY(before->hasFocus());
}

// Enumerations go into int columns and are cast back in the test. Five layouts are repeated for
// two styles, as each style has its own arithmetic for the handle's place.
void TestSkinRangeSlider::handleStandsWhereQSlidersDoes_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("style");
    for (const char *style : {"Fusion", "Windows"}) {
        QTest::addRow("%s, horizontal", style)
            << int(Qt::Horizontal) << false << false << int(QSlider::NoTicks) << style;
        QTest::addRow("%s, vertical", style) << int(Qt::Vertical) << false << false << int(QSlider::NoTicks) << style;
        QTest::addRow("%s, inverted", style) << int(Qt::Horizontal) << true << false << int(QSlider::NoTicks) << style;
        QTest::addRow("%s, right to left", style)
            << int(Qt::Horizontal) << false << true << int(QSlider::NoTicks) << style;
        QTest::addRow("%s, vertical, inverted, marks", style)
            << int(Qt::Vertical) << true << false << int(QSlider::TicksBothSides) << style;
    }
}

// Compares the rectangle of the lower handle with the one the style gives for a QSlider in the
// same state, value by value, so a difference of one pixel in rounding shows.
void TestSkinRangeSlider::handleStandsWhereQSlidersDoes()
{
    QFETCH(int, orientation);
    QFETCH(bool, inverted);
    QFETCH(bool, rightToLeft);
    QFETCH(int, ticks);
    QFETCH(QString, style);
    // `setStyle()` does not take ownership. The style is declared before both sliders so that it
    // is destroyed after them and neither is left with a dangling style.
    const std::unique_ptr<QStyle> drawnBy(QStyleFactory::create(style));
    QVERIFY(drawnBy);
    const auto axis = Qt::Orientation(orientation);
    // The range set below has 1007 steps on at most 213 pixels, so several values share a pixel
    // and the rounding decides which one a handle lands on.
    const QSize size = axis == Qt::Horizontal ? QSize(213, 30) : QSize(30, 213);
    SkinRangeSlider range(axis);
    QSlider plain(axis);
    for (QWidget *widget : {static_cast<QWidget *>(&range), static_cast<QWidget *>(&plain)}) {
        widget->setStyle(drawnBy.get());
        widget->resize(size);
        widget->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    range.setRange(-7, 1000);
    plain.setRange(-7, 1000);
    range.setInvertedAppearance(inverted);
    plain.setInvertedAppearance(inverted);
    range.setTickPosition(QSlider::TickPosition(ticks));
    plain.setTickPosition(QSlider::TickPosition(ticks));
    // Both ends, the values next to them, and some between, zero included, since the range starts
    // below zero.
    for (const int value : {-7, -6, 0, 333, 500, 999, 1000}) {
        // The upper handle stands at the maximum, so the lower can be set to each of the values,
        // 1000 included, without being stopped.
        range.setValues(-7, 1000);
        range.setLowerValue(value);
        plain.setValue(value);
        // The option is filled by hand because QSlider's own `initStyleOption()` is protected. It
        // has to describe the slider just as QSlider would, or the comparison is with the wrong
        // place.
        QStyleOptionSlider option;
        option.initFrom(&plain);
        option.orientation = axis;
        option.minimum = plain.minimum();
        option.maximum = plain.maximum();
        option.sliderPosition = option.sliderValue = value;
        option.tickPosition = plain.tickPosition();
        // True when the minimum lies at the right or at the bottom. Horizontally, inversion and
        // right-to-left each flip the slider, and both together cancel out, hence the `!=`.
        // Vertically a slider that is not inverted has its minimum at the bottom, hence the
        // negation.
        option.upsideDown = axis == Qt::Horizontal ? inverted != rightToLeft : !inverted;
        // `upsideDown` already accounts for the layout direction. Left at right-to-left, the style
        // would mirror the handle a second time.
        option.direction = Qt::LeftToRight;
        if (axis == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        const QRect expected =
            plain.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &plain);
        QCOMPARE(range.handleRect(SkinRangeSlider::LowerHandle), expected);
    }
}

namespace {
// A range slider and a QSlider alike: the orientation, the appearance
// inverted or not, the layout direction; 200 long over 0..100.
struct AlikeSliders {
    // Both sliders get the same size, direction, range and inversion from the constructor. Values
    // are left to the tests, which set them differently on each.
    SkinRangeSlider range;
    QSlider plain;
    AlikeSliders(Qt::Orientation axis, bool inverted, bool rightToLeft) : range(axis), plain(axis)
    {
        const QSize size = axis == Qt::Horizontal ? QSize(200, 24) : QSize(24, 200);
        for (QWidget *widget : {static_cast<QWidget *>(&range), static_cast<QWidget *>(&plain)}) {
            widget->resize(size);
            widget->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        }
        range.setRange(0, 100);
        plain.setRange(0, 100);
        range.setInvertedAppearance(inverted);
        plain.setInvertedAppearance(inverted);
    }
    // Where the style puts the QSlider's handle.
    QRect plainHandle() const
    {
        // Reads the QSlider's present value, so the result is good until the next `setValue()`.
        // Tests use that to find the pixel of a value: set it, ask for the handle, set the real
        // value back.
        QStyleOptionSlider option;
        option.initFrom(&plain);
        option.orientation = plain.orientation();
        option.minimum = plain.minimum();
        option.maximum = plain.maximum();
        option.sliderPosition = option.sliderValue = plain.value();
        const bool horizontal = plain.orientation() == Qt::Horizontal;
        // The same rule as in the test above: two flips cancel horizontally, and a vertical slider
        // counts from the bottom unless inverted.
        option.upsideDown = horizontal ? plain.invertedAppearance() != (plain.layoutDirection() == Qt::RightToLeft)
                                       : !plain.invertedAppearance();
        option.direction = Qt::LeftToRight;
        if (horizontal)
            option.state |= QStyle::State_Horizontal;
        return plain.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &plain);
    }
    // Counts in screen pixels, right or down, whatever the inversion. On a vertical slider that is
    // not inverted, a positive number therefore lowers the value.
    QPoint along(int pixels) const
    {
        return plain.orientation() == Qt::Horizontal ? QPoint(pixels, 0) : QPoint(0, pixels);
    }
};

// Calls `add` once for each of five layouts, so that two data functions share them and each
// multiplies them by a column of its own. The orientation is passed as an int, the type of the
// column it goes into.
void AddLikeQSliderRows(const std::function<void(const QByteArray &name, int, bool, bool)> &add)
{
    add("horizontal", Qt::Horizontal, false, false);
    add("vertical", Qt::Vertical, false, false);
    add("horizontal, inverted", Qt::Horizontal, true, false);
    add("vertical, inverted", Qt::Vertical, true, false);
    add("right to left", Qt::Horizontal, false, true);
}
} // namespace

// Five layouts times five distances. The single pixels in either direction test the rounding, the
// longer ways test that the scale is right.
void TestSkinRangeSlider::handleDragsAsQSlidersHandle_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("pixels");
    AddLikeQSliderRows([](const QByteArray &name, int orientation, bool inverted, bool rightToLeft) {
        // Positive is right or down, so the same number raises the value in one layout and lowers
        // it in another. The QSlider gives the expected result either way.
        for (const int pixels : {-30, -1, 1, 7, 33})
            QTest::addRow("%s, %d pixels", name.constData(), pixels)
                << orientation << inverted << rightToLeft << pixels;
    });
}

void TestSkinRangeSlider::handleDragsAsQSlidersHandle()
{
    QFETCH(int, orientation);
    QFETCH(bool, inverted);
    QFETCH(bool, rightToLeft);
    QFETCH(int, pixels);
    AlikeSliders sliders(Qt::Orientation(orientation), inverted, rightToLeft);
    // The upper handle waits at the maximum, out of the way, so that the drag of the lower is not
    // stopped where a lone QSlider's would go on.
    sliders.range.setValues(40, 100);
    sliders.plain.setValue(40);
    const QPoint plainHandle = sliders.plainHandle().center();
    // Both drags start from this one point. Were the handles not in the same place, they would be
    // gripped at different offsets and the values could differ for that reason alone.
    QCOMPARE(sliders.range.handleRect(SkinRangeSlider::LowerHandle).center(), plainHandle);
    Drag(&sliders.plain, plainHandle, sliders.along(pixels));
    Drag(&sliders.range, plainHandle, sliders.along(pixels));
    QCOMPARE(sliders.range.lowerValue(), sliders.plain.value());
}

void TestSkinRangeSlider::spanDragKeepsTheDistance()
{
    Fixture fixture;
    // The middle of the two centres lies on the stretch between the handles, clear of both, so a
    // press there takes hold of the span.
    const QPoint between = (fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center()
                            + fixture.slider.handleRect(SkinRangeSlider::UpperHandle).center())
                           / 2;
    QSignalSpy pressed(&fixture.slider, &SkinRangeSlider::sliderPressed);
    Drag(&fixture.slider, between, QPoint(30, 0));
    QCOMPARE(pressed.count(), 1);
    // The first argument of the first emission: the press is reported as the span, not as either
    // handle.
    QCOMPARE(pressed[0][0].value<SkinRangeSlider::Handle>(), SkinRangeSlider::Span);
    // The distance is exact, 60 - 20 = 40, while the next check asks just for movement, since how
    // many values 30 pixels make depends on the length of the style's handle.
    QCOMPARE(fixture.slider.upperValue() - fixture.slider.lowerValue(), 40);
    QVERIFY(fixture.slider.lowerValue() > 20);
    // Far beyond the end: the span stops there, still 40 wide.
    Drag(&fixture.slider, between + QPoint(30, 0), QPoint(300, 0));
    // The upper meets the maximum at 100 and the lower has to stop with it, at 100 - 40 = 60. If
    // each were cut to the range separately, the lower would run on and the span would shrink.
    QCOMPARE(fixture.slider.upperValue(), 100);
    QCOMPARE(fixture.slider.lowerValue(), 60);
}

// Two places per layout: beyond the upper handle and before the lower. The layouts matter because
// "beyond" is left, right, up or down depending on them.
void TestSkinRangeSlider::groovePressPagesTheNearerHandle_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("towardMaximum"); // pressed beyond the upper handle, else before the lower
    AddLikeQSliderRows([](const QByteArray &name, int orientation, bool inverted, bool rightToLeft) {
        for (const bool towardMaximum : {false, true})
            QTest::addRow("%s, %s", name.constData(), towardMaximum ? "beyond the upper" : "before the lower")
                << orientation << inverted << rightToLeft << towardMaximum;
    });
}

void TestSkinRangeSlider::groovePressPagesTheNearerHandle()
{
    QFETCH(int, orientation);
    QFETCH(bool, inverted);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, towardMaximum);
    AlikeSliders sliders(Qt::Orientation(orientation), inverted, rightToLeft);
    sliders.range.setValues(20, 60);
    // A QSlider at the nearer handle's value, pressed at the same place.
    sliders.plain.setValue(towardMaximum ? 90 : 5);
    // Found by putting the QSlider at 90 or 5 for a moment. That is a place on the groove past the
    // handle at 60, or before the one at 20, in each of the layouts.
    const QPoint at = sliders.plainHandle().center();
    // Has to come after the point is read, since `plainHandle()` follows the value. Now the
    // QSlider stands where the nearer handle of the range slider does.
    sliders.plain.setValue(towardMaximum ? 60 : 20);
    Drag(&sliders.plain, at, QPoint());
    // Press and release follow each other with no event loop between them, so a repeat timer
    // started by the press has no chance to page again.
    Drag(&sliders.range, at, QPoint());
    QCOMPARE(towardMaximum ? sliders.range.upperValue() : sliders.range.lowerValue(), sliders.plain.value());
    // The handle farther from the press must stay where it was.
    QCOMPARE(towardMaximum ? sliders.range.lowerValue() : sliders.range.upperValue(), towardMaximum ? 20 : 60);
    // Pins the result to one page of 10, 60 to 70 or 20 to 10. Otherwise two sliders that both
    // ignored the press would pass.
    QCOMPARE(sliders.plain.value(), towardMaximum ? 70 : 10);
}

// The horizontal places are pixels on a slider 200 wide. At 100, the middle, the value is about
// 50, which is 10 from the upper handle and 30 from the lower, so the upper comes.
void TestSkinRangeSlider::absoluteButtonMovesTheNearerHandle_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("upperMoves");
    QTest::addRow("near the lower") << 30 << false;
    QTest::addRow("between, nearer the upper") << 100 << true;
    QTest::addRow("right of the upper") << 170 << true;
}

void TestSkinRangeSlider::absoluteButtonMovesTheNearerHandle()
{
    QFETCH(int, x);
    QFETCH(bool, upperMoves);
    Fixture fixture;
    QSlider plain(Qt::Horizontal);
    plain.resize(fixture.slider.size());
    plain.setRange(0, 100);
    plain.setValue(upperMoves ? 60 : 20);
    // The style's button that sets a slider where it is pressed (Fusion's middle one).
    const auto button =
        Qt::MouseButton(fixture.slider.style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons) & Qt::MiddleButton);
    if (button == Qt::NoButton)
        QSKIP("the style sets no value where the middle button presses");
    QSignalSpy pressed(&fixture.slider, &SkinRangeSlider::sliderPressed);
    // A sender of its own, because the shared mouse helper has the left button built in.
    const auto send = [button](QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    for (QWidget *target : {static_cast<QWidget *>(&fixture.slider), static_cast<QWidget *>(&plain)}) {
        // Half of the height of 24, so the press is on the groove's line.
        send(target, QEvent::MouseButtonPress, QPoint(x, 12), button);
        // Held, it drags on.
        for (int i = 1; i <= 7; ++i)
            send(target, QEvent::MouseMove, QPoint(x + i, 12), button);
        send(target, QEvent::MouseButtonRelease, QPoint(x + 7, 12), Qt::NoButton);
    }
    // The QSlider stood at the value of the handle that should come, so after the same press and
    // seven pixels of dragging the two must agree.
    QCOMPARE(upperMoves ? fixture.slider.upperValue() : fixture.slider.lowerValue(), plain.value());
    QCOMPARE(upperMoves ? fixture.slider.lowerValue() : fixture.slider.upperValue(), upperMoves ? 20 : 60);
    // The jump and the drag after it are one press, reported once, for the handle that came.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().value<SkinRangeSlider::Handle>(),
             upperMoves ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle);
}

void TestSkinRangeSlider::freeHandlesPassAndSwapNames()
{
    Fixture fixture;
    fixture.slider.setHandleCollision(SkinRangeSlider::Free);
    const QPoint lower = fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center();
    // Dragged well past the upper handle: the two swap names.
    Drag(&fixture.slider, lower, QPoint(120, 0));
    // The dragged handle ends above 60, so the still one, at 60, is now the lower of the two. The
    // names go by order, not by which handle was which at the start.
    QCOMPARE(fixture.slider.lowerValue(), 60);
    QVERIFY(fixture.slider.upperValue() > 60);
    // The focus stays with the handle under the pointer, which now goes by the name of upper. Keys
    // pressed next would go on moving the same handle.
    QCOMPARE(fixture.slider.focusedHandle(), SkinRangeSlider::UpperHandle);
    QVERIFY(fixture.slider.lowerValue() <= fixture.slider.upperValue());
}

// Without tracking a handle has two numbers: the position, which follows the pointer, and the
// value, which waits for the release. `sliderMoved` reports the first, the value signals the
// second.
void TestSkinRangeSlider::withoutTrackingValuesFollowTheRelease()
{
    Fixture fixture;
    fixture.slider.setTracking(false);
    QSignalSpy moved(&fixture.slider, &SkinRangeSlider::sliderMoved);
    const QPoint lower = fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center();
    Mouse(&fixture.slider, QEvent::MouseButtonPress, lower, Qt::LeftButton);
    Mouse(&fixture.slider, QEvent::MouseMove, lower + QPoint(20, 0), Qt::LeftButton);
    QVERIFY(fixture.slider.lowerPosition() > 20);
    QCOMPARE(fixture.slider.lowerValue(), 20);
    // No value signal may come during the drag, although the handle has moved and one
    // `sliderMoved` has been sent.
    QVERIFY(fixture.emitted.isEmpty());
    QCOMPARE(moved.count(), 1);
    Mouse(&fixture.slider, QEvent::MouseButtonRelease, lower + QPoint(20, 0), Qt::NoButton);
    // The release makes the position the value.
    QCOMPARE(fixture.slider.lowerValue(), fixture.slider.lowerPosition());
    // One "lower" and one "values", so the whole drag counts as a single change.
    QCOMPARE(fixture.emitted.size(), 2);
}

// One drag in three stretches of ten pixels, with Shift held in the middle one. The fine stretch
// has to go about a tenth as far, and pressing or letting go of Shift must not make the handle
// leap.
void TestSkinRangeSlider::fineDragMakesNoJump()
{
    Fixture fixture;
    // With 1000 values on under 200 pixels, a pixel is worth more than 5 values. Ten fine pixels
    // therefore still move the handle by several values, enough to measure.
    fixture.slider.setRange(0, 1000);
    fixture.slider.setValues(200, 1000);
    fixture.slider.setFineModifier(Qt::ShiftModifier);
    QPoint at = fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center();
    // `at` is captured by reference and keeps its place between calls, so each stretch begins
    // where the pointer was left. The events carry the modifiers, which the shared mouse helper
    // does not offer.
    const auto move = [&](int pixels, Qt::KeyboardModifiers modifiers) {
        for (int i = 0; i < pixels; ++i) {
            at += QPoint(1, 0);
            QMouseEvent event(QEvent::MouseMove, QPointF(at), fixture.slider.mapToGlobal(QPointF(at)), Qt::NoButton,
                              Qt::LeftButton, modifiers);
            QApplication::sendEvent(&fixture.slider, &event);
        }
    };
    Mouse(&fixture.slider, QEvent::MouseButtonPress, at, Qt::LeftButton);
    move(10, {});
    const int coarse = fixture.slider.lowerValue();
    QVERIFY(coarse > 200);
    // Ten pixels with Shift move as far as one without, from where the handle is.
    move(10, Qt::ShiftModifier);
    const int fine = fixture.slider.lowerValue();
    // A fifth of the coarse way is a loose upper bound for a tenth. If the first ten pixels made
    // 55 values, the fine ones should make 5 or 6 and have to stay under 11.
    QVERIFY(fine - coarse > 0 && fine - coarse < (coarse - 200) / 5);
    move(10, {});
    // Back to the full speed, the last ten pixels must go as far as the first ten did, less 6
    // values at the most.
    QVERIFY(fixture.slider.lowerValue() - fine >= (coarse - 200) - 6);
    Mouse(&fixture.slider, QEvent::MouseButtonRelease, at, Qt::NoButton);
    // The arrow keys with Shift step by a tenth of the single step, at least 1.
    fixture.slider.setSingleStep(20);
    // Read again after the release, as the expected value is relative. With a single step of 20,
    // the step with Shift is 2.
    const int before = fixture.slider.lowerValue();
    QTest::keyClick(&fixture.slider, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(fixture.slider.lowerValue(), before + 2);
}

// `on` names the place that is clicked, and the numbers are the values after it. The defaults are
// 10 and 90 against a start of 20 and 60, so each handle that was reset can be told from one that
// was not.
void TestSkinRangeSlider::resetSetsTheDefaults_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addRow("lower, double-click") << "lower" << true << 10 << 60;
    QTest::addRow("upper, double-click") << "upper" << true << 20 << 90;
    QTest::addRow("span, double-click") << "span" << true << 10 << 90;
    QTest::addRow("upper, modifier click") << "upper" << false << 20 << 90;
    QTest::addRow("the groove, nothing") << "groove" << true << 20 << 60;
}

void TestSkinRangeSlider::resetSetsTheDefaults()
{
    QFETCH(QString, on);
    QFETCH(bool, doubleClick);
    QFETCH(int, lower);
    QFETCH(int, upper);
    Fixture fixture;
    fixture.slider.setDefaultLowerValue(10);
    fixture.slider.setDefaultUpperValue(90);
    fixture.slider.setResetOnDoubleClick(true);
    fixture.slider.setResetModifier(Qt::ControlModifier);
    const QPoint lowerAt = fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center();
    const QPoint upperAt = fixture.slider.handleRect(SkinRangeSlider::UpperHandle).center();
    // The fallback, (198, 12), is two pixels from the right end, past the upper handle and so on
    // the bare groove.
    const QPoint at = on == "lower"   ? lowerAt
                      : on == "upper" ? upperAt
                      : on == "span"  ? (lowerAt + upperAt) / 2
                                      : QPoint(198, 12);
    // A double-click event is sent by itself, without the ordinary press that comes first in real
    // use. The other way to reset is a single press with Control held.
    const QEvent::Type type = doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    QMouseEvent event(type, QPointF(at), fixture.slider.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                      doubleClick ? Qt::NoModifier : Qt::ControlModifier);
    QApplication::sendEvent(&fixture.slider, &event);
    Mouse(&fixture.slider, QEvent::MouseButtonRelease, at, Qt::NoButton);
    if (on != "groove") {
        QCOMPARE(fixture.slider.lowerValue(), lower);
        QCOMPARE(fixture.slider.upperValue(), upper);
    } else {
        // A double-click on the groove is a press there: it pages, as before.
        QCOMPARE(fixture.slider.lowerValue(), 20);
        // Paging from 60 moves the upper by a step of 10, whereas a reset would have put it at 90.
        QVERIFY(fixture.slider.upperValue() != 90);
    }
}

// The slider shows up as one parent with two children, each a slider with a name and value of its
// own. The test goes down from parent to child and back, as a screen reader does.
void TestSkinRangeSlider::screenReadersSeeTwoHandles()
{
    Fixture fixture;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&fixture.slider);
    QVERIFY(accessible);
    QCOMPARE(accessible->childCount(), 2);
    QAccessibleInterface *lower = accessible->child(0);
    QAccessibleInterface *upper = accessible->child(1);
    QVERIFY(lower && upper);
    QCOMPARE(lower->role(), QAccessible::Slider);
    QCOMPARE(lower->text(QAccessible::Name), QStringLiteral("Lower"));
    QCOMPARE(upper->text(QAccessible::Name), QStringLiteral("Upper"));
    QCOMPARE(lower->valueInterface()->currentValue().toInt(), 20);
    QCOMPARE(upper->text(QAccessible::Value), QStringLiteral("60"));
    // Index and parent have to agree with `child()`, or a reader that walks the tree would lose
    // its place.
    QCOMPARE(accessible->indexOfChild(upper), 1);
    QCOMPARE(lower->parent(), accessible);
    // Set through the value interface: as the setters set, clamped.
    upper->valueInterface()->setCurrentValue(10);
    // The 10 asked for lies below the lower handle, so the upper stops at 20 and does not cross
    // it.
    QCOMPARE(fixture.slider.upperValue(), 20);
    lower->valueInterface()->setCurrentValue(5);
    QCOMPARE(fixture.slider.lowerValue(), 5);
    fixture.slider.setLowerHandleName(QStringLiteral("From"));
    // Asked through the interface fetched before the change, so the name is looked up when it is
    // read.
    QCOMPARE(lower->text(QAccessible::Name), QStringLiteral("From"));
}

// `by` is in pixels. With the handle length these rows assume, 20 pixels make 11 values, so 50
// goes to 61 or to 39. `pressed` lists the press signals of the whole gesture.
void TestSkinRangeSlider::sharedPlacePicksByDirection_data()
{
    QTest::addColumn<bool>("upperOnTop");
    QTest::addColumn<int>("by");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QStringList>("pressed");
    // Whichever lies on top, the pointer's way says which handle it takes.
    QTest::addRow("lower on top, toward the maximum") << false << 20 << 50 << 61 << QStringList{"pressed upper"};
    QTest::addRow("upper on top, toward the minimum") << true << -20 << 39 << 50 << QStringList{"pressed lower"};
    QTest::addRow("lower on top, toward the minimum") << false << -20 << 39 << 50 << QStringList{"pressed lower"};
    QTest::addRow("upper on top, toward the maximum") << true << 20 << 50 << 61 << QStringList{"pressed upper"};
    // Released without a move: the one on top was pressed.
    QTest::addRow("no move, upper on top") << true << 0 << 50 << 50 << QStringList{"pressed upper"};
}

void TestSkinRangeSlider::sharedPlacePicksByDirection()
{
    QFETCH(bool, upperOnTop);
    QFETCH(int, by);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QStringList, pressed);
    Fixture fixture;
    // The upper comes on top by being pressed last.
    fixture.slider.setValues(40, 60);
    const SkinRangeSlider::Handle top = upperOnTop ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle;
    Drag(&fixture.slider, fixture.slider.handleRect(top).center(), QPoint());
    // Setting the values leaves the focus and the order on top as the click made them, which the
    // next check confirms for the focus.
    fixture.slider.setValues(50, 50);
    QCOMPARE(fixture.slider.focusedHandle(), upperOnTop ? SkinRangeSlider::UpperHandle : SkinRangeSlider::LowerHandle);
    QStringList seen;
    // Connected after the click above, so that press is not in the list.
    connect(&fixture.slider, &SkinRangeSlider::sliderPressed, [&seen](SkinRangeSlider::Handle handle) {
        seen << (handle == SkinRangeSlider::UpperHandle ? "pressed upper" : "pressed lower");
    });
    Drag(&fixture.slider, fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center(), QPoint(by, 0));
    QCOMPARE(fixture.slider.lowerValue(), lower);
    QCOMPARE(fixture.slider.upperValue(), upper);
    // Exactly one press, for the handle that really moves. With the lower on top and the pointer
    // going toward the maximum, it must not report the lower first and then change to the upper,
    // so the signal has to wait until the direction is known.
    QCOMPARE(seen, pressed);
}

// Without help, 13 pixels take the lower from 20 to 27. Snapping makes that 30. Downward the drag
// reaches about 13, which snaps to 10. A detent at 25 with a reach of 6 pixels catches 27, just 2
// values away, but lets go of 36.
void TestSkinRangeSlider::snappingAndDetent_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("detentPixels");
    QTest::addColumn<int>("by");
    QTest::addColumn<int>("lower");
    QTest::addRow("no snapping") << false << 0 << 13 << 27;
    QTest::addRow("to the marks") << true << 0 << 13 << 30;
    QTest::addRow("to the marks, downward") << true << 0 << -13 << 10;
    QTest::addRow("held by the detent") << false << 6 << 13 << 25;
    QTest::addRow("past the detent") << false << 6 << 30 << 36;
}

void TestSkinRangeSlider::snappingAndDetent()
{
    QFETCH(bool, snap);
    QFETCH(int, detentPixels);
    QFETCH(int, by);
    QFETCH(int, lower);
    Fixture fixture;
    // An interval of 10 from a minimum of 0 puts the marks at the multiples of ten.
    fixture.slider.setTickInterval(10);
    fixture.slider.setSnapToTicks(snap);
    // Set in every row. A reach of 0 pixels switches the detent off, as the first row shows by
    // ending on 27.
    fixture.slider.setDetentValue(25);
    fixture.slider.setDetentPixels(detentPixels);
    // Where an unsnapped drag goes, as a QSlider's handle goes for the pixels.
    Drag(&fixture.slider, fixture.slider.handleRect(SkinRangeSlider::LowerHandle).center(), QPoint(by, 0));
    QCOMPARE(fixture.slider.lowerValue(), lower);
    QCOMPARE(fixture.slider.upperValue(), 60);
    // The wheel part concerns the marks alone, so the rows without snapping end here.
    if (!snap)
        return;
    // The wheel goes on to the next mark.
    fixture.slider.setValues(23, 60);
    QWheelEvent wheel(QPointF(5, 5), fixture.slider.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&fixture.slider, &wheel);
    // One notch is three single steps, which from 23 would stop at 26, between the marks. With
    // snapping it has to arrive at 30.
    QCOMPARE(fixture.slider.lowerValue(), 30);
}

void TestSkinRangeSlider::pixelScrollingMovesTheFocusedHandle()
{
    Fixture fixture;
    const QPoint start = fixture.slider.handleRect(SkinRangeSlider::UpperHandle).center();
    // A click, to give the wheel to the upper handle.
    Drag(&fixture.slider, start, QPoint());
    // Sends both deltas, as a touchpad does. The angle is twice the pixels, so 60 pixels carry an
    // angle of 120, one notch.
    const auto scroll = [&fixture](QPoint pixels) {
        QWheelEvent wheel(QPointF(5, 5), fixture.slider.mapToGlobal(QPointF(5, 5)), pixels, pixels * 2, Qt::NoButton,
                          Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(&fixture.slider, &wheel);
    };
    // Off, the angle moves by the wheel's steps (the lesser of three lines and a page).
    scroll(QPoint(0, 60));
    // One notch of angle: the lesser of 3 x 1 and 10 is 3, so 60 becomes 63. The pixels are not
    // looked at.
    QCOMPARE(fixture.slider.upperValue(), 63);
    fixture.slider.setPixelScrolling(true);
    // On, the handle goes as far as a drag by the pixels would take it.
    fixture.slider.setUpperValue(60);
    // Scrolling sideways by -20 goes toward the maximum, like a drag of 20 pixels to the right.
    // The second fixture makes that drag from the same 60.
    scroll(QPoint(-20, 0));
    Fixture dragged;
    Drag(&dragged.slider, dragged.slider.handleRect(SkinRangeSlider::UpperHandle).center(), QPoint(20, 0));
    // Makes sure the reference really moved, as otherwise a difference of at most 1 could be met
    // by two sliders that stood still.
    QVERIFY(dragged.slider.upperValue() > 60);
    // The drag rounds to the nearest value; the scroll keeps the fraction
    // for the next event.
    QVERIFY2(
        std::abs(fixture.slider.upperValue() - dragged.slider.upperValue()) <= 1,
        qPrintable(QStringLiteral("%1 against %2").arg(fixture.slider.upperValue()).arg(dragged.slider.upperValue())));
    QVERIFY(fixture.slider.upperValue() > 60);
    QCOMPARE(fixture.slider.lowerValue(), 20);
}

namespace {
// A single flat colour looks the same however a picture is stretched or tiled, so one pixel read
// from the drawing tells which picture was used there.
QImage Solid(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// Each part a colour of its own: the groove grey, the lower handle red (dark
// red pressed, orange hovered), the upper blue, the fills green before the
// lower handle, yellow between, cyan after the upper.
SliderSkin ColouredSkin()
{
    // The sizes matter to the test that reads the pixels. The groove is 8 thick and the fills 4,
    // so 3 pixels off the middle shows groove and not fill. The handles are 10 wide, so 12 pixels
    // from a handle's centre is clear of it.
    SliderSkin skin;
    skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Solid(QSize(40, 8), Qt::gray));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Solid(QSize(10, 16), Qt::red));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Pressed, Solid(QSize(10, 16), Qt::darkRed));
    skin.setPicture(SliderSkin::Handle, SliderSkin::Hovered, Solid(QSize(10, 16), QColor(255, 128, 0)));
    skin.setPicture(SliderSkin::SecondHandle, SliderSkin::Normal, Solid(QSize(10, 16), Qt::blue));
    skin.setPicture(SliderSkin::SecondHandle, SliderSkin::Pressed, Solid(QSize(10, 16), Qt::darkBlue));
    skin.setPicture(SliderSkin::FillBefore, SliderSkin::Normal, Solid(QSize(4, 4), Qt::green));
    skin.setPicture(SliderSkin::FillBetween, SliderSkin::Normal, Solid(QSize(4, 4), Qt::yellow));
    skin.setPicture(SliderSkin::FillAfter, SliderSkin::Normal, Solid(QSize(4, 4), Qt::cyan));
    return skin;
}
} // namespace

void TestSkinRangeSlider::picturesForEachPartAndHandle_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QString>("pointer"); // what the mouse does first: "", "press upper", "hover lower"
    QTest::addRow("plain") << false << QString();
    QTest::addRow("inverted") << true << QString();
    QTest::addRow("the upper pressed") << false << QStringLiteral("press upper");
    QTest::addRow("the lower hovered") << false << QStringLiteral("hover lower");
}

void TestSkinRangeSlider::picturesForEachPartAndHandle()
{
    QFETCH(bool, inverted);
    QFETCH(QString, pointer);
    Fixture fixture;
    fixture.slider.setSkin(ColouredSkin());
    fixture.slider.setInvertedAppearance(inverted);
    SkinRangeSlider &slider = fixture.slider;
    // Both centres are read after the skin and the inversion are set, since inversion puts the
    // handles elsewhere.
    const QPoint lower = slider.handleRect(SkinRangeSlider::LowerHandle).center();
    const QPoint upper = slider.handleRect(SkinRangeSlider::UpperHandle).center();
    // The button stays down while the picture is taken and is let go at the end of the test.
    if (pointer == "press upper")
        Mouse(&slider, QEvent::MouseButtonPress, upper, Qt::LeftButton);
    // The hover event is sent directly, with an old position outside the widget, so the real mouse
    // pointer plays no part.
    if (pointer == "hover lower") {
        QHoverEvent hover(QEvent::HoverMove, QPointF(lower), QPointF(lower), QPointF(-1, -1));
        QApplication::sendEvent(&slider, &hover);
    }
    // `grab()` paints the widget without showing it. The points of the widget are used as pixels
    // of the image, which holds at a device pixel ratio of 1.
    const QImage drawn = slider.grab().toImage();
    const auto at = [&drawn](QPoint point) { return QColor(drawn.pixel(point)); };
    const int y = lower.y();
    // The minimum's end lies at the right when inverted.
    const int towardMinimum = inverted ? 1 : -1;
    // Each row changes one handle at most. The other has to keep its normal colour, so a state
    // drawn on both handles would fail here.
    QCOMPARE(at(lower), pointer == "hover lower" ? QColor(255, 128, 0) : QColor(Qt::red));
    QCOMPARE(at(upper), pointer == "press upper" ? QColor(Qt::darkBlue) : QColor(Qt::blue));
    QCOMPARE(at(QPoint((lower.x() + upper.x()) / 2, y)), QColor(Qt::yellow));
    // Twelve pixels from the lower handle toward the minimum, and on the next line from the upper
    // toward the maximum: lower.x - 12 and upper.x + 12, or the reverse when inverted. The fills
    // belong to the values, not to the left and right.
    QCOMPARE(at(QPoint(lower.x() + towardMinimum * 12, y)), QColor(Qt::green));
    QCOMPARE(at(QPoint(upper.x() - towardMinimum * 12, y)), QColor(Qt::cyan));
    // Across the band, outside the fills' thickness, the groove shows.
    QCOMPARE(at(QPoint((lower.x() + upper.x()) / 2, y - 3)), QColor(Qt::gray));
    if (pointer == "press upper")
        Mouse(&slider, QEvent::MouseButtonRelease, upper, Qt::NoButton);
}

// The names follow the Imagine style's scheme: "first" and "second" handle, "background" for the
// groove, "progress" for the fill between, and the state at the end of the name. PNG keeps colours
// exactly, so the pixels can be compared for equality.
void TestSkinRangeSlider::imagineNamesTheHandles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::pair<const char *, QColor> files[] = {{"rangeslider-handle-first.png", Qt::red},
                                                     {"rangeslider-handle-second.png", Qt::blue},
                                                     {"rangeslider-handle-second-pressed.png", Qt::darkBlue},
                                                     {"rangeslider-background-horizontal.png", Qt::gray},
                                                     {"rangeslider-progress-horizontal.png", Qt::yellow}};
    for (const auto &[name, colour] : files)
        QVERIFY(Solid(QSize(10, 8), colour).save(folder.filePath(QLatin1String(name))));
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(QColor(skin.picture(SliderSkin::Handle).pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(skin.picture(SliderSkin::SecondHandle).pixel(0, 0)), QColor(Qt::blue));
    QCOMPARE(QColor(skin.picture(SliderSkin::SecondHandle, SliderSkin::Pressed).pixel(0, 0)), QColor(Qt::darkBlue));
    QCOMPARE(QColor(skin.picture(SliderSkin::Groove).pixel(0, 0)), QColor(Qt::gray));
    QCOMPARE(QColor(skin.picture(SliderSkin::FillBetween).pixel(0, 0)), QColor(Qt::yellow));
    // Named by skinPath, the folder skins the slider.
    SkinRangeSlider slider;
    slider.setSkinPath(folder.path());
    QVERIFY(slider.skinError().isEmpty());
    QVERIFY(slider.skin().hasPart(SliderSkin::SecondHandle));
    // A folder that does not exist has to leave a message in `skinError()`, which was empty after
    // the good one.
    slider.setSkinPath(folder.filePath(QStringLiteral("nothing here")));
    QVERIFY(!slider.skinError().isEmpty());
}

namespace {
// The handles the slider's bubbles now shown stand above (each bubble
// centred over one), left to right.
QStringList ShownBubbles(const SkinRangeSlider *slider)
{
    QStringList over;
    QList<QWidget *> shown;
    // The bubbles are windows of their own, so they are looked for among the top-level widgets:
    // visible, of the tooltip type, and with this slider as their parent, which leaves out other
    // tooltips.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::ToolTip) && widget->parentWidget() == slider)
            shown << widget;
    }
    // `topLevelWidgets()` promises no order. Sorted by x, a span's two bubbles come out as
    // "lower", "upper" on a slider that is not inverted.
    std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (QWidget *bubble : shown) {
        for (const auto &[handle, name] :
             {std::pair{SkinRangeSlider::LowerHandle, "lower"}, std::pair{SkinRangeSlider::UpperHandle, "upper"}}) {
            const QPoint centre = slider->mapToGlobal(slider->handleRect(handle).center());
            // One pixel is allowed because the centre of an even width is rounded. The bubble's
            // bottom has to be above the handle's centre. A bubble that stands over neither handle
            // adds nothing, so a misplaced one shows up as a missing name.
            if (std::abs(bubble->geometry().center().x() - centre.x()) <= 1 && bubble->geometry().bottom() < centre.y())
                over << QLatin1String(name);
        }
    }
    return over;
}
} // namespace

// Bubbles are for what the user moves: one for a handle, two for the span, and none when the
// program sets the values.
void TestSkinRangeSlider::bubblesShowTheMovedHandles_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("a drag of the lower") << "lower" << QStringList{"lower"};
    QTest::addRow("a drag of the span") << "span" << QStringList{"lower", "upper"};
    QTest::addRow("a key on the lower") << "key" << QStringList{"lower"};
    QTest::addRow("a value set by the program") << "program" << QStringList{};
}

void TestSkinRangeSlider::bubblesShowTheMovedHandles()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, shown);
    Fixture fixture;
    SkinRangeSlider &slider = fixture.slider;
    slider.show();
    // The bubbles are placed by screen coordinates, so the slider has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setValueBubble(true);
    const QPoint lower = slider.handleRect(SkinRangeSlider::LowerHandle).center();
    const QPoint upper = slider.handleRect(SkinRangeSlider::UpperHandle).center();
    if (gesture == "lower" || gesture == "span") {
        // Held at the end of the move: a drag's bubbles stay while it does.
        const QPoint from = gesture == "lower" ? lower : (lower + upper) / 2;
        Mouse(&slider, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int x = 1; x <= 10; ++x)
            Mouse(&slider, QEvent::MouseMove, from + QPoint(x, 0), Qt::LeftButton);
    } else if (gesture == "key") {
        QTest::keyClick(&slider, Qt::Key_Right);
    } else {
        slider.setValues(25, 65);
    }
    QCOMPARE(ShownBubbles(&slider), shown);
    // Let go, a drag's bubbles go shortly after, as a key's do.
    Mouse(&slider, QEvent::MouseButtonRelease, QPoint(), Qt::NoButton);
    // Polls while the event loop runs, as the bubbles go after a delay. A plain comparison would
    // be made too early.
    QTRY_COMPARE(ShownBubbles(&slider), QStringList());
    // The program's text, which screen readers read too.
    slider.setBubbleTextFunction([](int value) { return QStringLiteral("%1 Hz").arg(value * 10); });
    // 3 x 10 gives "30 Hz". The accessible value below has to come from the same function, so what
    // is read aloud matches what is shown.
    QCOMPARE(slider.textForValue(3), QStringLiteral("30 Hz"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&slider);
    QCOMPARE(accessible->child(0)->text(QAccessible::Value), QStringLiteral("%1 Hz").arg(slider.lowerValue() * 10));
}

// An expected end of -1 is not a value but a request to measure one with a mouse drag. It cannot
// be mistaken for a real value because the range starts at 0.
void TestSkinRangeSlider::twoFingersMoveTwoHandles_data()
{
    QTest::addColumn<int>("collision");
    QTest::addColumn<int>("lowerBy"); // pixels each finger moves, the one on the lower handle first
    QTest::addColumn<int>("upperBy");
    // Where each finger's handle ends; -1: where a mouse's drag of it alone goes.
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addRow("apart") << int(SkinRangeSlider::NoCrossing) << -40 << 40 << -1 << -1;
    // 90 pixels would carry the lower handle well past 60. The finger on the upper rests, so the
    // lower has to stop there and both end at 60.
    QTest::addRow("together, stopping at each other") << int(SkinRangeSlider::NoCrossing) << 90 << 0 << 60 << 60;
    // The moving handle passes the still one and takes the upper's name.
    QTest::addRow("past each other, free") << int(SkinRangeSlider::Free) << 120 << 0 << -1 << 60;
}

void TestSkinRangeSlider::twoFingersMoveTwoHandles()
{
    QFETCH(int, collision);
    QFETCH(int, lowerBy);
    QFETCH(int, upperBy);
    QFETCH(int, lower);
    QFETCH(int, upper);
    Fixture fixture;
    SkinRangeSlider &slider = fixture.slider;
    slider.setHandleCollision(SkinRangeSlider::HandleCollision(collision));
    // Touch dragging is switched on for this test, and the touch events need a window that is
    // shown.
    slider.setTouchDragging(true);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QStringList pressed;
    connect(&slider, &SkinRangeSlider::sliderPressed, [&pressed](SkinRangeSlider::Handle handle) {
        pressed << (handle == SkinRangeSlider::UpperHandle ? "upper" : "lower");
    });
    // Static, so the rows share one touch device and do not register a new one each.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    const QPoint a = slider.handleRect(SkinRangeSlider::LowerHandle).center();
    const QPoint b = slider.handleRect(SkinRangeSlider::UpperHandle).center();
    // The sequence is sent when the temporary is destroyed at the end of the statement, so both
    // fingers go down in one event. Each has to take the handle it is on.
    QTest::touchEvent(&slider, screen).press(0, a, &slider).press(1, b, &slider);
    QCOMPARE(pressed, (QStringList{"lower", "upper"}));
    // Two pixels per event for the finger that goes farther: -40 and 40 make 20 events. Both
    // points are in each event, even when one finger rests. At the last step `i / steps` is
    // exactly 1, so they finish at the full distance.
    const int steps = std::max(std::abs(lowerBy), std::abs(upperBy)) / 2;
    for (int i = 1; i <= steps; ++i)
        QTest::touchEvent(&slider, screen)
            .move(0, a + QPoint(lowerBy * i / steps, 0), &slider)
            .move(1, b + QPoint(upperBy * i / steps, 0), &slider);
    const QPoint aEnd = a + QPoint(lowerBy, 0);
    const QPoint bEnd = b + QPoint(upperBy, 0);
    // Where the handles would go for a mouse's drag of each alone.
    const auto alone = [collision](QPoint from, QPoint to, int start) {
        Fixture single;
        single.slider.setHandleCollision(SkinRangeSlider::HandleCollision(collision));
        int moved = start;
        connect(&single.slider, &SkinRangeSlider::sliderMoved,
                [&moved](SkinRangeSlider::Handle, int value) { moved = value; });
        Drag(&single.slider, from, to - from);
        return moved;
    };
    if (lower < 0)
        lower = alone(a, aEnd, 20);
    if (upper < 0)
        upper = alone(b, bEnd, 60);
    // Either one will do: in the free row the handles have traded names, and what matters is that
    // the gesture is still going on before the release.
    QVERIFY(slider.isHandleDown(SkinRangeSlider::LowerHandle) || slider.isHandleDown(SkinRangeSlider::UpperHandle));
    QTest::touchEvent(&slider, screen).release(0, aEnd, &slider).release(1, bEnd, &slider);
    // Sorted, because the names follow the order of the values. In the free row the first finger's
    // handle ends above 60, so it is the upper value and the resting one, at 60, the lower.
    QCOMPARE(slider.lowerValue(), std::min(lower, upper));
    QCOMPARE(slider.upperValue(), std::max(lower, upper));
    QVERIFY(!slider.isHandleDown(SkinRangeSlider::LowerHandle));
    QVERIFY(!slider.isHandleDown(SkinRangeSlider::UpperHandle));
    // A tap on the groove pages the nearer handle, as a click does.
    slider.setValues(20, 60);
    // Three pixels from the right end, past the upper handle. Press and release are two events,
    // and the upper pages once, 60 to 70.
    const QPoint groove(slider.width() - 3, a.y());
    QTest::touchEvent(&slider, screen).press(0, groove, &slider);
    QTest::touchEvent(&slider, screen).release(0, groove, &slider);
    QCOMPARE(slider.upperValue(), 70);
}

// Four ways to press times six places where the program's code runs during a gesture. The slider
// may be destroyed in any of them, so its event handlers must not touch their own members after
// such a call without checking.
void TestSkinRangeSlider::handlersMayDeleteTheSlider_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("press");
    for (const char *press : {"handle", "span", "shared place", "finger"}) {
        for (const char *signal :
             {"lowerValueChanged", "valuesChanged", "sliderPressed", "sliderMoved", "sliderReleased", "bubble text"})
            QTest::addRow("%s, %s", press, signal) << signal << press;
    }
}

void TestSkinRangeSlider::handlersMayDeleteTheSlider()
{
    QFETCH(QString, signal);
    QFETCH(QString, press);
    const bool span = press == "span";
    // On the heap, so that a slot can delete it. The QPointer turns null at that moment, which
    // both stops the loops below and gives the final check.
    QPointer<SkinRangeSlider> slider = new SkinRangeSlider(Qt::Horizontal);
    slider->resize(200, 24);
    slider->setRange(0, 100);
    // For the shared place both handles start at 60.
    slider->setValues(press == "shared place" ? 60 : 20, 60);
    // Captures the QPointer by reference, so a second call would delete null, which does nothing.
    const auto destroy = [&slider] { delete slider.data(); };
    if (signal == "lowerValueChanged")
        connect(slider, &SkinRangeSlider::lowerValueChanged, destroy);
    else if (signal == "valuesChanged")
        connect(slider, &SkinRangeSlider::valuesChanged, destroy);
    else if (signal == "sliderPressed")
        connect(slider, &SkinRangeSlider::sliderPressed, destroy);
    else if (signal == "sliderMoved")
        connect(slider, &SkinRangeSlider::sliderMoved, destroy);
    else if (signal == "bubble text") {
        // No signal here: the slider is destroyed from inside the function it calls for the
        // bubble's text, and still gets a string back.
        slider->setValueBubble(true);
        slider->setBubbleTextFunction([destroy](int) {
            destroy();
            return QString();
        });
    } else
        connect(slider, &SkinRangeSlider::sliderReleased, destroy);
    // A raw pointer for the calls below. Each is made while the QPointer is still set, and the
    // mouse helper does not use the pointer after its event is handled.
    SkinRangeSlider *target = slider;
    // The middle between the handles for the span, otherwise the centre of the lower handle.
    // Either way the gesture moves the lower, so `lowerValueChanged` comes in every row.
    const QPoint start = span ? (slider->handleRect(SkinRangeSlider::LowerHandle).center()
                                 + slider->handleRect(SkinRangeSlider::UpperHandle).center())
                                    / 2
                              : slider->handleRect(SkinRangeSlider::LowerHandle).center();
    if (press == "finger") {
        slider->setTouchDragging(true);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider));
        static QPointingDevice *const screen = QTest::createTouchDevice();
        QTest::touchEvent(target, screen).press(0, start, target);
        // The slider may go at the press, at one of the moves or at the release, depending on the
        // signal. Each step therefore looks first whether it is still there.
        for (int i = 1; i <= 10 && slider; ++i)
            QTest::touchEvent(target, screen).move(0, start + QPoint(i, 0), target);
        if (slider)
            QTest::touchEvent(target, screen).release(0, start + QPoint(10, 0), target);
        // Proves two things: the signal did come during the gesture, and the process survived the
        // return from the deleted slider's handlers.
        QVERIFY(!slider);
        return;
    }
    // From a place both handles share, toward the minimum: the lower's drag.
    const int way = press == "shared place" ? -1 : 1;
    // With `sliderPressed` the slider may already be gone after this line, and then the loop is
    // not entered. At the shared place the press waits for a direction, so it goes at a move.
    Mouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= 10 && slider; ++i)
        Mouse(target, QEvent::MouseMove, start + QPoint(i * way, 0), Qt::LeftButton);
    if (slider)
        Mouse(target, QEvent::MouseButtonRelease, start + QPoint(10 * way, 0), Qt::NoButton);
    QVERIFY(!slider);
}

// Written out instead of using a Qt Test macro. The application object has to exist before any
// widget is made, and the number of failed tests becomes the exit code, so 0 means success.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestSkinRangeSlider test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinrangeslider.moc"
