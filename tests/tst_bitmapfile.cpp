// Bitmap files: what is decoded is exactly what the file holds (or a defined
// fill), broken and hostile files are refused without reading a byte beyond
// the data, and what is written reads back the same.

#include "BmpBuilder.h"
#include "TestPictures.h"

#include "Bitmap.h"
#include "BitmapFile.h"
#include "Exceptions.h"

#include <QBuffer>
#include <QtTest>

using namespace Tessamar;

namespace {
// One row of bytes padded to a whole word.
QByteArray Row(std::initializer_list<int> bytes)
{
    // A bitmap file stores each row in a multiple of four bytes. Row({3, 4, 0}) gets one zero byte
    // and becomes four long; a row that already fits gets none.
    QByteArray row;
    for (int byte : bytes)
        row.append(static_cast<char>(byte));
    while (row.size() % 4)
        row.append('\0');
    return row;
}

QImage Decoded(const QByteArray &file)
{
    // Brings the picture to one format, so that comparisons look at colours and alpha and not at
    // how the decoder stores them. An EInvalidGraphic from the decoder passes through.
    return DecodeBitmapFile(file).convertToFormat(QImage::Format_ARGB32);
}

QImage ViaQt(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A 3 x 2 four-colour picture with a colour table: red green blue on the
// top row, white black red below (rows stored bottom-up).
BmpBuilder Paletted(std::uint16_t bits)
{
    // Fills in pixels for 8 and 4 bits only; with another depth the caller has to supply them. At
    // 4 bits a byte holds two pixels, the left one in the high half: 0x01, 0x20 is 0, 1, 2 and an
    // unused 0.
    BmpBuilder bmp;
    bmp.Width = 3;
    bmp.Height = 2;
    bmp.BitCount = bits;
    bmp.Palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
    bmp.ColorsUsed = 5;
    if (bits == 8) {
        bmp.Pixels = Row({3, 4, 0}) + Row({0, 1, 2});
    } else if (bits == 4) {
        bmp.Pixels = Row({0x34, 0x00}) + Row({0x01, 0x20});
    }
    return bmp;
}

// qRgb gives full alpha, so comparing with these colours also checks that a decoded pixel is
// opaque.
const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255), White = qRgb(255, 255, 255),
           Black = qRgb(0, 0, 0);

// Takes the rows from the top down, unlike the file. Height and width are compared before the
// vectors are indexed, which keeps the loops within them. Colours are compared as hexadecimal text
// so that a failure can be read. A failed QCOMPARE leaves only this helper, not the test that
// called it.
void CompareRows(const QImage &image, const std::vector<std::vector<QRgb>> &rows)
{
    QCOMPARE(image.height(), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.width(), static_cast<int>(rows[y].size()));
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(QString::number(image.pixel(x, y), 16), QString::number(rows[y][x], 16));
    }
}
} // namespace

// Most tests are driven by tables: QtTest runs the function ending in _data first, then the test
// of the same name once for each row. BmpBuilder makes the files, and the decoder's result is held
// against Qt's reader, against rows written out by hand, or against the picture that was saved.
class TestBitmapFile : public QObject
{
    Q_OBJECT

private slots:
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void decodesLikeQtForCompleteFiles_data();
    void decodesLikeQtForCompleteFiles();
    void decodesBitFields();
    void runLengthStreamsFillWhatTheyLeaveOut_data();
    void runLengthStreamsFillWhatTheyLeaveOut();
    void limitsDecodedSize();
    void writesWhatItReads_data();
    void writesWhatItReads();
    void failedLoadKeepsThePicture();
};

