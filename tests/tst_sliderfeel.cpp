// The feel of SkinSlider that programs turn on: fine adjustment, reset to a
// default, the value bubble, snapping and a detent, trackpad scrolling;
// every case through real events sent to the shown slider.

#include "SliderFeelFixture.h"

#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace Tessamar;

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row. Every case builds its own slider, so the tests
// share no slider state and can run in any order.
class TestSliderFeel : public QObject
{
    Q_OBJECT

private slots:
    void fineDragGoesOnWithoutJump_data();
    void fineDragGoesOnWithoutJump();
    void fineArrowKeys_data();
    void fineArrowKeys();
    void resetIsOneValueChange_data();
    void resetIsOneValueChange();
    void withoutResetDoubleClickPagesAsQSlider();
    void bubbleShowsTheValueBesideTheHandle();
    void bubbleForKeysNotForCode();
    void bubbleOnTheSkinsPicture();
    void screenReadersHearTheBubblesText();
    void snapAndDetent_data();
    void snapAndDetent();
    void wheelSnapsToTheNextMark();
    void pixelScrollingSumsToExactSteps();
    void pixelDeltaIgnoredUnlessAsked();
    void fingerDragsTheHandle();
    void tapOnTheGroovePages_data();
    void tapOnTheGroovePages();
    void flickAcrossIsLetGo();
    void scrollAreaTakesTheFlick_data();
    void scrollAreaTakesTheFlick();
};

void TestSliderFeel::fineDragGoesOnWithoutJump_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::newRow("handle picture") << true;
    QTest::newRow("style's handle") << false;
}

void TestSliderFeel::fineDragGoesOnWithoutJump()
{
    QFETCH(bool, skinned);
    Fixture fixture(skinned);
    SkinSlider *slider = fixture.Slider;
    slider->setFineModifier(Qt::ShiftModifier);
    slider->setFineFactor(10);
    // Values per pixel of this slider's handle movement.
    const QPoint start = fixture.Handle();
    // The press is on the handle's centre, so it starts a drag and not a page step. All later
    // moves are given as offsets from this same point.
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    QVERIFY(slider->isSliderDown());
    fixture.Move(start + QPoint(20, 0));
    const int normal = slider->value() - 500;
    QVERIFY(normal > 0);
    // The modifier goes down where the pointer is: nothing moves.
    fixture.Move(start + QPoint(20, 0), Qt::ShiftModifier);
    // With the picture the value is 600 here. Dividing the whole distance since the press by the
    // factor would give 510, a jump back; the fine part must therefore count from where the
    // modifier went down.
    QCOMPARE(slider->value(), 500 + normal);
    fixture.Move(start + QPoint(40, 0), Qt::ShiftModifier);
    // With the picture, 20 pixels at a tenth of the speed lead from 600 to 610, so this is 10. The
    // style's handle may have another width, hence the looser bound in the check that follows.
    const int fine = slider->value() - (500 + normal);
    // Twenty pixels held fine move the value a tenth as far.
    QVERIFY2(std::abs(fine * 10 - normal) <= 60, qPrintable(QStringLiteral("%1 against %2").arg(fine).arg(normal)));
    // Released mid-drag: the handle goes on from where it is.
    const int before = slider->value();
    fixture.Move(start + QPoint(40, 0));
    // Still 610 with the picture. Measuring the 40 pixels from the press at full speed again would
    // give 700.
    QCOMPARE(slider->value(), before);
    fixture.Move(start + QPoint(60, 0));
    // Within the rounding of a pixel where pixels and values do not divide.
    const int tolerance = skinned ? 0 : 6;
    // From here the full speed is back: 20 more pixels lead from 610 to 710 with the picture,
    // again 100 values.
    QVERIFY2(std::abs(slider->value() - before - normal) <= tolerance,
             qPrintable(QStringLiteral("%1 after %2, against %3").arg(slider->value()).arg(before).arg(normal)));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(60, 0));
    if (skinned) {
        // Twenty pixels are exactly 100, two are exactly 10.
        QCOMPARE(normal, 100);
        QCOMPARE(fine, 10);
    }
}

void TestSliderFeel::fineArrowKeys_data()
{
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("fineStep");
    QTest::newRow("10 / 10") << 10 << 10 << 1;
    QTest::newRow("50 / 10") << 50 << 10 << 5;
    // In whole numbers 5 / 10 is 0, and a step of 0 would leave the key without effect, so the
    // smallest fine step expected is 1.
    QTest::newRow("5 / 10 is still 1") << 5 << 10 << 1;
}

