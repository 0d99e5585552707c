// Real values through a value scale on every control (a slider, a knob and
// a range slider's handles): set from code they read back as set, a step
// by a key gives that step's value, the signal comes once per change, the
// texts follow the scale, typed and accessible texts are parsed or refused;
// and the wheel policy, with a scroll area of controls that scrolls on.

#include "SkinDial.h"
#include "SkinRangeSlider.h"
#include "SkinSlider.h"
#include "ValueScale.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <QTest>
#include <QVBoxLayout>

#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

using namespace Tessamar;

namespace {
// One control with real values, whatever its kind, seen alike.
struct Control {
    std::unique_ptr<QWidget> widget;
    std::function<void(const ValueScale &)> setScale;
    std::function<double()> real;
    std::function<void(double)> setReal;
    std::function<int()> step;
    std::function<bool(const QString &, QString *)> setFromText;
    std::function<QString()> accessibleText; // what screen readers read of the value
    std::function<void(const QVariant &)> setAccessible;
    const char *realSignal;
};

QAccessibleValueInterface *ValueOf(QAccessibleInterface *accessible)
{
    return accessible ? accessible->valueInterface() : nullptr;
}

// The face's real value, scale and typed text behind the control's calls.
template<class Face>
QAbstractSlider *Bind(Control &control, Face *face)
{
    control.setScale = [face](const ValueScale &scale) { face->setValueScale(scale); };
    control.real = [face] { return face->realValue(); };
    control.setReal = [face](double real) { face->setRealValue(real); };
    control.setFromText = [face](const QString &text, QString *why) { return face->setValueFromText(text, why); };
    return face;
}

Control Make(const QString &kind)
{
    Control control;
    if (kind == "slider" || kind == "knob") {
        QAbstractSlider *base =
            kind == "slider" ? Bind(control, new SkinSlider(Qt::Horizontal)) : Bind(control, new SkinDial);
        base->setRange(0, 1000);
        control.step = [base] { return base->value(); };
        control.accessibleText = [base] {
            return QAccessible::queryAccessibleInterface(base)->text(QAccessible::Value);
        };
        control.setAccessible = [base](const QVariant &value) {
            ValueOf(QAccessible::queryAccessibleInterface(base))->setCurrentValue(value);
        };
        control.realSignal = SIGNAL(realValueChanged(double));
        control.widget.reset(base);
        return control;
    }
    // A range slider's upper handle, the lower one kept at the minimum.
    auto *range = new SkinRangeSlider(Qt::Horizontal);
    range->setRange(0, 1000);
    range->setValues(0, 0);
    range->setFocusedHandle(SkinRangeSlider::UpperHandle);
    control.setScale = [range](const ValueScale &scale) { range->setValueScale(scale); };
    control.real = [range] { return range->realUpperValue(); };
    control.setReal = [range](double real) { range->setRealUpperValue(real); };
    control.step = [range] { return range->upperValue(); };
    control.setFromText = [range](const QString &text, QString *why) {
        return range->setHandleFromText(SkinRangeSlider::UpperHandle, text, why);
    };
    control.accessibleText = [range] {
        return QAccessible::queryAccessibleInterface(range)->child(1)->text(QAccessible::Value);
    };
    control.setAccessible = [range](const QVariant &value) {
        ValueOf(QAccessible::queryAccessibleInterface(range)->child(1))->setCurrentValue(value);
    };
    control.realSignal = SIGNAL(realUpperValueChanged(double));
    control.widget.reset(range);
    return control;
}

// A wheel turn over the middle of the widget, as the window system brings
// it: Qt gives it to the widget under the pointer and, unaccepted, to the
// widgets holding it.
void SendWheel(QWidget *widget, QPoint angle, QPoint pixels = QPoint(), Qt::KeyboardModifiers modifiers = {})
{
    QWidget *window = widget->window();
    const QPointF at = widget->mapTo(window, QRectF(widget->rect()).center());
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
    const auto send = [&](QPoint pixelDelta, QPoint angleDelta, Qt::ScrollPhase phase) {
        QWindowSystemInterface::handleWheelEvent(window->windowHandle(), at, window->mapToGlobal(at), pixelDelta,
                                                 angleDelta, modifiers, phase);
    };
    if (pixels.isNull()) {
        send(QPoint(), angle, Qt::NoScrollPhase);
        return;
    }
    // A trackpad's scroll: begun, moved, ended (Qt keeps a scroll's events
    // for the widget it began on).
    send(QPoint(), QPoint(), Qt::ScrollBegin);
    send(pixels, angle, Qt::ScrollUpdate);
    send(QPoint(), QPoint(), Qt::ScrollEnd);
}

// Keys and the wheel go to the control.
void FocusOn(QWidget *control)
{
    control->setFocus();
}

ValueScale Hertz()
{
    ValueScale scale = ValueScale::logarithmic(20, 20000);
    scale.setUnit(QStringLiteral("Hz"));
    return scale;
}

void AddKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"slider", "knob", "range slider"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}
} // namespace

