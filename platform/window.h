// Windows with a class and a procedure, messages, the message loop, timers and
// mouse capture. Message numbers, key codes and the packing of arguments keep
// the original platform's values, so window procedures can compute with them.
//
// Invariants: send is a direct call of the procedure; post is queued and
// delivered in order by whatever loop runs (the main loop, a modal dialog's
// loop, or deliver_pending_messages in tests); a message for a null or
// destroyed window is dropped. A window's timers die with it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform {

struct WindowRecord;  // owned by the platform layer
using WindowHandle = WindowRecord*;

using WindowProc = long (*)(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

// ---- message numbers -------------------------------------------------------
constexpr unsigned msg_create = 0x0001;           // lparam: the create_param given to create_window
constexpr unsigned msg_destroy = 0x0002;
constexpr unsigned msg_move = 0x0003;
constexpr unsigned msg_size = 0x0005;             // wparam size type, lparam client width | height << 16
constexpr unsigned msg_set_focus = 0x0007;
constexpr unsigned msg_kill_focus = 0x0008;
constexpr unsigned msg_paint = 0x000F;
constexpr unsigned msg_close = 0x0010;
constexpr unsigned msg_quit = 0x0012;
constexpr unsigned msg_erase_background = 0x0014;
constexpr unsigned msg_get_min_max_info = 0x0024; // lparam: MinMaxInfo*
constexpr unsigned msg_notify = 0x004E;           // lparam: NotifyHeader*
constexpr unsigned msg_display_change = 0x007E;
constexpr unsigned msg_key_down = 0x0100;         // wparam virtual key, lparam repeat count | scan << 16
constexpr unsigned msg_key_up = 0x0101;
constexpr unsigned msg_char = 0x0102;             // wparam character byte (Windows-1252 or the keyboard charset)
constexpr unsigned msg_sys_key_down = 0x0104;     // a key pressed with Alt held
constexpr unsigned msg_sys_key_up = 0x0105;
constexpr unsigned msg_sys_char = 0x0106;
constexpr unsigned msg_command = 0x0111;          // wparam id | code << 16, lparam control window (0 for none)
constexpr unsigned msg_sys_command = 0x0112;      // wparam sys_command_*
constexpr unsigned msg_timer = 0x0113;            // wparam timer id
constexpr unsigned msg_mouse_move = 0x0200;       // wparam key flags, lparam x | y << 16 (signed words)
constexpr unsigned msg_left_down = 0x0201;
constexpr unsigned msg_left_up = 0x0202;
constexpr unsigned msg_left_double_click = 0x0203;
constexpr unsigned msg_right_down = 0x0204;
constexpr unsigned msg_right_up = 0x0205;
constexpr unsigned msg_mouse_leave = 0x02A3;
constexpr unsigned msg_user = 0x0400;             // private messages: msg_user + 3 == 1027, + 4 == 1028

// msg_size types
constexpr unsigned size_restored = 0;
constexpr unsigned size_minimized = 1;
constexpr unsigned size_maximized = 2;

// msg_sys_command values
constexpr unsigned sys_command_minimize = 0xF020;
constexpr unsigned sys_command_maximize = 0xF030;
constexpr unsigned sys_command_restore = 0xF120;

// Mouse key flags in wparam of mouse messages.
constexpr unsigned key_flag_left = 0x0001;
constexpr unsigned key_flag_right = 0x0002;
constexpr unsigned key_flag_shift = 0x0004;
constexpr unsigned key_flag_control = 0x0008;

// ---- virtual keys ----------------------------------------------------------
constexpr unsigned key_backspace = 0x08;
constexpr unsigned key_tab = 0x09;
constexpr unsigned key_return = 0x0D;
constexpr unsigned key_shift = 0x10;
constexpr unsigned key_control = 0x11;
constexpr unsigned key_alt = 0x12;
constexpr unsigned key_escape = 0x1B;
constexpr unsigned key_space = 0x20;
constexpr unsigned key_page_up = 0x21;
constexpr unsigned key_page_down = 0x22;
constexpr unsigned key_end = 0x23;
constexpr unsigned key_home = 0x24;
constexpr unsigned key_left = 0x25;
constexpr unsigned key_up = 0x26;
constexpr unsigned key_right = 0x27;
constexpr unsigned key_down = 0x28;
constexpr unsigned key_insert = 0x2D;
constexpr unsigned key_delete = 0x2E;
constexpr unsigned key_f1 = 0x70;
// Letters and digits are their upper-case ASCII codes ('A'..'Z', '0'..'9').
constexpr unsigned key_letter(char c) { return static_cast<unsigned>(c >= 'a' && c <= 'z' ? c - 32 : c); }

// ---- argument packing ------------------------------------------------------
constexpr unsigned low_word(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
constexpr unsigned high_word(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }
constexpr std::intptr_t make_lparam(int low, int high) {
  return static_cast<std::intptr_t>((static_cast<std::uintptr_t>(low) & 0xFFFF) |
                                    ((static_cast<std::uintptr_t>(high) & 0xFFFF) << 16));
}
constexpr std::uintptr_t make_wparam(unsigned low, unsigned high) {
  return (static_cast<std::uintptr_t>(low) & 0xFFFF) | ((static_cast<std::uintptr_t>(high) & 0xFFFF) << 16);
}
// Signed client coordinates of a mouse message.
constexpr int x_of(std::intptr_t lparam) { return static_cast<std::int16_t>(lparam & 0xFFFF); }
constexpr int y_of(std::intptr_t lparam) { return static_cast<std::int16_t>((lparam >> 16) & 0xFFFF); }

struct MinMaxInfo {
  Point reserved;
  Point max_size;
  Point max_position;
  Point min_track_size;
  Point max_track_size;
};

// msg_notify header; a tooltip request carries it inside a TooltipRequest (controls.h).
struct NotifyHeader {
  WindowHandle from = nullptr;
  unsigned id = 0;    // command id of the control item
  unsigned code = 0;  // notify_* code
};

// ---- classes and windows ---------------------------------------------------
constexpr unsigned class_double_clicks = 0x0008;
constexpr unsigned class_redraw_on_size = 0x0003;

struct WindowClass {
  std::string name;
  WindowProc procedure = nullptr;
  unsigned style = 0;               // class_* flags
  std::string icon;                 // resource name, may be empty
  bool has_background = false;      // erase with background colour before a paint
  Colour background = rgb(0, 0, 0);
};

// False when the name is empty, the procedure null or the class exists.
bool register_window_class(const WindowClass& window_class);
bool window_class_registered(const std::string& name);

// Window styles (the few the program uses).
constexpr unsigned style_popup = 0x80000000u;
constexpr unsigned style_child = 0x40000000u;
constexpr unsigned style_visible = 0x10000000u;
constexpr unsigned style_caption = 0x00C00000u;
constexpr unsigned style_system_menu = 0x00080000u;
constexpr unsigned style_minimize_box = 0x00020000u;
constexpr unsigned style_maximize_box = 0x00010000u;
constexpr unsigned style_clip_children = 0x02000000u;

// Creates a window of a registered class. The size given is the client size
// (frame and caption lie outside it). Sends msg_create before returning.
// Null when the class is unknown.
WindowHandle create_window(const std::string& class_name, const std::string& caption, unsigned style,
                           int x, int y, int width, int height, WindowHandle parent = nullptr,
                           unsigned id = 0, void* create_param = nullptr);

// Sends msg_destroy, kills the window's timers, drops its queued messages,
// destroys its child windows first. Harmless for a null or destroyed handle.
void destroy_window(WindowHandle window);
bool is_window(WindowHandle window);

long send_message(WindowHandle window, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
// False (and nothing queued) for a null or destroyed window.
bool post_message(WindowHandle window, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
// What a procedure returns for messages it does not handle: msg_close destroys
// the window, msg_sys_command minimises/maximises/restores, others give 0.
long default_window_proc(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

struct Message {
  WindowHandle window = nullptr;
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
};

// Called for every message before dispatch (posted messages and input alike).
// It may change the message (e.g. turn a system key into a plain key) and
// returns false to drop it.
using MessageFilter = bool (*)(Message& message);
void set_message_filter(MessageFilter filter);

// Runs until post_quit_message; returns its code. Posted messages and input
// pass the filter and go to their window's procedure; paints and timer ticks
// are delivered when due.
int run_message_loop();
void post_quit_message(int code);
bool quit_requested();

// Delivers everything queued now (posted messages, input, due paints), also the
// messages those deliveries post, until the queue is empty. For tests and for
// loops that must keep the program alive.
void deliver_pending_messages();

// True when a key-down, a left-button-down or the command of a clicked button
// or toolbar button waits in the queue; nothing is removed or dispatched
// (card flights look with it).
bool input_waiting();

// Character set in which typed characters reach msg_char (default 0,
// Windows-1252); a character the set cannot hold is not delivered.
void set_keyboard_charset(int charset);
int keyboard_charset_in_use();

// Pause between animation frames; returns at once in test mode.
void sleep_ms(int milliseconds);

// ---- window state ----------------------------------------------------------
enum class Show { hidden, normal, maximized, minimized };
void show_window(WindowHandle window, Show how);
bool is_window_visible(WindowHandle window);
bool is_maximized(WindowHandle window);
// Moves the window (top-level: screen position; child: client position) and
// sets its client size; sends msg_size when the size changed.
void move_window(WindowHandle window, int x, int y, int width, int height);
Rect client_rect(WindowHandle window);  // left 0, top 0
Rect window_rect(WindowHandle window);  // position and client size
void set_window_text(WindowHandle window, const std::string& text);  // bytes, Windows-1252
std::string window_text(WindowHandle window);
WindowHandle parent_window(WindowHandle window);
unsigned window_id(WindowHandle window);
WindowHandle child_by_id(WindowHandle parent, unsigned id);
void enable_window(WindowHandle window, bool enable);
bool is_window_enabled(WindowHandle window);
void set_focus(WindowHandle window);
WindowHandle focus_window();
// Raises the top-level window holding `window` above the others and activates it.
void bring_to_front(WindowHandle window);
// The top-level window last brought to the front (null before any).
WindowHandle front_window();
// A per-window value for the procedure's own use.
void set_window_data(WindowHandle window, std::intptr_t value);
std::intptr_t window_data(WindowHandle window);

// Adds a rectangle (or the whole client area for nullptr) to the area that the
// next paint must draw; the paint comes when the queue is empty or at update.
void invalidate(WindowHandle window, const Rect* area = nullptr);
void validate(WindowHandle window, const Rect* area = nullptr);
// Sends msg_paint now when something is invalid.
void update_window(WindowHandle window);

// ---- mouse capture ---------------------------------------------------------
void capture_mouse(WindowHandle window);
void release_capture();
WindowHandle captured_window();
// Ask for one msg_mouse_leave when the pointer leaves the window.
void track_mouse_leave(WindowHandle window);
Point cursor_position();  // client coordinates are given by messages; this is in screen coordinates

// ---- timers ----------------------------------------------------------------
// Starts (or restarts) timer `id` of the window; msg_timer arrives every
// interval. Zero when the window is null or destroyed.
unsigned set_timer(WindowHandle window, unsigned id, unsigned interval_ms);
// Stops the timer; false (and harmless) when it was not running.
bool kill_timer(WindowHandle window, unsigned id);
bool timer_running(WindowHandle window, unsigned id);

// Milliseconds since start of the run; in test mode the manual clock.
std::uint64_t tick_count();

}  // namespace platform
