// Scalable (SVG) thumb and track pictures: the thumb takes the view box's
// proportions, the slider draws the SVG anew at the size it is drawn at and
// turns it with the orientation; a bitmap set later takes over; stored
// descriptions keep the SVG and its turns; bad data leaves the slider as it
// was.

#include "TestPictures.h"

#include "Exceptions.h"
#include "Form.h"
#include "FormReader.h"
#include "Image.h"
#include "Panel.h"
#include "SlideBar.h"
#include "SlideBarParts.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"
#include "SvgPicture.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QtTest>

using namespace Tessamar;

namespace {
// A round knob 20 x 10: a circle that no stretched bitmap of it matches
// exactly, on a red left half and a blue right half.
const QByteArray Knob = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10' width='20' height='10'>"
                        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
                        "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/>"
                        "<circle cx='10' cy='5' r='3.3' fill='#00ff00'/>"
                        "</svg>";

struct Fixture {
    QWidget Form;
    TSlideBar *Slider = new TSlideBar(&Form);
    Fixture()
    {
        Slider->SetBounds(10, 10, 80, 12);
        Slider->SetMax(100);
        Slider->SetPosition(50);
        Form.resize(120, 120);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
    }
    // What the screen shows of an image.
    QImage Shown(TImage *image)
    {
        const QImage shot = Form.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return shot.copy(QRect(image->mapTo(&Form, QPoint(0, 0)), image->size()));
    }
};

// The knob rendered as it must show over the track: at the thumb's size.
QImage Expected(QSize size, int turns, const QColor &below)
{
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(below);
    QPainter(&expected).drawImage(0, 0, TSvgPicture(Knob).Render(size, turns));
    return expected;
}
} // namespace

class TestScalable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void drawnAtItsDrawnSize_data();
    void drawnAtItsDrawnSize();
    void bitmapTakesOver();
    void badDataKeepsPictures_data();
    void badDataKeepsPictures();
    void storedAndReadBack();
    void recentPicturesStayRead_data();
    void recentPicturesStayRead();
};

void TestScalable::initTestCase()
{
    RegisterStandardClasses();
    RegisterSlideBarClass();
}

void TestScalable::init()
{
    if (!TSvgPicture::Available())
        QSKIP("built without Qt SVG");
}

void TestScalable::drawnAtItsDrawnSize_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addRow("horizontal") << false;
    QTest::addRow("turned to vertical") << true;
}

