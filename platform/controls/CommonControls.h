#pragma once
// The common controls: the trackbar's messages, notification codes and
// styles, and the registration of its window class.

#include "Messages.h"

#include <QString>

namespace Tessamar {

// Trackbar messages.
constexpr UINT TBM_GETPOS = WM_USER + 0;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;

// Trackbar scroll notification codes (the low word of wParam).
constexpr int TB_LINEUP = 0;
constexpr int TB_LINEDOWN = 1;
constexpr int TB_PAGEUP = 2;
constexpr int TB_PAGEDOWN = 3;
constexpr int TB_TOP = 6;
constexpr int TB_BOTTOM = 7;

// Trackbar styles.
constexpr std::uint32_t TBS_HORZ = 0x0000;
constexpr std::uint32_t TBS_VERT = 0x0002;

// Classes for InitCommonControl.
constexpr std::uint32_t ICC_BAR_CLASSES = 0x0004;

// The trackbar window class, registered by InitCommonControl(ICC_BAR_CLASSES).
extern const char *const TRACKBAR_CLASS;
// The same name as a string, made once.
const QString &TrackBarClassName();
// Registers the window classes of the common controls named by the flags;
// classes already registered stay as they are.
void InitCommonControl(std::uint32_t classes);

} // namespace Tessamar
