// What a picture or a description from outside can make the library do: read
// nothing beyond itself, stay inside its folder, and cost memory in
// proportion to what is shown, not to the sizes it names.

#include "PeakMemory.h"
#include "TestPictures.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "FolderFile.h"
#include "Form.h"
#include "FormReader.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"
#include "SkinSlider.h"
#include "SliderSkin.h"
#include "SvgPicture.h"
#include "SvgReferences.h"

#include <QBuffer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Tessamar;

// Builds pictures, SVG texts, descriptions and folders, hands them to the sliders by different
// roads, and checks the error text, the state kept, the pixels shown and the memory of the
// process. The roads report a refusal differently: the TSlideBar SVG setters throw
// EInvalidGraphic, Qt properties add to ReportedErrors, and ReadComponent throws EReadError.
// Memory tests reset the peak just before the step they measure, because it covers the whole
// process. The tests rely on initTestCase, which registers the classes and makes the outside
// picture and pipe that the refusal rows name. This form class is the root that the descriptions
// name.
class TUntrustedForm : public TForm
{
    Q_OBJECT
};

namespace {
constexpr qint64 MiB = 1024 * 1024;
// What AddressSanitizer holds on to of memory already freed (its
// quarantine, 256 MiB by default), which the process's peak counts too.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 SanitizerQuarantine = 256 * MiB;
#else
// Without the sanitizer nothing is added, so PeakLimit is 512 MiB; with it the limit is 768 MiB.
constexpr qint64 SanitizerQuarantine = 0;
#endif
// What any single call may take the whole process to.
constexpr qint64 PeakLimit = 512 * MiB + SanitizerQuarantine;
// A colour that only the picture outside the folder has.
const QColor OutsideColour(0x13, 0x57, 0x9B);

// Writes binary data as a description holds it: the bytes 0A FF become {0AFF}, on a single line
// whatever their number, which keeps the line numbers in error messages predictable.
QByteArray Hex(const QByteArray &bytes)
{
    return "{" + bytes.toHex().toUpper() + "}";
}

// The prologue goes in front of the root element, where a DOCTYPE has to stand. The viewBox equals
// the size, so an element of 20 x 10 inside covers the whole picture.
QByteArray Svg(const QByteArray &inside, const QByteArray &prologue = {})
{
    return prologue
           + "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
             "viewBox='0 0 20 10' width='20' height='10'>"
           + inside + "</svg>";
}

// The buffer writes straight into the returned array. A format Qt has no writer for leaves that
// array empty, which is why the GIF row further down brings ready-made bytes.
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray Png(const QImage &image)
{
    return Encoded(image, "PNG");
}

// An image element that covers the picture with what a data: URI carries.
QByteArray ImageOfData(const QByteArray &type, const QByteArray &bytes)
{
    return "<image width='20' height='10' xlink:href='data:" + type + ";base64," + bytes.toBase64() + "'/>";
}

// The CRC-32 that a gzip trailer holds, worked out bit by bit without a table: it starts from all
// ones and is inverted at the end.
quint32 Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a byte from 0x80 up could be sign-extended and would also flip the
        // upper 24 bits.
        crc ^= static_cast<quint8>(byte);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// qCompress yields a four-byte length followed by a zlib stream. Gzip wraps the same deflate data
// in another header and trailer, so that data is cut out and wrapped anew.
QByteArray Gzipped(const QByteArray &bytes)
{
    // A gzip member: Qt SVG reads compressed SVG in this form.
    QByteArray deflated = qCompress(bytes);
    // Six bytes go at the front, four of length and two of zlib header, and four of checksum at
    // the end. Of a 100-byte result the 90 bytes from index 6 to 95 remain.
    deflated = deflated.mid(6, deflated.size() - 10); // the zlib header and checksum off
    // The length is passed because the header contains zero bytes, and a plain C string would end
    // at the first of them.
    QByteArray member("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    member += deflated;
    // The trailer is the checksum and then the uncompressed length, each with its low byte first:
    // 0x12345678 is written as 78 56 34 12.
    for (const quint32 word : {Crc32(bytes), quint32(bytes.size())}) {
        for (int i = 0; i < 4; ++i)
            member += char((word >> (8 * i)) & 0xFF);
    }
    return member;
}

// Tells whether a file was opened since it began watching it.
struct OpenWatch {
    // Owned by this object and closed by the destructor. It stays negative when inotify cannot
    // start, so a test has to check it before relying on Opened.
    int Handle = -1;
    explicit OpenWatch(const QString &path)
    {
        Handle = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (Handle >= 0)
            ::inotify_add_watch(Handle, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch()
    {
        if (Handle >= 0)
            ::close(Handle);
    }
    // The handle does not block, so with no event waiting the read returns -1 at once and the
    // answer is false. Events that were read are gone: a second call tells only of those still
    // unread.
    bool Opened() const
    {
        char events[4096];
        return ::read(Handle, events, sizeof events) > 0;
    }
};

// A window with one slider over 0..100 at 50, shown.
struct Fixture {
    QWidget Form;
    // The form owns the slider as its child and deletes it. Form has to be declared before Slider,
    // since the slider is created with its address.
    TSlideBar *Slider = new TSlideBar(&Form);
    Fixture()
    {
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        const TBitmap thumb = BitmapOfSize(23, 13);
        const TBitmap track = BitmapOfSize(122, 11);
        Slider->SetButtonGlyph(&thumb);
        Slider->SetBGroundGlyph(&track);
        Form.resize(120, 40);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
    // Looks for an exact match in a rendering of the whole form, and one pixel is enough. Colours
    // blended at an edge do not count, so callers search for plain, opaque colours.
    bool ShowsColour(const QColor &colour)
    {
        const QImage shot = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }
};

QByteArray SliderDescription(const QByteArray &properties)
{
    return "object Form: TUntrustedForm\n"
           "  Caption = 'Untrusted'\n"
           "  object SlideBar1: TSlideBar\n"
           "    Left = 0\n"
           "    Top = 0\n"
           + properties
           + "  end\n"
             "end\n";
}
} // namespace

class TestUntrusted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void externalSvgReferencesAreRefused_data();
    void externalSvgReferencesAreRefused();
    void rasterDataUrisAreTaken_data();
    void rasterDataUrisAreTaken();
    void selfContainedSvgIsDrawn();
    void carriedPicturesCountAgainstTheLimit();
    void skinPicturesStayWithinTheBudget_data();
    void skinPicturesStayWithinTheBudget();
    void hugeSkinSliderPaintsOnlyWhatIsExposed_data();
    void hugeSkinSliderPaintsOnlyWhatIsExposed();
    void bubbleKeepsLittleOfLongTexts();
    void svgSizeIsBounded_data();
    void svgSizeIsBounded();
    void hugeSliderPaintsOnlyWhatIsExposed_data();
    void hugeSliderPaintsOnlyWhatIsExposed();
    void pixmapsHaveAPixelLimit();
    void alphaTurnHoldsPictureAndOneCopy();
    void swappedFolderCannotLeadOutside();

private:
    // Removed together with its contents when the test object goes.
    QTemporaryDir FOutside;
    // Both the file that the refused pictures name and the one OpenWatch observes.
    QString FOutsidePicture;
    // Nothing here writes to this pipe. Opening it for plain reading would wait for a writer, so
    // code that followed the reference would hang the test.
    QString FPipe;
};

// Qt Test runs this once before the other tests and their data functions, so the rows can already
// use the paths set here.
void TestUntrusted::initTestCase()
{
    RegisterStandardClasses();
    RegisterSlideBarClass();
    // Stops at once where the peak cannot be reset, because the later memory checks would then
    // count what earlier tests used.
    QVERIFY(PeakMemory::Reset());
    QImage outside(20, 10, QImage::Format_RGB32);
    outside.fill(OutsideColour);
    FOutsidePicture = QDir(FOutside.path()).filePath(QStringLiteral("outside.png"));
    QVERIFY(outside.save(FOutsidePicture));
    FPipe = QDir(FOutside.path()).filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(FPipe).constData(), 0600), 0);
}

void TestUntrusted::externalSvgReferencesAreRefused_data()
{
    QTest::addColumn<QByteArray>("svg");
    const QByteArray path = FOutsidePicture.toUtf8();
    // Makes the element fill the picture, so that the outside colour would show plainly if the
    // file were drawn.
    const QByteArray cover = "width='20' height='10'";
    QTest::addRow("image xlink:href to a file") << Svg("<image xlink:href='" + path + "' " + cover + "/>");
    QTest::addRow("image href to a file") << Svg("<image href='" + path + "' " + cover + "/>");
    QTest::addRow("image by a relative name") << Svg("<image xlink:href='outside.png' " + cover + "/>");
    QTest::addRow("image by a file URL") << Svg("<image xlink:href='file://" + path + "' " + cover + "/>");
    QTest::addRow("image from a named pipe") << Svg("<image xlink:href='" + FPipe.toUtf8() + "' " + cover + "/>");
    QTest::addRow("use of another document") << Svg("<use xlink:href='other.svg#knob'/>");
    QTest::addRow("url() in a style attribute") << Svg("<rect style='fill:url(" + path + ")' " + cover + "/>");
    QTest::addRow("url() in a fill") << Svg("<rect fill='url(\"file:" + path + "\")' " + cover + "/>");
    QTest::addRow("url() in a style sheet")
        << Svg("<style>rect { fill: url('" + path + "') }</style><rect " + cover + "/>");
    QTest::addRow("style sheet import") << Svg("<style>@import 'theme.css';</style><rect " + cover + "/>");
    QTest::addRow("style-sheet instruction") << Svg("<rect " + cover + "/>", "<?xml-stylesheet href='theme.css'?>");
    // The attribute itself holds only &where;, and the path appears once the entity is expanded. A
    // search of the raw attribute for a file name would not find it.
    QTest::addRow("file named through an entity")
        << Svg("<image xlink:href='&where;' " + cover + "/>", "<!DOCTYPE svg [<!ENTITY where '" + path + "'>]>");
    // The length is given because the fourth byte is zero. The bytes begin like gzip but hold
    // neither a valid stream nor XML; what cannot be checked has to be refused as well.
    QTest::addRow("no XML to check") << QByteArray("\x1f\x8b\x08\x00 compressed", 15);
    // What a data: URI carries is read by Qt as a picture of its own, and an
    // SVG picture inside one may name files again.
    const QByteArray nested = Svg("<image xlink:href='" + path + "' " + cover + "/>");
    QTest::addRow("data: SVG that names a file") << Svg(ImageOfData("image/svg+xml", nested));
    // The file name sits inside a picture inside a picture, so a check that looks only one level
    // down would miss it.
    QTest::addRow("data: SVG two deep") << Svg(ImageOfData("image/svg+xml", Svg(ImageOfData("image/svg+xml", nested))));
    // The label says PNG while the bytes are SVG, so the decision has to rest on the content.
    QTest::addRow("data: PNG label on SVG") << Svg(ImageOfData("image/png", nested));
    QTest::addRow("data: compressed SVG") << Svg(ImageOfData("image/svg+xml", Gzipped(nested)));
    QTest::addRow("data: JPEG signature before SVG") << Svg(ImageOfData("image/jpeg", "\xff\xd8\xff" + nested));
    // The text decodes to <svg/>, which names no file at all: here it is the encoding that is
    // refused.
    QTest::addRow("data: not base64") << Svg("<image " + cover + " xlink:href='data:image/svg+xml,%3Csvg/%3E'/>");
    // Qt SVG takes only a reference that starts with "data" as data: DATA:
    // is a file name to it.
    QTest::addRow("DATA: is a file name") << Svg("<image " + cover + " xlink:href='DATA:image/png;base64,"
                                                 + Png(QImage(2, 2, QImage::Format_RGB32)).toBase64() + "'/>");
}

void TestUntrusted::externalSvgReferencesAreRefused()
{
    QFETCH(QByteArray, svg);
    // Started before the SVG is handed to anything, so that an opening on any of the roads below
    // is recorded.
    const OpenWatch watch(FOutsidePicture);
    QVERIFY(watch.Handle >= 0);
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    // Kept to show that a refused picture leaves the earlier thumb in place.
    const QImage thumb = slider->GetButtonGlyph()->Image();
    try {
        slider->SetButtonGlyphSvg(svg);
        QFAIL("the SVG picture was taken");
    } catch (const EInvalidGraphic &error) {
        QVERIFY2(error.Message().contains(QLatin1String("outside itself")), qPrintable(error.Message()));
    }
    QCOMPARE(slider->GetButtonGlyph()->Image(), thumb);
    QVERIFY(slider->ButtonGlyphSvg().isEmpty());

    ReportedErrors errors;
    // No exception comes out of a Qt property. The refusal arrives in errors, exactly once, and
    // the stored SVG stays empty.
    slider->setProperty("bGroundGlyphSvg", svg);
    QCOMPARE(errors.Messages.size(), 1);
    QVERIFY(slider->BGroundGlyphSvg().isEmpty());

    TUntrustedForm form;
    try {
        ReadComponent(
            &form, SliderDescription("    Width = 80\n    Height = 12\n    BGroundGlyphSvg.Data = " + Hex(svg) + "\n"),
            QDir(FOutside.path()));
        QFAIL("the description was read");
    } catch (const EReadError &error) {
        QVERIFY2(error.Message().startsWith(QLatin1String("Line 8: property BGroundGlyphSvg.Data: ")),
                 qPrintable(error.Message()));
    }
    // The slider had already been begun when its third property failed; it must not stay behind on
    // the form.
    QVERIFY(form.findChildren<TSlideBar *>().isEmpty());
    // The Qt face and skin folders refuse it the same way.
    SkinSlider skinned;
    skinned.setHandleSvg(svg);
    skinned.setProperty("grooveSvg", svg);
    // SkinSlider does not throw from the setter or the property; a refusal shows in the SVG
    // staying empty.
    QVERIFY(skinned.handleSvg().isEmpty() && skinned.grooveSvg().isEmpty());
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("handle.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size());
    file.close();
    QString error;
    // The folder's only picture is the refused one, so the skin comes back empty and the reason is
    // in error.
    QVERIFY(SliderSkin::fromFolder(folder.path(), &error).isEmpty());
    QVERIFY2(error.contains(QLatin1String("outside itself")), qPrintable(error));
    // Nothing of the picture outside shows, nor is written; it was never opened.
    QVERIFY(!fixture.ShowsColour(OutsideColour));
    // 9B5713 is OutsideColour in the order blue, green, red, as a bitmap stores its pixels.
    QVERIFY(!slider->GetButtonGlyph()->SaveToData().contains(QByteArray::fromHex("9B5713")));
    // Asked last, after the setter, the property, the description, the Qt slider and the skin
    // folder have each had the SVG.
    QVERIFY(!watch.Opened());
}

void TestUntrusted::rasterDataUrisAreTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour"); // invalid where the format is lossy
    QImage picture(7, 5, QImage::Format_RGB32);
    const QColor red(0xF0, 0x10, 0x20);
    picture.fill(red);
    QTest::addRow("PNG") << Encoded(picture, "PNG") << QByteArray("image/png") << picture.size() << red;
    QTest::addRow("JPEG") << Encoded(picture, "JPEG") << QByteArray("image/jpeg") << picture.size() << QColor();
    QTest::addRow("BMP") << Encoded(picture, "BMP") << QByteArray("image/bmp") << picture.size() << red;
    // Qt writes no GIF: one red pixel, as GIF files hold it.
    QTest::addRow("GIF") << QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=")
                         << QByteArray("image/gif") << QSize(1, 1) << QColor(Qt::red);
    // The label is wrong but the bytes are a real PNG, so it is taken: a false label alone is no
    // ground for refusal.
    QTest::addRow("PNG with a wrong label")
        << Encoded(picture, "PNG") << QByteArray("image/jpeg") << picture.size() << red;
}

void TestUntrusted::rasterDataUrisAreTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, type);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    // Two images of it: each is decoded, each counts.
    const TSvgContents contents = InspectSvg(Svg(ImageOfData(type, bytes) + ImageOfData(type, bytes)));
    QCOMPARE(contents.External, QString());
    // Two images of 7 x 5 count as 70 pixels, though their bytes are the same; the single-pixel
    // GIF counts as 2. Widening the first factor makes the product 64-bit.
    QCOMPARE(contents.EmbeddedPixels, 2 * qint64{size.width()} * size.height());
    Fixture fixture;
    fixture.Slider->SetButtonGlyphSvg(Svg(ImageOfData(type, bytes)));
    // The image is stretched over the whole 20 x 10 picture, so even the single GIF pixel shows as
    // a plain area. JPEG has no valid colour in its row and is tested for acceptance only.
    QVERIFY(!colour.isValid() || fixture.ShowsColour(colour));
}

