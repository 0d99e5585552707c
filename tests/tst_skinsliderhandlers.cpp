// What a program's code, called from SkinSlider, may do: destroy the slider,
// replace itself, throw, change the slider's steps or its skin. Whatever it
// does, the slider touches nothing of itself after it is gone (under
// AddressSanitizer every row is a use-after-free check), and puts back what
// it changed for a moment and only that.

#include "SliderFeelFixture.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>

#include <climits>
#include <stdexcept>
#include <string>

using namespace Tessamar;

namespace {
// Road is the input sent to the slider and Hook is the callback that deletes it while that input
// is being handled. A test row names one of each.
enum class Road { DragWithBubble, KeyWithBubble, FlickHandOff, PixelWheel };
enum class Hook { BubbleText, ScrollerState, ValueChanged };
} // namespace
// The macro specialises a template of Qt's own, so it has to stand at global scope, outside the
// unnamed namespace. It lets the enums be used as test data columns.
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Hook)

class TestSkinSliderHandlers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row, so the two names must stay in step.
    void handlerDestroysTheSlider_data();
    void handlerDestroysTheSlider();
    void bubbleFunctionReplacesItself();
    void fineKeyPutsBackOnlyItsOwnStep_data();
    void fineKeyPutsBackOnlyItsOwnStep();
    void skinChangedMidDragStillReleases_data();
    void skinChangedMidDragStillReleases();
    void pixelDeltasAtTheEndsOfInt_data();
    void pixelDeltasAtTheEndsOfInt();
};

// The rows are pairs, not every combination: each road comes with a hook that it sets off. A pair
// whose hook never fires would fail at the check that the slider is gone.
void TestSkinSliderHandlers::handlerDestroysTheSlider_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Hook>("hook");
    QTest::addRow("drag: the bubble's text") << Road::DragWithBubble << Hook::BubbleText;
    QTest::addRow("key: the bubble's text") << Road::KeyWithBubble << Hook::BubbleText;
    QTest::addRow("touch handed to a scroller: its stateChanged") << Road::FlickHandOff << Hook::ScrollerState;
    QTest::addRow("pixel wheel: valueChanged") << Road::PixelWheel << Hook::ValueChanged;
}

void TestSkinSliderHandlers::handlerDestroysTheSlider()
{
    QFETCH(Road, road);
    QFETCH(Hook, hook);
    ScrollAreaFixture fixture;
    QScrollArea &area = fixture.Area;
    SkinSlider *slider = fixture.Slider;
    SliderSkin skin;
    skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Solid(QSize(20, 12), Qt::red));
    skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Solid(QSize(220, 6), Qt::blue));
    slider->setSkin(skin);
    slider->setValueBubble(true);
    slider->setPixelScrolling(true);

    // The QPointer turns null when the slider dies, so a hook that fires a second time deletes
    // null, which does nothing. The raw pointer stays set and must not be used after that.
    const QPointer<SkinSlider> alive(slider);
    auto destroy = [&] { delete alive.data(); };
    switch (hook) {
    case Hook::BubbleText:
        // After destroy() the function uses only its own parameter, because the slider that held
        // the function is already gone.
        slider->setBubbleTextFunction([&](int value) {
            destroy();
            return QString::number(value);
        });
        break;
    case Hook::ScrollerState:
        // The scroller belongs to the viewport and outlives the slider. With the slider as context
        // the connection ends with it, so later state changes no longer call destroy.
        QObject::connect(QScroller::scroller(area.viewport()), &QScroller::stateChanged, slider, destroy);
        break;
    case Hook::ValueChanged: QObject::connect(slider, &QAbstractSlider::valueChanged, destroy); break;
    }
    // Taken before any input, while the slider is sure to exist.
    const QPoint handle = slider->handleRect().center();
    switch (road) {
    case Road::DragWithBubble:
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        // The press alone may already have deleted the slider, and then there is nothing left to
        // move over.
        if (alive)
            QTest::mouseMove(slider, handle + QPoint(20, 0));
        break;
    case Road::KeyWithBubble:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        break;
    case Road::FlickHandOff: {
        // The touch goes to the scroll area, in its coordinates, so the events still have a living
        // target once the slider is gone.
        const QPoint start = slider->mapTo(&area, handle);
        QTest::touchEvent(&area, TouchScreen()).press(0, start, &area);
        // Each step goes 12 pixels further up, to 48 at the fourth, with only 1 pixel sideways, so
        // the movement is plainly vertical. It stops as soon as the slider is gone.
        for (int step = 1; step <= 4 && alive; ++step)
            QTest::touchEvent(&area, TouchScreen()).move(0, start + QPoint(1, -12 * step), &area);
        // Sent even when the slider is gone, so that the area sees the touch end.
        QTest::touchEvent(&area, TouchScreen()).release(0, start + QPoint(1, -48), &area);
        break;
    }
    case Road::PixelWheel: {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(0, 40), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the slider is deleted inside this call, while the event
        // on the stack is still in use.
        QApplication::sendEvent(slider, &wheel);
        break;
    }
    }
    // This also proves that the hook ran; without it, a row that never reached its hook would
    // pass.
    QVERIFY(alive.isNull());
    // The window goes on working without it.
    QCoreApplication::processEvents();
    QVERIFY(area.isVisible());
}

