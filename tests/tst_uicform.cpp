// A form as Qt Designer writes it, every property of two TSlideBars set (one
// with the standard setters, one through setProperty, stdset="0") and of a
// SkinSlider, turned into code by uic: it compiles, and the sliders hold the
// stored values.

#include "ui_SliderForm.h"

#include "Bitmap.h"
#include "Image.h"
#include "SkinDial.h"
#include "SkinSlider.h"
#include "SlideBarParts.h"

#include <QtTest>

using namespace Tessamar;

// Each test sets up a fresh widget through the generated Ui::SliderForm and compares one control
// with literal values, so these numbers and the ones stored in the form have to change together.
// The two TSlideBars share one test and are found by object name, while the skin slider and the
// dial are reached as generated members. After the comparisons the form is shown and its exposure
// awaited, and for the sliders the placing of the thumb is checked last.
class TestUicForm : public QObject
{
    Q_OBJECT

private slots:
    void formHoldsStoredValues_data();
    void formHoldsStoredValues();
    void skinSliderHoldsStoredValues();
    void skinDialHoldsStoredValues();
};

void TestUicForm::formHoldsStoredValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("standard setters") << QStringLiteral("standardSlider");
    QTest::addRow("setProperty") << QStringLiteral("dynamicSlider");
}

void TestUicForm::formHoldsStoredValues()
{
    QFETCH(QString, name);
    QWidget form;
    Ui::SliderForm ui;
    ui.setupUi(&form);
    // Searched by name because the data rows choose the slider. A name that matches no TSlideBar
    // gives null, and the next check leaves the test before the pointer is used.
    auto *slider = form.findChild<TSlideBar *>(name);
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 20);
    QCOMPARE(slider->maximum(), 120);
    QCOMPARE(slider->value(), 40);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->tickInterval(), 3);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    // Compared with the size of the same file loaded directly, so the check still holds when that
    // picture is replaced by one of another size.
    QCOMPARE(slider->ButtonGlyphPixmap().size(), QPixmap(QStringLiteral(TESSAMAR_SKINS "/SlideBar1Button.bmp")).size());
    QVERIFY(!slider->BGroundGlyphPixmap().isNull());
    QVERIFY(!slider->ButtonGlyphHotPixmap().isNull());
    QVERIFY(!slider->ButtonGlyphDownPixmap().isNull());
    QVERIFY(!slider->ButtonGlyphDisabledPixmap().isNull());
    QVERIFY(!slider->BGroundGlyphDisabledPixmap().isNull());
    QVERIFY(!slider->ButtonGlyphFocusedPixmap().isNull());
    QVERIFY(slider->FocusFrame());
    QVERIFY(slider->GreyedWhenDisabled());
    QCOMPARE(slider->BGroundCaps(), 2);
    // The alpha of 128 counts too: a colour that lost it on the way through the form would come
    // back with 255 and fail.
    QCOMPARE(slider->FaceColor(), QColor(10, 20, 30, 128));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The thumb shows, placed from the value.
    QVERIFY(slider->rect().contains(ThumbImage(*slider)->geometry()));
}

void TestUicForm::skinSliderHoldsStoredValues()
{
    QWidget form;
    Ui::SliderForm ui;
    ui.setupUi(&form);
    SkinSlider *slider = ui.skinSlider;
    QCOMPARE(slider->maximum(), 50);
    QCOMPARE(slider->value(), 20);
    QVERIFY(slider->invertedAppearance());
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->grooveCaps(), 3);
    const QSize thumb = QPixmap(QStringLiteral(TESSAMAR_SKINS "/SlideBar1Button.bmp")).size();
    QCOMPARE(slider->handlePixmap().size(), thumb);
    for (const QPixmap &picture :
         {slider->groovePixmap(), slider->hoverHandlePixmap(), slider->pressedHandlePixmap(),
          slider->disabledHandlePixmap(), slider->focusedHandlePixmap(), slider->disabledGroovePixmap()})
        QVERIFY(!picture.isNull());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The whole handle must lie inside the widget, also with the inverted appearance checked
    // above.
    QVERIFY(slider->rect().contains(slider->handleRect()));
}

void TestUicForm::skinDialHoldsStoredValues()
{
    QWidget form;
    Ui::SliderForm ui;
    ui.setupUi(&form);
    SkinDial *dial = ui.skinDial;
    QCOMPARE(dial->maximum(), 48);
    QCOMPARE(dial->value(), 12);
    QVERIFY(dial->wrapping());
    QCOMPARE(dial->dragMode(), SkinDial::Vertical);
    QCOMPARE(dial->dragSensitivity(), 150);
    // The skin the form names by its folder: a filmstrip of 49 frames.
    QVERIFY2(dial->skinError().isEmpty(), qPrintable(dial->skinError()));
    // Counted from a minimum of 0, the maximum of 48 gives 49 values, one for each frame.
    QCOMPARE(dial->frameCount(), 49);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

QTEST_MAIN(TestUicForm)
#include "tst_uicform.moc"
