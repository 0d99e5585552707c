// Windowless panels and images painted by the windowed control that hosts
// them: the panel's colour shows wherever no opaque picture covers it.

#include "Bitmap.h"
#include "CustomPanel.h"
#include "Image.h"
#include "Panel.h"

#include <QtTest>

using namespace Tessamar;

// The test nests an image in a panel in a host, renders the host off screen and compares one pixel
// per data row.
class TestWindowless : public QObject
{
    Q_OBJECT

private slots:
    void panelColourUnderPictures_data();
    void panelColourUnderPictures();
};

void TestWindowless::panelColourUnderPictures_data()
{
    QTest::addColumn<QColor>("pictureColour");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");
    const QColor red(255, 0, 0);
    const QColor halfBlue(0, 0, 255, 128);
    // The host is 60 x 20 and the picture 8 x 8, so (30, 10) is covered only when the picture is
    // stretched, while (2, 2) is covered either way.
    QTest::addRow("opaque picture over the panel") << red << true << QPoint(30, 10) << red;
    QTest::addRow("beside a small opaque picture") << red << false << QPoint(30, 10) << QColor(Qt::white);
    QTest::addRow("on a small opaque picture") << red << false << QPoint(2, 2) << red;
    // Blended over white: 255 - 128 * 255 / 255 rounds to 127 or 128.
    QTest::addRow("through a transparent picture") << halfBlue << true << QPoint(30, 10) << QColor(127, 127, 255);
}

void TestWindowless::panelColourUnderPictures()
{
    QFETCH(QColor, pictureColour);
    QFETCH(bool, stretch);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);

    TCustomPanel host;
    host.SetBounds(0, 0, 60, 20);
    auto *panel = new TPanel(&host);
    panel->SetAlign(alClient);
    panel->SetColor(Qt::white);
    auto *image = new TImage(panel);
    image->SetAlign(alClient);
    image->SetStretch(stretch);
    // RGB32 has no alpha channel, so the picture's format itself marks it as opaque; ARGB32 keeps
    // the alpha of 128.
    QImage picture(8, 8, pictureColour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    picture.fill(pictureColour);
    TBitmap bitmap;
    bitmap.SetImage(picture);
    image->Picture()->SetBitmap(&bitmap);
    // The host is never shown, so the layout is run by hand to give the panel and image their
    // client areas before grab renders them.
    host.AlignControls();

    const QColor shown = host.grab().toImage().pixelColor(probe);
    // Red and green may differ by one for blend rounding. Blue must match exactly, since white and
    // the blue picture both have 255 there and blending cannot change it.
    QVERIFY2(std::abs(shown.red() - expected.red()) <= 1 && std::abs(shown.green() - expected.green()) <= 1
                 && shown.blue() == expected.blue(),
             qPrintable(QStringLiteral("shown %1, expected %2").arg(shown.name(), expected.name())));
}

QTEST_MAIN(TestWindowless)
#include "tst_windowless.moc"