void TestSliderFeel::fineArrowKeys()
{
    QFETCH(int, singleStep);
    QFETCH(int, factor);
    QFETCH(int, fineStep);
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setSingleStep(singleStep);
    slider->setFineModifier(Qt::ShiftModifier);
    slider->setFineFactor(factor);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(slider->value(), 500 + fineStep);
    // The same slider without the modifier must move by the full step at once. In the first row
    // the value goes 500, 501, 491.
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), 500 + fineStep - singleStep);
    // The step is the program's again afterwards.
    QCOMPARE(slider->singleStep(), singleStep);
}

void TestSliderFeel::resetIsOneValueChange_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("double-click on the handle") << true;
    QTest::newRow("control-click on the groove") << false;
}

void TestSliderFeel::resetIsOneValueChange()
{
    QFETCH(bool, byDoubleClick);
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    // The default differs from both the start value and anything a page step of 100 from 700 could
    // reach, so 250 can only come from the reset.
    slider->setDefaultValue(250);
    slider->setValue(700);
    if (byDoubleClick)
        slider->setResetOnDoubleClick(true);
    else
        slider->setResetModifier(Qt::ControlModifier);
    // The spies are made after setValue(700), so they count nothing but the reset. A page step
    // would show up in actionTriggered even if the value ended up right.
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    QSignalSpy actions(slider, &QAbstractSlider::actionTriggered);
    // Handle() is asked now, with the value at 700, so the double-click meets the handle where it
    // stands. The point (30, 10) lies on the groove far left of it, where an ordinary click would
    // page down.
    if (byDoubleClick)
        QTest::mouseDClick(slider, Qt::LeftButton, {}, fixture.Handle());
    else
        QTest::mouseClick(slider, Qt::LeftButton, Qt::ControlModifier, QPoint(30, 10));
    QCOMPARE(slider->value(), 250);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(actions.count(), 0);
    QVERIFY(!slider->isSliderDown());
}

void TestSliderFeel::withoutResetDoubleClickPagesAsQSlider()
{
    // Off, a double-click on the groove is two presses, as on a QSlider.
    Fixture fixture;
    // At 500 the handle covers about x 100 to 119, so 205 is on the groove to its right. Only the
    // direction is checked; how far the presses lead is left open.
    QTest::mouseDClick(fixture.Slider, Qt::LeftButton, {}, QPoint(205, 10));
    QVERIFY(fixture.Slider->value() > 500);
}

void TestSliderFeel::bubbleShowsTheValueBesideTheHandle()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setValueBubble(true);
    slider->setBubbleText(QStringLiteral("%1 Hz"));
    const QPoint start = fixture.Handle();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    fixture.Move(start + QPoint(10, 0));
    // The bubble is found from outside, as a visible tool tip window whose parent is the slider. A
    // window with a parent still counts as top-level, so it is in this list.
    QWidget *bubble = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::ToolTip) && widget->parentWidget() == slider)
            bubble = widget;
    }
    // Ends the test here if no bubble was found, before the pointer is used below.
    QVERIFY(bubble);
    QCOMPARE(slider->textForValue(slider->value()), QStringLiteral("550 Hz"));
    // Centred above the handle.
    const QRect handle(slider->mapToGlobal(slider->handleRect().topLeft()), slider->handleRect().size());
    // The bubble is a window, so its geometry is in screen coordinates and the handle had to be
    // mapped to them. One pixel is allowed because QRect::center rounds when a width is even.
    QVERIFY(std::abs(bubble->geometry().center().x() - handle.center().x()) <= 1);
    QVERIFY(bubble->geometry().bottom() < handle.top());
    // It follows the handle and shows the new value.
    fixture.Move(start + QPoint(30, 0));
    QVERIFY(std::abs(bubble->geometry().center().x() - slider->mapToGlobal(slider->handleRect().center()).x()) <= 1);
    // A function gives any other text.
    slider->setBubbleTextFunction([](int value) { return QStringLiteral("%1%").arg(value / 10); });
    // The function takes precedence over the "%1 Hz" text set before: 650 / 10 gives 65. The value
    // is passed in, so the text can be asked for without moving the slider.
    QCOMPARE(slider->textForValue(650), QStringLiteral("65%"));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(30, 0));
    // Shown during the drag, it goes shortly after.
    QVERIFY(bubble->isVisible());
    // Polls while events are handled, since the bubble goes by a delay and not with the release.
    // The pointer is still read afterwards, so the slider has to hide the bubble and not delete
    // it.
    QTRY_VERIFY(!bubble->isVisible());
}

