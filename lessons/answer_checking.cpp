// Answer checking and feedback. Every check has one shape: the state and
// the line of a right or wrong answer, the feedback step, then the line and a
// comment in its place. A check whose feedback step stepped the lesson on
// ends there, so nothing of the old question reaches the new stop.
#include "lessons/answer_checking.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "deals/call_rules.h"
#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/answer_entry.h"
#include "lessons/answer_judging.h"
#include "lessons/answer_texts.h"
#include "lessons/card_entry.h"
#include "lessons/link_follower.h"
#include "lessons/point_counting.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/media.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "script/stepping.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "shell/program_random.h"
#include "table/bidding_box.h"
#include "table/repaint.h"

namespace {

// Judges an answer against the text stored for the current question slot and turns the verdict
// into state, sound and a message line. The entry code leaves the student's choice in shared
// variables such as chosen_answer, chosen_hand and the bidding box's level and call before a check
// runs. The checks pass a yes or no to judged(), which sets answer_state before the feedback step
// and the line, because random_comment() picks its list by that state. Tell me's call reveal and
// link menus take their own paths past judged().
int slot() { return current_question >= 0 && current_question < question_slots ? current_question : 0; }
// slot() falls back to 0 for an index outside 0 to question_slots - 1, so a check that runs with
// no current question reads slot 0.
const char* answer() { return question_answers[slot()]; }

// The order matters: random_comment() may overwrite the text just set, and the repaint must come
// after both.
void show_line(const std::string& line) {
  set_message_text(line.c_str());
  random_comment();
  repaint_play_window(0);
}

// The common shape of a judged answer.
void judged(bool right, const std::string& right_line, const std::string& wrong_line, bool disable) {
  if (right) {
    answer_state = 1;
    if (disable) enable_answer_buttons(0);
  } else {
    answer_state = -1;
  }
  // After a step forward the current question is another one, so the line for the old answer must
  // not be shown.
  if (answer_feedback(right ? 1 : 0) == 1) return;
  show_line(right ? right_line : wrong_line);
}

void judged(bool right, Feedback right_text, Feedback wrong_text, bool disable) {
  judged(right, feedback_text(right_text, language_id), feedback_text(wrong_text, language_id), disable);
}

// Code 0 stands for no card: check_card_answer() counts it as wrong without consulting the stored
// answer.
int chosen_card_code() {
  if (chosen_answer < 0 || chosen_answer >= 13) return 0;
  return question_cards[slot()][0][chosen_answer];
}

ChosenAnswer chosen() {
  ChosenAnswer c;
  c.kind = current_kind();
  c.button = chosen_answer;
  c.card_code = chosen_card_code();
  c.call = {bid_chosen_level, bid_chosen_call};
  return c;
}

// link_kind is 1 only while the link is followed and goes back to 0 afterwards. A name of more
// than 39 characters is not played and gives a beep instead.
void play_clip(const std::string& clip) {
  if (clip.size() > 39) {
    platform::beep();
    return;
  }
  link_kind = 1;
  copy_text(image_path, sizeof image_path, clip.c_str());
  follow_link(3008);
  link_kind = 0;
}

}  // namespace

void check_card_answer() {
  const int code = chosen_card_code();
  const bool right = code != 0 && card_answer_is_right(answer(), code);
  focus_question_controls();
  judged(right, Feedback::card_right, Feedback::card_wrong, true);
}

// With no hand chosen the state becomes wrong and a line says so, but the feedback step is
// skipped, so neither clip nor sound plays.
void check_hand_answer() {
  if (chosen_hand < 0) {
    answer_state = -1;
    show_line(feedback_text(Feedback::no_hand, language_id));
    return;
  }
  judged(hand_answer_is_right(answer(), chosen_hand), Feedback::hand_right, Feedback::hand_wrong, false);
}

void check_point_answer(int n) {
  judged(n == question_points(), Feedback::points_right, Feedback::points_wrong, true);
}

