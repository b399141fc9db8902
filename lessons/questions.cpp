// The live question's definition (QuestionSet slots) and its answer state.
// Defining questions from the LB token comes later; until then no question opens.
#include "lessons/questions.h"

#include <cstring>

int question_kinds[question_slots];
int question_flags[question_slots];
char question_prompts[question_slots][50];
char question_choices[question_slots][50];
char question_answers[question_slots][20];
int question_cards[question_slots][2][13];
int own_hand_flags[question_slots][2];
int distribution_methods[question_slots];
int point_kinds[question_slots];
int answer_file_flags[question_slots];

int current_question = -1;
int question_last = -1;
int answer_state = 0;
char message_text[200];
int advance_on_correct = 0;
int question_open = 0;
int point_answer = 0;
int point_offset = 0;
int count_seat = 0;

void set_up_script_question() {}

void reset_page_questions() {
  // Whole slots are cleared so that no byte of an older, longer answer survives.
  std::memset(question_kinds, 0, sizeof question_kinds);
  std::memset(question_prompts, 0, sizeof question_prompts);
  std::memset(question_choices, 0, sizeof question_choices);
  std::memset(question_answers, 0, sizeof question_answers);
  std::memset(question_cards, 0, sizeof question_cards);
  std::memset(own_hand_flags, 0, sizeof own_hand_flags);
  std::memset(point_kinds, 0, sizeof point_kinds);
  std::memset(answer_file_flags, 0, sizeof answer_file_flags);
  for (int i = 0; i < question_slots; ++i) {
    question_flags[i] = 1;
    distribution_methods[i] = 1;
  }
  question_last = -1;
  current_question = -1;
}

void reset_constraint_set(int, int) {}
