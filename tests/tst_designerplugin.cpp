// The Qt Designer plugin loads as Designer loads it and makes real sliders:
// SkinSlider with QSlider's defaults, and TSlideBar with a skin to see.

#include <QDial>
#include <QPixmap>
#include <QPluginLoader>
#include <QSlider>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <tuple>

// initTestCase loads the plugin once and fills m_widgets; the tests then look their control up
// there through Widget(). QtTest runs initTestCase first and runs no test if a check in it fails,
// so the tests can rely on a loaded plugin.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersEveryControl();
    void skinSliderIsAQSlider();
    void skinDialIsAQDial();
    void slideBarShowsASkin();

private:
    // Searches by the full class name, namespace included. Returns null when nothing matches, so
    // check the result before using it.
    QDesignerCustomWidgetInterface *Widget(const QString &name) const;
    // Filled by initTestCase with pointers taken from the plugin; nothing here deletes them.
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

void TestDesignerPlugin::initTestCase()
{
    // The loader is a local, but its destructor does not unload the library, so the pointers kept
    // in m_widgets stay valid after this method returns.
    QPluginLoader loader(QStringLiteral(TESSAMAR_DESIGNER_PLUGIN));
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(collection);
    m_widgets = collection->customWidgets();
}

QDesignerCustomWidgetInterface *TestDesignerPlugin::Widget(const QString &name) const
{
    for (QDesignerCustomWidgetInterface *widget : m_widgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

void TestDesignerPlugin::offersEveryControl()
{
    // The exact count makes a control added to the plugin fail here until it has a row below.
    QCOMPARE(m_widgets.size(), 4);
    // Each row names the property to write and read back: the range slider is tried through
    // upperValue, the others through value.
    for (const auto &[name, header, property] :
         {std::tuple{"Tessamar::SkinSlider", "Tessamar/SkinSlider.h", "value"},
          std::tuple{"Tessamar::SkinDial", "Tessamar/SkinDial.h", "value"},
          std::tuple{"Tessamar::SkinRangeSlider", "Tessamar/SkinRangeSlider.h", "upperValue"},
          std::tuple{"Tessamar::TSlideBar", "Tessamar/SlideBar.h", "value"}}) {
        QDesignerCustomWidgetInterface *plugin = Widget(QLatin1String(name));
        // The class name is the failure message, since the line number alone would not tell which
        // row failed.
        QVERIFY2(plugin, name);
        QCOMPARE(plugin->includeFile(), QLatin1String(header));
        QCOMPARE(plugin->group(), QStringLiteral("Tessamar"));
        QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"%1\"").arg(QLatin1String(name))));
        QWidget form;
        // The form is the parent and is made anew for each row, so it destroys the widget when the
        // row ends.
        QWidget *widget = plugin->createWidget(&form);
        QCOMPARE(widget->parentWidget(), &form);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QLatin1String(name));
        // The property editor finds the slider's properties.
        QVERIFY(widget->setProperty(property, 40));
        // For a name the class does not declare, setProperty returns false yet stores a dynamic
        // property that would read back as 40. The check above rules that out; this one shows that
        // the declared property took the value.
        QCOMPARE(widget->property(property).toInt(), 40);
    }
}

void TestDesignerPlugin::skinSliderIsAQSlider()
{
    QDesignerCustomWidgetInterface *plugin = Widget(QStringLiteral("Tessamar::SkinSlider"));
    QVERIFY(plugin);
    QWidget form;
    // The cast gives null unless the widget's class really derives from QSlider.
    auto *slider = qobject_cast<QSlider *>(plugin->createWidget(&form));
    QVERIFY(slider);
    // A new one is what Designer's own slider is: horizontal over 0..99.
    QSlider plain(Qt::Horizontal);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->maximum(), plain.maximum());
    QCOMPARE(slider->pageStep(), plain.pageStep());
    // A size hint depends on the style in use, so it is compared with a live QSlider's and not
    // with fixed numbers.
    QCOMPARE(slider->sizeHint(), plain.sizeHint());
    QVERIFY(plugin->domXml().contains(QStringLiteral("<enum>Qt::Horizontal</enum>")));
    // indexOfProperty gives -1 for an unknown name, so only the property's presence is checked,
    // not its value.
    QVERIFY(slider->metaObject()->indexOfProperty("handlePixmap") >= 0);
}

void TestDesignerPlugin::skinDialIsAQDial()
{
    QDesignerCustomWidgetInterface *plugin = Widget(QStringLiteral("Tessamar::SkinDial"));
    QVERIFY(plugin);
    QWidget form;
    auto *dial = qobject_cast<QDial *>(plugin->createWidget(&form));
    QVERIFY(dial);
    // A new one is what Designer's own dial is.
    QDial plain;
    QCOMPARE(dial->maximum(), plain.maximum());
    QCOMPARE(dial->pageStep(), plain.pageStep());
    QCOMPARE(dial->wrapping(), plain.wrapping());
    QCOMPARE(dial->notchesVisible(), plain.notchesVisible());
    QCOMPARE(dial->sizeHint(), plain.sizeHint());
    // These have no counterpart in QDial to compare with, so their presence is enough; the message
    // names the one that is missing.
    for (const char *property :
         {"backgroundPixmap", "handlePixmap", "frameCount", "startAngle", "dragMode", "skinPath"})
        QVERIFY2(dial->metaObject()->indexOfProperty(property) >= 0, property);
}

void TestDesignerPlugin::slideBarShowsASkin()
{
    QDesignerCustomWidgetInterface *plugin = Widget(QStringLiteral("Tessamar::TSlideBar"));
    QVERIFY(plugin);
    QWidget form;
    QWidget *widget = plugin->createWidget(&form);
    // What the new slider starts with is what a form stores for it.
    QCOMPARE(widget->property("maximum").toInt(), 100);
    QVERIFY(plugin->domXml().contains(QStringLiteral("<property name=\"maximum\"><number>100</number>")));
    // It shows as a slider: a thumb and a track to see.
    QVERIFY(!widget->property("buttonGlyph").value<QPixmap>().isNull());
    QVERIFY(!widget->property("bGroundGlyph").value<QPixmap>().isNull());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