void TestBitmapFile::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    BmpBuilder complete;
    complete.Width = 4;
    complete.Height = 4;
    // Four pixels of 24 bits take 12 bytes and need no padding, so four rows need 48. The file has
    // 47: a single missing byte is enough to be refused.
    complete.Pixels = QByteArray(12 * 4 - 1, '\x11');
    QTest::addRow("24 bits, last row missing") << complete.Build();

    BmpBuilder core;
    core.HeaderSize = 12;
    core.Width = 8243;
    core.Height = 3077;
    const QByteArray coreFile = core.Build();
    QTest::addRow("core header, no rows (35 bytes)") << coreFile.left(35);
    // The file header takes 14 bytes and the core header 12, so 20 bytes end in the middle of the
    // second.
    QTest::addRow("core header cut short") << coreFile.left(20);
    // The length is given because the text contains zero bytes, at the first of which the
    // constructor would otherwise stop.
    QTest::addRow("under a file header") << QByteArray("BM\x10\0\0\0", 6);
    QTest::addRow("not a bitmap") << QByteArray("GIF89a........................................................");

    for (std::uint16_t bits : {16, 32}) {
        BmpBuilder fields;
        fields.Width = 10;
        fields.Height = 10;
        fields.BitCount = bits;
        fields.Compression = 3;
        fields.Masks = {0xF800, 0x07E0, 0x001F};
        // Three rows out of ten: 60 bytes at 16 bits, 120 at 32.
        fields.Pixels = QByteArray(bits * 10 / 8 * 3, '\x7F');
        QTest::addRow("%d-bit bit fields, rows missing", bits) << fields.Build();
    }

    BmpBuilder huge;
    // 2^60 pixels of 32 bits are 2^65 bits, more than a 64-bit number holds. A size that wrapped
    // round could look small enough to accept, so the decoder must refuse before it relies on such
    // a product.
    huge.Width = 1 << 30;
    huge.Height = 1 << 30;
    huge.BitCount = 65535;
    QTest::addRow("2^30 x 2^30 at 65535 bits") << huge.Build();
    huge.BitCount = 32;
    QTest::addRow("2^30 x 2^30 at 32 bits") << huge.Build();

    BmpBuilder zero;
    zero.Height = 0;
    QTest::addRow("no rows") << zero.Build();
    BmpBuilder planes;
    planes.Planes = 2;
    planes.Pixels = Row({1, 2, 3});
    QTest::addRow("two planes") << planes.Build();
    // Copied from the case before with its plane count put right, so that the pixel offset of
    // 1,048,576 is what is wrong here. The JPEG case is made the same way.
    BmpBuilder offset = planes;
    offset.Planes = 1;
    offset.PixelOffset = 1 << 20;
    QTest::addRow("pixels beyond the end") << offset.Build();
    BmpBuilder jpeg = planes;
    jpeg.Planes = 1;
    jpeg.Compression = 4;
    QTest::addRow("JPEG inside") << jpeg.Build();
    BmpBuilder topDownRle = Paletted(8);
    // A negative height means that rows are stored from the top down, which the format does not
    // allow together with run-length data.
    topDownRle.Height = -2;
    topDownRle.Compression = 1;
    QTest::addRow("run-length stored top-down") << topDownRle.Build();
}

void TestBitmapFile::refusesBrokenFiles()
{
    QFETCH(QByteArray, file);
    // Fails both when nothing is thrown and when the exception is of another type.
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, DecodeBitmapFile(file));
}

void TestBitmapFile::decodesLikeQtForCompleteFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addRow("8 bits") << Paletted(8).Build();
    QTest::addRow("4 bits") << Paletted(4).Build();
    BmpBuilder mono;
    mono.Width = 10;
    mono.Height = 2;
    mono.BitCount = 1;
    mono.Palette = {0x102030, 0xA0B0C0};
    // Ten pixels of one bit need two bytes, the highest bit being the leftmost pixel: 0xA5, 0x40
    // reads 10100101 and then 01. The row given first is the bottom one.
    mono.Pixels = Row({0xA5, 0x40}) + Row({0x3C, 0xC0});
    QTest::addRow("1 bit") << mono.Build();

    const QImage distinct = DistinctPicture(5, 3);
    QByteArray rows;
    // Goes from the last line to the first, as the file stores them. Five pixels are 15 bytes and
    // one zero fills the word. The bytes are copied as they stand, so this needs a picture with
    // three bytes per pixel in the file's order of blue, green, red.
    for (int y = 2; y >= 0; --y)
        rows += QByteArray(reinterpret_cast<const char *>(distinct.constScanLine(y)), 15) + QByteArray(1, '\0');
    BmpBuilder full;
    full.Width = 5;
    full.Height = 3;
    full.Pixels = rows;
    QTest::addRow("24 bits") << full.Build();
    BmpBuilder core = full;
    core.HeaderSize = 12;
    QTest::addRow("24 bits, core header") << core.Build();

    BmpBuilder wide;
    wide.Width = 2;
    wide.Height = 2;
    wide.BitCount = 32;
    // The fourth byte of each pixel is not zero, though the file names no alpha mask. Treating
    // that byte differently from Qt would show in the comparison.
    wide.Pixels = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    QTest::addRow("32 bits") << wide.Build();
}

void TestBitmapFile::decodesLikeQtForCompleteFiles()
{
    QFETCH(QByteArray, file);
    QImage expected;
    // Qt has to accept the file first; otherwise there would be nothing to compare with.
    QVERIFY(expected.loadFromData(file, "BMP"));
    QCOMPARE(Decoded(file), ViaQt(expected));
}

