// A handler that destroys its own slider: whatever road led into the
// handler, the slider's code must not touch the slider, its images or its
// native window afterwards. Run under AddressSanitizer, every row here is a
// use-after-free check.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Image.h"
#include "NativeWindow.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace Tessamar;

namespace {
// The ways into the slider's code that Fixture::Travel can take: input events, property setters,
// focus changes and the accessibility interface.
enum class Road {
    Drag,
    Layout,
    Show,
    Orientation,
    SetMax,
    Key,
    KeyWithText,
    Paging,
    PagingRelease,
    Wheel,
    Accessible,
    ClickFocus,
    FocusAway,
    TabIn,
    QtSetValue,
    QtSetRange,
};

// The handlers and signals that Fixture::Install can make deadly. Names with On are handlers
// assigned to the slider, the others are signals.
enum class Hook {
    OnChange,
    PositionChanged,
    RangeChanged,
    OrientationChanged,
    OnKeyDown,
    OnKeyPress,
    OnKeyUp,
    OnMouseDown,
    OnMouseMove,
    OnMouseUp,
    OnEnter,
    OnExit,
    ValueChanged,
    SliderPressed,
    SliderMoved,
    SliderReleased,
};

// A form with one demo-like slider (80 x 12 over 0..100 at 50, 21 x 12
// thumb at Left 30) and a line edit that can take the focus from it.
struct Fixture {
    QWidget Form;
    // Created before the slider, which puts it first in the form's tab order; the TabIn road
    // relies on that. The form owns it as its parent.
    QLineEdit *Edit = new QLineEdit(&Form);
    // Goes null by itself when the slider is destroyed, which is how the test sees that the
    // handler has run.
    QPointer<TSlideBar> Slider;

