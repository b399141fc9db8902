// Defender rules and the play tree's matching and growth, on deal B after
// West's lead (North to play the second card of trick 1).
#include <gtest/gtest.h>

#include <cstring>

#include "deals/play_editors.h"
#include "play_fixture.h"
#include "shell/languages.h"
#include "shell/program_random.h"

namespace {

class Defender : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    load_deal_b();
    begin_declarer_play();
    ASSERT_EQ(card("DQ"), card_code(trick_table[1][1].suit, trick_table[1][1].rank));
  }
  void TearDown() override { clear_fixture(); }

  // Rule 29 with the given conditions, East's diamond eight as its card, and
  // an optional West hand; evaluated for East as the seat to act.
  int try_rule(std::initializer_list<int> conditions, std::initializer_list<int> west = {}) {
    int* rule = defender_rules[29];
    std::memset(rule, 0, sizeof defender_rules[29]);
    int i = 1, count = 0;
    for (int v : conditions) rule[i++] = v;
    for (int k = 1; k < i;) {
      int kind = rule[k + 1];
      k += 2 + (kind == 3 ? 3 : (kind == 2 || kind == 5 || kind == 8) ? 2 : (kind == 6 || kind == 9) ? 1 : 0);
      ++count;
    }
    rule[0] = count - 1;
    rule[36] = 100 + card("D8");
    int w = 37;
    for (int c : west) rule[w++] = c;
    if (w < 50) rule[w] = 200;
    defender_rules_last = 29;
    seat_to_act = 4;
    return try_defender_rule(29, nullptr);
  }
};

}  // namespace

TEST_F(Defender, RandomTenAlwaysHoldsAndZeroNever) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    seed_program_random(seed);
    EXPECT_EQ(1, try_rule({204, 9, 10}));
    EXPECT_EQ(0, try_rule({204, 9, 0}));
  }
}

TEST_F(Defender, LengthConditionsForAPairHoldForEitherSeat) {
  struct Case {
    int suit, op, value, holds;
  } cases[] = {
      {3, 1, 3, 1},   // South has two diamonds, fewer than three
      {3, 1, 2, 0},   // nobody has fewer than two
      {4, 1, 3, 0},   // clubs: three and four
      {2, 3, 4, 1},   // South's five hearts are more than four
      {2, 2, 13, 1},  // 13 stands for North's own heart length, which North equals
      {2, 2, 12, 0},  // West's two hearts: neither South (five) nor North (three)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.holds, try_rule({206, 3, c.suit, c.op, c.value})) << "suit " << c.suit << " op " << c.op << " value " << c.value;
  }
}

TEST_F(Defender, AWestHandWithAPlayedCardOfAnotherSeatNeverApplies) {
  ASSERT_TRUE(student_plays("D4"));  // North; East follows at once
  int east = card_code(trick_table[1][3].suit, trick_table[1][3].rank);
  ASSERT_EQ(-4, card_owner[east / 20][east % 20]);
  int owners[5][15];
  std::memcpy(owners, card_owner, sizeof owners);
  EXPECT_EQ(0, try_rule({204, 4}, {east}));
  EXPECT_EQ(0, try_rule({204, 4}, {card("D4")})) << "North's played card cannot become West's";
  // A hand of too few cards is dealt, found inconsistent, and taken back.
  EXPECT_EQ(0, try_rule({204, 4}, {card("CQ"), card("CJ")}));
  EXPECT_EQ(0, std::memcmp(owners, card_owner, sizeof owners));
  // A full West hand that swaps a club with East applies.
  EXPECT_EQ(1, try_rule({204, 4}, {card("DQ"), card("DJ"), card("DT"), card("D9"), card("CQ"), card("CJ"),
                                   card("CT"), card("HT"), card("H9"), 20, 20, 20, 20}));
  EXPECT_EQ(2, card_owner[4][10]);
  EXPECT_EQ(4, card_owner[4][7]);
  EXPECT_EQ(3, suit_length[2][4]) << "lengths recounted";
}

TEST(PlayTree, TouchingCardsCountPlayedCardsAsGaps) {
  clear_fixture();
  set_hands("T.2.2.2", "Q.3.3.3", "J.4.4.4", "K.5.5.5");
  PlayNode* root = add_node(nullptr, 2, "H3", node_bound);
  PlayNode* king = add_node(root, 1, "SK", node_bound);
  (void)king;
  EXPECT_EQ(-1, find_matching_child(root, 1, 10, 1)) << "the queen and jack are still out";
  card_owner[1][12] = -2;
  card_owner[1][11] = -3;
  card_owner[1][13] = 1;
  EXPECT_EQ(0, find_matching_child(root, 1, 10, 1));
  EXPECT_EQ(-1, find_matching_child(root, 1, 10, 2)) << "another suit never matches";
  clear_fixture();
}

