/*
 * Offers four slider and knob controls to Qt Designer from one plugin library. Each description
 * function gathers a control's class name, header, texts, form XML and a function that makes one;
 * the constructor wraps each description in a WidgetPlugin, and Designer gets the list through
 * customWidgets(). A new control is thus set up in two places, by its creating function and by the
 * XML, and the two should be kept in agreement.
 */
#include "WidgetCollection.h"

#include "SkinDial.h"
#include "SkinRangeSlider.h"
#include "SkinSlider.h"
#include "SlideBar.h"
#include "WidgetPlugin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

using namespace Tessamar;

namespace {
// The default skin a TSlideBar gets in Designer, so that a new one shows as
// a slider: a grooved track and a round-edged knob. Forms store only the
// pictures set in the property editor.
QPixmap DefaultTrack()
{
    // The same 120 by 12 as the geometry in the TSlideBar's XML, so the picture fits a newly
    // dropped one exactly.
    QPixmap track(120, 12);
    track.fill(QColor(236, 238, 240));
    QPainter painter(&track);
    // Leaves a margin of 4 pixels on every side: 120 - 4 - 4 = 112 wide and 12 - 4 - 4 = 4 high.
    // The next call darkens only the top row of this, which makes the groove look sunken.
    painter.fillRect(QRect(4, 4, 112, 4), QColor(150, 156, 164));
    painter.fillRect(QRect(4, 4, 112, 1), QColor(110, 116, 124));
    return track;
}

QPixmap DefaultKnob()
{
    QPixmap knob(12, 12);
    // The track's own background colour, so the corners left outside the rounded outline blend
    // into the track.
    knob.fill(QColor(236, 238, 240));
    QPainter painter(&knob);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 12);
    shade.setColorAt(0, QColor(250, 250, 252));
    shade.setColorAt(1, QColor(170, 176, 186));
    painter.setBrush(shade);
    painter.setPen(QColor(96, 102, 112));
    // A pen one pixel wide is centred on the outline, so the half-pixel offset puts it on whole
    // pixels: from 0.5 to 11.5 it fills the first and last of the 12 columns and rows.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 3, 3);
    return knob;
}

// The class in the XML has to be the same as the name given first, since Designer matches the two.
// This holds for the descriptions below as well.
WidgetPlugin::Description SkinSliderDescription()
{
    return {QStringLiteral("Tessamar::SkinSlider"), QStringLiteral("Tessamar/SkinSlider.h"),
            QStringLiteral("Slider drawn with pictures"),
            QStringLiteral("A QSlider whose groove and handle are pictures of your own."),
            // As Designer's own horizontal slider comes; drawn as QSlider
            // until it is given pictures.
            QStringLiteral(R"(<ui language="c++">
  <widget class="Tessamar::SkinSlider" name="skinSlider">
    <property name="geometry"><rect><x>0</x><y>0</y><width>160</width><height>22</height></rect></property>
    <property name="orientation"><enum>Qt::Horizontal</enum></property>
  </widget>
</ui>
)"),
            [](QWidget *parent) -> QWidget * { return new SkinSlider(Qt::Horizontal, parent); }};
}

WidgetPlugin::Description SkinDialDescription()
{
    return {QStringLiteral("Tessamar::SkinDial"), QStringLiteral("Tessamar/SkinDial.h"),
            QStringLiteral("Knob drawn with pictures"),
            QStringLiteral("A QDial whose knob is pictures of your own: a filmstrip, or a handle turned over a "
                           "background."),
            // As Designer's own dial comes; drawn as QDial until it is given pictures.
            QStringLiteral(R"(<ui language="c++">
  <widget class="Tessamar::SkinDial" name="skinDial">
    <property name="geometry"><rect><x>0</x><y>0</y><width>50</width><height>64</height></rect></property>
  </widget>
</ui>
)"),
            [](QWidget *parent) -> QWidget * { return new SkinDial(parent); }};
}

// The XML names no orientation here; a new one is horizontal because the creating function passes
// it to the constructor.
WidgetPlugin::Description SkinRangeSliderDescription()
{
    return {QStringLiteral("Tessamar::SkinRangeSlider"), QStringLiteral("Tessamar/SkinRangeSlider.h"),
            QStringLiteral("Range slider drawn with pictures"),
            QStringLiteral("Two handles on one groove, for a range: drawn by the style, or from pictures of your own."),
            // As a horizontal slider comes, its handles at the ends.
            QStringLiteral(R"(<ui language="c++">
  <widget class="Tessamar::SkinRangeSlider" name="skinRangeSlider">
    <property name="geometry"><rect><x>0</x><y>0</y><width>160</width><height>22</height></rect></property>
  </widget>
</ui>
)"),
            [](QWidget *parent) -> QWidget * { return new SkinRangeSlider(Qt::Horizontal, parent); }};
}

WidgetPlugin::Description SlideBarDescription()
{
    return {QStringLiteral("Tessamar::TSlideBar"),
            QStringLiteral("Tessamar/SlideBar.h"),
            QStringLiteral("Skinnable slider"),
            QStringLiteral("A slider whose track and thumb are pictures of your own."),
            QStringLiteral(R"(<ui language="c++">
  <widget class="Tessamar::TSlideBar" name="slideBar">
    <property name="geometry"><rect><x>0</x><y>0</y><width>120</width><height>12</height></rect></property>
    <property name="maximum"><number>100</number></property>
  </widget>
</ui>
)"),
            [](QWidget *parent) -> QWidget * {
                auto *slider = new TSlideBar(parent);
                // The same maximum as in the XML, so a slider made without the XML has the range
                // 100 too.
                slider->setMaximum(100);
                // The pictures are set on the widget alone and are absent from the XML.
                slider->setBGroundGlyph(DefaultTrack());
                slider->setButtonGlyph(DefaultKnob());
                return slider;
            }};
}
} // namespace

TessamarWidgetCollection::TessamarWidgetCollection(QObject *parent) : QObject(parent)
{
    // Each plugin has the collection as its parent and is deleted with it. A further control needs
    // its description function and an entry here.
    m_widgets = {new WidgetPlugin(SkinSliderDescription(), this), new WidgetPlugin(SkinDialDescription(), this),
                 new WidgetPlugin(SkinRangeSliderDescription(), this), new WidgetPlugin(SlideBarDescription(), this)};
}

// The list is a copy, but the plugins in it still belong to the collection.
QList<QDesignerCustomWidgetInterface *> TessamarWidgetCollection::customWidgets() const
{
    return m_widgets;
}
