// libFuzzer target: any bytes as a window description. Reading may fail with
// the reader's own errors; anything else (a crash, a leak, another exception)
// is a finding.

#include "Exceptions.h"
#include "Form.h"
#include "FormReader.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {
void StartOnce()
{
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_description";
        static char *argv[] = {name, nullptr};
        auto *started = new QApplication(argc, argv);
        RegisterStandardClasses();
        RegisterSlideBarClass();
        return started;
    }();
    (void)application;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    TForm form;
    try {
        ReadComponent(&form, QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)),
                      QDir(QStringLiteral(":/no-such-folder")));
    } catch (const Exception &) {
        // A clear error is the expected outcome for most inputs.
    }
    return 0;
}
