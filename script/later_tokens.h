// Entry points of the script engine that the interpreter and other
// subsystems call beside the token actions: the auction advance, typed calls
// and movie keys, and the script fonts and page-title settings. The match
// movie, the continue button and the dormant tools have headers of their
// own, included here for the callers of this one.
// Invariant: the P1 settings are only recorded.
#pragma once

#include "platform/canvas.h"
#include "script/continue_button.h"
#include "script/dormant_tools.h"
#include "script/match_movie.h"
#include "table/bidding_box.h"

// ---- Auction advance, typed calls and cards, movie keys ----------------------
extern int user_call_pending;
extern int typed_key_state;
// Applies the next call of call_list to the auction grid; ends the auction.
void advance_auction();
void char_input(int ch);
void movie_keys(int vkey);
void start_editor_auction(int keep_dealer);

// ---- Script fonts, page-title settings and the continue button ------------------------
struct ScriptFont {
  int size;        // digit, default 5
  char face[20];   // default empty
  int weight;      // hundreds, default 5
  int italic;
  int underline;
};
extern ScriptFont script_font_specs[5];
extern int script_font_made[5];      // 1 once FM made font n
extern int script_font_heights[5];
extern int script_font_index;        // -1 none
extern char title_settings_text[1300];  // P1 fields as read
// Fonts made by FM; valid where script_font_made is 1.
extern platform::Font script_fonts[5];
void make_movie_font(int n);
void reset_script_fonts();
void set_script_font_field(int code, const char* argument);  // FH FF FB FI FU
void read_title_settings(const char* argument);               // P1
