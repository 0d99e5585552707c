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

/// A window class: the name controls ask for, and what builds its windows.
struct TWindowClass {
    QString ClassName;       ///< the name
    std::uint32_t Style = 0; ///< the class's style bits
    TWindowFactory Create;   ///< builds a window of the class
};

/// What a control asks of its native window when it creates one.
struct TCreateParams {
    std::uint32_t Style = 0;      ///< the window's style bits
    std::uint32_t ExStyle = 0;    ///< the window's extended style bits
    int X = 0;                    ///< the left edge, in the parent's coordinates
    int Y = 0;                    ///< the top edge
    int Width = 0;                ///< the width
    int Height = 0;               ///< the height
    QWidget *WndParent = nullptr; ///< the parent widget
    TWindowClass WindowClass;     ///< the class found under WinClassName
    QString WinClassName;         ///< the name of the window class
};

/// Makes a window class known under its name (replacing one of the same name).
TESSAMAR_EXPORT void RegisterWindowClass(const TWindowClass &windowClass);
/// Looks a class up by name; false when no such class is registered.
TESSAMAR_EXPORT bool GetClassInfo(const QString &className, TWindowClass &windowClass);

} // namespace Tessamar
