// The deal, play and auction tokens of a script. They act on the deal model
// through the declarer-play routines and the auction advance, and run during
// fast replays too, leaving their whole effect in the shared tables.
// Invariant: a card is committed only at trick positions 1-4 of tricks 1-13,
// for a seat 1-4; a call only while the call list and the grid have room.
#include "script/deal_tokens.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/forced_cards.h"
#include "deals/play_messages.h"
#include "deals/play_tree.h"
#include "deals/take_back.h"
#include "platform/application.h"
#include "script/later_tokens.h"
#include "script/letters.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"
#include "table/repaint.h"

namespace {

// Turns script arguments into changes of the shared deal, trick and auction tables. The card and
// call handlers walk their argument letter by letter, fill in the selection or list entry, and
// then call commit_card or advance_auction, which take no arguments and work on the globals;
// taking back goes through undo_card and undo_call. A trick_position of 5 marks a complete trick
// that has not been gathered, and finish_waiting_trick clears it before the next card. quick_play
// is raised to 2 around steps that must run fast and is put back afterwards.
const char* const seat_names_fixed[5] = {"", "South", "West", "North", "East"};

// atoi gives 0 for an empty or non-numeric argument, so a bare token counts as one step.
int count_argument(const char* argument) {
  const int n = std::atoi(argument);
  return n < 1 ? 1 : n;
}

// MD step 1 and PC step 1: a reveal that SK asked for.
void apply_pending_reveal() {
  if (reveal_request == revealed_seat) return;
  // A request of 0 asks for no revealed hand, so the hand that is open now is the one to toggle.
  toggle_revealed_hand(reveal_request != 0 ? reveal_request : revealed_seat);
  revealed_hand_hooks();
  repaint_play_window(0);
  if (reveal_second_seat > 0 && reveal_second_seat <= 4) seat_visibility[reveal_second_seat] = -1;
  // Request and state agree again, so a later token of the same run does not toggle the hand a
  // second time.
  reveal_request = revealed_seat;
}

// Counts only cards still held: a played card carries the negated seat and does not match.
int cards_of_seat(int seat) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == seat) ++n;
  return n;
}

// Moves a card to a seat and keeps both length tables in step with card_owner. A card taken from
// another seat lowers that seat's counts first; an undealt card (owner 0) only raises the new
// seat's.
void give_card(int seat, int suit, int rank) {
  const int owner = card_owner[suit][rank];
  if (owner < 0 || owner == seat) return;  // played, or already this seat's
  if (owner > 0) {
    --suit_length[owner][suit];
    --start_length[owner][suit];
  }
  card_owner[suit][rank] = seat;
  ++suit_length[seat][suit];
  ++start_length[seat][suit];
}

void note_card_not_held(int seat, int suit, char rank_letter, int played_rank) {
  if (!script_author_note) return;
  // The zero byte at the end of an argument can arrive here and would cut the note short.
  if (rank_letter < ' ') rank_letter = '?';
  char note[120];
  if (seat < 1 || seat > 4)
    std::snprintf(note, sizeof note, "PC %c%c: no seat is to play; nothing is played", suit_letters[suit], rank_letter);
  else if (played_rank)
    std::snprintf(note, sizeof note, "PC %c%c: %s does not hold it; the lowest %c is played", suit_letters[suit],
                  rank_letter, seat_names_fixed[seat], suit_letters[suit]);
  else
    std::snprintf(note, sizeof note, "PC %c%c: %s holds no %c; nothing is played", suit_letters[suit], rank_letter,
                  seat_names_fixed[seat], suit_letters[suit]);
  script_author_note(note);
}

// Writes the card into the trick table and the selection globals, then commits it. The caller must
// have checked that the seat is 1-4, the trick at most 13 and the position not 5, because the
// record is indexed without a test.
void play_one_card(int seat, int suit, int rank, bool quick) {
  TrickPlay& record = trick_table[current_trick][trick_position];
  record.player = seat;
  record.rank = rank;
  record.suit = suit;
  selected_suit = suit;
  selected_rank = rank;
  seat_to_play = seat;
  quick_card_marks[suit][rank] = quick ? 2 : 0;
  const int saved_quick_play = quick_play;
  if (quick) quick_play = 2;
  commit_card();
  // The half-second wait lets a single card be seen. It is skipped for quick cards, for a card
  // that completes the trick, and in test mode.
  if (quick_play == 0 && pictures_of_cards != 1 && trick_position != 5 && animate_cards == 1) {
    repaint_table(1);
    if (!platform::in_test_mode()) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // Restored before the next test, so that only a replay that was already fast gathers the trick
  // here; a single "!" card leaves it waiting.
  quick_play = saved_quick_play;
  // A fast replay never leaves a trick waiting for its pause.
  if (quick_play == 2 && trick_position == 5) finish_waiting_trick();
  repaint_table(0);
  // A newly played card makes the cards that could be redone obsolete.
  ++card_undo_count;
  card_redo_count = 0;
}

}  // namespace

