#pragma once
// The process's resident memory and its peak, as Linux counts them, with a
// way to start counting the peak afresh: memory bounds are checked on what
// a call really took, which does not wobble as time does.

#include <QFile>
#include <QtGlobal>

namespace PeakMemory {

// A field of /proc/self/status, in bytes (0 when there is none).
inline qint64 StatusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
}

// Makes the peak the present resident size; false where the kernel cannot.
inline bool Reset()
{
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    return references.open(QIODevice::WriteOnly) && references.write("5") == 1;
}

inline qint64 Peak()
{
    return StatusField("VmHWM");
}

inline qint64 Resident()
{
    return StatusField("VmRSS");
}

} // namespace PeakMemory
