#pragma once
// The demo window "Vorlent": eight skinned sliders, four horizontal and four
// vertical, each with a label that shows its position. Everything but the
// eight handlers comes from the window's stored description.

#include "Form.h"

class TLabel;
class TSlideBar;

class TForm1 : public TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);

    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TSlideBar *SlideBar1 = nullptr;
    TSlideBar *SlideBar2 = nullptr;
    TSlideBar *SlideBar3 = nullptr;
    TSlideBar *SlideBar4 = nullptr;
    TSlideBar *SlideBar5 = nullptr;
    TSlideBar *SlideBar6 = nullptr;
    TSlideBar *SlideBar7 = nullptr;
    TSlideBar *SlideBar8 = nullptr;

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
