// The slider as a Qt widget: properties and signals alongside its events,
// what assistive technology sees, and the mouse wheel.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TrackBar.h"

#include <QMenu>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace Tessamar;

namespace {
// An active window with one slider of 0..100 at 50 and a 23 x 13 thumb picture. Signals gathers
// what positionChanged sends, in the same form in which ChangeRecorder keeps the OnChange calls,
// so the two lists can be compared directly.
struct Fixture {
    QWidget Form;
    // Form has to be declared first, since it is the parent here; it also deletes the slider.
    TSlideBar *Slider = new TSlideBar(&Form);
    std::vector<ChangeCall> Signals;

    Fixture()
    {
        Slider->SetBounds(32, 8, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap knob = BitmapOfSize(23, 13);
        Slider->SetButtonGlyph(&knob);
        // Connected after the setters, so their changes are not recorded. Showing the window may
        // still add some, which is why signalFollowsOnChange clears the list.
        QObject::connect(Slider, &TSlideBar::positionChanged, [this](int position, QObject *sender) {
            Signals.push_back({position, sender});
        });
        Form.resize(240, 120);
        Form.show();
        Form.activateWindow();
        // Key and focus tests need the active window, not merely a visible one.
        QVERIFY(QTest::qWaitForWindowActive(&Form));
    }
    // Converts a point on one of the slider's pictures to form coordinates, which the mouse events
    // need because they are sent to the form's window.
    QPoint InWindow(const TImage *image, QPoint local) const { return image->mapTo(&Form, local); }
};

} // namespace

class TestQtIntegration : public QObject
{
    Q_OBJECT

private slots:
    void signalFollowsOnChange_data();
    void signalFollowsOnChange();
    void propertiesThroughQt();
    void wheelMovesOnlyFocusedSlider();
    void hintAndPopupMenuOverTheFace();
    void toolTipIsTheHint_data();
    void toolTipIsTheHint();
};

// One row for each way a position change can start; the text picks the branch in the test, where
// "orientation" takes the final else.
void TestQtIntegration::signalFollowsOnChange_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("set") << "set";
    QTest::addRow("key") << "key";
    QTest::addRow("paging") << "paging";
    QTest::addRow("dragging") << "dragging";
    QTest::addRow("orientation switch") << "orientation";
}

