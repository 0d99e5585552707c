// Stored window descriptions: reading in stored order while loading, binding
// events by name, clear errors for bad descriptions, and writing back.

#include "TestPictures.h"
#include "TestSupport.h"

#include "FormReader.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "SlideBar.h"
#include "SlideBarClass.h"
#include "StandardClasses.h"

#include <QTemporaryDir>
#include <QtTest>

class TTestForm : public TForm
{
    Q_OBJECT

public:
    Q_INVOKABLE void Changed(int Position, QObject *Sender) { Calls.push_back({Position, Sender}); }
    std::vector<ChangeCall> Calls;
};

namespace {
QByteArray Hex(const QImage &image)
{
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
} // namespace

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
};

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
    QVERIFY(!(slider->ComponentState() & csLoading));
    // OnChange was bound last: nothing was reported while reading.
    QVERIFY(form.Calls.empty());
    // The read of the track picture laid the thumb out from the thumb picture.
    QCOMPARE(slider->ButtonImage()->size(), QSize(21, 12));
    QCOMPARE(slider->ButtonImage()->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
    QVERIFY(!slider->HandleAllocated());
    QCOMPARE(slider->Cursor(), crHandPoint);
    QVERIFY(slider->ShowHint());
    slider->SetPosition(70);
    QCOMPARE(form.Calls, (std::vector<ChangeCall>{{70, slider}}));
}

void TestDescription::badDescriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray good = SliderDescription();
    QTest::addRow("unknown class") << QByteArray(good).replace(": TSlideBar", ": TSlideBox")
                                   << "Line 3: unknown class TSlideBox";
    QTest::addRow("unknown property") << SliderDescription("    Colour = 5\n")
                                      << "Line 15: property Colour: TSlideBar has no such property";
    QTest::addRow("unknown handler") << QByteArray(good).replace("= Changed", "= Moved")
                                     << "Line 20: property OnChange: TTestForm has no method Moved";
    QTest::addRow("string for an integer") << QByteArray(good).replace("Max = 100", "Max = '100'")
                                           << "Line 11: property Max: an integer is expected";
    QTest::addRow("integer beyond 32 bits") << QByteArray(good).replace("Max = 100", "Max = 4294967296")
                                            << "Line 11: property Max: 4294967296 is out of range";
    QTest::addRow("unknown orientation") << QByteArray(good).replace("trHorizontal", "trDiagonal")
                                         << "Line 10: property Orientation: unknown value trDiagonal";
    QTest::addRow("malformed line") << QByteArray(good).replace("Top = 8", "Top 8")
                                    << "Line 5: malformed line";
    QTest::addRow("unterminated string") << QByteArray(good).replace("'SlideBar1'", "'SlideBar1")
                                         << "Line 9: property Hint: malformed string 'SlideBar1";
    QTest::addRow("missing end") << QByteArray(good).left(good.lastIndexOf("end"))
                                 << "Line 1: object Form has no 'end'";
    QTest::addRow("not a bitmap") << SliderDescription({}, "{00112233}")
                                  << "Line 13: property ButtonGlyph.Data: Bitmap image is not valid";
    const QByteArray bitmap = BitmapOf(DistinctPicture(23, 13)).SaveToData();
    QTest::addRow("truncated bitmap") << SliderDescription({}, "{" + bitmap.left(bitmap.size() - 10).toHex() + "}")
                                      << "Line 13: property ButtonGlyph.Data: Bitmap image is not valid";
    QTest::addRow("odd hexadecimal data") << SliderDescription({}, "{123}")
                                          << "Line 13: property ButtonGlyph.Data: malformed data";
    QTest::addRow("another window's description") << QByteArray(good).replace("TTestForm", "TForm1")
                                                   << "Line 1: the description is of TForm1, not of TTestForm";
    QTest::addRow("two objects of one name") << QByteArray(good).replace("  end\nend\n", "  end\n  object SlideBar1: TLabel\n  end\nend\n")
                                             << "Line 22: a second object named SlideBar1";
    QTest::addRow("empty") << QByteArray() << "Line 1: no object in the description";
}

