// What assistive technology sees of the demo's sliders: one Slider each, with
// its value and range, named by its hint, and told of every change.
// Runs on a real X display: the offscreen platform has no accessibility.

#include "Image.h"
#include "Label.h"
#include "SkinDial.h"
#include "SkinRangeSlider.h"
#include "SkinSlider.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "Unit1.h"

#include <QAccessible>
#include <QLabel>
#include <QStyle>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Tessamar;

namespace {
// The value changes heard so far, oldest first, as the object and its new value. The list is
// shared by the tests, so each one that reads it clears it just before the actions it wants to
// observe.
std::vector<std::pair<QObject *, int>> ValueChanges;

// The value events of interfaces without an object of their own (a range slider's handles).
std::vector<std::pair<QAccessibleInterface *, int>> HandleChanges;

void RecordUpdate(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ValueChanged)
        return;
    const int value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt();
    if (event->object())
        ValueChanges.emplace_back(event->object(), value);
    else
        HandleChanges.emplace_back(event->accessibleInterface(), value);
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sliderIsOneSlider();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void labelNamesItsBuddy();
    void skinSliderAnnouncesEachChangeOnce();
    void skinDialAnnouncesEachChangeOnce();
    void rangeSliderAnnouncesEachHandlesChangeOnce();
    void slideBarAnnouncesEachChangeOnce();
};

void TestAccessibility::initTestCase()
{
    // Reached through Qt's private headers, as there is no public way to the platform's
    // accessibility object. A skip in initTestCase skips the whole class, so no test runs without
    // it.
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!accessibility)
        QSKIP("this platform has no accessibility");
    QAccessible::installUpdateHandler(RecordUpdate);
    // Without an assistive program running, accessibility may be inactive, and Qt then drops
    // updates before they reach the handler. Switching it on makes the tests independent of the
    // desktop they run on.
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::sliderIsOneSlider()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(form.SlideBar1);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("SlideBar1"));
    QAccessibleValueInterface *value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 50);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // The face's panel, pictures and native trackbar are not separate objects.
    QCOMPARE(accessible->childCount(), 0);
    // An accessible name set by the program wins over the hint.
    form.SlideBar2->setAccessibleName(QStringLiteral("Volume"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form.SlideBar2)->text(QAccessible::Name), QStringLiteral("Volume"));
    // Sets the value the way assistive technology would. The label has to follow as well, which
    // shows that the form's own handler ran and not only that the number changed.
    value->setCurrentValue(60);
    QCOMPARE(form.SlideBar1->Position(), 60);
    QCOMPARE(form.Label1->text(), QStringLiteral("60"));
}

void TestAccessibility::changesAreAnnounced_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addRow("key") << "key";
    QTest::addRow("drag") << "drag";
    QTest::addRow("program") << "program";
}

void TestAccessibility::changesAreAnnounced()
{
    // Each cause has to take the slider from 50 to 51, so one comparison at the end serves all
    // three.
    QFETCH(QString, cause);
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Cleared only once the window is active, so that nothing announced while it was being shown
    // can pass for the effect of the cause.
    ValueChanges.clear();
    if (cause == QLatin1String("key")) {
        form.SlideBar1->setFocus();
        QVERIFY(QAccessible::queryAccessibleInterface(form.SlideBar1)->state().focused);
        // The key goes to whichever widget has the focus, which need not be SlideBar1 itself; the
        // line before has checked that the slider reports itself as focused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    } else if (cause == QLatin1String("drag")) {
        QWindow *window = form.windowHandle();
        // The events go to the window, so the points are in the window's coordinates: the press is
        // at (63, 13) and the release two pixels lower, at (63, 15).
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(32 + 31, 8 + 5));
        QTest::mouseMove(window, QPoint(32 + 31, 8 + 7));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(32 + 31, 8 + 7));
    } else {
        form.SlideBar1->SetPosition(51);
    }
    // back() on an empty vector is undefined, so this check has to come first. Only the last entry
    // is compared, because this test does not mind how many were sent; the tests of single
    // announcements do.
    QVERIFY(!ValueChanges.empty());
    QCOMPARE(ValueChanges.back(), (std::pair<QObject *, int>(form.SlideBar1, 51)));
}

void TestAccessibility::labelNamesItsBuddy()
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("&Volume"), &window);
    auto *slider = new TSlideBar(&window);
    slider->SetHint(QStringLiteral("hint"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("hint"));
    label->setBuddy(slider);
    // The same interface gave the hint a moment ago, so the name must be worked out at each query
    // and not kept. The ampersand of the label marks its shortcut and is no part of the name.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Volume"));
    const auto labelledBy = accessible->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), label);
    // A focusable slider can be focused by assistive technology.
    QVERIFY(accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
}