    Fixture()
    {
        Edit->setGeometry(130, 60, 80, 20);
        Form.resize(240, 120);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        // A child added to a form that is already visible stays hidden until it is shown itself.
        // The Show road needs exactly that first show still to come.
        Slider = new TSlideBar(&Form);
        Slider->SetBounds(32, 8, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap thumb = BitmapOfSize(23, 13);
        Slider->SetButtonGlyph(&thumb);
    }
    ~Fixture()
    {
        // Some roads press without releasing, ClickFocus for one, and Qt would carry the held
        // button into the next row. The point 1, 1 lies off the slider.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(1, 1));
        // The application object outlives the fixture, and the paging handler captures this
        // fixture, so it must not stay installed.
        Application().SetSleepHandler(nullptr);
    }

    QWindow *Window() { return Form.windowHandle(); }
    QPoint OnThumb() const { return ThumbImage(*Slider)->mapTo(&Form, QPoint(10, 6)); }
    // The thumb covers 30 to 51 along the slider, so 70 is on the bare track to its right.
    QPoint OnTrack() const { return TrackImage(*Slider)->mapTo(&Form, QPoint(70, 6)); }

    void DeleteSlider()
    {
        if (Slider)
            delete Slider.data();
    }

    // Makes the chosen handler or signal destroy the slider. The signals are connected with the
    // form as context and run directly, so the slider dies in the middle of its own emission.
    void Install(Hook hook)
    {
        TSlideBar *slider = Slider;
        // Takes whatever arguments come, so that one lambda fits every handler and signal
        // signature.
        auto remove = [this](auto &&...) { DeleteSlider(); };
        switch (hook) {
        case Hook::OnChange: slider->OnChange = remove; break;
        case Hook::PositionChanged: QObject::connect(slider, &TSlideBar::positionChanged, &Form, remove); break;
        case Hook::RangeChanged: QObject::connect(slider, &TSlideBar::rangeChanged, &Form, remove); break;
        case Hook::OrientationChanged: QObject::connect(slider, &TSlideBar::orientationChanged, &Form, remove); break;
        case Hook::OnKeyDown: slider->OnKeyDown = remove; break;
        case Hook::OnKeyPress: slider->OnKeyPress = remove; break;
        case Hook::OnKeyUp: slider->OnKeyUp = remove; break;
        case Hook::OnMouseDown: slider->OnMouseDown = remove; break;
        case Hook::OnMouseMove: slider->OnMouseMove = remove; break;
        case Hook::OnMouseUp: slider->OnMouseUp = remove; break;
        case Hook::OnEnter: slider->OnEnter = remove; break;
        case Hook::ValueChanged: QObject::connect(slider, &TSlideBar::valueChanged, &Form, remove); break;
        case Hook::SliderPressed: QObject::connect(slider, &TSlideBar::sliderPressed, &Form, remove); break;
        case Hook::SliderMoved: QObject::connect(slider, &TSlideBar::sliderMoved, &Form, remove); break;
        case Hook::SliderReleased: QObject::connect(slider, &TSlideBar::sliderReleased, &Form, remove); break;
        case Hook::OnExit: slider->OnExit = remove; break;
        }
    }

    // The keys go to the form's window and not to the slider, because the press may already have
    // destroyed it when the release is sent.
    void SendKey(Qt::Key key, const QString &text)
    {
        QTest::sendKeyEvent(QTest::Press, Window(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Window(), key, text, Qt::NoModifier);
    }

    // Sets off one road. After the first step that can run a handler, the slider may be gone, so
    // code here must not use Slider again past that point.
    void Travel(Road road)
    {
        switch (road) {
        case Road::Drag: {
            // Worked out once before the press: the move and the release still need the point when
            // the thumb no longer exists.
            const QPoint from = OnThumb();
            QTest::mousePress(Window(), Qt::LeftButton, {}, from);
            QTest::mouseMove(Window(), from + QPoint(10, 0));
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + QPoint(10, 0));
            break;
        }
        case Road::Layout: Slider->SetWidth(150); break;
        case Road::Show: Slider->show(); break;
        case Road::Orientation: Slider->SetOrientation(trVertical); break;
        case Road::SetMax: Slider->SetMax(200); break;
        case Road::Key: SendKey(Qt::Key_Right, QString()); break;
        // Home with a text moves the slider and types a character in one stroke, so OnChange and
        // OnKeyPress can both be reached by it.
        case Road::KeyWithText: SendKey(Qt::Key_Home, QStringLiteral("7")); break;
        case Road::Paging:
        case Road::PagingRelease: {
            // The release arrives inside the pump of the first pause.
            const QPoint point = OnTrack();
            // The press below does not return while the paging loop runs, so the release has to be
            // arranged beforehand. It is queued at the pause and delivered when the loop pumps
            // events.
            Application().SetSleepHandler([this, point](int) {
                QMetaObject::invokeMethod(
                    &Form, [this, point] { QTest::mouseRelease(Window(), Qt::LeftButton, {}, point); },
                    Qt::QueuedConnection);
            });
            QTest::mousePress(Window(), Qt::LeftButton, {}, point);
            break;
        }
        case Road::Wheel: {
            const QPoint over = OnTrack();
            QWheelEvent wheel(QPointF(over), QPointF(Form.mapToGlobal(over)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Marks the event as coming from the window system, as a real wheel turn would. It
            // then goes to the child found under the pointer.
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(Form.childAt(over), &wheel);
            break;
        }
        case Road::Accessible: {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Slider.data());
            QVERIFY(accessible && accessible->valueInterface());
            // 70 differs from the starting 50, so that there is a change to report.
            accessible->valueInterface()->setCurrentValue(70);
            break;
        }
        case Road::ClickFocus: QTest::mousePress(Window(), Qt::LeftButton, {}, OnThumb()); break;
        case Road::FocusAway: Edit->setFocus(Qt::TabFocusReason); break;
        case Road::QtSetValue: Slider->setValue(70); break;
        // The position 50 lies outside 60..90, so this call changes the value as well as the
        // range, and both signals can be tested with it.
        case Road::QtSetRange: Slider->setRange(60, 90); break;
        // The focus is put on the edit first, and Tab then carries it on to the slider.
        case Road::TabIn:
            Edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Edit, Qt::Key_Tab);
            break;
        }
    }
};
} // namespace

class TestLifetime : public QObject
{
    Q_OBJECT

private slots:
    void handlerDeletesSlider_data();
    void handlerDeletesSlider();
};

// Each row pairs a road with a hook that fires on it. A pair whose hook stays silent leaves the
// slider alive and fails in the wait for its end, so a new row needs a hook that its road really
// reaches.
void TestLifetime::handlerDeletesSlider_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Hook>("hook");
    QTest::addRow("drag: OnChange") << Road::Drag << Hook::OnChange;
    QTest::addRow("drag: positionChanged") << Road::Drag << Hook::PositionChanged;
    QTest::addRow("drag: OnMouseMove") << Road::Drag << Hook::OnMouseMove;
    QTest::addRow("drag: OnMouseDown") << Road::Drag << Hook::OnMouseDown;
    QTest::addRow("drag: OnMouseUp") << Road::Drag << Hook::OnMouseUp;
    QTest::addRow("layout: OnChange") << Road::Layout << Hook::OnChange;
    QTest::addRow("layout: positionChanged") << Road::Layout << Hook::PositionChanged;
    QTest::addRow("show: OnChange") << Road::Show << Hook::OnChange;
    QTest::addRow("orientation: OnChange") << Road::Orientation << Hook::OnChange;
    QTest::addRow("orientation: orientationChanged") << Road::Orientation << Hook::OrientationChanged;
    QTest::addRow("range: rangeChanged") << Road::SetMax << Hook::RangeChanged;
    QTest::addRow("key: OnKeyDown") << Road::Key << Hook::OnKeyDown;
    QTest::addRow("key: OnChange") << Road::Key << Hook::OnChange;
    QTest::addRow("key: OnKeyUp") << Road::Key << Hook::OnKeyUp;
    QTest::addRow("key with text: OnChange") << Road::KeyWithText << Hook::OnChange;
    QTest::addRow("key with text: OnKeyPress") << Road::KeyWithText << Hook::OnKeyPress;
    QTest::addRow("paging: OnChange") << Road::Paging << Hook::OnChange;
    QTest::addRow("paging: OnMouseUp in the pump") << Road::PagingRelease << Hook::OnMouseUp;
    QTest::addRow("paging: OnMouseDown after the loop") << Road::PagingRelease << Hook::OnMouseDown;
    QTest::addRow("wheel: OnChange") << Road::Wheel << Hook::OnChange;
    QTest::addRow("accessible value: OnChange") << Road::Accessible << Hook::OnChange;
    QTest::addRow("press takes the focus: OnEnter") << Road::ClickFocus << Hook::OnEnter;
    QTest::addRow("focus leaves: OnExit") << Road::FocusAway << Hook::OnExit;
    QTest::addRow("Tab brings the focus: OnEnter") << Road::TabIn << Hook::OnEnter;
    QTest::addRow("drag: valueChanged") << Road::Drag << Hook::ValueChanged;
    QTest::addRow("drag: sliderPressed") << Road::Drag << Hook::SliderPressed;
    QTest::addRow("drag: sliderMoved") << Road::Drag << Hook::SliderMoved;
    QTest::addRow("drag: sliderReleased") << Road::Drag << Hook::SliderReleased;
    QTest::addRow("key: valueChanged") << Road::Key << Hook::ValueChanged;
    QTest::addRow("paging: valueChanged") << Road::Paging << Hook::ValueChanged;
    QTest::addRow("accessible value: valueChanged") << Road::Accessible << Hook::ValueChanged;
    QTest::addRow("setValue: valueChanged") << Road::QtSetValue << Hook::ValueChanged;
    QTest::addRow("setValue: OnChange") << Road::QtSetValue << Hook::OnChange;
    QTest::addRow("setRange: rangeChanged") << Road::QtSetRange << Hook::RangeChanged;
    QTest::addRow("setRange: valueChanged") << Road::QtSetRange << Hook::ValueChanged;
}