void TestUntrusted::selfContainedSvgIsDrawn()
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(QColor(0xF0, 0x10, 0x20));
    // The references here are to ids in the same document or to data it carries, the kinds that
    // must still work. The gradient has one stop, so it paints a flat colour that can be compared
    // exactly.
    const QByteArray svg =
        Svg("<defs><rect id='half' width='10' height='10' fill='#10F020'/>"
            "<linearGradient id='shade'><stop offset='0' stop-color='#2010F0'/></linearGradient></defs>"
            "<rect width='20' height='10' fill='url(#shade)'/>"
            "<use xlink:href='#half'/>"
            "<image x='12' y='2' width='6' height='6' xlink:href='data:image/png;base64,"
            + Png(red).toBase64() + "'/>");
    Fixture fixture;
    fixture.Slider->SetButtonGlyphSvg(svg);
    QCOMPARE(fixture.Slider->ButtonGlyphSvg(), svg);
    const QImage shot = fixture.Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect thumb(ThumbImage(*fixture.Slider)->mapTo(&fixture.Form, QPoint(0, 0)),
                      ThumbImage(*fixture.Slider)->size());
    // The thumb is 24 x 12: each part lands well inside its own area.
    QCOMPARE(shot.pixelColor(thumb.topLeft() + QPoint(3, 6)), QColor(0x10, 0xF0, 0x20));
    // 24 * 6 / 10 is 14, about 12 in the picture's units: right of the green half, which ends at
    // 10. Row 1 lies above the image, which starts at 2, so the gradient shows.
    QCOMPARE(shot.pixelColor(thumb.topLeft() + QPoint(thumb.width() * 6 / 10, 1)), QColor(0x20, 0x10, 0xF0));
    // 24 * 15 / 20 is 18, or 15 in the picture's units, the middle of the image that reaches from
    // 12 to 18.
    QCOMPARE(shot.pixelColor(thumb.topLeft() + QPoint(thumb.width() * 15 / 20, 6)), QColor(0xF0, 0x10, 0x20));
}

