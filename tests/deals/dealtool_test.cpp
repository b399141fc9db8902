// dealtool's description: a deal written from it reads back with the same
// owners, tree, rules, pitch lists, auction and pages, and its dump
// describes the same deal again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/content_path.h"
#include "deals/deal_file.h"
#include "deals/deal_tools.h"
#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "description.h"
#include "support/test_support.h"

namespace {

std::string sample_description() {
  std::ifstream in(test_support::fixture("deals/sample_deal.txt"));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> write_description(const std::string& text) {
  std::vector<int> lesson;
  std::string error;
  EXPECT_TRUE(dealtool::parse_description(text, lesson, error)) << error;
  std::vector<unsigned char> bytes;
  write_deal_file_with_text(bytes, lesson);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  return bytes;
}

}  // namespace

TEST(Dealtool, DescriptionRoundTrip) {
  const std::vector<unsigned char> bytes = write_description(sample_description());
  // The same deal as the tests' own sample, built directly in the model.
  ASSERT_EQ(deal_test::read_deal_bytes(deal_test::sample_deal_bytes()), 1);
  int expected_owners[5][15];
  std::memcpy(expected_owners, card_owner, sizeof expected_owners);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;

  ASSERT_EQ(deal_test::read_deal_bytes(bytes), 1);
  EXPECT_EQ(std::memcmp(expected_owners, card_owner, sizeof expected_owners), 0);
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_EQ(trump, 1);
  const PlayNode* east = play_tree_root->children[0]->children[0];
  ASSERT_EQ(east->last_child, 1);
  EXPECT_EQ(east->seat, 4);
  EXPECT_EQ(east->children[0]->seat, 1);
  EXPECT_EQ(east->children[0]->children[0]->seat, 1);  // South won the trick and leads
  EXPECT_EQ(east->children[0]->children[0]->node_type, node_dead);
  const PlayNode* free_node = east->children[1]->children[0];
  EXPECT_EQ(free_node->seat, 2);  // West's queen took the trick: West leads it
  EXPECT_EQ(free_node->node_type, node_free);
  EXPECT_EQ(free_node->pitch_west[1], card_code(3, 9));
  EXPECT_EQ(free_node->pitch_west[2], 100 + card_code(2, 9));
  EXPECT_EQ(free_node->pitch_east[2], card_code(4, 8));
  ASSERT_EQ(defender_rules_last, 1);
  EXPECT_EQ(defender_rules[0][1], 204);
  EXPECT_EQ(defender_rules[0][36], 1);
  const int second[] = {1, 202, 1, 206, 3, 2, 1, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(defender_rules[1][i], second[i]) << i;
  EXPECT_EQ(defender_rules[1][36], 60);
  EXPECT_EQ(dealer, 1);
  EXPECT_EQ(call_count, 6);
  EXPECT_EQ(call_list[2], 41);
  EXPECT_EQ(page_last, 3);
  EXPECT_EQ(page_records[1]->played_count, 1);
  EXPECT_EQ(page_records[1]->played[1], card_code(4, 14));

  // The dump describes the same deal: written again it gives the same bytes.
  dealtool::code_from_header(bytes);
  const std::string dump = dealtool::describe_deal();
  EXPECT_NE(dump.find("line CK C2 C4 C3 CQ free"), std::string::npos) << dump;
  EXPECT_NE(dump.find("pitch west D9 !H9"), std::string::npos) << dump;
  EXPECT_NE(dump.find("rule W lead ; NS len H < 2 => low D"), std::string::npos) << dump;
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  std::vector<unsigned char> again = write_description(dump);
  std::vector<unsigned char> without_text = bytes;
  // The dump keeps the lesson text only as a comment: compare up to the text.
  ASSERT_GT(again.size(), 100u);
  const std::size_t text_start = again.size() - 41;
  EXPECT_TRUE(std::equal(again.begin(), again.begin() + static_cast<long>(text_start), bytes.begin()));
  EXPECT_TRUE(std::equal(again.end() - 40, again.end(), bytes.end() - 40));  // the auction
}

// The committed deal file was written from the same description: the writer
// still writes, and the reader still reads, the very bytes of stored content.
TEST(Dealtool, StoredDealFileStaysReadable) {
  std::ifstream in(test_support::fixture("deals/TST01.S01"), std::ios::binary);
  const std::vector<unsigned char> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(write_description(sample_description()), stored);
  ASSERT_EQ(deal_test::read_deal_bytes(stored), 1);
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_EQ(card_owner[4][13], 2);
  EXPECT_EQ(page_last, 3);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(Dealtool, DescriptionErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"contract 4S\nnorth AKQ - - -\n", "cards"},
      {"contract 9S\n", "line 1"},
      {"contract 4S\nnorth A - - -\nsouth A - - -\n", "given twice"},
      {"contract 4S\nwibble\n", "unknown keyword"},
  };
  for (const Case& c : cases) {
    std::vector<int> lesson;
    std::string error;
    EXPECT_FALSE(dealtool::parse_description(c.text, lesson, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // Auctions that do not end in South's contract.
  const std::pair<const char*, const char*> auctions[] = {
      {"auction S 1S P 3S P P P\n", "not the contract"},
      {"auction N 1S P 4S P P P\n", "North, not South"},
      {"auction S 1S P 1S\n", "not higher"},
  };
  for (const auto& [auction, message] : auctions) {
    std::vector<int> lesson;
    std::string error;
    EXPECT_FALSE(dealtool::parse_description(sample_description() + auction, lesson, error)) << auction;
    EXPECT_NE(error.find(message), std::string::npos) << error;
    free_whole_tree(play_tree_root);
    play_tree_root = nullptr;
  }
  // A card that is not the seat's in a line of play.
  std::string text = sample_description() + "line CK CA\n";
  std::vector<int> lesson;
  std::string error;
  EXPECT_FALSE(dealtool::parse_description(text, lesson, error));
  EXPECT_NE(error.find("not north's"), std::string::npos) << error;
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

TEST(Dealtool, FolderPackReadsBackEveryMember) {
  std::vector<std::pair<std::string, std::vector<unsigned char>>> members = {
      {"CH1.LIN", {'a', 't', '|'}}, {"TST01.S01", deal_test::sample_deal_bytes()}, {"LAST.BMP", {1, 2}}};
  std::vector<unsigned char> index, data;
  std::string error;
  ASSERT_TRUE(build_folder_pack(members, index, data, error)) << error;
  std::size_t offset = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    std::snprintf(pack_member_name, sizeof pack_member_name, "%s", members[i].first.c_str());
    find_in_pack_bytes(index.data(), index.size());
    EXPECT_EQ(pack_offset, static_cast<int>(offset)) << members[i].first;
    EXPECT_EQ(pack_end, i + 1 < members.size() ? static_cast<int>(offset + members[i].second.size()) : 256256256);
    offset += members[i].second.size();
  }
  EXPECT_FALSE(build_folder_pack({{"A.VERY.LONG.NAME.LIN", {}}}, index, data, error));
  EXPECT_FALSE(build_folder_pack({{"sub\\X.LIN", {}}}, index, data, error));
  pack_offset = pack_end = -1;  // the next file read is a file of its own again
}
