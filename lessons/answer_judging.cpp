// Judging answers against answer texts (see answer_judging.h).
#include "lessons/answer_judging.h"

#include <cctype>
#include <cstring>

#include "lessons/questions.h"
#include "script/letters.h"

namespace {

// Rank 2..14 of a rank letter in either case, or of the language's letters;
// 0 for none.
int rank_of_answer_letter(char c, const char* language_letters) {
  // Letters that rank_of_letter() knows win over the language's own, so a language letter can add
  // a spelling but cannot change what a general letter means.
  if (const int rank = rank_of_letter(c)) return rank;
  // A terminator is not looked up, and zero entries in the table are passed over as ranks without
  // a letter.
  if (language_letters != nullptr && c != 0)
    for (int rank = 2; rank <= 14; ++rank)
      if (language_letters[rank] != 0 && upper_letter(language_letters[rank]) == upper_letter(c)) return rank;
  return 0;
}

// Bidding-box strain of a strain letter: N 0, S 1, H 2, D 3, C 4; -1 none.
int strain_of_letter(char c) {
  if (upper_letter(c) == 'N') return 0;
  // Suit numbers 1..4 serve as strain numbers unchanged, which is why only notrump, strain 0,
  // needs a test of its own. No suit is also 0, so it has to become -1 here or it would read as
  // notrump.
  const int suit = suit_of_letter(c);
  return suit != 0 ? suit : -1;
}

// A call at p: 'P', 'X', 'R' or a level digit and a strain letter. The
// length read is left in length; false when p names no call.
bool read_call(const char* p, char double_letter, ChosenCall& call, int& length) {
  // The second character is looked at only after a level digit, so a one-letter text is not read
  // past its end. The caller picks the letter for double: 'X' in answers, 'D' in explanation
  // lists.
  const int c = upper_letter(p[0]);
  length = 1;
  if (c == 'P') call = {0, 1};
  else if (c == double_letter) call = {0, 2};
  else if (c == 'R') call = {0, 3};
  else if (c >= '1' && c <= '7' && p[1] != 0 && strain_of_letter(p[1]) >= 0) {
    // "2C" becomes level 2 with strain 4, two characters long.
    call = {c - '0', strain_of_letter(p[1])};
    length = 2;
  } else
    return false;
  return true;
}

}  // namespace

int card_answer_alternatives(const char* answer, int codes[6], const char* language_letters) {
  int count = 0;
  if (answer == nullptr) return 0;
  const std::size_t length = std::strlen(answer);
  // Both letters of a pair must lie before the terminator. In "SQ HQ", length 5, the pairs start
  // at 0 and 3, and the character between them is not examined.
  for (std::size_t at = 0; at <= 15 && at + 1 < length && count < 6; at += 3) {
    const int suit = suit_of_letter(answer[at]);
    const int rank = rank_of_answer_letter(answer[at + 1], language_letters);
    // The queen of spades is 1 x 20 + 12 = 32. A pair that names no card is skipped and the later
    // pairs still count.
    if (suit != 0 && rank != 0) codes[count++] = suit * 20 + rank;
  }
  return count;
}

bool card_answer_is_right(const char* answer, int card_code) {
  int codes[6];
  const int n = card_answer_alternatives(answer, codes);
  for (int i = 0; i < n; ++i)
    if (codes[i] == card_code) return true;
  return false;
}

int call_answer_alternatives(const char* answer, ChosenCall calls[8]) {
  int count = 0;
  if (answer == nullptr) return 0;
  const std::size_t length = std::strlen(answer);
  std::size_t at = 0;
  // The limits on position and count keep the caller's array of eight from overflowing.
  while (at < length && at <= 16 && count < 8) {
    ChosenCall call;
    int read = 0;
    // An entry that names no call is passed over, and whatever follows a readable call up to the
    // comma is ignored.
    if (read_call(answer + at, 'X', call, read)) calls[count++] = call;
    const char* comma = std::strchr(answer + at, ',');
    if (comma == nullptr) break;
    at = static_cast<std::size_t>(comma - answer) + 1;
  }
  return count;
}

