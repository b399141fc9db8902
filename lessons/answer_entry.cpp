// Answer entry by mouse and keyboard. The panel's painter records where each
// answer button, card, hand and the Tell me button lies; these routines test
// the pointer against what the last paint recorded.
#include "lessons/answer_entry.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "deals/call_rules.h"
#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/answer_checking.h"
#include "lessons/answer_reveal.h"
#include "lessons/answer_texts.h"
#include "lessons/card_entry.h"
#include "lessons/contents_window.h"
#include "lessons/link_follower.h"
#include "lessons/question_box.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/linear_box.h"
#include "script/stepping.h"
#include "script/text_copy.h"
#include "shell/language_tables.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/repaint.h"

// For these four, -1 means none. The choice pair holds an item index, the Tell me pair holds 1
// while that button is lit or held.
int choice_hover = -1;
int choice_press = -1;
int tell_me_hover = -1;
int tell_me_press = -1;
int chosen_answer = -1;
int chosen_hand = -1;
// Set to 1 by an accepted press until its release; a release that finds 0 here is ignored.
int answer_press_active = 0;
char question_edit_text[50];

namespace {

// Kinds 3 (card) and 6 (hand) use the panel's card rectangles; the others its buttons.
const platform::Rect* item_rect(int i) {
  // Cards and hands allow indexes 0 to 12, buttons 0 to 7. Anything else, -1 included, gives
  // nullptr, so callers can pass "no item" and test the pointer.
  const int kind = current_kind();
  if (kind == kind_card || kind == kind_hand) return (i >= 0 && i < 13) ? &panel_card_rects[i] : nullptr;
  return (i >= 0 && i < 8) ? &choice_rects[i] : nullptr;
}

int item_at(int x, int y) {
  // The last index is inclusive, and where rectangles overlap the lowest index wins.
  for (int i = 0; i <= answer_choice_last; ++i) {
    const platform::Rect* r = item_rect(i);
    if (r != nullptr && r->contains(x, y)) return i;
  }
  return -1;
}

bool to_be_asked() {
  return question_open == 1 && current_question >= 0 && current_question < question_slots &&
         question_flags[current_question] == 1;
}

void update_now() { repaint_play_window(1); }

// A call chosen by keys: pass, double, redouble, or a level and then a strain.
// The letters are those of the call buttons: a level's letter after it names
// a strain, before it D doubles and R redoubles.
void call_key(int up) {
  const int old_level = bid_chosen_level;
  const int old_call = bid_chosen_call;
  int button = -1;
  if (up == 'P') {
    button = 14;
  } else if (up >= '1' && up <= '7') {
    // '3' gives button 9, which choose_call_part turns back into level 9 - 6 = 3. Digits are
    // tested first, so a new digit replaces a level already chosen.
    button = 7 + (up - '1');
  } else if (bid_chosen_level < 1) {
    if (up == 'D') button = 5;
    if (up == 'R') button = 6;
  } else {
    static const char strains[] = "CDHSN";
    for (int i = 0; i < 5; ++i)
      if (strains[i] == up) button = i;
  }
  // A complete call is judged at once, without a confirming key.
  if (button >= 0 && choose_call_part(button) == 1) {
    check_call_answer();
    return;
  }
  // Half a call, such as a level still without its strain, only needs showing.
  if (bid_chosen_level != old_level || bid_chosen_call != old_call) repaint_play_window(0);
}

void tell_me() {
  chosen_answer = -1;
  if (advance_on_correct == 1) {
    // The lesson steps on; the stop it reaches keeps its own question untouched.
    step_forward();
    return;
  }
  reveal_answer();
  // Sets answer_state to 1 unless advance_on_correct is 1, which closes the question to further
  // presses and keys.
  enable_answer_buttons(0);
}

}  // namespace

