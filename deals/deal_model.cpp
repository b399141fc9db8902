// The deal model's tables and counters, its two resets and its small helpers.
// Invariant: tables are indexed from 1 (slot 0 unused); no operation here
// writes outside a table whatever the arguments.
#include "deals/deal_model.h"

#include "script/match_record.h"
#include "script/token_state.h"
#include "shell/core_events.h"
#include "script/replay_state.h"

// The deal on the table, as the script's tokens build it (for the snapshots
// of stepping back).
REPLAY_STATE(card_owner, suit_length, start_length, highlighted_cards, highlighted_suits, quick_card_marks,
             trick_table, trick_winner, led_suit, trick_leader, auction_grid, call_annotations, call_list, call_count,
             next_call_index, other_room_auction, other_room_row, other_room_column, card_list, next_card_index,
             dealer, auction_row, auction_column, auction_start_column, auction_rows, first_auction_row,
             first_auction_column_row, pass_count, contract_level, last_bid_strain, last_bidder, doubling,
             tricks_needed, trump, declarer, dummy, ns_vulnerable, ew_vulnerable, seat_to_act, seat_to_play,
             current_trick, trick_position, ns_tricks, ew_tricks, contract_made, contract_defeated,
             seat_visibility, revealed_seat, dummy_colour_order, dummy_suit_count, pictures_of_cards,
             defender_rules, defender_rules_last);

// Keeps one bridge deal in shared globals, returns them to a starting state and answers small
// questions about seats and cards. count_suit_lengths derives suit_length from card_owner and
// cards_held only adds that table up, so its answer is as current as the last update of the
// lengths. The resets overlap but are not interchangeable: reset_deal_state leaves contract and
// vulnerability as they were, reset_deal_for_dealer clears them and sets up the auction, and
// reset_seats_for_new_file handles visibility and highlights. find_declarer reads the auction
// grid, while toggle_revealed_hand leaves the current dummy alone.
const char suit_letters[6] = " SHDC";

// A table added here that script tokens change also belongs in the REPLAY_STATE list above, or the
// snapshots for stepping back will not hold it.
int card_owner[5][15];
int suit_length[5][5];
int start_length[5][5];
int highlighted_cards[5][15];
int highlighted_suits[5][5];
int quick_card_marks[5][15];

// The resets below rewind current_trick and trick_position but do not empty these rows, so the
// counters, not the contents, tell which entries belong to the deal.
TrickPlay trick_table[15][6];
int trick_winner[15];
int led_suit[15];
int trick_leader[15];

AuctionCall auction_grid[21][5];
char call_annotations[21][5][200];
int call_list[101];
int call_count;
int next_call_index;
AuctionCall other_room_auction[11][5];
int other_room_row;
int other_room_column;
int card_list[53];
int next_card_index;

int dealer;
int auction_row;
int auction_column;
int auction_start_column;
int auction_rows;
int first_auction_row = 1;
int first_auction_column_row = 1;
int pass_count;
int contract_level;
int last_bid_strain;
int last_bidder;
int doubling;
int tricks_needed;
int trump;
int declarer;
int dummy;
int ns_vulnerable;
int ew_vulnerable;
int seat_to_act;
int seat_to_play;
int current_trick;
int trick_position;
int ns_tricks;
int ew_tricks;
int contract_made;
int contract_defeated;
int selected_suit;
int selected_rank;

int seat_visibility[5];
int revealed_seat;
int dummy_colour_order[5];
int dummy_suit_count[5];
int program_mode;
int pictures_of_cards = 1;

int changes_saved;
int board_from_memory;
int entry_active;

// No reset below touches the tree or the rules. Overwriting this pointer without freeing the nodes
// first would leak them.
PlayNode* play_tree_root;
int defender_rules[30][50];
int defender_rules_last = -1;

void deal_changed_hook() {}

namespace {

// Empties every cell of the auction grid with its explanation. All twenty
// rows are cleared, so no call of an earlier long auction survives.
void clear_auction_grid() {
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) {
      auction_grid[row][column] = {0, 0};
      // A leading NUL is enough to empty the text; the other bytes of the cell keep their old
      // contents.
      call_annotations[row][column][0] = 0;
    }
}

}  // namespace

void reset_deal_state() {
  deal_changed_hook();
  clear_auction_grid();
  auction_rows = 0;
  changes_saved = 1;
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) {
      suit_length[seat][suit] = 0;
      highlighted_suits[seat][suit] = 0;
    }
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      card_owner[suit][rank] = 0;
      highlighted_cards[suit][rank] = 0;
    }
  auction_row = 1;
  auction_column = 1;
  auction_start_column = 1;
  board_from_memory = 0;
  current_trick = 1;
  entry_active = 0;
  trick_position = 1;
  ns_tricks = ew_tricks = 0;
}

void reset_seats_for_new_file() {
  entry_active = 0;
  changes_saved = 1;
  doubling = 0;
  next_call_index = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    seat_visibility[seat] = -1;
    dummy_colour_order[seat] = 1;
    dummy_suit_count[seat] = 0;
    for (int suit = 1; suit <= 4; ++suit) highlighted_suits[seat][suit] = 0;
  }
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) highlighted_cards[suit][rank] = 0;
}

void clear_contract_for_text_deal() {
  seat_to_play = 1;
  selected_suit = 1;
  selected_rank = 15;
  dealer = 1;
  auction_rows = 3;
  ns_vulnerable = ew_vulnerable = 0;
  contract_level = 0;
  last_bid_strain = 0;
  last_bidder = 0;
  doubling = 0;
}

