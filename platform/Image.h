#pragma once
// An image control: draws its picture stretched over its bounds.

#include "Align.h"

#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *owner = nullptr);

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int value) { move(value, y()); }
    void SetTop(int value) { move(x(), value); }
    void SetWidth(int value) { resize(value, height()); }
    void SetHeight(int value) { resize(width(), value); }

private:
    bool FStretch = false;
};
