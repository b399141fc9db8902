// The auction advance of a script: applies the call that MB stored at
// next_call_index to the auction grid, counts passes, doubles and redoubles,
// ends the auction with its contract (or "Passed out") and moves the cell and
// the seat to act. Typed calls and the movie keys are in later_tokens.cpp.
// Invariant: the grid is written only at rows 1-20 and columns 1-4.
#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/questions.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"
#include "table/repaint.h"
#include "table/table_geometry.h"

void advance_auction() {
  finish_waiting_trick();
  typed_key_state = 0;
  if (!(pass_count < 3 || next_call_index < call_count)) return;
  if (next_call_index < 0 || next_call_index >= 100) return;
  if (auction_row < 1 || auction_row > 20 || auction_column < 1 || auction_column > 4) return;

  const int code = call_list[next_call_index];
  const int level = code / 10;
  const int call = code % 10;
  ++next_call_index;
  auction_grid[auction_row][auction_column] = AuctionCall{level, call};
  call_annotations[auction_row][auction_column][0] = 0;
  if (auction_rows < auction_row) auction_rows = auction_row;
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
    question_open = 0;
    if (tricks_needed == 0) {
      seat_to_act = 0;
      show_play_result();
      score_shown_board();
      user_call_pending = 0;
      bid_chosen_level = bid_chosen_call = -1;
      return;
    }
    declarer = find_declarer(last_bidder, last_bid_strain);
    const int leader = next_seat(declarer);
    trick_leader[1] = leader;
    seat_to_play = leader;
    trick_table[1][1].player = leader;
    set_seat_to_act(leader);
  }

  // Move to the next cell. After the fourth column the next cell is in the
  // next row, also when this call ended the auction: the empty cell written
  // there must never fall on a call of this row.
  const int kept = seat_to_act;
  ++auction_column;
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
  repaint_table(1);
  user_call_pending = 0;
  bid_chosen_level = bid_chosen_call = -1;
}
