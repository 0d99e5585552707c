// The demo window as the program shows it: read from its stored description,
// shown, and driven with real keys.

#include "TestPictures.h"
#include "TestSupport.h"

#include "BitmapFile.h"
#include "FormReader.h"
#include "GlyphRotation.h"
#include "Image.h"
#include "Label.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "TrackBar.h"
#include "Unit1.h"

#include <QFile>
#include <QtTest>

#include <deque>
#include <memory>

using namespace Tessamar;

namespace {
// Checks the demo window as a user would meet it: its look on opening, the messages its sliders
// send, keys and focus, and the round trip through its stored text. Sliders and Labels list the
// widgets in number order, so a test takes slider n and its label from the same index n - 1. Tests
// that need a window on screen hold a ShownForm, which waits until the window is active; the
// others work on a TForm1 that is not shown. Skin and SkinImage fetch the picture files from the
// program's resources, and CompareObjects sets the parsed stored text against the parsed written
// one.
std::vector<TSlideBar *> Sliders(TForm1 &form)
{
    return {form.SlideBar1, form.SlideBar2, form.SlideBar3, form.SlideBar4,
            form.SlideBar5, form.SlideBar6, form.SlideBar7, form.SlideBar8};
}

// Label9 is left out, because it belongs to no slider; with it the indices would no longer pair
// with Sliders.
std::vector<TLabel *> Labels(TForm1 &form)
{
    return {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6, form.Label7, form.Label8};
}

QByteArray Skin(int slider, const char *part)
{
    // Slider 1 with "Button" gives ":/demo/skins/SlideBar1Button.bmp"; the number and the part are
    // joined without a separator.
    QFile file(QStringLiteral(":/demo/skins/SlideBar%1%2.bmp").arg(slider).arg(QLatin1String(part)));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QImage SkinImage(int slider, const char *part)
{
    TBitmap bitmap;
    bitmap.LoadFromData(Skin(slider, part));
    return bitmap.Image();
}

// Owns the window for the length of one test: the member initialiser creates it before the
// constructor body shows it, and it is destroyed with the struct.
struct ShownForm {
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>();
    ShownForm()
    {
        Form->show();
        Form->activateWindow();
        // QApplication::focusWidget() stays null until a window of the program is active, so the
        // tests that send keys depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
};
} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestDemoWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowSettings();
    void nothingIsCreatedWhileReading();
    void firstAppearance_data();
    void firstAppearance();
    void skinPictures_data();
    void skinPictures();
    void endMovesFirstSliderToMaximum();
    void tabWalksSlidersInOrder();
    void hintsShowSliderNames();
    void roundTripsThroughItsDescription();
};

void TestDemoWindow::windowSettings()
{
    ShownForm shown;
    TForm1 &form = *shown.Form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Vorlent"));
    QCOMPARE(form.size(), QSize(234, 114));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(form.Label5->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(form.Label1->font().pixelSize(), 11);
    QCOMPARE(form.Label9->text(), QStringLiteral("Tessamar"));
    QCOMPARE(form.Label9->geometry(), QRect(32, 96, 81, 13));
}

void TestDemoWindow::nothingIsCreatedWhileReading()
{
    TForm1 form;
    for (TSlideBar *slider : Sliders(form)) {
        // The window is read but not shown, so no slider may have a handle yet; the flag csLoading
        // must be cleared again by now.
        QVERIFY(!slider->HandleAllocated());
        QVERIFY(!(slider->ComponentState() & csLoading));
        QVERIFY(slider->OnChange);
    }
    // The window's handlers are bound: a change reaches the label.
    std::deque<MessageLog> logs;
    // The logs are attached before show(), as the messages expected below are sent once the
    // sliders get their handles. A deque adds elements at its end without moving those already
    // there.
    for (TSlideBar *slider : Sliders(form))
        logs.emplace_back(slider);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const MessageLog &log : logs) {
        // Only the first five messages are compared, so later ones do not matter. The range comes
        // before the position, since a track bar limits a position to the range it has at that
        // moment. In "TBM_SETPOS 1 50" the 1 asks for a redraw and 50 is the position.
        QCOMPARE(log.Lines().mid(0, 5),
                 (QStringList{"TBM_SETPAGESIZE 0 2", "TBM_SETRANGEMIN 0 0", "TBM_SETRANGEMAX 0 100", "TBM_SETPOS 1 50",
                              "TBM_SETTICFREQ 1 1"}));
    }
}

void TestDemoWindow::firstAppearance_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QRect>("thumb");
    // At 50 of 0 to 100 the thumb stands halfway along its travel. Its travel on slider 1 is 59
    // pixels, as the test of the End key shows, and half of that is 29.5, which gives 30.
    QTest::addRow("SlideBar1") << 1 << QRect(30, 0, 21, 12);
    QTest::addRow("SlideBar2") << 2 << QRect(38, 0, 5, 12);
    QTest::addRow("SlideBar3") << 3 << QRect(34, 0, 12, 12);
    QTest::addRow("SlideBar4") << 4 << QRect(38, 0, 5, 12);
    // Sliders 5 to 8 repeat 1 to 4 turned upright: x trades places with y and width with height,
    // so (30, 0, 21, 12) becomes (0, 30, 12, 21).
    QTest::addRow("SlideBar5") << 5 << QRect(0, 30, 12, 21);
    QTest::addRow("SlideBar6") << 6 << QRect(0, 38, 12, 5);
    QTest::addRow("SlideBar7") << 7 << QRect(0, 34, 12, 12);
    QTest::addRow("SlideBar8") << 8 << QRect(0, 38, 12, 5);
}

