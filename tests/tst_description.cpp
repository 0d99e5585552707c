// Stored window descriptions: reading in stored order while loading, binding
// events by name, clear errors for bad descriptions, and writing back.

#include "TestPictures.h"
#include "TestSupport.h"

#include "FormReader.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using namespace Tessamar;

// Tests how a window is read from description text by ReadComponent and written back by
// WriteComponent. SliderDescription supplies a good text, which tests use as it is, extend or
// damage in one place before reading it into a TTestForm. That form records the changes reported
// to it, while THostileForm runs an action of the test's choosing in the middle of a read.
// WindowState is taken before a read that must fail and compared afterwards, to prove that the
// window was left alone. initTestCase has to run first, as the texts name classes that must be
// registered.
class TTestForm : public TForm
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the method into the meta-object, where it can be found by the name that
    // "OnChange = Changed" gives.
    Q_INVOKABLE void Changed(int Position, QObject *Sender) { Calls.push_back({Position, Sender}); }
    // Holds the reports in order of arrival, so comparing the whole vector also catches a report
    // too many.
    std::vector<ChangeCall> Calls;
};

namespace {
QByteArray Hex(const QImage &image)
{
    // The inline form of a picture value: the bytes of a whole bitmap file as hexadecimal digits
    // between braces.
    return "{" + BitmapOf(image).SaveToData().toHex().toUpper() + "}";
}

// One slider as a stored description lists it, with its pictures inline.
QByteArray SliderDescription(const QByteArray &extra = {}, const QByteArray &thumb = Hex(DistinctPicture(23, 13)))
{
    return "object Form: TTestForm\n"
           "  Caption = 'Test'\n"
           "  object SlideBar1: TSlideBar\n"
           "    Left = 32\n"
           "    Top = 8\n"
           "    Width = 80\n"
           "    Height = 12\n"
           "    Cursor = crHandPoint\n"
           "    Hint = 'SlideBar1'\n"
           "    Orientation = trHorizontal\n"
           "    Max = 100\n"
           "    Position = 50\n"
           "    ButtonGlyph.Data = "
           + thumb + "\n    BGroundGlyph.Data = " + Hex(DistinctPicture(122, 11)) + "\n" + extra
           + "    Frequency = 1\n"
             "    ParentShowHint = False\n"
             "    ShowHint = True\n"
             "    TabOrder = 0\n"
             "    TabStop = True\n"
             "    OnChange = Changed\n"
             "  end\n"
             "end\n";
}
// A run-length bitmap file of a few hundred bytes that claims a huge picture.
QByteArray AmplifyingBitmap(int side)
{
    // The pixel data is 200 pairs of bytes and a closing pair, 402 bytes in all, whatever size the
    // header claims.
    QByteArray pixels;
    for (int i = 0; i < 200; ++i)
        pixels += QByteArray::fromHex("FF01");
    pixels += QByteArray::fromHex("0001");
    QByteArray header = QByteArray::fromHex("28000000") + QByteArray(4, 0) + QByteArray(4, 0)
                        + QByteArray::fromHex("01000800") + QByteArray::fromHex("01000000") + QByteArray(4, 0)
                        + QByteArray(8, 0) + QByteArray::fromHex("02000000") + QByteArray(4, 0)
                        + QByteArray::fromHex("00000000FFFFFF00");
    // Width and height are written over the zeros left for them in the header; only these two
    // fields follow the argument.
    qToLittleEndian<qint32>(side, header.data() + 4);
    qToLittleEndian<qint32>(side, header.data() + 8);
    QByteArray file = "BM" + QByteArray(12, 0) + header + pixels;
    // The size of the file and the offset of the pixels can be filled in only now that the parts
    // are joined. With a header of 48 bytes the pixels start at 14 + 48 = 62, and the file has 62
    // + 402 = 464 bytes.
    qToLittleEndian<quint32>(static_cast<quint32>(file.size()), file.data() + 2);
    qToLittleEndian<quint32>(14 + static_cast<quint32>(header.size()), file.data() + 10);
    return file;
}

// What a failed read must leave of a window exactly as it was.
struct WindowState {
    QString Name;
    QString Title;
    QRect Geometry;
    QPalette Palette;
    QFont Font;
    // Counts all direct child objects, not widgets alone, so a leftover helper object would show
    // too.
    int Children;

    // Copies the values, so the snapshot stays as it was while the window changes, and can even
    // outlive it.
    explicit WindowState(const QWidget &window)
        : Name(window.objectName()), Title(window.windowTitle()), Geometry(window.geometry()),
          Palette(window.palette()), Font(window.font()), Children(static_cast<int>(window.children().size()))
    {}
    bool operator==(const WindowState &other) const
    {
        return Name == other.Name && Title == other.Title && Geometry == other.Geometry && Palette == other.Palette
               && Font == other.Font && Children == other.Children;
    }
};
} // namespace