void TestBitmapFile::decodesBitFields()
{
    // 5-6-5 pixels: full red, full green, full blue, and half of each.
    BmpBuilder fields;
    fields.Width = 4;
    fields.Height = 1;
    fields.BitCount = 16;
    fields.Compression = 3;
    fields.Masks = {0xF800, 0x07E0, 0x001F};
    // Each pixel is two bytes, the low one first, so 00F8 is 0xF800, full red. The last, 0x7BEF,
    // holds 15, 31 and 15: 15 of 31 scales to 123 and 31 of 63 to 125, hence the slightly larger
    // green.
    fields.Pixels = QByteArray::fromHex("00F8E0071F00EF7B");
    CompareRows(Decoded(fields.Build()), {{Red, Green, Blue, qRgb(123, 125, 123)}});

    // 32 bits with an alpha mask in a 56-byte header: alpha is kept.
    BmpBuilder alpha;
    alpha.HeaderSize = 56;
    alpha.Width = 2;
    alpha.Height = 1;
    alpha.BitCount = 32;
    alpha.Compression = 3;
    alpha.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    alpha.Pixels = QByteArray::fromHex("1122338044556677");
    // Not through Decoded, whose conversion to ARGB32 would give any picture an alpha channel and
    // make the next check pass regardless. The bytes 11 22 33 80 are blue, green, red and alpha.
    const QImage decoded = DecodeBitmapFile(alpha.Build());
    QVERIFY(decoded.hasAlphaChannel());
    QCOMPARE(decoded.pixel(0, 0), qRgba(0x33, 0x22, 0x11, 0x80));
    QCOMPARE(decoded.pixel(1, 0), qRgba(0x66, 0x55, 0x44, 0x77));
}

void TestBitmapFile::runLengthStreamsFillWhatTheyLeaveOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::vector<std::vector<QRgb>>>("rows");
    // 4 x 3 pictures; index 0 is blue, so every pixel the stream leaves out is blue.
    BmpBuilder rle;
    rle.Width = 4;
    rle.Height = 3;
    rle.BitCount = 8;
    rle.Compression = 1;
    rle.Palette = {0x0000FF, 0xFF0000, 0x00FF00};
    rle.Pixels = QByteArray::fromHex("0301") + QByteArray::fromHex("0000") + QByteArray::fromHex("0003020102")
                 + QByteArray::fromHex("00") + QByteArray::fromHex("0001");
    QTest::addRow("8 bits: run, end of line, literal, end of picture")
        << rle.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Green, Red, Green, Blue}, {Red, Red, Red, Blue}};
    rle.Pixels = QByteArray::fromHex("0201");
    QTest::addRow("8 bits: the data stops after one run")
        << rle.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}, {Red, Red, Blue, Blue}};
    rle.Pixels = QByteArray::fromHex("00040102");
    QTest::addRow("8 bits: a literal run cut short")
        << rle.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}, {Red, Green, Blue, Blue}};
    rle.Pixels = QByteArray::fromHex("0002010102020001");
    QTest::addRow("8 bits: a skip") << rle.Build()
                                    << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue},
                                                                      {Blue, Green, Green, Blue},
                                                                      {Blue, Blue, Blue, Blue}};
    rle.Pixels = QByteArray::fromHex("0901") + QByteArray::fromHex("0002") + QByteArray::fromHex("FF");
    QTest::addRow("8 bits: a run past the edge, a skip cut short")
        << rle.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}, {Red, Red, Red, Red}};

    BmpBuilder rle4 = rle;
    rle4.BitCount = 4;
    rle4.Compression = 2;
    rle4.Pixels = QByteArray::fromHex("0312") + QByteArray::fromHex("0000") + QByteArray::fromHex("000321000001");
    QTest::addRow("4 bits: run, end of line, literal, end of picture")
        << rle4.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Green, Red, Blue, Blue}, {Red, Green, Red, Blue}};
    rle4.Pixels = QByteArray::fromHex("0004");
    QTest::addRow("4 bits: a literal run with no data")
        << rle4.Build()
        << std::vector<std::vector<QRgb>>{{Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}};
    rle4.Pixels = QByteArray::fromHex("0477");
    QTest::addRow("4 bits: an index beyond the colour table is black")
        << rle4.Build()
        << std::vector<std::vector<QRgb>>{
               {Blue, Blue, Blue, Blue}, {Blue, Blue, Blue, Blue}, {Black, Black, Black, Black}};
}

