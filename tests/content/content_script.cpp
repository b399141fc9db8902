/*
 * Reads lesson scripts into tokens and works out the deal and contract they describe. deal fills
 * the hands and returns the dealer, from whom final_contract replays the calls; apply_contract
 * then stores the result. It must run after deal, which resets the whole position.
 */
#include "content_script.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace content_check {

std::filesystem::path book_folder() { return std::filesystem::path(SELVARIN_SOURCE_CONTENT) / "hands" / "BASIC"; }

std::vector<Token> read_tokens(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') { ++i; continue; }
    // Reading ends at the first name not followed by a bar, keeping the tokens found so far; an
    // unclosed argument is dropped.
    if (i + 2 >= text.size() || text[i + 2] != '|') break;
    Token t{text.substr(i, 2), ""};
    size_t end = text.find('|', i + 3);
    if (end == std::string::npos) break;
    t.arg = text.substr(i + 3, end - i - 3);
    for (auto& c : t.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    tokens.push_back(t);
    i = end + 1;
  }
  return tokens;
}

int deal(const std::string& arg, Position& pos) {
  pos = Position{};
  size_t at = 0;
  int dealer = 1;
  // A leading digit names the dealer; without one it is seat 1.
  if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) { dealer = arg[0] - '0'; at = 1; }
  std::stringstream ss(arg.substr(at));
  std::string hand;
  for (int seat = 1; seat <= 4 && std::getline(ss, hand, ','); ++seat) pos.hands[seat] = parse_hand(hand);
  return dealer;
}

Contract final_contract(const std::vector<std::string>& calls, int dealer) {
  Contract c;
  int seat = dealer, bidder = 0;
  // The declarer is the first of the side to name the strain: if seat 1 bids hearts and seat 3
  // raises, it is seat 1.
  std::array<std::array<int, 2>, 5> first_to_name{};  // [strain][side parity]
  for (const auto& call : calls) {
    if (call.size() >= 2 && std::isdigit(static_cast<unsigned char>(call[0]))) {
      c.level = call[0] - '0';
      c.strain = call[1] == 'N' || call[1] == 'n' ? 0 : suit_from_letter(call[1]);
      // A new bid cancels an earlier double.
      c.doubling = 0;
      bidder = seat;
      if (!first_to_name[c.strain][seat % 2]) first_to_name[c.strain][seat % 2] = seat;
    } else if (call == "X" || call == "D") {
      c.doubling = 2;
    } else if (call == "R" || call == "XX") {
      c.doubling = 4;
    }
    seat = seat % 4 + 1;
  }
  if (c.level > 0) c.declarer = first_to_name[c.strain][bidder % 2];
  return c;
}

void apply_contract(const Contract& c, Position& pos) {
  pos.trump = c.strain;
  pos.declarer = c.declarer;
  pos.tricks_needed = c.level + 6;
  // The seat after the declarer leads, with 4 wrapping to 1.
  pos.leader = c.declarer % 4 + 1;
}

}  // namespace content_check