// A window whose published handler does what a test asks, once.
class THostileForm : public TForm
{
    Q_OBJECT

public:
    Q_INVOKABLE void Hostile(int, QObject *Sender)
    {
        // std::exchange empties Action before the call, so a second report during the same read
        // does nothing. The function being run is then a temporary of this call and no longer a
        // member: when it deletes the form, it does not destroy itself while running, and nothing
        // here touches the form afterwards.
        if (Action)
            std::exchange(Action, nullptr)(this, Sender);
    }
    // Gets the form and the object that reported the change. When it is empty, reports are
    // ignored.
    std::function<void(THostileForm *form, QObject *sender)> Action;
};

class TestDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsSliderInStoredOrder();
    void badDescriptions_data();
    void badDescriptions();
    void pictureReferences_data();
    void pictureReferences();
    void negativeMaxFailsAsStored();
    void writtenSliderReadsBack();
    void statePicturesReadBack();
    void stringsAndPicturesOfAnySizeReadBack();
    void unwritableWindowsAreRefused_data();
    void unwritableWindowsAreRefused();
    void picturesWithinLimits();
    void deepNestingIsRefused();
    void numbersAreWholeValues();
    void secondWriteEqualsFirst_data();
    void secondWriteEqualsFirst();
    void handlerDuringReadStopsIt_data();
    void handlerDuringReadStopsIt();
    void nameOfExistingChildIsRefused();
};

// Qt Test calls this once, ahead of the tests. A class name that is not registered ends a read
// with "unknown class", as one of the bad descriptions shows.
void TestDescription::initTestCase()
{
    RegisterStandardClasses();
    RegisterSlideBarClass();
}

