// The Qt-style interface beside the slider's own: QAbstractSlider's names,
// its normalising limits, valueChanged once per real change, the thumb's
// press, move and release signals, and handler errors kept inside.

#include "TestPictures.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace Tessamar;

namespace {
using Step = std::function<void(TSlideBar &)>;

// A shown slider 80 x 12, range 0..100 at 50, with a 12 x 12 thumb.
struct Fixture {
    // The form comes before the slider because the slider's initialiser takes its address. As the
    // slider's parent, the form also deletes it, so the fixture needs no destructor.
    QWidget Form;
    TSlideBar *Slider = new TSlideBar(&Form);

    // A new slider's range ends at 10, so the maximum is raised before the position is set to 50.
    // The form is shown last, and the wait lets the mouse tests send events to a window that is
    // already exposed.
    Fixture()
    {
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap thumb = BitmapOf(DistinctPicture(12, 12));
        Slider->SetButtonGlyph(&thumb);
        Form.resize(120, 40);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
    // The handle is null until the form has a native window, so this is of use only after the
    // constructor has shown the form.
    QWindow *Window() { return Form.windowHandle(); }
    // The offset counts from the thumb's own corner and the result is in the form's coordinates,
    // which the mouse events sent to Window() use. The default lies inside the 12 x 12 thumb.
    QPoint OnThumb(QPoint offset = QPoint(4, 4)) const { return ThumbImage(*Slider)->mapTo(&Form, offset); }
};
} // namespace

// Lets a test table's QVariant cells carry a step. The macro specialises a template of Qt's, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class TestQtStyle : public QObject
{
    Q_OBJECT

private slots:
    void limitsNormalise_data();
    void limitsNormalise();
    void valueChangedOncePerRealChange_data();
    void valueChangedOncePerRealChange();
    void thumbDragSignals();
    void handlerErrorsStayInside();
    void propertiesInFormOrder();
    void sitsInLayouts_data();
    void sitsInLayouts();
};

// Each row's step runs on a slider of its own, and the three numbers are what must be read back
// afterwards. The limit set last wins: the other limit and the value give way to it.
void TestQtStyle::limitsNormalise_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // A new slider: 0..10 at 0.
    QTest::addRow("minimum above the maximum") << Step([](TSlideBar &s) { s.setMinimum(20); }) << 20 << 20 << 20;
    QTest::addRow("maximum below the minimum") << Step([](TSlideBar &s) { s.setMaximum(-5); }) << -5 << -5 << -5;
    // With crossed limits the minimum wins: 10 is raised to 50, and the value follows from 0 to
    // 50.
    QTest::addRow("crossed range") << Step([](TSlideBar &s) { s.setRange(50, 10); }) << 50 << 50 << 50;
    QTest::addRow("value above the range") << Step([](TSlideBar &s) { s.setValue(500); }) << 0 << 10 << 10;
    QTest::addRow("value below the range") << Step([](TSlideBar &s) { s.setValue(-500); }) << 0 << 10 << 0;
    // Setting the minimum to 20 alone lifts the maximum and the value to 20. The maximum of 120
    // then opens the range again, so 40 fits.
    QTest::addRow("through Qt properties, maximum first") << Step([](TSlideBar &s) {
        s.setProperty("minimum", 20);
        s.setProperty("maximum", 120);
        s.setProperty("value", 40);
    }) << 20 << 120 << 40;
    // The width of this range is 4294967295, which no int holds, so arithmetic on it in plain int
    // would overflow.
    QTest::addRow("extreme range") << Step([](TSlideBar &s) {
        s.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        s.setValue(std::numeric_limits<int>::max());
    }) << std::numeric_limits<int>::min()
                                   << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
}

// The error collector exists before the step runs, so an error reported by a normalising setter
// fails the row. The closing check shows the contrast: setMaximum() drags the minimum along, while
// SetMax() throws. It is skipped when the minimum is the lowest int, because minimum - 1 would
// overflow.
void TestQtStyle::limitsNormalise()
{
    QFETCH(Step, step);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    TSlideBar slider;
    ReportedErrors errors;
    step(slider);
    QCOMPARE(slider.minimum(), minimum);
    QCOMPARE(slider.maximum(), maximum);
    QCOMPARE(slider.value(), value);
    QVERIFY2(errors.Messages.isEmpty(), qPrintable(errors.Messages.join(QLatin1Char('\n'))));
    // The slider's own setter keeps its rule.
    if (minimum > std::numeric_limits<int>::min())
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, slider.SetMax(minimum - 1));
}

