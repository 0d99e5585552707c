// The native trackbar: how its window is created and filled, its creation
// style, and the keyboard path from a real key press to OnChange.

#include "TestSupport.h"

#include "Exceptions.h"
#include "Image.h"
#include "Panel.h"
#include "ExtendedMath.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TrackBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Tessamar;

namespace {
// A shown window holding sliders of the demo's kind: 80 x 12 over 0..100 at
// 50, page size 2, frequency 1.
struct Window {
    // Form is the parent of each slider that Add makes, and a QWidget deletes its children, so the
    // pointers in Sliders own nothing and are good only while Form lives.
    QWidget Form;
    std::vector<TSlideBar *> Sliders;

    // Places each slider 24 pixels below the last (tops at 8, 32, 56), so that up to three fit the
    // height of 114 set in Show. The minimum, page size and frequency stay at their defaults;
    // tests that expect 0, 2 and 1 without setting them lean on that.
    TSlideBar *Add()
    {
        auto *slider = new TSlideBar(&Form);
        slider->SetBounds(32, 8 + 24 * static_cast<int>(Sliders.size()), 80, 12);
        slider->SetMax(100);
        slider->SetPosition(50);
        Sliders.push_back(slider);
        return slider;
    }
    // Call it after the sliders are added and set up, for the tests count on the values being in
    // place when the native window is created. QVERIFY returns from Show alone: a failed wait
    // marks the test as failed, but the caller runs on.
    void Show()
    {
        Form.resize(234, 114);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
};

// The cast gives null when the handle is not a TTrackBar. The tests use the result unchecked and
// ask for it after Show.
TTrackBar *NativeOf(TSlideBar *slider)
{
    return dynamic_cast<TTrackBar *>(slider->Handle());
}
} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the row table of the test
// with the same name before it, so the two names have to change together.
class TestNativeTrackBar : public QObject
{
    Q_OBJECT

private slots:
    void creationSendsFiveValuesInOrder();
    void creationStyle();
    void focusPolicyIsWhatFocusesIt_data();
    void focusPolicyIsWhatFocusesIt();
    void keyMovesPositionThroughNotification_data();
    void keyMovesPositionThroughNotification();
    void ownMessagesCauseNoNotification();
    void keyDownHandlerCanSwallowKey();
    void tabWalksSlidersInTabOrder();
    void recreationRefillsAndKeepsFocus();
    void errorInKeyHandlerReachesApplication();
    void disabledSliderIsCreatedDisabled();
    void tabInMixedWindow_data();
    void tabInMixedWindow();
    void neverShownSliderHasNoNativeWindow();
    void extremeWheelDeltasAddUp();
};

// The setters run while there is no native window and must send nothing; showing the window then
// creates it and sends the stored values in one fixed order.
void TestNativeTrackBar::creationSendsFiveValuesInOrder()
{
    Window window;
    TSlideBar *slider = window.Add();
    // The log has to be attached before Show, or the messages of the creation would be missed.
    MessageLog log(slider);
    slider->SetFrequency(1);
    slider->SetPageSize(2);
    slider->SetPosition(50);
    QVERIFY(log.Messages.empty());
    window.Show();
    QVERIFY(slider->HandleAllocated());
    // Each line is the message name with its two parameters: in "TBM_SETPOS 1 50" the 1 is the
    // redraw flag and 50 the position. The range goes ahead of the position, which has to lie
    // inside it.
    const QStringList expected{"TBM_SETPAGESIZE 0 2", "TBM_SETRANGEMIN 0 0", "TBM_SETRANGEMAX 0 100", "TBM_SETPOS 1 50",
                               "TBM_SETTICFREQ 1 1"};
    // Exact order and content are checked for the first five lines; how many echoes follow is left
    // open.
    QCOMPARE(log.Lines().mid(0, 5), expected);
    // After creation only position echoes follow (from the layouts).
    for (const QString &line : log.Lines().mid(5))
        QCOMPARE(line, QStringLiteral("TBM_SETPOS 1 50"));
    // The log shows what was sent; these getters show that the native side took it in.
    TTrackBar *native = NativeOf(slider);
    QCOMPARE(native->RangeMin(), 0);
    QCOMPARE(native->RangeMax(), 100);
    QCOMPARE(native->Position(), 50);
    QCOMPARE(native->PageSize(), 2);
}

void TestNativeTrackBar::creationStyle()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    TTrackBar *native = NativeOf(slider);
    // The comparison is with the whole style value, so one bit too many fails as surely as one
    // missing. WS_TABSTOP stands for the slider's default TabStop; disabledSliderIsCreatedDisabled
    // shows the style without it.
    QCOMPARE(native->Style(), WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP);
    QCOMPARE(native->ExStyle(), WS_EX_CONTROLPARENT);
    QCOMPARE(native->ClassStyle(), CS_HREDRAW | CS_VREDRAW);
    QCOMPARE(native->Orientation(), Qt::Horizontal);
    // The native window, the panel and the pictures have no widgets: the
    // slider is a single widget, and the one that takes the focus.
    QVERIFY(slider->findChildren<QWidget *>().isEmpty());
}

