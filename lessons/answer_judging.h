// Judging a chosen answer against a question's answer text, without any
// window: card and call alternatives, yes/no and multiple-choice buttons,
// hands, and the script's explanation clips for a wrong answer.
// Invariant: answer texts are read only up to their terminator.
#pragma once

#include <string>

// A call as the bidding box keeps it: level 1..7 with a strain 0 NT,
// 1 spades, 2 hearts, 3 diamonds, 4 clubs; or level 0 with 1 pass,
// 2 double, 3 redouble.
struct ChosenCall {
  int level = -1;
  int call = -1;
  bool operator==(const ChosenCall&) const = default;
};

// Card answers: alternatives of a suit letter of " SHDC" and a rank letter
// of " 123456789TJQKA" (either case) at positions 0, 3, 6, 9, 12 and 15.
// With language_letters, a rank letter of those letters (ranks 0..14) counts
// too. Fills up to six CardCodes (suit x 20 + rank); returns their number.
int card_answer_alternatives(const char* answer, int codes[6], const char* language_letters = nullptr);
bool card_answer_is_right(const char* answer, int card_code);

// Call answers: alternatives separated by ',' ('P', 'X', 'R', or a level
// digit and one of N, S, H, D, C; either case) read while their position is
// at most 16. Returns their number (at most 8).
int call_answer_alternatives(const char* answer, ChosenCall calls[8]);
bool call_answer_is_right(const char* answer, ChosenCall chosen);

// Yes/no (kind 9: 'Y' button 0, 'N' button 1), suit (kind 4: a suit letter,
// buttons clubs, diamonds, hearts, spades) and multiple choice (kind 13 and
// the others: digit n, button n - 1): the right button, -1 when the answer
// names none.
int right_choice_button(int kind, const char* answer);
// Hand questions: '1' or '2' names the first or second hand (0, 1).
bool hand_answer_is_right(const char* answer, int hand);

// What the student chose, for the explanation clips.
struct ChosenAnswer {
  int kind = -1;
  int button = -1;     // multiple choice
  int card_code = 0;   // card question
  ChosenCall call;     // call question
};
// The clip that an AS list gives for a wrong answer, "" when no entry
// matches. Entries are separated by ','; each is a key followed at once by the
// clip's name: a digit n (button n - 1), a suit letter and a rank letter of
// rank_letters (a card), or 'P', 'D', 'R', a level digit and a strain letter
// (a call).
std::string explanation_clip(const char* list, const ChosenAnswer& chosen, const char* rank_letters);

// A word answer (kind 0): the typed text equals the answer, either case.
bool word_answer_is_right(const char* answer, const char* text);
// The n-th link (from 0) of a link menu's prompt, its links separated by '|'
// or ','; "" when there is none.
std::string menu_link(const char* prompt, int n);
