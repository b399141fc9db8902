// The modeless dialog "Boxes" (no caller opens it): the hand constraints of a
// question, one of its six sets at a time. Fields 207 to 214 hold the
// shortest and longest length of spades, hearts, diamonds and clubs, 215 and
// 216 the lowest and highest high-card count, 217 the set (1 to 6) and 218
// the question (1 to 5) whose set is shown.
#pragma once

#include <cstdint>

#include "platform/window.h"

enum : unsigned {
  boxes_first_length_id = 207,  // 207 + 2 (suit - 1): shortest; + 1: longest
  boxes_min_points_id = 215,
  boxes_max_points_id = 216,
  boxes_set_id = 217,
  boxes_question_id = 218,
};

extern platform::WindowHandle constraint_dialog;  // null while there is none
extern int constraint_slot;  // the question (0-based) whose set is shown
extern int constraint_set;   // the set (0-based)

void open_constraint_dialog();
long constraint_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam);
