// The question box: a child window of the table window that holds answer
// controls for the open question (answer and entry buttons, card buttons, an
// edit field and a message field). The running program creates it only
// hidden (a ".BOX" link, the card and call entry boxes) and never creates its
// controls; create_question_box_controls is there for the box that shows them.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/window.h"

inline constexpr const char* question_box_class = "Question box";

// Ids of the box's controls; the command buttons send the box's commands.
enum : unsigned {
  box_check_id = 1,       // check the answer (word, call, point and hand kinds)
  box_close_id = 2,       // close the box and continue the script
  box_next_id = 101,      // next question of the five slots
  box_edit_id = 102,      // the edit field; its change clears the message
  box_previous_id = 103,  // previous question
  box_refocus_id = 104,
  box_message_id = 105,   // the message field
  box_first_button_id = 500,
  box_button_count = 19,
  box_first_card_id = 600,
  box_card_count = 26,    // two hands of 13
};

extern platform::WindowHandle question_box;  // null while there is none
// The suit that the card entry's rank buttons enter (1 spades .. 4 clubs);
// 0 until a suit button is pressed, when the led suit is meant.
extern int box_entry_suit;

// Creates the box hidden, 10 x 10 at the top left of the table window (none
// without a table window); an older box is closed first.
platform::WindowHandle create_question_box();
// Closes the box (its destruction closes the question); a link chosen from a
// link menu in the box is followed then.
void destroy_question_box();
// The kind and first own-hand flag of the question the box was made for; -1
// without a box.
int question_box_kind();
int question_box_own_hand();
// While calls are entered with a box showing its call buttons, the letters of
// "CDHSNXR1234567P" press buttons 500 to 514; 1 when the letter pressed one.
int press_box_call_letter(int ch);
// The edit field while it is shown, else null.
platform::WindowHandle question_box_edit();
// Creates the box's controls (all hidden), shows those of the current
// question's kind and lays them out; nothing when there is no box.
void create_question_box_controls();
// Places the shown controls by the box's width: buttons a tenth of it (a
// fifth for 504 to 506 and 514), rows as high as a sixth of the box.
void layout_question_box();
// Puts message_text into the message field and the controls' state in line
// with the question (after an answer or a change of question).
void refresh_question_box();
// The colour the box is erased with, by the question kind: the auction colour
// for calls, the deal colour for cards and hands, the names colour otherwise.
platform::Colour question_box_colour(int kind);

long question_box_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam);
