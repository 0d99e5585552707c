// The value model: validation, clamping, the range and position messages, and
// where UpdateThumb places the thumb, to the last bit of its arithmetic.

#include "TestSupport.h"

#include "Exceptions.h"
#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace Tessamar;

namespace {
// These limits feed the full-range rows of thumbPlacement_data, where max - min is 4294967295 and
// so does not fit in 32 signed bits.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The setters run against the default range 0..10, so min must not exceed 10 and max must not lie
// below min, or EInvalidOperation escapes. The position comes last so that it is clamped to the
// final range.
std::unique_ptr<TSlideBar> MakeSlider(std::int32_t min, std::int32_t max, std::int32_t position)
{
    auto slider = std::make_unique<TSlideBar>();
    slider->SetMin(min);
    slider->SetMax(max);
    slider->SetPosition(position);
    return slider;
}

// Gives the inner panel a track length and the thumb a length along it, as a
// layout would, without showing anything.
void SetTrack(TSlideBar &slider, int panelLength, int thumbLength)
{
    // Both parts are made square, so the same lengths apply along either orientation.
    InnerPanel(slider)->resize(panelLength, panelLength);
    ThumbImage(slider)->SetWidth(thumbLength);
    ThumbImage(slider)->SetHeight(thumbLength);
}
} // namespace

// Qt Test runs the private slots as tests and feeds each row of a slot ending in _data to its
// namesake. The class has no fields, so tests share no slider and can run in any order.
class TestValueModel : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults();
    void assignmentsClampAndReport_data();
    void assignmentsClampAndReport();
    void invalidRangeChangesNothing_data();
    void invalidRangeChangesNothing();
    void negativeRangeNeedsMinimumFirst();
    void thumbPlacement_data();
    void thumbPlacement();
    void oneValueRangePlacesThumbAtStart();
    void frequencyAndPageSizeSendOnlyChanges();
};

void TestValueModel::constructorDefaults()
{
    TSlideBar slider;
    QCOMPARE(slider.Width(), 120);
    QCOMPARE(slider.Height(), 12);
    QVERIFY(slider.TabStop());
    QCOMPARE(slider.Min(), 0);
    QCOMPARE(slider.Max(), 10);
    QCOMPARE(slider.Position(), 0);
    QCOMPARE(slider.PageSize(), 2);
    QCOMPARE(slider.Frequency(), 1);
    QCOMPARE(slider.Orientation(), trHorizontal);
    // Neither construction nor the getters above may create the native window; tests that need one
    // call Handle themselves.
    QVERIFY(!slider.HandleAllocated());
    // The thumb starts as a square as long as the slider is wide, at the start.
    QCOMPARE(ThumbImage(slider)->Width(), 120);
    QCOMPARE(ThumbImage(slider)->Height(), 120);
    QCOMPARE(ThumbImage(slider)->Left(), 0);
    QVERIFY(!(slider.ControlStyle() & csDoubleClicks));
    QVERIFY(!(slider.ControlStyle() & csSetCaption));
}

void TestValueModel::assignmentsClampAndReport_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("sent"); // with a native window, after the assignment

    // The rows start from 0..100 at 50. When a new limit passes the position, the position follows
    // it, and the range message comes before the position message: Min 60 moves 50 to 60.
    QTest::addRow("position above max") << "Position" << 150 << 100 << 0 << 100 << QStringList{"TBM_SETPOS 1 100"};
    QTest::addRow("position below min") << "Position" << -5 << 0 << 0 << 100 << QStringList{"TBM_SETPOS 1 0"};
    QTest::addRow("min above position") << "Min" << 60 << 60 << 60 << 100
                                        << QStringList{"TBM_SETRANGEMIN 1 60", "TBM_SETPOS 1 60"};
    QTest::addRow("max below position") << "Max" << 40 << 40 << 0 << 40
                                        << QStringList{"TBM_SETRANGEMAX 1 40", "TBM_SETPOS 1 40"};
    // Assigning the current value still reports a change and sends TBM_SETPOS, but an unchanged
    // limit sends no range message.
    QTest::addRow("current position") << "Position" << 50 << 50 << 0 << 100 << QStringList{"TBM_SETPOS 1 50"};
    QTest::addRow("current min") << "Min" << 0 << 50 << 0 << 100 << QStringList{"TBM_SETPOS 1 50"};
    QTest::addRow("current max") << "Max" << 100 << 50 << 0 << 100 << QStringList{"TBM_SETPOS 1 50"};
}

