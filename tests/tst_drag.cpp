// Dragging one control onto another: real mouse and key events sent to the
// shown window, so that Qt picks the receiver, as it does for the user.

#include "TestSupport.h"

#include "ClassRegistry.h"
#include "Drag.h"
#include "Form.h"
#include "FormReader.h"
#include "Label.h"
#include "SlideBarParts.h"
#include "StandardClasses.h"
#include "SlideBarClass.h"
#include "Image.h"

#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// The window: two sliders, a label, a plain Qt button; each control of the
// layer writes what happens to it into one log.
struct Window {
    // Parent of the controls below, so it deletes those still alive when the window goes. The
    // pointers after it own nothing and dangle once a handler has deleted their control.
    TForm Form;
    TSlideBar *Source;
    TSlideBar *Other;
    TLabel *Label;
    QPushButton *Button;
    QStringList Log;

    // The controls are spread out so that each can be hit alone. The button covers y 120 to 149,
    // which leaves 250,180 as a point on the bare form that several tests use.
    Window()
    {
        Form.setObjectName(QStringLiteral("Form"));
        Form.resize(300, 200);
        Source = new TSlideBar(&Form);
        Source->setObjectName(QStringLiteral("Source"));
        Source->SetBounds(20, 20, 120, 20);
        Source->SetMax(100);
        Other = new TSlideBar(&Form);
        Other->setObjectName(QStringLiteral("Other"));
        Other->SetBounds(20, 80, 120, 20);
        Label = new TLabel(&Form);
        Label->setObjectName(QStringLiteral("Label"));
        Label->SetCaption(QStringLiteral("a label to drop on"));
        Label->move(180, 20);
        Button = new QPushButton(QStringLiteral("Qt"), &Form);
        Button->setGeometry(180, 120, 80, 30);
        // The button is left out: it is a plain Qt widget without these events. The element type
        // is spelled out because the pointers have different types.
        for (TDragControl *control : std::vector<TDragControl *>{Source, Other, Label, &Form})
            Watch(control);
        // The source's drag begins from its own press handler.
        Source->OnMouseDown = [this](QObject *, TMouseButton button, TShiftState, int, int) {
            // The call only arms the drag; it starts when a later move reaches the default
            // threshold.
            if (button == mbLeft)
                Source->BeginDrag(false);
        };
    }

    // Sets the handlers that write to Log. They capture this, so a Window must stay where it was
    // built. A test that replaces one of them also loses its log lines.
    void Watch(TDragControl *control)
    {
        control->OnStartDrag = [this](QObject *sender, TDragObject *&) { Add("start", sender); };
        control->OnDragOver = [this](QObject *sender, QObject *source, int x, int y, TDragState state, bool &accept) {
            // Indexed by the state's value, so the order must stay that of TDragState: enter 0,
            // leave 1, move 2.
            static const char *const names[] = {"enter", "leave", "move"};
            // The first arg fills %1 to %3 in one pass; the next two fill the lowest places left,
            // %4 with x and %5 with y.
            Add(QStringLiteral("%1 %2 from %3 at %4,%5")
                    .arg(QLatin1String(names[state]), sender->objectName(), Name(source))
                    .arg(x)
                    .arg(y));
            // With Refusing null each sender accepts, because a sender is never null here.
            accept = Refusing != sender;
        };
        control->OnDragDrop = [this](QObject *sender, QObject *source, int x, int y) {
            Add(QStringLiteral("drop on %1 from %2 at %3,%4").arg(sender->objectName(), Name(source)).arg(x).arg(y));
        };
        control->OnEndDrag = [this](QObject *sender, QObject *target, int x, int y) {
            Add(QStringLiteral("end %1 on %2 at %3,%4").arg(sender->objectName(), Name(target)).arg(x).arg(y));
        };
    }
    // An end without a target arrives as null and is logged as "nothing", as in "end Source on
    // nothing at 59,69".
    static QString Name(QObject *object) { return object ? object->objectName() : QStringLiteral("nothing"); }
    void Add(const QString &what, QObject *sender) { Log.append(what + QLatin1Char(' ') + sender->objectName()); }
    void Add(const QString &what) { Log.append(what); }

