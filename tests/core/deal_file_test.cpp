// The deal-file reader: round trip through the writer, the tree, rules,
// lesson-text pages and auction edge cases, and refusal of damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "core/deal_bytes.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "script/script_buffers.h"

using deal_test::DealBytes;
using deal_test::read_deal_bytes;

namespace {

// The state a refused file must leave. The spade ace stands for the whole owner table, and both
// "last" values are indexes, so -1 means that there are none.
void expect_nothing_left() {
  EXPECT_EQ(play_tree_root, nullptr);
  EXPECT_EQ(defender_rules_last, -1);
  EXPECT_EQ(page_last, -1);
  EXPECT_EQ(card_owner[1][14], 0);
  EXPECT_EQ(tricks_needed, 0);
}

}  // namespace

TEST(DealFile, RoundTripKeepsOwnersTreeRulesAndAuction) {
  // The sample is built twice: once inside this call, which frees its tree, and once below to copy
  // the owners for comparison. The second tree is freed too, before the read puts its own in
  // play_tree_root.
  const std::vector<unsigned char> bytes = deal_test::sample_deal_bytes();
  int owners[5][15];
  deal_test::set_up_sample_deal();
  std::memcpy(owners, card_owner, sizeof owners);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;

  ASSERT_EQ(read_deal_bytes(bytes), 1);
  // The whole table is compared, so the entries that stand for no card, such as rank 0 or 1, must
  // come back unchanged as well.
  EXPECT_EQ(std::memcmp(owners, card_owner, sizeof owners), 0);
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_EQ(trump, 1);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(cards_held(seat), 13) << seat;
  // South's spades are AJ987.
  EXPECT_EQ(start_length[1][1], 5);

  const PlayNode* root = play_tree_root;
  ASSERT_NE(root, nullptr);
  // A card code is 20 times the suit plus the rank: the club king is 4 * 20 + 13 = 93.
  EXPECT_EQ(card_code(root->suit, root->rank), 93);
  EXPECT_EQ(root->seat, 2);
  // The path runs from West's king through dummy's deuce to East's four. Only there does the tree
  // branch, into South's winning and ducking plays.
  const PlayNode* east = root->children[0]->children[0];
  ASSERT_NE(east, nullptr);
  EXPECT_EQ(east->last_child, 1);
  EXPECT_EQ(east->children[0]->children[0]->node_type, node_dead);
  const PlayNode* free_node = east->children[1]->children[0];
  EXPECT_EQ(free_node->node_type, node_free);
  // Depth counts from 1 at the root: king, deuce, four, ducked three, then this queen.
  EXPECT_EQ(free_node->depth, 5);
  EXPECT_EQ(free_node->parent, east->children[1]);
  EXPECT_EQ(free_node->pitch_west[1], card_code(3, 9));
  EXPECT_EQ(free_node->pitch_west[2], 100 + card_code(2, 9));
  EXPECT_EQ(free_node->pitch_east[1], card_code(4, 5));
  // West holds 65 in spades, and the hand is stored from the lowest spade up.
  EXPECT_EQ(free_node->west_hand[0], card_code(1, 5));

  EXPECT_EQ(defender_rules_last, 0);
  EXPECT_EQ(defender_rules[0][1], 204);
  EXPECT_EQ(defender_rules[0][2], 7);
  EXPECT_EQ(defender_rules[0][36], 1);

  // The dealer is read off the grid: the first call stands in column 4, which is South, seat 1.
  EXPECT_EQ(dealer, 1);
  EXPECT_EQ(call_count, 6);
  // Each call is packed as 10 * level + call, so 1S is 11, 4S is 41 and a pass, level 0 and call
  // 1, is plain 1.
  const int calls[] = {11, 1, 41, 1, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(call_list[i], calls[i]) << i;
  EXPECT_EQ(contract_level, 4);
  EXPECT_EQ(last_bid_strain, 4);  // spades in bid-rank order
  // Six calls starting in the last column of row 1 fill row 2 and end in row 3.
  EXPECT_EQ(auction_rows, 3);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

// Node records carry a depth but no reference to a parent, so their order in the file decides
// where they attach. The depth-3 record follows the second of two depth-2 records and must hang
// below that one.
TEST(DealFile, GrandchildAttachesToTheLastNodeOneLevelUp) {
  DealBytes d;
  d.header().contract_and_owners();
  // The third argument is the index of the last child the record announces. It has to match what
  // follows: 1 for the root with two children, 0 for the second child with one.
  d.node(14, 2, 1, 2, 0, 1).node(2, 2, -1, 3, 0, 2).node(3, 2, 0, 3, 1, 2).node(4, 2, -1, 4, 0, 3);
  d.end_tree().no_rules().empty_text().auction();
  ASSERT_EQ(read_deal_bytes(d.bytes), 1);
  const PlayNode* root = play_tree_root;
  EXPECT_EQ(root->last_child, 1);
  EXPECT_EQ(root->children[0]->children[0], nullptr);
  ASSERT_NE(root->children[1]->children[0], nullptr);
  EXPECT_EQ(root->children[1]->children[0]->rank, 4);
  EXPECT_EQ(root->children[1]->last_child, 0);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, RepeatedFirstWestCardTakesTheParentsFirstCard) {
  DealBytes d;
  d.header().contract_and_owners().node(14, 2, 0, 2, 0, 1);
  // This record is written value by value because node() always lists thirteen different hearts.
  d.values({2, 2, -1, 3, 0, 2, 0});
  // West's hand lists its first card twice: the first becomes the parent's first.
  d.value(card_code(2, 14));
  // With the ace above, these twelve make thirteen cards in which code 54 appears twice and 42 is
  // absent. The reader puts the parent's first card, 42, in the first place.
  for (int rank = 3; rank <= 14; ++rank) d.value(card_code(2, rank));
  d.end_tree().no_rules().empty_text().auction();
  ASSERT_EQ(read_deal_bytes(d.bytes), 1);
  EXPECT_EQ(play_tree_root->children[0]->west_hand[0], card_code(2, 2));
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, AuctionCases) {
  // After the cells come the expected values. The strain is in bid-rank order, so spades are 4,
  // hearts 3 and notrump 5; doubling is 0, 2 when doubled or 4 when redoubled.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cells;
    int dealer, count, level, strain, rows, doubling;
    std::vector<int> calls;
  };
  // In the first case the empty cell puts 1S in column 2, so North, seat 3, deals, and seven cells
  // reach into row 2. In the second the list stops at the 1C that is lower than 1NT: 1C is counted
  // as a pass and the fourth cell is dropped. An equal bid does not stop it, as the repeated 1NT
  // of the third case shows.
  const Case cases[] = {
      {"1S P 2S P P P from North", {{0, 0}, {1, 1}, {0, 1}, {2, 1}, {0, 1}, {0, 1}, {0, 1}}, 3, 6, 2, 4, 2, 0,
       {11, 1, 21, 1, 1, 1}},
      {"1C after 1NT ends with a pass", {{1, 5}, {0, 1}, {1, 4}, {0, 1}}, 2, 2, 1, 5, 1, 0, {15, 1}},
      {"NT stored as 0 counts as NT", {{1, 0}, {0, 1}, {1, 5}}, 2, 3, 1, 5, 1, 0, {10, 1, 15}},
      {"double and redouble", {{1, 2}, {0, 2}, {0, 3}, {0, 1}}, 2, 4, 1, 3, 1, 4, {12, 2, 3, 1}},
      {"a bid after a double clears it", {{1, 2}, {0, 2}, {2, 2}}, 2, 3, 2, 3, 1, 0, {12, 2, 22}},
      {"meaningless cells are skipped", {{9, 9}, {0, 7}, {1, 1}}, 4, 1, 1, 4, 1, 0, {11}},
  };
  for (const Case& c : cases) {
    DealBytes d;
    d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().auction(c.cells);
    ASSERT_EQ(read_deal_bytes(d.bytes), 1) << c.name;
    EXPECT_EQ(dealer, c.dealer) << c.name;
    EXPECT_EQ(call_count, c.count) << c.name;
    EXPECT_EQ(contract_level, c.level) << c.name;
    EXPECT_EQ(last_bid_strain, c.strain) << c.name;
    EXPECT_EQ(auction_rows, c.rows) << c.name;
    EXPECT_EQ(doubling, c.doubling) << c.name;
    for (std::size_t i = 0; i < c.calls.size(); ++i) EXPECT_EQ(call_list[i], c.calls[i]) << c.name << " " << i;
    free_whole_tree(play_tree_root);
    play_tree_root = nullptr;
  }
  // The cell of the lower bid holds a pass.
  DealBytes d;
  d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().auction(
      {{1, 5}, {0, 1}, {1, 4}});
  ASSERT_EQ(read_deal_bytes(d.bytes), 1);
  // The reader changes the grid itself, not just the call list, so the 1C that was read is no
  // longer there.
  EXPECT_EQ(auction_grid[1][3].level, 0);
  EXPECT_EQ(auction_grid[1][3].call, 1);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, LessonTextOfOnlyTheEndByteGivesOnePage) {
  ASSERT_EQ(read_deal_bytes(DealBytes::minimal().bytes), 1);
  // page_last is an index, so 0 means that one page exists even without any words.
  EXPECT_EQ(page_last, 0);
  EXPECT_EQ(current_page, 0);
  EXPECT_EQ(page_records[0]->text_start, 0);
  EXPECT_STREQ(script_text, "\r\t\r");
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, LessonTextPagesAndTidying) {
  // The text values as they stand in the file, the whole script_text expected from them, and the
  // number of pages. Each stored text opens with a return and a tab and closes with a return.
  struct Case {
    const char* name;
    std::vector<int> text;
    const char* stored;
    int pages;
  };
  // In the played list the codes 34 and 54 between the two 18s are taken out, and a single 18
  // stays in the text. A 0 that closes a 20 command does not end the text, so the 'k' of the last
  // case is still read. The string with \x06 is split in two because the A would otherwise be
  // taken as a further hex digit.
  const Case cases[] = {
      {"plain words", {'H', 'i', 0}, "\r\tHi\r", 1},
      {"line break drops the space and gets a tab", {'a', ' ', 16, 'b', 0}, "\r\ta\r\tb\r", 1},
      {"double spaces are dropped", {'a', ' ', ' ', 'b', 0}, "\r\ta b\r", 1},
      {"played list: cards consumed, a space follows", {'x', 18, 34, 54, 18, 'y', 0}, "\r\tx\x12 y\r", 2},
      {"card mention starts a page", {'a', ' ', 6, 'A', 0}, "\r\ta \x06" "A\r", 2},
      {"a 20 after a stored 20 is not stored twice", {20, 61, 61, 0, 20, 61, 61, 0, 'k', 0}, "\r\t\x14\x14k\r", 2},
  };
  for (const Case& c : cases) {
    DealBytes d;
    d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().values(c.text).auction();
    ASSERT_EQ(read_deal_bytes(d.bytes), 1) << c.name;
    EXPECT_STREQ(script_text, c.stored) << c.name;
    EXPECT_EQ(page_last + 1, c.pages) << c.name;
    free_whole_tree(play_tree_root);
    play_tree_root = nullptr;
  }
}

TEST(DealFile, PageCommandsSetTheirPageRecord) {
  DealBytes d;
  d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules();
  // Played list of the spade ace and heart ace; then a suit highlight of
  // North-South in hearts; then a card mention of the heart ten.
  d.values({'a', 18, 34, 54, 18, 'b', ' ', 20, 65, 62, 0, 'c', ' ', 3, '1', 0});
  d.auction();
  ASSERT_EQ(read_deal_bytes(d.bytes), 1);
  // Page 0 holds the opening text and each of the three commands starts another page. The check
  // comes first because records 1 to 3 are dereferenced below.
  ASSERT_GE(page_last, 3);
  const PageRecord& played = *page_records[1];
  EXPECT_EQ(played.played_count, 2);
  // The list of played cards is filled from index 1; 34 is the spade ace and 54 the heart ace.
  EXPECT_EQ(played.played[1], 34);
  EXPECT_EQ(played.played[2], 54);
  // A played card keeps its owner as a negative seat. In this layout each suit belongs to the seat
  // of the same number, so the heart ace gives -2.
  EXPECT_EQ(played.owners[1][14], -1);  // South's spade ace, played
  EXPECT_EQ(played.owners[2][14], -2);
  const PageRecord& marked = *page_records[2];
  // Marks are indexed by seat and then suit: South is 1 and North 3, while West, seat 2, stays
  // unmarked.
  EXPECT_EQ(marked.suit_marks[1][2], 1);
  EXPECT_EQ(marked.suit_marks[3][2], 1);
  EXPECT_EQ(marked.suit_marks[2][2], 0);
  EXPECT_EQ(marked.owners[1][14], -1);  // a new page starts from the previous one
  EXPECT_EQ(page_records[3]->card_marks[2][10], 1);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

// The value in the file is the index of the last rule, not a count: 0 announces one rule and -1
// none.
TEST(DealFile, RuleCountMinusOneMeansNoRules) {
  ASSERT_EQ(read_deal_bytes(DealBytes::minimal().bytes), 1);
  EXPECT_EQ(defender_rules_last, -1);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, OwnersOutsideTheSeatsBelongToNobody) {
  DealBytes d = DealBytes::minimal();
  // Four header values, the tricks needed and the trump strain take bytes 0 to 5, so byte 6 is the
  // first owner. Seat 9 does not exist, and the reader drops the owner without refusing the file.
  d.bytes[6] = static_cast<unsigned char>(9 + format_byte_offset);  // the spade deuce
  ASSERT_EQ(read_deal_bytes(d.bytes), 1);
  EXPECT_EQ(card_owner[1][2], 0);
  // South held all thirteen spades in this layout and is left with twelve.
  EXPECT_EQ(suit_length[1][1], 12);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(DealFile, DamagedFilesAreRefusedWithNothingLeft) {
  // Builds the bytes of one case by letting the given function write into an empty DealBytes.
  auto with = [](auto edit) {
    DealBytes d;
    edit(d);
    return d.bytes;
  };
  std::vector<unsigned char> rule_bytes = with([](DealBytes& d) {
    // The value 0 announces a single rule, whose fifty values follow.
    d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().value(0);
    std::vector<int> rule(50, 0);
    rule[0] = 0;
    rule[1] = 209;  // no such who
    rule[2] = 1;
    rule[37] = 200;
    d.values(rule).empty_text().auction();
  });
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  // Several cases turn on one number. Six tricks are one short of the lowest contract, a child at
  // depth 3 directly after the root has no parent at depth 2, and code 120 is 6 * 20, a suit that
  // does not exist. A root that announces last child 1 must be given slot 0 as well as slot 1.
  const Case cases[] = {
      {"'$' in the header", with([](DealBytes& d) { d.header("T$T ").contract_and_owners(); })},
      {"'&' in the header", with([](DealBytes& d) { d.header("TS& ").contract_and_owners(); })},
      {"'=' in the header", with([](DealBytes& d) { d.header("TST=").contract_and_owners(); })},
      {"no contract", with([](DealBytes& d) { d.header().contract_and_owners(6, 1).node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().auction(); })},
      {"strain 6", with([](DealBytes& d) { d.header().contract_and_owners(10, 6).node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().auction(); })},
      {"no root", with([](DealBytes& d) { d.header().contract_and_owners().end_tree().no_rules().empty_text().auction(); })},
      {"no ancestor one level up", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, 0, 2, 0, 1).node(2, 2, -1, 3, 0, 3).end_tree().no_rules().empty_text().auction(); })},
      {"child index 6", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, 0, 2, 0, 1).node(2, 2, -1, 3, 6, 2).end_tree().no_rules().empty_text().auction(); })},
      {"a gap between children", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, 1, 2, 0, 1).node(2, 2, -1, 3, 1, 2).end_tree().no_rules().empty_text().auction(); })},
      {"two children in one slot", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, 1, 2, 0, 1).node(2, 2, -1, 3, 0, 2).node(3, 2, -1, 3, 0, 2).end_tree().no_rules().empty_text().auction(); })},
      {"a card code of suit 6", with([](DealBytes& d) { d.header().contract_and_owners().values({14, 2, -1, 2, 0, 1, 0, 120}); for (int i = 0; i < 12; ++i) d.value(42 + i); d.end_tree().no_rules().empty_text().auction(); })},
      {"root not West", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 4, 0, 1).end_tree().no_rules().empty_text().auction(); })},
      {"thirty-one rules", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().value(30); })},
      {"a rule with an unknown who", rule_bytes},
      {"ends in the tree", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1); })},
      {"ends in the text", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().values({'a', 'b'}); })},
      {"ends in a layout command", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().values({13, 22, 23}); })},
      {"ends in the auction", with([](DealBytes& d) { d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().values({1, 1, 0, 1}); })},
  };
  for (const Case& c : cases) {
    // As after the opener's reset: only what the file itself built can remain.
    tricks_needed = 0;
    free_page_records();
    EXPECT_EQ(read_deal_bytes(c.bytes), 0) << c.name;
    expect_nothing_left();
  }
}

TEST(DealFile, MoreThanSevenHundredPagesIsRefused) {
  DealBytes d;
  d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules();
  // Line breaks start no page of their own, so these words only lengthen the text.
  for (int i = 0; i < 701; ++i) d.values({'w', 16});
  // Each card mention starts a page.
  for (int i = 0; i < 701; ++i) d.values({6, 'A'});
  d.empty_text().auction();
  // With the opening page, 701 card mentions would need 702 page records.
  EXPECT_EQ(read_deal_bytes(d.bytes), 0);
  expect_nothing_left();
}
