#pragma once
// SkinSlider in Designer's widget box: a QSlider with QSlider's defaults,
// drawn as QSlider until it is given pictures.

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class SkinSliderPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit SkinSliderPlugin(QObject *parent = nullptr);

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
