// Take-back as a property of seeded random play-outs, restart back to the
// file's tree, the invariants of the hands over thousands of play-outs, and
// take-back of calls.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "deals/take_back.h"
#include "play_fixture.h"
#include "script/stepping.h"
#include "shell/languages.h"
#include "shell/program_random.h"

namespace {

// The array sizes must match the shared tables, because snapshot copies as many bytes as the
// member here holds.
struct DealState {
  int owners[5][15];
  int lengths[5][5];
  TrickPlay records[15][6];
  int winners[15], led[15], leaders[15];
  int shown_out[5][5];
  int pitch[2][14];
  int ns, ew, trick, position, seat, defence;
  std::string node;  // the current node's path from the root and its card
  int nodes;
};

// Grown nodes are made again on a replay, so a node is known by its path.
std::string node_path(const PlayNode* node) {
  // The walk goes from the node up to the root and puts each step in front, so the text reads from
  // the root down. A null node gives an empty path.
  std::string path;
  for (; node; node = node->parent)
    path = std::to_string(node->child_index) + ":" + card_name(node->suit, node->rank) + "/" +
           std::to_string(node->node_type) + (node->grown ? "g " : " ") + path;
  return path;
}

DealState snapshot() {
  // Starting from zeros matters: the records skipped below stay zero in both snapshots and cannot
  // show up as differences.
  DealState s{};
  std::memcpy(s.owners, card_owner, sizeof s.owners);
  std::memcpy(s.lengths, suit_length, sizeof s.lengths);
  // The records already played; later ones are the search's scratch space.
  for (int t = 1; t <= current_trick && t <= 13; ++t)
    for (int p = 1; p <= 4; ++p)
      if (t < current_trick || p < trick_position) s.records[t][p] = trick_table[t][p];
  std::memcpy(s.winners, trick_winner, sizeof s.winners);
  // Only finished tricks have a winner, so whatever the table holds from the current trick on is
  // blanked before comparing.
  for (int t = current_trick; t < 15; ++t) s.winners[t] = 0;
  std::memcpy(s.led, led_suit, sizeof s.led);
  std::memcpy(s.leaders, trick_leader, sizeof s.leaders);
  // The current trick has a leader and a led suit once its first card is down. In trick 5 at
  // position 3 the entries from 6 on are cleared, at position 1 those from 5 on.
  for (int t = current_trick + (trick_position > 1 ? 1 : 0); t < 15; ++t) s.led[t] = s.leaders[t] = 0;
  std::memcpy(s.shown_out, show_out_index, sizeof s.shown_out);
  std::memcpy(s.pitch, pitch_lists, sizeof s.pitch);
  s.ns = ns_tricks;
  s.ew = ew_tricks;
  s.trick = current_trick;
  s.position = trick_position;
  s.seat = seat_to_play;
  s.defence = defence_state;
  s.node = node_path(current_node);
  s.nodes = play_tree_node_count(play_tree_root);
  return s;
}

// Uses EXPECT throughout, so one call reports every part that differs; the callers test HasFailure
// afterwards to stop.
void expect_same(const DealState& a, const DealState& b, const std::string& where) {
  EXPECT_EQ(0, std::memcmp(a.owners, b.owners, sizeof a.owners)) << where << ": owners";
  EXPECT_EQ(0, std::memcmp(a.lengths, b.lengths, sizeof a.lengths)) << where << ": lengths";
  EXPECT_EQ(0, std::memcmp(a.records, b.records, sizeof a.records)) << where << ": trick records";
  EXPECT_EQ(0, std::memcmp(a.winners, b.winners, sizeof a.winners)) << where << ": trick winners";
  EXPECT_EQ(0, std::memcmp(a.led, b.led, sizeof a.led)) << where << ": led suits";
  EXPECT_EQ(0, std::memcmp(a.shown_out, b.shown_out, sizeof a.shown_out)) << where << ": show-out marks";
  EXPECT_EQ(0, std::memcmp(a.pitch, b.pitch, sizeof a.pitch)) << where << ": pitch lists";
  EXPECT_EQ(a.ns, b.ns) << where;
  EXPECT_EQ(a.ew, b.ew) << where;
  EXPECT_EQ(a.trick, b.trick) << where;
  EXPECT_EQ(a.position, b.position) << where;
  EXPECT_EQ(a.seat, b.seat) << where;
  EXPECT_EQ(a.defence, b.defence) << where << ": defence state";
  EXPECT_EQ(a.node, b.node) << where << ": current node";
  EXPECT_EQ(a.nodes, b.nodes) << where << ": tree size";
}

void load(int which) {
  if (which == 0) {
    load_deal_a();
  } else {
    load_deal_b();
  }
}

class TakeBack : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { language_id = 3; }
  void TearDown() override { clear_fixture(); }
};

}  // namespace

