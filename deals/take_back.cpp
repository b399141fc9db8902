// Take-back of cards and calls.
//
// undo_card steps play back card by card (in a declarer-play deal every
// program card back to and including the student's last card), each step the
// inverse of play_card: owner, length, show-out mark, pitch-list mark and the
// trick count of a completed trick; the play tree walks back with it, freeing
// the nodes that play grew, and the defence state becomes the one in force
// before the student's card. undo_call removes the last call and recomputes
// the auction state from the calls before it.
#include "deals/take_back.h"

#include "deals/deal_tools.h"
#include "lessons/book_file.h"
#include "deals/declarer_play.h"
#include "deals/opener.h"
#include "lessons/answer_entry.h"
#include "lessons/card_entry.h"
#include "script/match_record.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/options.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/repaint.h"
#include "table/toolbar.h"

namespace {

// Unhooks a grown node from its parent and frees it.
void drop_grown_node(PlayNode* node) {
  if (!node || !node->grown) return;
  if (current_node == node) current_node = node->parent;
  cut_play_node(node);
}

void unmark_pitch_entries(int code) {
  for (auto& list : pitch_lists) {
    for (int i = 1; i <= 13; ++i) {
      int& entry = list[i];
      if (entry > 99 && entry - 100 == code) entry -= 100;
      if (entry < -99 && -entry - 100 == code) entry += 100;
    }
  }
}

// A board of a match movie whose result the match record holds: its
// auction is complete in the grid.
bool match_board_result_recorded() {
  if (!match_header_seen || current_room < 0 || current_room > 1) return false;
  const int index = current_board - first_board;
  if (index < 0 || index >= match_board_limit || index > last_board - first_board) return false;
  return board_tricks_needed[current_room][index] >= 0;
}

// Only the opening lead is out (declarer play), or nothing at all.
bool nothing_to_take_back(bool declarer_play) {
  if (declarer_play && current_trick == 1 && trick_position <= 2) return true;
  return current_trick == 1 && trick_position == 1;
}

// The position moves back one card; at a trick's first card the trick before
// comes back from the quitted-tricks row, shown complete once.
void step_position_back() {
  if (play_window_exists() && step_list_mode == 0 && trick_position == 1 && current_trick > 1) {
    set_seat_to_act(trick_table[current_trick - 1][4].player);
    gather_trick(2);
  }
  trick_position -= 1;
  if (trick_position <= 0) {
    current_trick -= 1;
    if (play_window_exists() && pictures_of_cards == 1) {
      trick_position = 5;
      repaint_table(animate_cards == 1 ? 1 : 0);
    }
    trick_position = 4;
  }
  update_claim_button();
}

// The card of the record is held again: owner, length, the pitch-list entries
// of a program seat and the player's show-out mark made by it.
void return_card_to_hand(bool declarer_play, const TrickPlay& record, int index) {
  const int player = record.player;
  if (valid_suit(record.suit) && valid_rank(record.rank)) {
    int& owner = card_owner[record.suit][record.rank];
    if (owner < 0) {
      owner = -owner;
      // A card entered as an answer loses its mark instead: its seat was
      // given it, and its length stays.
      bool entered = program_mode == 2 && entry_active && clear_entered_card_mark(record.suit, record.rank);
      if (valid_seat(player) && !entered) suit_length[player][record.suit] += 1;
    }
    if (declarer_play && valid_seat(player) && seat_visibility[player] == 1)
      unmark_pitch_entries(card_code(record.suit, record.rank));
  }
  if (valid_seat(player)) {
    for (int suit = 1; suit <= 4; ++suit)
      if (show_out_index[player][suit] == index) show_out_index[player][suit] = 0;
  }
}

// The fourth card of a trick taken back: its winner's side loses the trick.
void uncount_trick() {
  int winner = trick_winner[current_trick];
  if (winner == 1 || winner == 3) {
    if (ns_tricks > 0) ns_tricks -= 1;
  } else if (ew_tricks > 0) {
    ew_tricks -= 1;
  }
  if (program_mode != 4 && current_trick == 1) close_question_box();
}

struct TakenBack {
  PlayNode* node = nullptr;  // the node of the last card taken back
  int player = 0;
  int index = 0;             // its play index
};

// Takes cards back one by one; in a declarer-play deal the program's cards go
// on until the student's card has come back too.
TakenBack take_back_cards(bool declarer_play, PlayNode* node) {
  TakenBack last{node};
  bool first = true;
  do {
    if (!first && last.node) {
      PlayNode* left = last.node;
      last.node = last.node->parent;
      drop_grown_node(left);
    }
    first = false;
    step_position_back();
    const TrickPlay& record = trick_table[current_trick][trick_position];
    last.player = record.player;
    last.index = 4 * (current_trick - 1) + trick_position;
    return_card_to_hand(declarer_play, record, last.index);
    if (trick_position == 4) uncount_trick();
    if (play_window_exists() && step_list_mode == 0) {
      set_seat_to_act(last.player);
      animate_card_to_trick(0);
    }
  } while (declarer_play && !board_from_memory && valid_seat(last.player) && seat_visibility[last.player] == 1 &&
           !(current_trick == 1 && trick_position == 1));
  return last;
}

// The tree goes back above the card: the defence state recorded at its node,
// or the script's again when play is back before the script's end.
void restore_tree_position(PlayNode* node, int index) {
  PlayNode* parent = node->parent;
  defence_state = node->grown ? node->node_type : defence_script;
  drop_grown_node(node);
  if (script_end_latch != 99 && index <= script_end_latch) {
    // Back to or before the card that ended the script: the script leads
    // again, and its end will be met (and its pitch lists loaded) anew.
    defence_state = defence_script;
    script_end_latch = script_end_depth = 99;
    for (auto& list : pitch_lists)
      for (int& entry : list) entry = 0;
  }
  current_child = -1;
  if (parent) current_node = parent;
}

// Back at trick 1, position 1: no dummy until the opening lead is played
// again, and a dummy shown beside one other seat is hidden.
void hide_dummy_before_lead() {
  int shown = 0;
  for (int seat = 1; seat <= 4; ++seat)
    if (seat_visibility[seat] != 1) ++shown;
  if (dummy > 0 && seat_visibility[dummy] != 1 && shown == 2) seat_visibility[dummy] = 1;
  dummy = -1;
}

bool before_dealer(int row, int column, int dealer_column) {
  return row < 1 || (row == 1 && column < dealer_column);
}

// The cell of the auction's last call: the last non-empty cell of a finished
// auction, else the cell before the next call's. False when there is none.
bool find_last_call(bool over, int dealer_column, int& row, int& column) {
  row = column = 0;
  if (over) {
    for (int r = 20; r >= 1 && !row; --r)
      for (int c = 4; c >= 1 && !row; --c) {
        if (before_dealer(r, c, dealer_column)) break;
        if (auction_grid[r][c].level != 0 || auction_grid[r][c].call != 0) row = r, column = c;
      }
    if (program_mode == 4) dummy = -1;
  } else {
    row = auction_row;
    column = auction_column - 1;
    if (column < 1) column = 4, row -= 1;
    if (before_dealer(row, column, dealer_column)) return false;
  }
  return row != 0;
}

// The contract state from the calls before the emptied cell: passes up to a
// double or redouble, the first of those, and the last bid with its bidder.
void recount_calls_before(int row, int column, int dealer_column) {
  bool found_bid = false, doubling_met = false;
  int r = row, c = column;
  while (true) {
    c -= 1;
    if (c < 1) c = 4, r -= 1;
    if (before_dealer(r, c, dealer_column)) break;
    const AuctionCall& call = auction_grid[r][c];
    if (call.level > 0) {
      contract_level = call.level;
      last_bid_strain = call.call;
      last_bidder = column_seat(c);
      found_bid = true;
      break;
    }
    if (call.level == 0 && call.call == call_pass && !doubling_met) pass_count += 1;
    if (call.level == 0 && (call.call == call_double || call.call == call_redouble) && !doubling_met) {
      doubling = call.call == call_double ? 2 : 4;
      doubling_met = true;
    }
  }
  if (!found_bid) {
    pass_count -= 1;
    last_bidder = 0;
  }
}

}  // namespace

