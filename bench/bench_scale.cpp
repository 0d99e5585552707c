// Sliders by the thousand: a window of N skinned sliders (80 x 12, the
// demo's first skin, in a grid, each with a label that follows it) against
// the same window of QSliders, under the offscreen platform. The skinned
// sliders are TSlideBars, or SkinSliders sharing one SliderSkin. TSlideBars
// come with each kind of skin: 24-bit bitmaps (the demo's), bitmaps with
// alpha, pixmaps with alpha set through the Qt property, and SVG pictures,
// each kind the same pictures for every slider.
//
//   bench_scale                       wall time per operation (Google Benchmark)
//   bench_scale --count KIND N        every operation once, each in its own
//                                     function (Measure...), for callgrind,
//                                     after a first window of the kind was
//                                     shown and closed (a warm process);
//                                     KIND is slidebar, slidebar-alpha,
//                                     slidebar-pixmap, slidebar-svg,
//                                     skinslider or qslider
//   bench_scale --footprint KIND N    heap bytes and widgets per slider

#include "BenchPictures.h"
#include "QSliderHandle.h"
#include "Bitmap.h"
#include "Image.h"
#include "Panel.h"
#include "SkinSlider.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SliderSkin.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using namespace Tessamar;

namespace {
constexpr int Columns = 50;
constexpr int CellWidth = 120;
constexpr int CellHeight = 16;
constexpr int LaterSwitches = 10;
constexpr int SteadySwitches = 8;

// Painted on the first call and then kept for the whole process, so the windows do not paint it
// again for each slider.
const TBitmap &Knob()
{
    static const TBitmap knob = KnobPicture();
    return knob;
}

const TBitmap &Track()
{
    static const TBitmap track = TrackPicture();
    return track;
}

// Cells fill a row from left to right before the next begins: index 53 is column 3 of row 1, at
// (360, 16).
QPoint Cell(int index)
{
    return QPoint((index % Columns) * CellWidth, (index / Columns) * CellHeight);
}

// The button argument is the one that changed, buttons are those still held after it: a move
// passes no button but the left one as held, a release the other way round. The event is handled
// before this returns, while repaints asked for by update() wait for processEvents().
void Send(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The key goes to whatever has the keyboard focus, not to a given slider, so Show() and Focus()
// must have run first.
void SendKey(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
}

// The window, whichever kind of slider it holds.
class Window
{
public:
    virtual ~Window() = default;
    // Comes before Show(): it sets Count, from which Show() takes the height, and widgets added to
    // a Form already on screen would stay hidden. It needs a count of at least 1 for the
    // operations below, which use the first slider.
    virtual void Build(int count) = 0;
    virtual void Focus() = 0;
    virtual void SetPosition(int value) = 0;
    virtual void PressThumb() = 0;
    virtual void DragTo(int offset) = 0;
    virtual void Release() = 0;
    virtual void SwitchOrientation() = 0;

    void Show()
    {
        // The division drops a part-filled row, and the two extra rows make room for it: 10
        // sliders give a height of 32, 1000 give 32 + 20 x 16 = 352.
        Form.resize(Columns * CellWidth, 2 * CellHeight + (Count / Columns) * CellHeight);
        Form.show();
        QApplication::processEvents();
        // Paints at once instead of queueing, so a whole paint of the window falls inside whatever
        // measures Show().
        Form.repaint();
    }
    // The label of cell i, at its left.
    QLabel *AddLabel(int i)
    {
        // The text matches the start position of the sliders, whose change handlers are attached
        // only after that position is set.
        auto *label = new QLabel(QStringLiteral("50"), &Form);
        label->setGeometry(QRect(Cell(i), QSize(30, 13)));
        Labels.push_back(label);
        return label;
    }
    int Count = 0;
    // Owns the labels and sliders as their parent widget. The vectors only borrow the pointers and
    // must not delete them.
    QWidget Form;
    std::vector<QLabel *> Labels;
};

// The same pictures with alpha: a bitmap, a pixmap, an SVG picture.
TBitmap WithAlpha(const TBitmap &picture)
{
    // The 24-bit format has no alpha channel, so the picture is converted first; one clear corner
    // pixel then gives it real transparency while the rest stays opaque.
    QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    TBitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

// Draws the outline half a unit inside the view box, so that its stroke of width 1 fills whole
// pixels: a 23 x 13 picture gets a 22 x 12 rectangle from 0.5 to 22.5 across, and its line at x =
// 11 from y = 2 to 11.
QByteArray Svg(QSize size, const char *fill)
{
    // Each arg() fills the lowest marker left, in all its places, so the calls must keep the order
    // of the numbers. The fill must not contain a percent sign with a digit, or a later call would
    // replace it.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %2'>"
                          "<rect x='0.5' y='0.5' width='%3' height='%4' rx='3' fill='%5' stroke='#3c4650'/>"
                          "<line x1='%6' y1='2' x2='%6' y2='%7' stroke='#3c4650'/></svg>")
        .arg(size.width())
        .arg(size.height())
        .arg(size.width() - 1)
        .arg(size.height() - 1)
        .arg(QLatin1String(fill))
        .arg(size.width() / 2)
        .arg(size.height() - 2)
        .toUtf8();
}

enum class Skin { Bitmap24, AlphaBitmap, AlphaPixmap, Svg };

class SlideBarWindow : public Window
{
public:
    explicit SlideBarWindow(Skin skin) : FSkin(skin) {}
    void Build(int count) override
    {
        static const TBitmap alphaKnob = WithAlpha(Knob());
        static const TBitmap alphaTrack = WithAlpha(Track());
        static const QPixmap pixmapKnob = QPixmap::fromImage(alphaKnob.Image());
        static const QPixmap pixmapTrack = QPixmap::fromImage(alphaTrack.Image());
        static const QByteArray svgKnob = Svg(QSize(23, 13), "#bcc3c9");
        static const QByteArray svgTrack = Svg(QSize(122, 11), "#e3e2e8");
        Count = count;
        for (int i = 0; i < count; ++i) {
            QLabel *label = AddLabel(i);
            auto *slider = new TSlideBar(&Form);
            slider->SetBounds(Cell(i).x() + 32, Cell(i).y(), 80, 12);
            slider->SetMax(100);
            slider->SetPosition(50);
            switch (FSkin) {
            case Skin::Bitmap24:
                slider->SetButtonGlyph(&Knob());
                slider->SetBGroundGlyph(&Track());
                break;
            case Skin::AlphaBitmap:
                slider->SetButtonGlyph(&alphaKnob);
                slider->SetBGroundGlyph(&alphaTrack);
                break;
            case Skin::AlphaPixmap:
                slider->setButtonGlyph(pixmapKnob);
                slider->setBGroundGlyph(pixmapTrack);
                break;
            case Skin::Svg:
                slider->SetButtonGlyphSvg(svgKnob);
                slider->SetBGroundGlyphSvg(svgTrack);
                break;
            }
            slider->OnChange = [label](int position, QObject *) { label->setText(QString::number(position)); };
            Sliders.push_back(slider);
        }
    }
    void Focus() override { Sliders.front()->SetFocus(); }
    void SetPosition(int value) override { Sliders.front()->SetPosition(value); }
    void PressThumb() override
    {
        Send(Sliders.front(), QEvent::MouseButtonPress, OnThumb(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    }
    void DragTo(int offset) override
    {
        Send(Sliders.front(), QEvent::MouseMove, OnThumb(QPoint(5 + offset, 5)), Qt::NoButton, Qt::LeftButton);
    }
    void Release() override
    {
        Send(Sliders.front(), QEvent::MouseButtonRelease, OnThumb(QPoint(5, 5)), Qt::LeftButton, Qt::NoButton);
    }
    void SwitchOrientation() override
    {
        TSlideBar *slider = Sliders.front();
        slider->SetOrientation(slider->Orientation() == trHorizontal ? trVertical : trHorizontal);
    }
    std::vector<TSlideBar *> Sliders;

private:
    Skin FSkin;
    // A point of the first slider's thumb, where the thumb was pressed.
    QPoint OnThumb(QPoint local)
    {
        // The thumb's place is read once and then kept, so drag offsets count from the press and
        // not from where the thumb has moved since: DragTo(3) and DragTo(6) put the pointer 3 and
        // 6 pixels from the press, not 9. Release() does not clear it, so a window serves for one
        // press, and PressThumb() must come before DragTo().
        if (!FPressedAt)
            FPressedAt = ThumbImage(*Sliders.front())->geometry().topLeft();
        return *FPressedAt + local;
    }
    std::optional<QPoint> FPressedAt;
};

class QSliderWindow : public Window
{
public:
    void Build(int count) override
    {
        Count = count;
        for (int i = 0; i < count; ++i) {
            QLabel *label = AddLabel(i);
            // Virtual, so that SkinSliderWindow can supply its own slider. This works because
            // Build() runs after construction; a call from the constructor would reach only this
            // class's version.
            QSlider *slider = NewSlider();
            slider->setGeometry(Cell(i).x() + 32, Cell(i).y(), 80, 12);
            slider->setMaximum(100);
            slider->setValue(50);
            QObject::connect(slider, &QSlider::valueChanged, label,
                             [label](int position) { label->setText(QString::number(position)); });
            Sliders.push_back(slider);
        }
    }
    void Focus() override { Sliders.front()->setFocus(); }
    void SetPosition(int value) override { Sliders.front()->setValue(value); }
    void PressThumb() override
    {
        // Remembered for the whole drag, because the handle moves while later offsets are still
        // measured from the press.
        FHandle = HandleCentre(Sliders.front());
        Send(Sliders.front(), QEvent::MouseButtonPress, FHandle, Qt::LeftButton, Qt::LeftButton);
    }
    void DragTo(int offset) override
    {
        // Moves along x only, so a drag has to be done while the slider is horizontal.
        Send(Sliders.front(), QEvent::MouseMove, FHandle + QPoint(offset, 0), Qt::NoButton, Qt::LeftButton);
    }
    void Release() override
    {
        Send(Sliders.front(), QEvent::MouseButtonRelease, FHandle, Qt::LeftButton, Qt::NoButton);
    }
    void SwitchOrientation() override
    {
        QSlider *slider = Sliders.front();
        slider->setOrientation(slider->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
        // QSlider keeps its geometry when its orientation changes and no layout manages it here,
        // so the sides are swapped by hand: 80 x 12 becomes 12 x 80, and the next switch turns it
        // back.
        slider->resize(slider->height(), slider->width());
    }
    std::vector<QSlider *> Sliders;

protected:
    virtual QSlider *NewSlider() { return new QSlider(Qt::Horizontal, &Form); }
    // Where the slider draws its handle.
    virtual QPoint HandleCentre(QSlider *slider) { return QSliderHandleCentre(slider); }

private:
    QPoint FHandle;
};

// The demo's first skin as one SliderSkin that every slider shares.
const SliderSkin &SharedSkin()
{
    // Built once by the lambda and constant afterwards. Only the Normal pictures of the handle and
    // the groove are set.
    static const SliderSkin skin = [] {
        SliderSkin made;
        made.setPicture(SliderSkin::Handle, SliderSkin::Normal, Knob().Image());
        made.setPicture(SliderSkin::Groove, SliderSkin::Normal, Track().Image());
        return made;
    }();
    return skin;
}

// The same window of SkinSliders, all with one shared skin.
class SkinSliderWindow : public QSliderWindow
{
protected:
    QSlider *NewSlider() override
    {
        auto *slider = new SkinSlider(Qt::Horizontal, &Form);
        slider->setSkin(SharedSkin());
        return slider;
    }
    // The cast holds because NewSlider() above makes every slider of this window a SkinSlider.
    QPoint HandleCentre(QSlider *slider) override { return static_cast<SkinSlider *>(slider)->handleRect().center(); }
};

// Any name not listed, "slidebar" among them, gets the 24-bit bitmaps.
std::unique_ptr<Window> MakeWindow(const char *kind)
{
    if (std::strcmp(kind, "qslider") == 0)
        return std::make_unique<QSliderWindow>();
    if (std::strcmp(kind, "skinslider") == 0)
        return std::make_unique<SkinSliderWindow>();
    if (std::strcmp(kind, "slidebar-alpha") == 0)
        return std::make_unique<SlideBarWindow>(Skin::AlphaBitmap);
    if (std::strcmp(kind, "slidebar-pixmap") == 0)
        return std::make_unique<SlideBarWindow>(Skin::AlphaPixmap);
    if (std::strcmp(kind, "slidebar-svg") == 0)
        return std::make_unique<SlideBarWindow>(Skin::Svg);
    return std::make_unique<SlideBarWindow>(Skin::Bitmap24);
}

// A first window of the kind, shown and closed: what Qt sets up once per
// process (fonts, the style, the first label) is not counted afterwards.
void WarmUp(const char *kind)
{
    // Also makes the static pictures, so neither the counts nor the heap figures of the next
    // window include them.
    const std::unique_ptr<Window> window = MakeWindow(kind);
    window->Build(10);
    window->Show();
    window->Form.close();
    QApplication::processEvents();
}

// Each operation in a function of its own, so that callgrind can count it.
__attribute__((noinline)) void MeasureBuildAndShow(Window &window, int count)
{
    // The window object already exists and outlives the call, so its creation and destruction are
    // not counted, unlike in BuildAndShow().
    window.Build(count);
    window.Show();
}

__attribute__((noinline)) void MeasureKeyEnd(Window &)
{
    SendKey(Qt::Key_End);
    QApplication::processEvents();
}

__attribute__((noinline)) void MeasureKeyHome(Window &)
{
    SendKey(Qt::Key_Home);
    QApplication::processEvents();
}

__attribute__((noinline)) void MeasureSetPosition(Window &window, int value)
{
    window.SetPosition(value);
    // Runs the repaints that the change queued for the slider and its label; without it they would
    // be counted in the next operation.
    QApplication::processEvents();
}

__attribute__((noinline)) void MeasureDragMove(Window &window, int offset)
{
    window.DragTo(offset);
    QApplication::processEvents();
}

void Switch(Window &window, int times)
{
    for (int i = 0; i < times; ++i) {
        window.SwitchOrientation();
        QApplication::processEvents();
    }
}

__attribute__((noinline)) void MeasureOrientationSwitch(Window &window)
{
    Switch(window, 1);
}

// The third to the twelfth switch of the process, all together.
__attribute__((noinline)) void MeasureLaterSwitches(Window &window)
{
    Switch(window, LaterSwitches);
}

// The 13th to the 20th switch, all together: by then the turns of every
// picture have come round (a turn blanks the picture's edge, so its first
// eight turns give new pixels), and each switch finds its pictures turned.
__attribute__((noinline)) void MeasureSteadySwitches(Window &window)
{
    Switch(window, SteadySwitches);
}

int CountAll(const char *kind, int count)
{
    WarmUp(kind);
    const std::unique_ptr<Window> window = MakeWindow(kind);
    MeasureBuildAndShow(*window, count);
    window->Focus();
    // Every digit drawn once, so that no measured label draws a glyph for
    // the first time.
    window->Labels.front()->setText(QStringLiteral("-0123456789"));
    QApplication::processEvents();
    window->Labels.front()->setText(QStringLiteral("50"));
    QApplication::processEvents();
    MeasureKeyEnd(*window);
    MeasureKeyHome(*window);
    MeasureSetPosition(*window, 30);
    MeasureSetPosition(*window, 70);
    window->PressThumb();
    QApplication::processEvents();
    MeasureDragMove(*window, 3);
    MeasureDragMove(*window, 6);
    window->Release();
    QApplication::processEvents();
    MeasureOrientationSwitch(*window);
    MeasureOrientationSwitch(*window);
    MeasureLaterSwitches(*window);
    MeasureSteadySwitches(*window);
    return 0;
}

int Footprint(const char *kind, int count)
{
    WarmUp(kind);
    // Read after the warm-up, so the difference holds only what the second window adds. That
    // includes the labels and the Form, spread over the sliders.
    const std::size_t before = mallinfo2().uordblks;
    const std::unique_ptr<Window> window = MakeWindow(kind);
    window->Build(count);
    window->Show();
    const std::size_t after = mallinfo2().uordblks;
    // The search goes through all levels, so widgets inside a slider count too: a slider with two
    // inner widgets gives 3.00 per slider.
    const qsizetype widgets = window->Form.findChildren<QWidget *>().size() - count; // less the labels
    std::printf("%s %d heap_bytes_per_slider %.0f widgets_per_slider %.2f\n", kind, count,
                static_cast<double>(after - before) / count, static_cast<double>(widgets) / count);
    return 0;
}

// Building and showing happen before the loop and are not timed; the repaints after each step are.
// The which argument picks the step: 0 a key, 1 a set position, 2 a drag move, 3 an orientation
// switch.
void Operation(benchmark::State &state, const char *kind, int which)
{
    const int count = static_cast<int>(state.range(0));
    const std::unique_ptr<Window> window = MakeWindow(kind);
    window->Build(count);
    window->Show();
    window->Focus();
    QApplication::processEvents();
    // The button is pressed once and stays down for all iterations, so each one times a move
    // alone.
    if (which == 2) {
        window->PressThumb();
        QApplication::processEvents();
    }
    int step = 0;
    for (auto _ : state) {
        switch (which) {
        // Steps alternate between two targets, since repeating one would leave the value unchanged
        // after the first time. From 50 the keys give 100, 0, 100 and so on.
        case 0: SendKey(step % 2 ? Qt::Key_Home : Qt::Key_End); break;
        case 1: window->SetPosition(step % 2 ? 30 : 70); break;
        case 2: window->DragTo(step % 2 ? 3 : 6); break;
        case 3: window->SwitchOrientation(); break;
        }
        QApplication::processEvents();
        ++step;
    }
    if (which == 2)
        window->Release();
}

void BuildAndShow(benchmark::State &state, const char *kind)
{
    for (auto _ : state) {
        // The window is destroyed at the end of each pass, so the time covers taking it down as
        // well as building it.
        const std::unique_ptr<Window> window = MakeWindow(kind);
        window->Build(static_cast<int>(state.range(0)));
        window->Show();
    }
}

// Each argument becomes state.range(0), the number of sliders in the window.
void Sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int count : {10, 100, 1000})
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMicrosecond);
}
} // namespace

// The unit set after Apply() replaces the microseconds that Sizes() sets, so the order of these
// calls matters.
BENCHMARK_CAPTURE(BuildAndShow, slidebar, "slidebar")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndShow, qslider, "qslider")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndShow, skinslider, "skinslider")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Operation, key_slidebar, "slidebar", 0)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, key_qslider, "qslider", 0)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, setposition_slidebar, "slidebar", 1)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, setposition_qslider, "qslider", 1)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, setposition_skinslider, "skinslider", 1)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, drag_slidebar, "slidebar", 2)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, drag_qslider, "qslider", 2)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, drag_skinslider, "skinslider", 2)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, orientation_slidebar, "slidebar", 3)->Apply(Sizes);
BENCHMARK_CAPTURE(Operation, orientation_qslider, "qslider", 3)->Apply(Sizes);

int main(int argc, char **argv)
{
    // Must precede the QApplication, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Tested after the QApplication has taken its own options out of argc and argv. The count must
    // be a number of at least 1: atoi() gives 0 for other text.
    if (argc == 4 && std::strcmp(argv[1], "--count") == 0)
        return CountAll(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--footprint") == 0)
        return Footprint(argv[2], std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