bool finish_waiting_trick() {
  if (trick_position != 5) return true;
  // The hold of TC H and a running step back would both leave the trick
  // waiting; here it is completed so that the next card has a free place.
  const int saved_hold = trick_display_h;
  const int saved_back = stepping_back;
  if (trick_display_h == -1) trick_display_h = 0;
  stepping_back = 0;
  stop_trick_end_blink();
  trick_display_h = saved_hold;
  stepping_back = saved_back;
  return trick_position != 5;
}

void deal_token(const char* argument) {
  apply_pending_reveal();
  finish_waiting_trick();
  const char* p = argument;
  // A leading digit names the dealer. With 0 no reset is made and the cards are dealt onto the
  // present state; without a digit, or with an empty argument, the deal is reset for dealer 1.
  if (*p >= '0' && *p <= '4') {
    const int new_dealer = *p - '0';
    ++p;
    if (new_dealer >= 1) reset_deal_for_dealer(new_dealer);
  } else {
    reset_deal_for_dealer(1);
  }
  for (auto& row : card_state_table)
    for (int& value : row) value = 0;
  int seat = 1, suit = 1;
  // In "3SAKH52,SQ" the dealer is 3, seat 1 gets the spade ace and king and the heart 5 and 2, and
  // the comma moves on to seat 2, which gets the spade queen. Each hand starts in suit 1 until a
  // suit letter comes; unknown characters are passed over.
  for (; *p; ++p) {
    if (*p == ',') {
      if (++seat > 4) break;
      suit = 1;
      continue;
    }
    if (const int s = suit_of_letter(*p)) {
      suit = s;
      continue;
    }
    if (const int rank = rank_of_letter(*p)) give_card(seat, suit, rank);
  }
  int full = 0, open_seat = 0;
  for (int s = 1; s <= 4; ++s) {
    if (cards_of_seat(s) == 13) ++full;
    else open_seat = s;
  }
  // With three full hands open_seat is the one seat left, and it receives each card that nobody
  // owns. With fewer full hands the undealt cards stay undealt.
  if (full == 3)
    for (int s = 1; s <= 4; ++s)
      for (int r = 2; r <= 14; ++r)
        if (card_owner[s][r] == 0) give_card(open_seat, s, r);
  if (big_text != 1) repaint_table(0);
}

void play_cards_token(const char* argument) {
  apply_pending_reveal();
  const char* p = argument;
  while (*p) {
    // Read again for each card, since the card just committed can change whose turn it is.
    const int seat = seat_to_act;
    selected_suit = -1;
    selected_rank = -1;
    bool quick = false;
    if (*p == '!') {
      quick = true;
      ++p;
    }
    const int suit = suit_of_letter(*p);
    if (!suit) {
      // The test keeps the scan from stepping over the closing zero byte when the argument ends in
      // "!".
      if (*p) ++p;
      continue;
    }
    ++p;
    int first_held = 0, taken = 0;
    if (seat >= 1 && seat <= 4)
      for (int rank = 2; rank <= 14; ++rank)
        if (card_owner[suit][rank] == seat) {
          // Ranks run upwards, so this keeps the seat's lowest card of the suit as the substitute
          // for a card it does not hold.
          if (!first_held) first_held = rank;
          if (*p && rank_of_letter(*p) == rank) taken = rank;
        }
    if (taken) {
      ++p;
    } else {
      // The rank letter is not consumed here. If "SAHK" finds a seat with only the spade 9 and 4,
      // the 4 is played, the "A" is skipped on the next pass as no suit letter, and "H" begins the
      // next card. A suit with no rank after it works the same way.
      note_card_not_held(seat, suit, *p, first_held);
      taken = first_held;
    }
    // No card without a seat to play, after the last trick, or while a
    // complete trick still waits.
    if (!taken || seat < 1 || seat > 4 || current_trick > 13) continue;
    if (!finish_waiting_trick()) continue;
    play_one_card(seat, suit, taken, quick);
  }
}

// Takes back as many cards as the argument says. A written count marks the cards as quick and
// undoes them at fast speed; an empty argument takes back one card, clears its mark and counts it
// as redoable.
void take_back_cards_token(const char* argument) {
  card_undo_count = 0;
  int n = count_argument(argument);
  const bool marked = argument[0] != 0;
  const int saved_quick_play = quick_play;
  finish_waiting_trick();
  while (n > 0) {
    const TrickPlay* record = last_played_record();
    if (!record) break;
    if (valid_suit(record->suit) && valid_rank(record->rank)) {
      if (marked) {
        quick_card_marks[record->suit][record->rank] = 2;
        quick_play = 2;
      } else {
        quick_card_marks[record->suit][record->rank] = 0;
        ++card_redo_count;
      }
    }
    const int before = current_trick * 10 + trick_position;
    undo_card();
    // An undo that moves neither trick nor position has nothing more to give, so the loop ends
    // early.
    if (current_trick * 10 + trick_position == before) break;
    --n;
  }
  quick_play = saved_quick_play;
}