void TestValueModel::assignmentsClampAndReport()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(int, position);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QStringList, sent);

    // Without a window the same values and change report are expected, but no messages.
    for (const bool withWindow : {false, true}) {
        auto slider = MakeSlider(0, 100, 50);
        if (withWindow)
            slider->Handle();
        // The recorders are attached after the window exists and the start values are set, so they
        // hold just what the one assignment below causes.
        ChangeRecorder changes(slider.get());
        MessageLog log(slider.get());
        if (property == QLatin1String("Position"))
            slider->SetPosition(value);
        else if (property == QLatin1String("Min"))
            slider->SetMin(value);
        else
            slider->SetMax(value);
        QCOMPARE(slider->Position(), position);
        QCOMPARE(slider->Min(), min);
        QCOMPARE(slider->Max(), max);
        // Exactly one report is expected, with the position after clamping. The extra parentheses
        // keep the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(changes.Calls, (std::vector<ChangeCall>{{position, slider.get()}}));
        QCOMPARE(log.Lines(), withWindow ? sent : QStringList{});
    }
}

void TestValueModel::invalidRangeChangesNothing_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addRow("min above max") << "Min" << 20;
    QTest::addRow("max below min") << "Max" << -1;
}

void TestValueModel::invalidRangeChangesNothing()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    auto slider = MakeSlider(0, 10, 4);
    slider->Handle();
    ChangeRecorder changes(slider.get());
    MessageLog log(slider.get());
    // The exception is caught by hand because its message is compared too. QFAIL leaves the test
    // function at once, so a setter that does not throw never reaches the state checks below.
    try {
        if (property == QLatin1String("Min"))
            slider->SetMin(value);
        else
            slider->SetMax(value);
        QFAIL("no exception");
    } catch (const EInvalidOperation &error) {
        QCOMPARE(error.Message(), QStringLiteral("Property out of range."));
    }
    // A rejected limit must leave no trace, so the setter has to check the range before it stores,
    // reports or sends anything.
    QCOMPARE(slider->Min(), 0);
    QCOMPARE(slider->Max(), 10);
    QCOMPARE(slider->Position(), 4);
    QVERIFY(changes.Calls.empty());
    QVERIFY(log.Messages.empty());
}

void TestValueModel::negativeRangeNeedsMinimumFirst()
{
    TSlideBar slider;
    // The default minimum is 0, so -10 is refused as a maximum until the minimum has gone down.
    // The position then follows the new maximum from 0 to -10.
    QVERIFY_THROWS_EXCEPTION(EInvalidOperation, slider.SetMax(-10));
    slider.SetMin(-20);
    slider.SetMax(-10);
    QCOMPARE(slider.Min(), -20);
    QCOMPARE(slider.Max(), -10);
    QCOMPARE(slider.Position(), -10);
}

void TestValueModel::thumbPlacement_data()
{
    QTest::addColumn<int>("panelLength");
    QTest::addColumn<int>("thumbLength");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("edge");

    // The track leaves 19 - 12 = 7 pixels for 10 values. The stored step is just under 0.7, so
    // five steps stay short of 3.5 and give 3; an exact 3.5 would tie to the even 4.
    QTest::addRow("step 0.7 held below: 3.5 gives 3") << 19 << 12 << 0 << 10 << 5 << 3;
    // Here 17 pixels over 10 values need a step just above 1.7. A double holds 1.7 slightly below,
    // which would give 8, so the precision of the step matters.
    QTest::addRow("step 1.7 held above: 8.5 gives 9") << 29 << 12 << 0 << 10 << 5 << 9;
    // Fifty steps of 0.59 make 29.5, expected at 30. A single-precision step of about 0.58999997
    // would give 29.
    QTest::addRow("59 pixels over 0..100 at 50") << 80 << 21 << 0 << 100 << 50 << 30;
    // The step 75 / 100 = 0.75 is exact in binary, so this is a true tie.
    QTest::addRow("exact 37.5 ties to even") << 80 << 5 << 0 << 100 << 50 << 38;
    // The distance counts from the minimum: 0 - (-50) = 50 values at 0.8 pixels give 40.
    QTest::addRow("negative range") << 100 << 20 << -50 << 50 << 0 << 40;
    QTest::addRow("at the minimum") << 80 << 21 << 0 << 100 << 0 << 0;
    QTest::addRow("at the maximum") << 80 << 21 << 0 << 100 << 100 << 59;
    // The free length is 10 - 30 = -20 pixels, and the result is not held at 0: at the maximum the
    // thumb starts 20 pixels before the track.
    QTest::addRow("thumb longer than track") << 10 << 30 << 0 << 10 << 10 << -20;
    QTest::addRow("full 32-bit range, middle") << 100 << 0 << Int32Min << Int32Max << 0 << 50;
    QTest::addRow("full 32-bit range, top") << 100 << 0 << Int32Min << Int32Max << Int32Max << 100;
    QTest::addRow("full 32-bit range, bottom") << 100 << 0 << Int32Min << Int32Max << Int32Min << 0;
}

