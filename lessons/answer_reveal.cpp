// The answer reveal behind Tell me, for every kind of question.
#include "lessons/answer_reveal.h"

#include "lessons/answer_checking.h"
#include "lessons/answer_entry.h"
#include "lessons/answer_judging.h"
#include "lessons/answer_texts.h"
#include "lessons/point_counting.h"
#include "lessons/questions.h"
#include "shell/language_tables.h"
#include "table/bidding_box.h"
#include "table/repaint.h"

void set_answer_hand(int hand) {
  // When the hand is already chosen, chosen_answer keeps its value too.
  if (hand == chosen_hand) return;
  chosen_hand = hand;
  chosen_answer = hand;
}

void reveal_answer() {
  answer_state = 1;
  // A question number outside the slots falls back to slot 0, so the array reads below stay in
  // range.
  const int q = current_question >= 0 && current_question < question_slots ? current_question : 0;
  const char* answer = question_answers[q];
  switch (current_kind()) {
    case kind_points: {
      const int count = question_points();
      // Seats are numbered from 1, and a seat outside 1..4 is named as seat 1.
      const int seat = count_seat >= 1 && count_seat <= 4 ? count_seat : 1;
      set_message_text(point_reveal_text(language_id, own_hand_flags[q][0] == 1, seat_names[seat], count,
                                         point_kinds[q], distribution_methods[q])
                           .c_str());
      chosen_answer = point_offset;
      break;
    }
    case kind_hand:
      set_message_text(hand_reveal_text(language_id, answer[0]).c_str());
      // Anything but '2' means the first hand, the same rule as in hand_reveal_text(), so the
      // sentence and the marked hand agree.
      set_answer_hand(answer[0] == '2' ? 1 : 0);
      break;
    case kind_yes_no:
    case kind_choice:
      set_message_text(choice_reveal_text(language_id, question_kinds[q], answer, question_choices[q]).c_str());
      break;
    case kind_card: set_message_text(card_reveal_text(language_id, answer, rank_letters).c_str()); break;
    case kind_call:
      set_message_text(question_choices[q]);
      // 8 lies above the levels 1..7 of a real bid. It has to be set before check_call_answer()
      // runs.
      bid_chosen_level = 8;
      check_call_answer();
      break;
    case kind_suit: {
      const int button = right_choice_button(kind_suit, answer);
      // 4 - button undoes the reversal in right_choice_button(): button 0, clubs, becomes suit 4
      // again. Without a suit in the answer the question's own text is shown.
      set_message_text(button >= 0 ? suit_reveal_text(4 - button).c_str() : question_choices[q]);
      break;
    }
    case kind_player: {
      const int button = right_choice_button(kind_player, answer);
      // Seat names start at index 1, so answer '3' is button 2 and seat_names[3]. Digits 5 to 9
      // give buttons past the four seats and show the question's text instead.
      set_message_text(button >= 0 && button < 4 ? player_reveal_text(seat_names[button + 1]).c_str()
                                                 : question_choices[q]);
      break;
    }
    default: set_message_text(question_choices[q]); break;
  }
  repaint_play_window(0);
}
