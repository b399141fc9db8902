// The script fonts and the page-title settings in their first form: the font
// tokens record their fields and FM makes the font; P1 keeps its text. The
// auction advance is in auction_advance.cpp, typed characters and the movie
// keys in typed_keys.cpp.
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
#include "script/replay_state.h"

// Token state for the snapshots of stepping back (the fonts made and the
// continue button, which the end of a scan sets, stay as they are, as in a
// replay from the start).
REPLAY_STATE(user_call_pending, typed_key_state, script_font_index, continue_row, title_settings_text);

int user_call_pending = 0;
int typed_key_state = 0;


ScriptFont script_font_specs[5];
platform::Font script_fonts[5];
int script_font_made[5];
int script_font_heights[5];
int script_font_index = -1;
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
