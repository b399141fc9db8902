// The folder pack lookup, pack paths and the single-hand file reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/content_stream.h"
#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/content_path.h"

namespace {

std::vector<unsigned char> index_of(const std::vector<std::pair<std::string, int>>& members) {
  return deal_test::index_bytes(members);
}

void look_up(const std::vector<unsigned char>& index, const char* name) {
  std::snprintf(pack_member_name, sizeof pack_member_name, "%s", name);
  find_in_pack_bytes(index.data(), index.size());
}

}  // namespace

TEST(FolderPack, LookupCases) {
  const std::vector<unsigned char> index = index_of({{"A.LIN", 0}, {"B.BOK", 1234}});
  struct Case {
    const char* name;
    int offset, end;
  };
  const Case cases[] = {
      {"b.bok", 1234, 256256256},
      {"a.lin.", 0, 1234},
      {"A.LIN", 0, 1234},
      {"c.lin", -1, -1},
      {"", -1, -1},
  };
  for (const Case& c : cases) {
    look_up(index, c.name);
    EXPECT_EQ(pack_offset, c.offset) << c.name;
    EXPECT_EQ(pack_end, c.end) << c.name;
  }
}

TEST(FolderPack, DamagedIndexFindsNothingOrStopsCleanly) {
  std::vector<unsigned char> index = index_of({{"A.LIN", 0}, {"B.BOK", 1234}});
  // Cut inside the last record's offset: the last member has no record.
  std::vector<unsigned char> cut(index.begin(), index.end() - 2);
  look_up(cut, "b.bok");
  EXPECT_EQ(pack_offset, -1);
  look_up(cut, "a.lin");
  EXPECT_EQ(pack_offset, 0);
  EXPECT_EQ(pack_end, 256256256);
  // A name longer than any member name makes the INDEX unusable.
  std::vector<unsigned char> long_name(40, 'X');
  long_name.push_back(0);
  look_up(long_name, "a.lin");
  EXPECT_EQ(pack_offset, -1);
  // Found first, then a damaged record: not a member with no end.
  std::vector<unsigned char> found_then_damaged = index_of({{"A.LIN", 0}});
  found_then_damaged.insert(found_then_damaged.end(), long_name.begin(), long_name.end());
  look_up(found_then_damaged, "a.lin");
  EXPECT_EQ(pack_offset, -1);
  EXPECT_EQ(pack_end, -1);
  // A member that ends before it starts is not in the pack.
  look_up(index_of({{"A.LIN", 500}, {"B.BOK", 100}}), "a.lin");
  EXPECT_EQ(pack_offset, -1);
  EXPECT_EQ(pack_end, -1);
}

TEST(FolderPack, PackPathBesideTheSource) {
  std::snprintf(current_path, sizeof current_path, "hands\\abc\\ch1.lin");
  pack_path(1);
  EXPECT_STREQ(pack_data_path, "hands\\abc\\DATA");
  pack_path(0);
  EXPECT_STREQ(pack_data_path, "hands\\abc\\INDEX");
  std::snprintf(pack_link_path, sizeof pack_link_path, "vrln.lin");
  pack_path(5);
  EXPECT_STREQ(pack_data_path, "vrln.linDATA");
  // A source too long for the path buffer names nothing.
  std::memset(current_path, 'a', 400);
  current_path[400] = 0;
  pack_path(0);
  EXPECT_STREQ(pack_data_path, "");
}

TEST(SingleHand, ReadsTheOwnersAfterAnyPrologue) {
  for (int prologue : {0, 7}) {
    std::vector<unsigned char> file;
    for (int i = 0; i < prologue; ++i) file.push_back(static_cast<unsigned char>(i + 1));
    file.push_back(128);
    file.push_back(9);
    file.push_back(9);
    // Spades to South, hearts to West, diamonds to North, clubs to East, ace first.
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 14; rank >= 2; --rank) file.push_back(static_cast<unsigned char>(suit));
    file.insert(file.end(), {0, 0, 0});
    reset_deal_state();
    open_content_bytes(file.data(), file.size());
    read_hand_layout();
    EXPECT_FALSE(content_stream.open);
    count_suit_lengths(1, 4, 1, 4);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(cards_held(seat), 13) << seat;
      EXPECT_EQ(suit_length[seat][seat], 13) << seat;
    }
  }
}

TEST(SingleHand, EarlyEndAndForeignOwnersLeaveNoBadOwner) {
  std::vector<unsigned char> file = {128, 0, 0, 1, 200, 3};
  reset_deal_state();
  open_content_bytes(file.data(), file.size());
  read_hand_layout();
  EXPECT_EQ(card_owner[1][14], 1);
  EXPECT_EQ(card_owner[1][13], 0);  // 200 is no seat
  EXPECT_EQ(card_owner[1][12], 3);
  EXPECT_EQ(card_owner[1][11], 0);  // never read
  // No 128 at all: the skip ends at the end of the file.
  std::vector<unsigned char> none = {1, 2, 3};
  open_content_bytes(none.data(), none.size());
  read_hand_layout();
  EXPECT_FALSE(content_stream.open);
}