void TestDemoWindow::firstAppearance()
{
    QFETCH(int, slider);
    QFETCH(QRect, thumb);
    ShownForm shown;
    // The rows count sliders from 1 and the list from 0; the tab order checked below counts from 0
    // too.
    TSlideBar *bar = Sliders(*shown.Form)[slider - 1];
    QCOMPARE(ThumbImage(*bar)->geometry(), thumb);
    QCOMPARE(bar->Position(), 50);
    QCOMPARE(Labels(*shown.Form)[slider - 1]->text(), QStringLiteral("50"));
    QCOMPARE(bar->Cursor(), crHandPoint);
    QCOMPARE(bar->TabOrder(), slider - 1);
}

void TestDemoWindow::skinPictures_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("track");
    QTest::addColumn<QColor>("buttonCorner");
    QTest::addColumn<QColor>("trackCorner");
    // Four rows cover eight sliders, because the test compares the pictures of slider n + 4 with
    // those of slider n.
    QTest::addRow("SlideBar1") << 1 << QSize(23, 13) << QSize(122, 11) << QColor(188, 195, 201)
                               << QColor(227, 226, 232);
    QTest::addRow("SlideBar2") << 2 << QSize(7, 17) << QSize(122, 11) << QColor(137, 146, 158) << QColor(227, 226, 232);
    QTest::addRow("SlideBar3") << 3 << QSize(9, 9) << QSize(120, 12) << QColor(189, 189, 189) << QColor(185, 185, 185);
    QTest::addRow("SlideBar4") << 4 << QSize(6, 14) << QSize(120, 14) << QColor(74, 88, 161) << QColor(72, 84, 158);
}

void TestDemoWindow::skinPictures()
{
    QFETCH(int, slider);
    QFETCH(QSize, button);
    QFETCH(QSize, track);
    QFETCH(QColor, buttonCorner);
    QFETCH(QColor, trackCorner);
    for (const char *part : {"Button", "BGround"}) {
        const QByteArray file = Skin(slider, part);
        // 24 bits a pixel, uncompressed, no colour table.
        QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 30), quint32(0));
        // 54 is the 14 bytes of the file header plus the 40 of the information header; a colour
        // table would push the pixels further back.
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 10), quint32(54));
        const QImage horizontal = SkinImage(slider, part);
        const QImage vertical = SkinImage(slider + 4, part);
        QCOMPARE(horizontal.format(), QImage::Format_BGR888);
        // QByteArray compares the text; comparing the two char pointers would not.
        QCOMPARE(horizontal.size(), QByteArray(part) == "Button" ? button : track);
        QCOMPARE(horizontal.pixelColor(0, horizontal.height() - 1),
                 QByteArray(part) == "Button" ? buttonCorner : trackCorner);
        // The vertical slider's picture is the horizontal one turned by the slider itself.
        TSlideBar turner;
        TBitmap bitmap;
        bitmap.SetImage(horizontal);
        // The glyph is set while the slider is still horizontal, so the change of orientation has
        // a picture to turn. The track picture goes through the button glyph too.
        turner.SetButtonGlyph(&bitmap);
        turner.SetOrientation(trVertical);
        QCOMPARE(vertical, ThumbImage(turner)->Picture()->Graphic()->Image());
    }
    // Sliders 1 and 2 share one track picture, which needs comparing in one row only.
    if (slider == 1)
        QCOMPARE(Skin(1, "BGround"), Skin(2, "BGround"));
}