void check_call_answer() {
  // Set before any test, so the line for an illegal call draws on the wrong comments, if the
  // script has them.
  answer_state = -1;
  const int level = bid_chosen_level;
  const int call = bid_chosen_call;
  // Outside these modes the call is not compared with the stored answer; a legal one goes to
  // enter_chosen_call() instead.
  const bool judging = program_mode == 4 || (program_mode == 2 && entry_mode != 2);
  // Level 8 is a request and not a bid, so it skips the legality test.
  if (level != 8 && !call_is_legal(current_auction_state(), level, call)) {
    show_line(feedback_text(Feedback::call_illegal, language_id));
    return;
  }
  if (!judging) {
    enter_chosen_call();
    return;
  }
  if (level == 8) {
    // Tell me: the box shows the first right call and the line names them all.
    ChosenCall calls[8];
    if (call_answer_alternatives(answer(), calls) > 0) {
      bid_chosen_level = calls[0].level;
      bid_chosen_call = calls[0].call;
      // Set directly and not through show_line(), since a random comment would replace the line
      // that names the right calls.
      set_message_text(call_reveal_text(language_id, answer()).c_str());
    } else {
      // With no right call to show, the request's level 8 is cleared so that it does not stay
      // behind as a chosen call.
      bid_chosen_level = bid_chosen_call = -1;
    }
    answer_state = 1;
    repaint_play_window(0);
    return;
  }
  judged(call_answer_is_right(answer(), {level, call}), Feedback::call_right, Feedback::call_wrong, true);
}

void check_choice_answer(int i) {
  // Once a question is answered, further choices leave its state and chosen button as they are.
  if (answer_state == 1) return;
  chosen_answer = i;
  const int kind = current_kind();
  const bool right = i == right_choice_button(kind, answer());
  if (kind == kind_player) {
    // Buttons count from 0 but seat_names is read from 1, so button 2 names seat_names[3]. A
    // button outside 0 to 3 gives an empty name.
    const char* seat = (i >= 0 && i < 4) ? seat_names[i + 1] : "";
    char right_line[60], wrong_line[60];
    std::snprintf(right_line, sizeof right_line, "%s is the correct player.", seat);
    std::snprintf(wrong_line, sizeof wrong_line, "%s is not the correct player.", seat);
    judged(right, right_line, wrong_line, true);
    return;
  }
  if (kind == kind_suit) {
    judged(right, Feedback::suit_right, Feedback::suit_wrong, true);
    return;
  }
  if (kind == kind_link_menu) {
    // A link menu judges nothing: its button follows the prompt's link.
    const std::string link = menu_link(question_prompts[slot()], i);
    // Marked answered before the link is followed, so this does not overwrite a state set on the
    // way. A link that is empty or longer than 39 characters is dropped silently, and the question
    // still counts as answered.
    answer_state = 1;
    if (!link.empty() && link.size() <= 39) {
      copy_text(image_path, sizeof image_path, link.c_str());
      follow_link(3008);
    }
    return;
  }
  judged(right, Feedback::choice_right, Feedback::choice_wrong, true);
}

void check_word_answer(const char* text) {
  judged(word_answer_is_right(answer(), text), Feedback::choice_right, Feedback::choice_wrong, true);
}

// The last index is inclusive, hence the + 1: a last index of 4 gives five candidates. Outside 1
// to 9 the list is not used and the existing line stays.
void random_comment() {
  if (answer_state != 1 && wrong_comment_last > 0 && wrong_comment_last < 10)
    set_message_text(wrong_comments[program_random() % (wrong_comment_last + 1)]);
  else if (answer_state == 1 && correct_comment_last > 0 && correct_comment_last < 10)
    set_message_text(correct_comments[program_random() % (correct_comment_last + 1)]);
}

int answer_feedback(int right) {
  if (right == 1 && advance_on_correct == 1 && program_mode != 1) {
    step_forward();
    // Cleared after the step, so the stop just reached starts unanswered; the 1 returned tells
    // judged() to leave it alone.
    answer_state = 0;
    return 1;
  }
  if (right != 1 && program_mode != 1) {
    const std::string clip = explanation_clip(answer_explanations, chosen(), rank_letters);
    if (!clip.empty()) {
      if (sound_on == 1) play_clip(clip);
      // An explanation clip takes the place of the lose sound even when sound is off, so the two
      // never play together.
      return 0;
    }
  }
  if (sound_on == 1) {
    char name[24];
    // The remainder picks one of nine numbered sounds: 4 after a right answer gives win4 in the
    // sounds folder.
    std::snprintf(name, sizeof name, "sounds\\%s%i", right == 1 ? "win" : "lose", program_random() % 9);
    platform::play_sound(name);
  }
  return 0;
}
