// A plain window with one horizontal and one vertical slider; each label
// follows its slider's OnChange.

#include "Application.h"
#include "Bitmap.h"
#include "SlideBar.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {
// A plain skin until the demo's own pictures exist: a grey groove and a
// blue-grey knob.
TBitmap PaintedPicture(QSize size, bool knob)
{
    QImage image(size, QImage::Format_BGR888);
    image.fill(knob ? QColor(188, 195, 201) : QColor(227, 226, 232));
    QPainter painter(&image);
    if (knob) {
        painter.setPen(QColor(90, 100, 112));
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        painter.drawLine(size.width() / 2, 3, size.width() / 2, size.height() - 4);
    } else {
        painter.fillRect(QRect(2, size.height() / 2 - 1, size.width() - 4, 3), QColor(80, 80, 80));
    }
    painter.end();
    TBitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

TSlideBar *AddSlider(QWidget *window, QRect bounds, TSlideBarOrientation orientation, QLabel *label)
{
    auto *slider = new TSlideBar(window);
    // Pictures are made for the horizontal slider; switching turns them.
    slider->SetBounds(bounds.x(), bounds.y(), 80, 12);
    const TBitmap knob = PaintedPicture(QSize(23, 13), true);
    const TBitmap track = PaintedPicture(QSize(122, 11), false);
    slider->SetButtonGlyph(&knob);
    slider->SetBGroundGlyph(&track);
    slider->SetOrientation(orientation);
    slider->SetMax(100);
    slider->SetPosition(50);
    slider->SetCursor(crHandPoint);
    slider->OnChange = [label](std::int32_t position, QObject *) { label->setText(QString::number(position)); };
    label->setText(QString::number(slider->Position()));
    return slider;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application().Initialize();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessamar"));
    window.setFixedSize(234, 114);
    auto *horizontalLabel = new QLabel(&window);
    horizontalLabel->move(8, 8);
    auto *verticalLabel = new QLabel(&window);
    verticalLabel->move(136, 96);
    AddSlider(&window, QRect(32, 8, 80, 12), trHorizontal, horizontalLabel);
    AddSlider(&window, QRect(136, 8, 12, 80), trVertical, verticalLabel);
    window.show();
    return Application().Run();
}