// TabStop alone decides the policy: StrongFocus with it, ClickFocus without. The mouse buttons
// vary to show that a press gives the focus whichever of the three is used.
void TestNativeTrackBar::focusPolicyIsWhatFocusesIt_data()
{
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::addRow("Tab stop, left press") << true << Qt::LeftButton << Qt::StrongFocus;
    QTest::addRow("Tab stop, right press") << true << Qt::RightButton << Qt::StrongFocus;
    QTest::addRow("no Tab stop, left press") << false << Qt::LeftButton << Qt::ClickFocus;
    QTest::addRow("no Tab stop, middle press") << false << Qt::MiddleButton << Qt::ClickFocus;
}

// Checks the policy itself and then its two effects: first whether Tab gets from the line edit to
// the slider, then that a mouse press focuses it in every row.
void TestNativeTrackBar::focusPolicyIsWhatFocusesIt()
{
    QFETCH(bool, tabStop);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::FocusPolicy, policy);
    Window window;
    // The line edit is made before the slider, so it comes just ahead of it in Qt's focus chain
    // and one Tab from it tries the slider next.
    auto *before = new QLineEdit(&window.Form);
    before->setGeometry(4, 80, 60, 20);
    TSlideBar *slider = window.Add();
    slider->SetTabStop(tabStop);
    // Both handlers write to the same list, which is what makes their order comparable at the end.
    std::vector<QString> events;
    slider->OnEnter = [&](QObject *) { events.push_back(QStringLiteral("enter")); };
    slider->OnMouseDown = [&](QObject *, TMouseButton, TShiftState, int, int) {
        events.push_back(QStringLiteral("down"));
    };
    window.Show();
    QCOMPARE(slider->focusPolicy(), policy);
    // Tab reaches the slider exactly when the policy has the Tab in it.
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    // StrongFocus contains the TabFocus bit and ClickFocus does not, so the slider must have the
    // focus in the first two rows and must not have it in the last two.
    QCOMPARE(slider->hasFocus(), (policy & Qt::TabFocus) == Qt::TabFocus);
    // In the Tab stop rows the slider holds the focus by now. It has to lose it again, or the
    // press below would cause no OnEnter.
    before->setFocus(Qt::TabFocusReason);
    // One pass of the event loop lets anything still queued from the Tab step arrive before the
    // list is cleared.
    QTest::qWait(0);
    events.clear();
    // A press on the thumb focuses it, as the policy says, with OnEnter
    // ahead of the press's own handler, as when the slider's code gives the focus.
    const QPoint thumb = slider->mapTo(&window.Form, ThumbImage(*slider)->geometry().center());
    // Sent to the window, so that Qt picks the receiver and gives the focus.
    QTest::mousePress(window.Form.windowHandle(), button, {}, thumb);
    QVERIFY(slider->hasFocus());
    QCOMPARE(events, (std::vector<QString>{"enter", "down"}));
    // Ends the press, so that no button is still down when the next row starts.
    QTest::mouseRelease(window.Form.windowHandle(), button, {}, thumb);
}

// Arrow keys move by 1 and the page keys by the default page size of 2, so PageDown takes 50 to
// 52. Right and Down raise the position, Left and Up lower it.
void TestNativeTrackBar::keyMovesPositionThroughNotification_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addRow("Right") << int(Qt::Key_Right) << 50 << 51;
    QTest::addRow("Down") << int(Qt::Key_Down) << 50 << 51;
    QTest::addRow("Left") << int(Qt::Key_Left) << 50 << 49;
    QTest::addRow("Up") << int(Qt::Key_Up) << 50 << 49;
    QTest::addRow("PageDown") << int(Qt::Key_PageDown) << 50 << 52;
    QTest::addRow("PageUp") << int(Qt::Key_PageUp) << 50 << 48;
    QTest::addRow("Home") << int(Qt::Key_Home) << 50 << 0;
    QTest::addRow("End") << int(Qt::Key_End) << 50 << 100;
    // The position cannot pass 100, yet the test still expects one OnChange call, with the
    // unchanged 100.
    QTest::addRow("Right at the end") << int(Qt::Key_Right) << 100 << 100;
    // 1 less the page size of 2 would be -1; the position stops at the minimum, 0.
    QTest::addRow("PageUp near the start") << int(Qt::Key_PageUp) << 1 << 0;
}