int script_step_posted = 0;

void undo_card() {
  stop_trick_end_blink();
  revealed_hand_hook();
  script_step_posted = 0;
  const bool declarer_play = program_mode == 1;
  if (nothing_to_take_back(declarer_play)) return;

  // The node of the last card is current_node, whatever current_child says:
  // a child in current_child is the next card's, not yet played.
  PlayNode* node = declarer_play ? current_node : nullptr;
  if (current_trick < 14 && trick_position <= 4) trick_table[current_trick][trick_position].winner_player = -1;
  const TakenBack last = take_back_cards(declarer_play, node);
  if (declarer_play && last.node) restore_tree_position(last.node, last.index);

  // Back before the first card that left the played line: on it again.
  if (declarer_play && line_deviation == 1 && line_deviation_index > 0 && last.index <= line_deviation_index) {
    line_deviation = 0;
    line_deviation_index = 0;
  }
  if (declarer_play && book_open == 0) infer_count_ranges_stub();

  const TrickPlay& record = trick_table[current_trick][trick_position];
  selected_suit = record.suit;
  selected_rank = record.rank;
  seat_to_play = last.player;
  set_seat_to_act(last.player);
  contract_made = contract_defeated = 0;

  enable_nav_button(0, 1);
  enable_nav_button(1, 1);
  if (declarer_play) enable_nav_button(3, 1);
  if (declarer_play) apply_node_west_hand(current_node);
  if (current_trick == 1 && trick_position == 1) hide_dummy_before_lead();
  // Entering cards, or a board rebuilt from memory: the position's annotation
  // is kept and the one of the position now reached shown.
  if ((entry_active || board_from_memory == 1) && program_mode != 4) {
    store_card_annotation();
    show_card_annotation();
  }
  if (program_mode == 2 && entry_active) open_card_entry_box();
  entry_box_hook();
  if (play_window_exists() && (pictures_of_cards == 1 || !script_step_posted)) repaint_table(0);
}

