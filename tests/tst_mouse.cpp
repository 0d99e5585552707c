// The mouse on the slider's face, with real events through the window:
// focus on press, paging while the button is held on the track, dragging the
// thumb, and the slider's own mouse events.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TrackBar.h"

#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <limits>

using namespace Tessamar;

namespace {
// The example slider: 80 x 12 over 0..100 at 50, page size 2, a 21 x 12
// thumb at Left 30 (or its vertical twin, 12 x 80 with the thumb at Top 30).
struct Fixture {
    // Declared before Slider, so that it exists when the constructor's initialiser creates the
    // slider as its child.
    QWidget Form;
    QPointer<TSlideBar> Slider;
    QStringList Events;
    // Holds the position and sender of each OnChange call, while Events holds the same calls as
    // text, in one order with the mouse events.
    std::vector<ChangeCall> Changes;
    // Counts the pauses of the paging loop, one after each step.
    int Steps = 0;
    // Called at each pause of the paging loop with the number of steps made.
    std::function<void(int step)> AtPause;

    explicit Fixture(TSlideBarOrientation orientation = trHorizontal) : Slider(new TSlideBar(&Form))
    {
        const bool vertical = orientation == trVertical;
        // The properties that place the thumb are all set between BeginLoading and Loaded. The
        // bounds already have their final shape, 12 x 80 for a vertical slider.
        Slider->BeginLoading();
        Slider->SetBounds(32, 8, vertical ? 12 : 80, vertical ? 80 : 12);
        Slider->SetOrientation(orientation);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        Slider->SetCursor(crHandPoint);
        // The picture is fitted to the slider's 12 pixels across: 23 * 12 / 13 gives a length of
        // 21.
        const TBitmap thumb = BitmapOfSize(vertical ? 13 : 23, vertical ? 23 : 13);
        Slider->SetButtonGlyph(&thumb);
        Slider->Loaded();
        Slider->OnChange = [this](std::int32_t position, QObject *sender) {
            Changes.push_back({position, sender});
            Events << QStringLiteral("change %1 %2").arg(position).arg(Name(sender));
        };
        Slider->OnMouseDown = [this](QObject *sender, TMouseButton, TShiftState, int, int) {
            Events << QStringLiteral("down %1").arg(Name(sender));
        };
        Slider->OnMouseUp = [this](QObject *sender, TMouseButton, TShiftState, int x, int y) {
            Events << QStringLiteral("up %1 %2,%3").arg(Name(sender)).arg(x).arg(y);
        };
        // Stands in for the real pause of 500 milliseconds, so paging runs at full speed and a
        // test can act at an exact step through AtPause.
        Application().SetSleepHandler([this](int milliseconds) {
            QCOMPARE(milliseconds, 500);
            ++Steps;
            // An empty std::function throws when called, and many tests set none.
            if (AtPause)
                AtPause(Steps);
        });
        Form.resize(240, 120);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        // Only what the mouse causes from here on counts.
        Changes.clear();
        Events.clear();
    }
    ~Fixture()
    {
        // A failed check may leave the button down: the next test starts with none held.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(Window(), Qt::LeftButton);
        Application().SetSleepHandler(nullptr);
    }

    // The sender tells the causes of a change apart: the slider for paging steps, the thumb for
    // drags and the track for moves over it while paging.
    QString Name(QObject *sender) const
    {
        if (sender == Slider)
            return QStringLiteral("slider");
        if (sender == ThumbImage(*Slider))
            return QStringLiteral("thumb");
        if (sender == TrackImage(*Slider))
            return QStringLiteral("track");
        return QStringLiteral("other");
    }
    TImage *Thumb() const { return ThumbImage(*Slider); }
    TImage *Track() const { return TrackImage(*Slider); }
    QWindow *Window() { return Form.windowHandle(); }
    // The events go to the form's window, so points given in a picture's own coordinates are
    // translated first. This needs the picture to be alive.
    QPoint InWindow(const TImage *image, QPoint local) const { return image->mapTo(&Form, local); }

