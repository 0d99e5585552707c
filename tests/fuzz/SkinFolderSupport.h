#pragma once
// What the skin folder targets share: a folder emptied for each input, and
// a skin read from it drawn by SkinSliders of both orientations and by a
// SkinDial in every state a mouse gives, at the ends of the range and in
// between.

#include "FuzzSupport.h"

#include "SkinDial.h"
#include "SkinSlider.h"
#include "SliderSkin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMouseEvent>

inline QDir EmptiedFolder()
{
    static QTemporaryDir folder;
    QDir dir(folder.path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    return dir;
}

inline void WriteInto(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Finding("the fuzz folder cannot be written");
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Finding("a fixture file cannot be read", qPrintable(path));
    return file.readAll();
}

inline void SendMouse(QWidget &target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Reads the folder; a refusal must leave an empty skin. A skin it takes is drawn.
inline void ReadAndDraw(const QDir &folder)
{
    QString error;
    const SliderSkin skin = SliderSkin::fromFolder(folder.path(), &error);
    if (!error.isEmpty()) {
        if (!skin.isEmpty())
            Finding("a refused folder gave a skin");
        return;
    }
    if (skin.isEmpty())
        Finding("an empty skin without an error");
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SkinSlider slider(orientation);
        slider.setSkin(skin);
        slider.setDefaultValue(30);
        slider.resize(orientation == Qt::Horizontal ? QSize(90, 24) : QSize(24, 90));
        for (const int value : {0, 37, 99}) {
            slider.setValue(value);
            slider.grab();
        }
        SendMouse(slider, QEvent::MouseButtonPress, slider.handleRect().center(), Qt::LeftButton);
        slider.grab();
        SendMouse(slider, QEvent::MouseButtonRelease, slider.handleRect().center(), Qt::NoButton);
        slider.setEnabled(false);
        slider.grab();
    }
    // And by a knob, turned and pressed.
    SkinDial dial;
    dial.setSkin(skin);
    dial.setValueArc(true);
    dial.resize(48, 48);
    for (const int value : {0, 37, 99}) {
        dial.setValue(value);
        dial.grab();
    }
    SendMouse(dial, QEvent::MouseButtonPress, QPoint(10, 30), Qt::LeftButton);
    dial.grab();
    SendMouse(dial, QEvent::MouseButtonRelease, QPoint(10, 30), Qt::NoButton);
}
