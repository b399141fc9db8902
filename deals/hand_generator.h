// The "HandGen" constraint dialog for generated deals. Nothing opens it and
// its template does not exist; its commands act on the constraint sets.
#pragma once

// Per seat 1 to generate its hand, -1 not.
extern int generation_flags[5];
// The seat (1-4) and constraint set (0-5) the dialog shows.
extern int hand_generator_seat;
extern int hand_generator_set;
// Constraint sets in use per seat (1-6).
extern int constraint_set_count[5];

// Marks the four seats for generation and resets each seat's first set.
void open_hand_generator();
// 2 close; 111 generate (does nothing) and repaint; 112-115 seat 1-4;
// 116-121 set 0-5; 122 add a set; 123 copy the set to a new one; 124 delete
// it (reset it when it is the only one); 103-106 the seats' generation flags.
void hand_generator_command(int id);
