// The question box window and its controls. Its buttons answer through the
// same checkers as the question panel; card and call entry go to the entry
// steps of card_entry.
#include "lessons/question_box.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/answer_checking.h"
#include "lessons/answer_entry.h"
#include "lessons/answer_judging.h"
#include "lessons/card_entry.h"
#include "lessons/link_follower.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "script/text_copy.h"
#include "shell/language_tables.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/play_window.h"

// Runs the question box from creation to destruction. Window messages reach a command handler,
// which sorts control ids into answer buttons, card buttons, typed text and plain commands, hands
// them to the answer checkers, and then refreshes the box if it still exists. A refresh sets
// captions and visibility from the current question before placing the controls, since the layout
// skips hidden buttons. Creating the window and creating its controls are separate steps, and most
// code treats a box without controls as valid. Destruction closes the question, and a chosen menu
// link is followed only after that.
platform::WindowHandle question_box = nullptr;
int box_entry_suit = 0;

namespace {

using platform::WindowHandle;

int box_kind = -1;         // the kind the box was made for
int box_own_hand = -1;     // and its question's first own-hand flag
int menu_choice = -1;      // a link-menu button pressed in the box
char chosen_menu_link[40];  // the link that choice follows once the box is gone

int slot() { return current_question >= 0 && current_question < question_slots ? current_question : 0; }

// Gives null when there is no box, so helpers that test the result do nothing before the box
// exists.
WindowHandle control(unsigned id) { return question_box ? platform::child_by_id(question_box, id) : nullptr; }

void show(unsigned id, bool visible) {
  if (WindowHandle c = control(id)) platform::show_window(c, visible ? platform::Show::normal : platform::Show::hidden);
}

bool shown(unsigned id) { return platform::is_window_visible(control(id)); }

// Suit buttons 500 to 503 are clubs, diamonds, hearts and spades.
constexpr int button_suits[4] = {suit_clubs, suit_diamonds, suit_hearts, suit_spades};
// The leading blank lets suit numbers 1 to 4 index the letters directly.
constexpr const char* suit_letters = " SHDC";

// The captions of the answer buttons for a kind; empty for kinds without buttons.
std::vector<std::string> button_captions(int kind) {
  // The position in this list is the button's number, added to the first button id. The call order
  // must match the letters in press_box_call_letter, and the card entry order must match the
  // arithmetic in entry_button.
  std::vector<std::string> captions;
  if (kind == kind_call) {
    for (const char* c : {"C", "D", "H", "S", "NT", "X", "XX", "1", "2", "3", "4", "5", "6", "7", "Pass"})
      captions.emplace_back(c);
  } else if (kind == kind_card_entry) {
    for (int i = 0; i < 4; ++i) captions.emplace_back(1, suit_letters[button_suits[i]]);
    for (int rank = 2; rank <= 14; ++rank) captions.emplace_back(1, rank_letters[rank]);
  } else if (kind == kind_choice || kind == kind_yes_no || kind == kind_player || kind == kind_suit ||
             kind == kind_points || kind == kind_link_menu) {
    captions = choice_labels(kind);
  }
  return captions;
}

// The hands whose cards the card buttons show: the first hand for a card
// question, the own hands for a hand question.
std::vector<int> card_hands(int kind) {
  std::vector<int> hands;
  if (kind == kind_card || kind == kind_card_in_play) hands.push_back(0);
  if (kind == kind_hand)
    for (int h = 0; h < 2; ++h)
      if (own_hand_flags[slot()][h] == 1) hands.push_back(h);
  // The place in this list selects the row of 13 card buttons, so a sole own hand fills the first
  // row whichever hand it is.
  return hands;
}

std::string card_caption(int code) {
  const int suit = code / 20;
  const int rank = code % 20;
  // An empty place with code 0 fails the suit test, and its empty caption makes the caller hide
  // the button.
  if (!valid_suit(suit) || rank < 2 || rank > 14) return {};
  // The braces build a string of two characters, suit first and then rank.
  return {suit_letters[suit], rank_letters[rank]};
}

// Shows the controls the current question's kind uses, with their captions.
void show_kind_controls() {
  const int kind = current_kind();
  const std::vector<std::string> captions = button_captions(kind);
  for (unsigned i = 0; i < box_button_count; ++i) {
    const bool used = i < captions.size();
    if (used) platform::set_window_text(control(box_first_button_id + i), captions[i]);
    show(box_first_button_id + i, used);
  }
  const std::vector<int> hands = card_hands(kind);
  for (unsigned i = 0; i < box_card_count; ++i) {
    // Buttons 0 to 12 belong to the first listed hand and 13 to 25 to the second. Button 15
    // therefore shows the third card of the second hand.
    const unsigned order = i / 13;
    std::string caption;
    if (order < hands.size()) caption = card_caption(question_cards[slot()][hands[order]][i % 13]);
    if (!caption.empty()) platform::set_window_text(control(box_first_card_id + i), caption);
    show(box_first_card_id + i, !caption.empty());
  }
  const bool typed = kind == kind_word || kind == kind_points;
  show(box_edit_id, typed);
  show(box_check_id, typed || kind == kind_call || kind == kind_hand);
  show(box_next_id, question_last > 0);
  show(box_previous_id, question_last > 0);
  show(box_close_id, true);
  show(box_message_id, true);
}

// Card entry: a suit button chooses the suit, a rank button enters the card
// of that suit (the led suit until a suit button is pressed).
void entry_button(int i) {
  if (i >= 0 && i < 4) {
    box_entry_suit = button_suits[i];
    return;
  }
  if (i < 4 || i > 16) return;
  int suit = box_entry_suit;
  // The led suit is used only from the second position of a trick on, when a card has been led.
  // The trick check keeps the index within 1 to 13.
  if (!valid_suit(suit) && current_trick >= 1 && current_trick <= 13 && trick_position > 1)
    suit = led_suit[current_trick];
  if (!valid_suit(suit)) {
    platform::beep();
    return;
  }
  // Rank buttons start at 4, so button 4 enters rank 2 and button 16 enters rank 14.
  enter_card(suit, i - 2);
}

void answer_button(int i) {
  const int kind = current_kind();
  if (kind == kind_card_entry) {
    entry_button(i);
  } else if (kind == kind_call) {
    // Once the question has been answered, further call parts are ignored.
    if (answer_state == 1) return;
    // A complete call is judged, or in call entry goes into the auction.
    if (choose_call_part(i) == 1) check_call_answer();
  } else if (kind == kind_link_menu) {
    // The chosen link is followed once the box is gone.
    menu_choice = i;
    close_question_box();
  } else if (i < 8) {
    // The remaining kinds use at most eight buttons, passed on as commands 500 to 507.
    question_box_command(box_first_button_id + i);
  }
}

void card_button(int i) {
  if (answer_state == 1) return;
  const int kind = current_kind();
  if (kind == kind_hand) {
    const std::vector<int> hands = card_hands(kind);
    // The row pressed is the answer, so card button 15 chooses 1 and any card of a row serves
    // equally.
    chosen_answer = chosen_hand = i / 13;
    if (chosen_hand < static_cast<int>(hands.size())) check_hand_answer();
  } else if (i < 13) {
    chosen_answer = i;
    check_card_answer();
  }
}

void command(unsigned id, unsigned code) {
  if (id == box_edit_id) {
    // Other notifications from the edit field end here, without a command or a refresh.
    if (code != platform::dialog_changed) return;
    // The shared text is updated before the command is sent, so whatever handles the command sees
    // what was just typed.
    copy_text(question_edit_text, sizeof question_edit_text, platform::item_text(question_box, box_edit_id).c_str());
    question_box_command(102);
  } else if (id >= box_first_button_id && id < box_first_button_id + box_button_count) {
    answer_button(static_cast<int>(id - box_first_button_id));
  } else if (id >= box_first_card_id && id < box_first_card_id + box_card_count) {
    card_button(static_cast<int>(id - box_first_card_id));
  } else {
    question_box_command(static_cast<int>(id));
  }
  // The command may have closed the box, so its handle is tested again before the refresh.
  if (question_box != nullptr) refresh_question_box();
}

// The box is gone: no question is open any more.
void box_destroyed() {
  // Runs from the window's destroy message, however the box came to be destroyed. It resets the
  // shared question state and leaves a chosen link behind for destroy_question_box.
  question_box = nullptr;
  question_open = 0;
  answer_state = 0;
  answer_choice_last = -1;
  box_entry_suit = 0;
  clear_answer_markers();
  chosen_menu_link[0] = 0;
  if (menu_choice >= 0) {
    const std::string link = menu_link(question_prompts[slot()], menu_choice);
    // The link needs room for its ending zero, so at most 39 characters fit. A longer one leaves
    // the buffer empty and nothing is followed.
    if (link.size() < sizeof chosen_menu_link) copy_text(chosen_menu_link, sizeof chosen_menu_link, link.c_str());
  }
  menu_choice = -1;
}

}  // namespace

