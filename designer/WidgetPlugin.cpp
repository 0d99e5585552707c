/*
 * Answers Qt Designer's questions about one control from the description it was constructed with,
 * so that a single class serves every control and only the group, the icon and the container flag
 * are fixed.
 */
#include "WidgetPlugin.h"

#include <QIcon>

WidgetPlugin::WidgetPlugin(Description description, QObject *parent)
    : QObject(parent), m_description(std::move(description))
{}

QString WidgetPlugin::name() const
{
    return m_description.Name;
}

QString WidgetPlugin::group() const
{
    return QStringLiteral("Tessamar");
}

QString WidgetPlugin::toolTip() const
{
    return m_description.ToolTip;
}

QString WidgetPlugin::whatsThis() const
{
    return m_description.WhatsThis;
}

QString WidgetPlugin::includeFile() const
{
    return m_description.IncludeFile;
}

QIcon WidgetPlugin::icon() const
{
    return QIcon();
}

bool WidgetPlugin::isContainer() const
{
    return false;
}

QWidget *WidgetPlugin::createWidget(QWidget *parent)
{
    // Create must hold a function: calling an empty std::function throws std::bad_function_call.
    return m_description.Create(parent);
}

QString WidgetPlugin::domXml() const
{
    return m_description.DomXml;
}