// Whatever starts the change, the signal must carry the same positions and sender as OnChange,
// equally often and in the same order.
void TestQtIntegration::signalFollowsOnChange()
{
    QFETCH(QString, path);
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    ChangeRecorder changes(slider);
    // Cleared right after the recorder is attached, so both lists start empty at the same moment.
    fixture.Signals.clear();
    if (path == QLatin1String("set")) {
        slider->SetPosition(70);
        // Raises the minimum past the 70 just set, so a range change is tried as well as a plain
        // move.
        slider->SetMin(80);
    } else if (path == QLatin1String("key")) {
        slider->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    } else if (path == QLatin1String("paging")) {
        // Paging goes on inside the press for as long as the button is down, so the release has to
        // come from within. The handler counts the pauses and at the third queues a release, which
        // the event loop then delivers.
        int pauses = 0;
        Application().SetSleepHandler([&](int) {
            if (++pauses == 3)
                QMetaObject::invokeMethod(
                    &fixture.Form,
                    [&] {
                        QTest::mouseRelease(fixture.Form.windowHandle(), Qt::LeftButton, {},
                                            fixture.InWindow(TrackImage(*slider), QPoint(75, 6)));
                    },
                    Qt::QueuedConnection);
        });
        // x = 75 lies to the right of the thumb: at 50 it starts near (80 - 23) / 2 = 28 and ends
        // near 51. The sleep handler has to be in place before this press.
        QTest::mousePress(fixture.Form.windowHandle(), Qt::LeftButton, {},
                          fixture.InWindow(TrackImage(*slider), QPoint(75, 6)));
        // The handler refers to local variables, so it is taken out again before they go out of
        // scope.
        Application().SetSleepHandler(nullptr);
    } else if (path == QLatin1String("dragging")) {
        QWindow *window = fixture.Form.windowHandle();
        // Grabs the thumb at about x = 33 of the track. The moves then go left to 20 and right to
        // 40, so the drag changes direction.
        QTest::mousePress(window, Qt::LeftButton, {}, fixture.InWindow(ThumbImage(*slider), QPoint(5, 5)));
        QTest::mouseMove(window, fixture.InWindow(TrackImage(*slider), QPoint(20, 6)));
        QTest::mouseMove(window, fixture.InWindow(TrackImage(*slider), QPoint(40, 6)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, fixture.InWindow(TrackImage(*slider), QPoint(40, 6)));
    } else {
        slider->SetOrientation(trVertical);
    }
    // Without this check two empty lists would compare equal and the row would pass without
    // testing anything.
    QVERIFY(!changes.Calls.empty());
    QCOMPARE(fixture.Signals, changes.Calls);
}

// setProperty returns true for a declared property and false for a name it has to add dynamically,
// so the QVERIFY around it also proves that the property exists.
void TestQtIntegration::propertiesThroughQt()
{
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    QSignalSpy range(slider, &TSlideBar::rangeChanged);
    QSignalSpy orientation(slider, &TSlideBar::orientationChanged);
    QVERIFY(slider->setProperty("value", 70));
    QCOMPARE(slider->Position(), 70);
    QVERIFY(slider->setProperty("maximum", 80));
    QCOMPARE(range.count(), 1);
    // The signal carries both ends of the range, the untouched minimum 0 and the new maximum 80.
    QCOMPARE(range.first(), (QVariantList{0, 80}));
    QCOMPARE(slider->property("pageStep").toInt(), 2);
    QCOMPARE(slider->property("orientation").value<Qt::Orientation>(), Qt::Horizontal);
    QVERIFY(slider->setProperty("orientation", QVariant::fromValue(Qt::Vertical)));
    // The Qt value Qt::Vertical has to arrive as the slider's own trVertical.
    QCOMPARE(slider->Orientation(), trVertical);
    QCOMPARE(orientation.count(), 1);
    // The pictures read without laying anything out, and write like SetButtonGlyph.
    ChangeRecorder changes(slider);
    const QPixmap thumb = slider->property("buttonGlyph").value<QPixmap>();
    // The fixture's picture is 23 x 13; the slider is vertical by now, so it reads back turned, 13
    // wide and 23 high.
    QCOMPARE(thumb.size(), QSize(13, 23));
    QVERIFY(changes.Calls.empty());
    QVERIFY(slider->setProperty("bGroundGlyph", QPixmap::fromImage(DistinctPicture(11, 80))));
    QCOMPARE(TrackImage(*slider)->Picture()->Graphic()->Image(), DistinctPicture(11, 80));
    // Reading made no OnChange call, while writing one picture makes exactly two.
    QCOMPARE(changes.Calls.size(), 2u);
}

// Without the focus the slider leaves the wheel event to its parent; with it, the slider moves and
// keeps the event to itself.
void TestQtIntegration::wheelMovesOnlyFocusedSlider()
{
    // A parent that sees the wheel events nobody took.
    struct WheelWatcher : QObject {
        int Seen = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Wheel)
                ++Seen;
            // Returning false lets the event go on, so the watcher counts without changing what
            // happens.
            return false;
        }
    } watcher;
    Fixture fixture;
    fixture.Form.installEventFilter(&watcher);
    TSlideBar *slider = fixture.Slider;
    ChangeRecorder changes(slider);
    const QPoint over = fixture.InWindow(TrackImage(*slider), QPoint(10, 6));
    // Finds the widget under the point as the window system would and gives it the event in its
    // own coordinates.
    auto turn = [&](int delta) {
        QWidget *target = fixture.Form.childAt(over);
        const QPointF local = target->mapFrom(&fixture.Form, over);
        QWheelEvent wheel(local, fixture.Form.mapToGlobal(over), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: unhandled wheel events go on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // notify() is called directly because sendEvent() would clear the spontaneous mark set
        // just above.
        qApp->notify(target, &wheel);
    };
    // Gives the focus to the form, so that the slider is without it for the first turn.
    fixture.Form.setFocus();
    turn(120);
    QCOMPARE(slider->Position(), 50);
    QVERIFY(changes.Calls.empty());
    QCOMPARE(watcher.Seen, 1);

    slider->setFocus();
    turn(120);
    QCOMPARE(slider->Position(), 49);
    turn(-240);
    QCOMPARE(slider->Position(), 51);
    // A turn of -240 is two steps but one event, and it gives one call, from 49 straight to 51.
    QCOMPARE(changes.Calls, (std::vector<ChangeCall>{{49, slider}, {51, slider}}));
    // Still 1 from the unfocused turn: neither of the later two events reached the form.
    QCOMPARE(watcher.Seen, 1);
}

