// Starts a window and quits right after its first paint, for timing whole
// processes (see startup.sh):
//   startup_probe vorlent   the demo window, started the way the demo starts
//   startup_probe plain     a plain Qt window of the same size with eight
//                           QSliders and nine QLabels

#include "Application.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>

#include <cstring>
#include <memory>

using namespace Tessamar;

namespace {
// Quits the event loop once the watched window has painted.
class QuitAfterPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

std::unique_ptr<QWidget> PlainWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Plain"));
    window->setFixedSize(234, 114);
    for (int i = 0; i < 8; ++i) {
        const bool vertical = i >= 4;
        auto *slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, window.get());
        slider->setGeometry(vertical ? 136 + 24 * (i - 4) : 32, vertical ? 8 : 8 + 24 * i, vertical ? 12 : 80,
                            vertical ? 80 : 12);
        slider->setRange(0, 100);
        slider->setValue(50);
        auto *label = new QLabel(QStringLiteral("50"), window.get());
        label->move(vertical ? 136 + 24 * (i - 4) : 8, vertical ? 96 : 8 + 24 * i);
    }
    auto *title = new QLabel(QStringLiteral("Tessamar"), window.get());
    title->setGeometry(32, 96, 81, 13);
    return window;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QuitAfterPaint quitter;
    application.installEventFilter(&quitter);
    if (argc > 1 && std::strcmp(argv[1], "vorlent") == 0) {
        Application().Initialize();
        Application().CreateForm(Form1);
        const std::unique_ptr<TForm1> window(Form1);
        return Application().Run();
    }
    const std::unique_ptr<QWidget> window = PlainWindow();
    window->show();
    return QApplication::exec();
}
