#pragma once
// One of Tessamar's sliders in Designer's widget box: its name, header and
// texts, how a new one is made, and what a form stores for it.

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description {
        QString Name;
        QString IncludeFile;
        QString ToolTip;
        QString WhatsThis;
        QString DomXml;
        std::function<QWidget *(QWidget *parent)> Create;
    };

    WidgetPlugin(Description description, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;

private:
    Description m_description;
};