// Buttons 0-4 are strains, 5 double, 6 redouble, 7-13 levels 1-7 and 14 pass. A refused button
// changes nothing. The result tells whether the stored choice is complete: both fields at least 0,
// with level 0 standing for pass, double and redouble.
int choose_call_part(int button) {
  const AuctionState state = current_auction_state();
  if (button == 14) {
    bid_chosen_level = 0;
    bid_chosen_call = call_pass;
  } else if (button == 5 || button == 6) {
    const bool legal = button == 5 ? double_is_legal(state) : redouble_is_legal(state);
    if (bid_chosen_level < 1 && legal) {
      bid_chosen_level = 0;
      bid_chosen_call = button == 5 ? call_double : call_redouble;
    }
  } else if (button >= 7 && button <= 13) {
    if (button - 6 >= lowest_level_offered(state)) {
      bid_chosen_level = button - 6;
      // A strain belongs to the level it was checked with, so a new level drops it and the call is
      // incomplete again.
      bid_chosen_call = -1;
    }
  } else if (button >= 0 && button <= 4 && bid_chosen_level >= 1) {
    static const int strains[5] = {suit_clubs, suit_diamonds, suit_hearts, suit_spades, strain_notrump};
    // An offered level does not make each of its strains legal: over 1 heart, 1 spade is a legal
    // bid but 1 club is not.
    if (bid_is_legal(state, bid_chosen_level, strains[button])) bid_chosen_call = strains[button];
  }
  return bid_chosen_level >= 0 && bid_chosen_call >= 0 ? 1 : 0;
}

void clear_answer_markers() {
  choice_hover = choice_press = -1;
  tell_me_hover = tell_me_press = -1;
  chosen_answer = chosen_hand = -1;
  answer_press_active = 0;
}

void answer_hover(int x, int y) {
  const int old_choice = choice_hover;
  const int old_tell = tell_me_hover;
  choice_hover = -1;
  tell_me_hover = -1;
  if (tell_me_press != 1 && bidding_box_shown == 1) bidding_box_mouse(play_window, x, y, 1);
  if (answer_state != 1) {
    if (tell_me_press != 1) {
      const int i = item_at(x, y);
      // While an item is held, only that item can light up: with 2 held, moving onto 3 lights
      // nothing.
      if (i >= 0 && (choice_press < 0 || i == choice_press)) choice_hover = i;
    }
    if (tell_me_rect.contains(x, y) && choice_press < 0 && bid_pressed_id == 0) tell_me_hover = 1;
  }
  // Mouse moves come in streams, so a repaint is made only when a highlight changes.
  if (choice_hover != old_choice || tell_me_hover != old_tell) update_now();
}

void answer_press(int x, int y) {
  stop_trick_end_blink();
  if (answer_state == 1 || !to_be_asked()) return;
  // With the mouse captured, the release arrives here even when the pointer has left the window.
  if (play_window != nullptr) platform::capture_mouse(play_window);
  answer_press_active = 1;
  if (bidding_box_shown == 1) bidding_box_mouse(play_window, x, y, 0);
  const int old_choice = choice_press;
  const int old_tell = tell_me_press;
  choice_press = item_at(x, y);
  tell_me_press = tell_me_rect.contains(x, y) ? 1 : -1;
  if (choice_press != old_choice || tell_me_press != old_tell) update_now();
}

void answer_release(int x, int y) {
  if (answer_press_active != 1) return;
  answer_press_active = 0;
  platform::release_capture();
  // The presses are copied and cleared before any command runs, so a repaint made by the command
  // no longer sees a button held.
  const int pressed = choice_press;
  const int tell = tell_me_press;
  choice_press = -1;
  tell_me_press = -1;
  // A press counts only if the pointer is still on the same button at release; sliding off cancels
  // it.
  if (tell == 1 && tell_me_rect.contains(x, y)) {
    question_box_command(100);
    return;
  }
  if (bidding_box_shown == 1 && bidding_box_release(x, y) == 1 && bid_chosen_level >= 0 && bid_chosen_call >= 0) {
    check_call_answer();
    return;
  }
  const platform::Rect* r = item_rect(pressed);
  if (pressed >= 0 && r != nullptr && r->contains(x, y)) {
    switch (current_kind()) {
      case kind_card:
        chosen_answer = pressed;
        check_card_answer();
        break;
      case kind_hand:
        chosen_answer = chosen_hand = pressed;
        check_hand_answer();
        break;
      case kind_points:
        chosen_answer = pressed;
        // Button i stands for point_answer - point_offset + i. With an answer of 12 and an offset
        // of 3, button 0 means 9 and button 3 means 12.
        check_point_answer(point_answer - point_offset + pressed);
        break;
      default: question_box_command(500 + pressed); break;
    }
    return;
  }
  // Reached when a press was cancelled: the repaint removes its pressed look.
  if (pressed >= 0 || tell == 1) update_now();
}

