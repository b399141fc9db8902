// The "HandGen" constraint dialog for generated deals. Nothing opens it and
// its template does not exist; its commands act on the constraint sets.
#pragma once

#include <cstdint>

#include "platform/window.h"

// Per seat 1 to generate its hand, -1 not.
extern int generation_flags[5];
// The seat (1-4) and constraint set (0-5) the dialog shows.
extern int hand_generator_seat;
extern int hand_generator_set;
// Constraint sets in use per seat (1-6).
extern int constraint_set_count[5];

// Marks the four seats for generation and resets each seat's first set; the
// dialog's template is absent, so no window opens.
void open_hand_generator();
// The dialog's procedure: its check boxes 103-106 show the seats' flags, 2
// closes it, every other control is a command of hand_generator_command.
long hand_generator_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// 2 close; 111 generate (does nothing) and repaint; 112-115 seat 1-4;
// 116-121 set 0-5; 122 add a set; 123 copy the set to a new one; 124 delete
// it (reset it when it is the only one); 103-106 the seats' generation flags.
void hand_generator_command(int id);
