// Reading the book's scripts for the content tests, independently of the
// program's own interpreter: tokens, the MD deal and the MB auction.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "double_dummy.h"

namespace content_check {

struct Token {
  std::string name, arg;
};

// The book's folder of chapters in the source tree.
std::filesystem::path book_folder();

// "NT|text|MB|1N|..." as (name, argument) pairs, names upper-cased; reading
// stops at the first thing that is not a token.
std::vector<Token> read_tokens(const std::filesystem::path& file);

// Deals the MD argument "[dealer]S,W,N,E" into a fresh position; returns the dealer.
int deal(const std::string& arg, Position& pos);

struct Contract {
  int level = 0;     // 0: no bid was made
  int strain = 0;    // 0 notrump, 1..4 a suit
  int declarer = 0;  // seat
  int doubling = 0;  // 0, 2 doubled, 4 redoubled
};

// The contract of the calls from the dealer on: declarer is the first of the
// last bidder's side to name the final strain.
Contract final_contract(const std::vector<std::string>& calls, int dealer);

// Sets the position's trump, declarer, tricks needed and opening leader.
void apply_contract(const Contract& c, Position& pos);

}  // namespace content_check