void TestSliderFeel::bubbleForKeysNotForCode()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setValueBubble(true);
    slider->setValue(600);
    // Counts the visible windows that belong to the slider instead of looking for one, so a second
    // bubble left open would be noticed too.
    auto shownBubbles = [slider] {
        int shown = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown += widget->isVisible() && widget->parentWidget() == slider;
        return shown;
    };
    QCOMPARE(shownBubbles(), 0);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(shownBubbles(), 1);
    // A key press has no release of the handle to end it, so the bubble must go by itself.
    QTRY_COMPARE(shownBubbles(), 0);
}

void TestSliderFeel::bubbleOnTheSkinsPicture()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setValueBubble(true);
    auto shownBubble = [slider]() -> QWidget * {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->parentWidget() == slider)
                return widget;
        }
        return nullptr;
    };
    // The colour left of the text, a little inside the bubble.
    auto colourBesideText = [](QWidget *bubble) {
        return bubble->grab().toImage().pixelColor(3, bubble->height() / 2);
    };
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QVERIFY(shownBubble());
    QCOMPARE(colourBesideText(shownBubble()), slider->palette().color(QPalette::ToolTipBase));
    QImage picture(24, 16, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    slider->setBubblePixmap(QPixmap::fromImage(picture));
    QCOMPARE(slider->skin().picture(SliderSkin::Bubble).size(), QSize(24, 16));
    QTest::keyClick(slider, Qt::Key_Right);
    QWidget *bubble = shownBubble();
    QVERIFY(bubble);
    QCOMPARE(colourBesideText(bubble), QColor(Qt::magenta));
}

void TestSliderFeel::screenReadersHearTheBubblesText()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    // The interface belongs to QAccessible's cache, so the test does not delete it. The same one
    // is used throughout and must give the slider's current state at each call.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    // Without a bubble, the number, as for a QSlider.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("500"));
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 500);
    QCOMPARE(accessible->valueInterface()->minimumStepSize().toInt(), 10);
    slider->setValueBubble(true);
    // With this function 500 reads as 500 / 10 - 50 = 0 dB and 700 as 20 dB. The spoken text thus
    // differs from the bare number, which shows where it comes from.
    slider->setBubbleTextFunction([](int value) { return QStringLiteral("%1 dB").arg(value / 10 - 50); });
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("0 dB"));
    // This is how a screen reader changes the value; it must reach the slider itself, not just the
    // interface.
    accessible->valueInterface()->setCurrentValue(700);
    QCOMPARE(slider->value(), 700);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("20 dB"));
}

void TestSliderFeel::snapAndDetent_data()
{
    QTest::addColumn<int>("offset"); // pixels right of the grab point
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("expected");
    // Snapping to the marks, every 100 (20 pixels): 500 + 5 per pixel, rounded to a mark.
    QTest::newRow("snap 9 px") << 9 << true << 500;
    // Ten pixels make 550, halfway between two marks, and halfway goes up. The row before stops at
    // 545 and falls back to 500.
    QTest::newRow("snap 10 px") << 10 << true << 600;
    // Eleven pixels left make 445, which is nearer to 400.
    QTest::newRow("snap -11 px") << -11 << true << 400;
    // The detent at 450 holds within 6 pixels of its place (10 pixels left).
    QTest::newRow("detent inside, right edge") << -4 << false << 450;
    // Sixteen pixels left would be 420, but that is 6 pixels past the detent's place, and the
    // limit itself still holds. The row before is the same distance on the other side, at 480.
    QTest::newRow("detent inside, left edge") << -16 << false << 450;
    // Seven pixels past the detent the value is the plain 500 - 85 = 415: leaving it costs no
    // distance.
    QTest::newRow("detent left behind") << -17 << false << 415;
    QTest::newRow("detent not reached") << -3 << false << 485;
}

void TestSliderFeel::snapAndDetent()
{
    QFETCH(int, offset);
    QFETCH(bool, snap);
    QFETCH(int, expected);
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    // Set for the detent rows too. Their results of 415 and 485 show that an interval between
    // marks does not round anything until snapping is turned on.
    slider->setTickInterval(100);
    slider->setSnapToTicks(snap);
    if (!snap) {
        slider->setDetentValue(450);
        slider->setDetentPixels(6);
    }
    const QPoint start = fixture.Handle();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    fixture.Move(start + QPoint(offset, 0));
    QCOMPARE(slider->value(), expected);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(offset, 0));
}