void TestDescription::readsSliderInStoredOrder()
{
    TTestForm form;
    ReadComponent(&form, SliderDescription(), QDir());
    auto *slider = form.findChild<TSlideBar *>(QStringLiteral("SlideBar1"));
    QVERIFY(slider);
    QCOMPARE(slider->parentWidget(), &form);
    // Max was assigned before Position: 50 is not clamped to the default 10.
    QCOMPARE(slider->Position(), 50);
    QCOMPARE(slider->Max(), 100);
    // The loading flag must not outlast the read.
    QVERIFY(!(slider->ComponentState() & csLoading));
    // OnChange was bound last: nothing was reported while reading.
    QVERIFY(form.Calls.empty());
    // The read of the track picture laid the thumb out from the thumb picture.
    QCOMPARE(ThumbImage(*slider)->size(), QSize(21, 12));
    QCOMPARE(ThumbImage(*slider)->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
    // Reading alone creates no handle; the window has not been shown.
    QVERIFY(!slider->HandleAllocated());
    QCOMPARE(slider->Cursor(), crHandPoint);
    QVERIFY(slider->ShowHint());
    // A change after the read must be reported exactly once, which proves that the handler was
    // bound.
    slider->SetPosition(70);
    QCOMPARE(form.Calls, (std::vector<ChangeCall>{{70, slider}}));
}

void TestDescription::badDescriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // Rows damage copies, since replace() changes the array it is called on and the good text
    // serves many rows.
    const QByteArray good = SliderDescription();
    QTest::addRow("unknown class") << QByteArray(good).replace(": TSlideBar", ": TSlideBox")
                                   << "Line 3: unknown class TSlideBox";
    QTest::addRow("unknown property") << SliderDescription("    Colour = 5\n")
                                      << "Line 15: property Colour: TSlideBar has no such property";
    QTest::addRow("not a colour") << SliderDescription("    FaceColor = 'mauvish'\n")
                                  << "Line 15: property FaceColor: 'mauvish' is not a colour";
    QTest::addRow("unknown handler") << QByteArray(good).replace("= Changed", "= Moved")
                                     << "Line 20: property OnChange: TTestForm has no method Moved";
    QTest::addRow("string for an integer")
        << QByteArray(good).replace("Max = 100", "Max = '100'") << "Line 11: property Max: an integer is expected";
    // 4294967296 is 2^32, one more than even an unsigned 32-bit number holds; cut to 32 bits it
    // would pass as 0.
    QTest::addRow("integer beyond 32 bits") << QByteArray(good).replace("Max = 100", "Max = 4294967296")
                                            << "Line 11: property Max: 4294967296 is out of range";
    QTest::addRow("unknown orientation") << QByteArray(good).replace("trHorizontal", "trDiagonal")
                                         << "Line 10: property Orientation: unknown value trDiagonal";
    QTest::addRow("malformed line") << QByteArray(good).replace("Top = 8", "Top 8") << "Line 5: malformed line";
    QTest::addRow("unterminated string") << QByteArray(good).replace("'SlideBar1'", "'SlideBar1")
                                         << "Line 9: property Hint: malformed string 'SlideBar1";
    QTest::addRow("missing end") << QByteArray(good).left(good.lastIndexOf("end"))
                                 << "Line 1: object Form has no 'end'";
    // Eight well-formed digits, so the data gets through as bytes and fails only as a picture. The
    // row with three digits fails a step earlier, because half a byte is left over.
    QTest::addRow("not a bitmap") << SliderDescription({}, "{00112233}")
                                  << "Line 13: property ButtonGlyph.Data: Bitmap image is not valid";
    const QByteArray bitmap = BitmapOf(DistinctPicture(23, 13)).SaveToData();
    QTest::addRow("truncated bitmap") << SliderDescription({}, "{" + bitmap.left(bitmap.size() - 10).toHex() + "}")
                                      << "Line 13: property ButtonGlyph.Data: Bitmap image is not valid";
    QTest::addRow("odd hexadecimal data")
        << SliderDescription({}, "{123}") << "Line 13: property ButtonGlyph.Data: malformed data";
    QTest::addRow("another window's description")
        << QByteArray(good).replace("TTestForm", "TForm1") << "Line 1: the description is of TForm1, not of TTestForm";
    QTest::addRow("two objects of one name")
        << QByteArray(good).replace("  end\nend\n", "  end\n  object SlideBar1: TLabel\n  end\nend\n")
        << "Line 22: a second object named SlideBar1";
    QTest::addRow("empty") << QByteArray() << "Line 1: no object in the description";
    // 16777215 is 2^24 - 1, the largest size Qt gives a widget. The value tried is a valid 32-bit
    // integer, so the position needs this narrower limit of its own.
    QTest::addRow("left beyond what Qt places")
        << QByteArray(good).replace("Left = 32", "Left = 2147483647")
        << "Line 4: property Left: 2147483647 is out of range (-16777215 to 16777215)";
    QTest::addRow("negative width") << QByteArray(good).replace("Width = 80", "Width = -1")
                                    << "Line 6: property Width: -1 is out of range (0 to 16777215)";
    // 4294967275 is 2^32 - 21 and would turn into -21 if it were cut to 32 bits, so it must be
    // refused before any narrowing.
    QTest::addRow("cursor beyond 32 bits") << QByteArray(good).replace("crHandPoint", "4294967275")
                                           << "Line 8: property Cursor: 4294967275 is out of range";
    QTest::addRow("thumb too long to round")
        << SliderDescription({}, Hex(DistinctPicture(300, 1))).replace("Height = 12", "Height = 16777215")
        << "Line 14: property BGroundGlyph.Data: Invalid floating point operation";
    // 5790 x 5790 is over 33 million pixels, claimed by a file of 464 bytes. The refusal rests on
    // this ratio, so the message gives both numbers.
    QTest::addRow("picture far larger than its data")
        << SliderDescription({}, "{" + AmplifyingBitmap(5790).toHex() + "}")
        << QStringLiteral("Line 13: property ButtonGlyph.Data: Bitmap image is too large: 5790 x 5790 pixels from %1 "
                          "bytes of data")
               .arg(AmplifyingBitmap(5790).size());
    // The window's own properties go wrong after some were assigned, or are
    // right and the children go wrong: either way the window stays as it was.
    QTest::addRow("window property after others") << QByteArray(good).replace(
        "  Caption = 'Test'\n", "  Caption = 'Test'\n  ClientWidth = 300\n  Color = clRed\n  Font.Height = 0\n")
                                                  << "Line 5: property Font.Height: 0 is no font height";
    // The range joins the signed and the unsigned 32-bit numbers, so a colour may be written
    // either way; 2^32 is the first value above both.
    QTest::addRow("colour beyond 32 bits")
        << QByteArray(good).replace("  Caption = 'Test'\n", "  Caption = 'Test'\n  Color = 4294967296\n")
        << "Line 3: property Color: 4294967296 is out of range (-2147483648 to 4294967295)";
}

void TestDescription::badDescriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    TTestForm form;
    // Taken before the read, as some rows fail only after properties of the window itself were
    // assigned.
    const WindowState before(form);
    try {
        ReadComponent(&form, text, QDir());
        // QFAIL returns from the test, so the checks after the try block run only when an error
        // was caught.
        QFAIL("no error");
    } catch (const EReadError &error) {
        QCOMPARE(error.Message(), message);
    }
    // Nothing half-made is left behind, and the window is as it was.
    QVERIFY(form.findChildren<QWidget *>().isEmpty());
    QVERIFY(WindowState(form) == before);
}