void TestDescription::badDescriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    TTestForm form;
    try {
        ReadComponent(&form, text, QDir());
        QFAIL("no error");
    } catch (const EReadError &error) {
        QCOMPARE(error.Message(), message);
    }
    // Nothing half-made is left behind.
    QVERIFY(form.findChildren<QWidget *>().isEmpty());
}

void TestDescription::pictureReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("readable");
    QTest::addRow("below the folder") << "skins/knob.bmp" << true;
    QTest::addRow("dot segments that stay inside") << "skins/../skins/knob.bmp" << true;
    QTest::addRow("parent folder") << "../outside.bmp" << false;
    QTest::addRow("absolute path") << "/etc/passwd" << false;
    QTest::addRow("dot segments that leave") << "skins/../../outside.bmp" << false;
    QTest::addRow("resource path") << ":/demo/skins/SlideBar1Button.bmp" << false;
    QTest::addRow("backslashes") << "skins\\knob.bmp" << false;
    QTest::addRow("missing file") << "skins/none.bmp" << false;
}

void TestDescription::pictureReferences()
{
    QFETCH(QString, reference);
    QFETCH(bool, readable);
    QTemporaryDir top;
    QDir(top.path()).mkpath(QStringLiteral("description/skins"));
    const QByteArray picture = BitmapOf(DistinctPicture(23, 13)).SaveToData();
    for (const QString &path : {QStringLiteral("description/skins/knob.bmp"), QStringLiteral("outside.bmp")}) {
        QFile file(QDir(top.path()).filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    TTestForm form;
    const QByteArray text = SliderDescription({}, "'" + reference.toUtf8() + "'");
    const QDir folder(QDir(top.path()).filePath(QStringLiteral("description")));
    if (readable) {
        ReadComponent(&form, text, folder);
        QCOMPARE(form.findChild<TSlideBar *>()->ButtonImage()->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
        return;
    }
    try {
        ReadComponent(&form, text, folder);
        QFAIL("no error");
    } catch (const EReadError &error) {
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
        QFAIL("not a description error");
    } catch (const EInvalidOperation &error) {
        QCOMPARE(error.Message(), QStringLiteral("Property out of range."));
    }
    QVERIFY(form.findChildren<QWidget *>().isEmpty());
}

void TestDescription::writtenSliderReadsBack()
{
    TTestForm original;
    ReadComponent(&original, SliderDescription(), QDir());
    auto *slider = original.findChild<TSlideBar *>();
    slider->SetTabStop(false);
    slider->SetPageSize(5);
    slider->SetMin(10);
    const QByteArray written = WriteComponent(&original);
    QVERIFY(!written.contains("TabStop"));
    QVERIFY(written.contains("PageSize = 5"));
    QVERIFY(written.contains("Min = 10"));
    QVERIFY(written.contains("ShowHint = True"));
    QVERIFY(!written.contains("Tag ="));
    QVERIFY(written.indexOf("Max =") < written.indexOf("Min ="));
    QVERIFY(written.indexOf("Min =") < written.indexOf("Position ="));
    QVERIFY(written.indexOf("BGroundGlyph.Data") < written.indexOf("Frequency ="));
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
    // TabStop False is the declared default, so it was not stored: the
    // constructor's True comes back.
    QVERIFY(read->TabStop());
    QCOMPARE(read->ButtonImage()->Picture()->Graphic()->Image(), DistinctPicture(23, 13));
    QCOMPARE(read->BGroundImage()->Picture()->Graphic()->Image(), DistinctPicture(122, 11));
    read->SetPosition(60);
    QCOMPARE(copy.Calls, (std::vector<ChangeCall>{{60, read}}));
}

QTEST_MAIN(TestDescription)
#include "tst_description.moc"