platform::Colour question_box_colour(int kind) {
  switch (kind) {
    case kind_call: return auction_brush.colour;
    case kind_card:
    case kind_hand:
    case kind_card_in_play:
    case kind_card_entry: return deal_brush.colour;
    default: return names_brush.colour;
  }
}

WindowHandle create_question_box() {
  if (question_box != nullptr) return question_box;
  if (play_window == nullptr) return nullptr;
  // Both values come from slot 0, whatever the current question is, and do not change while the
  // box moves between questions.
  box_kind = question_kinds[0];
  box_own_hand = own_hand_flags[0][0];
  question_box = platform::create_window(question_box_class, "", platform::style_child | platform::style_clip_children,
                                         0, 0, 10, 10, play_window);
  return question_box;
}

// The window test is needed because the stored kind keeps its old value after the box is
// destroyed.
int question_box_kind() { return question_box != nullptr ? box_kind : -1; }
int question_box_own_hand() { return question_box != nullptr ? box_own_hand : -1; }

void destroy_question_box() {
  if (question_box == nullptr) return;
  // The destroy message brings box_destroyed into play, which fills or empties the chosen link
  // tested next.
  platform::destroy_window(question_box);
  // A link-menu choice follows its link only now, with the box gone; a box
  // that dies with the table window follows nothing.
  if (chosen_menu_link[0] != 0) {
    copy_text(image_path, sizeof image_path, chosen_menu_link);
    // Cleared before following, so that a box destroyed while the link is being followed cannot
    // follow it a second time.
    chosen_menu_link[0] = 0;
    follow_link(3008);
  }
}

