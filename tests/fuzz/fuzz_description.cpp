// libFuzzer target: any bytes as a window description, read against the
// fuzz folder (the demo's skins, SVG pictures, alpha and run-length bitmaps,
// a link inside the folder and one out of it). Reading may fail with the
// reader's own errors only: an EReadError, or the slider's "Property out of
// range."; a crash, undefined behaviour, a leak or any other exception is a
// finding.

#include "FuzzSupport.h"

#include "Description.h"
#include "Drag.h"
#include "Exceptions.h"
#include "Form.h"
#include "FormReader.h"
#include "SlideBar.h"

#include <QDir>

using namespace Tessamar;

namespace {
// A window with a method for each event a description may bind.
class TFuzzForm : public TForm
{
    Q_OBJECT

public:
    Q_INVOKABLE void Changed(int, QObject *) {}
    Q_INVOKABLE void Dropped(QObject *, QObject *, int, int) {}
    Q_INVOKABLE void Over(QObject *, QObject *, int, int, Tessamar::TDragState, bool &Accept) { Accept = false; }
    Q_INVOKABLE void Started(QObject *, TDragObject *&) {}
};

// Calls every event a read bound, as the slider would.
void CallBoundEvents(TForm &form)
{
    for (TSlideBar *slider : form.findChildren<TSlideBar *>()) {
        if (slider->OnChange)
            slider->OnChange(1, slider);
        if (slider->OnDragDrop)
            slider->OnDragDrop(slider, slider, 1, 2);
        bool accept = true;
        if (slider->OnDragOver)
            slider->OnDragOver(slider, slider, 1, 2, dsDragMove, accept);
        if (slider->OnEndDrag)
            slider->OnEndDrag(slider, nullptr, 1, 2);
        TDragObject *dragObject = nullptr;
        if (slider->OnStartDrag)
            slider->OnStartDrag(slider, dragObject);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StartOnce();
    TFuzzForm form;
    try {
        ReadComponent(&form, Input(data, size), QDir(QStringLiteral(TESSAMAR_FUZZ_FOLDER)));
        CallBoundEvents(form);
    } catch (const EReadError &) {
    } catch (const EInvalidOperation &error) {
        if (error.Message() != QLatin1String("Property out of range."))
            Finding("EInvalidOperation out of the reader:", error.what());
    } catch (const std::exception &error) {
        Finding("an exception that is no read error:", error.what());
    }
    return 0;
}

#include "fuzz_description.moc"