void TestDescription::pictureReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("readable");
    QTest::addRow("below the folder") << "skins/knob.bmp" << true;
    // Resolves to skins/knob.bmp; dots in a path are no reason for refusal as long as the result
    // stays below the folder.
    QTest::addRow("dot segments that stay inside") << "skins/../skins/knob.bmp" << true;
    QTest::addRow("parent folder") << "../outside.bmp" << false;
    QTest::addRow("absolute path") << "/etc/passwd" << false;
    // One step up leaves skins and the second leaves the folder of the description. The file it
    // ends at does exist, so the refusal must come from where it lies.
    QTest::addRow("dot segments that leave") << "skins/../../outside.bmp" << false;
    QTest::addRow("resource path") << ":/demo/skins/SlideBar1Button.bmp" << false;
    // The doubled backslash in the source is a single one in the path.
    QTest::addRow("backslashes") << "skins\\knob.bmp" << false;
    QTest::addRow("missing file") << "skins/none.bmp" << false;
    // A link is judged by where it leads: this one ends at knob.bmp in the same folder and is
    // read, while the next one ends outside and is not.
    QTest::addRow("link to a file inside") << "skins/knob-link.bmp" << true;
    QTest::addRow("link to a file outside") << "skins/outside-link.bmp" << false;
    QTest::addRow("link to a system file") << "skins/passwd.bmp" << false;
    QTest::addRow("through a folder link that leaves") << "up/outside.bmp" << false;
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that simply opened it would hang the test.
    QTest::addRow("named pipe") << "skins/pipe.bmp" << false;
    // Reading /dev/zero never reaches an end, so reading until the data runs out would not return.
    QTest::addRow("link to an endless device") << "skins/zero.bmp" << false;
    QTest::addRow("a folder") << "skins" << false;
}

