// The panel quiz's names, results file and scoring (see panel_quiz.h).
#include "lessons/panel_quiz.h"

#include <cctype>
#include <cstdio>

#include "deals/byte_offset.h"
#include "script/letters.h"

// Turns a month and year into file names and back, packs quiz results into bytes and unpacks them,
// scores answers and puts totals in order. The set name and the results name share one
// month-and-year stem, which the parser reads back. The byte writer and reader must keep the same
// field order, because the format has no tags or lengths to resynchronise on. Apart from the two
// globals, the functions work only on their arguments, and only the set reader here writes a
// global.
int quiz_problem = 0;
char quiz_set_file[16];

namespace {

const char* const month_names[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A month outside 1 to 12 becomes JAN, so the table index stays in range. The double remainder
// keeps the year non-negative: 2026 gives 26 and -1 gives 99.
std::string month_and_year(int month, int year) {
  if (month < 1 || month > 12) month = 1;
  const int yy = ((year % 100) + 100) % 100;
  return std::string(month_names[month - 1]) + static_cast<char>('0' + yy / 10) + static_cast<char>('0' + yy % 10);
}


}  // namespace

bool parse_month_and_year(const char* name, int& month, int& year) {
  if (!name) return false;
  for (int m = 0; m < 12; ++m) {
    // Comparison stops at the first mismatch, so a name shorter than three letters is not read
    // past its terminator.
    bool same = true;
    for (int i = 0; i < 3 && same; ++i)
      same = std::toupper(static_cast<unsigned char>(name[i])) == month_names[m][i];
    if (!same) continue;
    if (!std::isdigit(static_cast<unsigned char>(name[3])) || !std::isdigit(static_cast<unsigned char>(name[4])))
      return false;
    const int yy = (name[3] - '0') * 10 + name[4] - '0';
    month = m + 1;
    // The century turns at 40: "JAN40" gives 1940 and "JAN39" gives 2039.
    year = yy >= 40 ? 1900 + yy : 2000 + yy;
    return true;
  }
  return false;
}

std::string quiz_set_name(int month, int year) { return month_and_year(month, year) + ".tpq"; }

std::string quiz_results_name(int month, int year, const char* user_code) {
  return "hands\\tpq\\results\\" + month_and_year(month, year) + "." + (user_code != nullptr ? user_code : "");
}

std::vector<unsigned char> quiz_results_bytes(const QuizResults& results) {
  std::vector<unsigned char> out;
  const int total = results.total < 0 ? 0 : results.total;
  out.push_back(static_cast<unsigned char>(total / 100));
  out.push_back(static_cast<unsigned char>(total % 100));
  out.push_back(static_cast<unsigned char>(results.rank));
  for (const QuizEntry& e : results.problems) {
    // One byte holds the shifted value, so it survives a round trip only while value plus offset
    // lies within 0 to 255.
    out.push_back(static_cast<unsigned char>(e.value + format_byte_offset));
    for (std::size_t i = 0; i < e.answer.size() && i < 10; ++i) out.push_back(static_cast<unsigned char>(e.answer[i]));
    out.push_back(0);
    for (std::size_t i = 0; i < e.comment.size() && i < 1000; ++i)
      out.push_back(static_cast<unsigned char>(e.comment[i]));
    out.push_back(0);
  }
  return out;
}

bool read_quiz_results(const std::vector<unsigned char>& bytes, QuizResults& results) {
  std::size_t at = 0;
  auto next = [&](int& c) {
    if (at >= bytes.size()) return false;
    c = bytes[at++];
    return true;
  };
  // Reads through the NUL even when the text exceeds the limit. The surplus is dropped, and the
  // next field still starts at the right byte.
  auto text = [&](std::string& out, std::size_t limit) {
    out.clear();
    int c = 0;
    while (next(c)) {
      if (c == 0) return true;
      if (out.size() < limit) out += static_cast<char>(c);
    }
    return false;
  };
  int high = 0, low = 0, rank = 0;
  if (!next(high) || !next(low) || !next(rank)) return false;
  results.total = high * 100 + low;
  results.rank = rank;
  for (QuizEntry& e : results.problems) {
    int value = 0;
    if (!next(value)) return false;
    e.value = value - format_byte_offset;
    if (!text(e.answer, 10) || !text(e.comment, 1000)) return false;
  }
  return true;
}

// The first listed match wins, ignoring case, and an unlisted answer earns 0. Exact matches are
// tried before the wildcard, so a card with its own award keeps it.
int quiz_award(const std::vector<QuizAward>& accepted, const std::string& answer) {
  const std::string given = upper_text(answer);
  for (const QuizAward& a : accepted)
    if (upper_text(a.answer) == given) return a.award;
  // A small card of a suit stands for "@<suit>x" when it is not listed itself.
  if (given.size() == 2 && suit_of_letter(given[0]) != 0) {
    const int rank = rank_of_letter(given[1]);
    if (rank >= 2 && rank <= 9) {
      // The X is upper case because the listed answers are upper-cased before comparison: "s5"
      // looks for "@SX".
      const std::string wildcard = std::string("@") + given[0] + 'X';
      for (const QuizAward& a : accepted)
        if (upper_text(a.answer) == wildcard) return a.award;
    }
  }
  return 0;
}

// Equal totals share a rank: among 90, 80, 80 and 70, a total of 80 ranks 2 and 70 ranks 4.
int quiz_rank(int total, const std::vector<int>& all_totals) {
  int above = 0;
  for (int t : all_totals)
    if (t > total) ++above;
  return above + 1;
}

// The list is expected to include the user's own entry, which is subtracted; a total not in it
// gives 0.
int quiz_ties(int total, const std::vector<int>& all_totals) {
  int same = 0;
  for (int t : all_totals)
    if (t == total) ++same;
  return same > 0 ? same - 1 : 0;
}

double quiz_average(const std::vector<int>& all_totals) {
  if (all_totals.empty()) return 0;
  // Summing as a double avoids integer overflow and keeps the fraction in the division.
  double sum = 0;
  for (int t : all_totals) sum += t;
  return sum / static_cast<double>(all_totals.size());
}

std::string quiz_label(int two_digit_year) {
  if (two_digit_year < 0 || two_digit_year > 99) return "TRS";
  int year = two_digit_year + 1900;
  if (year < 1940) year = two_digit_year + 2000;
  char label[16];
  std::snprintf(label, sizeof label, "TRS %i", year);
  return label;
}

int read_quiz_set(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  // Keeps at most 15 characters after the last separator, plus the NUL.
  std::snprintf(quiz_set_file, sizeof quiz_set_file, "%s", name);
  return 0;
}

std::string quiz_display_form(const std::string& entered) {
  std::size_t begin = 0, end = entered.size();
  while (begin < end && entered[begin] == ' ') ++begin;
  while (end > begin && entered[end - 1] == ' ') --end;
  const std::string typed = entered.substr(begin, end - begin);
  const std::string t = upper_text(typed);
  if (t == "P" || t == "PASS") return "Pass";
  if (t == "X" || t == "D" || t == "DBL") return "Dbl";
  if (t == "XX" || t == "R" || t == "RDBL") return "Rdbl";
  // Upper-casing has made "1h" into "1H", so the strain is "H" and the result "1@H". A level
  // outside 1 to 7 falls through.
  if (t.size() >= 2 && t[0] >= '1' && t[0] <= '7') {
    const std::string strain = t.substr(1);
    if (strain == "N" || strain == "NT") return t.substr(0, 1) + "NT";
    if (strain.size() == 1 && suit_of_letter(strain[0]) != 0) return t.substr(0, 1) + "@" + strain;
  }
  if (t.size() >= 2 && suit_of_letter(t[0]) != 0) {
    const std::string rank = t.substr(1);
    // Ten is handled first because "10" has two characters and would fail the single-character
    // test below.
    if (rank == "10" || rank == "T") return std::string("@") + t[0] + "10";
    if (rank.size() == 1 && rank_of_letter(rank[0]) != 0) return std::string("@") + t[0] + rank;
  }
  return typed;
}
