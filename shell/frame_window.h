// The main frame window (class "Selvarin"). Its class is registered at
// start-up but no window of it is ever made, so main_frame_handle stays empty
// and everything sent, posted or timed on the frame goes nowhere; its
// procedure is kept whole for the day a frame is made.
#pragma once

#include <cstdint>

#include "platform/window.h"

// Private messages of the frame.
inline constexpr unsigned frame_restore_aspect_message = platform::msg_user + 95;   // 1119
inline constexpr unsigned frame_deal_chooser_message = platform::msg_user + 73;     // 1097
inline constexpr unsigned frame_launcher_message = platform::msg_user + 79;         // 1103
inline constexpr unsigned frame_scoreboard_message = platform::msg_user + 114;      // 1138
// Window messages only the frame answers.
inline constexpr unsigned msg_draw_item = 0x002B;
inline constexpr unsigned msg_measure_item = 0x002C;         // lparam: FrameMeasureItem*
inline constexpr unsigned msg_horizontal_scroll = 0x0114;
inline constexpr unsigned msg_menu_select = 0x011F;
inline constexpr unsigned msg_enter_idle = 0x0121;           // wparam 2: a menu is open
inline constexpr unsigned msg_media_notify = 0x03B9;

// The item a measure-item message asks about.
struct FrameMeasureItem {
  unsigned width = 0;
  unsigned height = 0;
};

// Set when F1 was held over an open menu (help on the menu item).
extern int help_on_menu;
// Position of the speed scroll bar (never created).
extern int speed_scroll_position;

long frame_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
