// The list window ("Movi Name"): a scrolling list of text lines with a popup
// menu of the lines that begin "@P" or "@R". Nothing in the running system
// creates it; its paint, mouse and command hooks are empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/popup_menu.h"
#include "platform/window.h"

namespace platform {
class Canvas;
struct FontSpec;
}  // namespace platform

extern platform::WindowHandle list_window;  // null while there is none
extern std::vector<std::string> list_lines;
extern int list_top_line;    // the first line shown
extern int list_rows_shown;  // lines the window shows at once (at least 1)

// How scroll_list moves the list.
inline constexpr int list_line_down = 1;
inline constexpr int list_line_up = -1;
inline constexpr int list_page_down = 2;
inline constexpr int list_page_up = -2;
inline constexpr int list_thumb = 3;  // to the line `thumb`
inline constexpr unsigned list_menu_first_id = 1024;

// Moves list_top_line, kept within 0 and the last full page; the window is
// repainted when it moved (also commands 109 and 110, a line each).
void scroll_list(int how, int thumb = 0);

long list_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// Makes the window (a child of the table window) showing `text` (no caller).
void create_list_window(std::string_view text);
void destroy_list_window();
// The text's lines (CR, LF or CR LF end a line); the list starts at its top.
void set_list_text(std::string_view text);
// The popup menu: one item per line beginning "@P" or "@R", ids from 1024 in
// line order, the text behind the two bytes with the control bytes 6, 3, 4, 5
// turned into S, H, D, C.
std::vector<platform::MenuItem> list_popup_items();
// Width of one line of the older page text: "~", "^" and "`" are not drawn
// and switch bold, italic and underline of `base` on and off.
int measure_marked_line(platform::Canvas& dc, const platform::FontSpec& base, std::string_view line);
