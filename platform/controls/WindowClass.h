#pragma once
/// \file
/// Window classes and creation parameters. A window class names a kind of
/// native window and carries the factory that builds one; controls look a
/// class up by name and copy it into their creation parameters.

#include "TessamarExport.h"
#include "Messages.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace Tessamar {

class INativeWindowOwner;
struct TCreateParams;

/// Builds a window for a control, which it tells what it receives.
using TWindowFactory = std::function<INativeWindow *(INativeWindowOwner *owner, const TCreateParams &params)>;

struct TWindowClass {
    QString ClassName;
    std::uint32_t Style = 0;
    TWindowFactory Create;
};

struct TCreateParams {
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    QWidget *WndParent = nullptr;
    TWindowClass WindowClass;
    QString WinClassName;
};

/// Makes a window class known under its name (replacing one of the same name).
TESSAMAR_EXPORT void RegisterWindowClass(const TWindowClass &windowClass);
/// Looks a class up by name; false when no such class is registered.
TESSAMAR_EXPORT bool GetClassInfo(const QString &className, TWindowClass &windowClass);

} // namespace Tessamar
