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

/// The types of messages between controls and their native windows.
///@{
using UINT = std::uint32_t;    ///< a message number
using WPARAM = std::uintptr_t; ///< a message's first parameter
using LPARAM = std::intptr_t;  ///< a message's second parameter
using LRESULT = std::intptr_t; ///< a message's answer
using HWND = INativeWindow *;  ///< a native window
///@}

constexpr UINT WM_USER = 0x0400;    ///< the first message number of a control's own
constexpr UINT WM_HSCROLL = 0x0114; ///< a horizontal scroll notification
constexpr UINT WM_VSCROLL = 0x0115; ///< a vertical scroll notification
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

/// A message: its number, its two parameters and the answer the window
/// procedure gives.
struct TMessage {
    UINT Msg = 0;       ///< the message number
    WPARAM WParam = 0;  ///< the first parameter
    LPARAM LParam = 0;  ///< the second parameter
    LRESULT Result = 0; ///< the answer
};

/// The scroll-notification view of a message: code and position are the two
/// signed 16-bit halves of wParam, the sending window travels in lParam.
struct TWMScroll {
    /// The view of that message.
    explicit TWMScroll(TMessage &message) : Message(message) {}
    /// The message number.
    UINT Msg() const { return Message.Msg; }
    /// What happened (a line, a page, a drag of the thumb ...).
    std::int16_t ScrollCode() const { return static_cast<std::int16_t>(Message.WParam & 0xFFFF); }
    /// The thumb's position, for the codes that carry one.
    std::int16_t Pos() const { return static_cast<std::int16_t>((Message.WParam >> 16) & 0xFFFF); }
    /// The window that sent it.
    HWND ScrollBar() const { return reinterpret_cast<HWND>(Message.LParam); }
    /// Sets the message's answer.
    void SetResult(LRESULT result) { Message.Result = result; }

    TMessage &Message; ///< the message viewed
};

/// Delivers a message to a native window synchronously and returns its result.
TESSAMAR_EXPORT LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace Tessamar