enum class Road { Setter, Property, Description };
// Lets a QVariant carry the enum, which a test data column needs, so it has to come before the
// data function.
Q_DECLARE_METATYPE(Road)

void TestUntrusted::svgSizeIsBounded_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("taken");
    // 120 bytes that name a picture of a gigabyte.
    QTest::addRow("16384 square, setter") << Road::Setter << 16384 << false;
    QTest::addRow("16384 square, Qt property") << Road::Property << 16384 << false;
    QTest::addRow("16384 square, description") << Road::Description << 16384 << false;
    // Within what a program may set, beyond what a description may name.
    QTest::addRow("3000 square, setter") << Road::Setter << 3000 << true;
    // 9,000,000 pixels, which the setter takes. The 4,194,304 of the next row are still accepted
    // from a description, so its limit lies between the two.
    QTest::addRow("3000 square, description") << Road::Description << 3000 << false;
    QTest::addRow("2048 square, description") << Road::Description << 2048 << true;
}

void TestUntrusted::svgSizeIsBounded()
{
    QFETCH(Road, road);
    QFETCH(int, side);
    QFETCH(bool, taken);
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %1'>"
                                          "<rect width='%1' height='%1' fill='#0000ff'/></svg>")
                               .arg(side)
                               .toUtf8();
    // From here to the end of the test everything counts, including turning, showing and writing
    // the slider.
    QVERIFY(PeakMemory::Reset());
    QString error;
    TUntrustedForm form;
    TSlideBar *slider = nullptr;
    ReportedErrors reported;
    if (road == Road::Description) {
        try {
            ReadComponent(&form,
                          SliderDescription("    Width = 80\n    Height = 12\n    ButtonGlyphSvg.Data = " + Hex(svg)
                                            + "\n    BGroundGlyphSvg.Data = " + Hex(svg) + "\n"),
                          QDir());
            slider = form.findChild<TSlideBar *>();
        } catch (const EReadError &refused) {
            error = refused.Message();
        }
    } else {
        slider = new TSlideBar(&form);
        slider->setObjectName(QStringLiteral("SlideBar1"));
        slider->SetBounds(0, 0, 80, 12);
        try {
            if (road == Road::Setter) {
                slider->SetButtonGlyphSvg(svg);
                slider->SetBGroundGlyphSvg(svg);
            } else {
                slider->setProperty("buttonGlyphSvg", svg);
                slider->setProperty("bGroundGlyphSvg", svg);
                // value(0) gives an empty string when nothing was reported, which then reads as
                // taken, just as on the other roads.
                error = reported.Messages.value(0);
            }
        } catch (const EInvalidGraphic &refused) {
            error = refused.Message();
        }
    }
    QCOMPARE(error.isEmpty(), taken);
    if (!taken)
        QVERIFY2(error.contains(QLatin1String("too large")), qPrintable(error));
    // After a refused description there is no slider, and only the error and the peak are left to
    // check. The other roads keep theirs, so it is also shown after a refusal.
    if (slider) {
        QCOMPARE(slider->ButtonGlyphSvg().isEmpty(), !taken);
        // Turning, showing, grabbing and writing may each need the picture again, so they are done
        // before the peak is read. What grab and WriteComponent return is not needed.
        slider->SetOrientation(trVertical);
        form.resize(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.grab();
        WriteComponent(&form);
    }
    QVERIFY2(PeakMemory::Peak() < PeakLimit, qPrintable(QString::number(PeakMemory::Peak() / MiB)));
}