void TestAccessibility::skinSliderAnnouncesEachChangeOnce()
{
    // A skinned QSlider is QSlider to assistive technology: one Slider, and
    // one value event per change, whatever made it.
    QWidget window;
    auto *slider = new SkinSlider(Qt::Horizontal, &window);
    QImage handle(20, 12, QImage::Format_ARGB32);
    handle.fill(Qt::darkGreen);
    slider->setHandlePixmap(QPixmap::fromImage(handle));
    slider->setRange(0, 100);
    slider->setValue(50);
    slider->setGeometry(10, 10, 200, 30);
    window.resize(220, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    slider->setFocus();
    ValueChanges.clear();
    // End takes the value from 50 to the maximum of 100. Of the two calls that follow, the first
    // changes it to 40 and the second changes nothing, so it must add no entry.
    QTest::keyClick(slider, Qt::Key_End);
    slider->setValue(40);
    slider->setValue(40);
    const QPoint grab = slider->handleRect().center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(slider, grab + QPoint(18, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, grab + QPoint(18, 0));
    // The handle is 20 wide in a slider of 200, which leaves 180 pixels of travel. 18 of them are
    // a tenth of the range, so the drag goes from 40 to 50. It is made in a single move, hence a
    // single entry for it.
    const int dragged = 40 + QStyle::sliderValueFromPosition(0, 100, 18, 180, false);
    QCOMPARE(slider->value(), dragged);
    const std::vector<std::pair<QObject *, int>> expected{{slider, 100}, {slider, 40}, {slider, dragged}};
    QCOMPARE(ValueChanges, expected);
}

void TestAccessibility::skinDialAnnouncesEachChangeOnce()
{
    // A skinned QDial is a Dial to assistive technology, with one value
    // event per change, whatever made it; its value text is its bubble's.
    QWidget window;
    auto *dial = new SkinDial(&window);
    QImage knob(40, 40, QImage::Format_ARGB32);
    knob.fill(Qt::darkGreen);
    dial->setBackgroundPixmap(QPixmap::fromImage(knob));
    dial->setRange(0, 100);
    dial->setValue(50);
    dial->setDragMode(SkinDial::Vertical);
    dial->setDragSensitivity(100);
    dial->setGeometry(10, 10, 60, 60);
    window.resize(80, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dial);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dial);
    dial->setFocus();
    ValueChanges.clear();
    QTest::keyClick(dial, Qt::Key_End);
    dial->setValue(40);
    dial->setValue(40);
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseMove(dial, QPoint(30, 20));
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QCOMPARE(dial->value(), 50);
    const std::vector<std::pair<QObject *, int>> expected{{dial, 100}, {dial, 40}, {dial, 50}};
    QCOMPARE(ValueChanges, expected);
    dial->setValueBubble(true);
    dial->setBubbleText(QStringLiteral("%1 %"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("50 %"));
}

void TestAccessibility::rangeSliderAnnouncesEachHandlesChangeOnce()
{
    // Each handle is a Slider of its own to assistive technology, announced
    // once per change of its value, whatever made it.
    QWidget window;
    auto *range = new SkinRangeSlider(Qt::Horizontal, &window);
    range->setRange(0, 100);
    range->setValues(20, 60);
    range->setGeometry(10, 10, 200, 24);
    window.resize(220, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(range);
    QVERIFY(accessible);
    QCOMPARE(accessible->childCount(), 2);
    range->setFocus();
    int lowerChanges = 0;
    int upperChanges = 0;
    ValueChanges.clear();
    HandleChanges.clear();
    QTest::keyClick(range, Qt::Key_Right);
    range->setUpperValue(70);
    range->setUpperValue(70);
    range->setValues(30, 80);
    for (const auto &[handle, value] : HandleChanges)
        ++(handle == accessible->child(0) ? lowerChanges : upperChanges);
    QCOMPARE(lowerChanges, 2); // 21, then 30
    QCOMPARE(upperChanges, 2); // 70, then 80
}

void TestAccessibility::slideBarAnnouncesEachChangeOnce()
{
    // The slider reports every placement to OnChange; assistive technology
    // hears of real changes only, once each: keys, wheel, drag, setValue.
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TSlideBar *slider = form.SlideBar1;
    slider->setFocus();
    ValueChanges.clear();
    // Picks out this slider's values in order, since other objects of the form may announce
    // changes too. It reads the list afresh at each call.
    auto announced = [&] {
        std::vector<int> values;
        for (const auto &[object, value] : ValueChanges) {
            if (object == slider)
                values.push_back(value);
        }
        return values;
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(announced(), (std::vector<int>{100}));
    // A new width places the thumb again without changing the value, so the list must still hold
    // just the 100.
    slider->resize(slider->width() + 10, slider->height());
    QApplication::processEvents();
    QCOMPARE(announced(), (std::vector<int>{100}));
    const QPointF over(10, 6);
    // One notch with a positive delta takes this slider down, from 100 to 99. The event is sent to
    // the focus widget, as the key was.
    QWheelEvent wheel(over, slider->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(QApplication::focusWidget(), &wheel);
    slider->setValue(40);
    slider->setValue(40);
    QCOMPARE(slider->value(), 40);
    QCOMPARE(announced(), (std::vector<int>{100, 99, 40}));
    // A drag: each position it reaches once, none twice in a row.
    QWindow *window = form.windowHandle();
    // Taken after setValue(40), because the thumb moves with the value and a point worked out
    // earlier could miss it.
    const QPoint thumb = ThumbImage(*slider)->mapTo(&form, ThumbImage(*slider)->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, thumb);
    // Six moves of 3 pixels each to the right, with the height changing by one pixel back and
    // forth. The release is at the point of the last move, (18, 0), so it brings no new place.
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(window, thumb + QPoint(3 * step, step % 2));
    QTest::mouseRelease(window, Qt::LeftButton, {}, thumb + QPoint(18, 0));
    const std::vector<int> all = announced();
    // The list already holds 100, 99 and 40, so a fourth entry shows that the drag was announced
    // at all.
    QVERIFY(all.size() > 3);
    QCOMPARE(all.back(), slider->value());
    // Compares neighbours only: a value may come back later, but must not be announced twice
    // running.
    for (std::size_t i = 1; i < all.size(); ++i)
        QVERIFY2(all[i] != all[i - 1], qPrintable(QString::number(all[i])));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