void TestSliderFeel::wheelSnapsToTheNextMark()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setTickInterval(100);
    slider->setSnapToTicks(true);
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    fixture.Wheel(QPoint(), QPoint(0, 120));
    // Three single steps would make 530, which rounds back to 500, and the wheel would be stuck.
    // With snapping a notch therefore has to go to the next mark.
    QCOMPARE(slider->value(), 600);
    fixture.Wheel(QPoint(), QPoint(0, -120));
    fixture.Wheel(QPoint(), QPoint(0, -120));
    QCOMPARE(slider->value(), 400);
    // One change a notch, straight to the mark.
    QCOMPARE(changes.count(), 3);
}

void TestSliderFeel::pixelScrollingSumsToExactSteps()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setRange(0, 100); // half a value a pixel
    slider->setValue(50);
    slider->setPixelScrolling(true);
    // One pixel is worth half a value, too little to move an integer slider. The angle is sent
    // along, but the expected values follow from the pixels alone.
    fixture.Wheel(QPoint(0, 1), QPoint(0, 8), Qt::ScrollBegin);
    QCOMPARE(slider->value(), 50); // the remainder waits
    fixture.Wheel(QPoint(0, 1), QPoint(0, 8), Qt::ScrollUpdate);
    QCOMPARE(slider->value(), 51);
    // Six pixels of momentum are three values, 51 to 54: scrolling that runs on after the fingers
    // lift counts like the rest.
    for (int i = 0; i < 6; ++i)
        fixture.Wheel(QPoint(0, 1), QPoint(0, 8), Qt::ScrollMomentum);
    QCOMPARE(slider->value(), 54);
    // Down by 3 pixels: one and a half values, the half kept.
    fixture.Wheel(QPoint(0, -3), QPoint(0, -24), Qt::ScrollUpdate);
    QCOMPARE(slider->value(), 53);
    // The end forgets the half: a pixel after it is half a value again.
    fixture.Wheel(QPoint(), QPoint(), Qt::ScrollEnd);
    // Had the half from before been kept, it would make a whole value with this one and lead to
    // 52.
    fixture.Wheel(QPoint(0, -1), QPoint(0, -8), Qt::ScrollBegin);
    QCOMPARE(slider->value(), 53);
    // At the end of the range nothing is owed.
    slider->setValue(100);
    // Seven pixels up are three and a half values that the range has no room for. Were they saved
    // up, the two pixels down that follow would only reduce them and the value would stay at 100.
    fixture.Wheel(QPoint(0, 7), QPoint(0, 56), Qt::ScrollUpdate);
    QCOMPARE(slider->value(), 100);
    fixture.Wheel(QPoint(0, -2), QPoint(0, -16), Qt::ScrollUpdate);
    QCOMPARE(slider->value(), 99);
}

void TestSliderFeel::pixelDeltaIgnoredUnlessAsked()
{
    // Off, the wheel is QSlider's: an angle of 120 is three single steps.
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    // A plain QSlider with the same range, steps and size serves as the measure, because the
    // number of steps a notch makes depends on the application's wheel setting. It belongs to the
    // window, and needs its own show() because the window is already visible.
    auto *plain = new QSlider(Qt::Horizontal, &fixture.Window);
    plain->setRange(0, 1000);
    plain->setSingleStep(10);
    plain->setPageStep(100);
    plain->setValue(500);
    plain->setGeometry(10, 5, 220, 20);
    plain->show();
    fixture.Wheel(QPoint(0, 40), QPoint(0, 120), Qt::NoScrollPhase);
    fixture.Wheel(QPoint(0, 40), QPoint(0, 120), Qt::NoScrollPhase, plain);
    QCOMPARE(slider->value(), plain->value());
    // Two sliders that both ignored the wheel would also be equal, so movement is checked as well.
    QVERIFY(slider->value() != 500);
}

