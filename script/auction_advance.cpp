// The auction advance: applies the next call (the one MB stored at
// next_call_index, or the student's call put in its place) to the auction
// grid, counts passes, doubles and redoubles, ends the auction with its
// contract (or "Passed out") and moves the cell and the seat to act. In a
// hand layout a step applies the next recorded call or, once the auction has
// ended in a contract, plays the next recorded card; in a deal read as text
// the calls come from the current page record. Typed calls and the movie keys
// are in typed_keys.cpp.
// Invariant: the grid is written only at rows 1-20 and columns 1-4, and at
// most 100 calls are applied.
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/declarer_play.h"
#include "deals/hand_layout.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/answer_entry.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/stepping.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"
#include "table/repaint.h"
#include "table/table_geometry.h"

namespace {

// Puts one call into the grid and the auction state and moves to the next
// cell; ends the auction after the third pass. Returns false when the
// auction was passed out in a script (the cell then stays where it is).
bool apply_call(int level, int call, bool script_rules) {
  auction_grid[auction_row][auction_column] = AuctionCall{level, call};
  call_annotations[auction_row][auction_column][0] = 0;
  if (hand_layout_loaded != 1 && auction_rows < auction_row) auction_rows = auction_row;
  if (auction_row < first_auction_row || auction_row >= first_auction_row + auction_rows_visible) {
    first_auction_row = auction_row - auction_rows_visible + 1;
    if (first_auction_row < 0) first_auction_row = 0;
  }
  if (level == 0 && call == call_pass) {
    ++pass_count;
  } else if (level == 0 && call == call_double) {
    pass_count = 0;
    doubling = 2;
  } else if (level == 0 && call == call_redouble) {
    pass_count = 0;
    doubling = 4;
  } else {
    pass_count = 0;
    doubling = 0;
    last_bid_strain = call;
    contract_level = level;
    last_bidder = column_seat(auction_column);
  }

  if (pass_count == 3) {
    first_auction_row = 1;
    tricks_needed = contract_level + 6 < 7 ? 0 : contract_level + 6;
    trump = last_bid_strain;
    current_trick = 1;
    trick_position = 1;
    ns_tricks = ew_tricks = 0;
    close_question_box();
    if (tricks_needed == 0) {
      seat_to_act = 0;
      if (program_mode == 2) {
        show_play_result();
        score_shown_board();
        if (script_rules) return false;
      }
    } else {
      declarer = find_declarer(last_bidder, last_bid_strain);
      const int leader = next_seat(declarer);
      trick_leader[1] = leader;
      seat_to_play = leader;
      trick_table[1][1].player = leader;
      set_seat_to_act(leader);
    }
  }

  // Move to the next cell. After the fourth column the next cell is in the
  // next row, also when this call ended the auction: the empty cell written
  // there must never fall on a call of this row.
  if (auction_rows < auction_row) auction_rows = auction_row;
  const int kept = seat_to_act;
  ++auction_column;
  if (auction_window == nullptr) open_auction_window();
  if (auction_column > 4) {
    auction_column = 1;
    if (auction_row != -1) ++auction_row;
  }
  if (auction_row >= 1 && auction_row <= 20) auction_grid[auction_row][auction_column] = AuctionCall{0, 0};
  if (pass_count < 3) {
    set_seat_to_act(kept >= 1 && kept <= 4 ? next_seat(kept) : column_seat(auction_column));
  } else if (tricks_needed > 6) {
    set_seat_to_act(trick_leader[1]);
    seat_to_play = trick_leader[1];
    auction_row = -1;
    pass_count = 3;
  }
  return true;
}

bool room_for_a_call() {
  return next_call_index >= 0 && next_call_index < 100 && auction_row >= 1 && auction_row <= 20 &&
         auction_column >= 1 && auction_column <= 4;
}

// The recorded card at next_card_index, played for the seat to play when
// that seat holds it.
bool play_recorded_card() {
  if (next_card_index < 1 || next_card_index > card_list[0] || next_card_index > 52) return false;
  if (!finish_waiting_trick() || current_trick > 13) return false;
  const int code = card_list[next_card_index];
  if (!valid_card_code(code)) return false;
  const int owner = card_owner[code_suit(code)][code_rank(code)];
  const int to_play = current_trick == 1 && trick_position == 1 ? trick_leader[1] : seat_to_play;
  if (!valid_seat(owner) || (valid_seat(to_play) && owner != to_play)) return false;
  selected_suit = code_suit(code);
  selected_rank = code_rank(code);
  seat_to_play = owner;
  commit_card();
  ++next_card_index;
  return true;
}

// A step of a hand layout: the next recorded call while the auction runs,
// then, after a contract, the next recorded card.
void advance_hand_layout() {
  const bool auction_runs = pass_count < 3 && auction_row != -1;
  if (auction_runs && next_call_index < call_count) {
    if (!room_for_a_call()) return;
    const int code = call_list[next_call_index];
    ++next_call_index;
    apply_call(code / 10, code % 10, false);
  } else if (!auction_runs && tricks_needed > 6) {
    play_recorded_card();
  }
  repaint_table(1);
}

// A deal read as text: the calls of the current page record.
void advance_text_deal() {
  const PageRecord* page =
      current_page >= 0 && current_page < page_record_limit ? page_records[current_page] : nullptr;
  if (!page || pass_count >= 3 || auction_row == -1) return;
  if (page_list_index < 1 || page_list_index > page->played_count || page_list_index > 99) return;
  if (!room_for_a_call()) return;
  const int code = page->played[page_list_index];
  ++page_list_index;
  if (!valid_call_code(code)) return;
  apply_call(code / 10, code % 10, false);
  if (pass_count >= 3) {
    auction_row = -1;
    if (tricks_needed > 6) set_seat_to_act(trick_leader[1]);
  }
  repaint_table(1);
}

void end_of_step(bool applied) {
  if (entry_mode > 0 || script_autoplay == 1) update_nav_buttons();
  user_call_pending = 0;
  // An open question box keeps showing the call applied as its chosen one.
  if (applied && question_box == nullptr) bid_chosen_level = bid_chosen_call = -1;
}

}  // namespace