// A program's slot that deletes the control that signalled.
class Deleter : public QObject
{
    Q_OBJECT
public:
    QPointer<QWidget> target;
public slots:
    void destroyTarget() { delete target.data(); }
};

class TestRealValues : public QObject
{
    Q_OBJECT

private slots:
    void setValuesReadBackExactly_data() { AddKinds(); }
    void setValuesReadBackExactly();
    void withoutAScaleValuesAreSteps_data() { AddKinds(); }
    void withoutAScaleValuesAreSteps();
    void refusedTextsChangeNothing_data();
    void refusedTextsChangeNothing();
    void typedEntry_data();
    void typedEntry();
    void typedEntryMayDeleteTheControl_data() { AddKinds(); }
    void typedEntryMayDeleteTheControl();
    void wheelPolicies_data();
    void wheelPolicies();
    void aScrollAreaOfControlsScrollsOn_data();
    void aScrollAreaOfControlsScrollsOn();
};

void TestRealValues::setValuesReadBackExactly()
{
    QFETCH(QString, kind);
    Control control = Make(kind);
    const auto widget = [&control] { return control.widget.get(); };
    control.setScale(Hertz());
    QSignalSpy told(control.widget.get(), control.realSignal);
    control.setReal(250);
    const ValueScale scale = Hertz();
    // Read back as set, the handle at the nearest step.
    QCOMPARE(control.real(), 250.0);
    QCOMPARE(control.step(), scale.stepFor(250, 0, 1000));
    QCOMPARE(control.accessibleText(), QStringLiteral("250 Hz"));
    // The tool tip over it says the same (over the handle, for a range slider).
    widget()->resize(200, 60);
    const QPoint over =
        kind == "range slider"
            ? static_cast<SkinRangeSlider *>(widget())->handleRect(SkinRangeSlider::UpperHandle).center()
            : QPoint(5, 5);
    QHelpEvent tip(QEvent::ToolTip, over, widget()->mapToGlobal(over));
    QApplication::sendEvent(widget(), &tip);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("250 Hz"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.takeFirst().first().toDouble(), 250.0);
    // Another value at the same step: told, the step unchanged.
    const int step = control.step();
    control.setReal(250.2);
    QCOMPARE(control.step(), step);
    QCOMPARE(control.real(), 250.2);
    QCOMPARE(told.count(), 1);
    told.clear();
    // The same again: nothing told.
    control.setReal(250.2);
    QCOMPARE(told.count(), 0);
    // A step by the user gives that step's value.
    FocusOn(control.widget.get());
    QTest::keyClick(control.widget.get(), Qt::Key_Up);
    QCOMPARE(control.step(), step + 1);
    QCOMPARE(control.real(), scale.realForStep(step + 1, 0, 1000));
    QCOMPARE(told.count(), 1);
    // Typed and accessible texts go through the scale.
    QVERIFY(control.setFromText(QStringLiteral("1.5 kHz"), nullptr));
    QCOMPARE(control.real(), 1500.0);
    control.setAccessible(QStringLiteral("2k"));
    QCOMPARE(control.real(), 2000.0);
    QCOMPARE(control.accessibleText(), QStringLiteral("2000 Hz"));
    // A number through the accessible interface is a step.
    control.setAccessible(500);
    QCOMPARE(control.step(), 500);
    QCOMPARE(control.real(), scale.realForStep(500, 0, 1000));
    // Out of the scale's range, clamped to its end.
    control.setReal(1e9);
    QCOMPARE(control.real(), 20000.0);
    QCOMPARE(control.step(), 1000);
}

void TestRealValues::withoutAScaleValuesAreSteps()
{
    QFETCH(QString, kind);
    Control control = Make(kind);
    QSignalSpy told(control.widget.get(), control.realSignal);
    control.setReal(41.6);
    QCOMPARE(control.step(), 42);
    QCOMPARE(control.real(), 42.0);
    QVERIFY(control.setFromText(QStringLiteral("17"), nullptr));
    QCOMPARE(control.step(), 17);
    QString why;
    QVERIFY(!control.setFromText(QStringLiteral("4.5"), &why));
    QCOMPARE(control.step(), 17);
    QVERIFY(!why.isEmpty());
    QCOMPARE(control.accessibleText(), QStringLiteral("17"));
    QCOMPARE(told.count(), 0);
}

