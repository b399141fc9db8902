// The QuestionSet and the reading of an LB argument into its slot 0.
//
// The argument reads left to right: a mode character ('*' a question, '>' one
// that steps on when answered right), a kind letter, then the prompt, the
// choices, the answer and two hands, each up to the next '^'. Fields longer
// than their slot are cut; the scan still runs to the field's end.
#include "lessons/questions.h"

#include <cctype>
#include <cstring>

#include "lessons/point_counting.h"
#include "script/letters.h"
#include "shell/program_random.h"

int question_kinds[question_slots];
int question_flags[question_slots];
char question_prompts[question_slots][50];
char question_choices[question_slots][50];
char question_answers[question_slots][20];
int question_cards[question_slots][2][13];
int own_hand_flags[question_slots][2];
int distribution_methods[question_slots];
int point_kinds[question_slots];
HandConstraint constraint_sets[question_slots][6];
int answer_file_flags[question_slots];
char next_question_link[100];

int current_question = -1;
int question_last = -1;
int answer_state = 0;
char message_text[200];
int feedback_suit_marks = 0;
int advance_on_correct = 0;
int question_open = 0;
int point_answer = 0;
int point_offset = 0;
int count_seat = 0;

namespace {

// Copies up to the next '^' (or the end) into out, keeping at most size - 1
// characters; '~' becomes '|' when tilde_separates. Returns the position
// after the '^', or at the end.
const char* read_field(const char* p, char* out, std::size_t size, bool tilde_separates) {
  std::size_t n = 0;
  while (*p != 0 && *p != '^') {
    char c = *p++;
    if (tilde_separates && c == '~') c = '|';
    if (n + 1 < size) out[n++] = c;
  }
  out[n] = 0;
  if (*p == '^') ++p;
  return p;
}

// Rank of a character of " 123456789TJQKA" from 2 to A; 0 for any other.
int rank_of_hand_letter(char c) {
  static const char letters[] = " 123456789TJQKA";
  if (c == 0) return 0;
  const char* at = std::strchr(letters, c);
  if (at == nullptr) return 0;
  const int rank = static_cast<int>(at - letters);
  return rank >= 2 ? rank : 0;
}

// Reads one hand into cards (13 slots); suit carries over between the hands.
// The hand ends at the next '^', the end, or its 13th card, after which the
// next character is skipped unread.
const char* read_hand(const char* p, int* cards, int& suit, int& count) {
  count = 0;
  while (*p != 0) {
    const char c = *p++;
    if (c == '^') break;
    if (const int s = suit_of_letter(c)) {
      suit = s;
      continue;
    }
    if (const int rank = rank_of_hand_letter(c)) {
      cards[count++] = suit * 20 + rank;
      if (count == 13) {
        if (*p != 0) ++p;
        break;
      }
    }
  }
  return p;
}

}  // namespace

int question_kind_of_letter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'B': return kind_call;
    case 'C': return kind_card;
    case 'H': return kind_hand;
    case 'P':
    case 'L':
    case 'T':
    case 'S':
    case 'D': return kind_points;
    case 'Y': return kind_yes_no;
    case 'M': return kind_choice;
    default: return -1;
  }
}

int define_question(const char* argument) {
  if (argument == nullptr) argument = "";
  const char mode = argument[0];
  advance_on_correct = mode == '>' ? 1 : 0;
  if (mode != '*' && mode != '>') return question_link_form;
  const char letter = mode != 0 ? argument[1] : 0;
  const int kind = question_kind_of_letter(letter);
  if (kind < 0) return question_none;

  reset_page_questions();
  question_last = 0;
  current_question = 0;
  question_flags[0] = 1;
  question_kinds[0] = kind;
  answer_state = 0;

  const char* p = argument + 2;
  p = read_field(p, question_prompts[0], sizeof question_prompts[0], false);
  p = read_field(p, question_choices[0], sizeof question_choices[0], true);
  p = read_field(p, question_answers[0], sizeof question_answers[0], false);
  int suit = 1;
  for (int hand = 0; hand < 2; ++hand) {
    int count = 0;
    p = read_hand(p, question_cards[0][hand], suit, count);
    if (count > 0) own_hand_flags[0][hand] = 1;
  }

  if (kind == kind_points) {
    distribution_methods[0] = 1;
    question_answers[0][0] = 0;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
      case 'T': point_kinds[0] = 0; distribution_methods[0] = 1; break;
      case 'D': point_kinds[0] = 0; distribution_methods[0] = 2; break;
      case 'P': point_kinds[0] = 1; break;
      case 'L': point_kinds[0] = 2; distribution_methods[0] = 1; break;
      case 'S': point_kinds[0] = 2; distribution_methods[0] = 2; break;
      default: break;
    }
    count_points_by_suit();
    point_answer = question_points();
    point_offset = program_random() % 5;
    if (point_offset > point_answer) point_offset = point_answer;
    if (point_offset < 0) point_offset = 0;
  }
  return kind;
}

void close_question_for_new_file() { question_open = 0; }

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
    for (int set = 0; set < 6; ++set) reset_constraint_set(i, set);
  }
  next_question_link[0] = 0;
  question_last = -1;
  current_question = -1;
}

void reset_constraint_set(int slot, int set) {
  if (slot < 0 || slot >= question_slots || set < 0 || set >= 6) return;
  HandConstraint& c = constraint_sets[slot][set];
  for (int suit = 0; suit < 5; ++suit) {
    c.min_length[suit] = 0;
    c.max_length[suit] = 13;
  }
  c.min_points = 0;
  c.max_points = 37;
}

void set_message_text(const char* text) {
  std::size_t n = 0;
  if (text != nullptr)
    for (; text[n] != 0 && n + 1 < sizeof message_text; ++n) message_text[n] = text[n];
  message_text[n] = 0;
  feedback_suit_marks = 0;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (message_text[i] == '@' && suit_of_letter(message_text[i + 1]) != 0) feedback_suit_marks = 1;
}

int current_kind() {
  if (current_question < 0 || current_question > question_last || current_question >= question_slots) return -1;
  return question_kinds[current_question];
}