void TestSkinSliderHandlers::bubbleFunctionReplacesItself()
{
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setValueBubble(true);
    slider->setFocus();
    // The first function gives a text from what it holds, after it has
    // replaced itself (which destroys what the slider kept of it).
    slider->setBubbleTextFunction(
        [slider, unit = std::string(" dB, a text of its own, long enough for the heap")](int value) {
            // This call replaces the function while it is running. The next line then reads the
            // captured string, which holds only if the slider keeps the running function alive
            // until it returns.
            slider->setBubbleTextFunction([](int value) { return QStringLiteral("second %1").arg(value); });
            const QByteArray copied(unit.data(), qsizetype(unit.size()));
            return QString::number(value) + QString::fromLatin1(copied);
        });
    QTest::keyClick(slider, Qt::Key_Right);
    // Takes the first child widget to be the bubble, so a further child widget in the slider could
    // break this lookup.
    auto *bubble = slider->findChild<QWidget *>();
    QVERIFY(bubble && bubble->isVisible());
    QCOMPARE(slider->textForValue(510), QStringLiteral("second 510"));
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 520);
}

void TestSkinSliderHandlers::fineKeyPutsBackOnlyItsOwnStep_data()
{
    QTest::addColumn<bool>("throws");
    QTest::addColumn<int>("handlersStep"); // 0: the handler sets none
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<QString>("bubbleShown");
    QTest::addRow("the bubble's text function throws") << true << 0 << 10 << "501 %";
    QTest::addRow("valueChanged sets the step") << false << 7 << 7 << "501";
    QTest::addRow("valueChanged leaves the step") << false << 0 << 10 << "501";
}

// With Shift the key moves the value by 1, from 500 to 501, whatever the single step is.
// Afterwards the step must be 10 again, unless a handler set its own during the key, in which case
// that 7 must stay.
void TestSkinSliderHandlers::fineKeyPutsBackOnlyItsOwnStep()
{
    QFETCH(bool, throws);
    QFETCH(int, handlersStep);
    QFETCH(int, stepAfter);
    QFETCH(QString, bubbleShown);
    Fixture fixture;
    SkinSlider *slider = fixture.Slider;
    slider->setFineModifier(Qt::ShiftModifier);
    slider->setFocus();
    slider->setValueBubble(true);
    slider->setBubbleText(QStringLiteral("%1 %"));
    slider->setBubbleTextFunction([throws](int value) {
        if (throws)
            throw std::runtime_error("no text");
        return QString::number(value);
    });
    if (handlersStep) {
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                         [slider, handlersStep] { slider->setSingleStep(handlersStep); });
    }
    // What the function throws stays in the slider, which says so and shows
    // the value as bubbleText has it.
    if (throws)
        QTest::ignoreMessage(QtWarningMsg, "SkinSlider: the bubble's text function failed for 501: no text");
    QTest::keyClick(slider, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(slider->value(), 501);
    QCOMPARE(slider->singleStep(), stepAfter);
    // Each ignoreMessage covers one warning and fails the test if it never comes, so the key and
    // this direct call each need their own.
    if (throws)
        QTest::ignoreMessage(QtWarningMsg, "SkinSlider: the bubble's text function failed for 501: no text");
    QCOMPARE(slider->textForValue(501), bubbleShown);
    // The next key without the modifier steps by what the step is now.
    slider->setBubbleTextFunction({});
    // With the function cleared, the throwing row gives no further warning. The value goes from
    // 501 to 508 where the handler set 7, otherwise to 511.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 501 + stepAfter);
}

