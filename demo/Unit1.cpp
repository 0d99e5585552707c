/*
 * Builds the demo window from a description compiled into the program and shows slider positions
 * in its labels. The constructor has the description turned into child controls, then looks these
 * up by name to fill the member pointers. Each handler writes the position it is passed into one
 * label, without asking the slider or the sender, so it relies on the pointers the constructor has
 * filled.
 */
#include "Unit1.h"

#include "Exceptions.h"
#include "Label.h"
#include "SlideBar.h"
#include "StoredWindows.h"

#include <QFile>

using namespace Tessamar;

// Null until a main function hands it to CreateForm. That main then puts it in a unique_ptr, which
// deletes the window, so this pointer does not own it.
TForm1 *Form1 = nullptr;

// The description and its pictures are built into the program (the resource
// is registered outside any namespace, as Qt requires).
static void InitDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace {
QByteArray StoredDescription()
{
    // Must come before the file is opened: paths under ":/" resolve only once their resource is
    // registered.
    InitDemoResources();
    QFile file(QStringLiteral(":/demo/Unit1.dfm"));
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(QStringLiteral("The window description is missing"));
    return file.readAll();
}

// Gives null when no direct child has both this name and this type; children nested deeper are not
// searched.
template<class Control>
Control *Child(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
} // namespace

TForm1::TForm1(QWidget *owner) : TForm(owner)
{
    // The children exist only after this call, so the lookups below have to follow it.
    ReadStoredWindow(this, StoredDescription(), QDir(QStringLiteral(":/demo")));
    Label1 = Child<TLabel>(this, "Label1");
    Label2 = Child<TLabel>(this, "Label2");
    Label3 = Child<TLabel>(this, "Label3");
    Label4 = Child<TLabel>(this, "Label4");
    Label5 = Child<TLabel>(this, "Label5");
    Label6 = Child<TLabel>(this, "Label6");
    Label7 = Child<TLabel>(this, "Label7");
    Label8 = Child<TLabel>(this, "Label8");
    Label9 = Child<TLabel>(this, "Label9");
    SlideBar1 = Child<TSlideBar>(this, "SlideBar1");
    SlideBar2 = Child<TSlideBar>(this, "SlideBar2");
    SlideBar3 = Child<TSlideBar>(this, "SlideBar3");
    SlideBar4 = Child<TSlideBar>(this, "SlideBar4");
    SlideBar5 = Child<TSlideBar>(this, "SlideBar5");
    SlideBar6 = Child<TSlideBar>(this, "SlideBar6");
    SlideBar7 = Child<TSlideBar>(this, "SlideBar7");
    SlideBar8 = Child<TSlideBar>(this, "SlideBar8");
}

void TForm1::Slide1Change(int Position, QObject *)
{
    Label1->SetCaption(QString::number(Position));
}

void TForm1::Slide2Change(int Position, QObject *)
{
    Label2->SetCaption(QString::number(Position));
}

void TForm1::Slide3Change(int Position, QObject *)
{
    Label3->SetCaption(QString::number(Position));
}

void TForm1::Slide4Change(int Position, QObject *)
{
    Label4->SetCaption(QString::number(Position));
}

void TForm1::Slide5Change(int Position, QObject *)
{
    Label5->SetCaption(QString::number(Position));
}

void TForm1::Slide6Change(int Position, QObject *)
{
    Label6->SetCaption(QString::number(Position));
}

void TForm1::Slide7Change(int Position, QObject *)
{
    Label7->SetCaption(QString::number(Position));
}

void TForm1::Slide8Change(int Position, QObject *)
{
    Label8->SetCaption(QString::number(Position));
}
