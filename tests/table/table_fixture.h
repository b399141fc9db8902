// A small table state for the table-window tests: a fixed deal of four
// thirteen-card hands, a contract, and cards played straight into the deal
// tables (no play loop, no flights), so each test shows exactly one state.
#pragma once

#include <gtest/gtest.h>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_input.h"
#include "table/table_painter.h"
#include "table/title_box.h"

namespace table_fixture {

// The deal: South holds the spades, West the hearts, North the diamonds,
// East the clubs, except that North and South swap three cards so that both
// have more than one suit: South gets the diamond A, K, Q, North the spade 4,
// 3, 2.
inline void deal_cards() {
  reset_deal_state();
  reset_deal_for_dealer(1);
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) card_owner[suit][rank] = suit == 1 ? 1 : suit == 2 ? 2 : suit == 3 ? 3 : 4;
  card_owner[3][14] = card_owner[3][13] = card_owner[3][12] = 1;
  card_owner[1][4] = card_owner[1][3] = card_owner[1][2] = 3;
  count_suit_lengths(1, 4, 1, 4);
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) start_length[seat][suit] = suit_length[seat][suit];
  for (int seat = 1; seat <= 4; ++seat) {
    seat_visibility[seat] = -1;
    for (int i = 1; i <= 4; ++i) card_state_table[seat][i] = 0;
    dummy_colour_order[seat] = 1;
    dummy_suit_count[seat] = 0;
  }
}

// The options and switches of a plain table: card pictures, no page text,
// the normal layout.
inline void plain_table() {
  pictures_of_cards = 1;
  big_deal = -1;
  show_played_cards = -1;
  show_count = 0;
  annotate_cards = -1;
  seat_at_bottom = 0;
  deck_style = 1;
  text_mode = 0;
  big_text = 0;
  movie_shown = 0;
  movie_allowed = 0;
  sr_flag = 0;
  selection_screen = 0;
  score_view = 0;
  program_mode = 2;
  opening_lead_in_flight = 0;
  flight_type = -1;
  flight_to_trick = 0;
  flying_suit = flying_rank = 0;
  card_motion_busy = 0;
  suspend_blit = 0;
  danger_seat = 0;
  hand_layout_loaded = 0;
  match_header_seen = 0;
  heading_count = 0;
  colour_index = -1;
  no_vulnerability = 0;
  no_lines_flag = 0;
  large_layout = 0;
  big_cards = 0;
  big_cards_active = 0;
  selected_suit = 0;
  selected_rank = 15;
  quick_play = 0;
  hold_repaint = 0;
  set_card_size();
  play_window_layout();
  deal_cards();
}

// The program folder, a large screen, English texts, the default colours
// and a plain table: where every table-window test starts.
inline void english_plain_table() {
  platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
  platform::set_screen_size_for_tests(1280, 1024);
  language_id = 3;
  set_language_strings();
  set_default_colours();
  plain_table();
}

// A contract with the auction over and no card played.
inline void contract(int level, int strain, int by) {
  pass_count = 3;
  auction_row = -1;
  contract_level = level;
  tricks_needed = 6 + level;
  trump = strain;
  declarer = by;
  dummy = partner_of(by);
}

// Plays a card straight into the tables: the owner is negated, the length
// lowered and the trick table filled; the fourth card completes the trick,
// and complete = true gathers it (the next trick starts).
inline void play(int seat, int suit, int rank, bool gather = true) {
  int t = current_trick, p = trick_position;
  card_owner[suit][rank] = -seat;
  suit_length[seat][suit] -= 1;
  TrickPlay& tp = trick_table[t][p];
  tp.player = seat;
  tp.suit = suit;
  tp.rank = rank;
  if (p == 1) {
    tp.winner_player = seat;
    tp.winner_suit = suit;
    tp.winner_rank = rank;
  } else {
    const TrickPlay& prev = trick_table[t][p - 1];
    bool takes = (suit == prev.winner_suit && rank > prev.winner_rank) ||
                 (valid_suit(trump) && suit == trump && prev.winner_suit != trump);
    tp.winner_player = takes ? seat : prev.winner_player;
    tp.winner_suit = takes ? suit : prev.winner_suit;
    tp.winner_rank = takes ? rank : prev.winner_rank;
  }
  trick_position = p + 1;
  if (p == 4) {
    trick_winner[t] = tp.winner_player;
    if (gather) {
      current_trick = t + 1;
      trick_position = 1;
    }
  }
}

}  // namespace table_fixture
