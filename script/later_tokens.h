// Entry points of the script engine that the interpreter and other
// subsystems call beside the token actions: the auction advance, typed calls
// and movie keys; the match record and team scoring; script fonts, page-title
// settings and the continue button; and the two live routines of the dormant
// script tools.
// Invariant: the routines that are not finished only keep their input (the
// match tokens store their values; fonts are only recorded).
#pragma once

#include "platform/canvas.h"
#include "script/continue_button.h"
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

// ---- Dormant script and match tools ---------------------------------------------------
extern int topic_link_opened;  // 1 after a file link opened a topic from the chapter
void new_match();
void open_match_dialog();
void scroll_list(int direction);  // 1 one line down, -1 one line up
void load_table();
void open_annotation_window();
void destroy_annotation_window();
void free_step_tree();
void confirm_save_on_close();
// The step list is never filled: clearing it does nothing.
void clear_step_list();
void enable_close_item();