void create_question_box_controls() {
  // The Close button serves as the sign that the controls exist, so a repeated call adds no
  // duplicates.
  if (question_box == nullptr || control(box_close_id) != nullptr) return;
  for (unsigned i = 0; i < box_button_count; ++i)
    platform::create_push_button(question_box, box_first_button_id + i, "", 0, 0, 1, 1);
  for (unsigned i = 0; i < box_card_count; ++i)
    platform::create_push_button(question_box, box_first_card_id + i, "", 0, 0, 1, 1);
  const std::pair<unsigned, const char*> commands[4] = {
      {box_check_id, "OK"}, {box_previous_id, "<"}, {box_next_id, ">"}, {box_close_id, "Close"}};
  for (const auto& [id, caption] : commands) platform::create_push_button(question_box, id, caption, 0, 0, 1, 1);
  platform::ControlSpec edit;
  edit.kind = platform::ControlKind::edit_box;
  edit.id = box_edit_id;
  edit.visible = false;
  // One byte of the shared buffer is kept for the ending zero.
  edit.text_limit = sizeof question_edit_text - 1;
  platform::create_child_control(question_box, edit);
  platform::ControlSpec line;
  line.kind = platform::ControlKind::static_text;
  line.id = box_message_id;
  line.visible = false;
  platform::create_child_control(question_box, line);
  // The buttons start blank and one unit in size; this call gives them captions, visibility and
  // places.
  refresh_question_box();
}

