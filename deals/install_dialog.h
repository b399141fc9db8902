// The "InstallExtraDeals" dialog of the deal chooser, which nothing opens.
#pragma once

#include <string>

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
