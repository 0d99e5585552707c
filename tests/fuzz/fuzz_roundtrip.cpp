// libFuzzer target: a description that reads is written, read back into a
// new window and written again; the two texts must be the same.

#include "FuzzSupport.h"

#include "Description.h"
#include "Exceptions.h"
#include "Form.h"
#include "FormReader.h"

#include <QDir>

using namespace Tessamar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    const QDir folder(QStringLiteral(TESSAMAR_FUZZ_FOLDER));
    QByteArray first;
    {
        TForm form;
        try {
            ReadComponent(&form, Input(data, size), folder);
        } catch (const Exception &) {
            return 0;
        }
        try {
            first = WriteComponent(&form);
        } catch (const EWriteError &) {
            return 0;
        }
    }
    TForm copy;
    try {
        ReadComponent(&copy, first, folder);
    } catch (const std::exception &error) {
        Finding("a written description does not read back:", error.what());
    }
    const QByteArray second = WriteComponent(&copy);
    if (second != first) {
        std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", first.constData(), second.constData());
        Finding("a second write differs from the first");
    }
    return 0;
}
