#pragma once
// Small fixtures shared by the tests: a recorder of OnChange calls and a log
// of the messages a slider sends to its native window.

#include "Application.h"
#include "CommonControls.h"
#include "SlideBar.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

using namespace Tessamar;

struct ChangeCall {
    std::int32_t Position;
    QObject *Sender;
    bool operator==(const ChangeCall &other) const { return Position == other.Position && Sender == other.Sender; }
};

// Attaches itself to a slider's OnChange and keeps every call in order.
class ChangeRecorder
{
public:
    explicit ChangeRecorder(TSlideBar *slider)
    {
        slider->OnChange = [this](std::int32_t position, QObject *sender) { Calls.push_back({position, sender}); };
    }
    // The slider holds on to this object: it never moves.
    ChangeRecorder(const ChangeRecorder &) = delete;
    ChangeRecorder &operator=(const ChangeRecorder &) = delete;
    std::vector<std::int32_t> Positions() const
    {
        std::vector<std::int32_t> positions;
        for (const ChangeCall &call : Calls)
            positions.push_back(call.Position);
        return positions;
    }
    std::vector<ChangeCall> Calls;
};

struct SentMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    bool operator==(const SentMessage &other) const
    {
        return Msg == other.Msg && WParam == other.WParam && LParam == other.LParam;
    }
};

inline QString MessageName(UINT msg)
{
    switch (msg) {
    case TBM_GETPOS: return QStringLiteral("TBM_GETPOS");
    case TBM_SETPOS: return QStringLiteral("TBM_SETPOS");
    case TBM_SETRANGEMIN: return QStringLiteral("TBM_SETRANGEMIN");
    case TBM_SETRANGEMAX: return QStringLiteral("TBM_SETRANGEMAX");
    case TBM_SETTICFREQ: return QStringLiteral("TBM_SETTICFREQ");
    case TBM_SETPAGESIZE: return QStringLiteral("TBM_SETPAGESIZE");
    default: return QStringLiteral("0x%1").arg(msg, 4, 16, QLatin1Char('0'));
    }
}

// Observes every message delivered to a slider's native window, in order.
class MessageLog
{
public:
    explicit MessageLog(TSlideBar *slider)
    {
        slider->SetMessageObserver([this](const TMessage &m) { Messages.push_back({m.Msg, m.WParam, m.LParam}); });
    }
    // The slider holds on to this object: it never moves.
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;
    // "NAME wParam lParam" per message, for readable failure output.
    QStringList Lines() const
    {
        QStringList lines;
        for (const SentMessage &m : Messages)
            lines << QStringLiteral("%1 %2 %3")
                         .arg(MessageName(m.Msg))
                         .arg(static_cast<qlonglong>(m.WParam))
                         .arg(m.LParam);
        return lines;
    }
    // The same, without position queries.
    QStringList Sent() const
    {
        QStringList lines = Lines();
        lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("TBM_GETPOS")); });
        return lines;
    }
    void Clear() { Messages.clear(); }
    std::vector<SentMessage> Messages;
};

// Collects what reaches the application's error handler while it lives.
class ReportedErrors
{
public:
    ReportedErrors()
    {
        Application().SetOnException([this](QObject *, const QString &message) { Messages << message; });
    }
    ~ReportedErrors() { Application().SetOnException(nullptr); }
    QStringList Messages;
};