void undo_call() {
  const int dealer_column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
  const bool over = pass_count == 3 || auction_row == -1 || match_board_result_recorded();
  int row = 0, column = 0;
  if (!find_last_call(over, dealer_column, row, column)) return;
  // Stepping back through a running auction to its first cell leaves nothing
  // before it to restart or take back.
  if (!over && row == 1 && column == dealer_column) {
    enable_nav_button(0, 0);
    enable_nav_button(1, 0);
  }
  // The recorded call index steps back with the call, except in a hand
  // layout, whose stepping sets it from the calls left in the grid.
  if (hand_layout_loaded != 1 && next_call_index > 0) next_call_index -= 1;
  if (entry_active || board_from_memory == 1) {
    store_card_annotation();
    show_card_annotation();
  }

  auction_grid[row][column] = AuctionCall{0, 0};
  call_annotations[row][column][0] = 0;
  contract_level = 0;
  last_bid_strain = 0;
  pass_count = 0;
  doubling = 0;
  if (over) {
    // The auction runs again: the contract it had ended in is gone.
    tricks_needed = 0;
    trump = 0;
    declarer = 0;
  }
  seat_to_act = column_seat(column);
  // The emptied cell receives the next call again.
  auction_row = row;
  auction_column = column;
  recount_calls_before(row, column, dealer_column);
  bidding_box_shown = 0;
  if (program_mode == 2 && entry_active) open_call_entry_box();
  if (play_window_exists()) repaint_table(1);
}
