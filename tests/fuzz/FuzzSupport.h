#pragma once
// What the fuzz targets share: one offscreen application for the whole run,
// the description classes registered, and the rule that anything but the
// documented errors is a finding.

#include "SlideBarClass.h"
#include "StandardClasses.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace Tessamar;

inline void StartOnce()
{
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        auto *started = new QApplication(argc, argv);
        RegisterStandardClasses();
        RegisterSlideBarClass();
        return started;
    }();
    (void)application;
}

inline QByteArray Input(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A broken promise: stop with a message, so that libFuzzer keeps the input.
[[noreturn]] inline void Finding(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "finding: %s %s\n", what, detail);
    std::abort();
}
