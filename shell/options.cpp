// The option values and their first-run defaults (used until a complete
// profile has been read).
#include "shell/options.h"

#include <cstring>

int confirm_end_of_trick;
int show_played_cards;
int annotate_cards;
int sound_on;
int big_deal;
int big_deal_available;
int count_window_on;
int animate_cards;
int animation_delay;
int deck_style;
int font_choice;
char font_face[32];
int animate_messages;
int autoplay_singletons;
int seat_at_bottom;
int autoplay_interval;
int show_option;
int flash_option;
int keyboard_entry;
int option_108;
int chosen_deal_level;

int large_layout = 0;
int big_cards = 0;
platform::Rect saved_window_rect;
int window_state = 0;
char japanese_face_name[32] = "MS PGothic";

void apply_first_run_options() {
  confirm_end_of_trick = -1;
  show_played_cards = -1;
  annotate_cards = -1;
  sound_on = 1;
  big_deal = -1;
  big_deal_available = 0;
  count_window_on = -1;
  animate_cards = 1;
  animation_delay = 10;
  deck_style = 1;
  font_choice = -1;
  std::strcpy(font_face, "Arial");
  animate_messages = 1;
  autoplay_singletons = 0;
  seat_at_bottom = 0;
  autoplay_interval = 0;
  show_option = 0;
  flash_option = 0;
  keyboard_entry = 0;
  option_108 = -1;
  chosen_deal_level = 0;
}

namespace {
// The options hold their first-run values from the start of the run.
const int first_run_values_set = (apply_first_run_options(), 0);
}  // namespace
