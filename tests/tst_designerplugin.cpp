// The Qt Designer plugin loads as Designer loads it and makes real sliders.

#include <QPixmap>
#include <QPluginLoader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void pluginMakesSliders();
};

void TestDesignerPlugin::pluginMakesSliders()
{
    QPluginLoader loader(QStringLiteral(TESSAMAR_DESIGNER_PLUGIN));
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
    QVERIFY(plugin);
    QCOMPARE(plugin->name(), QStringLiteral("Tessamar::TSlideBar"));
    QCOMPARE(plugin->includeFile(), QStringLiteral("Tessamar/SlideBar.h"));
    QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"Tessamar::TSlideBar\"")));
    QWidget form;
    QWidget *widget = plugin->createWidget(&form);
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QStringLiteral("Tessamar::TSlideBar"));
    // The property editor finds the slider's properties.
    QVERIFY(widget->setProperty("value", 40));
    QCOMPARE(widget->property("value").toInt(), 40);
    // What the new slider starts with is what a form stores for it.
    QCOMPARE(widget->property("maximum").toInt(), 100);
    QVERIFY(plugin->domXml().contains(QStringLiteral("<property name=\"maximum\"><number>100</number>")));
    // It shows as a slider: a thumb and a track to see.
    QVERIFY(!widget->property("buttonGlyph").value<QPixmap>().isNull());
    QVERIFY(!widget->property("bGroundGlyph").value<QPixmap>().isNull());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
