// The path of the content file being opened and what is parsed out of it.
#include "deals/content_path.h"

#include <cstring>

// Holds the path about to be opened and splits it, working backwards from its end, into the values
// other code reads. parse_current_path takes series and number at a dot, then level and book code
// at the last backslash, where it stops. It skips dots while deal_number is non-zero, so
// clear_path_values has to run before a new path is parsed.
char current_path[500];
int pack_offset = -1;
int pack_end = -1;
char image_path[100];
char series_letter;
int deal_number;
int skill_level = 3;
char deal_book_code[6];

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}  // namespace

void clear_path_values() {
  deal_number = 0;
  skill_level = 0;
  deal_book_code[0] = 0;
  series_letter = 0;
}

void parse_current_path() {
  current_path[sizeof current_path - 1] = 0;
  const int length = static_cast<int>(std::strlen(current_path));
  // Characters beyond the end of the text count as absent.
  auto at = [&](int i) -> char { return i >= 0 && i < length ? current_path[i] : 0; };
  for (int i = length - 1; i >= 0; --i) {
    const char c = current_path[i];
    if (c == '.' && deal_number == 0) {
      series_letter = upper(at(i + 1));
      char digits[3] = {at(i + 2), at(i + 3), 0};
      char text[4] = {0, 0, 0, 0};
      // A as the first digit stands for 10 and B for 11, so the extension SA5 gives series S and
      // number 105.
      if (digits[0] == 'A') {
        text[0] = '1';
        text[1] = '0';
        text[2] = digits[1];
      } else if (digits[0] == 'B') {
        text[0] = '1';
        text[1] = '1';
        text[2] = digits[1];
      } else {
        text[0] = digits[0];
        text[1] = digits[1];
      }
      int number = 0;
      for (int k = 0; k < 3 && text[k] >= '0' && text[k] <= '9'; ++k) number = number * 10 + (text[k] - '0');
      deal_number = number;
    } else if (c == '\\') {
      const char level = at(i - 1);
      skill_level = level >= '0' && level <= '9' ? level - '0' : 0;
      int n = 0;
      // The code ends before the first digit or after five characters, which leaves room for the
      // NUL: ABC12.S07 gives ABC.
      for (int k = i + 1; k < length && n < 5; ++k) {
        const char d = current_path[k];
        if (d >= '0' && d <= '9') break;
        deal_book_code[n++] = upper(d);
      }
      deal_book_code[n] = 0;
      return;
    }
  }
}
