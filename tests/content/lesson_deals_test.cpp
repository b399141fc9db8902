// Every deal the lesson chapters show is a real deal, its contract can be made,
// and the cards the text plays keep it makeable: checked with the double-dummy
// solver, independently of the program's own readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "double_dummy.h"

using namespace content_check;

namespace {

const std::filesystem::path kBook = std::filesystem::path(SELVARIN_SOURCE_CONTENT) / "hands" / "BASIC";

struct Token {
  std::string name, arg;
};

std::vector<Token> read_tokens(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') { ++i; continue; }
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

// Deals the MD argument "[dealer]S,W,N,E" into a position; returns the dealer.
int deal(const std::string& arg, Position& pos) {
  size_t at = 0;
  int dealer = 1;
  if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) { dealer = arg[0] - '0'; at = 1; }
  std::stringstream ss(arg.substr(at));
  std::string hand;
  for (int seat = 1; seat <= 4 && std::getline(ss, hand, ','); ++seat) pos.hands[seat] = parse_hand(hand);
  return dealer;
}

// Runs the auction of the MB tokens: declarer is the first of the last bidder's
// side to name the final strain.
void auction(const std::vector<std::string>& calls, int dealer, Position& pos) {
  int seat = dealer, level = 0, strain = -1, bidder = 0;
  std::array<std::array<int, 5>, 5> first_to_name{};  // [strain][side seat parity]
  for (auto& c : calls) {
    if (c.size() >= 2 && std::isdigit(static_cast<unsigned char>(c[0]))) {
      level = c[0] - '0';
      strain = c[1] == 'N' || c[1] == 'n' ? 0 : suit_from_letter(c[1]);
      bidder = seat;
      if (!first_to_name[strain][seat % 2]) first_to_name[strain][seat % 2] = seat;
    }
    seat = seat % 4 + 1;
  }
  ASSERT_GT(level, 0) << "auction has no bid";
  pos.trump = strain;
  pos.declarer = first_to_name[strain][bidder % 2];
  pos.tricks_needed = level + 6;
  pos.leader = pos.declarer % 4 + 1;
}

void check_chapter(const std::string& name) {
  SCOPED_TRACE(name);
  auto tokens = read_tokens(kBook / name);
  ASSERT_FALSE(tokens.empty());
  Position pos;
  int dealer = 0;
  std::vector<std::string> calls;
  bool auction_done = false;
  int claimed = -1;
  for (auto& t : tokens) {
    if (t.name == "MD") {
      dealer = deal(t.arg, pos);
      std::set<std::pair<int, int>> seen;
      for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(pos.hands[s].size(), 13u) << "seat " << s;
        for (auto c : pos.hands[s]) EXPECT_TRUE(seen.insert({c.suit, c.rank}).second) << card_name(c) << " twice";
      }
      EXPECT_EQ(seen.size(), 52u);
    } else if (t.name == "MB") {
      calls.push_back(t.arg);
    } else if (t.name == "PC") {
      if (!auction_done) {
        auction(calls, dealer, pos);
        auction_done = true;
        int can = pos.declarer_side_can_take();
        EXPECT_GE(can, pos.tricks_needed) << "the contract cannot be made double dummy";
      }
      std::string why;
      ASSERT_TRUE(pos.play({suit_from_letter(t.arg[0]), rank_from_letter(t.arg[1])}, &why)) << t.arg << ": " << why;
      if (pos.current_trick.empty()) {
        int can = pos.declarer_side_tricks + pos.declarer_side_can_take();
        EXPECT_GE(can, pos.tricks_needed) << "after " << t.arg << " the contract can no longer be made";
      }
    } else if (t.name == "MC") {
      claimed = std::stoi(t.arg);
    }
  }
  if (claimed >= 0) {
    ASSERT_TRUE(pos.current_trick.empty());
    // A claim may leave tricks unclaimed, but it must make the contract and be
    // within what the cards can take.
    EXPECT_GE(claimed, pos.tricks_needed);
    EXPECT_LE(claimed, pos.declarer_side_tricks + pos.declarer_side_can_take()) << "the claim is more than can be taken";
  }
}

}  // namespace

TEST(LessonDeals, EveryChapterDealIsSoundAndItsLineMakesTheContract) {
  for (const char* ch : {"CH2.LIN", "CH3.LIN", "CH4.LIN", "CH5.LIN", "CH6.LIN"}) check_chapter(ch);
}

TEST(LessonDeals, FirstChapterDealsAFullPack) { check_chapter("CH1.LIN"); }