void TestQtIntegration::hintAndPopupMenuOverTheFace()
{
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    // The widget under the pointer is the slider itself, whose panel
    // carries the pictures; the track covers it from its origin.
    QWidget *track = slider;
    // As both start at the same origin, the point (10, 6) means the same place on the slider and
    // on the track picture.
    QCOMPARE(TrackImage(*slider)->geometry().topLeft(), QPoint(0, 0));
    const QPoint local(10, 6);
    auto sendSpontaneous = [&](QEvent &event) {
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(track, &event);
    };

    // The hint shows over the pictures only where hints are shown.
    slider->SetHint(QStringLiteral("Volume"));
    QHelpEvent hidden(QEvent::ToolTip, local, track->mapToGlobal(local));
    sendSpontaneous(hidden);
    QVERIFY(!QToolTip::isVisible());
    slider->SetShowHint(true);
    // Setting ShowHint explicitly ends the slider's dependence on its parent's choice.
    QVERIFY(!slider->ParentShowHint());
    QHelpEvent shown(QEvent::ToolTip, local, track->mapToGlobal(local));
    sendSpontaneous(shown);
    // The tip may take a few passes of the event loop to appear, so the check is repeated until it
    // does or the time runs out.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Volume"));
    QToolTip::hideText();

    // A right click anywhere on the face opens the slider's popup menu.
    QMenu menu;
    menu.addAction(QStringLiteral("Reset"));
    slider->SetPopupMenu(&menu);
    QContextMenuEvent context(QContextMenuEvent::Mouse, local, track->mapToGlobal(local));
    sendSpontaneous(context);
    QTRY_VERIFY(menu.isVisible());
    menu.close();
}

// qtStyle chooses between Qt's setToolTip and the slider's SetHint. Setting the tip through Qt
// shows it even with ShowHint left alone.
void TestQtIntegration::toolTipIsTheHint_data()
{
    QTest::addColumn<bool>("qtStyle");
    QTest::addColumn<bool>("showHint");
    QTest::addColumn<bool>("shows");
    // Qt's setter shows its tool tip, as on any widget.
    QTest::addRow("setToolTip") << true << false << true;
    // The slider's own hint shows as ShowHint says (here: the plain parent's choice, none).
    QTest::addRow("SetHint, parent decides") << false << false << false;
    QTest::addRow("SetHint with ShowHint") << false << true << true;
}

void TestQtIntegration::toolTipIsTheHint()
{
    QFETCH(bool, qtStyle);
    QFETCH(bool, showHint);
    QFETCH(bool, shows);
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    const QString text = QStringLiteral("Volume");
    if (qtStyle)
        slider->setToolTip(text);
    else
        slider->SetHint(text);
    if (showHint)
        slider->SetShowHint(true);
    // Hint and toolTip are two views of one text: whichever setter was used, both getters return
    // it.
    QCOMPARE(slider->Hint(), text);
    QCOMPARE(slider->toolTip(), text);
    const QPoint local(10, 6);
    QHelpEvent help(QEvent::ToolTip, local, slider->mapToGlobal(local));
    QSpontaneKeyEvent::setSpontaneous(&help);
    qApp->notify(slider, &help);
    if (shows) {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
    } else {
        // Gives a tip that was wrongly requested the chance to appear before its absence is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!QToolTip::isVisible());
    }
    // The tip belongs to the whole application, so one left open would spoil the next row that
    // expects none.
    QToolTip::hideText();
}

QTEST_MAIN(TestQtIntegration)
#include "tst_qtintegration.moc"
