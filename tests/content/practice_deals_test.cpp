// The practice deals' descriptions, read independently of the deal tool: each
// deals the whole pack, its contract can be made after the opening lead, the
// script lines keep it makeable up to where the rules take over ("free"), and
// each deal of the second part hands the line its lesson warns about to the
// trick search ("dead"), which the end-to-end test then sees punish it. South's
// opening is the one the book teaches for the hand, and the line each deal's
// text warns about loses against best defence.
#include <gtest/gtest.h>

#include <algorithm>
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
  std::vector<std::string> auction;  // the dealer, then the calls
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
    } else if (w == "auction") {
      while (words >> w) d.auction.push_back(w);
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

// The opening the book teaches: balanced 15 to 17 high-card points 1NT,
// balanced 20 to 21 2NT; otherwise with 12 points or more counting length, one
// of the longest suit (the higher of two), a major only with five cards, else
// the longer minor (1D with four in each, 1C with three in each); less is a pass.
std::string book_opening(const std::vector<Card>& hand) {
  std::array<int, 5> length{};
  int hcp = 0;
  for (Card c : hand) {
    ++length[c.suit];
    if (c.rank > 10) hcp += c.rank - 10;
  }
  int doubletons = 0, length_points = 0;
  bool short_suit = false;
  for (int s = 1; s <= 4; ++s) {
    doubletons += length[s] == 2;
    short_suit = short_suit || length[s] < 2;
    length_points += std::max(0, length[s] - 4);
  }
  const bool balanced = !short_suit && doubletons <= 1;
  if (balanced && hcp >= 15 && hcp <= 17) return "1NT";
  if (balanced && hcp >= 20 && hcp <= 21) return "2NT";
  if (hcp + length_points < 12) return "P";
  if (hcp > 21) return "no opening the book teaches";
  static const char* const names[] = {"", "1S", "1H", "1D", "1C"};
  const int longest = *std::max_element(length.begin() + 1, length.end());
  if (longest >= 5)
    for (int s = 1; s <= 4; ++s)
      if (length[s] == longest) return names[s];
  return length[3] > length[4] || (length[3] == 4 && length[4] == 4) ? "1D" : "1C";
}

// Plays the given cards for North and South, the defenders taking their best
// card at each turn, and returns the tricks the declarer's side then ends with.
int tricks_along(Position p, const std::string& student_cards) {
  std::istringstream in(student_cards);
  std::string w;
  while (in >> w) {
    while (p.seat_to_play() % 2 == 0) p.play(p.best_card());
    std::string why;
    if (!p.play({suit_from_letter(w[0]), rank_from_letter(w[1])}, &why)) {
      ADD_FAILURE() << w << ": " << why;
      return -1;
    }
  }
  while (!p.current_trick.empty() && p.seat_to_play() % 2 == 0) p.play(p.best_card());
  return p.declarer_side_tricks + p.declarer_side_can_take();
}

}  // namespace

TEST(PracticeDeals, SouthOpensAsTheBookTeaches) {
  for (const char* name : {"DP01.txt", "DP02.txt", "DP03.txt", "DP04.txt", "DP05.txt", "DP06.txt"}) {
    SCOPED_TRACE(name);
    const Description d = read_description(name);
    ASSERT_GE(d.auction.size(), 2u);
    ASSERT_EQ(d.auction[0], "S") << "South deals";
    EXPECT_EQ(d.auction[1], book_opening(parse_hand(d.hands[1]))) << d.hands[1];
  }
}

// The line each deal's text warns about: the defence's opening cards, then the
// student's cards, the defenders answering with their best.
TEST(PracticeDeals, TheLineTheTextWarnsAboutLoses) {
  const struct {
    const char* name;
    const char* opening;  // cards of all four seats
    const char* student;  // North's and South's cards after them
  } warned[] = {
      // A club given up before the top tricks are taken: East returns a heart.
      {"DP01.txt", "HK", "H4 HA C3"},
      // Taking the diamonds before drawing trumps: East ruffs the third.
      {"DP02.txt", "CA C2 C5 C8 CK C7 C6 CJ HQ", "H4 HA DA D2 DK D5 D4 DQ"},
      // The spade ace and then the queen, instead of the finesse.
      {"DP03.txt", "CQ C3 C2 C4 CJ C5 C6 C8 DT", "D2 DA HA H4 HK H6 S2 SA SQ S3"},
      // Winning the first spade: East keeps one to lead back.
      {"DP04.txt", "SK", "S5 SA"},
      // Three rounds of trumps before the heart ruffs.
      {"DP05.txt", "HK", "H5 HA SK S7 SQ S8 SJ SA"},
      // The four to the ace first blocks the diamonds.
      {"DP06.txt", "SQ", "S3 SA D4 DA"},
  };
  for (const auto& w : warned) {
    SCOPED_TRACE(w.name);
    Position p = start_position(read_description(w.name));
    std::istringstream in(w.opening);
    std::string card;
    while (in >> card) ASSERT_TRUE(p.play({suit_from_letter(card[0]), rank_from_letter(card[1])})) << card;
    ASSERT_GE(p.declarer_side_tricks + p.declarer_side_can_take(), p.tricks_needed) << "already lost before the line";
    EXPECT_LT(tricks_along(p, w.student), p.tricks_needed);
  }
}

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
