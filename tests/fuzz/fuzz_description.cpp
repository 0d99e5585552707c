// libFuzzer target: any bytes as a window description, read against the
// fuzz folder (the demo's skins, SVG pictures, alpha and run-length bitmaps,
// a link inside the folder and one out of it). Reading may fail with the
// reader's own errors only: an EReadError, or the slider's "Property out of
// range."; a crash, undefined behaviour, a leak or any other exception is a
// finding.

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
    TForm form;
    try {
        ReadComponent(&form, Input(data, size), QDir(QStringLiteral(TESSAMAR_FUZZ_FOLDER)));
    } catch (const EReadError &) {
    } catch (const EInvalidOperation &error) {
        if (error.Message() != QLatin1String("Property out of range."))
            Finding("EInvalidOperation out of the reader:", error.what());
    } catch (const std::exception &error) {
        Finding("an exception that is no read error:", error.what());
    }
    return 0;
}