    void Press(const TImage *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window(), button, {}, InWindow(widget, local));
    }
    void Move(const TImage *widget, QPoint local) { QTest::mouseMove(Window(), InWindow(widget, local)); }
    void Release(const TImage *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Window(), button, {}, InWindow(widget, local));
    }
    // Releases the left button from inside the pump, as a queued event would.
    void ReleaseLater(QPoint trackPoint)
    {
        const QPoint point = InWindow(Track(), trackPoint);
        QMetaObject::invokeMethod(
            &Form, [this, point] { QTest::mouseRelease(Window(), Qt::LeftButton, {}, point); }, Qt::QueuedConnection);
    }
    // Leaves out the reports that mouse moves cause with a picture as sender, so that what remains
    // is one entry for each paging step.
    std::vector<std::int32_t> SliderPositions() const
    {
        std::vector<std::int32_t> positions;
        for (const ChangeCall &call : Changes)
            if (call.Sender == Slider)
                positions.push_back(call.Position);
        return positions;
    }
    int Along(const TImage *image) const
    {
        return Slider->Orientation() == trHorizontal ? image->Left() : image->Top();
    }
    // A point on the track at the given distance along it, in the middle across.
    QPoint TrackPoint(int along) const
    {
        return Slider->Orientation() == trHorizontal ? QPoint(along, 6) : QPoint(6, along);
    }
    // Swaps the coordinates for a vertical slider, which lets one test body serve both
    // orientations.
    QPoint AlongPoint(int along, int across) const
    {
        return Slider->Orientation() == trHorizontal ? QPoint(along, across) : QPoint(across, along);
    }
};

// The orientation is stored as an int and cast back in the tests. It must be the first column
// added, since the rows stream it first.
void AddOrientations()
{
    QTest::addColumn<int>("orientation");
}
} // namespace

class TestMouse : public QObject
{
    Q_OBJECT

private slots:
    void exampleSliderStartsAtThirty();
    void moveAcrossTrackOnThumbTakesPositionFromEdge_data();
    void moveAcrossTrackOnThumbTakesPositionFromEdge();
    void dragPlacesEdgeAndPosition_data();
    void dragPlacesEdgeAndPosition();
    void clickOnTrackMakesOneStep_data();
    void clickOnTrackMakesOneStep();
    void holdingOnTrackPages_data();
    void holdingOnTrackPages();
    void trackPressReportsUpBeforeDown();
    void rightPressOnlyFocuses();
    void moveWithoutLeftButtonOnlyCopiesCursor();
    void emptyRoomOrRangeDragsToMinimum_data();
    void emptyRoomOrRangeDragsToMinimum();
    void pagingSaturatesAtRangeEnds();
    void sliderDestroyedWhilePaging();
    void lostHoldEndsPaging_data();
    void lostHoldEndsPaging();
    void doubleClickOnTrackStepsTwice();
    void realPauseAndRelease();
    void thumbMoveRepaintsWhereItWasAndIs_data();
    void thumbMoveRepaintsWhereItWasAndIs();
};

void TestMouse::exampleSliderStartsAtThirty()
{
    for (const auto orientation : {trHorizontal, trVertical}) {
        Fixture fixture(orientation);
        // The thumb has 80 - 21 = 59 pixels of room. Position 50 of 100 asks for 29.5, which
        // rounds to 30.
        QCOMPARE(fixture.Along(fixture.Thumb()), 30);
        QCOMPARE(fixture.Thumb()->size(), orientation == trHorizontal ? QSize(21, 12) : QSize(12, 21));
    }
}

void TestMouse::moveAcrossTrackOnThumbTakesPositionFromEdge_data()
{
    AddOrientations();
    QTest::addRow("horizontal") << int(trHorizontal);
    QTest::addRow("vertical") << int(trVertical);
}

