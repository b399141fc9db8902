// The student's options: integers that hold 1 for on and -1 for off (toggled by
// negation through their command ids) or 0/1, all but the language stored in the
// user profile. The initial values are the first-run values, used until a
// complete profile has been read.
// (pictures_of_cards lives with the deal model, which toggles it.)
// Invariant: every 1/-1 option holds exactly 1 or -1.
#pragma once

#include "platform/geometry.h"

extern int confirm_end_of_trick;  // 1: a complete trick waits for a key or click
extern int show_played_cards;
extern int annotate_cards;
extern int sound_on;
extern int big_deal;              // always -1 after start-up
extern int big_deal_available;    // 1 once a profile has been read
extern int count_window_on;
extern int animate_cards;         // 0/1
extern int animation_delay;       // 0 (fastest) .. 25
extern int deck_style;            // 0 "Windows", 1 "Fancy"
extern int font_choice;           // -1 Arial, 1 Times New Roman, 2 Verdana
extern char font_face[32];        // the face of font_choice
extern int animate_messages;      // 0/1
extern int autoplay_singletons;   // 0/1
extern int seat_at_bottom;        // 0 declarer, 1 South, 2 you
extern int autoplay_interval;
extern int show_option;           // hidden "Show"; 0 or above
extern int flash_option;          // hidden "Flash"; 0 or above
extern int keyboard_entry;        // hidden "Keyboard entry"; 0/1
extern int option_108;            // 1/-1: the question option of menu item 108
extern int chosen_deal_level;     // copy of the profile's skill level

// Kept in the profile beside the options: the table window's layout and card
// size, and where the window stood.
extern int large_layout;                  // 0/1: 1 while maximised
extern int big_cards;                     // the "Big" card option
extern platform::Rect saved_window_rect;  // left and top of the window on the screen
extern int window_state;
extern char japanese_face_name[32];       // the face of the Japanese language

// Puts every option above back to its first-run value.
void apply_first_run_options();

// Normalises a value read for a 1/-1 option: 1 when above 0, else -1.
constexpr int normalised_toggle(int value) { return value > 0 ? 1 : -1; }