// Before each student card a snapshot; taking the cards back one by one gives
// the snapshots back, replaying gives the same defence, restart the file's tree.
TEST_P(TakeBack, IsTheInverseOfPlay) {
  // Fixed seeds, 1001 to 1004 over the suite's parameters, make a failing play-out repeatable.
  std::mt19937 rng(1000 + GetParam());
  for (int round = 0; round < 40; ++round) {
    load(round % 2);
    // Taken before play begins, since play can add grown nodes to the tree.
    std::string file_tree = tree_text(play_tree_root);
    int file_nodes = play_tree_node_count(play_tree_root);
    begin_declarer_play();
    // before[i] is the state just before the student played cards[i]; the two lists grow together.
    std::vector<DealState> before;
    std::vector<int> cards;
    while (student_to_play()) {
      before.push_back(snapshot());
      std::vector<int> legal = student_legal_cards();
      int c = legal[std::uniform_int_distribution<int>(0, static_cast<int>(legal.size()) - 1)(rng)];
      cards.push_back(c);
      // The program's random choices are tied to the number of the student's card. The first card
      // is seeded with 1 here and with i + 1 = 1 in the replay, so the defence must answer alike.
      seed_program_random(static_cast<unsigned>(cards.size()));
      ASSERT_TRUE(student_plays(c / 20, c % 20));
    }
    DealState end = snapshot();
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
      // One call has to undo the student's card together with the program's cards that followed
      // it, since the snapshot was taken before that card.
      undo_card();
      std::string where = "round " + std::to_string(round) + " card " + std::to_string(i);
      expect_same(before[i], snapshot(), where);
      // Taking back also leaves the returned card as the selected one.
      EXPECT_EQ(cards[i], selected_suit * 20 + selected_rank) << where;
      // Later steps build on this state, so going on after a difference would only repeat it.
      if (HasFailure()) return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
      expect_same(before[i], snapshot(), "replay " + std::to_string(i));
      seed_program_random(static_cast<unsigned>(i + 1));
      ASSERT_TRUE(student_plays(cards[i] / 20, cards[i] % 20));
      if (HasFailure()) return;
    }
    expect_same(end, snapshot(), "replayed to the end");
    // The flag is raised for this one call, so that free_play_tree drops what play has grown and
    // keeps the file's nodes; the text and the node count compared below prove both.
    keep_script_nodes = 1;
    free_play_tree(play_tree_root);
    keep_script_nodes = 0;
    start_play();
    EXPECT_EQ(file_tree, tree_text(play_tree_root));
    EXPECT_EQ(file_nodes, play_tree_node_count(play_tree_root));
    if (HasFailure()) return;
  }
}