void TestSkinSliderHandlers::skinChangedMidDragStillReleases_data()
{
    QTest::addColumn<bool>("pictureAtPress");
    QTest::addColumn<bool>("tracking");
    QTest::addRow("the skin gains a handle, tracking") << false << true;
    QTest::addRow("the skin gains a handle, no tracking") << false << false;
    QTest::addRow("the skin loses its handle, tracking") << true << true;
    QTest::addRow("the skin loses its handle, no tracking") << true << false;
}

void TestSkinSliderHandlers::skinChangedMidDragStillReleases()
{
    QFETCH(bool, pictureAtPress);
    QFETCH(bool, tracking);
    Fixture fixture(pictureAtPress);
    SkinSlider *slider = fixture.Slider;
    slider->setTracking(tracking);
    QSignalSpy released(slider, &QAbstractSlider::sliderReleased);
    const QPoint handle = fixture.Handle();
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    QVERIFY(slider->isSliderDown());
    fixture.Move(handle + QPoint(20, 0));
    const int dragged = slider->sliderPosition();
    // The drag must really have moved the value from 500, or the last comparison would prove
    // nothing.
    QVERIFY(dragged > 500);
    // Left empty, this skin takes the handle picture away; in the rows that began without one it
    // gets a picture instead.
    SliderSkin changed;
    if (!pictureAtPress)
        changed.setPicture(SliderSkin::Handle, SliderSkin::Normal, Solid(QSize(20, 12), Qt::red));
    slider->setSkin(changed);
    // Released where the move ended, so the release itself adds no further movement.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(20, 0));
    QVERIFY(!slider->isSliderDown());
    QCOMPARE(released.count(), 1);
    // With tracking off, the value arrives at the release.
    QCOMPARE(slider->value(), dragged);
}

void TestSkinSliderHandlers::pixelDeltasAtTheEndsOfInt_data()
{
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("expected");
    // Right and up add; the larger direction counts.
    QTest::addRow("most negative across") << QPoint(INT_MIN, 0) << 1000;
    // INT_MIN has no positive counterpart in an int, so a plain negation or absolute value would
    // overflow. The rows expect the value to stop at an end of the range, 0 or 1000.
    QTest::addRow("most negative along") << QPoint(0, INT_MIN) << 0;
    QTest::addRow("most positive across") << QPoint(INT_MAX, 1) << 0;
    // On a tie the vertical direction wins: across alone would give 1000, along gives 0.
    QTest::addRow("both most negative") << QPoint(INT_MIN, INT_MIN) << 0;
}

void TestSkinSliderHandlers::pixelDeltasAtTheEndsOfInt()
{
    QFETCH(QPoint, pixels);
    QFETCH(int, expected);
    Fixture fixture;
    fixture.Slider->setPixelScrolling(true);
    // The angle delta is zero, so only the pixel delta can move the value.
    fixture.Wheel(pixels, QPoint(0, 0));
    QCOMPARE(fixture.Slider->value(), expected);
}

QTEST_MAIN(TestSkinSliderHandlers)
#include "tst_skinsliderhandlers.moc"