    // A failed QVERIFY leaves only this helper: the test is marked as failed, but its caller goes
    // on.
    void Show()
    {
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
    // Events are sent to this and not to a widget. It exists once the form has been shown, so call
    // Show first.
    QWindow *Handle() { return Form.windowHandle(); }
    // The middle of a control, in the window.
    QPoint CentreOf(QWidget *widget) const { return widget->mapTo(&Form, widget->rect().center()); }
    // Follows the slider's position, so a test that moves along the track must keep the first
    // result and not ask again.
    QPoint Thumb() const { return Source->mapTo(&Form, ThumbImage(*Source)->geometry().center()); }
    void Press(QPoint at) { QTest::mousePress(Handle(), Qt::LeftButton, {}, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(Handle(), at); }
    void Release(QPoint at) { QTest::mouseRelease(Handle(), Qt::LeftButton, {}, at); }
    // Press on the source's thumb and move past the threshold: the drag starts.
    void StartDrag()
    {
        // The default threshold is 5 pixels, so 6 is enough. The move goes down, across the track,
        // which leaves the position and therefore Thumb() unchanged between the two calls.
        Press(Thumb());
        MoveTo(Thumb() + QPoint(0, 6));
    }
    // The one control whose OnDragOver answers no; null means that all accept.
    QObject *Refusing = nullptr;
};

// The shape the application shows while a drag overrides the pointer; none after.
Qt::CursorShape OverrideShape()
{
    // Null when nothing overrides the pointer; BitmapCursor is then returned to mean "none".
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;
}

// Writes a window point as the log does, in the widget's own coordinates. For Source at 20,20 the
// window point 250,180 becomes "230,160". A point outside the widget gives numbers beyond its
// size, or negative ones. The window must be the widget itself or one of its ancestors.
QString At(QWidget *widget, QPoint windowPoint, QWidget *window)
{
    const QPoint point = widget->mapFrom(window, windowPoint);
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}
} // namespace

// Most tests build a Window of their own, send it mouse events and compare its Log, whose order
// matters as much as its lines. The last two use no mouse: they read DragDescription into a
// TDragForm and check how events are bound by name.
class TestDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dropsOnTargets_data();
    void dropsOnTargets();
    void thresholdDecidesTheStart_data();
    void thresholdDecidesTheStart();
    void escapeCancels();
    void refusingTargetGetsNoDrop();
    void lostMouseEndsIt();
    void cursorFollowsAcceptance();
    void qtWidgetIsNoTarget();
    void handlerDestroysControl_data();
    void handlerDestroysControl();
    void handlerDestroysWhatTheDragMeets_data();
    void handlerDestroysWhatTheDragMeets();
    void automaticModeStartsFromOwnSurface();
    void immediateDragAndEndFromCode();
    void descriptionHoldsTheProtocol();
    void missingHandlerMethodIsAnError();
};

void TestDrag::initTestCase()
{
    // The description tests name TSlideBar only as text, so the classes are registered before any
    // test runs.
    RegisterStandardClasses();
    RegisterSlideBarClass();
}

void TestDrag::dropsOnTargets_data()
{
    // Rows hold object names and not pointers, because the controls exist only once the test has
    // built its Window.
    QTest::addColumn<QString>("target");
    QTest::addRow("slider") << QStringLiteral("Other");
    QTest::addRow("label") << QStringLiteral("Label");
    QTest::addRow("form") << QStringLiteral("Form");
}