void TestValueModel::thumbPlacement()
{
    QFETCH(int, panelLength);
    QFETCH(int, thumbLength);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, edge);

    for (const TSlideBarOrientation orientation : {trHorizontal, trVertical}) {
        TSlideBar slider;
        slider.SetOrientation(orientation);
        SetTrack(slider, panelLength, thumbLength);
        // A known start at the origin lets the last check show that placement leaves the cross
        // coordinate untouched.
        ThumbImage(slider)->move(0, 0);
        slider.SetMin(min);
        slider.SetMax(max);
        slider.SetPosition(position);
        const TImage *thumb = ThumbImage(slider);
        QCOMPARE(orientation == trHorizontal ? thumb->Left() : thumb->Top(), edge);
        // The coordinate across the track is left alone.
        QCOMPARE(orientation == trHorizontal ? thumb->Top() : thumb->Left(), 0);
    }
}

void TestValueModel::oneValueRangePlacesThumbAtStart()
{
    TSlideBar slider;
    SetTrack(slider, 80, 21);
    // The maximum is raised first because a position of 100 would be clamped to the default
    // maximum of 10.
    slider.SetMax(100);
    slider.SetPosition(100);
    slider.Handle();
    ChangeRecorder changes(&slider);
    MessageLog log(&slider);
    // A minimum equal to the maximum is valid. With a span of 0 there is no step to divide out, so
    // the thumb goes to the start although the position is also the maximum.
    slider.SetMin(100);
    QCOMPARE(ThumbImage(slider)->Left(), 0);
    QCOMPARE(slider.Position(), 100);
    QCOMPARE(log.Lines(), (QStringList{"TBM_SETRANGEMIN 1 100", "TBM_SETPOS 1 100"}));
    QCOMPARE(changes.Calls, (std::vector<ChangeCall>{{100, &slider}}));
    // An empty track over an empty range is no fault either.
    SetTrack(slider, 21, 21);
    // Both the free length, 21 - 21, and the span are 0 now. No value is assigned here, so the
    // placement is asked for directly.
    slider.UpdateThumb();
    QCOMPARE(ThumbImage(slider)->Left(), 0);
}

void TestValueModel::frequencyAndPageSizeSendOnlyChanges()
{
    TSlideBar slider;
    slider.Handle();
    ChangeRecorder changes(&slider);
    MessageLog log(&slider);
    // These are the defaults, so nothing is sent, unlike SetPosition, which sends even an
    // unchanged value.
    slider.SetFrequency(1);
    slider.SetPageSize(2);
    QVERIFY(log.Messages.empty());
    slider.SetFrequency(5);
    // A negative page size is taken as it is, without clamping. The expected lines show the
    // frequency in the first message parameter and the page size in the second.
    slider.SetPageSize(-3);
    slider.SetPageSize(0);
    QCOMPARE(log.Lines(), (QStringList{"TBM_SETTICFREQ 5 1", "TBM_SETPAGESIZE 0 -3", "TBM_SETPAGESIZE 0 0"}));
    QCOMPARE(slider.PageSize(), 0);
    QVERIFY(changes.Calls.empty());
}

// Sliders are widgets and need the application object this main creates. The .moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestValueModel)
#include "tst_valuemodel.moc"