// Follows one key through the whole path: the native window moves its own position, the slider
// reads it back, calls OnChange once and lays out the thumb again.
void TestNativeTrackBar::keyMovesPositionThroughNotification()
{
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, expected);

    Window window;
    TSlideBar *slider = window.Add();
    // Set before Show, so the start value reaches the native window as part of its creation.
    slider->SetPosition(start);
    window.Show();
    slider->setFocus();
    QVERIFY(slider->hasFocus());

    // The recorder and the log start after the focus is set, so they hold what the key caused and
    // nothing of the setup.
    ChangeRecorder changes(slider);
    MessageLog log(slider);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

    QCOMPARE(slider->Position(), expected);
    QCOMPARE(changes.Calls, (std::vector<ChangeCall>{{expected, slider}}));
    // The slider asks the native window for its new position and then echoes that value back. The
    // echo must not count as another change, which the single recorded call above confirms.
    QCOMPARE(log.Lines(), (QStringList{"TBM_GETPOS 0 0", QStringLiteral("TBM_SETPOS 1 %1").arg(expected)}));
    // The thumb stands where the position says: 59 pixels of room over 100.
    const int thumbLength = ThumbImage(*slider)->Width();
    using ExtendedMath::Extended;
    // With a thumb of 21 pixels the step is 59 / 100 = 0.59 pixels. Position 51 gives 30.09, so
    // Left is 30; position 49 gives 28.91, so Left is 29.
    const Extended step = Extended(80 - thumbLength) / Extended(100);
    QCOMPARE(ThumbImage(*slider)->Left(), ExtendedMath::Round(step * Extended(expected)));
}

// Setters send messages to the native window too. If those came back as notifications, OnChange
// would run more often than once per setter.
void TestNativeTrackBar::ownMessagesCauseNoNotification()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    ChangeRecorder changes(slider);
    slider->SetPosition(70);
    slider->SetMin(10);
    slider->SetMax(90);
    // One call for each of the three setters. The range setters report as well, with 70 each time,
    // since 70 lies inside both 10..100 and 10..90.
    QCOMPARE(changes.Positions(), (std::vector<std::int32_t>{70, 70, 70}));
    QCOMPARE(NativeOf(slider)->Position(), 70);
}

// A handler that sets the key to 0 keeps it from the native window, so neither the position nor
// OnChange reacts. The release of the key is still reported.
void TestNativeTrackBar::keyDownHandlerCanSwallowKey()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    slider->setFocus();
    QStringList seen;
    slider->OnKeyDown = [&](QObject *sender, int &key, TShiftState) {
        QCOMPARE(sender, slider);
        seen << QStringLiteral("down %1").arg(key == Qt::Key_Right ? "Right" : "other");
        // The key comes by reference, and this write is what swallows it; the name has to be
        // recorded before it.
        key = 0;
    };
    slider->OnKeyUp = [&](QObject *, int &, TShiftState) { seen << QStringLiteral("up"); };
    ChangeRecorder changes(slider);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(seen, (QStringList{"down Right", "up"}));
    QCOMPARE(slider->Position(), 50);
    QVERIFY(changes.Calls.empty());
}

void TestNativeTrackBar::tabWalksSlidersInTabOrder()
{
    Window window;
    TSlideBar *first = window.Add();
    TSlideBar *second = window.Add();
    TSlideBar *third = window.Add();
    // Reverse the creation order: the Tab order follows TabOrder, not creation.
    third->SetTabOrder(0);
    // With third at 0 and first at 2, the walk should run third, second, first.
    second->SetTabOrder(1);
    first->SetTabOrder(2);
    std::vector<QString> entered;
    for (TSlideBar *slider : window.Sliders) {
        // The slider is captured by value because the loop variable changes with each pass; the
        // list and the window outlive the handlers' use and are captured by reference.
        slider->OnEnter = [&entered, slider, &window](QObject *sender) {
            QCOMPARE(sender, slider);
            entered.push_back(QString::number(std::find(window.Sliders.begin(), window.Sliders.end(), slider)
                                              - window.Sliders.begin()));
        };
    }
    window.Show();
    // Focusing third already counts as the first entry, "2" being its index in Sliders. The two
    // Tabs then add "1" and "0".
    third->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // QTRY_COMPARE keeps the event loop running while it waits, so an OnEnter that comes late is
    // still counted.
    QTRY_COMPARE(entered, (std::vector<QString>{"2", "1", "0"}));
    QVERIFY(first->hasFocus());
}

