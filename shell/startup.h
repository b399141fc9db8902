// The program's entry and exit: WinMain prepares the process, init_instance
// builds the process-wide state in its fixed order and ends by opening the
// default book and restoring the saved book position (resume_last_file), the
// message loop runs until the quit message, and shutdown_program saves the
// book position and the profile and frees what start-up made.
// Invariant: nothing here is re-entered; one thread.
#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/window.h"
#include "shell/options.h"

using InstanceHandle = int;

// The module instance, kept in the three copies other code reads.
extern InstanceHandle instance_handle;
extern InstanceHandle instance_handle_2;
extern InstanceHandle instance_handle_3;

// [0] version 4.0, [1] version 4.10, [2] the NT family; each 0 or 1.
extern int os_version_flags[3];
// japanese_face_name, saved_window_rect and window_state are the options'
// (shell/options.h): the profile keeps them.

// [suit 1 spades .. 4 clubs]: the symbol-font character of each suit.
extern char suit_glyphs[5][2];

// The logo shown by the About box, and the unused felt picture.
extern platform::Bitmap logo_bitmap;
extern platform::Bitmap felt_bitmap;

// 1 once the table window has been shown by start-up or the opener.
extern int play_window_shown;

// The default book, opened at every start.
constexpr const char* default_book_name = "vrln.lin";

// The message shown when the screen is below 800 x 600.
extern const char* const small_screen_message;

// The entry: returns the quit code (0). The command line and the show state
// are not used.
int WinMain(InstanceHandle instance, InstanceHandle previous, const char* command_line, int show_state);
// 1, or 0 when a class cannot be registered.
int register_window_classes(InstanceHandle instance);
// Always 1.
int init_instance(InstanceHandle instance);
void resume_last_file();
// Saves the book position and the profile and frees everything; kills the
// timers of the given window when one is given. Posts the quit message.
void shutdown_program(platform::WindowHandle window);

// Empty hooks called by start-up.
void init_done_hook();
// Ends the mouse capture (the table window and the answer buttons take it
// with platform::capture_mouse).
void release_mouse_capture();

// The message loop's filter: Alt plus the continue button's letter becomes the
// plain key; F1 is dropped.
bool startup_message_filter(platform::Message& message);