void TestDemoWindow::endMovesFirstSliderToMaximum()
{
    ShownForm shown;
    TForm1 &form = *shown.Form;
    // Taken before the key press, as the label sizes itself to its text and "100" is wider than
    // "50".
    const int narrow = form.Label1->width();
    form.SlideBar1->setFocus();
    // The key goes to whichever widget has the focus, so this also proves that setFocus on the
    // slider put the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // The right edge of the thumb then lies at 59 + 21 = 80, the end of its travel.
    QCOMPARE(ThumbImage(*form.SlideBar1)->Left(), 59);
    QCOMPARE(form.Label1->text(), QStringLiteral("100"));
    QVERIFY(form.Label1->width() > narrow);
    QCOMPARE(form.Label1->x(), 8);
}

void TestDemoWindow::tabWalksSlidersInOrder()
{
    ShownForm shown;
    TForm1 &form = *shown.Form;
    form.SlideBar1->setFocus(Qt::TabFocusReason);
    for (TSlideBar *slider : Sliders(form)) {
        QCOMPARE(QApplication::focusWidget(), slider);
        // Each pass checks the focus and then leaves the slider; the eighth Tab leaves SlideBar8
        // and must wrap round to SlideBar1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), form.SlideBar1);
}

void TestDemoWindow::hintsShowSliderNames()
{
    ShownForm shown;
    for (TSlideBar *slider : Sliders(*shown.Form)) {
        QVERIFY(slider->ShowHint());
        QCOMPARE(slider->Hint(), slider->objectName());
    }
}

namespace {
QByteArray StoredDemo()
{
    QFile file(QStringLiteral(":/demo/Unit1.dfm"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The pixels a stored picture value stands for: inline, or a skin file.
QImage PictureOf(const TStoredValue &value)
{
    if (value.Type == TStoredValue::Bytes)
        return DecodeBitmapFile(value.Data);
    // A value that is not inline holds a path below the demo folder of the resources.
    QFile file(QStringLiteral(":/demo/") + value.Text);
    file.open(QIODevice::ReadOnly);
    return DecodeBitmapFile(file.readAll());
}

bool AutoSized(const TStoredObject &object)
{
    // A label counts as sizing itself when its description doesn't mention AutoSize at all. One
    // that lists the property, with whatever value, has its width and height compared.
    return object.ClassName == QLatin1String("TLabel")
           && std::none_of(object.Properties.begin(), object.Properties.end(),
                           [](const TStoredProperty &p) { return p.Name == QLatin1String("AutoSize"); });
}

// Every property of the stored object comes back written, in its order and
// with its value: pictures as the same pixels, the sizes of labels that size
// themselves to their text as measured with this system's font.
void CompareObjects(const TStoredObject &stored, const TStoredObject &written)
{
    QCOMPARE(written.ClassName, stored.ClassName);
    QStringList storedNames, writtenNames;
    for (const TStoredProperty &property : stored.Properties)
        storedNames << property.Name;
    for (const TStoredProperty &property : written.Properties)
        writtenNames << property.Name;
    // Once the two lists of names are equal, both objects have equally many properties, so the
    // loop can use one index for both.
    QCOMPARE(writtenNames, storedNames);
    for (std::size_t i = 0; i < stored.Properties.size(); ++i) {
        const TStoredProperty &expected = stored.Properties[i];
        const TStoredProperty &actual = written.Properties[i];
        const QString where = stored.Name + QLatin1Char('.') + expected.Name;
        // This matches ButtonGlyph.Data and BGroundGlyph.Data, but not a name such as
        // ButtonGlyphHot.Data. Pixels are compared because one side may name a file where the
        // other holds the bytes.
        if (expected.Name.endsWith(QLatin1String("Glyph.Data"))) {
            QVERIFY2(PictureOf(actual.Value) == PictureOf(expected.Value), qPrintable(where));
            continue;
        }
        if (AutoSized(stored) && (expected.Name == QLatin1String("Width") || expected.Name == QLatin1String("Height")))
            continue;
        QVERIFY2(FormatValue(actual.Value) == FormatValue(expected.Value),
                 qPrintable(where + QStringLiteral(": ") + FormatValue(actual.Value)));
    }
}
} // namespace

void TestDemoWindow::roundTripsThroughItsDescription()
{
    TForm1 first;
    const QByteArray written = WriteComponent(&first);

    const TStoredObject stored = ParseDescription(StoredDemo());
    const TStoredObject rewritten = ParseDescription(written);
    CompareObjects(stored, rewritten);
    // The counts must agree before the loop takes children of both trees by the same index.
    QCOMPARE(rewritten.Children.size(), stored.Children.size());
    for (std::size_t i = 0; i < stored.Children.size(); ++i) {
        QCOMPARE(rewritten.Children[i].Name, stored.Children[i].Name);
        CompareObjects(stored.Children[i], rewritten.Children[i]);
    }

    // Read into a demo window stripped of its children, it comes back the
    // same, widget for widget, and writes the same text again.
    TForm1 second;
    // The names must be free before reading, as a read refuses an object whose name the window
    // already has. Only direct children are deleted here; deleting a parent takes its own children
    // with it, and listing those as well would delete them twice.
    qDeleteAll(second.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    ReadComponent(&second, written, QDir());
    QCOMPARE(WriteComponent(&second), written);
    QCOMPARE(second.palette(), first.palette());
    QCOMPARE(second.font(), first.font());
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("Label%1").arg(i);
        // Both windows are searched by name, since the widgets second was built with are gone and
        // new ones stand in their place.
        auto *a = first.findChild<TLabel *>(name);
        auto *b = second.findChild<TLabel *>(name);
        QVERIFY(a && b);
        QCOMPARE(b->geometry(), a->geometry());
        QCOMPARE(b->text(), a->text());
        QCOMPARE(b->font(), a->font());
        QCOMPARE(b->palette().color(QPalette::WindowText), a->palette().color(QPalette::WindowText));
        QCOMPARE(b->alignment(), a->alignment());
        QCOMPARE(b->AutoSize(), a->AutoSize());
        QCOMPARE(b->ParentFont(), a->ParentFont());
    }
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("SlideBar%1").arg(i);
        auto *a = first.findChild<TSlideBar *>(name);
        auto *b = second.findChild<TSlideBar *>(name);
        QVERIFY(a && b);
        QCOMPARE(b->geometry(), a->geometry());
        QCOMPARE(b->Orientation(), a->Orientation());
        QCOMPARE(b->Position(), a->Position());
        QCOMPARE(b->Max(), a->Max());
        QCOMPARE(b->Hint(), a->Hint());
        QCOMPARE(b->Cursor(), a->Cursor());
        QCOMPARE(b->TabOrder(), a->TabOrder());
        QCOMPARE(b->ParentCtl3D(), a->ParentCtl3D());
        QCOMPARE(b->ShowHint(), a->ShowHint());
        QCOMPARE(ThumbImage(*b)->Picture()->Graphic()->Image(), ThumbImage(*a)->Picture()->Graphic()->Image());
        QCOMPARE(TrackImage(*b)->Picture()->Graphic()->Image(), TrackImage(*a)->Picture()->Graphic()->Image());
    }
}

// Creates the QApplication that widgets need and runs the class. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDemoWindow)
#include "tst_demowindow.moc"