// Replacing the native window of a focused slider must send the same five values again and leave
// the focus where it was, without telling the program of it.
void TestNativeTrackBar::recreationRefillsAndKeepsFocus()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    slider->setFocus();
    int entered = 0;
    // Counting starts after the slider has the focus, so an OnEnter caused by the recreation
    // itself would show up as 1.
    slider->OnEnter = [&](QObject *) { ++entered; };
    MessageLog log(slider);
    slider->RecreateWnd();
    QCOMPARE(log.Lines().mid(0, 5), (QStringList{"TBM_SETPAGESIZE 0 2", "TBM_SETRANGEMIN 0 0", "TBM_SETRANGEMAX 0 100",
                                                 "TBM_SETPOS 1 50", "TBM_SETTICFREQ 1 1"}));
    QVERIFY(slider->hasFocus());
    QCOMPARE(entered, 0);
    // The new window takes keys like the old one.
    ChangeRecorder changes(slider);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The new window was filled with 50, so one press of Right has to give 51.
    QCOMPARE(changes.Positions(), (std::vector<std::int32_t>{51}));
}

// An exception thrown in OnChange must not escape through Qt's event delivery; it is expected in
// the application's error reports instead.
void TestNativeTrackBar::errorInKeyHandlerReachesApplication()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    slider->setFocus();
    // Has to exist before the key press, so that it is there to collect the message when the
    // handler throws.
    ReportedErrors errors;
    slider->OnChange = [](std::int32_t, QObject *) { throw EInvalidOperation(QStringLiteral("handler failed")); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(errors.Messages, QStringList{"handler failed"});
    // The native position was taken over before the handler failed.
    QCOMPARE(slider->Position(), 51);
}

// Both properties are set before the window exists, so they have to arrive in the creation style:
// compared with creationStyle, WS_DISABLED is added and WS_TABSTOP is gone.
void TestNativeTrackBar::disabledSliderIsCreatedDisabled()
{
    Window window;
    TSlideBar *slider = window.Add();
    slider->SetEnabled(false);
    slider->SetTabStop(false);
    window.Show();
    TTrackBar *native = NativeOf(slider);
    QCOMPARE(native->Style(), WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_DISABLED);
}

void TestNativeTrackBar::tabInMixedWindow_data()
{
    // In each row, walk starts with the widget that has the focus at the beginning and names one
    // more for each Tab. It ends with "edit" again because the focus chain is a ring.
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("editBeforeSecond");
    QTest::addColumn<QStringList>("walk");
    // Sliders among other widgets: in the order they were made, as Qt walks them.
    QTest::addRow("in creation order") << false << false << QStringList{"edit", "first", "button", "second", "edit"};
    // Among the sliders Tab follows TabOrder; the other widgets keep Qt's order.
    QTest::addRow("TabOrder reversed") << true << false << QStringList{"edit", "button", "second", "first", "edit"};
    // The program orders a slider the way it orders any widget.
    QTest::addRow("setTabOrder on a slider")
        << false << true << QStringList{"edit", "second", "first", "button", "edit"};
}

