// Call and card entry in a script (entry mode 2, which nothing sets).
#include "lessons/card_entry.h"

#include <cstdio>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "lessons/answer_entry.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "script/later_tokens.h"
#include "shell/language_tables.h"
#include "table/bidding_box.h"
#include "table/repaint.h"

// Turns a script's request for a call or a card into a single question, then feeds the answer into
// the auction or the play. Opening a box replaces the page's questions with one for the seat to
// act; the answer functions then hand the choice to advance_auction or commit_card. Opening and
// answering both need entry mode 2 and otherwise change nothing. The marks tell a later take-back
// which cards got their owner here.
int entered_card_marks[5][15];

namespace {

// The entry box asks in a hidden question box of its own.
void open_entry_box(int kind, const char* pattern) {
  if (entry_mode != 2 || !valid_seat(seat_to_act)) return;
  close_question_box();
  reset_page_questions();
  question_last = 0;
  current_question = 0;
  question_kinds[0] = kind;
  std::snprintf(question_prompts[0], sizeof question_prompts[0], pattern, seat_names[seat_to_act]);
  answer_state = 0;
  clear_answer_markers();
  if (kind == kind_call) start_bidding_box();
  create_question_box();
}

}  // namespace

void open_card_entry_box() { open_entry_box(kind_card_entry, "Enter card for %s:"); }

void open_call_entry_box() { open_entry_box(kind_call, "Enter bid for %s:"); }

int enter_chosen_call() {
  if (entry_mode != 2 || call_count < 0 || call_count >= 100 || bid_chosen_level < 0 || bid_chosen_call < 0) return 0;
  // Level and call share one number: level 3 with call 2 is stored as 32. The guard above keeps
  // the index within 0 to 99.
  call_list[call_count++] = bid_chosen_level * 10 + bid_chosen_call;
  user_call_pending = 1;
  advance_auction();
  bid_chosen_level = bid_chosen_call = -1;
  return pass_count == 3 ? 1 : 0;
}

int enter_card(int suit, int rank) {
  if (entry_mode != 2 || !valid_suit(suit) || rank < 2 || rank > 14 || !valid_seat(seat_to_act)) return 0;
  const int seat = seat_to_act;
  if (card_owner[suit][rank] == 0) {
    card_owner[suit][rank] = seat;
    entered_card_marks[suit][rank] = 1;
    // Only a card without an owner lengthens the suit; one the seat already holds skips this
    // branch and is simply played.
    ++suit_length[seat][suit];
  } else if (card_owner[suit][rank] != seat) {
    set_message_text("That is an illegal play.");
    repaint_play_window(0);
    return 0;
  }
  selected_suit = suit;
  selected_rank = rank;
  user_call_pending = 1;
  commit_card();
  return 1;
}

int clear_entered_card_mark(int suit, int rank) {
  if (!valid_suit(suit) || rank < 2 || rank > 14 || entered_card_marks[suit][rank] != 1) return 0;
  entered_card_marks[suit][rank] = 0;
  return 1;
}

void store_card_annotation() {}
void show_card_annotation() {}
void entry_box_hook() {}