void TestDescription::pictureReferences()
{
    QFETCH(QString, reference);
    QFETCH(bool, readable);
    // The folder description stands for the place of the stored window; outside.bmp lies next to
    // it, one level too high. All of it is deleted with this object.
    QTemporaryDir top;
    QDir(top.path()).mkpath(QStringLiteral("description/skins"));
    const QByteArray picture = BitmapOf(DistinctPicture(23, 13)).SaveToData();
    // Both files hold the same good picture. If a path that leaves the folder were followed, the
    // read would succeed and the test would fail, so a broken file cannot hide the mistake.
    for (const QString &path : {QStringLiteral("description/skins/knob.bmp"), QStringLiteral("outside.bmp")}) {
        QFile file(QDir(top.path()).filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    const QDir skins(QDir(top.path()).filePath(QStringLiteral("description/skins")));
    // The first argument is where the link points, and a relative target counts from the folder of
    // the link. From description/skins, "../../outside.bmp" therefore reaches the top folder.
    QVERIFY(QFile::link(QStringLiteral("knob.bmp"), skins.filePath(QStringLiteral("knob-link.bmp"))));
    QVERIFY(QFile::link(QStringLiteral("../../outside.bmp"), skins.filePath(QStringLiteral("outside-link.bmp"))));
    QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), skins.filePath(QStringLiteral("passwd.bmp"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), skins.filePath(QStringLiteral("zero.bmp"))));
    // Makes "up" another name for the top folder, so up/outside.bmp leaves the description's
    // folder without any dots in the reference.
    QVERIFY(QFile::link(QStringLiteral(".."), QDir(top.path()).filePath(QStringLiteral("description/up"))));
    // mkfifo returns 0 on success; 0600 lets only the owner read and write the pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(skins.filePath(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);
    TTestForm form;
    const QByteArray text = SliderDescription({}, "'" + reference.toUtf8() + "'");
    const QDir folder(QDir(top.path()).filePath(QStringLiteral("description")));
    if (readable) {
        ReadComponent(&form, text, folder);
        QCOMPARE(ThumbImage(*form.findChild<TSlideBar *>())->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
        return;
    }
    try {
        ReadComponent(&form, text, folder);
        QFAIL("no error");
    } catch (const EReadError &error) {
        // Only the start is compared, because the reason that follows differs from row to row.
        QVERIFY2(error.Message().startsWith(QStringLiteral("Line 13: property ButtonGlyph.Data: ")),
                 qPrintable(error.Message()));
    }
    QVERIFY(form.findChildren<QWidget *>().isEmpty());
}

void TestDescription::negativeMaxFailsAsStored()
{
    // Max is stored before Min, so a range wholly below 0 cannot be read.
    TTestForm form;
    QByteArray text = SliderDescription("    Min = -20\n");
    text.replace("Max = 100", "Max = -10").replace("Position = 50", "Position = -15");
    try {
        ReadComponent(&form, text, QDir());
        QFAIL("no error");
    } catch (const EReadError &) {
        // The refusal of the range must come through as the EInvalidOperation of the slider
        // itself, not turned into a read error with a line number.
        QFAIL("not a description error");
    } catch (const EInvalidOperation &error) {
        QCOMPARE(error.Message(), QStringLiteral("Property out of range."));
    }
    // The slider is taken away again after this kind of error too.
    QVERIFY(form.findChildren<QWidget *>().isEmpty());
}

void TestDescription::statePicturesReadBack()
{
    TTestForm original;
    ReadComponent(&original, SliderDescription(), QDir());
    auto *slider = original.findChild<TSlideBar *>();
    // Without state pictures nothing of them is written.
    QVERIFY(!WriteComponent(&original).contains("GlyphHot"));
    QVERIFY(!WriteComponent(&original).contains("BGroundCaps"));
    QVERIFY(!WriteComponent(&original).contains("FaceColor"));
    const TBitmap hot = BitmapOf(DistinctPicture(23, 13));
    const TBitmap disabledTrack = BitmapOf(DistinctPicture(40, 9));
    // Alpha of every value, with colours under fully transparent pixels too.
    QImage alpha(23, 13, QImage::Format_ARGB32);
    // y * 23 + x runs from 0 to 298 over the 13 rows of 23 pixels, so the remainder takes each
    // alpha from 0 to 255. Pixel (3, 11) gives 256 and so alpha 0 again, over the colour (33, 209,
    // 197), which would be lost if colours were multiplied by their alpha.
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, qRgba(x * 11, y * 19, 200 - x, (y * 23 + x) % 256));
    const TBitmap disabled = BitmapOf(alpha);
    slider->SetButtonGlyphHot(&hot);
    slider->SetBGroundGlyphDisabled(&disabledTrack);
    slider->SetButtonGlyphDisabled(&disabled);
    // The normal picture gets the same alpha as the disabled one, so both ways of storing a
    // picture are tried with it.
    slider->SetButtonGlyph(&disabled);
    slider->SetBGroundCaps(3);
    slider->SetFaceColor(QColor(10, 20, 30, 40));
    const QByteArray written = WriteComponent(&original);
    // Alpha comes first, then red, green and blue: 40, 10, 20 and 30 are 28, 0a, 14 and 1e in
    // hexadecimal.
    QVERIFY(written.contains("FaceColor = '#280a141e'"));
    QVERIFY(!written.contains("ButtonGlyphDown.Data"));
    QVERIFY(written.contains("BGroundCaps = 3"));
    // After the slider's own properties.
    QVERIFY(written.indexOf("OnChange = Changed") < written.indexOf("ButtonGlyphHot.Data"));
    // The order in the text is fixed and does not follow the order of the calls above, where the
    // disabled button was set after the disabled track.
    QVERIFY(written.indexOf("ButtonGlyphHot.Data") < written.indexOf("BGroundGlyphDisabled.Data"));

    TTestForm copy;
    ReadComponent(&copy, written, QDir());
    auto *read = copy.findChild<TSlideBar *>(QStringLiteral("SlideBar1"));
    QVERIFY(read);
    QCOMPARE(read->GetButtonGlyphHot()->Image(), DistinctPicture(23, 13));
    QCOMPARE(read->GetBGroundGlyphDisabled()->Image(), DistinctPicture(40, 9));
    // Pictures with alpha come back bit for bit.
    QCOMPARE(read->GetButtonGlyphDisabled()->Image().format(), QImage::Format_ARGB32);
    QCOMPARE(read->GetButtonGlyphDisabled()->Image(), alpha);
    QCOMPARE(read->GetButtonGlyph()->Image(), alpha);
    QCOMPARE(read->BGroundCaps(), 3);
    QCOMPARE(read->FaceColor(), QColor(10, 20, 30, 40));
    // A picture that was not written comes back empty, not as a copy of the normal one.
    QVERIFY(read->GetButtonGlyphDown()->Empty());
    QCOMPARE(WriteComponent(&copy), written);
}