// The hands stay consistent over random play-outs with random take-backs:
// every seat holds 13 cards less those it played, no seat holds a suit it has
// shown out of, and North's and South's cards move only by their own plays.
TEST_P(TakeBack, KeepsTheHandsConsistent) {
  std::mt19937 rng(5000 + GetParam());
  for (int round = 0; round < 1000; ++round) {
    load(round % 2);
    seed_program_random(static_cast<unsigned>(round));
    begin_declarer_play();
    int declarer_cards[5][15];
    // Copies the owners of all four hands, although only the cards of seats 1 and 3 are held to
    // their starting place below.
    std::memcpy(declarer_cards, card_owner, sizeof declarer_cards);
    int steps = 0;
    // Take-backs lengthen a round, so the number of steps is capped; without them the student
    // plays at most 26 cards.
    while (student_to_play() && steps++ < 80) {
      // About one step in ten takes back. In trick 1 position 2 only the opening lead is on the
      // table and the student has no card to return, hence the second condition.
      if (std::uniform_int_distribution<int>(0, 9)(rng) == 0 && (current_trick > 1 || trick_position > 2)) {
        undo_card();
      } else {
        std::vector<int> legal = student_legal_cards();
        int c = legal[std::uniform_int_distribution<int>(0, static_cast<int>(legal.size()) - 1)(rng)];
        ASSERT_TRUE(student_plays(c / 20, c % 20));
      }
      // Counted from the trick table, independently of card_owner, so that the two can be checked
      // against each other. After the last trick current_trick may pass 13, which the loop bound
      // allows for.
      int played[5] = {};
      for (int t = 1; t <= current_trick && t <= 13; ++t)
        for (int p = 1; p <= 4; ++p)
          if (t < current_trick || p < trick_position) played[trick_table[t][p].player] += 1;
      for (int seat = 1; seat <= 4; ++seat) {
        int held = 0, gone = 0;
        for (int s = 1; s <= 4; ++s) {
          for (int r = 2; r <= 14; ++r) {
            if (card_owner[s][r] == seat) ++held;
            // A played card keeps its seat as a negative number: West's becomes -2.
            if (card_owner[s][r] == -seat) ++gone;
            if (card_owner[s][r] == seat) {
              EXPECT_EQ(0, show_out_index[seat][s]) << "round " << round << ": seat " << seat << " shown out of " << s;
            }
            int start = declarer_cards[s][r];
            // Applies if the card started with North or South or is with them now, so it catches
            // cards leaving and cards entering. A card that moved from West, 2, to East, 4, is not
            // checked; one from 2 to 1 fails.
            if (start == 1 || start == 3 || card_owner[s][r] == 1 || card_owner[s][r] == 3 ||
                card_owner[s][r] == -1 || card_owner[s][r] == -3) {
              EXPECT_TRUE(card_owner[s][r] == start || card_owner[s][r] == -start) << "round " << round;
            }
          }
          int counted = 0;
          for (int r = 2; r <= 14; ++r) counted += card_owner[s][r] == seat;
          EXPECT_EQ(counted, suit_length[seat][s]);
        }
        EXPECT_EQ(13 - played[seat], held) << "round " << round << " seat " << seat;
        EXPECT_EQ(played[seat], gone) << "round " << round << " seat " << seat;
      }
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakeBack, ::testing::Values(1, 2, 3, 4));

TEST(TakeBackEdges, OneSpadeAndThreePassesBackByOneCall) {
  std::memset(auction_grid, 0, sizeof auction_grid);
  // The first call goes in column 2 and the columns wrap after 4, so North's bid, East's pass and
  // South's pass fill row 1 and West's pass lands in row 2, column 1.
  auction_start_column = 2;  // North deals
  dealer = 3;
  auction_grid[1][2] = {1, 1};
  auction_grid[1][3] = {0, 1};
  auction_grid[1][4] = {0, 1};
  auction_grid[2][1] = {0, 1};
  // A row of -1 marks an auction that is over; undo_call has to find the last call in the grid and
  // set a real row again.
  auction_row = -1;
  pass_count = 3;
  contract_level = 1;
  last_bid_strain = 1;
  last_bidder = 3;
  undo_call();
  EXPECT_EQ(2, pass_count);
  EXPECT_EQ(1, contract_level);
  EXPECT_EQ(1, last_bid_strain);
  EXPECT_EQ(3, last_bidder);
  EXPECT_EQ(0, auction_grid[2][1].call);
  EXPECT_EQ(2, auction_row) << "the emptied cell takes the next call";
  EXPECT_EQ(1, auction_column);
  EXPECT_EQ(2, seat_to_act) << "West's pass came back";
}

TEST(TakeBackEdges, CallsComeBackWithTheStateOfTheCallsBeforeThem) {
  struct Case {
    const char* name;
    std::vector<AuctionCall> calls;  // from North's column of row 1
    bool over;
    // The values expected after the last call is taken back; doubling is 0, 2 when doubled or 4
    // when redoubled.
    int pass_count, doubling, level, bidder;
  } cases[] = {
      {"in progress", {{1, 1}, {0, 1}}, false, 0, 0, 1, 3},
      {"doubled", {{1, 1}, {0, 2}, {0, 1}, {0, 1}, {0, 1}}, true, 2, 2, 1, 3},
      {"redoubled", {{1, 2}, {0, 2}, {0, 3}, {0, 1}}, false, 0, 4, 1, 3},
      {"passed out", {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, true, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::memset(auction_grid, 0, sizeof auction_grid);
    auction_start_column = 2;
    int row = 1, column = 2;
    for (const AuctionCall& call : c.calls) {
      auction_grid[row][column] = call;
      if (++column > 4) column = 1, ++row;
    }
    auction_row = c.over ? -1 : row;
    auction_column = column;
    // The doubling, level and bidder are deliberately left from the case before: undo_call must
    // set them from the calls still in the grid.
    pass_count = c.over ? 3 : 0;
    undo_call();
    // The last call sits one cell before the next free one. A next column of 1 steps back to
    // column 4 of the row above.
    int last_row = row, last_column = column - 1;
    if (last_column < 1) last_column = 4, --last_row;
    EXPECT_EQ(0, auction_grid[last_row][last_column].level + auction_grid[last_row][last_column].call) << c.name;
    EXPECT_EQ(last_row, auction_row) << c.name;
    EXPECT_EQ(last_column, auction_column) << c.name;
    EXPECT_EQ(c.pass_count, pass_count) << c.name;
    EXPECT_EQ(c.doubling, doubling) << c.name;
    EXPECT_EQ(c.level, contract_level) << c.name;
    EXPECT_EQ(c.bidder, last_bidder) << c.name;
    EXPECT_EQ(column_seat(last_column), seat_to_act) << c.name;
  }
}

// Stepping back to the dealer's cell of a running auction leaves nothing to
// restart or take back; taking back the one call of an auction that is over
// (a recorded match board) keeps both commands.
TEST(TakeBackEdges, TheDealersCellDisablesRestartAndBackOnlyInARunningAuction) {
  for (bool over : {false, true}) {
    std::memset(auction_grid, 0, sizeof auction_grid);
    auction_start_column = 2;
    auction_grid[1][2] = {1, 1};
    auction_row = over ? -1 : 1;
    auction_column = 3;
    pass_count = 0;
    // Both buttons start enabled, so a 0 afterwards can only come from undo_call.
    enable_nav_button(0, 1);
    enable_nav_button(1, 1);
    undo_call();
    EXPECT_EQ(0, auction_grid[1][2].level) << over;
    EXPECT_EQ(nav_button_enabled[0], over ? 1 : 0) << over;
    EXPECT_EQ(nav_button_enabled[1], over ? 1 : 0) << over;
  }
}