void reset_deal_for_dealer(int new_dealer) {
  ns_tricks = ew_tricks = 0;
  current_trick = 1;
  trick_position = 1;
  first_auction_row = first_auction_column_row = 1;
  board_result_line[0] = 0;
  claimed_tricks = -1;  // a claim belongs to its own deal
  // toggle_revealed_hand passes over the dummy, so it may still be shown while another hand is
  // focused. Once it stops being dummy it must be hidden like the other unfocused hands. This has
  // to happen before dummy is cleared below.
  if (dummy > 0 && dummy <= 4 && revealed_seat > 0 && revealed_seat != dummy) seat_visibility[dummy] = 1;
  dummy = 0;
  declarer = 0;
  selected_suit = 0;
  last_bidder = 0;
  contract_level = 0;
  last_bid_strain = 0;
  dealer = new_dealer;
  seat_to_act = new_dealer;
  declarer_hint_seat = new_dealer;
  auction_row = 1;
  // Counting up from -1, four opening passes are needed to reach 3, the value for a finished
  // auction; counting from 0 would end it one pass early.
  pass_count = -1;
  ns_vulnerable = ew_vulnerable = 0;
  next_call_index = 0;
  call_count = 0;
  // The first call goes in the dealer's own column: dealer West (2) gives column 1, dealer South
  // (1) wraps to column 4.
  const int column = new_dealer == 1 ? 4 : new_dealer - 1;
  auction_column = auction_start_column = column;
  other_room_row = 1;
  other_room_column = column;
  auction_rows = 1;
  auction_display_mode = 1;
  correct_comment_last = wrong_comment_last = 0;
  tricks_needed = 0;
  trump = 0;
  call_question_mark = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    seat_texts[seat][0] = 0;
    dummy_colour_order[seat] = 1;
    dummy_suit_count[seat] = 0;
  }
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      card_owner[suit][rank] = 0;
      quick_card_marks[suit][rank] = 0;
    }
  // The lengths go to zero together with the owners, so the two tables agree without a recount.
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) suit_length[seat][suit] = start_length[seat][suit] = 0;
  clear_auction_grid();
  // The table's message line, its rating and the step list go with the deal.
  if (core_events.deal_reset) core_events.deal_reset();
}

void count_suit_lengths(int first_seat, int last_seat, int first_suit, int last_suit) {
  // Ranges are clipped to 1-4, so 0 to 9 counts everything, and a range that is reversed after
  // clipping counts nothing.
  if (first_seat < 1) first_seat = 1;
  if (last_seat > 4) last_seat = 4;
  if (first_suit < 1) first_suit = 1;
  if (last_suit > 4) last_suit = 4;
  for (int seat = first_seat; seat <= last_seat; ++seat)
    for (int suit = first_suit; suit <= last_suit; ++suit) {
      int count = 0;
      for (int rank = 2; rank <= 14; ++rank)
        if (card_owner[suit][rank] == seat) ++count;
      suit_length[seat][suit] = count;
      if (suit == last_suit) count_suit_line_hook(seat);
    }
}

void count_suit_line_hook(int) {}

int cards_held(int seat) {
  // The check keeps a bad seat from indexing outside suit_length; such a seat simply holds no
  // cards.
  if (!valid_seat(seat)) return 0;
  return suit_length[seat][1] + suit_length[seat][2] + suit_length[seat][3] + suit_length[seat][4];
}

int next_seat(int seat) { return seat > 3 ? 1 : seat + 1; }

int partner_of(int seat) {
  // The -1 matches no real seat, so find_declarer called with seat 0 finds nobody and returns 0.
  if (seat <= 0) return -1;
  return seat > 2 ? seat - 2 : seat + 2;
}

int find_declarer(int seat, int strain) {
  const int partner = partner_of(seat);
  // Row by row, West to South, is the order of the bidding, so the first match is the player who
  // named the strain first. If North bids 1 heart and South later 4 hearts, find_declarer(1, 2)
  // returns 3.
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) {
      const AuctionCall& cell = auction_grid[row][column];
      const int bidder = column_seat(column);
      // The level test keeps a pass, stored as call 1, from being taken for a spade bid, whose
      // strain is also 1.
      if (cell.level > 0 && cell.call == strain && (bidder == seat || bidder == partner)) return bidder;
    }
  return 0;
}

void toggle_suit_windows() {
  // Works by changing the sign, so the value must stay 1 or -1; a zero would never toggle.
  pictures_of_cards = -pictures_of_cards;
}

void toggle_revealed_hand(int seat) {
  for (int s = 1; s <= 4; ++s) {
    if (s == dummy) continue;
    // Focusing hides the other shown hands. With dummy 3 and nothing focused, seat 1 hides 2 and
    // 4; seat 1 again shows both, while seat 2 instead hides 1, shows 2 and leaves 4 hidden.
    if (seat_visibility[s] < 0 && s != seat && seat != revealed_seat)
      seat_visibility[s] = 1;
    else if (seat_visibility[s] == 1 && (seat == revealed_seat || seat == s))
      seat_visibility[s] = -1;
  }
  // Updated only after the loop, because each pass compares seat with the previous focus to tell a
  // repeat from a switch.
  revealed_seat = seat == revealed_seat ? 0 : seat;
}
