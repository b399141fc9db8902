// Every question of the second part's lessons answered in the real program,
// once wrong and once right: a wrong answer gets one of the lesson's comments
// that explain why, and the lose sound; a right one its own comment and the
// win sound, or, for a question that moves on, the next stop. Calls go through
// the bidding box's keys, the other kinds through their buttons, cards and
// hands as the panel's clicks leave them.
#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <cstring>
#include <string>

#include "book_run.h"
#include "deals/deal_model.h"
#include "lessons/answer_checking.h"
#include "lessons/answer_entry.h"
#include "lessons/questions.h"
#include "platform/test_mode.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "shell/startup.h"

namespace {

using LessonQuestionsRun = BookRun;

bool in_list(const char (*list)[50], int last, const char* text) {
  for (int i = 0; i <= last; ++i)
    if (std::strcmp(list[i], text) == 0) return true;
  return false;
}

// The answer text's alternatives, as "SK" or "1N".
std::vector<std::string> alternatives(const char* answer) {
  std::vector<std::string> out;
  std::string a(answer);
  size_t at = 0;
  while (at < a.size()) {
    size_t end = a.find(',', at);
    out.push_back(a.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  for (auto& s : out)
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string card_text(int code) {
  static const char* suits = " SHDC";
  static const char* ranks = "  23456789TJQKA";
  return std::string(1, suits[code / 20]) + ranks[code % 20];
}

void type_call(const std::string& call) {
  for (char c : call) answer_key(c);
}

// Answers the open question; returns false when it found no answer of that
// kind (a wrong one that is legal, or the right one).
bool answer(bool right) {
  const int q = current_question;
  const int kind = question_kinds[q];
  const auto answers = alternatives(question_answers[q]);
  switch (kind) {
    case kind_choice:
    case kind_yes_no: {
      int right_button = kind == kind_yes_no ? (answers[0] == "Y" ? 0 : 1) : std::atoi(answers[0].c_str()) - 1;
      question_box_command(500 + (right ? right_button : (right_button == 0 ? 1 : 0)));
      return true;
    }
    case kind_card: {
      for (int i = 0; i < 13 && question_cards[q][0][i] != 0; ++i) {
        const bool is_right = std::find(answers.begin(), answers.end(), card_text(question_cards[q][0][i])) != answers.end();
        if (is_right == right) {
          chosen_answer = i;
          check_card_answer();
          return true;
        }
      }
      return false;
    }
    case kind_hand: {
      const int right_hand = answers[0] == "2" ? 1 : 0;
      chosen_hand = chosen_answer = right ? right_hand : 1 - right_hand;
      check_hand_answer();
      return true;
    }
    case kind_points:
      check_point_answer(right ? point_answer : point_answer + (point_offset < 4 ? 1 : -1));
      return true;
    case kind_call:
      // Pass is always legal: the wrong answer unless the right one is a pass.
      if (right) type_call(answers[0]);
      else type_call(answers[0] == "P" ? "7N" : "P");
      return true;
  }
  return false;
}

TEST_F(LessonQuestionsRun, EveryQuestionAnsweredWrongThenRightGetsItsFeedback) {
  ASSERT_EQ(init_instance(1), 1);
  sound_on = 1;
  int asked = 0, calls = 0;
  for (const char* file : {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH12.LIN", "CH13.LIN"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(open_book_chapter(file));
    int stops = 0, pictures = 0;
    while (next_stop_opens_file == 0 && stops++ < 100) {
      if (question_open == 1 && answer_state == 0 && current_question >= 0) {
        SCOPED_TRACE(std::string("question: ") + question_prompts[current_question]);
        ++asked;
        if (question_kinds[current_question] == kind_call) ++calls;
        const int step = step_count;
        const bool moves_on = advance_on_correct == 1;
        size_t sounds = platform::test::played_sounds().size();
        ASSERT_TRUE(answer(false));
        EXPECT_EQ(answer_state, -1);
        ASSERT_GT(platform::test::played_sounds().size(), sounds) << "no sound after a wrong answer";
        EXPECT_NE(platform::test::played_sounds().back().find("lose"), std::string::npos);
        sounds = platform::test::played_sounds().size();
        EXPECT_TRUE(in_list(wrong_comments, wrong_comment_last, message_text)) << "feedback: " << message_text;
        EXPECT_EQ(step_count, step);
        if (pictures++ == 0) save_png(std::string("book-") + file + "-wrong.png");
        ASSERT_TRUE(answer(true));
        settle();
        if (moves_on) {
          EXPECT_GT(step_count, step) << "a right answer did not move on";
        } else {
          EXPECT_EQ(answer_state, 1);
          EXPECT_TRUE(in_list(correct_comments, correct_comment_last, message_text)) << "feedback: " << message_text;
          ASSERT_GT(platform::test::played_sounds().size(), sounds) << "no sound after a right answer";
          EXPECT_NE(platform::test::played_sounds().back().find("win"), std::string::npos);
          if (pictures == 1) save_png(std::string("book-") + file + "-right.png");
        }
        if (moves_on) continue;  // already at the next stop
      }
      const int before = step_count;
      step_forward();
      settle();
      if (step_count == before) break;
    }
    EXPECT_EQ(next_stop_opens_file, 1);
  }
  EXPECT_GE(asked, 30);
  EXPECT_GE(calls, 10);
}

}  // namespace
