// Seat, suit and rank letters of script arguments (S W N E, S H D C,
// 2-9 T J Q K A), compared without regard to case; 0 for any other byte.
#pragma once

#include <cctype>
#include <string>

inline int upper_letter(int c) { return std::toupper(static_cast<unsigned char>(c)); }

inline std::string upper_text(std::string s) {
  for (char& c : s) c = static_cast<char>(upper_letter(c));
  return s;
}

inline int seat_of_letter(int c) {
  switch (upper_letter(c)) {
    case 'S': return 1;
    case 'W': return 2;
    case 'N': return 3;
    case 'E': return 4;
    default: return 0;
  }
}

inline int suit_of_letter(int c) {
  switch (upper_letter(c)) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
    default: return 0;
  }
}

inline int rank_of_letter(int c) {
  c = upper_letter(c);
  if (c >= '2' && c <= '9') return c - '0';
  switch (c) {
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    default: return 0;
  }
}
