// The match, font, title and continue-button routines of the script engine
// in their first form: the match header and names are read, the other match
// tokens store their arguments, the font tokens record their fields, the
// continue button is a flag with its caption, and the dormant tools' routines
// do nothing visible. The auction advance is in auction_advance.cpp, typed
// characters and the movie keys in typed_keys.cpp.
#include "script/later_tokens.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "lessons/answer_entry.h"
#include "lessons/questions.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/languages.h"
#include "script/text_copy.h"
#include "table/play_window.h"
#include "table/toolbar.h"

int user_call_pending = 0;
int typed_key_state = 0;


ScriptFont script_font_specs[5];
platform::Font script_fonts[5];
int script_font_made[5];
int script_font_heights[5];
int script_font_index = -1;
int continue_row = 26;
int continue_letter = 0;
int continue_button_shown = 0;
char continue_caption[200];
char title_settings_text[1300];


void reset_script_fonts() {
  for (int n = 0; n < 5; ++n) {
    script_font_specs[n] = ScriptFont{5, {0}, 5, 0, 0};
    script_font_made[n] = 0;
    script_font_heights[n] = 0;
    script_fonts[n] = platform::Font();
  }
}
void make_movie_font(int n) {
  if (n < 0 || n > 4 || script_font_specs[n].face[0] == 0) return;
  const int size = script_font_specs[n].size;
  int h = 20;
  if (size > 2) h = static_cast<int>(size / 3.0 * 20);
  else if (size == 2) h = 17;
  else if (size == 1) h = 14;
  script_font_heights[n] = h;
  platform::FontSpec spec;
  spec.height = -h;
  spec.weight = script_font_specs[n].weight * 100;
  if (spec.weight <= 0 || spec.weight > 900) spec.weight = 400;
  spec.italic = script_font_specs[n].italic != 0;
  spec.underline = script_font_specs[n].underline != 0;
  spec.charset = language_id == 10 ? platform::charset_east_europe : platform::charset_ansi;
  spec.face = script_font_specs[n].face;
  script_fonts[n] = platform::Font(spec);
  script_font_made[n] = script_fonts[n].valid() ? 1 : 0;
}
void set_script_font_field(int code, const char* argument) {
  if (argument[0] < '0' || argument[0] > '4') return;
  ScriptFont& font = script_font_specs[argument[0] - '0'];
  const char* value = argument + 1;
  const int digit = (value[0] >= '0' && value[0] <= '9') ? value[0] - '0' : 0;
  switch (code) {
    case tok_FH: font.size = digit; break;
    case tok_FF: copy_text(font.face, sizeof font.face, value); break;
    case tok_FB: font.weight = digit; break;
    case tok_FI: font.italic = digit; break;
    case tok_FU: font.underline = digit; break;
    default: break;
  }
}
void read_title_settings(const char* argument) {
  copy_text(title_settings_text, sizeof title_settings_text, argument);
}
// The button's place follows the layout; until it is a real child window
// there is nothing to move, and placing it does not make it appear.
void place_continue_button() {}
void destroy_continue_button() {
  continue_button_shown = 0;
  continue_caption[0] = 0;
}
void show_continue_button(const char* caption) {
  // One "&" marks the hot letter; any "&" of the caption itself is doubled so
  // that it shows as written and makes no further shortcut.
  std::size_t at = 0;
  continue_caption[at++] = '&';
  for (const char* p = caption; *p && at + 2 < sizeof continue_caption; ++p) {
    if (*p == '&') continue_caption[at++] = '&';
    continue_caption[at++] = *p;
  }
  continue_caption[at] = 0;
  continue_button_shown = 1;
}
void continue_hot_letter(int ch) {
  if (!continue_button_shown) return;
  int up = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
  if (up == continue_letter) continue_movie();
}

int topic_link_opened = 0;
void new_match() {}
void open_match_dialog() {}
void scroll_list(int) {}
void load_table() {}
void open_annotation_window() {}
void destroy_annotation_window() {}
void free_step_tree() {}
void confirm_save_on_close() {}
void clear_step_list() {}
void enable_close_item() {}