void TestDrag::dropsOnTargets()
{
    QFETCH(QString, target);
    Window window;
    window.Show();
    // findChild looks only below the form and cannot return the form itself, hence the separate
    // case.
    QWidget *to = target == QLatin1String("Form") ? &window.Form : window.Form.findChild<QWidget *>(target);
    // A point of the form away from every child.
    const QPoint over = to == &window.Form ? QPoint(250, 180) : window.CentreOf(to);
    const int before = window.Source->Position();
    window.StartDrag();
    QVERIFY(window.Source->Dragging());
    // Where the starting move went. Asking for the thumb again is right only because it has not
    // moved.
    const QPoint started = window.Thumb() + QPoint(0, 6);
    window.MoveTo(over);
    // The first move onto a control gives only an enter; this second one, a pixel on, is needed to
    // get a move as well.
    window.MoveTo(over + QPoint(1, 0));
    window.Release(over + QPoint(1, 0));
    QVERIFY(!window.Source->Dragging());
    const QString end = At(to, over + QPoint(1, 0), &window.Form);
    // The drag started over the source itself: it is a target like any other.
    const QStringList expected{
        QStringLiteral("start Source"),
        QStringLiteral("enter Source from Source at %1").arg(At(window.Source, started, &window.Form)),
        QStringLiteral("leave Source from Source at %1").arg(At(window.Source, over, &window.Form)),
        QStringLiteral("enter %1 from Source at %2").arg(target, At(to, over, &window.Form)),
        QStringLiteral("move %1 from Source at %2").arg(target, end),
        QStringLiteral("leave %1 from Source at %2").arg(target, end),
        QStringLiteral("drop on %1 from Source at %2").arg(target, end),
        QStringLiteral("end Source on %1 at %2").arg(target, end),
    };
    // Comparing the whole log also fixes the order: the target hears a leave before its drop, and
    // the source hears the end last.
    QCOMPARE(window.Log, expected);
    // The thumb moved only while the press waited for the threshold (not at all:
    // the moves were across the track), and the press ended with the drag.
    QCOMPARE(window.Source->Position(), before);
    QVERIFY(!window.Source->isSliderDown());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestDrag::thresholdDecidesTheStart_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("starts");
    // -1 asks for the default. The rows come in pairs around the limit: 4 pixels do not start a
    // drag and 5 do, 11 do not and 12 do, so a distance equal to the threshold counts.
    QTest::addRow("default, below") << -1 << 4 << false;
    QTest::addRow("default, at") << -1 << 5 << true;
    QTest::addRow("12, below") << 12 << 11 << false;
    QTest::addRow("12, at") << 12 << 12 << true;
}

void TestDrag::thresholdDecidesTheStart()
{
    QFETCH(int, threshold);
    QFETCH(int, moved);
    QFETCH(bool, starts);
    Window window;
    // Replaces the handler set by the Window constructor, which passes no threshold.
    window.Source->OnMouseDown = [&](QObject *, TMouseButton, TShiftState, int, int) {
        window.Source->BeginDrag(false, threshold);
    };
    window.Show();
    ChangeRecorder changes(window.Source);
    const QPoint thumb = window.Thumb();
    window.Press(thumb);
    // Nothing has begun at the call: the press keeps its meaning.
    QVERIFY(!window.Source->Dragging());
    QVERIFY(window.Source->isSliderDown());
    // Along the track: below the threshold the thumb follows the pointer.
    window.MoveTo(thumb + QPoint(moved, 0));
    QCOMPARE(window.Source->Dragging(), starts);
    QCOMPARE(window.Log.contains(QStringLiteral("start Source")), starts);
    if (!starts) {
        QVERIFY(window.Source->Position() > 0);
        // The change is reported with the thumb image as sender, not the slider. The last record
        // is read only after the check above has shown that the thumb moved.
        QCOMPARE(changes.Calls.back().Sender, static_cast<QObject *>(ThumbImage(*window.Source)));
    }
    // With a drag running this release drops; without one it ends an ordinary press. The state
    // afterwards must be the same.
    window.Release(thumb + QPoint(moved, 0));
    QVERIFY(!window.Source->Dragging());
    QVERIFY(!window.Source->isSliderDown());
}