void TestMouse::moveAcrossTrackOnThumbTakesPositionFromEdge()
{
    QFETCH(int, orientation);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation));
    // Grabs the thumb 4 pixels from its edge. The move that follows goes only across, from 3 to 9,
    // so the edge has no reason to leave 30.
    fixture.Press(fixture.Thumb(), fixture.AlongPoint(4, 3));
    QVERIFY(fixture.Slider->hasFocus());
    // Opened after the press, so that only the messages of the move are logged.
    MessageLog log(fixture.Slider);
    fixture.Move(fixture.Thumb(), fixture.AlongPoint(4, 9));
    QCOMPARE(fixture.Along(fixture.Thumb()), 30);
    // A drag reads the position back from the edge: 30 * 100 / 59 is 50.8, or 51. The 50 that had
    // put the edge at 30 is not remembered.
    QCOMPARE(fixture.Slider->Position(), 51);
    QCOMPARE(fixture.Changes.back(), (ChangeCall{51, fixture.Thumb()}));
    QCOMPARE(log.Lines(), QStringList{"TBM_SETPOS 1 51"});
    fixture.Release(fixture.Thumb(), fixture.AlongPoint(4, 9));
    QCOMPARE(fixture.Events.last(), QStringLiteral("up thumb %1").arg(orientation == trHorizontal ? "4,9" : "9,4"));
}

// The edge is held within 0..59 and the position follows from where it lands: edge 1 gives 100 /
// 59 = 1.7 and so 2, while 90 is cut to 59 and gives 100.
void TestMouse::dragPlacesEdgeAndPosition_data()
{
    AddOrientations();
    QTest::addColumn<int>("edge"); // where the pointer asks the edge to go
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("position");
    for (const auto orientation : {trHorizontal, trVertical}) {
        const char *name = orientation == trHorizontal ? "horizontal" : "vertical";
        QTest::addRow("%s to 0", name) << int(orientation) << 0 << 0 << 0;
        QTest::addRow("%s to 1", name) << int(orientation) << 1 << 1 << 2;
        QTest::addRow("%s to 30", name) << int(orientation) << 30 << 30 << 51;
        QTest::addRow("%s to 59", name) << int(orientation) << 59 << 59 << 100;
        QTest::addRow("%s past the start", name) << int(orientation) << -25 << 0 << 0;
        QTest::addRow("%s past the end", name) << int(orientation) << 90 << 59 << 100;
    }
}

void TestMouse::dragPlacesEdgeAndPosition()
{
    QFETCH(int, orientation);
    QFETCH(int, edge);
    QFETCH(int, placed);
    QFETCH(int, position);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation));
    constexpr int grab = 7;
    fixture.Press(fixture.Thumb(), fixture.AlongPoint(grab, 5));
    // In the track's coordinates the pointer goes to the new edge plus the
    // grab point (and one pixel across, so that there is a move to report).
    fixture.Move(fixture.Track(), fixture.AlongPoint(edge + grab, 6));
    QCOMPARE(fixture.Along(fixture.Thumb()), placed);
    QCOMPARE(fixture.Slider->Position(), position);
    QCOMPARE(fixture.Changes.back(), (ChangeCall{position, fixture.Thumb()}));
    fixture.Release(fixture.Track(), fixture.AlongPoint(edge + grab, 6));
    // The thumb stays where it was dragged; the native trackbar has the position.
    QCOMPARE(fixture.Along(fixture.Thumb()), placed);
    // The native trackbar keeps a position of its own, which has to agree with the slider's once
    // the drag is over.
    QCOMPARE(dynamic_cast<TTrackBar *>(fixture.Slider->Handle())->Position(), position);
}

void TestMouse::clickOnTrackMakesOneStep_data()
{
    AddOrientations();
    QTest::addRow("horizontal") << int(trHorizontal);
    QTest::addRow("vertical") << int(trVertical);
}

void TestMouse::clickOnTrackMakesOneStep()
{
    QFETCH(int, orientation);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation));
    // Set before the press, because the press comes back only after the paging has ended.
    fixture.AtPause = [&](int) { fixture.ReleaseLater(fixture.TrackPoint(10)); };
    fixture.Press(fixture.Track(), fixture.TrackPoint(10));
    QCOMPARE(fixture.Steps, 1);
    // The press at 10 is before the thumb's edge at 30, so one page of 2 is taken off. The edge
    // follows to 48 * 59 / 100 = 28.3, or 28.
    QCOMPARE(fixture.Slider->Position(), 48);
    QCOMPARE(fixture.Along(fixture.Thumb()), 28);
    QCOMPARE(fixture.Changes, (std::vector<ChangeCall>{{48, fixture.Slider}}));
}

