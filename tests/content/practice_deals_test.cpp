// The practice deals' descriptions, read independently of the deal tool: each
// deals the whole pack, its contract can be made after the opening lead, the
// script lines keep it makeable up to where the rules take over ("free"), and
// each deal of the second part hands the line its lesson warns about to the
// trick search ("dead"), which the end-to-end test then sees punish it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "double_dummy.h"

using namespace content_check;

namespace {

struct Description {
  std::array<std::string, 5> hands;  // by seat, "S H D C" groups
  std::string contract;
  std::vector<std::vector<std::string>> lines;  // cards, then the end mark
};

Description read_description(const std::string& name) {
  Description d;
  std::ifstream in(std::filesystem::path(SELVARIN_SOURCE_CONTENT) / "src" / name);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    words >> w;
    const int seat = w == "south" ? 1 : w == "west" ? 2 : w == "north" ? 3 : w == "east" ? 4 : 0;
    if (seat) {
      std::string group, hand;
      for (const char* suit : {"S", "H", "D", "C"})
        if (words >> group) hand += suit + (group == "-" ? std::string() : group);
      d.hands[seat] = hand;
    } else if (w == "contract") {
      words >> d.contract;
    } else if (w == "line") {
      std::vector<std::string> cards;
      while (words >> w) cards.push_back(w);
      d.lines.push_back(cards);
    }
  }
  return d;
}

Position start_position(const Description& d) {
  Position p;
  for (int seat = 1; seat <= 4; ++seat) p.hands[seat] = parse_hand(d.hands[seat]);
  p.tricks_needed = d.contract[0] - '0' + 6;
  p.trump = d.contract.substr(1) == "NT" ? 0 : suit_from_letter(d.contract[1]);
  p.declarer = 1;
  p.leader = 2;
  return p;
}

}  // namespace

TEST(PracticeDeals, DealThePackAndTheirScriptLinesMakeTheContract) {
  for (const char* name : {"DP01.txt", "DP02.txt", "DP03.txt", "DP04.txt", "DP05.txt", "DP06.txt"}) {
    SCOPED_TRACE(name);
    const Description d = read_description(name);
    Position start = start_position(d);
    std::set<std::pair<int, int>> seen;
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(start.hands[s].size(), 13u) << "seat " << s;
      for (Card c : start.hands[s]) EXPECT_TRUE(seen.insert({c.suit, c.rank}).second) << card_name(c) << " twice";
    }
    ASSERT_EQ(seen.size(), 52u);
    ASSERT_FALSE(d.lines.empty());
    int dead_lines = 0;
    for (const auto& line : d.lines) {
      Position p = start;
      std::string end = "bound";
      for (const std::string& w : line) {
        if (w == "dead" || w == "free" || w == "bound") { end = w; break; }
        std::string why;
        ASSERT_TRUE(p.play({suit_from_letter(w[0]), rank_from_letter(w[1])}, &why)) << w << ": " << why;
        if (p.cards_left() == 51) {
          EXPECT_GE(p.declarer_side_can_take(), p.tricks_needed) << "the opening lead already beats the contract";
        }
      }
      if (end == "dead") {
        ++dead_lines;
        continue;
      }
      const int can = p.declarer_side_tricks + p.declarer_side_can_take();
      EXPECT_GE(can, p.tricks_needed) << "the script's line loses the contract";
    }
    if (std::string(name) >= "DP04") {
      EXPECT_GE(dead_lines, 1) << "the second part's deals each warn about a line";
    }
  }
}