// The second column lists the values expected from valueChanged, in order; an empty list means
// that the signal must not come at all. The steps start from the fixture's 50 in 0..100.
void TestQtStyle::valueChangedOncePerRealChange_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QList<int>>("values");
    QTest::addRow("resize") << Step([](TSlideBar &s) { s.SetWidth(140); }) << QList<int>{};
    QTest::addRow("hide and show") << Step([](TSlideBar &s) {
        s.hide();
        s.show();
    }) << QList<int>{};
    QTest::addRow("same value") << Step([](TSlideBar &s) { s.setValue(50); }) << QList<int>{};
    QTest::addRow("same position, the slider's own way")
        << Step([](TSlideBar &s) { s.SetPosition(50); }) << QList<int>{};
    QTest::addRow("new value") << Step([](TSlideBar &s) { s.setValue(70); }) << QList<int>{70};
    // The new maximum cuts 50 down to 30, and that counts as one real change although no value was
    // set.
    QTest::addRow("range moves the value") << Step([](TSlideBar &s) { s.setMaximum(30); }) << QList<int>{30};
    // Three keys give two signals: End goes from 50 to 100, the second End changes nothing, and
    // Left steps back to 99.
    QTest::addRow("keys") << Step([](TSlideBar &s) {
        s.SetFocus();
        QTest::keyClick(&s, Qt::Key_End);
        QTest::keyClick(&s, Qt::Key_End);
        QTest::keyClick(&s, Qt::Key_Left);
    }) << QList<int>{100, 99};
}

// The spy is attached after the fixture is built, so the setup's own changes are not counted.
// Events are processed before the comparison so that an emission from a queued event would be seen
// too.
void TestQtStyle::valueChangedOncePerRealChange()
{
    QFETCH(Step, step);
    QFETCH(QList<int>, values);
    Fixture fixture;
    QSignalSpy spy(fixture.Slider, &TSlideBar::valueChanged);
    step(*fixture.Slider);
    QCoreApplication::processEvents();
    QList<int> seen;
    for (const QList<QVariant> &emission : spy)
        seen << emission.first().toInt();
    QCOMPARE(seen, values);
}

// All four signals write into one list, so the comparison checks their order as well as their
// number. The move must be told before the value, and the release last.
void TestQtStyle::thumbDragSignals()
{
    Fixture fixture;
    QStringList heard;
    QObject::connect(fixture.Slider, &TSlideBar::sliderPressed, [&] { heard << QStringLiteral("pressed"); });
    QObject::connect(fixture.Slider, &TSlideBar::sliderMoved,
                     [&](int v) { heard << QStringLiteral("moved %1").arg(v); });
    QObject::connect(fixture.Slider, &TSlideBar::valueChanged,
                     [&](int v) { heard << QStringLiteral("value %1").arg(v); });
    QObject::connect(fixture.Slider, &TSlideBar::sliderReleased, [&] { heard << QStringLiteral("released"); });
    // Taken once, before the drag: the thumb moves under the pointer, so the later points are
    // offsets from where the press was.
    const QPoint from = fixture.OnThumb();
    QTest::mousePress(fixture.Window(), Qt::LeftButton, {}, from);
    QVERIFY(fixture.Slider->isSliderDown());
    QTest::mouseMove(fixture.Window(), from + QPoint(17, 0));
    // A move that leaves the thumb where it is moves nothing.
    QTest::mouseMove(fixture.Window(), from + QPoint(17, 3));
    QTest::mouseRelease(fixture.Window(), Qt::LeftButton, {}, from + QPoint(17, 3));
    QVERIFY(!fixture.Slider->isSliderDown());
    // The exact value is not laid down. The test asks only that 17 pixels to the right raise it
    // above 50, then builds the expected texts from the value reached.
    const int dragged = fixture.Slider->value();
    QVERIFY(dragged > 50);
    QCOMPARE(heard, (QStringList{"pressed", QStringLiteral("moved %1").arg(dragged),
                                 QStringLiteral("value %1").arg(dragged), "released"}));
    // A press on the track pages: no thumb signals.
    heard.clear();
    // The handler is set before the press so that a sleep during paging lets go of the button. The
    // release is queued, and so arrives from the event loop and not from within the handler. The
    // point (15, 15) is (5, 5) on the slider, left of the dragged thumb.
    Application().SetSleepHandler([&](int) {
        QMetaObject::invokeMethod(
            &fixture.Form, [&] { QTest::mouseRelease(fixture.Window(), Qt::LeftButton, {}, QPoint(15, 15)); },
            Qt::QueuedConnection);
    });
    QTest::mousePress(fixture.Window(), Qt::LeftButton, {}, QPoint(15, 15));
    // The handler refers to this test's locals, so it must be gone before they are.
    Application().SetSleepHandler(nullptr);
    QVERIFY(!heard.contains(QStringLiteral("pressed")));
    QVERIFY(!heard.contains(QStringLiteral("released")));
}