void TestLifetime::handlerDeletesSlider()
{
    QFETCH(Road, road);
    QFETCH(Hook, hook);
    Fixture fixture;
    // Every road but the first show starts from a shown, laid out slider.
    if (road != Road::Show) {
        fixture.Slider->show();
        QCoreApplication::processEvents();
    }
    // Keys go to the widget with the focus, and OnExit needs a focus to lose. ClickFocus and TabIn
    // are left out on purpose: with the focus already there, OnEnter would have nothing to report.
    const bool needsFocus =
        road == Road::Key || road == Road::KeyWithText || road == Road::Wheel || road == Road::FocusAway;
    if (needsFocus) {
        fixture.Slider->SetFocus();
        QTRY_VERIFY(fixture.Slider->hasFocus());
    }
    // Starts collecting before the hook is in place, so that messages from the whole journey are
    // caught.
    ReportedErrors errors;
    // Installed only after showing and focusing, since these can fire the same handlers and would
    // destroy the slider before the road is taken.
    fixture.Install(hook);
    fixture.Travel(road);
    QTRY_VERIFY(fixture.Slider.isNull());
    // Delivers what is still queued, so that late work left behind by the slider would show up
    // before the messages are checked.
    QCoreApplication::processEvents();
    QVERIFY2(errors.Messages.isEmpty(), qPrintable(errors.Messages.join(QLatin1Char('\n'))));
    // The form lives on and takes input as before.
    fixture.Edit->setFocus();
    QTest::keyClick(fixture.Window(), Qt::Key_A);
    QCOMPARE(fixture.Edit->text(), QStringLiteral("a"));
}

QTEST_MAIN(TestLifetime)
#include "tst_lifetime.moc"
