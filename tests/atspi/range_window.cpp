// A window with a range slider and a label that shows its values, for the
// AT-SPI client to read and set.

#include "SkinRangeSlider.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TessamarRange"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Range"));
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new Tessamar::SkinRangeSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValues(20, 60);
    slider->setLowerHandleName(QStringLiteral("Low cut"));
    auto *values = new QLabel(QStringLiteral("20 60"));
    QObject::connect(slider, &Tessamar::SkinRangeSlider::valuesChanged, values, [values](int lower, int upper) {
        values->setText(QStringLiteral("%1 %2").arg(lower).arg(upper));
    });
    layout->addWidget(slider);
    layout->addWidget(values);
    window.resize(300, 80);
    window.show();
    return QApplication::exec();
}