void TestSliderFeel::fingerDragsTheHandle()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setTouchDragging(true);
    const QPoint start = fixture.Handle();
    // Each touchEvent statement sends its event when the temporary sequence is destroyed at the
    // end of the line. The points are in the slider's coordinates although the event goes through
    // the window.
    QTest::touchEvent(&fixture.Window, TouchScreen()).press(0, start, slider);
    QVERIFY(slider->isSliderDown());
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(10, 1), slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(20, 0), slider);
    // Twenty pixels from the press make 100 values, so no distance is lost while the slider
    // decides whether this is a drag.
    QCOMPARE(slider->value(), 600);
    QTest::touchEvent(&fixture.Window, TouchScreen()).release(0, start + QPoint(20, 0), slider);
    QVERIFY(!slider->isSliderDown());
    QCOMPARE(slider->value(), 600);
}

void TestSliderFeel::tapOnTheGroovePages_data()
{
    QTest::addColumn<QPoint>("slide"); // how far the finger moves before it lifts
    QTest::addColumn<int>("expected");
    QTest::newRow("tap") << QPoint(0, 0) << 600;
    QTest::newRow("tap with a tremble") << QPoint(2, 1) << 600;
    QTest::newRow("a slide is no tap") << QPoint(30, 0) << 500;
}

void TestSliderFeel::tapOnTheGroovePages()
{
    QFETCH(QPoint, slide);
    QFETCH(int, expected);
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setTouchDragging(true);
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    // Right of the handle, which ends near x 119 at 500, so a page step goes up to 600.
    const QPoint at(180, 10);
    QTest::touchEvent(&fixture.Window, TouchScreen()).press(0, at, slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, at + slide, slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).release(0, at + slide, slider);
    QCOMPARE(slider->value(), expected);
    // Qt can make mouse events from a touch that was not accepted. A tap handled once as touch and
    // again as mouse would be counted here as two changes.
    QCOMPARE(changes.count(), expected == 500 ? 0 : 1);
}

void TestSliderFeel::flickAcrossIsLetGo()
{
    // A horizontal slider in a scroll area: a finger that lands on the handle
    // and moves mostly up is not dragging the slider.
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setTouchDragging(true);
    const QPoint start = fixture.Handle();
    QTest::touchEvent(&fixture.Window, TouchScreen()).press(0, start, slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(3, -4), slider);
    // Now clearly upwards. The 6 pixels sideways would have been worth 30 values, yet the slider
    // must be let go with its value unchanged.
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(6, -30), slider);
    QVERIFY(!slider->isSliderDown());
    QCOMPARE(slider->value(), 500);
    // Once let go, the same touch must not take the handle up again: 40 pixels sideways would
    // otherwise make 700.
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(40, -40), slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).release(0, start + QPoint(40, -40), slider);
    QCOMPARE(slider->value(), 500);
    // A drag that has moved the handle stays a drag, wherever the finger goes.
    QTest::touchEvent(&fixture.Window, TouchScreen()).press(0, start, slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(20, 0), slider);
    QTest::touchEvent(&fixture.Window, TouchScreen()).move(0, start + QPoint(20, -40), slider);
    QVERIFY(slider->isSliderDown());
    QCOMPARE(slider->value(), 600);
    QTest::touchEvent(&fixture.Window, TouchScreen()).release(0, start + QPoint(20, -40), slider);
}

void TestSliderFeel::scrollAreaTakesTheFlick_data()
{
    QTest::addColumn<int>("x"); // where the finger lands on the slider
    // The slider is 220 wide and stands at the middle of its range, so its handle is around x 110.
    QTest::newRow("on the handle") << 110;
    QTest::newRow("on the groove") << 200;
}

void TestSliderFeel::scrollAreaTakesTheFlick()
{
    // A horizontal slider in a scroll area that flicks: a finger that moves
    // up moves the area, and leaves the slider as it was.
    QFETCH(int, x);
    ScrollAreaFixture fixture;
    QScrollArea &area = fixture.Area;
    SkinSlider *slider = fixture.Slider;
    QSignalSpy changes(slider, &QAbstractSlider::valueChanged);
    const QPoint start = slider->mapTo(&area, QPoint(x, 10));
    QTest::touchEvent(&area, TouchScreen()).press(0, start, &area);
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(10);
        QTest::touchEvent(&area, TouchScreen()).move(0, start + QPoint(1, -12 * step), &area);
    }
    QTest::touchEvent(&area, TouchScreen()).release(0, start + QPoint(1, -120), &area);
    QTRY_VERIFY(area.verticalScrollBar()->value() > 300);
    QCOMPARE(slider->value(), 500);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!slider->isSliderDown());
}

// Makes the application object, runs the slots and returns the result. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSliderFeel)
#include "tst_sliderfeel.moc"