void autoplay_token(const char* argument) {
  if (upper_letter(argument[0]) == 'Y') {
    script_autoplay = 1;
    defender_rules_last = -1;
    free_play_tree(play_tree_root);
    play_tree_root = nullptr;
    // The starting point is kept so that switching autoplay off can return to it.
    autoplay_start_trick = current_trick;
    autoplay_start_position = trick_position;
    select_default_suit();
    auto_play_forced_card();
  } else if (script_autoplay == 1) {
    script_autoplay = 0;
    const int saved_quick_play = quick_play;
    quick_play = 2;
    finish_waiting_trick();
    // Trick and position form one ordered number, positions being below 10: begun at trick 2,
    // position 3 (23) and now at trick 4, position 1 (41), cards are undone until 23 is reached.
    while (current_trick * 10 + trick_position > autoplay_start_trick * 10 + autoplay_start_position) {
      const int before = current_trick * 10 + trick_position;
      undo_card();
      if (current_trick * 10 + trick_position == before) break;
    }
    quick_play = saved_quick_play;
    selected_suit = 0;
  }
}

void claim_token(const char* argument) {
  // A claim is of 0 to 13 tricks, however the number is written.
  claimed_tricks = match_number(argument, 0, 13);
  show_play_result();
  score_claimed_board();
}

const TrickPlay* last_played_record() {
  if (current_trick > 14 || (current_trick <= 1 && trick_position <= 1)) return nullptr;
  // At position 1 the last card is the fourth of the previous trick, so trick 14, position 1 gives
  // trick 13, card 4. A waiting trick at position 5 gives card 4 of the current one.
  const int t = trick_position > 1 ? current_trick : current_trick - 1;
  const int pos = trick_position > 1 ? trick_position - 1 : 4;
  if (t < 1 || t > 13) return nullptr;
  return &trick_table[t][pos];
}

void vulnerability_token(const char* argument) {
  const int c = upper_letter(argument[0]);
  ns_vulnerable = (c == 'N' || c == 'B') ? 1 : 0;
  ew_vulnerable = (c == 'E' || c == 'B') ? 1 : 0;
  // Only an empty argument sets this; "0" makes both sides not vulnerable and leaves the flag at
  // 0.
  no_vulnerability = argument[0] == 0 ? 1 : 0;
  repaint_table(0);
}

void make_calls_token(const char* argument) {
  // After three passes "*9" sets the tricks needed to 9 instead of adding calls.
  if (pass_count == 3 && argument[0] == '*') {
    tricks_needed = std::atoi(argument + 1);
    return;
  }
  for (const char* p = argument; *p; ++p) {
    const int c = upper_letter(*p);
    int level = 0, call = 0;
    if (c == 'P') call = call_pass;
    else if (c == 'D' || c == 'X') call = call_double;
    else if (c == 'R') call = call_redouble;
    else if (c >= '1' && c <= '7') {
      // The offset in the string is the strain code: N 0, S 1, H 2, D 3, C 4. The p[1] test
      // matters because strchr would also find the string's closing zero. A "D" after a digit is
      // diamonds, so "1DD" reads as one diamond, doubled.
      const char* strain = p[1] ? std::strchr("NSHDC", upper_letter(p[1])) : nullptr;
      if (p[1]) ++p;
      if (!strain) continue;
      level = c - '0';
      call = static_cast<int>(strain - "NSHDC");
    } else if (c == '?') {
      call_question_mark = 1;
      repaint_table(0);
      continue;
    } else {
      continue;
    }
    // A call is applied only while the auction runs and the tables have room.
    if (next_call_index >= 100 || auction_row < 1 || auction_row > 20 || pass_count >= 3) continue;
    call_question_mark = 0;
    card_undo_count = 0;
    card_redo_count = 0;
    call_list[next_call_index] = call_code(level, call);
    // The count only grows, so a call entered at an earlier place does not shorten a longer list.
    if (call_count < next_call_index + 1) call_count = next_call_index + 1;
    advance_auction();
    // Matches the two values so that the end of the run does not rebuild the auction window.
    auction_display_mode = auction_rows;
  }
}

void take_back_calls_token(const char* argument) {
  call_question_mark = 0;
  int n = count_argument(argument);
  while (n > 0 && next_call_index > 0) {
    const int before = next_call_index;
    undo_call();
    if (next_call_index == before) break;
    --n;
  }
}

void explain_call_token(const char* argument) {
  // The text belongs to the call before the next free cell. A row of -1 has no cell of its own, so
  // the last displayed row is used.
  int row = auction_row == -1 ? auction_rows : auction_row;
  int column = auction_column - 1;
  // A script's passed-out auction leaves the cell on its fourth pass.
  const bool passed_out_here = auction_row >= 1 && auction_row <= 20 && auction_column >= 1 && auction_column <= 4 &&
                               pass_count >= 3 && tricks_needed == 0 &&
                               auction_grid[auction_row][auction_column].level == 0 &&
                               auction_grid[auction_row][auction_column].call == call_pass;
  if (passed_out_here) {
    column = auction_column;
  } else if (column == 0) {
    // From row 2, column 1, the previous call is in row 1, column 4.
    column = 4;
    if (auction_row != -1) --row;
  }
  if (column < 1 || column > 4 || row < 1 || row > 20) return;
  copy_text(call_annotations[row][column], sizeof call_annotations[row][column], argument);
  repaint_table(0);
}