void TestMouse::holdingOnTrackPages_data()
{
    AddOrientations();
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<std::vector<std::int32_t>>("positions");
    std::vector<std::int32_t> down;
    // Pages down from 48 while the thumb's edge is still beyond the point. At 18 the edge is at
    // 11, at 16 it is at 9.
    for (int p = 48; p >= 16; p -= 2)
        down.push_back(p);
    // Once the edge has passed the point the paging does not stop but swings: at 16 the edge 9 is
    // before 10, so it goes up to 18, and from there back again.
    for (int i = 0; i < 3; ++i) {
        down.push_back(18);
        down.push_back(16);
    }
    std::vector<std::int32_t> up;
    // At 70 the edge can never reach the point, as it ends at 59. The position climbs to 100 and
    // stays, but each further step is still reported.
    for (int p = 52; p <= 100; p += 2)
        up.push_back(p);
    up.insert(up.end(), {100, 100, 100});
    // With a page size of 0 every step is reported although nothing moves.
    std::vector<std::int32_t> still(6, 50);
    // Taking off a page of -2 adds 2, so the thumb runs away from the point until the maximum
    // stops it.
    std::vector<std::int32_t> away;
    for (int p = 52; p <= 100; p += 2)
        away.push_back(p);
    away.push_back(100);
    for (const auto orientation : {trHorizontal, trVertical}) {
        const char *name = orientation == trHorizontal ? "horizontal" : "vertical";
        QTest::addRow("%s at 10", name) << int(orientation) << 10 << 2 << down;
        // At 18 the edge lies exactly on 11. An equal edge counts as beyond the point, so the next
        // step goes down to 16 and the list is the same as for 10.
        QTest::addRow("%s at 11: edge on the point goes back", name) << int(orientation) << 11 << 2 << down;
        QTest::addRow("%s at 70", name) << int(orientation) << 70 << 2 << up;
        QTest::addRow("%s page size 0", name) << int(orientation) << 10 << 0 << still;
        QTest::addRow("%s negative page size moves away", name) << int(orientation) << 10 << -2 << away;
    }
}

void TestMouse::holdingOnTrackPages()
{
    QFETCH(int, orientation);
    QFETCH(int, at);
    QFETCH(int, pageSize);
    QFETCH(std::vector<std::int32_t>, positions);
    Fixture fixture(static_cast<TSlideBarOrientation>(orientation));
    fixture.Slider->SetPageSize(pageSize);
    // Drops any reports from setting the page size, so that the list starts with the first paging
    // step.
    fixture.Changes.clear();
    const int steps = static_cast<int>(positions.size());
    fixture.AtPause = [&](int step) {
        // There is one pause to a step, so releasing at the pause numbered like the last expected
        // step ends the loop right there.
        if (step == steps)
            fixture.ReleaseLater(fixture.TrackPoint(at));
    };
    fixture.Press(fixture.Track(), fixture.TrackPoint(at));
    QCOMPARE(fixture.SliderPositions(), positions);
}

// The paging loop runs inside the handling of the press, and OnMouseDown is called only once it
// has ended. The release that ends it is therefore reported first.
void TestMouse::trackPressReportsUpBeforeDown()
{
    Fixture fixture;
    fixture.AtPause = [&](int step) {
        if (step == 1) {
            // A move while paging reaches the track: the position is reported unchanged.
            const QPoint point = fixture.InWindow(fixture.Track(), QPoint(40, 30));
            QMetaObject::invokeMethod(
                &fixture.Form, [&fixture, point] { QTest::mouseMove(fixture.Window(), point); }, Qt::QueuedConnection);
        }
        if (step == 2)
            fixture.ReleaseLater(QPoint(10, 6));
    };
    // The first step reports 48 from the slider, then the move reports the same 48 from the track.
    // The point 40, 30 is below the slider, but the held button keeps the moves coming to the
    // track.
    fixture.Press(fixture.Track(), QPoint(10, 6));
    // The pointer comes back to the press point before the release: one more move.
    QCOMPARE(fixture.Events, (QStringList{"change 48 slider", "change 48 track", "change 46 slider", "change 46 track",
                                          "up track 10,6", "down track"}));
}