TEST(PlayTree, GrowthDecidesTheCardOnlyForOneGroup) {
  for (int queen_owner : {2, -2}) {
    clear_fixture();
    set_hands("KJ.2.2.2", "Q3.3.3.3", "54.4.4.4", "76.5.5.5");
    card_owner[1][12] = queen_owner;
    PlayNode* root = add_node(nullptr, 2, "S3", node_bound);
    program_mode = 1;
    current_trick = 1;
    trick_position = 2;
    led_suit[1] = 1;
    current_led_suit = 1;
    defence_state = defence_search;
    PlayNode* parent = add_node(root, 3, "S4", node_bound);
    trick_position = 3;
    grow_play_tree(parent);  // East: the coming seat after North
    ASSERT_EQ(0, parent->last_child);
    PlayNode* east = parent->children[0];
    EXPECT_EQ(4, east->seat);
    EXPECT_EQ(1, east->grown);
    trick_position = 4;
    grow_play_tree(east);  // South follows with K or J
    ASSERT_EQ(0, east->last_child);
    PlayNode* south = east->children[0];
    EXPECT_EQ(queen_owner > 0 ? 0 : 11, south->rank) << "queen owner " << queen_owner;
    EXPECT_EQ(defence_search, south->node_type);
    keep_script_nodes = 1;
    free_play_tree(play_tree_root);
    keep_script_nodes = 0;
    EXPECT_EQ(-1, parent->last_child) << "the grown nodes are gone";
    EXPECT_EQ(2, play_tree_node_count(play_tree_root));
  }
  clear_fixture();
  program_mode = 0;
}

// The rules editor's text of a rule, and the tree editor's view of a node;
// reading a deal never opens either editor.
TEST_F(Defender, TheEditorsShowRulesAndNodesAsText) {
  char text[400];
  show_rule_text(0, text, sizeof text);
  EXPECT_STREQ("If West is to play\nAND N/S Heart < 2\nWest: Pitch\n", text);
  show_rule_text(1, text, sizeof text);
  EXPECT_STREQ("If East is to lead\nAND Random 5\nEast: Heart High\n", text);
  describe_tree_node(play_tree_root, text, sizeof text);
  EXPECT_STREQ("DQ\nWho: West\nLevel: 1\nTrick: 1\nIn trick: 1\nFree\n", text);
  EXPECT_EQ(0, open_command);
  char small[8];
  EXPECT_EQ(7, show_rule_text(0, small, sizeof small)) << "a short buffer is cut, never overrun";
  EXPECT_STREQ("If West", small);
}

TEST_F(Defender, ConditionsOnTheTrickUnderWay) {
  // West has led the diamond queen; East is the seat to act.
  EXPECT_EQ(1, try_rule({202, 6, 3}));  // West led a diamond
  EXPECT_EQ(0, try_rule({202, 6, 1}));
  EXPECT_EQ(0, try_rule({204, 6, 3}));
  EXPECT_EQ(1, try_rule({205, 8, 3, 12}));  // E/W played the queen
  EXPECT_EQ(0, try_rule({204, 8, 3, 12}));
  EXPECT_EQ(1, try_rule({202, 10}));  // West is winning
  EXPECT_EQ(0, try_rule({206, 10}));
  EXPECT_EQ(0, try_rule({204, 7}));  // East can follow
  EXPECT_EQ(0, try_rule({204, 1})) << "not a lead";
  EXPECT_EQ(1, try_rule({204, 4, 204, 2, 3, 8}));  // East is to play and has the eight
  EXPECT_EQ(0, try_rule({204, 4, 204, 5, 3, 8}));
}

namespace {

// Trick 12 at notrump: South leads the spade four, West plays the three and
// North the king; East (the heuristic's seat) holds the deuce and a club.
// West's list floats the spade ace, East's the club three.
void floating_position(int east_position) {
  clear_fixture();
  std::memset(card_owner, 0, sizeof card_owner);
  std::memset(trick_table, 0, sizeof trick_table);
  std::memset(show_out_index, 0, sizeof show_out_index);
  card_owner[1][14] = 2;
  card_owner[4][4] = 2;
  card_owner[1][2] = 4;
  card_owner[4][3] = 4;
  card_owner[1][6] = 1;
  card_owner[4][5] = 3;
  trump = 0;
  program_mode = 1;
  current_trick = 12;
  led_suit[12] = 1;
  const int seats[3] = {1, 2, 3};
  const int ranks[3] = {4, 3, 13};
  int first = 4 - east_position + 1;  // the trick's first record used
  for (int p = 1; p < east_position; ++p) {
    TrickPlay& r = trick_table[12][p];
    r.player = seats[first - 1 + p - 1];
    r.suit = 1;
    r.rank = ranks[first - 1 + p - 1];
    const TrickPlay* before = p > 1 ? &trick_table[12][p - 1] : nullptr;
    bool takes = !before || r.rank > before->winner_rank;
    r.winner_player = takes ? r.player : before->winner_player;
    r.winner_rank = takes ? r.rank : before->winner_rank;
    r.winner_suit = 1;
    card_owner[1][r.rank] = -r.player;
  }
  trick_position = east_position;
  count_suit_lengths(1, 4, 1, 4);
  pitch_lists[0][1] = -card("SA");
  pitch_lists[1][1] = -card("C3");
  current_led_suit = 1;
}

}  // namespace

TEST_F(Defender, AFloatingCardComesFromPartnerOnlyLateInTheTrick) {
  floating_position(4);
  PlayNode me{};
  me.seat = 4;
  me.depth = 48;
  me.last_child = -1;
  EXPECT_EQ(1 * 30 + 14, defender_heuristic_card(&me));
  EXPECT_EQ(4, card_owner[1][14]) << "the ace came to East";
  EXPECT_EQ(2, card_owner[4][3]) << "and East's club went to West";
  EXPECT_EQ(2, suit_length[2][4]);
  EXPECT_EQ(2, suit_length[4][1]);

  floating_position(2);  // North leads the king, East second: no floating card
  me.depth = 46;
  EXPECT_EQ(0, defender_heuristic_card(&me));
  EXPECT_EQ(2, card_owner[1][14]);
  program_mode = 0;
}