bool call_answer_is_right(const char* answer, ChosenCall chosen) {
  ChosenCall calls[8];
  const int n = call_answer_alternatives(answer, calls);
  for (int i = 0; i < n; ++i)
    if (calls[i] == chosen) return true;
  return false;
}

int right_choice_button(int kind, const char* answer) {
  if (answer == nullptr) return -1;
  const int c = upper_letter(answer[0]);
  if (kind == kind_yes_no) return c == 'Y' ? 0 : c == 'N' ? 1 : -1;
  if (kind == kind_suit) {
    // Buttons clubs, diamonds, hearts, spades.
    const int suit = suit_of_letter(c);
    // Suits count down from spades 1 to clubs 4 while buttons count up from clubs, so clubs give 4
    // - 4 = 0 and spades 4 - 1 = 3.
    return suit != 0 ? 4 - suit : -1;
  }
  // Only the first character counts: '3' gives button 2, and '0' names no button.
  if (c >= '1' && c <= '9') return c - '1';
  return -1;
}

bool hand_answer_is_right(const char* answer, int hand) {
  // The range test on hand comes first, since otherwise a hand of -1 would match an answer that
  // starts with '0'.
  return answer != nullptr && hand >= 0 && hand <= 1 && answer[0] == '1' + hand;
}

std::string explanation_clip(const char* list, const ChosenAnswer& chosen, const char* rank_letters) {
  if (list == nullptr) return {};
  const char* p = list;
  while (*p != 0) {
    const char* end = std::strchr(p, ',');
    const std::size_t entry_length = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
    int key_length = 0;
    bool match = false;
    if (chosen.kind == kind_choice) {
      key_length = 1;
      match = entry_length >= 1 && p[0] >= '1' && p[0] <= '9' && p[0] - '1' == chosen.button;
    } else if (chosen.kind == kind_card) {
      key_length = 2;
      if (entry_length >= 2 && rank_letters != nullptr) {
        const int suit = suit_of_letter(p[0]);
        int rank = 0;
        // The scan does not stop at a hit, so if two ranks share a letter the higher rank is
        // taken. Only the given table is used here, not the general rank letters.
        for (int r = 2; r <= 14; ++r)
          if (rank_letters[r] != 0 && upper_letter(rank_letters[r]) == upper_letter(p[1])) rank = r;
        match = suit != 0 && rank != 0 && suit * 20 + rank == chosen.card_code;
      }
    } else if (chosen.kind == kind_call) {
      ChosenCall call;
      if (entry_length >= 1 && read_call(p, 'D', call, key_length)) match = call == chosen.call;
    }
    // What follows the key is the clip's name, so "2Cabc" gives "abc" for a call of two clubs. The
    // first matching entry ends the search, even when its name is empty.
    if (match && static_cast<std::size_t>(key_length) <= entry_length)
      return std::string(p + key_length, entry_length - static_cast<std::size_t>(key_length));
    if (end == nullptr) break;
    p = end + 1;
  }
  return {};
}

bool word_answer_is_right(const char* answer, const char* text) {
  // An empty answer accepts nothing, not even an empty typed text.
  if (answer == nullptr || text == nullptr || answer[0] == 0) return false;
  // The loop runs until both texts end. If one is shorter, its terminator is compared with a
  // letter of the other and the mismatch returns before either pointer goes too far.
  for (; *answer != 0 || *text != 0; ++answer, ++text)
    if (upper_letter(*answer) != upper_letter(*text)) return false;
  return true;
}

std::string menu_link(const char* prompt, int n) {
  if (prompt == nullptr || n < 0) return {};
  const char* p = prompt;
  // Each round steps past one separator: for n = 1, "a|b,c" gives "b". Running out of separators
  // means there is no such link, while two adjacent separators enclose an empty one.
  for (int i = 0; i < n; ++i) {
    p = std::strpbrk(p, "|,");
    if (p == nullptr) return {};
    ++p;
  }
  const char* end = std::strpbrk(p, "|,");
  return std::string(p, end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p));
}