void TestMouse::rightPressOnlyFocuses()
{
    Fixture fixture;
    // A left press and release on the thumb at 2 records the grab point 2.
    fixture.Press(fixture.Thumb(), QPoint(2, 5));
    fixture.Release(fixture.Thumb(), QPoint(2, 5));
    // Takes the focus away from the slider, so that finding it there later proves that the right
    // press brought it.
    fixture.Form.setFocus();
    fixture.Events.clear();
    fixture.Press(fixture.Track(), QPoint(70, 5), Qt::RightButton);
    // No pause was made, so the right button did not start the paging loop.
    QCOMPARE(fixture.Steps, 0);
    QCOMPARE(fixture.Events, QStringList{"down track"});
    QVERIFY(fixture.Slider->hasFocus());
    fixture.Release(fixture.Track(), QPoint(70, 5), Qt::RightButton);
    fixture.Press(fixture.Thumb(), QPoint(15, 5), Qt::RightButton);
    fixture.Release(fixture.Thumb(), QPoint(15, 5), Qt::RightButton);
    // A move with the left button held that no press preceded still drags
    // from the grab point of the last left press (2, not 15).
    const QPoint onThumb = fixture.Thumb()->geometry().topLeft() + QPoint(2, 5);
    // Built by hand and sent straight to the slider, because Qt knows of no held left button at
    // this point. The position is in the slider's coordinates, and the buttons argument alone says
    // that the left one is down.
    QMouseEvent move(QEvent::MouseMove, QPointF(onThumb), QPointF(fixture.Thumb()->mapToGlobal(QPoint(2, 5))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.Slider, &move);
    QCOMPARE(fixture.Thumb()->Left(), 30);
    // With the grab point 2 the edge stays at 30, which reads as 51. With 15 it would have gone to
    // 17 and the position to 29.
    QCOMPARE(fixture.Slider->Position(), 51);
}

void TestMouse::moveWithoutLeftButtonOnlyCopiesCursor()
{
    Fixture fixture;
    // The slider has had its hand cursor since the fixture was built, but the thumb does not show
    // it before the first mouse move.
    QCOMPARE(fixture.Thumb()->cursor().shape(), Qt::ArrowCursor);
    int moves = 0;
    fixture.Slider->OnMouseMove = [&](QObject *, TShiftState, int, int) { ++moves; };
    MessageLog log(fixture.Slider);
    fixture.Changes.clear();
    fixture.Move(fixture.Track(), QPoint(5, 5));
    fixture.Move(fixture.Thumb(), QPoint(5, 5));
    QVERIFY(fixture.Changes.empty());
    QVERIFY(log.Messages.empty());
    QCOMPARE(moves, 2);
    QCOMPARE(fixture.Thumb()->Cursor(), crHandPoint);
    QCOMPARE(fixture.Thumb()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(fixture.Track()->cursor().shape(), Qt::ArrowCursor);
    // The face shows the shape of the picture under the pointer.
    QCOMPARE(fixture.Slider->cursor().shape(), Qt::PointingHandCursor);
    // Goes back to the track, to see that the hand shape does not stick to the face after the
    // pointer has left the thumb.
    fixture.Move(fixture.Track(), QPoint(70, 5));
    QCOMPARE(fixture.Slider->cursor().shape(), Qt::ArrowCursor);
}

void TestMouse::emptyRoomOrRangeDragsToMinimum_data()
{
    QTest::addColumn<bool>("emptyRange");
    QTest::addRow("min equals max") << true;
    QTest::addRow("thumb as long as the slider") << false;
}

// Both cases leave nothing to scale by: an empty range has no values to spread, and a thumb of 80
// in a slider of 80 leaves 0 pixels of room. The drag must then give the minimum.
void TestMouse::emptyRoomOrRangeDragsToMinimum()
{
    QFETCH(bool, emptyRange);
    Fixture fixture;
    if (emptyRange) {
        // Raising the minimum first keeps the range in order on the way: 40..100, then 40..40.
        fixture.Slider->SetMin(40);
        fixture.Slider->SetMax(40);
    } else {
        const TBitmap longThumb = BitmapOfSize(80, 12);
        fixture.Slider->SetButtonGlyph(&longThumb);
        QCOMPARE(fixture.Thumb()->Width(), 80);
        // A minimum other than 0 tells a true minimum from a result that merely came out as zero.
        fixture.Slider->SetMin(20);
    }
    fixture.Changes.clear();
    fixture.Press(fixture.Thumb(), QPoint(3, 5));
    fixture.Move(fixture.Track(), QPoint(50, 5));
    QCOMPARE(fixture.Slider->Position(), fixture.Slider->Min());
    QCOMPARE(fixture.Changes.back(), (ChangeCall{fixture.Slider->Min(), fixture.Thumb()}));
    fixture.Release(fixture.Track(), QPoint(50, 5));
}

void TestMouse::pagingSaturatesAtRangeEnds()
{
    Fixture fixture;
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    fixture.Slider->SetMax(top);
    // Half the top plus a page of the top is about 3.2 billion, more than 32 bits with a sign can
    // hold. The step has to stop at the top and not wrap around to a negative position.
    fixture.Slider->SetPosition(top / 2);
    fixture.Slider->SetPageSize(top);
    fixture.Changes.clear();
    // Right of the thumb at the start, and still right of its edge at the end.
    fixture.AtPause = [&](int step) {
        if (step == 3)
            fixture.ReleaseLater(QPoint(75, 6));
    };
    // Makes sure that the press lands on the track and not on the thumb, which reaches from 30 to
    // 51 here.
    QVERIFY(fixture.Thumb()->Left() + fixture.Thumb()->Width() < 75);
    fixture.Press(fixture.Track(), QPoint(75, 6));
    QCOMPARE(fixture.SliderPositions(), (std::vector<std::int32_t>{top, top, top}));
}

void TestMouse::sliderDestroyedWhilePaging()
{
    Fixture fixture;
    bool mouseDown = false;
    fixture.Slider->OnMouseDown = [&](QObject *, TMouseButton, TShiftState, int, int) { mouseDown = true; };
    fixture.AtPause = [&](int step) {
        // Queued on the form, so the slider is destroyed while the loop pumps events, with the
        // loop's own code still on the stack.
        if (step == 2)
            QMetaObject::invokeMethod(
                &fixture.Form, [&fixture] { delete fixture.Slider; }, Qt::QueuedConnection);
    };
    fixture.Press(fixture.Track(), QPoint(10, 6));
    QVERIFY(fixture.Slider.isNull());
    // No third pause: the loop ends as soon as it comes back and finds the slider gone.
    QCOMPARE(fixture.Steps, 2);
    // OnMouseDown normally follows the loop, but there is no slider left to report it.
    QVERIFY(!mouseDown);
    // The same place as the press, 32 + 10 and 8 + 6, written out because the track can no longer
    // translate it.
    QTest::mouseRelease(fixture.Window(), Qt::LeftButton, {}, QPoint(42, 14));
}

void TestMouse::lostHoldEndsPaging_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addRow("a popup opens") << "popup";
    QTest::addRow("the track picture is hidden") << "image";
    QTest::addRow("the slider is hidden") << "slider";
}

// No test step releases the button here. The loop has to notice by itself that the track no longer
// holds the mouse, or the press would never return; the fixture's destructor lets go of the button
// later.
void TestMouse::lostHoldEndsPaging()
{
    QFETCH(QString, loss);
    Fixture fixture;
    QMenu menu;
    menu.addAction(QStringLiteral("Popup"));
    fixture.AtPause = [&](int step) {
        // The first step runs undisturbed, so that the loss falls in the middle of the paging.
        if (step != 2)
            return;
        QMetaObject::invokeMethod(
            &fixture.Form,
            [&] {
                if (loss == QLatin1String("popup"))
                    menu.popup(QPoint(0, 0));
                else if (loss == QLatin1String("image"))
                    fixture.Track()->SetVisible(false);
                else
                    fixture.Slider->hide();
            },
            Qt::QueuedConnection);
    };
    fixture.Press(fixture.Track(), QPoint(10, 6));
    QCOMPARE(fixture.Steps, 2);
    // The release at -1, -1 ends the loop after the two steps; hiding the
    // slider also lays it out (two reports) before the loop ends.
    QCOMPARE(fixture.Events.mid(0, 3), (QStringList{"change 48 slider", "change 46 slider", "up track -1,-1"}));
    QCOMPARE(fixture.Events.last(), QStringLiteral("down track"));
    // An open popup would take the mouse away from whatever comes next.
    menu.close();
}

void TestMouse::doubleClickOnTrackStepsTwice()
{
    Fixture fixture;
    // Answers each pause with a release, so either press of the double click ends its own paging.
    fixture.AtPause = [&](int) { fixture.ReleaseLater(QPoint(70, 6)); };
    QTest::mouseDClick(fixture.Window(), Qt::LeftButton, {}, fixture.InWindow(fixture.Track(), QPoint(70, 6)));
    QVERIFY(fixture.Steps >= 2);
    // The second press of a double click must page like the first: 50 goes to 52 and then to 54.
    QCOMPARE(fixture.SliderPositions().front(), 52);
    QCOMPARE(fixture.SliderPositions().at(1), 54);
}

void TestMouse::realPauseAndRelease()
{
    Fixture fixture;
    // Removes the fixture's handler, so this test waits in real time.
    Application().SetSleepHandler(nullptr);
    const QPoint point = fixture.InWindow(fixture.Track(), QPoint(70, 6));
    // Started before the press, which blocks. The timer fires inside the pause, when the loop
    // pumps events.
    QTimer::singleShot(50, &fixture.Form, [&] { QTest::mouseRelease(fixture.Window(), Qt::LeftButton, {}, point); });
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(fixture.Window(), Qt::LeftButton, {}, point);
    // The release comes after 50 milliseconds, yet the pause is served in full. It ends the paging
    // before a second step, so only 52 is reported.
    QVERIFY(clock.elapsed() >= 500);
    QCOMPARE(fixture.SliderPositions(), (std::vector<std::int32_t>{52}));
    QCOMPARE(fixture.Events.last(), QStringLiteral("down track"));
}

void TestMouse::thumbMoveRepaintsWhereItWasAndIs_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // 70 and 90 put the edge at 41 and 53, so the two places of the 21 pixel thumb overlap. From 0
    // to 100 it goes from 0 to 59 and they lie apart.
    QTest::newRow("short move") << 70 << 90;
    QTest::newRow("end to end") << 0 << 100;
}