void TestUntrusted::carriedPicturesCountAgainstTheLimit()
{
    // 40 KB of SVG that carries a picture of 25 million pixels (100 MB decoded).
    QImage carried(5000, 5000, QImage::Format_RGB32);
    carried.fill(Qt::blue);
    // The outer picture is only 20 x 10, so its own size says nothing of the cost; the pixels of
    // the carried PNG have to be counted.
    const QByteArray svg = Svg(ImageOfData("image/png", Png(carried)));
    // Frees the 100 MB of the source image before the peak is reset, so that the test does not
    // measure its own preparation.
    carried = QImage();
    QVERIFY(PeakMemory::Reset());
    Fixture fixture;
    try {
        fixture.Slider->SetButtonGlyphSvg(svg);
        QFAIL("the SVG picture was taken");
    } catch (const EInvalidGraphic &error) {
        QVERIFY2(error.Message().contains(QLatin1String("too large")), qPrintable(error.Message()));
    }
    SkinSlider skinned;
    skinned.setHandleSvg(svg);
    QVERIFY(skinned.handleSvg().isEmpty());
    QVERIFY2(PeakMemory::Peak() < PeakLimit, qPrintable(QString::number(PeakMemory::Peak() / MiB)));
}

void TestUntrusted::skinPicturesStayWithinTheBudget_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("taken");
    // Each a 16-bit PNG of 2048 x 2048 pixels: 32 MiB as Qt decodes it, 16
    // MiB at 32 bits.
    QTest::addRow("one") << 1 << true;
    // Eight pictures of 16 MiB make exactly 128 MiB, the budget named in the error text, so a full
    // budget is still allowed. Sixteen would need 256 MiB.
    QTest::addRow("eight") << 8 << true;
    QTest::addRow("sixteen") << 16 << false;
}

