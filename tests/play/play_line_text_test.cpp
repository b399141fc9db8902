// The text form of play lines and rules: a line with an alternative, script
// ends, West's hand and pitch lists builds the tree the deal file would; a
// rule's conditions, action and West hand fill one rule; texts that are not
// understood leave nothing.
#include <gtest/gtest.h>
#include "deals/deal_tools.h"
#include "deals/trick_search.h"

#include <cstring>
#include <string>

#include "deals/play_line_text.h"
#include "deals/search_harness.h"
#include "platform/test_mode.h"
#include "play_fixture.h"
#include "shell/languages.h"

namespace {

class PlayLineText : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    clear_fixture();
    set_hands("A32.AK2.AK32.432", "KQJT9.QJT.QJ.T95", "654.543.654.AKQJ", "87.9876.T987.876");
    trump = 5;
  }
  void TearDown() override { clear_fixture(); }
};

}  // namespace

TEST_F(PlayLineText, ALineBuildsTheTreeWithItsAlternativesAndEnds) {
  ASSERT_EQ(parse_play_line("L SK S4 S8 SA* (S2 SQ* [HT HJ, H6 !C8])"), 1);
  // The same tree as the play fixture's deal A, seats from the play: South's
  // ace wins the first trick; after the two West's king has won and leads.
  EXPECT_EQ(tree_text(play_tree_root), "SK/2/0/1(S4/3/0/2(S8/4/0/3(SA/1/1/4()S2/1/0/4(SQ/2/2/5()))))");
  const PlayNode* free_node = play_tree_root->children[0]->children[0]->children[1]->children[0];
  EXPECT_EQ(free_node->pitch_west[1], card("HT"));
  EXPECT_EQ(free_node->pitch_west[2], card("HJ"));
  EXPECT_EQ(free_node->pitch_east[2], 100 + card("C8"));
  EXPECT_EQ(free_node->pitch_east[3], 0);
  // West's hand given on a node.
  ASSERT_EQ(parse_play_line("L SK {SK SQ SJ ST S9 HQ HJ HT DQ DJ CT C9 C5} S4"), 1);
  EXPECT_EQ(play_tree_root->west_hand[12], card("C5"));
  EXPECT_EQ(play_tree_root->children[0]->seat, 3);
}

