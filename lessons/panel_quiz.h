// The monthly "Panel Quiz" of program mode 6, which nothing sets: the names
// of a month's set and of a user's results file, the results file's bytes,
// the scoring of entered answers against each problem's accepted answers,
// and the label of the results.
#pragma once

#include <string>
#include <vector>

constexpr int quiz_problem_count = 8;
// The problem the quiz shows (0-based); kept in the quiz's resume record.
extern int quiz_problem;

// The quiz reader: opening a set named by path ("...\JAN26.tpq"). Its name
// is kept in quiz_set_file; no set is ever shipped, so it reports 0, no set.
extern char quiz_set_file[16];
int read_quiz_set(const char* path);

// "JAN26.tpq": the three-letter month (1..12) and two digits of the year.
std::string quiz_set_name(int month, int year);
// The other way: a name starting "JAN" to "DEC" (any case) and two digits
// gives the month 1-12 and the year, 19yy for yy of 40 or more, else 20yy.
// False, with nothing set, for any other name.
bool parse_month_and_year(const char* name, int& month, int& year);
// "hands\tpq\results\JAN26.<user>".
std::string quiz_results_name(int month, int year, const char* user_code);

struct QuizEntry {
  int value = 0;         // the problem's award
  int deal_offset = 0;   // unused by the scoring; kept with the value
  std::string answer;    // at most 10 characters
  std::string comment;   // at most 1,000 characters
};
struct QuizResults {
  int total = 0;
  int rank = 0;
  QuizEntry problems[quiz_problem_count];
};
// The results file: the total / 100, the total % 100 and the rank as bytes,
// then per problem its value plus the deal files' byte offset, the answer
// and the comment, each NUL-ended.
std::vector<unsigned char> quiz_results_bytes(const QuizResults& results);
// False when the bytes end early (what was read stays filled).
bool read_quiz_results(const std::vector<unsigned char>& bytes, QuizResults& results);

// One accepted answer of a problem and its award. "@Sx" stands for any small
// card (2 to 9) of that suit that is not listed itself.
struct QuizAward {
  std::string answer;
  int award = 0;
};
int quiz_award(const std::vector<QuizAward>& accepted, const std::string& answer);

// The rank among all entries: one more than the entries above the total.
int quiz_rank(int total, const std::vector<int>& all_totals);
// The number of other entries with the same total.
int quiz_ties(int total, const std::vector<int>& all_totals);
double quiz_average(const std::vector<int>& all_totals);

// "TRS" without a year, else "TRS %i" with two digits of the year plus 1900,
// or plus 2000 below 1940.
std::string quiz_label(int two_digit_year);

// An entered call or lead in the form the quiz shows it, with the page
// mark-up's suit marks: "1h" is "1@H", "3n" or "3nt" "3NT", "p" "Pass", "x"
// or "d" "Dbl", "xx" or "r" "Rdbl", a lead "sk" "@SK" ("@S10" for a ten, "t"
// or "10"). Blanks around it are dropped; anything else comes back as typed.
std::string quiz_display_form(const std::string& entered);
