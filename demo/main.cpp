// The demo program: the application object, the window from its stored
// description, and the event loop until the window is closed.

#include "Application.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>

using namespace Tessamar;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessamar"));
    QApplication::setApplicationVersion(QStringLiteral(VORLENT_VERSION_RECORD));
    Application().Initialize();
    try {
        Application().CreateForm(Form1);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Vorlent: %s\n", error.what());
        return 1;
    }
    const std::unique_ptr<TForm1> window(Form1);
    window->setWindowIcon(QIcon(QStringLiteral(":/demo/vorlent.png")));
    QApplication::setWindowIcon(window->windowIcon());
    return Application().Run();
}
