// The match movie checked as a bridge match, independently of the program's
// match record: every board deals the whole pack in both rooms, each room's
// auction and claim agree with the results line (RS), every claim is exactly
// what double-dummy play gives after the trick shown, and the IMPs of the
// standard scale applied to the scores give the totals the last page names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "content_script.h"
#include "double_dummy.h"

using namespace content_check;

namespace {

// Duplicate score of a contract for the declarer's side.
int contract_score(int level, int strain, int doubling, int made, bool vulnerable) {
  const int need = level + 6;
  if (made < need) {
    const int down = need - made;
    if (doubling == 0) return -down * (vulnerable ? 100 : 50);
    int points = vulnerable ? 200 + 300 * (down - 1) : 100 + 200 * std::min(down - 1, 2) + 300 * std::max(0, down - 3);
    return -points * (doubling / 2);
  }
  const int per_trick = strain == 3 || strain == 4 ? 20 : 30;
  int trick_points = (per_trick * level + (strain == 0 ? 10 : 0)) * (doubling == 0 ? 1 : doubling);
  int score = trick_points + (trick_points >= 100 ? (vulnerable ? 500 : 300) : 50);
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  if (doubling) score += 25 * doubling;  // 50 for the insult, 100 redoubled
  const int over = made - need;
  score += doubling == 0 ? over * per_trick : over * (vulnerable ? 200 : 100) * (doubling / 2);
  return score;
}

int imps(int difference) {
  static const int scale[] = {20,  50,   90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                              750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  int n = 0;
  for (int edge : scale)
    if (std::abs(difference) >= edge) ++n;
  return n;
}

// Vulnerability of North-South and East-West, and the dealer, by board number.
void board_conditions(int board, bool& ns, bool& ew, int& dealer) {
  static const int vul[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};  // 1 NS, 2 EW, 3 both
  const int v = vul[(board - 1) % 16];
  ns = v == 1 || v == 3;
  ew = v == 2 || v == 3;
  static const int dealers[4] = {3, 4, 1, 2};  // North, East, South, West
  dealer = dealers[(board - 1) % 4];
}

struct RoomResult {
  bool passed_out = false;
  int level = 0, strain = 0, declarer = 0, doubling = 0, made = 0;
};

// One RS field: P, or level, strain, declarer, [X|XX], then =, +n or -n.
RoomResult parse_result(const std::string& field) {
  RoomResult r;
  if (field == "P") {
    r.passed_out = true;
    return r;
  }
  r.level = field[0] - '0';
  r.strain = field[1] == 'N' ? 0 : suit_from_letter(field[1]);
  r.declarer = std::string(" SWNE").find(field[2]);
  size_t at = 3;
  while (at < field.size() && field[at] == 'X') r.doubling = r.doubling ? 4 : 2, ++at;
  r.made = r.level + 6;
  if (at < field.size() && field[at] != '=') r.made += std::stoi(field.substr(at));
  return r;
}

TEST(MatchMovie, BoardsAuctionsClaimsAndImpsAreSound) {
  const auto tokens = read_tokens(book_folder() / "MATCH.LIN");
  std::vector<std::string> results;
  int first = 0, last = 0;
  for (const auto& t : tokens) {
    if (t.name == "VG") {
      std::stringstream ss(t.arg);
      std::string f;
      std::vector<std::string> fields;
      while (std::getline(ss, f, ',')) fields.push_back(f);
      ASSERT_GE(fields.size(), 9u);
      EXPECT_EQ(fields[2], "I") << "the match is scored in IMPs";
      first = std::stoi(fields[3]);
      last = std::stoi(fields[4]);
    } else if (t.name == "RS") {
      std::stringstream ss(t.arg);
      std::string f;
      while (std::getline(ss, f, ',')) results.push_back(f);
    }
  }
  ASSERT_EQ(first, 1);
  ASSERT_GE(last - first + 1, 8) << "eight boards or more";
  ASSERT_EQ(results.size(), static_cast<size_t>(2 * (last - first + 1)));

  // Replay every deal record: o<board> for the open room, c<board> for the closed one.
  std::map<std::pair<int, int>, bool> seen_room;  // (board, room)
  std::map<int, std::array<int, 2>> ns_scores;
  int board = 0, room = -1, dealer = 0;
  Position pos;
  std::vector<std::string> calls;
  auto finish_room = [&](int claimed) {
    SCOPED_TRACE("board " + std::to_string(board) + (room == 0 ? " open room" : " closed room"));
    const RoomResult expected = parse_result(results[2 * (board - first) + room]);
    const Contract c = final_contract(calls, dealer);
    bool ns_vul = false, ew_vul = false;
    int board_dealer = 0;
    board_conditions(board, ns_vul, ew_vul, board_dealer);
    EXPECT_EQ(dealer, board_dealer) << "the deal's dealer is the board's";
    if (expected.passed_out) {
      EXPECT_EQ(c.level, 0) << "the results say passed out";
      EXPECT_EQ(claimed, -1);
      ns_scores[board][room] = 0;
      return;
    }
    EXPECT_EQ(c.level, expected.level);
    EXPECT_EQ(c.strain, expected.strain);
    EXPECT_EQ(c.declarer, expected.declarer);
    EXPECT_EQ(c.doubling, expected.doubling);
    EXPECT_EQ(claimed, expected.made) << "the claim and the results line disagree";
    const bool vul = c.declarer % 2 == 1 ? ns_vul : ew_vul;
    const int score = contract_score(c.level, c.strain, c.doubling, expected.made, vul);
    ns_scores[board][room] = c.declarer % 2 == 1 ? score : -score;
  };
  int claimed = -1;
  bool auction_done = false;
  for (const auto& t : tokens) {
    if (t.name == "QX") {
      if (room >= 0) finish_room(claimed);
      room = t.arg[0] == 'o' || t.arg[0] == 'O' ? 0 : 1;
      board = std::atoi(t.arg.c_str() + 1);
      EXPECT_TRUE(seen_room.insert({{board, room}, true}).second) << t.arg << " twice";
      calls.clear();
      claimed = -1;
      auction_done = false;
    } else if (t.name == "MD") {
      dealer = deal(t.arg, pos);
      std::set<std::pair<int, int>> cards;
      for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(pos.hands[s].size(), 13u) << "board " << board << " seat " << s;
        for (Card c : pos.hands[s]) cards.insert({c.suit, c.rank});
      }
      EXPECT_EQ(cards.size(), 52u) << "board " << board;
    } else if (t.name == "MB") {
      calls.push_back(t.arg);
    } else if (t.name == "PC") {
      if (!auction_done) {
        apply_contract(final_contract(calls, dealer), pos);
        auction_done = true;
      }
      std::string why;
      ASSERT_TRUE(pos.play({suit_from_letter(t.arg[0]), rank_from_letter(t.arg[1])}, &why)) << t.arg << ": " << why;
    } else if (t.name == "MC") {
      ASSERT_TRUE(pos.current_trick.empty()) << "board " << board;
      claimed = std::stoi(t.arg);
      EXPECT_EQ(claimed, pos.declarer_side_tricks + pos.declarer_side_can_take())
          << "board " << board << ": the claim is not what the cards give with best play";
    }
  }
  if (room >= 0) finish_room(claimed);

  int totals[2] = {0, 0};  // team 1 sits North-South in the open room
  for (int b = first; b <= last; ++b) {
    ASSERT_TRUE(seen_room.count({b, 0}) && seen_room.count({b, 1})) << "board " << b << " is not played in both rooms";
    const int difference = ns_scores[b][0] - ns_scores[b][1];
    totals[difference > 0 ? 0 : 1] += imps(difference);
  }
  EXPECT_EQ(totals[0], 35);
  EXPECT_EQ(totals[1], 24);
}

TEST(MatchMovie, TheScaleAndTheScoresAtTheirEdges) {
  // A table of the scale's band edges and of scores the match relies on.
  EXPECT_EQ(imps(10), 0);
  EXPECT_EQ(imps(20), 1);
  EXPECT_EQ(imps(100), 3);
  EXPECT_EQ(imps(450), 10);
  EXPECT_EQ(imps(-750), 13);
  EXPECT_EQ(imps(4000), 24);
  EXPECT_EQ(contract_score(4, 2, 0, 10, false), 420);
  EXPECT_EQ(contract_score(3, 0, 0, 12, true), 690);
  EXPECT_EQ(contract_score(6, 0, 0, 12, true), 1440);
  EXPECT_EQ(contract_score(5, 4, 0, 10, false), -50);
  EXPECT_EQ(contract_score(4, 2, 0, 8, true), -200);
  EXPECT_EQ(contract_score(4, 2, 2, 8, true), -500);
  EXPECT_EQ(contract_score(3, 1, 2, 5, false), -800);
}

}  // namespace
