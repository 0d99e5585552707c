#pragma once
/// \file
/// Window messages, styles and the message records of the native-window layer.
/// The numbers are those of the native control library the slider was written
/// against, so that code and traces read the same on every toolkit.

#include "TessamarExport.h"

#include <cstdint>

class QWidget;

namespace Tessamar {

class INativeWindow;

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = INativeWindow *;

constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
/// A child's scroll notification, reflected back to the control that owns it.
///@{
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL; ///< 0xBD14
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL; ///< 0xBD15
///@}

/// Window styles.
///@{
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t WS_EX_CONTROLPARENT = 0x00010000;
///@}

/// Window class styles.
///@{
constexpr std::uint32_t CS_VREDRAW = 0x0001;
constexpr std::uint32_t CS_HREDRAW = 0x0002;
constexpr std::uint32_t CS_OWNDC = 0x0020;
constexpr std::uint32_t CS_CLASSDC = 0x0040;
constexpr std::uint32_t CS_PARENTDC = 0x0080;
constexpr std::uint32_t CS_GLOBALCLASS = 0x4000;
///@}

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

/// The scroll-notification view of a message: code and position are the two
/// signed 16-bit halves of wParam, the sending window travels in lParam.
struct TWMScroll {
    explicit TWMScroll(TMessage &message) : Message(message) {}
    UINT Msg() const { return Message.Msg; }
    std::int16_t ScrollCode() const { return static_cast<std::int16_t>(Message.WParam & 0xFFFF); }
    std::int16_t Pos() const { return static_cast<std::int16_t>((Message.WParam >> 16) & 0xFFFF); }
    HWND ScrollBar() const { return reinterpret_cast<HWND>(Message.LParam); }
    void SetResult(LRESULT result) { Message.Result = result; }

    TMessage &Message;
};

/// Delivers a message to a native window synchronously and returns its result.
TESSAMAR_EXPORT LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace Tessamar
