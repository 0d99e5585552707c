/*
 * Describes SkinSlider to Qt Designer: the texts for its widget box, the header for generated
 * code, a factory and the XML a dropped widget starts from. Designer calls these methods itself,
 * and they share no state.
 */
#include "SkinSliderPlugin.h"

#include "SkinSlider.h"

#include <QIcon>

SkinSliderPlugin::SkinSliderPlugin(QObject *parent) : QObject(parent) {}

// Has to equal the class attribute in domXml, namespace included, because Designer matches a
// form's widgets to their plugin by this string.
QString SkinSliderPlugin::name() const
{
    return QStringLiteral("Tessamar::SkinSlider");
}

QString SkinSliderPlugin::group() const
{
    return QStringLiteral("Tessamar");
}

QString SkinSliderPlugin::toolTip() const
{
    return QStringLiteral("Slider drawn with pictures");
}

QString SkinSliderPlugin::whatsThis() const
{
    return QStringLiteral("A QSlider whose groove and handle are pictures of your own.");
}

QString SkinSliderPlugin::includeFile() const
{
    return QStringLiteral("Tessamar/SkinSlider.h");
}

QIcon SkinSliderPlugin::icon() const
{
    return QIcon();
}

bool SkinSliderPlugin::isContainer() const
{
    return false;
}

QWidget *SkinSliderPlugin::createWidget(QWidget *parent)
{
    // Created horizontal, in agreement with the orientation that domXml writes.
    return new Tessamar::SkinSlider(Qt::Horizontal, parent);
}

QString SkinSliderPlugin::domXml() const
{
    // As Designer's own horizontal slider comes.
    return QStringLiteral(R"(<ui language="c++">
  <widget class="Tessamar::SkinSlider" name="skinSlider">
    <property name="geometry"><rect><x>0</x><y>0</y><width>160</width><height>22</height></rect></property>
    <property name="orientation"><enum>Qt::Horizontal</enum></property>
  </widget>
</ui>
)");
}