void TestUntrusted::skinPicturesStayWithinTheBudget()
{
    QFETCH(int, files);
    QFETCH(bool, taken);
    // Encoded once and shared by the rows. A single colour compresses to less than 1 MiB, although
    // the picture takes 32 MiB when decoded.
    static const QByteArray deep = [] {
        QImage picture(2048, 2048, QImage::Format_RGBA64);
        picture.fill(QColor(0x20, 0x40, 0x60, 0x80));
        return Png(picture);
    }();
    QVERIFY(deep.size() < 1 * MiB);
    static const char *const names[] = {"handle",       "handle-hover", "handle-pressed",  "handle-disabled",
                                        "handle-focus", "groove",       "groove-disabled", "bubble"};
    QTemporaryDir folder;
    for (int i = 0; i < files; ++i) {
        // The first eight files take the plain names and the next eight the same names with
        // -vertical: number 9 is handle-hover-vertical.
        const QString name = QLatin1String(names[i % 8]) + (i >= 8 ? QStringLiteral("-vertical") : QString());
        QFile file(QDir(folder.path()).filePath(name + QStringLiteral(".png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(deep) == deep.size());
    }
    QVERIFY(PeakMemory::Reset());
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    QVERIFY2(PeakMemory::Peak() < PeakLimit, qPrintable(QString::number(PeakMemory::Peak() / MiB)));
    QCOMPARE(error.isEmpty(), taken);
    if (!taken) {
        QVERIFY2(error.contains(QLatin1String("memory budget of 128 MiB")), qPrintable(error));
        // Going over the budget refuses the skin as a whole; the pictures that would have fitted
        // are not kept.
        QVERIFY(skin.isEmpty());
        return;
    }
    const QImage handle = skin.picture(SliderSkin::Handle);
    QVERIFY(handle.depth() <= 32);
    // The reduction to 32 bits must keep the transparency, so the comparison includes the alpha of
    // 0x80.
    QCOMPARE(handle.pixelColor(5, 5).rgba(), QColor(0x20, 0x40, 0x60, 0x80).rgba());
    QCOMPARE(skin.heldBytes(), qint64{files} * 2048 * 2048 * 4);
    // A program's own deep picture is held at 32 bits too, where the budget has room.
    SliderSkin built = skin;
    QImage programs(1024, 1024, QImage::Format_RGBA64);
    programs.fill(Qt::green);
    // The extra picture needs 4 MiB. With one file 16 + 4 fits into 128; with eight files 128 + 4
    // does not.
    const bool room = skin.heldBytes() + 1024 * 1024 * 4 <= SliderSkin::MemoryBudgetBytes;
    QCOMPARE(built.setPicture(SliderSkin::Groove, SliderSkin::Focused, programs), room);
    // A refused picture leaves its place empty, and a null image has depth 0.
    QCOMPARE(built.picture(SliderSkin::Groove, SliderSkin::Focused).depth(), room ? 32 : 0);
    // The addition went to the copy, so skin still gives the amount held before.
    QCOMPARE(built.heldBytes(), skin.heldBytes() + (room ? 1024 * 1024 * 4 : 0));
}

void TestUntrusted::hugeSkinSliderPaintsOnlyWhatIsExposed_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("caps");
    QTest::addRow("picture") << false << 0;
    QTest::addRow("picture with caps") << false << 3;
    QTest::addRow("SVG") << true << 0;
}

void TestUntrusted::hugeSkinSliderPaintsOnlyWhatIsExposed()
{
    QFETCH(bool, svg);
    QFETCH(int, caps);
    const QColor groove(0x30, 0x60, 0x90);
    QScrollArea area;
    auto *slider = new SkinSlider(Qt::Horizontal);
    QImage picture(122, 11, QImage::Format_RGB32);
    picture.fill(groove);
    if (svg)
        slider->setGrooveSvg(Svg("<rect width='20' height='10' fill='#306090'/>"));
    else
        slider->setGroovePixmap(QPixmap::fromImage(picture));
    slider->setGrooveCaps(caps);
    slider->setHandlePixmap(QPixmap::fromImage(DistinctPicture(23, 13)));
    slider->setRange(0, 100);
    slider->setValue(100);
    // The widest a widget can be.
    slider->resize(QWIDGETSIZE_MAX, 13);
    // The scroll area takes ownership and, as it does not resize its widget by default, leaves the
    // slider at its huge width.
    area.setWidget(slider);
    area.resize(400, 60);
    QVERIFY(PeakMemory::Reset());
    // Taken with the slider built but not yet shown, so the difference below is what painting
    // leaves behind.
    const qint64 before = PeakMemory::Resident();
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QImage shot = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Goes to the far end, where the handle stands at value 100, and paints there too, so both
    // ends of the slider count in the peak.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.viewport()->grab();
    QVERIFY2(PeakMemory::Peak() < PeakLimit, qPrintable(QString::number(PeakMemory::Peak() / MiB)));
    // What it keeps after painting is in proportion to what was shown.
    QVERIFY2(PeakMemory::Resident() - before < 64 * MiB,
             qPrintable(QString::number((PeakMemory::Resident() - before) / MiB)));
    // The picture was taken before scrolling, when the slider's origin was that of the viewport.
    // That is why the groove's own coordinates can be used in it directly.
    const QRect shown = slider->grooveRect().intersected(QRect(QPoint(0, 0), area.viewport()->size()));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shot.pixelColor(shown.center()), groove);
}

void TestUntrusted::bubbleKeepsLittleOfLongTexts()
{
    SkinSlider slider(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setValueBubble(true);
    const QString filler(2000, QLatin1Char('W'));
    // Each value gives another text of more than 2000 characters, so nothing kept for one value
    // can serve the next.
    slider.setBubbleTextFunction([&](int value) { return QString::number(value) + filler; });
    slider.resize(220, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setFocus();
    QVERIFY(PeakMemory::Reset());
    const qint64 before = PeakMemory::Resident();
    // 188 single steps from 0 ask for that many different texts, and the value checked afterwards
    // proves that each key press arrived.
    for (int value = 0; value < 188; ++value)
        QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 188);
    // 64 MiB over 188 texts leaves about a third of a MiB for each, so keeping a large rendering
    // of every one would fail here.
    QVERIFY2(PeakMemory::Peak() - before < 64 * MiB, qPrintable(QString::number((PeakMemory::Peak() - before) / MiB)));
}

void TestUntrusted::hugeSliderPaintsOnlyWhatIsExposed_data()
{
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<int>("caps");
    QTest::addRow("bitmap") << "BGroundGlyph.Data = " + Hex(BitmapOfSize(122, 11).SaveToData()) << 0;
    QTest::addRow("bitmap with caps") << "BGroundGlyph.Data = " + Hex(BitmapOfSize(122, 11).SaveToData()) << 3;
    QTest::addRow("SVG") << "BGroundGlyphSvg.Data = " + Hex(Svg("<rect width='20' height='10' fill='#102030'/>")) << 0;
}

void TestUntrusted::hugeSliderPaintsOnlyWhatIsExposed()
{
    QFETCH(QByteArray, track);
    QFETCH(int, caps);
    // The widest a widget can be, as a 0.5 KB description names it.
    const QByteArray text =
        SliderDescription("    Width = 16777215\n    Height = 11\n    Max = 100\n    Position = 100\n"
                          "    ButtonGlyph.Data = "
                          + Hex(BitmapOfSize(23, 13).SaveToData()) + "\n    " + track
                          + "\n    BGroundCaps = " + QByteArray::number(caps) + "\n");
    QVERIFY(PeakMemory::Reset());
    TUntrustedForm form;
    ReadComponent(&form, text, QDir());
    form.resize(200, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The width has to be written back as it was read: saving memory by quietly narrowing the
    // slider would not pass.
    QVERIFY(WriteComponent(&form).contains("Width = 16777215"));
    const QPoint origin = TrackImage(*form.findChild<TSlideBar *>())->mapTo(&form, QPoint(0, 0));
    QVERIFY2(PeakMemory::Peak() < PeakLimit, qPrintable(QString::number(PeakMemory::Peak() / MiB)));
    // The dot matters: BGroundGlyphSvg.Data does not begin with BGroundGlyph. and so leaves here,
    // as the pixels below are those of the bitmap.
    if (!track.startsWith("BGroundGlyph."))
        return;
    // The thumb stands at the far end: every column in sight is the track's
    // first (after the cap) stretched over millions of pixels.
    const QImage picture = DistinctPicture(122, 11);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 200 - origin.x(); ++x) {
            // With 3 caps the columns 0, 1 and 2 appear as they are, and from x = 3 on column 3
            // shows. Each middle column is stretched over more than 100,000 pixels, so the 200 in
            // sight never reach the next one.
            const int column = x < caps ? x : caps;
            QCOMPARE(shot.pixelColor(origin + QPoint(x, y)), picture.pixelColor(column, y));
        }
    }
}

void TestUntrusted::pixmapsHaveAPixelLimit()
{
    Fixture fixture;
    TSlideBar *slider = fixture.Slider;
    const QImage thumb = slider->GetButtonGlyph()->Image();
    // 30 KB as a PNG, well within what Qt's own reader takes.
    QImage huge(5600, 5600, QImage::Format_ARGB32);
    huge.fill(Qt::transparent);
    // At this ratio the picture measures 2800 x 2800 in logical units, which is below the limit.
    // The 5600 x 5600 in the message shows that real pixels are counted.
    huge.setDevicePixelRatio(2);
    ReportedErrors errors;
    // This setter reports the refusal instead of throwing, so the test goes on to the property and
    // expects one message from each.
    slider->setButtonGlyph(QPixmap::fromImage(huge));
    slider->setProperty("bGroundGlyph", QPixmap::fromImage(huge));
    QCOMPARE(errors.Messages,
             QStringList(2, QStringLiteral("The picture is too large (5600 x 5600 pixels, at most 16777216)")));
    QCOMPARE(slider->GetButtonGlyph()->Image(), thumb);
    QCOMPARE(slider->GetBGroundGlyph()->Image(), DistinctPicture(122, 11));
}

void TestUntrusted::alphaTurnHoldsPictureAndOneCopy()
{
    // A large @2x picture with transparency as both pictures: the turn may
    // hold each picture and its turned copy, nothing more of that size.
    QImage picture(3000, 2000, QImage::Format_ARGB32);
    // Colour and alpha vary from pixel to pixel, so the picture really uses its transparency.
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgba(x & 0xFF, y & 0xFF, (x + y) & 0xFF, (x * y) & 0xFF);
    }
    picture.setDevicePixelRatio(2);
    const qint64 bytes = picture.sizeInBytes();
    TSlideBar slider;
    slider.SetBounds(0, 0, 80, 12);
    slider.setButtonGlyph(QPixmap::fromImage(picture));
    slider.setBGroundGlyph(QPixmap::fromImage(picture));
    // Lets go of the test's own reference before the baseline is taken, so that the memory
    // measured is the slider's.
    picture = QImage();
    QVERIFY(PeakMemory::Reset());
    const qint64 before = PeakMemory::Resident();
    slider.SetOrientation(trVertical);
    const qint64 taken = PeakMemory::Peak() - before;
    // 3000 * 2000 * 4 is 24,000,000 bytes. The originals are in the baseline already, so one
    // turned copy of each and 16 MiB to spare are allowed; a third copy would go over.
    QVERIFY2(taken <= 2 * bytes + 16 * MiB,
             qPrintable(QStringLiteral("%1 MiB for two pictures of %2 MiB").arg(taken / MiB).arg(bytes / MiB)));
    // A quarter turn exchanges width and height, and the pixel ratio has to survive it.
    QCOMPARE(slider.GetButtonGlyph()->Image().size(), QSize(2000, 3000));
    QCOMPARE(slider.GetButtonGlyph()->Image().devicePixelRatio(), 2.0);
}

