#include "WidgetCollection.h"

#include "SkinSliderPlugin.h"
#include "SlideBarPlugin.h"

TessamarWidgetCollection::TessamarWidgetCollection(QObject *parent) : QObject(parent)
{
    m_widgets = {new SkinSliderPlugin(this), new TSlideBarPlugin(this)};
}

QList<QDesignerCustomWidgetInterface *> TessamarWidgetCollection::customWidgets() const
{
    return m_widgets;
}