void TestRealValues::refusedTextsChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    for (const char *kind : {"slider", "knob", "range slider"}) {
        for (const char *text : {"", "loud", "30 kHz", "nan", "1e999", "-5"})
            QTest::addRow("%s, \"%s\"", kind, text) << QString::fromLatin1(kind) << QString::fromLatin1(text);
    }
}

void TestRealValues::refusedTextsChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    Control control = Make(kind);
    control.setScale(Hertz());
    control.setReal(440);
    QSignalSpy told(control.widget.get(), control.realSignal);
    QString why;
    QVERIFY(!control.setFromText(text, &why));
    QVERIFY(!why.isEmpty());
    control.setAccessible(text);
    QCOMPARE(control.real(), 440.0);
    QCOMPARE(told.count(), 0);
}

void TestRealValues::typedEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("opener"); // "enter" or "double-click"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ender"); // "enter", "escape" or "elsewhere"
    QTest::addColumn<double>("real");   // what the value is afterwards
    for (const char *kind : {"slider", "knob", "range slider"}) {
        const QString name = QString::fromLatin1(kind);
        QTest::addRow("%s, taken", kind) << name << "enter"
                                         << "1.5 kHz"
                                         << "enter" << 1500.0;
        QTest::addRow("%s, opened by a double-click", kind) << name << "double-click"
                                                            << "2k"
                                                            << "enter" << 2000.0;
        QTest::addRow("%s, refused", kind) << name << "enter"
                                           << "loud"
                                           << "enter" << 440.0;
        QTest::addRow("%s, outside the range", kind) << name << "enter"
                                                     << "30 kHz"
                                                     << "enter" << 440.0;
        QTest::addRow("%s, cancelled", kind) << name << "enter"
                                             << "1k"
                                             << "escape" << 440.0;
        QTest::addRow("%s, left for another widget", kind) << name << "enter"
                                                           << "1k"
                                                           << "elsewhere" << 440.0;
    }
}

void TestRealValues::typedEntry()
{
    QFETCH(QString, kind);
    QFETCH(QString, opener);
    QFETCH(QString, typed);
    QFETCH(QString, ender);
    QFETCH(double, real);
    Control control = Make(kind);
    QWidget *widget = control.widget.get();
    control.setScale(Hertz());
    control.setReal(440);
    widget->setProperty("typedEntry", true);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *other = new QLineEdit;
    column->addWidget(other);
    column->addWidget(control.widget.release());
    widget->setMinimumSize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    FocusOn(widget);
    QTRY_VERIFY(widget->hasFocus());
    if (opener == "enter") {
        QTest::keyClick(widget, Qt::Key_Return);
    } else {
        // On the handle: the knob's middle, the style's handle at the value.
        QRect handle = widget->rect();
        if (auto *slider = qobject_cast<QSlider *>(widget)) {
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = option.sliderValue = slider->value();
            option.orientation = slider->orientation();
            option.state |= QStyle::State_Horizontal;
            handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        } else if (auto *range = qobject_cast<SkinRangeSlider *>(widget)) {
            handle = range->handleRect(SkinRangeSlider::UpperHandle);
        }
        QTest::mouseDClick(widget, Qt::LeftButton, {}, handle.center());
    }
    auto *editor = widget->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    // It opens with the value's text, all selected: typing replaces it.
    QCOMPARE(editor->text(), QStringLiteral("440 Hz"));
    QCOMPARE(editor->selectedText(), editor->text());
    QTest::keyClicks(editor, typed);
    if (ender == "enter")
        QTest::keyClick(editor, Qt::Key_Return);
    else if (ender == "escape")
        QTest::keyClick(editor, Qt::Key_Escape);
    else
        other->setFocus(Qt::MouseFocusReason);
    QCOMPARE(control.real(), real);
    const bool refused = ender == "enter" && real == 440.0;
    if (refused) {
        // Open, its text selected, and a tool tip saying why.
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->selectedText(), typed);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(!QToolTip::text().isEmpty());
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    QVERIFY(!editor->isVisible());
    QTRY_VERIFY(!widget->findChild<QLineEdit *>());
    if (ender != "elsewhere")
        QVERIFY(widget->hasFocus());
}

void TestRealValues::typedEntryMayDeleteTheControl()
{
    QFETCH(QString, kind);
    Control control = Make(kind);
    control.setScale(Hertz());
    control.setReal(440);
    QPointer<QWidget> widget = control.widget.release();
    widget->setProperty("typedEntry", true);
    widget->resize(200, 60);
    // The program's slot deletes the control at once.
    Deleter deleter;
    deleter.target = widget;
    connect(widget, control.realSignal, &deleter, SLOT(destroyTarget()));
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    widget->activateWindow();
    FocusOn(widget);
    QTRY_VERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_Return);
    QLineEdit *editor = widget->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("1k"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!widget);
}