void TestBitmapFile::runLengthStreamsFillWhatTheyLeaveOut()
{
    QFETCH(QByteArray, file);
    QFETCH(std::vector<std::vector<QRgb>>, rows);
    CompareRows(Decoded(file), rows);
}

void TestBitmapFile::limitsDecodedSize()
{
    // 1,080 bytes of run-length data claiming a 5790 x 5790 picture.
    BmpBuilder rle;
    rle.Width = 5790;
    rle.Height = 5790;
    rle.BitCount = 8;
    rle.Compression = 1;
    rle.Palette = {0x000000, 0xFFFFFF};
    // Each pair is a run of 255 white pixels. With no end of line among them they all belong to
    // the bottom row, which 23 runs fill; the rest fall past the edge.
    for (int i = 0; i < 500; ++i)
        rle.Pixels += QByteArray::fromHex("FF01");
    rle.Pixels += QByteArray::fromHex("0001");
    const QByteArray file = rle.Build();
    TBitmap bitmap;
    try {
        // The limit is 256 pixels for each byte, or 276,480 for 1,080 bytes, while the header
        // claims 33,524,100.
        bitmap.LoadFromData(file, 256 * file.size());
        QFAIL("a picture 31,000 times its data was accepted");
    } catch (const EInvalidGraphic &error) {
        QVERIFY2(error.Message().contains(QLatin1String("5790 x 5790")), qPrintable(error.Message()));
    }
    QVERIFY(bitmap.Empty());
    // Without a limit the same file is a picture like any other.
    bitmap.LoadFromData(file);
    QCOMPARE(bitmap.Image().size(), QSize(5790, 5790));
    // The last pixel of the first run, in the bottom row. The top left corner was never reached
    // and has colour 0, black.
    QCOMPARE(bitmap.Image().pixel(254, 5789), White);
    QCOMPARE(bitmap.Image().pixel(0, 0), Black);
}

void TestBitmapFile::writesWhatItReads_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addRow("24 bits, odd width") << DistinctPicture(7, 5);
    // Kept as decoded, because the conversion in Decoded would drop the colour table this row is
    // about.
    const QImage indexed = DecodeBitmapFile(Paletted(8).Build());
    QTest::addRow("colour table") << indexed;
    QImage alpha(3, 2, QImage::Format_ARGB32);
    // Fully transparent but with a colour of its own, which has to survive. Colours multiplied by
    // their alpha on the way would turn it into black.
    alpha.setPixel(0, 0, qRgba(10, 20, 30, 0));
    alpha.setPixel(1, 0, qRgba(40, 50, 60, 128));
    alpha.setPixel(2, 0, qRgba(70, 80, 90, 255));
    alpha.setPixel(0, 1, qRgba(1, 2, 3, 4));
    alpha.setPixel(1, 1, qRgba(255, 255, 255, 1));
    alpha.setPixel(2, 1, qRgba(0, 0, 0, 254));
    QTest::addRow("alpha") << alpha;
}

void TestBitmapFile::writesWhatItReads()
{
    QFETCH(QImage, image);
    TBitmap bitmap;
    bitmap.SetImage(image);
    const QByteArray written = bitmap.SaveToData();
    TBitmap read;
    read.LoadFromData(written);
    // Compared on its own, since the conversion to ARGB32 below hides whether there was an alpha
    // channel.
    QCOMPARE(read.Image().hasAlphaChannel(), image.hasAlphaChannel());
    QCOMPARE(read.Image().convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    // Saving what was read must give the same bytes, so repeated loading and saving cannot drift.
    QCOMPARE(read.SaveToData(), written);
    // Qt's own reader agrees with what was written.
    QImage viaQt;
    QVERIFY(viaQt.loadFromData(written, "BMP"));
    QCOMPARE(ViaQt(viaQt), image.convertToFormat(QImage::Format_ARGB32));
}

void TestBitmapFile::failedLoadKeepsThePicture()
{
    TBitmap bitmap;
    bitmap.SetImage(DistinctPicture(3, 3));
    const QImage before = bitmap.Image();
    // Two bytes carry the right signature and nothing else, so the load starts like a good one and
    // then fails. The picture may therefore be replaced only after decoding has succeeded.
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, bitmap.LoadFromData(QByteArray("BM")));
    QCOMPARE(bitmap.Image(), before);
}

QTEST_MAIN(TestBitmapFile)
#include "tst_bitmapfile.moc"