void layout_question_box() {
  if (question_box == nullptr) return;
  const platform::Rect client = platform::client_rect(question_box);
  const int W = client.width();
  // At least one unit high, even when the box is less than six units tall.
  const int row = std::max(client.height() / 6, 1);
  auto place = [](unsigned id, int x, int y, int w, int h) {
    if (WindowHandle c = control(id)) platform::move_window(c, x, y, std::max(w, 1), h);
  };
  place(box_message_id, 0, 0, W, row);
  int y = row;
  int x = 0;
  bool any = false;
  for (unsigned i = 0; i < box_button_count; ++i) {
    const unsigned id = box_first_button_id + i;
    if (!shown(id)) continue;
    // The extra width suits NT, X, XX and Pass. In a box 500 wide, four suits at 50 and three wide
    // buttons at 100 fill the first row exactly; the seven levels and Pass take 450 of the second.
    // Other kinds that use these ids get the same widths.
    const bool wide = id == 504 || id == 505 || id == 506 || id == 514;
    const int w = wide ? W / 5 : W / 10;
    if (x > 0 && x + w > W) {
      x = 0;
      y += row;
    }
    place(id, x, y, w, row);
    x += w;
    any = true;
  }
  // Moves below the last row begun; with no answer buttons shown, the cards start right under the
  // message.
  if (any) y += row;
  int card_rows = 0;
  for (unsigned i = 0; i < box_card_count; ++i) {
    const unsigned id = box_first_card_id + i;
    if (!shown(id)) continue;
    const int hand_row = static_cast<int>(i / 13);
    // Each card keeps the column of its position, so a hidden one leaves a gap. Button 15 goes to
    // column 2 of the second row.
    place(id, static_cast<int>(i % 13) * (W / 13), y + hand_row * row, W / 13, row);
    card_rows = std::max(card_rows, hand_row + 1);
  }
  y += card_rows * row;
  place(box_edit_id, 0, y, W / 2, row);
  const unsigned bottom_row[4] = {box_check_id, box_previous_id, box_next_id, box_close_id};
  // These four are anchored to the bottom right corner, whatever lies above. At a width of 500
  // they start at 300, 350, 400 and 450.
  for (int i = 0; i < 4; ++i) place(bottom_row[i], W - (4 - i) * (W / 10), client.height() - row, W / 10, row);
}

void refresh_question_box() {
  if (question_box == nullptr) return;
  if (control(box_close_id) != nullptr) {
    show_kind_controls();
    platform::set_item_text(question_box, box_message_id, message_text);
    // An answered question locks the answer, card and OK buttons, while next, previous and Close
    // are left as they are.
    const bool open = answer_state != 1;
    for (unsigned i = 0; i < box_button_count; ++i) platform::enable_window(control(box_first_button_id + i), open);
    for (unsigned i = 0; i < box_card_count; ++i) platform::enable_window(control(box_first_card_id + i), open);
    platform::enable_window(control(box_check_id), open);
    // Must follow show_kind_controls, because the layout gives room only to visible buttons.
    layout_question_box();
  }
  platform::invalidate(question_box);
}

int press_box_call_letter(int ch) {
  if (question_box == nullptr || control(box_close_id) == nullptr || current_kind() != kind_call) return 0;
  // A letter's position is its button number: N is 4, R is 6 for the XX button, and P is 14 for
  // Pass.
  static const char letters[] = "CDHSNXR1234567P";
  const int up = ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
  for (int i = 0; letters[i] != 0; ++i)
    if (letters[i] == up) {
      // Goes through the same handler as a mouse click, so the key is judged and the box refreshed
      // alike.
      command(box_first_button_id + static_cast<unsigned>(i), platform::button_clicked);
      return 1;
    }
  return 0;
}

WindowHandle question_box_edit() { return shown(box_edit_id) ? control(box_edit_id) : nullptr; }

long question_box_proc(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_erase_background: {
      platform::Canvas dc = platform::window_canvas(window);
      dc.fill_rect(platform::client_rect(window), question_box_colour(current_kind()));
      return 1;
    }
    case platform::msg_size:
      // The handle comparison makes messages that arrive before question_box is assigned do
      // nothing.
      if (window == question_box) layout_question_box();
      return 0;
    case platform::msg_command:
      if (window == question_box) command(platform::low_word(wparam), platform::high_word(wparam));
      return 0;
    case platform::msg_destroy:
      if (window == question_box) box_destroyed();
      return 0;
    default: return platform::default_window_proc(window, message, wparam, lparam);
  }
}
