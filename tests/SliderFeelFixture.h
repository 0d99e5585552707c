#pragma once
// A shown SkinSlider to drive with real events, shared by the tests of its
// feel and of what a program's handlers may do to it.

#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

namespace Tessamar::TestFixtures {
inline QImage Solid(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A shown horizontal slider 220 wide over 0..1000 with a 20 x 12 handle
// picture: its handle's start moves over 200 pixels, 5 values a pixel.
struct Fixture {
    QWidget Window;
    SkinSlider *Slider = new SkinSlider(Qt::Horizontal, &Window);
    explicit Fixture(bool skinned = true)
    {
        if (skinned) {
            SliderSkin skin;
            skin.setPicture(SliderSkin::Handle, SliderSkin::Normal, Solid(QSize(20, 12), Qt::red));
            skin.setPicture(SliderSkin::Groove, SliderSkin::Normal, Solid(QSize(220, 6), Qt::blue));
            Slider->setSkin(skin);
        }
        Slider->setRange(0, 1000);
        Slider->setSingleStep(10);
        Slider->setPageStep(100);
        Slider->setValue(500);
        Slider->setGeometry(10, 30, 220, 20);
        Window.resize(240, 60);
        Window.show();
        Window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&Window))
            qFatal("window not shown");
    }
    QPoint Handle() const
    {
        if (Slider->skin().hasPart(SliderSkin::Handle))
            return Slider->handleRect().center();
        QStyleOptionSlider option;
        option.initFrom(Slider);
        option.orientation = Qt::Horizontal;
        option.minimum = Slider->minimum();
        option.maximum = Slider->maximum();
        option.sliderPosition = option.sliderValue = Slider->value();
        return Slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, Slider).center();
    }
    void Move(QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent move(QEvent::MouseMove, to, Slider->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(Slider, &move);
    }
    void Wheel(QPoint pixels, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase, QSlider *target = nullptr)
    {
        target = target ? target : Slider;
        const QPointF at(5, 5);
        QWheelEvent wheel(at, target->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, false);
        QApplication::sendEvent(target, &wheel);
    }
};

inline QPointingDevice *TouchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// A horizontal slider 220 wide over 0..1000 at 500, 300 pixels down a page
// of a shown scroll area that flicks, scrolled 250 pixels down.
struct ScrollAreaFixture {
    QScrollArea Area;
    QWidget *Page = new QWidget;
    SkinSlider *Slider = new SkinSlider(Qt::Horizontal, Page);
    ScrollAreaFixture()
    {
        Page->resize(240, 1000);
        Slider->setGeometry(10, 300, 220, 20);
        Slider->setRange(0, 1000);
        Slider->setValue(500);
        Slider->setTouchDragging(true);
        Area.setWidget(Page);
        Area.resize(260, 200);
        QScroller::grabGesture(Area.viewport(), QScroller::TouchGesture);
        Area.show();
        if (!QTest::qWaitForWindowExposed(&Area))
            qFatal("window not shown");
        Area.verticalScrollBar()->setValue(250);
        QCoreApplication::processEvents();
    }
};

} // namespace Tessamar::TestFixtures

using namespace Tessamar::TestFixtures;
