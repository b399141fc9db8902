// Test-mode controls of the platform layer: the manual clock, answers for
// dialogs and message boxes, pictures of windows, and synthetic input that
// takes the same path as real input (queue, message filter, procedure).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/popup_menu.h"
#include "platform/window.h"

namespace platform::test {

// ---- manual clock ----------------------------------------------------------
// Moves the clock on; every timer that falls due is delivered in time order
// (ties in the order the timers were set), each followed by the messages it
// posted. Only in test mode; the real clock drives timers otherwise.
void advance_clock(std::uint64_t milliseconds);
std::uint64_t clock_now();

// ---- answers ---------------------------------------------------------------
// Called once the dialog has had msg_init_dialog; it may read and set
// controls, click them (click_item) and returns the dialog's result unless it
// ended the dialog itself. Without a hook a dialog ends with answer_cancel.
using DialogHook = std::function<int(WindowHandle dialog, const DialogSpec& spec)>;
void set_dialog_hook(DialogHook hook);
// Clicks a control of a dialog as a person would (check boxes toggle, radio
// buttons check, buttons send their command).
void click_item(WindowHandle dialog, unsigned id);
// Chooses entry `index` of a drop-down list or a list box as a person would
// (the dialog is told of the change).
void choose_item(WindowHandle dialog, unsigned id, int index);
// Replaces the text of an edit box as a person typing would (the dialog is
// told of the change).
void edit_item(WindowHandle dialog, unsigned id, const std::string& text);

// Without a hook a message box answers its first button (answer_ok or answer_yes).
using MessageBoxHook = std::function<int(const std::string& text, const std::string& caption, unsigned flags)>;
void set_message_box_hook(MessageBoxHook hook);
struct ShownBox {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};
const std::vector<ShownBox>& shown_message_boxes();

// Without a hook the colour dialog is cancelled.
using ColourHook = std::function<bool(Colour& colour)>;
void set_colour_hook(ColourHook hook);

// Without a hook the open-file dialog is cancelled. The hook gets the folder,
// the filter name and the pattern and returns the name the person chose.
using OpenFileHook = std::function<std::optional<std::string>(
    const std::string& folder, const std::string& filter_name, const std::string& pattern)>;
void set_open_file_hook(OpenFileHook hook);

// Without a hook a popup menu is dismissed (0). The hook gets the items and
// returns the id of the one chosen.
using PopupMenuHook = std::function<unsigned(const std::vector<MenuItem>& items)>;
void set_popup_menu_hook(PopupMenuHook hook);

// The print dialog prints to this PDF file; an empty path cancels it (the default).
void set_print_output(const std::filesystem::path& pdf);

// Records of side effects.
int beep_count();
const std::vector<std::string>& played_sounds();       // names given to play_sound that played
const std::vector<std::string>& media_commands();      // every media command string
const std::vector<std::string>& opened_addresses();    // web addresses and documents handed to the desktop

// Clears hooks and records (between tests).
void reset();

// ---- pictures --------------------------------------------------------------
// The window's current picture (what was last painted and flushed).
Bitmap window_picture(WindowHandle window);
Colour window_pixel(WindowHandle window, int x, int y);
// The area that the window's last paint was asked to draw.
Rect last_painted_area(WindowHandle window);
bool save_window_png(WindowHandle window, const std::filesystem::path& path);
// A picture from the bytes of an image file (JPEG, PNG, BMP); none when they
// are not one. For pictures a test finds inside a file, such as a PDF page.
Bitmap decode_picture(const std::vector<std::uint8_t>& bytes);

// ---- synthetic input -------------------------------------------------------
// Each queues what a real key or pointer would (key-down, and a character
// for keys that give one; Return, Backspace, Tab and Escape give both) and
// delivers the queue. `character` is a byte of Windows-1252; 0 for none.
void key(WindowHandle window, unsigned virtual_key, bool alt = false);
void type_text(WindowHandle window, const std::string& bytes);
void mouse_move(WindowHandle window, int x, int y, unsigned key_flags = 0);
void left_down(WindowHandle window, int x, int y, unsigned key_flags = key_flag_left);
void left_up(WindowHandle window, int x, int y, unsigned key_flags = 0);
// down + up; a second click within the double-click time gives a double click
// in place of the second down.
void click(WindowHandle window, int x, int y);
void double_click(WindowHandle window, int x, int y);
void right_down(WindowHandle window, int x, int y);
// Queues a message as input without delivering it (input_waiting tests).
void queue_input(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

}  // namespace platform::test