void answer_key(int ch) {
  // Like the pointer, keys answer only a question that is to be asked.
  if (answer_state == 1 || !to_be_asked()) return;
  // The mask keeps the value within 0-255, since toupper is undefined for other negative values
  // than EOF.
  const int up = std::toupper(ch & 0xFF);
  const char hot = tell_me_hot_letter(language_id);
  // Tested before the question's kind, so this letter wins over a call or choice that uses the
  // same one.
  if (hot != 0 && up == hot) {
    question_box_command(100);
    return;
  }
  const int kind = current_kind();
  if (kind == kind_call) {
    call_key(up);
    return;
  }
  if (kind == kind_card || kind == kind_points || kind == kind_hand) return;
  // The bound of 8 matches the ids 500 to 507 that question_box_command takes as choices.
  for (int i = 0; i <= answer_choice_last && i < 8; ++i)
    if (choice_hot_letters[i] != 0 && static_cast<unsigned char>(choice_hot_letters[i]) == up) {
      question_box_command(500 + i);
      return;
    }
}

void question_box_command(int id) {
  if (id == 100) {
    tell_me();
    return;
  }
  if (id >= 500 && id < 508) {
    check_choice_answer(id - 500);
    return;
  }
  // The commands of the question box window, which is never created.
  switch (id) {
    case 1:
      switch (current_kind()) {
        case kind_word: check_word_answer(question_edit_text); break;
        case kind_call: check_call_answer(); break;
        case kind_points: check_point_answer(std::atoi(question_edit_text)); break;
        case kind_hand: check_hand_answer(); break;
        default: break;
      }
      break;
    case 2:
      close_question_box();
      continue_movie();
      break;
    case 101: show_question_slot(current_question + 1); break;
    case 103: show_question_slot(current_question - 1); break;
    case 102: message_text[0] = 0; break;
    case 104:
      focus_question_controls();
      entry_box_hook();
      break;
    default: break;
  }
}

void show_question_slot(int slot) {
  // This must precede the range test, which would reject the slot: with question_last 2, asking
  // for slot 3 follows the link if there is one.
  if (slot > question_last && next_question_link[0] != 0) {
    copy_text(image_path, sizeof image_path, next_question_link);
    follow_link(3008);
    return;
  }
  if (slot < 0 || slot > question_last || slot >= question_slots) return;
  current_question = slot;
  // A slot is shown as unanswered each time, even if it was answered before.
  answer_state = 0;
  message_text[0] = 0;
  clear_answer_markers();
  repaint_play_window(0);
}

void enable_answer_buttons(int enable) {
  // A nonzero argument only refreshes; it does not set answer_state back to 0.
  if (enable == 0 && advance_on_correct != 1) answer_state = 1;
  refresh_question_box();
}

void focus_question_controls() {
  if (platform::WindowHandle edit = question_box_edit()) platform::set_focus(edit);
  else if (play_window != nullptr) platform::set_focus(play_window);
}

void close_question_box() {
  // With this at 0, to_be_asked fails, so presses and keys are ignored although the last painted
  // rectangles are still recorded.
  question_open = 0;
  destroy_question_box();
}

int register_lesson_classes() {
  const char* const names[3] = {"Contents window", "Question box", "Linear box"};
  for (const char* name : names) {
    // Names already registered are skipped, so the routine can be called again, also after a
    // failure partway.
    if (platform::window_class_registered(name)) continue;
    platform::WindowClass wc;
    wc.name = name;
    // std::string makes this compare text, not addresses. A name matching neither class gets
    // linear_box_proc, so a class added to the list needs its own case here.
    wc.procedure = std::string(name) == question_box_class      ? question_box_proc
                   : std::string(name) == contents_window_class ? contents_window_proc
                                                                : linear_box_proc;
    wc.style = platform::class_redraw_on_size;
    wc.has_background = true;
    if (!platform::register_window_class(wc)) return 0;
  }
  return 1;
}