void TestUntrusted::swappedFolderCannotLeadOutside()
{
    // The description's folder holds pictures/knob.bmp; beside it, outside,
    // another knob.bmp. A thread keeps exchanging the folder `pictures` with
    // a link to the outside one while the reader reads.
    QTemporaryDir top;
    const QDir root(top.path());
    QVERIFY(root.mkpath(QStringLiteral("folder/pictures")) && root.mkpath(QStringLiteral("outside")));
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(root.filePath(QStringLiteral("folder/pictures/knob.bmp")), "inside"));
    QVERIFY(write(root.filePath(QStringLiteral("outside/knob.bmp")), "outside"));
    const QByteArray pictures = QFile::encodeName(root.filePath(QStringLiteral("folder/pictures")));
    const QByteArray link = QFile::encodeName(root.filePath(QStringLiteral("folder/link")));
    // The link stands next to pictures in the same folder, so the two names can be exchanged by a
    // rename within one file system.
    QCOMPARE(::symlink(QFile::encodeName(root.filePath(QStringLiteral("outside"))).constData(), link.constData()), 0);

    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        // The exchange is a single step, so the name pictures is never absent: it is either the
        // real folder or the link to the outside one.
        while (!stop.load())
            ::renameat2(AT_FDCWD, pictures.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
    });
    const QDir folder(root.filePath(QStringLiteral("folder")));
    int inside = 0;
    int outside = 0;
    for (int i = 0; i < 20000; ++i) {
        // An exception is an accepted result, since the reader may meet the link and refuse. Only
        // what a successful read returns is counted.
        try {
            const QByteArray read = ReadFileInFolder(folder, QStringLiteral("pictures/knob.bmp"), 1024);
            inside += read == "inside";
            outside += read == "outside";
        } catch (const Exception &) {}
    }
    // The thread has to be told to stop before the join, which would otherwise wait forever. The
    // checks come after the join because leaving the function with the thread still joinable would
    // end the program.
    stop = true;
    swapper.join();
    QCOMPARE(outside, 0);
    // Some reads must have succeeded, or a count of 0 from outside would prove nothing.
    QVERIFY(inside > 0);
}

QTEST_MAIN(TestUntrusted)
#include "tst_untrusted.moc"