// The handler throws on each change, and each error must end up in the collector instead of
// reaching the caller. Setting 60 gives the first message; the range 0..40 then cuts 60 to 40 and
// gives the second. The value must still arrive at 40.
void TestQtStyle::handlerErrorsStayInside()
{
    Fixture fixture;
    ReportedErrors errors;
    fixture.Slider->OnChange = [](std::int32_t, QObject *) {
        throw EInvalidOperation(QStringLiteral("handler failed"));
    };
    fixture.Slider->setValue(60);
    fixture.Slider->setRange(0, 40);
    QCOMPARE(errors.Messages, (QStringList{"handler failed", "handler failed"}));
    QCOMPARE(fixture.Slider->value(), 40);
}

// Property indexes follow the order of declaration. The order matters when a form sets them one by
// one: on a new 0..10 slider, a value of 40 set before the limits 20 and 120 would be cut to 10
// and end at 20.
void TestQtStyle::propertiesInFormOrder()
{
    // The order Designer writes them in, and QDataWidgetMapper's property.
    const QMetaObject &meta = TSlideBar::staticMetaObject;
    QVERIFY(meta.indexOfProperty("minimum") < meta.indexOfProperty("maximum"));
    QVERIFY(meta.indexOfProperty("maximum") < meta.indexOfProperty("value"));
    QCOMPARE(meta.userProperty().name(), "value");
}

void TestQtStyle::sitsInLayouts_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addRow("horizontal slider in a row") << false;
    QTest::addRow("vertical slider in a column") << true;
}

void TestQtStyle::sitsInLayouts()
{
    QFETCH(bool, vertical);
    QWidget window;
    auto *slider = new TSlideBar;
    // The range goes first, since 25 would be cut to 10 in a new slider's range.
    slider->setRange(0, 100);
    slider->setValue(25);
    const TBitmap thumb = BitmapOf(DistinctPicture(10, 16));
    const TBitmap track = BitmapOf(DistinctPicture(90, 16));
    slider->SetButtonGlyph(&thumb);
    slider->SetBGroundGlyph(&track);
    if (vertical)
        slider->setOrientation(Qt::Vertical);
    QBoxLayout *layout = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(&window))
                                  : static_cast<QBoxLayout *>(new QHBoxLayout(&window));
    layout->addWidget(new QLabel(QStringLiteral("Volume")));
    layout->addWidget(slider);
    // The hints come from the pictures, turned with the slider.
    const QSize hint = vertical ? QSize(16, 90) : QSize(90, 16);
    QCOMPARE(slider->sizeHint(), hint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Two lengths, so that the thumb is checked again after the slider has already been laid out
    // once.
    for (const int length : {300, 500}) {
        window.resize(vertical ? QSize(200, length) : QSize(length, 200));
        QCoreApplication::processEvents();
        const QRect face = slider->rect();
        const int along = vertical ? face.height() : face.width();
        const int across = vertical ? face.width() : face.height();
        // Stretched along the axis, as thick as the thumb.
        QVERIFY2(along > hint.width() + hint.height(), qPrintable(QString::number(along)));
        QCOMPARE(across, 16);
        // The thumb shows, placed from the value.
        const QRect knob = ThumbImage(*slider)->geometry();
        QVERIFY(face.contains(knob));
        QVERIFY(!knob.isEmpty());
        const int knobAlong = vertical ? knob.height() : knob.width();
        // 25 is a quarter of 0..100, so the thumb starts a quarter of the way along its free
        // travel. With 240 pixels and a 10 pixel thumb that is 230 / 4 = 57; one pixel either way
        // allows for rounding.
        const int expected = (along - knobAlong) / 4;
        QVERIFY2(
            std::abs((vertical ? knob.top() : knob.left()) - expected) <= 1,
            qPrintable(
                QStringLiteral("thumb at %1, expected %2").arg(vertical ? knob.top() : knob.left()).arg(expected)));
    }
}

// Widgets need an application object, which this main creates. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestQtStyle)
#include "tst_qtstyle.moc"