void advance_auction() {
  finish_waiting_trick();
  bidding_box_shown = 0;
  typed_key_state = 0;
  const bool layout = hand_layout_loaded == 1;
  if (layout) step_count = 0;
  if (program_mode == 4) {
    advance_text_deal();
    return;
  }
  if (layout && entry_mode == 0) {
    advance_hand_layout();
    return;
  }
  if (!((program_mode == 2 && pass_count < 3) || next_call_index < call_count) || !room_for_a_call()) {
    end_of_step(false);
    return;
  }

  int code = next_call_index < call_count ? call_list[next_call_index] : 0;
  if (user_call_pending == 1 && bid_chosen_level >= 0 && bid_chosen_call >= 0) {
    // The student's call: kept when it is the recorded one, else it takes
    // the recorded call's place and what was recorded after it is dropped.
    const int chosen = call_code(bid_chosen_level, bid_chosen_call);
    if (next_call_index < call_count && chosen == code) {
      user_call_pending = 0;
    } else {
      code = chosen;
      call_list[next_call_index] = chosen;
      call_count = next_call_index + 1;
      claimed_tricks = -1;
      card_list[0] = 0;
      next_card_index = 1;
    }
  }
  // Nothing recorded and nothing chosen: there is no call to apply.
  if (!valid_call_code(code)) {
    end_of_step(false);
    return;
  }
  if (question_box) {
    bid_chosen_level = code / 10;
    bid_chosen_call = code % 10;
    refresh_question_box();
  }
  ++next_call_index;
  const bool went_on = apply_call(code / 10, code % 10, program_mode == 2);
  if (went_on) repaint_table(1);
  end_of_step(true);
}