void TestDescription::writtenSliderReadsBack()
{
    TTestForm original;
    ReadComponent(&original, SliderDescription(), QDir());
    auto *slider = original.findChild<TSlideBar *>();
    // These three values differ from the defaults; otherwise they would not be written and reading
    // them back would prove nothing.
    slider->SetTabStop(false);
    slider->SetPageSize(5);
    slider->SetMin(10);
    const QByteArray written = WriteComponent(&original);
    QVERIFY(written.contains("TabStop = False"));
    QVERIFY(written.contains("PageSize = 5"));
    QVERIFY(written.contains("Min = 10"));
    QVERIFY(written.contains("ShowHint = True"));
    QVERIFY(!written.contains("Tag ="));
    // Properties are assigned in the order of the text, and a position is held within the range of
    // that moment. Both ends must therefore stand before Position, with Max ahead of Min.
    QVERIFY(written.indexOf("Max =") < written.indexOf("Min ="));
    QVERIFY(written.indexOf("Min =") < written.indexOf("Position ="));
    QVERIFY(written.indexOf("BGroundGlyph.Data") < written.indexOf("Frequency ="));
    // The handler stands last, so that the assignments before it report nothing when the text is
    // read.
    QVERIFY(written.trimmed().endsWith("OnChange = Changed\n  end\nend"));

    TTestForm copy;
    ReadComponent(&copy, written, QDir());
    auto *read = copy.findChild<TSlideBar *>(QStringLiteral("SlideBar1"));
    QVERIFY(read);
    QCOMPARE(read->geometry(), slider->geometry());
    QCOMPARE(read->Min(), 10);
    QCOMPARE(read->Max(), 100);
    QCOMPARE(read->Position(), 50);
    QCOMPARE(read->PageSize(), 5);
    QCOMPARE(read->Hint(), QStringLiteral("SlideBar1"));
    // A new slider has TabStop True: False is stored and comes back.
    QVERIFY(!read->TabStop());
    QCOMPARE(ThumbImage(*read)->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
    QCOMPARE(TrackImage(*read)->Picture()->Graphic()->Image(), DistinctPicture(122, 11));
    read->SetPosition(60);
    // The report arrives at the new form, so the name was bound to the window being read and not
    // to the first one.
    QCOMPARE(copy.Calls, (std::vector<ChangeCall>{{60, read}}));
}

void TestDescription::stringsAndPicturesOfAnySizeReadBack()
{
    TTestForm original;
    ReadComponent(&original, SliderDescription(), QDir());
    auto *slider = original.findChild<TSlideBar *>();
    // Mixes what needs care in a quoted string: control characters, quotes, a # that is plain
    // text, and characters outside ASCII, one of them beyond 16 bits.
    const QString hint = QStringLiteral("two\nlines, a tab\there, 'quotes', #hash, \r\n, \u00e9t\u00e9 \U0001F600");
    slider->SetHint(hint);
    // Two quotes and a line break, so no character of the caption can be written as it stands.
    original.SetCaption(QStringLiteral("''\n"));
    // Pictures far beyond what a regular expression's stack takes.
    const TBitmap thumb = BitmapOfSize(90, 90);
    const TBitmap track = BitmapOfSize(700, 300);
    slider->SetButtonGlyph(&thumb);
    slider->SetBGroundGlyph(&track);
    const QByteArray written = WriteComponent(&original);
    // Line breaks are written as character codes, so every property keeps its line.
    QVERIFY(written.contains("Hint = 'two'#10'lines, a tab'#9'here, ''quotes'', #hash, '#13#10', "));
    QVERIFY(!written.contains('\r'));

    TTestForm copy;
    ReadComponent(&copy, written, QDir());
    auto *read = copy.findChild<TSlideBar *>();
    QCOMPARE(read->Hint(), hint);
    QCOMPARE(copy.Caption(), original.Caption());
    QCOMPARE(ThumbImage(*read)->Picture()->Graphic()->Image(), DistinctPicture(90, 90));
    QCOMPARE(TrackImage(*read)->Picture()->Graphic()->Image(), DistinctPicture(700, 300));
    QCOMPARE(WriteComponent(&copy), written);
}

void TestDescription::unwritableWindowsAreRefused_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("message");
    // The slider is created first and the label second, so the message speaks of a TSlideBar here
    // and of a TLabel in the last row.
    QTest::addRow("a name with a space") << "Slide Bar"
                                         << "Other"
                                         << "TSlideBar cannot be stored: 'Slide Bar' is not a name";
    QTest::addRow("two children of one name") << "Same"
                                              << "Same"
                                              << "Two objects of the window are named Same";
    // Without a name the label could not be listed as an object, so the whole write fails and does
    // not skip it.
    QTest::addRow("a child without a name") << "First"
                                            << ""
                                            << "A TLabel of the window has no name";
}

void TestDescription::unwritableWindowsAreRefused()
{
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(QString, message);
    TTestForm form;
    (new TSlideBar(&form))->setObjectName(firstName);
    (new TLabel(&form))->setObjectName(secondName);
    try {
        // The error is the result wanted; text that could not be read back must not be returned.
        WriteComponent(&form);
        QFAIL("written");
    } catch (const EWriteError &error) {
        QCOMPARE(error.Message(), message);
    }
}

