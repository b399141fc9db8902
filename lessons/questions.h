// The live question of a lesson stop (the LB token): its definition in slot 0
// of the five-slot QuestionSet, and the answer state.
// Invariant: slots 0..question_last are defined; question_last < 5.
#pragma once

constexpr int question_slots = 5;

extern int question_kinds[question_slots];
extern int question_flags[question_slots];       // 1 = to be asked
extern char question_prompts[question_slots][50];
extern char question_choices[question_slots][50];
extern char question_answers[question_slots][20];
extern int question_cards[question_slots][2][13];  // suit x 20 + rank, 0 none
extern int own_hand_flags[question_slots][2];
extern int distribution_methods[question_slots];
extern int point_kinds[question_slots];
extern int answer_file_flags[question_slots];

extern int current_question;   // -1 none
extern int question_last;      // -1 none
extern int answer_state;       // 0 unanswered, 1 right or revealed, -1 wrong
extern char message_text[200];
extern int advance_on_correct;
extern int question_open;
extern int point_answer;
extern int point_offset;
extern int count_seat;

// Defines the live question from the LB token's argument.
void set_up_script_question();

// Empties the five slots; question_last and current_question -1.
void reset_page_questions();

// Empties one dormant hand-constraint set of a slot.
void reset_constraint_set(int slot, int set);
