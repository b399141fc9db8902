// Typed characters and navigation keys of the table window: an open
// question's answer keys, the continue button's hot letter, the choice of a
// card by its suit and rank letters in the student's language, the call entry
// keys, the movie keys that stand for the step commands, and the preparation
// of a hand layout's auction for entry.
// Invariant: a typed letter only selects a card the seat to play holds and
// may play; the card is played by the keys or the mouse, never here.
#include <cctype>

#include "deals/call_rules.h"
#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "lessons/answer_entry.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "table/bidding_box.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"
#include "table/toolbar.h"

namespace {

int upper(int ch) { return std::toupper(static_cast<unsigned char>(ch)); }

// The suit letters of the current language, indexed by suit.
const char* suit_letters_of_language() {
  switch (language_id) {
    case 4: return " POCT";  // French
    case 6: return " PCQF";  // Italian
    case 5: return " PCKT";  // German
    case 7: return " PCDT";  // Spanish
    case 1:
    case 2:
    case 8:
    case 9: return " SHRK";  // Danish, Dutch, Norwegian, Swedish
    default: return " SHDC";
  }
}

int suit_of_letter(int ch) {
  const char* letters = suit_letters_of_language();
  for (int suit = 1; suit <= 4; ++suit)
    if (letters[suit] == upper(ch)) return suit;
  return 0;
}

// The rank a letter names: the language's rank letter as typed (Swedish
// writes the jack as a lower-case k and the king as K), else without regard
// to case where only one rank has that letter; J is also the jack in
// Norwegian and Swedish.
int rank_of_letter(int ch) {
  for (int rank = 2; rank <= 14; ++rank)
    if (rank_letters[rank] == ch) return rank;
  int found = 0, matches = 0;
  for (int rank = 2; rank <= 14; ++rank)
    if (upper(rank_letters[rank]) == upper(ch)) {
      found = rank;
      ++matches;
    }
  if (matches == 1) return found;
  if ((language_id == 8 || language_id == 9) && upper(ch) == 'J') return rank_jack;
  return 0;
}

bool seat_may_play_suit(int seat, int suit) {
  if (trick_position <= 1 || trick_position > 4) return true;
  const int led = led_suit[current_trick];
  return !valid_suit(led) || suit == led || suit_length[seat][led] == 0;
}

void show_selection(int seat) {
  if (pictures_of_cards == 1 || dummy > 0) {
    repaint_table(1);
    return;
  }
  const int position = seat_to_screen(seat);
  if (position < 1 || position > 4 || !play_window) return;
  platform::Rect area = hand_box_rects[position];
  area.bottom = area.top + (area.bottom - area.top) * 5;
  platform::invalidate(play_window, &area);
  platform::update_window(play_window);
}

// A suit letter selects the suit (and its lowest card); a rank letter then
// the card of that rank. A letter that is both is a rank right after a suit
// was typed when the seat holds that rank in the selected suit.
void choose_card_by_letter(int ch) {
  // Only letters and digits name cards; Enter, Space and the other keys'
  // characters pass silently.
  if (!std::isalnum(static_cast<unsigned char>(ch))) return;
  const int seat = seat_to_play;
  if (!valid_seat(seat)) {
    platform::beep();
    return;
  }
  const int suit = suit_of_letter(ch);
  const int rank = rank_of_letter(ch);
  const bool rank_first = suit != 0 && rank != 0 && typed_key_state > 0 && valid_suit(selected_suit) &&
                          card_owner[selected_suit][rank] == seat;
  const int old_suit = selected_suit, old_rank = selected_rank;
  if (suit != 0 && !rank_first && suit != selected_suit && suit_length[seat][suit] > 0 &&
      seat_may_play_suit(seat, suit)) {
    selected_suit = suit;
    selected_rank = first_card_of_selected_suit();
    typed_key_state = suit;
  } else if (rank != 0 && valid_suit(selected_suit) && card_owner[selected_suit][rank] == seat &&
             seat_may_play_suit(seat, selected_suit)) {
    selected_rank = rank;
    typed_key_state = 0;
  } else if (suit == 0 || suit != selected_suit || suit_length[seat][suit] == 0) {
    // The letter names no card the seat could play now.
    platform::beep();
    return;
  }
  if (selected_suit != old_suit || selected_rank != old_rank) show_selection(seat);
}

// Call entry: P, D and R when no level is waiting for its strain, a level
// digit, then a strain letter; a complete legal call is made at once.
void enter_call_by_letter(int ch) {
  const int c = upper(ch);
  if (press_box_call_letter(c) == 1) return;
  int level = -1, call = -1;
  if (bid_chosen_level >= 1 && bid_chosen_call < 0) {
    static const char strains[] = "NSHDC";
    for (int strain = 0; strain <= 4; ++strain)
      if (strains[strain] == c) level = bid_chosen_level, call = strain;
  } else if (c == 'P') {
    level = 0, call = call_pass;
  } else if (c == 'D') {
    level = 0, call = call_double;
  } else if (c == 'R') {
    level = 0, call = call_redouble;
  }
  if (c >= '1' && c <= '7' && c - '0' >= lowest_level_offered(current_auction_state())) {
    bid_chosen_level = c - '0';
    bid_chosen_call = -1;
    repaint_table(0);
    return;
  }
  if (level < 0 || !call_is_legal(current_auction_state(), level, call)) {
    platform::beep();
    return;
  }
  bid_chosen_level = level;
  bid_chosen_call = call;
  user_call_pending = 1;
  advance_auction();
}

}  // namespace

void char_input(int ch) {
  if (question_open == 1) {
    answer_key(ch);
    return;
  }
  if (continue_button_shown) continue_hot_letter(ch);
  if ((program_mode == 1 || script_autoplay == 1) && play_window) choose_card_by_letter(ch);
  else if (entry_mode > 0) enter_call_by_letter(ch);
  if (entry_mode > 0) update_nav_buttons();
}

void movie_keys(int vkey) {
  auto post_if_enabled = [](int toolbar_command, int key_command) {
    if (play_window && toolbar_command_enabled(toolbar_command) == 1)
      platform::post_message(play_window, platform::msg_command, static_cast<std::uintptr_t>(key_command));
  };
  switch (vkey) {
    case platform::key_return:
      if (continue_button_shown) continue_movie();
      break;
    case platform::key_end: post_if_enabled(1065, 106); break;
    case platform::key_home: post_if_enabled(1031, 102); break;
    case platform::key_left:
    case platform::key_down: post_if_enabled(1030, 103); break;
    case platform::key_up:
    case platform::key_right: post_if_enabled(1064, 105); break;
    default: break;
  }
}

void start_editor_auction(int keep_dealer) {
  if (program_mode != 2) return;
  deal_changed_hook();
  if (keep_dealer == 0 || !valid_seat(dealer)) {
    dealer = seat_west;
    auction_start_column = 1;
    call_count = 0;
    card_list[0] = 0;
  }
  seat_to_act = dealer;
  last_bid_strain = contract_level = last_bidder = doubling = 0;
  pass_count = -1;
  entry_active = 1;
  next_call_index = 0;
  next_card_index = 1;
  for (int index = 0; index <= 4; ++index) enable_nav_button(index, 0);
  const bool recorded = keep_dealer == 1 && call_count > 0;
  enable_nav_button(3, recorded);
  enable_nav_button(4, recorded);
  auction_row = 1;
  auction_column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
}