void TestScalable::drawnAtItsDrawnSize()
{
    QFETCH(bool, vertical);
    Fixture fixture;
    fixture.Slider->SetButtonGlyphSvg(Knob);
    QCOMPARE(fixture.Slider->ButtonGlyphSvg(), Knob);
    // The view box's proportions: 12 high, 24 long.
    QCOMPARE(ThumbImage(*fixture.Slider)->size(), QSize(24, 12));
    if (vertical) {
        fixture.Slider->SetOrientation(trVertical);
        QCOMPARE(fixture.Slider->ButtonGlyphSvgTurns(), 1);
        QCOMPARE(ThumbImage(*fixture.Slider)->size(), QSize(12, 24));
    }
    TImage *thumb = ThumbImage(*fixture.Slider);
    const QImage expected = Expected(thumb->size(), vertical ? 1 : 0, InnerPanel(*fixture.Slider)->Color());
    const QImage shown = fixture.Shown(thumb);
    QCOMPARE(shown, expected);
    // Not the 20 x 10 picture stretched: that would look different.
    const QImage stretched = thumb->Picture()->Graphic()->Image().scaled(thumb->size());
    QVERIFY(Expected(thumb->size(), 0, Qt::white) != stretched.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestScalable::bitmapTakesOver()
{
    Fixture fixture;
    fixture.Slider->SetBGroundGlyphSvg(Knob);
    QVERIFY(!fixture.Slider->BGroundGlyphSvg().isEmpty());
    // Changing the picture's pixels, or setting a new picture, ends the SVG.
    fixture.Slider->GetBGroundGlyph()->Canvas()->Pixel(0, 0);
    fixture.Slider->GetBGroundGlyph()->ScanLine(0)[0] = 7;
    QVERIFY(fixture.Slider->BGroundGlyphSvg().isEmpty());
    fixture.Slider->SetButtonGlyphSvg(Knob);
    const TBitmap plain = BitmapOfSize(12, 12);
    fixture.Slider->SetButtonGlyph(&plain);
    QVERIFY(fixture.Slider->ButtonGlyphSvg().isEmpty());
    QCOMPARE(ThumbImage(*fixture.Slider)->size(), QSize(12, 12));
}

void TestScalable::badDataKeepsPictures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addRow("not SVG") << QByteArray("BM not a picture");
    QTest::addRow("no view box") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'></svg>");
    QTest::addRow("huge view box") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100000 10'><rect width='5' height='5'/></svg>");
}

void TestScalable::badDataKeepsPictures()
{
    QFETCH(QByteArray, data);
    Fixture fixture;
    const TBitmap thumb = BitmapOfSize(23, 13);
    fixture.Slider->SetButtonGlyph(&thumb);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, fixture.Slider->SetButtonGlyphSvg(data));
    QCOMPARE(ThumbImage(*fixture.Slider)->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
    QVERIFY(fixture.Slider->ButtonGlyphSvg().isEmpty());
}

void TestScalable::storedAndReadBack()
{
    TForm original;
    auto *slider = new TSlideBar(&original);
    slider->setObjectName(QStringLiteral("SlideBar1"));
    slider->SetBounds(10, 10, 80, 12);
    slider->SetButtonGlyphSvg(Knob);
    slider->SetOrientation(trVertical);
    const QByteArray written = WriteComponent(&original);
    QVERIFY(written.contains("ButtonGlyphSvg.Data"));
    QVERIFY(written.contains("ButtonGlyphSvgTurns = 1"));
    QVERIFY(!written.contains("BGroundGlyphSvg"));
    // The bitmap drawn from the SVG is not stored beside it.
    QVERIFY(!written.contains("ButtonGlyph.Data"));

    TForm copy;
    ReadComponent(&copy, written, QDir());
    auto *read = copy.findChild<TSlideBar *>(QStringLiteral("SlideBar1"));
    QVERIFY(read);
    QCOMPARE(read->ButtonGlyphSvg(), Knob);
    QCOMPARE(read->ButtonGlyphSvgTurns(), 1);
    QCOMPARE(ThumbImage(*read)->Picture()->Graphic()->Image(), ThumbImage(*slider)->Picture()->Graphic()->Image());
    QCOMPARE(WriteComponent(&copy), written);
}

QTEST_MAIN(TestScalable)
// A picture of the given view box, its colour making its data its own.
// A square picture of one shade; with `carried`, covered by a PNG picture of
// that many pixels a side that it carries in a data: URI.
QByteArray SquareOfSide(int side, int shade, int carried = 0)
{
    QByteArray image;
    if (carried > 0) {
        QImage picture(carried, carried, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(QRgb(shade)));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        image = "<image width='" + QByteArray::number(side) + "' height='" + QByteArray::number(side)
                + "' href='data:image/png;base64," + png.toBase64() + "'/>";
    }
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %1'>"
                          "<rect width='%1' height='%1' fill='#%2'/>")
               .arg(side)
               .arg(shade, 6, 16, QLatin1Char('0'))
               .toLatin1()
           + image + "</svg>";
}

void TestScalable::recentPicturesStayRead_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("carried");
    QTest::addColumn<int>("usedSince");
    QTest::addColumn<bool>("kept");
    QTest::addRow("small, nothing used since") << 20 << 0 << 0 << true;
    QTest::addRow("small, three others used since") << 20 << 0 << 3 << true;
    QTest::addRow("small, four others used since") << 20 << 0 << 4 << false;
    QTest::addRow("large") << 1024 << 0 << 0 << false;
    QTest::addRow("small, carrying a small picture") << 20 << 16 << 0 << true;
    // A few KB of data that hold 32 MiB as they are read.
    QTest::addRow("small, carrying a large picture") << 20 << 2900 << 0 << false;
}

void TestScalable::recentPicturesStayRead()
{
    QFETCH(int, side);
    QFETCH(int, carried);
    QFETCH(int, usedSince);
    QFETCH(bool, kept);
    static int shade = 0x102030;
    const QByteArray data = SquareOfSide(side, ++shade, carried);
    QVERIFY(data.size() < 64 * 1024);
    std::weak_ptr<const TSvgPicture> read;
    {
        Fixture fixture;
        fixture.Slider->SetBGroundGlyphSvg(data);
        read = TSvgPicture::Shared(data);
    }
    for (int other = 0; other < usedSince; ++other)
        TSvgPicture::Shared(SquareOfSide(20, ++shade));
    QCOMPARE(!read.expired(), kept);
    // Read again or not, the picture is the same to whoever asks for it.
    const std::shared_ptr<const TSvgPicture> again = TSvgPicture::Shared(data);
    QCOMPARE(again->NaturalSize(), QSize(side, side));
    if (kept)
        QCOMPARE(again.get(), read.lock().get());
}

#include "tst_scalable.moc"
