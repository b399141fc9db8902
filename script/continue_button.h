// The continue button of a script stop (AQ): a push button of the table
// window with command id 1087, its caption and hot letter, its place (the row
// HQ chose), and the key handling of its replacement procedure.
// Invariant: continue_button_shown is 1 exactly while the button exists and
// shows a caption; the button's own procedure is put back before it goes.
#pragma once

#include "platform/window.h"

constexpr unsigned continue_button_id = 1087;
extern platform::WindowHandle continue_button;  // none when absent
extern int continue_row;             // 26ths of the drawing height; 26 the bottom
extern int continue_letter;          // the hot letter, upper-cased
extern int continue_button_shown;    // the button exists and is shown (at an AQ stop)
extern char continue_caption[200];   // "&" + the AQ argument (further "&" doubled)

// Makes the button (hidden, empty caption) or moves it to its row.
void place_continue_button();
// Captions and shows the button placed for an AQ stop.
void show_continue_button(const char* caption);
void destroy_continue_button();
// Presses the button when ch is its hot letter (either case).
void continue_hot_letter(int ch);
long continue_button_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam);
// Runs the script on from its last stop.
void continue_movie();
