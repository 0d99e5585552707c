/*
 * Runs the event loop around the main form and collects the errors of event handlers. Errors
 * caught by Guarded arrive in HandleException, which passes their text to the installed handler or
 * shows it. The pause and the message pump can each be replaced by a function.
 */
#include "Application.h"

#include "Exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace Tessamar {

TApplication &TApplication::Instance()
{
    static TApplication application;
    return application;
}

void TApplication::Initialize()
{
    FTerminated = false;
}

int TApplication::Run()
{
    if (FMainForm)
        FMainForm->show();
    const int code = QApplication::exec();
    FTerminated = true;
    return code;
}

void TApplication::ProcessMessages()
{
    if (FProcessMessages) {
        FProcessMessages();
        return;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Sleep(int milliseconds)
{
    if (FSleep)
        FSleep(milliseconds);
    else
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void TApplication::Terminate()
{
    // The flag is set at once, while quit only asks the event loop to leave, so a long-running
    // loop can test Terminated and stop early.
    FTerminated = true;
    QCoreApplication::quit();
}

QString ExceptionMessage(std::exception_ptr error)
{
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void TApplication::HandleException(QObject *sender, std::exception_ptr error)
{
    // A widget whose handler failed in mid-drag would otherwise keep all mouse input, including
    // clicks meant for the message box.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QString message = ExceptionMessage(error);
    if (FOnException)
        FOnException(sender, message);
    else
        ShowException(message);
}

void TApplication::ShowException(const QString &message)
{
    // Written first, so the error leaves a trace even where no message box can be shown, as
    // without a QApplication.
    std::fprintf(stderr, "Tessamar: %s\n", qPrintable(message));
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Not modal: an error inside a paint or a layout must not start a nested
    // event loop under the code that failed.
    auto *box = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), message);
    // The box has no parent to delete it, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QWidget *TApplication::MainForm() const
{
    return FMainForm;
}

bool TApplication::Terminated() const
{
    return FTerminated;
}

void TApplication::SetOnException(ExceptionHandler handler)
{
    FOnException = std::move(handler);
}

void TApplication::SetSleepHandler(std::function<void(int milliseconds)> handler)
{
    FSleep = std::move(handler);
}

void TApplication::SetProcessMessagesHandler(std::function<void()> handler)
{
    FProcessMessages = std::move(handler);
}

void TApplication::FormCreated(QWidget *form)
{
    if (!FMainForm)
        FMainForm = form;
}

} // namespace Tessamar