void TestDescription::picturesWithinLimits()
{
    QTemporaryDir folder;
    const QByteArray picture = BitmapOf(DistinctPicture(23, 13)).SaveToData();
    QFile file(QDir(folder.path()).filePath(QStringLiteral("knob.bmp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(picture);
    // Closing writes out the buffered data, so the file has its full length before it is read.
    file.close();
    const QByteArray text = SliderDescription({}, "'knob.bmp'");
    TReadLimits limits;
    // One byte below the real size is the narrowest case that must be refused.
    limits.MaxFileBytes = picture.size() - 1;
    TTestForm form;
    try {
        ReadComponent(&form, text, QDir(folder.path()), limits);
        QFAIL("no error");
    } catch (const EReadError &error) {
        QCOMPARE(error.Message(), QStringLiteral("Line 13: property ButtonGlyph.Data: knob.bmp is larger than %1 bytes")
                                      .arg(picture.size() - 1));
    }
    // The amplification limit is a setting: raised, the huge picture reads.
    const QByteArray amplifying = AmplifyingBitmap(2000);
    // Starts again from the defaults, since the tiny file limit set above should not play a part
    // in the second read.
    limits = TReadLimits();
    // The division rounds down and the 1 makes up for it: 4,000,000 / 464 gives 8620, and 8621 *
    // 464 = 4,000,144 pixels are just enough.
    limits.PixelsPerDataByte = 2000 * 2000 / amplifying.size() + 1;
    // The same form can be used again, because the failed read left no SlideBar1 behind to clash
    // with.
    ReadComponent(&form, SliderDescription({}, "{" + amplifying.toHex() + "}"), QDir(), limits);
    QCOMPARE(ThumbImage(*form.findChild<TSlideBar *>())->Picture()->Width(), 2000);
}

void TestDescription::deepNestingIsRefused()
{
    // 300,000 objects, each inside the one before: refused while parsing,
    // and what was parsed is taken apart without deep recursion.
    constexpr int depth = 300000;
    QByteArray text;
    // A level takes 20 bytes to open and 4 to close, so 30 for each leaves room and the text never
    // has to move while it grows.
    text.reserve(depth * 30);
    for (int i = 0; i < depth; ++i)
        text += "object A: TSlideBar\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    TTestForm form;
    // The same text is tried both ways: through the full read here and through the parser alone
    // below, where the message is compared.
    QVERIFY_THROWS_EXCEPTION(EReadError, ReadComponent(&form, text, QDir()));
    try {
        ParseDescription(text);
    } catch (const EReadError &error) {
        // Each line opens one more level, so the first object too deep stands on the line one past
        // the limit.
        QCOMPARE(error.Message(), QStringLiteral("Line %1: objects nested deeper than %2")
                                      .arg(MaxDescriptionDepth + 1)
                                      .arg(MaxDescriptionDepth));
    }
    // A deep tree built in memory goes as well.
    TStoredObject root;
    // This tree is built by hand because the parser would refuse it. Its 300,000 levels are
    // destroyed when the test returns, and a destructor calling itself once a level could run out
    // of stack there.
    TStoredObject *last = &root;
    for (int i = 0; i < depth; ++i) {
        last->Children.emplace_back();
        // Each list gets a single child, so it never grows again and the pointer to that child
        // stays valid.
        last = &last->Children.back();
    }
}

void TestDescription::numbersAreWholeValues()
{
    // A zero byte inside a number must not end it quietly.
    QByteArray text = SliderDescription();
    // The length is passed because the constructor would otherwise stop at the zero byte: 11
    // characters, the zero and 7 more make 19.
    text.replace("Height = 12", QByteArray("Height = 12\0ignored", 19));
    TTestForm form;
    try {
        ReadComponent(&form, text, QDir());
        QFAIL("no error");
    } catch (const EReadError &error) {
        QVERIFY2(error.Message().startsWith(QStringLiteral("Line 7: property Height: malformed value 12")),
                 qPrintable(error.Message()));
    }
}

void TestDescription::secondWriteEqualsFirst_data()
{
    QTest::addColumn<QByteArray>("text");
    // The plain case; the rows after it are texts whose first read may settle on values other than
    // those stored.
    QTest::addRow("slider") << SliderDescription();
    // A label that sizes itself but was stored with another size and no
    // caption, in a window whose font comes back written.
    QTest::addRow("label stored larger than its text") << QByteArray("object Form: TTestForm\n"
                                                                     "  object Label9: TLabel\n"
                                                                     "    Width = 81\n"
                                                                     "    Height = 13\n"
                                                                     "  end\n"
                                                                     "end\n");
    // Only part of a font stored: the rest stays the window's.
    QTest::addRow("label with a bold font only") << QByteArray("object Form: TTestForm\n"
                                                               "  Color = clMaroon\n"
                                                               "  object Label1: TLabel\n"
                                                               "    Font.Style = [fsBold]\n"
                                                               "  end\n"
                                                               "end\n");
    // A font read and then given up for the window's: the label that sizes
    // itself fits the window's font, not the one it gave up.
    QTest::addRow("label font given up by ParentFont") << QByteArray("object Form: TTestForm\n"
                                                                     "  object Label1: TLabel\n"
                                                                     "    Font.Height = 11\n"
                                                                     "    Font.Name = 'MS Sans Serif'\n"
                                                                     "    Font.Style = []\n"
                                                                     "    ParentFont = True\n"
                                                                     "  end\n"
                                                                     "end\n");
    // A Tab order of -1, the declared default, among sliders in their places.
    QTest::addRow("slider stored at Tab order -1") << QByteArray("object Form: TTestForm\n"
                                                                 "  object SlideBar1: TSlideBar\n"
                                                                 "    TabOrder = 0\n"
                                                                 "  end\n"
                                                                 "  object SlideBar2: TSlideBar\n"
                                                                 "    TabOrder = -1\n"
                                                                 "  end\n"
                                                                 "  object SlideBar3: TSlideBar\n"
                                                                 "    TabOrder = 2\n"
                                                                 "  end\n"
                                                                 "end\n");
}

void TestDescription::secondWriteEqualsFirst()
{
    QFETCH(QByteArray, text);
    TTestForm first;
    ReadComponent(&first, text, QDir());
    const QByteArray written = WriteComponent(&first);
    TTestForm second;
    ReadComponent(&second, written, QDir());
    // The two written texts are compared with each other and not with the row's text. The first
    // read may change a size or leave out a default, but after that nothing may drift.
    QCOMPARE(WriteComponent(&second), written);
}

// What the handler does while the read is still at work. The declaration below lets the value
// travel through the test table, which stores its cells as QVariant.
enum class Hostility { DeleteSlider, DeleteWindow, ThrowInteger };
Q_DECLARE_METATYPE(Hostility)

void TestDescription::handlerDuringReadStopsIt_data()
{
    QTest::addColumn<Hostility>("hostility");
    QTest::addColumn<QString>("message");
    QTest::addRow("handler deletes the slider")
        << Hostility::DeleteSlider << "Line 9: property Max: the object was destroyed while it was read";
    QTest::addRow("handler deletes the window")
        << Hostility::DeleteWindow << "Line 9: property Max: the window was destroyed while it was read";
    QTest::addRow("handler throws an integer")
        << Hostility::ThrowInteger << "Line 9: property Max: an event handler raised an error that is not an exception";
}

void TestDescription::handlerDuringReadStopsIt()
{
    QFETCH(Hostility, hostility);
    QFETCH(QString, message);
    // The handler is bound ahead of the range, so that setting the range
    // already reports to it, in the middle of the read.
    const QByteArray text = "object Form: THostileForm\n"
                            "  Caption = 'Hostile'\n"
                            "  object SlideBar1: TSlideBar\n"
                            "    Left = 32\n"
                            "    Top = 8\n"
                            "    Width = 80\n"
                            "    Height = 12\n"
                            "    OnChange = Hostile\n"
                            "    Max = 100\n"
                            "    Position = 50\n"
                            "    PageSize = 5\n"
                            "  end\n"
                            "end\n";
    // Created with new because one of the actions deletes the window, which a local object would
    // not survive.
    auto *form = new THostileForm;
    // Becomes null by itself when the window is destroyed, so the test can tell afterwards whether
    // it may touch it.
    const QPointer<THostileForm> alive(form);
    const WindowState before(*form);
    form->Action = [hostility](THostileForm *window, QObject *sender) {
        switch (hostility) {
        // Deletes the slider in the middle of its own report, while the read is still assigning
        // one of its properties.
        case Hostility::DeleteSlider: delete sender; break;
        case Hostility::DeleteWindow: delete window; break;
        case Hostility::ThrowInteger: throw 42;
        }
    };
    try {
        ReadComponent(form, text, QDir());
        QFAIL("read");
    } catch (const EReadError &error) {
        QCOMPARE(error.Message(), message);
    }
    // The window may be gone only if the handler deleted it; in the other two cases the failed
    // read must leave it alive and unchanged.
    QCOMPARE(alive.isNull(), hostility == Hostility::DeleteWindow);
    if (alive) {
        QVERIFY(WindowState(*form) == before);
        QVERIFY(form->findChildren<TSlideBar *>().isEmpty());
    }
    // Does nothing when the window is already gone, as deleting a null pointer is allowed.
    delete alive.data();
}

void TestDescription::nameOfExistingChildIsRefused()
{
    TTestForm form;
    ReadComponent(&form, SliderDescription(), QDir());
    // Taken after the first read, so it includes the slider that must survive the second one.
    const WindowState before(form);
    try {
        ReadComponent(&form, SliderDescription(), QDir());
        QFAIL("read");
    } catch (const EReadError &error) {
        QCOMPARE(error.Message(), QStringLiteral("Line 3: the window already has an object named SlideBar1"));
    }
    QVERIFY(WindowState(form) == before);
    // Exactly one slider means that the old one was not replaced and no second one stayed behind.
    QCOMPARE(form.findChildren<TSlideBar *>().size(), 1);
    // The window as read can still be written.
    QVERIFY(WriteComponent(&form).contains("object SlideBar1: TSlideBar"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file must follow the
// classes, because their Q_OBJECT code is compiled as part of this source.
QTEST_MAIN(TestDescription)
#include "tst_description.moc"
