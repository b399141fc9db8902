// The dormant lesson files: the panel quiz's names, results file, scoring and
// label, and the book editor's book file read back by the book reader.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "lessons/book_file.h"
#include "lessons/panel_quiz.h"

namespace {

// The month is counted from 1, and the year keeps two digits with a leading zero, so 2005 becomes
// 05. The results name takes the caller's text as its extension.
TEST(PanelQuiz, NamesOfTheMonthsSetAndResults) {
  EXPECT_EQ(quiz_set_name(1, 2026), "JAN26.tpq");
  EXPECT_EQ(quiz_set_name(12, 1999), "DEC99.tpq");
  EXPECT_EQ(quiz_set_name(3, 2005), "MAR05.tpq");
  EXPECT_EQ(quiz_results_name(7, 2026, "abc"), "hands\\tpq\\results\\JUL26.abc");
}

TEST(PanelQuiz, TheResultsFileReadsBackAndStopsAtItsEnd) {
  QuizResults results;
  results.total = 1234;
  results.rank = 7;
  // Every problem gets a different value and comment, so a record read back at the wrong place
  // shows up: index 5 must hold 50 and index 7 "Problem 8".
  for (int i = 0; i < quiz_problem_count; ++i) {
    results.problems[i].value = i * 10;
    results.problems[i].answer = "3NT";
    results.problems[i].comment = "Problem " + std::to_string(i + 1);
  }
  results.problems[2].answer = "AVERYLONGANSWER";  // cut to 10
  const std::vector<unsigned char> bytes = quiz_results_bytes(results);
  // The total is stored as hundreds and remainder, 1234 as 12 and 34, with the rank in the third
  // byte.
  EXPECT_EQ(bytes[0], 12);
  EXPECT_EQ(bytes[1], 34);
  EXPECT_EQ(bytes[2], 7);
  QuizResults back;
  ASSERT_TRUE(read_quiz_results(bytes, back));
  EXPECT_EQ(back.total, 1234);
  EXPECT_EQ(back.rank, 7);
  EXPECT_EQ(back.problems[5].value, 50);
  EXPECT_EQ(back.problems[7].comment, "Problem 8");
  EXPECT_EQ(back.problems[2].answer, "AVERYLONGA");
  // Twenty bytes hold the total and rank but not all the problems, so the read must report
  // failure.
  const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 20);
  EXPECT_FALSE(read_quiz_results(cut, back));
}

TEST(PanelQuiz, AwardsRanksAndTheLabel) {
  const std::vector<QuizAward> accepted = {{"4S", 100}, {"3NT", 80}, {"SK", 60}, {"@Hx", 40}};
  EXPECT_EQ(quiz_award(accepted, "4s"), 100);
  EXPECT_EQ(quiz_award(accepted, "3nt"), 80);
  EXPECT_EQ(quiz_award(accepted, "H5"), 40);   // any small heart
  EXPECT_EQ(quiz_award(accepted, "HQ"), 0);    // not a small card
  EXPECT_EQ(quiz_award(accepted, "S5"), 0);    // no spade wildcard
  EXPECT_EQ(quiz_award(accepted, "5NT"), 0);
  const std::vector<int> totals = {700, 650, 650, 500};
  // The rank is one more than the number of higher totals: only 700 beats 650, so both 650s are
  // second. Ties count the others with the same total, hence 1 and not 2.
  EXPECT_EQ(quiz_rank(650, totals), 2);
  EXPECT_EQ(quiz_ties(650, totals), 1);
  EXPECT_EQ(quiz_rank(800, totals), 1);
  EXPECT_DOUBLE_EQ(quiz_average(totals), 625.0);
  EXPECT_EQ(quiz_label(-1), "TRS");
  // Two-digit years change century somewhere between 26 and 40, and -1 leaves the year out.
  EXPECT_EQ(quiz_label(95), "TRS 1995");
  EXPECT_EQ(quiz_label(26), "TRS 2026");
  EXPECT_EQ(quiz_label(40), "TRS 1940");
}

TEST(PanelQuiz, EnteredCallsAndLeadsTakeTheirDisplayForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"1h", "1@H"}, {" 3n ", "3NT"}, {"3NT", "3NT"}, {"p", "Pass"},     {"x", "Dbl"},
      {"D", "Dbl"},  {"xx", "Rdbl"},  {"r", "Rdbl"},  {"sk", "@SK"},     {"hT", "@H10"},
      {"c10", "@C10"}, {"d2", "@D2"}, {"8h", "8h"},   {"s1", "s1"},      {"", ""},
  };
  // The order of the characters decides the reading: "1h" is a bid, "hT" a card. Input that is
  // neither, such as "8h" or "s1", comes back as typed.
  for (const auto& [typed, shown] : cases) EXPECT_EQ(quiz_display_form(typed), shown) << typed;
}

TEST(BookFile, TheEditorsBookFileReadsBack) {
  new_book();
  std::strcpy(book_title, "Bidding basics");
  std::strcpy(book_code, "BASIC");
  std::strcpy(title_picture, "BASIC.BMP");
  add_book_chapter("Opening bids", "CH1.LIN");
  add_book_chapter("Responses", "CH2.LIN");
  chapter_flags[1] = 0;
  chapter_start_step[1] = 12;
  // 345 doesn't fit in one byte, so a page number cut to its low byte would read back as 89.
  chapter_start_page[1] = 345;
  const std::vector<unsigned char> bytes = book_file_bytes();
  ASSERT_EQ(bytes[0], 222);
  // The book is held in globals. Starting a new one before the read keeps the checks below from
  // passing on values left by the writing part.
  new_book();
  // The reader is handed the bytes after the leading 222, so the pointer and the size both move by
  // one.
  read_book_file(bytes.data() + 1, bytes.size() - 1);
  EXPECT_STREQ(book_title, "Bidding basics");
  EXPECT_STREQ(book_code, "BASIC");
  EXPECT_STREQ(title_picture, "BASIC.BMP");
  ASSERT_EQ(chapter_count, 2);
  EXPECT_STREQ(chapter_titles[1], "Responses");
  EXPECT_STREQ(chapter_files[1], "CH2.LIN");
  EXPECT_EQ(chapter_flags[1], 0);
  EXPECT_EQ(chapter_start_step[1], 12);
  EXPECT_EQ(chapter_start_page[1], 345);
  new_book();
}

}  // namespace
