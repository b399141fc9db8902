// The option values and their first-run defaults (used until a complete
// profile has been read).
#include "shell/options.h"

#include <cstring>

int confirm_end_of_trick = -1;
int show_played_cards = -1;
int annotate_cards = -1;
int sound_on = 1;
int big_deal = -1;
int big_deal_available = 0;
int count_window_on = -1;
int animate_cards = 1;
int animation_delay = 10;
int deck_style = 1;
int font_choice = -1;
char font_face[32] = "Arial";
int animate_messages = 1;
int autoplay_singletons = 0;
int seat_at_bottom = 0;
int autoplay_interval = 0;
int show_option = 0;
int flash_option = 0;
int keyboard_entry = 0;
int option_108 = -1;
int chosen_deal_level = 0;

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
