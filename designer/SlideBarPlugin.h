/*
 * Declares the stateless adapter through which Qt Designer lists, describes and creates TSlideBar
 * widgets.
 */
#pragma once
// TSlideBar in Designer's widget box, with its properties in the property
// editor.

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// QObject has to be the first base for moc, and Q_INTERFACES lets qobject_cast find the Designer
// interface on the object.
class TSlideBarPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TSlideBarPlugin(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;
};