void TestDrag::escapeCancels()
{
    Window window;
    window.Show();
    window.StartDrag();
    window.MoveTo(window.CentreOf(window.Other));
    // Drops the lines of the start and the way here, so that the log holds only what Escape
    // causes.
    window.Log.clear();
    QTest::keyClick(window.Handle(), Qt::Key_Escape);
    QVERIFY(!window.Source->Dragging());
    const QString here = At(window.Other, window.CentreOf(window.Other), &window.Form);
    // An end on nothing has no target to measure from, so its point is given in the source's
    // coordinates, while the leave above uses those of Other.
    const QString own = At(window.Source, window.CentreOf(window.Other), &window.Form);
    QCOMPARE(window.Log, (QStringList{QStringLiteral("leave Other from Source at %1").arg(here),
                                      QStringLiteral("end Source on nothing at %1").arg(own)}));
    // The release after Escape is an ordinary one: nothing drops.
    window.Release(window.CentreOf(window.Other));
    // Still the two lines from Escape: the release added neither a drop nor a second end.
    QCOMPARE(window.Log.size(), 2);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestDrag::refusingTargetGetsNoDrop()
{
    Window window;
    window.Refusing = window.Other;
    window.Show();
    window.StartDrag();
    const QPoint over = window.CentreOf(window.Other);
    window.MoveTo(over);
    window.Log.clear();
    window.Release(over);
    // The same two lines as after Escape: releasing over a control that refused counts as a drag
    // without a target, and the source still hears its end.
    QCOMPARE(window.Log,
             (QStringList{QStringLiteral("leave Other from Source at %1").arg(At(window.Other, over, &window.Form)),
                          QStringLiteral("end Source on nothing at %1").arg(At(window.Source, over, &window.Form))}));
}

void TestDrag::lostMouseEndsIt()
{
    Window window;
    window.Show();
    window.StartDrag();
    const QPoint over = window.CentreOf(window.Other);
    window.MoveTo(over);
    window.Log.clear();
    // A popup takes the mouse for itself: the drag has lost it.
    QMenu menu;
    menu.addAction(QStringLiteral("Popup"));
    // popup() returns at once, unlike exec(), so the checks below run while the menu is still
    // open.
    menu.popup(window.Form.mapToGlobal(over));
    // No events are processed in between: the drag must have ended by the time popup() returns.
    QVERIFY(!window.Source->Dragging());
    QCOMPARE(window.Log,
             (QStringList{QStringLiteral("leave Other from Source at %1").arg(At(window.Other, over, &window.Form)),
                          QStringLiteral("end Source on nothing at %1").arg(At(window.Source, over, &window.Form))}));
    menu.close();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestDrag::cursorFollowsAcceptance()
{
    Window window;
    window.Refusing = window.Other;
    window.Source->SetDragCursor(crHandPoint);
    // Differs from the drag cursor, so the last check can tell the control's own pointer from one
    // left over from the drag.
    window.Source->SetCursor(crSizeWE);
    window.Show();
    window.StartDrag();
    window.MoveTo(window.CentreOf(window.Label));
    QCOMPARE(OverrideShape(), CursorShapeOf(crHandPoint));
    window.MoveTo(window.CentreOf(window.Other));
    QCOMPARE(OverrideShape(), CursorShapeOf(crNoDrop));
    window.MoveTo(QPoint(250, 180));
    // Coming back to a control that accepts must replace the no-drop shape with the source's drag
    // cursor.
    QCOMPARE(OverrideShape(), CursorShapeOf(crHandPoint));
    window.Release(QPoint(250, 180));
    // After the drag the controls show their own pointers again.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(window.Source->cursor().shape(), CursorShapeOf(crSizeWE));
}

void TestDrag::qtWidgetIsNoTarget()
{
    Window window;
    window.Show();
    window.StartDrag();
    const QPoint form(250, 180);
    window.MoveTo(form);
    window.Log.clear();
    const QPoint button = window.CentreOf(window.Button);
    window.MoveTo(button);
    // The button lies on the form, which accepts, yet the form does not stand in for it: the form
    // hears a leave and the drag has no target there.
    QCOMPARE(OverrideShape(), CursorShapeOf(crNoDrop));
    window.Release(button);
    QCOMPARE(window.Log,
             (QStringList{QStringLiteral("leave Form from Source at %1").arg(At(&window.Form, button, &window.Form)),
                          QStringLiteral("end Source on nothing at %1").arg(At(window.Source, button, &window.Form))}));
}

void TestDrag::handlerDestroysControl_data()
{
    QTest::addColumn<bool>("destroySource");
    QTest::addRow("the source") << true;
    QTest::addRow("the target") << false;
}

void TestDrag::handlerDestroysControl()
{
    QFETCH(bool, destroySource);
    Window window;
    window.Show();
    // These turn null when the control is deleted, while the raw pointers in Window would dangle.
    // After the moves below only these are used.
    const QPointer<TSlideBar> other = window.Other;
    const QPointer<TSlideBar> source = window.Source;
    // Takes the place of the logging handler, so Other's enter and leave lines are absent from
    // this log.
    window.Other->OnDragOver = [&](QObject *, QObject *, int, int, TDragState state, bool &) {
        window.Add(QStringLiteral("over Other"));
        // Waits for the second move, so the control is already the drag's current target when the
        // delete happens. The delete comes last, as nothing of the handler may be used after it.
        if (state == dsDragMove)
            delete (destroySource ? window.Source : window.Other);
    };
    window.StartDrag();
    // Worked out while Other still exists, because the release needs the same point after it may
    // be gone.
    const QPoint over = window.CentreOf(other);
    window.MoveTo(over);
    window.MoveTo(over + QPoint(1, 0));
    QVERIFY(destroySource ? source.isNull() : other.isNull());
    window.Release(over + QPoint(1, 0));
    QVERIFY(!window.Log.filter(QStringLiteral("drop")).size());
    QVERIFY(!QGuiApplication::overrideCursor());
    // A grab left behind would keep taking the mouse input that the second drag below depends on.
    QVERIFY(!QWidget::mouseGrabber());
    // Only a source that is still alive can hear the end; with the source destroyed there is no
    // such line to expect.
    if (!destroySource)
        QCOMPARE(window.Log.last(),
                 QStringLiteral("end Source on nothing at %1").arg(At(source, over + QPoint(1, 0), &window.Form)));
    // The next drag works: from whichever slider is left, onto the label.
    TSlideBar *left = destroySource ? other.data() : source.data();
    // Set here because the Window constructor gives a press handler only to Source, and the slider
    // left may be Other.
    left->OnMouseDown = [left](QObject *, TMouseButton, TShiftState, int, int) { left->BeginDrag(false); };
    window.Log.clear();
    const QPoint thumb = left->mapTo(&window.Form, ThumbImage(*left)->geometry().center());
    window.Press(thumb);
    window.MoveTo(thumb + QPoint(0, 6));
    QVERIFY(left->Dragging());
    // Goes straight to the label. Other may still carry the deleting handler, which would act on a
    // second move over it.
    window.MoveTo(window.CentreOf(window.Label));
    window.Release(window.CentreOf(window.Label));
    QCOMPARE(window.Log.filter(QStringLiteral("drop on Label from ")).size(), 1);
}

void TestDrag::handlerDestroysWhatTheDragMeets_data()
{
    QTest::addColumn<bool>("windowAtStart");
    // The leave handler of the control the pointer leaves destroys the one
    // it moves onto (a drop marker, say): the drag goes on over what is there.
    QTest::addRow("leave destroys the control moved onto") << false;
    // The start handler destroys the window the starting move is on: the
    // move is not delivered there.
    QTest::addRow("start destroys the window") << true;
}

void TestDrag::handlerDestroysWhatTheDragMeets()
{
    QFETCH(bool, windowAtStart);
    // Held by pointer so that a handler can destroy the whole window, log included, in the middle
    // of a drag.
    auto window = std::make_unique<Window>();
    window->Show();
    const QPointer<TForm> form = &window->Form;
    const QPointer<TSlideBar> other = window->Other;
    if (windowAtStart) {
        // This destroys Source while its own start handler is running, along with the form that
        // the move was sent to.
        window->Source->OnStartDrag = [&](QObject *, TDragObject *&) { window.reset(); };
        // Handle and point are fetched first and the move is sent without MoveTo, because the
        // Window does not outlive that call.
        QWindow *handle = window->Handle();
        const QPoint thumb = window->Thumb();
        window->Press(thumb);
        QTest::mouseMove(handle, thumb + QPoint(0, 6));
        QVERIFY(form.isNull());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!QWidget::mouseGrabber());
        // The window pointer is null by now, so the steps for the other row must not run.
        return;
    }
    window->Source->OnDragOver = [&](QObject *, QObject *, int, int, TDragState state, bool &accept) {
        accept = true;
        // A later leave does no harm: the guarded pointer is null after the first, and deleting
        // null does nothing.
        if (state == dsDragLeave)
            delete other.data();
    };
    window->StartDrag();
    const QPoint over = window->CentreOf(other);
    // One move does it all: Source hears the leave, its handler deletes Other, and the target has
    // to be found without it.
    window->MoveTo(over);
    QVERIFY(other.isNull());
    // The form is under the pointer now: it hears the drag enter, and takes the drop.
    QCOMPARE(window->Log.filter(QStringLiteral("enter Form from Source")).size(), 1);
    window->Release(over);
    QCOMPARE(window->Log.filter(QStringLiteral("drop on Form from Source")).size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestDrag::automaticModeStartsFromOwnSurface()
{
    Window window;
    window.Label->SetDragMode(dmAutomatic);
    window.Show();
    const QPoint label = window.CentreOf(window.Label);
    // The label has no press handler, so only its automatic mode can arm this drag. It too waits
    // for the threshold, which the move of 5 pixels just reaches.
    window.Press(label);
    QVERIFY(!window.Label->Dragging());
    window.MoveTo(label + QPoint(5, 0));
    QVERIFY(window.Label->Dragging());
    window.MoveTo(window.CentreOf(window.Other));
    window.Release(window.CentreOf(window.Other));
    QVERIFY(window.Log.contains(QStringLiteral("start Label")));
    QVERIFY(window.Log.filter(QStringLiteral("drop on Other from Label")).size() == 1);
    // A slider in automatic mode: its face is its thumb and track, whose
    // presses keep their meaning, so no drag begins from them.
    window.Log.clear();
    window.Other->SetDragMode(dmAutomatic);
    // Makes sure that nothing but the drag mode could begin a drag here.
    window.Other->OnMouseDown = nullptr;
    const QPoint thumb = window.Other->mapTo(&window.Form, ThumbImage(*window.Other)->geometry().center());
    window.Press(thumb);
    // 30 pixels is far past the default threshold, so the distance cannot be what keeps the drag
    // from starting.
    window.MoveTo(thumb + QPoint(30, 0));
    QVERIFY(!window.Other->Dragging());
    QVERIFY(window.Other->Position() > 0);
    window.Release(thumb + QPoint(30, 0));
    // Not even a start was logged: the press stayed an ordinary thumb move throughout.
    QVERIFY(window.Log.isEmpty());
}

void TestDrag::immediateDragAndEndFromCode()
{
    Window window;
    window.Show();
    // Runs on the ordinary event loop: the call returns with the drag running.
    window.MoveTo(window.CentreOf(window.Label));
    // Leaves the pointer over the label with no button held, so the drag below begins without a
    // press or a threshold.
    QTest::mouseClick(window.Handle(), Qt::LeftButton, {}, window.CentreOf(window.Label));
    window.Log.clear();
    window.Other->BeginDrag(true);
    QVERIFY(window.Other->Dragging());
    QCOMPARE(window.Log.first(), QStringLiteral("start Other"));
    window.MoveTo(QPoint(250, 180));
    // Drops at the last pointer position without a release. The form's coordinates are the
    // window's, so both lines read 250,180.
    window.Other->EndDrag(true);
    QVERIFY(!window.Other->Dragging());
    QCOMPARE(window.Log.mid(window.Log.size() - 2), (QStringList{QStringLiteral("drop on Form from Other at 250,180"),
                                                                 QStringLiteral("end Other on Form at 250,180")}));
    window.Log.clear();
    window.Other->BeginDrag(true);
    window.Other->EndDrag(false);
    // The drag is cancelled before any move, so only the start of the line is compared and not its
    // point.
    QVERIFY(window.Log.last().startsWith(QStringLiteral("end Other on nothing")));
    QVERIFY(!QWidget::mouseGrabber());
}

namespace {
// Methods for a description to bind to events by name. Q_INVOKABLE puts them into the meta-object,
// where a name in text can be looked up; their parameters have to be those of the event. Calls
// records what arrived.
class TDragForm : public TForm
{
    Q_OBJECT

public:
    // Does nothing, but has to be there because DragDescription names it for OnChange.
    Q_INVOKABLE void Changed(int, QObject *) {}
    Q_INVOKABLE void Dropped(QObject *Sender, QObject *Source, int X, int Y)
    {
        Calls << QStringLiteral("drop %1 %2 %3 %4").arg(Sender->objectName(), Source->objectName()).arg(X).arg(Y);
    }
    // moc records parameter types as they are written, so the qualified spelling of the state type
    // is part of this method's signature.
    Q_INVOKABLE void Over(QObject *Sender, QObject *, int, int, Tessamar::TDragState State, bool &Accept)
    {
        // The state is logged as its number, so dsDragMove shows as 2.
        Calls << QStringLiteral("over %1 %2").arg(Sender->objectName()).arg(State);
        Accept = true;
    }
    Q_INVOKABLE void Ended(QObject *Sender, QObject *Target, int, int)
    {
        Calls << QStringLiteral("end %1 %2").arg(Sender->objectName(), Target ? Target->objectName() : QString());
    }
    Q_INVOKABLE void Started(QObject *Sender, TDragObject *&DragObject)
    {
        // Logs 1 when the drag object arrives as null, which gives "start SlideBar1 1" in the test
        // below.
        Calls << QStringLiteral("start %1 %2").arg(Sender->objectName()).arg(DragObject == nullptr);
    }
    QStringList Calls;
};

// The slider's part is compared byte for byte with what WriteComponent gives, so its order,
// indentation and set of lines must stay exactly those of the writer.
const QByteArray DragDescription = "object Form: TDragForm\n"
                                   "  object SlideBar1: TSlideBar\n"
                                   "    Left = 10\n"
                                   "    Top = 10\n"
                                   "    Width = 120\n"
                                   "    Height = 20\n"
                                   "    DragCursor = crHandPoint\n"
                                   "    DragMode = dmAutomatic\n"
                                   "    Orientation = trHorizontal\n"
                                   "    Max = 100\n"
                                   "    Position = 0\n"
                                   "    Frequency = 1\n"
                                   "    TabOrder = 0\n"
                                   "    TabStop = True\n"
                                   "    OnChange = Changed\n"
                                   "    OnDragDrop = Dropped\n"
                                   "    OnDragOver = Over\n"
                                   "    OnEndDrag = Ended\n"
                                   "    OnStartDrag = Started\n"
                                   "  end\n"
                                   "end\n";
} // namespace

void TestDrag::descriptionHoldsTheProtocol()
{
    TDragForm form;
    ReadComponent(&form, DragDescription, QDir());
    auto *slider = form.findChild<TSlideBar *>();
    QCOMPARE(slider->DragCursor(), crHandPoint);
    QCOMPARE(slider->DragMode(), dmAutomatic);
    // The bound methods are called with the events' own arguments.
    TDragObject *none = nullptr;
    // The handlers are called directly, with no drag running, so this tests only the binding and
    // the passing of arguments.
    slider->OnStartDrag(slider, none);
    // Starts as false, so a true afterwards shows that the bound method wrote through the
    // reference to this very variable.
    bool accept = false;
    slider->OnDragOver(slider, slider, 1, 2, dsDragMove, accept);
    QVERIFY(accept);
    slider->OnDragDrop(slider, slider, 3, 4);
    slider->OnEndDrag(slider, slider, 5, 6);
    QCOMPARE(form.Calls,
             (QStringList{QStringLiteral("start SlideBar1 1"), QStringLiteral("over SlideBar1 2"),
                          QStringLiteral("drop SlideBar1 SlideBar1 3 4"), QStringLiteral("end SlideBar1 SlideBar1")}));
    // Written back as read, in the published order; a second write is the same.
    const QByteArray written = WriteComponent(&form);
    // Compares from the slider's line to the end; whatever the form writes about itself before
    // that is not fixed here.
    const QByteArray stored = DragDescription.mid(DragDescription.indexOf("  object SlideBar1"));
    QVERIFY2(written.endsWith(stored), written.constData());
    TDragForm again;
    ReadComponent(&again, written, QDir());
    QCOMPARE(WriteComponent(&again), written);
    // Defaults are not written.
    slider->SetDragCursor(crDrag);
    slider->SetDragMode(dmManual);
    const QByteArray plain = WriteComponent(&form);
    QVERIFY(!plain.contains("DragCursor"));
    QVERIFY(!plain.contains("DragMode"));
}

void TestDrag::missingHandlerMethodIsAnError()
{
    TDragForm form;
    QByteArray text = DragDescription;
    // Dropped does exist, but without the state and accept parameters of OnDragOver. A lookup by
    // name alone would find it, so this checks that the parameters count too.
    text.replace("OnDragOver = Over", "OnDragOver = Dropped");
    try {
        ReadComponent(&form, text, QDir());
        // Reached only when reading did not throw.
        QFAIL("a method with other parameters was bound");
    } catch (const EReadError &error) {
        // The error says that there is no such method, although the name exists, because a method
        // with other parameters does not count as a match.
        QVERIFY2(error.Message().contains(QStringLiteral("TDragForm has no method Dropped")),
                 qPrintable(error.Message()));
    }
}

QTEST_MAIN(TestDrag)
#include "tst_drag.moc"
