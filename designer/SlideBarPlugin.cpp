/*
 * Presents TSlideBar to Qt Designer with its texts, header, factory and starting XML; the methods
 * are independent and keep no state.
 */
#include "SlideBarPlugin.h"

#include "SlideBar.h"

#include <QIcon>

TSlideBarPlugin::TSlideBarPlugin(QObject *parent) : QObject(parent) {}

// The same string stands as the widget class in domXml; the two must change together.
QString TSlideBarPlugin::name() const
{
    return QStringLiteral("TSlideBar");
}

QString TSlideBarPlugin::group() const
{
    return QStringLiteral("Tessamar");
}

QString TSlideBarPlugin::toolTip() const
{
    return QStringLiteral("Skinnable slider");
}

QString TSlideBarPlugin::whatsThis() const
{
    return QStringLiteral("A slider whose track and thumb are pictures of your own.");
}

QString TSlideBarPlugin::includeFile() const
{
    return QStringLiteral("SlideBar.h");
}

QIcon TSlideBarPlugin::icon() const
{
    return QIcon();
}

bool TSlideBarPlugin::isContainer() const
{
    return false;
}

QWidget *TSlideBarPlugin::createWidget(QWidget *parent)
{
    auto *slider = new TSlideBar(parent);
    // The XML in domXml sets only a geometry, so a new slider's maximum of 100 comes from here.
    slider->SetMax(100);
    return slider;
}

QString TSlideBarPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
  <widget class="TSlideBar" name="slideBar">
    <property name="geometry"><rect><x>0</x><y>0</y><width>120</width><height>12</height></rect></property>
  </widget>
</ui>
)");
}
