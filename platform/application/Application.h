#pragma once
/// \file
/// The application object: start-up, the message pump, and the one place where
/// errors raised while an event is being handled end up.

#include "TessamarExport.h"

#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace Tessamar {

/// The application object of programs built on the component layer: it
/// creates their windows, runs the event loop, and receives every error an
/// event handler raised (Guarded). There is one, Application().
class TESSAMAR_EXPORT TApplication
{
public:
    /// Receives every error that a handled event raised: the object that was
    /// handling the event and the error's message.
    using ExceptionHandler = std::function<void(QObject *sender, const QString &message)>;

    /// The one application object.
    static TApplication &Instance();

    /// Prepares the object before the first window is created (the
    /// QApplication must exist).
    void Initialize();
    /// Creates a window; the first one created becomes the main window.
    ///@{
    template<class Form>
    void CreateForm(Form *&reference)
    {
        reference = new Form();
        FormCreated(reference);
    }
    QWidget *MainForm() const;
    ///@}
    /// Shows the main window and runs the event loop until the last window
    /// closes; returns the loop's exit code.
    int Run();
    /// Handles every event waiting in the queue, then returns; never waits.
    void ProcessMessages();
    /// Suspends the GUI thread for the given time; nothing is handled meanwhile.
    void Sleep(int milliseconds);
    /// Replace the pause and the pump (tests drive loops step by step with
    /// them); an empty handler restores the real one.
    ///@{
    void SetSleepHandler(std::function<void(int milliseconds)> handler);
    void SetProcessMessagesHandler(std::function<void()> handler);
    ///@}
    /// Asks loops that wait on the application (Sleep and ProcessMessages
    /// loops) to end, and whether that was asked.
    ///@{
    void Terminate();
    bool Terminated() const;
    ///@}

    /// Releases the mouse grab and reports the error: to the handler when one is
    /// set, otherwise in a message box.
    void HandleException(QObject *sender, std::exception_ptr error);
    /// Replaces the report; an empty handler restores the message box.
    void SetOnException(ExceptionHandler handler);

private:
    TApplication() = default;
    /// The first window created becomes the main window.
    ///@{
    void FormCreated(QWidget *form);
    void ShowException(const QString &message);
    ///@}

    ExceptionHandler FOnException;
    QWidget *FMainForm = nullptr;
    std::function<void(int)> FSleep;
    std::function<void()> FProcessMessages;
    bool FTerminated = false;
};

/// The one application object (TApplication::Instance()).
inline TApplication &Application()
{
    return TApplication::Instance();
}

/// The text of an error, whatever its type.
TESSAMAR_EXPORT QString ExceptionMessage(std::exception_ptr error);

/// Runs one event handler so that no exception ever leaves it into Qt's event
/// dispatch: an error is handed to the application's error handler instead.
template<class Handler>
void Guarded(QObject *sender, Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        try {
            Application().HandleException(sender, std::current_exception());
        } catch (...) {
            // The report itself failed; the event loop must go on regardless.
        }
    }
}

} // namespace Tessamar