// Walks the window once round with Tab and once back with Shift+Tab, so a chain linked correctly
// in one direction alone would fail.
void TestNativeTrackBar::tabInMixedWindow()
{
    QFETCH(bool, reversed);
    QFETCH(bool, editBeforeSecond);
    QFETCH(QStringList, walk);
    QWidget form;
    auto *edit = new QLineEdit(&form);
    edit->setGeometry(10, 10, 80, 20);
    auto *first = new TSlideBar(&form);
    first->SetBounds(10, 40, 80, 12);
    auto *button = new QPushButton(QStringLiteral("OK"), &form);
    button->setGeometry(10, 60, 80, 20);
    auto *second = new TSlideBar(&form);
    second->SetBounds(10, 90, 80, 12);
    // second now comes ahead of first, so first gives up its place before the button and follows
    // second.
    if (reversed) {
        first->SetTabOrder(1);
        second->SetTabOrder(0);
    }
    form.resize(120, 120);
    form.show();
    // QApplication::focusWidget() is null until the window is active, so being exposed would not
    // be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Done after the window is shown: putting second right behind the edit must still change the
    // walk.
    if (editBeforeSecond)
        QWidget::setTabOrder(edit, second);
    // Turns the focused widget into a name for readable failures. Null, or a widget that is none
    // of the four, gives "other" and so fails the comparison.
    auto name = [&](QWidget *widget) {
        if (widget == edit)
            return QStringLiteral("edit");
        if (widget == button)
            return QStringLiteral("button");
        if (widget == first)
            return QStringLiteral("first");
        if (widget == second)
            return QStringLiteral("second");
        return QStringLiteral("other");
    };
    edit->setFocus(Qt::TabFocusReason);
    QStringList walked{name(QApplication::focusWidget())};
    // Starts at 1 because the starting widget is already in the list: five names in walk mean four
    // Tabs.
    for (int i = 1; i < walk.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << name(QApplication::focusWidget());
    }
    QCOMPARE(walked, walk);
    // Shift+Tab walks the same way back.
    QStringList back{name(QApplication::focusWidget())};
    for (int i = 1; i < walk.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the event is sent in
        // that form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << name(QApplication::focusWidget());
    }
    // Reversing gives the expected way back, as in edit, button, first, second, edit for the last
    // row. The list still begins and ends with the edit.
    std::reverse(walk.begin(), walk.end());
    QCOMPARE(back, walk);
}

void TestNativeTrackBar::neverShownSliderHasNoNativeWindow()
{
    // A window being built, and a page of a shown window that stays hidden.
    Window window;
    TSlideBar *slider = window.Add();
    MessageLog log(slider);
    // Declared after window and so destroyed before it, which takes the page out of Form's
    // children before Form deletes the rest.
    QWidget hiddenPage(&window.Form);
    // A widget hidden explicitly stays hidden when its parent is shown, which keeps this page out
    // of window.Show().
    hiddenPage.hide();
    auto *onHiddenPage = new TSlideBar(&hiddenPage);
    MessageLog hiddenLog(onHiddenPage);
    // Qt polishes every new widget at the next pass of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!slider->HandleAllocated());
    QVERIFY(log.Messages.empty());

    window.Show();
    QVERIFY(slider->HandleAllocated());
    QCOMPARE(log.Lines().mid(0, 5), (QStringList{"TBM_SETPAGESIZE 0 2", "TBM_SETRANGEMIN 0 0", "TBM_SETRANGEMAX 0 100",
                                                 "TBM_SETPOS 1 50", "TBM_SETTICFREQ 1 1"}));
    QCoreApplication::processEvents();
    QVERIFY(!onHiddenPage->HandleAllocated());
    QVERIFY(hiddenLog.Messages.empty());
    hiddenPage.show();
    // No event loop pass comes between showing the page and this check, so the native window has
    // to be created during show() itself.
    QVERIFY(onHiddenPage->HandleAllocated());
}

// Wheel movement is counted in eighths of a degree, 120 to a step, and a positive delta lowers the
// position. What is left below a full step must carry over, even for deltas at the limits of int.
void TestNativeTrackBar::extremeWheelDeltasAddUp()
{
    Window window;
    TSlideBar *slider = window.Add();
    window.Show();
    // The wheel moves a slider that has the focus; without this line no turn would have an effect.
    slider->setFocus();
    // Sends the event straight to the slider, with the delta as the vertical angle and a point
    // inside its 80 x 12 face.
    auto turn = [&](int delta) {
        const QPointF over(10, 6);
        QWheelEvent wheel(over, slider->mapToGlobal(over), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
    };
    // Two deltas near the limit of int: their sum does not fit in one.
    turn(std::numeric_limits<int>::max() - 5);
    QCOMPARE(slider->Position(), 0);
    turn(std::numeric_limits<int>::max() - 5);
    QCOMPARE(slider->Position(), 0);
    // Divided by 120, the four deltas leave 2, 4, -4 and -12 when each remainder is carried to the
    // next. The steps themselves are far more than the range holds, so the position stops at 0 and
    // then at 100.
    turn(std::numeric_limits<int>::min());
    turn(std::numeric_limits<int>::min());
    QCOMPARE(slider->Position(), 100);
    // Nothing of the deltas was lost: 12 eighths of a degree are left over
    // downwards, so a notch up and 12 more make one step.
    turn(120);
    // -12 + 120 = 108 is short of a step; the 12 that follow make it 120, and the position drops
    // to 99.
    QCOMPARE(slider->Position(), 100);
    turn(12);
    QCOMPARE(slider->Position(), 99);
}

// Supplies main() with a QApplication. The moc output has to be included below, because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestNativeTrackBar)
#include "tst_nativetrackbar.moc"