TEST_F(PlayLineText, ARuleTakesItsConditionsActionAndWestHand) {
  defender_rules_last = -1;
  ASSERT_EQ(parse_play_line("(W P)(NS #H<2) AD!"), 1);
  ASSERT_EQ(defender_rules_last, 0);
  const int expected[] = {1, 202, 4, 206, 3, 2, 1, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(defender_rules[0][i], expected[i]) << i;
  EXPECT_EQ(defender_rules[0][36], 3 * 20 + 15);
  EXPECT_EQ(defender_rules[0][37], 200);

  ASSERT_EQ(parse_play_line("(E HN SK)(EW W)(S R7) AEP {DQ DJ}"), 1);
  const int second[] = {2, 204, 5, 1, 13, 205, 10, 201, 9, 7};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(defender_rules[1][i], second[i]) << i;
  EXPECT_EQ(defender_rules[1][36], 101);
  EXPECT_EQ(defender_rules[1][37], card("DQ"));
  EXPECT_EQ(defender_rules[1][39], 200);
  // A lone seat that is winning.
  ASSERT_EQ(parse_play_line("(SW) ACX"), 1);
  EXPECT_EQ(defender_rules[2][1], 201);
  EXPECT_EQ(defender_rules[2][2], 10);
  EXPECT_EQ(defender_rules[2][36], 4 * 20);
}

TEST_F(PlayLineText, TextsNotUnderstoodLeaveNothing) {
  defender_rules_last = -1;
  for (const char* text : {"L", "L SK (S4", "L SK S4 (", "L (SK)", "L SK SZ", "L SK* [S9", "L SK {SK}",
                           "(W Q) AP", "AP", "(W #H?2)", "(W P) A", "(W #", "(W #H", "(W LD", "(W R"}) {
    EXPECT_EQ(parse_play_line(text), 0) << text;
    EXPECT_EQ(play_tree_root, nullptr) << text;
  }
  EXPECT_EQ(defender_rules_last, -1);
}

// The harness runs the trick search from the last card played and shows its
// result, its moves and its time; "Parse" lists the moves by trick and position.
TEST(SearchHarness, ShowsTheSearchsResultNodesAndTimeAndParseListsThem) {
  platform::test::reset();
  load_deal_a();
  begin_declarer_play();  // West's SK: the last card is (1, 1)
  ASSERT_EQ(trick_position, 2);
  // Each search starts without what an earlier one learned, so that both
  // count the same moves.
  forget_searched_positions();
  search_to_target = 1;
  search_node_count = 0;
  const int result = search_tricks(1, 1);
  const long nodes = search_node_count;
  ASSERT_GT(nodes, 0);
  search_to_target = 0;

  forget_searched_positions();
  search_test_harness();
  ASSERT_FALSE(platform::test::shown_message_boxes().empty());
  const auto& box = platform::test::shown_message_boxes().back();
  EXPECT_EQ(box.caption, "Message");
  const std::string expected = "Result: " + std::to_string(result) + "  Nodes: " + std::to_string(nodes) + "  Time: ";
  EXPECT_EQ(box.text.rfind(expected, 0), 0u) << box.text;
  EXPECT_EQ(box.text, search_harness_text());
  EXPECT_EQ(search_to_target, 0) << "the search's mode is the caller's again";
  EXPECT_EQ(harness_nodes[1][1], nodes);

  std::vector<std::string> lines;
  platform::test::set_dialog_hook([&](platform::WindowHandle d, const platform::DialogSpec&) {
    for (int i = 0; i < platform::list_count(d, parse_list_id); ++i) lines.push_back(platform::list_text(d, parse_list_id, i));
    return 0;
  });
  open_parse_dialog();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "Trick: 1  Nodes: " + std::to_string(nodes));
  EXPECT_EQ(lines[5], "Trick: 2  Nodes: 0");
  platform::test::reset();
  clear_fixture();
}

TEST(SearchStubs, QuickTricksInSuitReadTheSortedHands) {
  set_hands("AKQJ.AKQ.AKQ.AKQ", "T987.JT9.JT9.JT9", "6543.876.876.876", "2.5432.5432.5432");
  card_owner[1][2] = -4;  // East's only spade played: void
  struct Case {
    int trump, seat, suit, expected;
  } cases[] = {
      {2, 1, 1, 14},   // South's spade ace
      {2, 4, 2, 5},    // a trump itself
      {2, 4, 1, 19},   // void in a side suit: the highest trump + 14
      {5, 4, 1, 0},    // void at notrump
      {2, 2, 1, 10},
  };
  for (const Case& c : cases) {
    trump = c.trump;
    build_sorted_hands();
    EXPECT_EQ(quick_tricks_in_suit(c.seat, c.suit), c.expected) << c.seat << " " << c.suit << " trump " << c.trump;
  }
}

TEST(SearchStubs, PredictsTheLastTrickFromTheLeadersCard) {
  struct Case {
    int trump, leader;
    const char* cards[5];  // South, West, North, East
    int expected;
  } cases[] = {
      {5, 2, {"", "SA", "S2", "H2", "SK"}, 1},   // West's low spade, South's ace
      {5, 4, {"", "S3", "S2", "H2", "SK"}, 0},   // East leads the king
      {2, 4, {"", "S3", "S2", "H2", "SK"}, 1},   // North ruffs
      {2, 1, {"", "S3", "S2", "H2", "", }, -1},  // East holds nothing
  };
  for (const Case& c : cases) {
    for (auto& suit : card_owner)
      for (int& owner : suit) owner = 0;
    for (int seat = 1; seat <= 4; ++seat)
      if (c.cards[seat][0]) card_owner[card(c.cards[seat]) / 20][card(c.cards[seat]) % 20] = seat;
    trump = c.trump;
    EXPECT_EQ(predict_last_trick(c.leader), c.expected) << c.leader << " trump " << c.trump;
  }
}