void TestRealValues::wheelPolicies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("takes");
    for (const char *kind : {"slider", "knob", "range slider"}) {
        const QString name = QString::fromLatin1(kind);
        QTest::addRow("%s, hover", kind) << name << int(WheelPolicy::Hover) << false << 0 << true;
        QTest::addRow("%s, focus, unfocused", kind) << name << int(WheelPolicy::Focus) << false << 0 << false;
        QTest::addRow("%s, focus, focused", kind) << name << int(WheelPolicy::Focus) << true << 0 << true;
        QTest::addRow("%s, modifier, none held", kind) << name << int(WheelPolicy::Modifier) << false << 0 << false;
        QTest::addRow("%s, modifier, held", kind)
            << name << int(WheelPolicy::Modifier) << false << int(Qt::ControlModifier) << true;
        QTest::addRow("%s, never, focused", kind) << name << int(WheelPolicy::Never) << true << 0 << false;
    }
}

void TestRealValues::wheelPolicies()
{
    QFETCH(QString, kind);
    QFETCH(int, policy);
    QFETCH(bool, focused);
    QFETCH(int, modifiers);
    QFETCH(bool, takes);
    Control control = Make(kind);
    QWidget *widget = control.widget.get();
    widget->setProperty("wheelPolicy", QVariant::fromValue(WheelPolicy::Policy(policy)));
    QCOMPARE(widget->property("wheelPolicy").value<WheelPolicy::Policy>(), WheelPolicy::Policy(policy));
    control.setReal(500);
    // In a window where a line edit has the focus unless the control takes it.
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *edit = new QLineEdit;
    column->addWidget(edit);
    column->addWidget(control.widget.release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    if (focused)
        FocusOn(widget);
    QTRY_COMPARE(widget->hasFocus(), focused);
    SendWheel(widget, QPoint(0, 120), QPoint(), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(control.step() != 500, takes);
    // Under another policy than Hover the wheel gives no focus (a knob's
    // would, as QDial's does, under Hover).
    if (WheelPolicy::Policy(policy) != WheelPolicy::Hover)
        QCOMPARE(widget->hasFocus(), focused);
}

void TestRealValues::aScrollAreaOfControlsScrollsOn_data()
{
    QTest::addColumn<bool>("pixels");
    QTest::newRow("a wheel's notches") << false;
    QTest::newRow("a trackpad's pixels") << true;
}

void TestRealValues::aScrollAreaOfControlsScrollsOn()
{
    QFETCH(bool, pixels);
    QScrollArea area;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    // The focus is on a line edit, not on any control.
    auto *edit = new QLineEdit;
    column->addWidget(edit);
    std::vector<Control> controls;
    for (int i = 0; i < 21; ++i) {
        const char *kinds[] = {"slider", "knob", "range slider"};
        controls.push_back(Make(QString::fromLatin1(kinds[i % 3])));
        Control &control = controls.back();
        control.widget->setProperty("wheelPolicy", QVariant::fromValue(WheelPolicy::Focus));
        control.widget->setProperty("pixelScrolling", true);
        control.widget->setMinimumHeight(50);
        control.setReal(500);
        column->addWidget(control.widget.release());
    }
    area.setWidget(page);
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.activateWindow();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QScrollBar *bar = area.verticalScrollBar();
    QList<QWidget *> widgets = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    widgets.removeOne(edit);
    QCOMPARE(widgets.size(), 21);
    const auto turnOver = [&](QWidget *widget) {
        area.ensureWidgetVisible(widget);
        // Down the page, or up where it is at its end.
        const int way = bar->value() == bar->maximum() ? 1 : -1;
        const int before = bar->value();
        SendWheel(widget, QPoint(0, 120 * way), pixels ? QPoint(0, 30 * way) : QPoint());
        return bar->value() != before;
    };
    for (QWidget *widget : widgets)
        QVERIFY2(turnOver(widget), widget->metaObject()->className());
    for (const Control &control : controls)
        QCOMPARE(control.step(), 500);
    // The focused one takes the wheel, and the page stays.
    QWidget *focused = widgets.at(4);
    FocusOn(focused);
    QTRY_VERIFY(focused->hasFocus());
    QVERIFY(!turnOver(focused));
    QVERIFY(controls[4].step() != 500);
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestRealValues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realvalues.moc"
