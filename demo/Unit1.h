#pragma once
// The demo window "Vorlent": eight skinned sliders, four horizontal and four
// vertical, each with a label that shows its position. Everything but the
// eight handlers comes from the window's stored description.

#include "Form.h"

namespace Tessamar {
class TLabel;
class TSlideBar;
} // namespace Tessamar

class TForm1 : public Tessamar::TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);

    Tessamar::TLabel *Label1 = nullptr;
    Tessamar::TLabel *Label2 = nullptr;
    Tessamar::TLabel *Label3 = nullptr;
    Tessamar::TLabel *Label4 = nullptr;
    Tessamar::TLabel *Label5 = nullptr;
    Tessamar::TLabel *Label6 = nullptr;
    Tessamar::TLabel *Label7 = nullptr;
    Tessamar::TLabel *Label8 = nullptr;
    Tessamar::TLabel *Label9 = nullptr;
    Tessamar::TSlideBar *SlideBar1 = nullptr;
    Tessamar::TSlideBar *SlideBar2 = nullptr;
    Tessamar::TSlideBar *SlideBar3 = nullptr;
    Tessamar::TSlideBar *SlideBar4 = nullptr;
    Tessamar::TSlideBar *SlideBar5 = nullptr;
    Tessamar::TSlideBar *SlideBar6 = nullptr;
    Tessamar::TSlideBar *SlideBar7 = nullptr;
    Tessamar::TSlideBar *SlideBar8 = nullptr;

    // Each writes its slider's position into the label of the same number.
    Q_INVOKABLE void Slide1Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide2Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide3Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide4Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide5Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide6Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide7Change(int Position, QObject *Sender);
    Q_INVOKABLE void Slide8Change(int Position, QObject *Sender);
};

extern TForm1 *Form1;
