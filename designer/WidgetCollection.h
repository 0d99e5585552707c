/*
 * Declares the object that Qt Designer loads from the plugin library and asks for its list of
 * widget plugins.
 */
#pragma once
// The Qt Designer plugin: Tessamar's sliders for the widget box.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

class TessamarWidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TessamarWidgetCollection(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    // Filled once by the constructor; the plugins are QObject children of the collection, so the
    // list does not own them.
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
