// The "InstallExtraDeals" dialog of the deal chooser, which nothing opens.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/window.h"

// Controls of the dialog.
inline constexpr unsigned install_drive_id = 101;
inline constexpr unsigned install_floppy_id = 102;
inline constexpr unsigned install_cd_id = 103;
inline constexpr unsigned install_button_id = 104;
inline constexpr unsigned install_exit_id = 105;
inline constexpr unsigned install_status_id = 106;

// The install's progress, which nothing sets: 0 none, 1 installing the deal
// below, 2 done.
extern int install_state;
extern int install_skill;
extern char install_series;
extern int install_deal;

// The dialog while it is open; null otherwise.
extern platform::WindowHandle install_dialog;
// Runs the dialog modally over the table window.
void open_install_dialog();
void install_deals_command(platform::WindowHandle dialog, int id);
// Writes the progress into the status box; its text by install_state.
void paint_install_status(platform::WindowHandle dialog);
std::string install_status_text();

// The dialog's controls are subclassed at its start: each control's own
// procedure is kept and every message forwarded to it unchanged.
long install_control_proc(platform::WindowHandle control, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam);
// Paints the product logo with its top left at (x, y), 120 x 60 pixels: a
// yellow polygon, a large initial and the product name in capitals.
void paint_install_logo(platform::Canvas& canvas, int x, int y);
// Fills list box `id` with the hand types' descriptions and selects the one
// whose code is `code` (none when no code matches); returns its index or -1.
int select_hand_type_list(platform::WindowHandle dialog, unsigned id, const char* code);
// The code of the hand type chosen in list box `id`; empty when none is.
std::string chosen_hand_type(platform::WindowHandle dialog, unsigned id);
