// The live question of a lesson stop (the LB token): its definition in slot 0
// of the five-slot QuestionSet, and the answer state.
// Invariant: slots 0..question_last are defined; question_last < 5; every text
// field is NUL-terminated within its size, and a reset clears whole slots.
#pragma once

constexpr int question_slots = 5;

// Kind codes of a question.
enum : int {
  kind_word = 0,
  kind_call = 1,
  kind_card = 3,
  kind_suit = 4,
  kind_points = 5,
  kind_hand = 6,
  kind_player = 8,
  kind_yes_no = 9,
  kind_card_in_play = 10,
  kind_choice = 13,
  kind_link_menu = 16,
  kind_card_entry = 99,
};

// Suit-length ranges (index 1..4 spades..clubs) and a high-card range of one
// hand constraint; nothing edits them in the running program.
struct HandConstraint {
  int min_length[5];
  int max_length[5];
  int min_points;
  int max_points;
};

extern int question_kinds[question_slots];
extern int question_flags[question_slots];       // 1 = to be asked
extern char question_prompts[question_slots][50];
extern char question_choices[question_slots][50];  // '|'-separated, the first character a separator
extern char question_answers[question_slots][20];
extern int question_cards[question_slots][2][13];  // suit x 20 + rank, 0 none
extern int own_hand_flags[question_slots][2];
extern int distribution_methods[question_slots];
extern int point_kinds[question_slots];           // 0 total, 1 high-card, 2 distribution
extern HandConstraint constraint_sets[question_slots][6];
extern int answer_file_flags[question_slots];
extern char next_question_link[100];

extern int current_question;   // -1 none
extern int question_last;      // -1 none
extern int answer_state;       // 0 unanswered, 1 right or revealed, -1 wrong
extern char message_text[200];
extern int feedback_suit_marks;  // 1 while message_text holds suit mark-up ("@S")
extern int advance_on_correct;
extern int question_open;
extern int point_answer;
extern int point_offset;
extern int count_seat;

// What an LB argument defines.
enum : int { question_link_form = -1, question_none = -2 };

// Reads an LB argument: sets advance_on_correct from its first character;
// returns question_link_form when the argument is a link target (nothing else
// changes), question_none when the kind letter is unknown, else the kind code
// after slot 0 was filled (reset, prompt, choices, answer, hands, the point
// kind, method, answer and its place among the five buttons), answer_state 0.
int define_question(const char* argument);

// No question is open in the file about to open.
void close_question_for_new_file();
// Empties the five slots; question_last and current_question -1.
void reset_page_questions();

// One hand constraint of a slot: lengths 0 to 13 in each suit, points 0 to 37.
void reset_constraint_set(int slot, int set);

// The kind code of an LB kind letter (either case); -1 for any other letter.
int question_kind_of_letter(char letter);

// message_text := text (cut to 199 characters), with feedback_suit_marks.
void set_message_text(const char* text);

// The current question's kind, or -1 when none is defined.
int current_kind();