void TestMouse::thumbMoveRepaintsWhereItWasAndIs()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // What the face repaints, seen from outside.
    struct PaintRecorder : QObject {
        // Adds up the regions of all paint events, as one move may be painted in several.
        QRegion Painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                Painted += static_cast<QPaintEvent *>(event)->region();
            // Lets the event go on to the slider, which still has to paint itself.
            return false;
        }
    } recorder;
    // Created after the recorder and so destroyed before it, which keeps the filter alive as long
    // as the slider.
    Fixture fixture;
    fixture.Slider->SetPosition(from);
    // Works off the repaints of the first position, so that the recorder sees only those of the
    // move.
    QCoreApplication::processEvents();
    fixture.Slider->installEventFilter(&recorder);
    const QRect before = fixture.Thumb()->geometry();
    fixture.Slider->SetPosition(to);
    const QRect after = fixture.Thumb()->geometry();
    QVERIFY(after != before);
    // A repaint is only requested by the move and comes later from the event loop, so the test
    // waits for it.
    QTRY_VERIFY(!recorder.Painted.isEmpty());
    // Both places, and nothing beyond the band between them (a short move
    // may repaint the band as one rectangle).
    QCOMPARE((QRegion(before) + QRegion(after)) - recorder.Painted, QRegion());
    QCOMPARE(recorder.Painted - QRegion(before.united(after)), QRegion());
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
