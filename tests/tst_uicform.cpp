// A form as Qt Designer writes it, every property of two sliders set (one
// with the standard setters, one through setProperty, stdset="0"), turned
// into code by uic: it compiles, and the sliders hold the stored values.

#include "ui_SliderForm.h"

#include "Bitmap.h"
#include "Image.h"

#include <QtTest>

using namespace Tessamar;

class TestUicForm : public QObject
{
    Q_OBJECT

private slots:
    void formHoldsStoredValues_data();
    void formHoldsStoredValues();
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
    auto *slider = form.findChild<TSlideBar *>(name);
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 20);
    QCOMPARE(slider->maximum(), 120);
    QCOMPARE(slider->value(), 40);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->tickInterval(), 3);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->ButtonGlyphPixmap().size(), QPixmap(QStringLiteral(TESSAMAR_SKINS "/SlideBar1Button.bmp")).size());
    QVERIFY(!slider->BGroundGlyphPixmap().isNull());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The thumb shows, placed from the value.
    QVERIFY(slider->rect().contains(slider->ButtonImage()->geometry()));
}

QTEST_MAIN(TestUicForm)
#include "tst_uicform.moc"
