// The picture loader: the folder pack wins over a loose file, a deck is never
// looked up in a pack, a missing book picture leaves its slot empty, a player
// photo is named by the first 8 characters of the name, and a damaged BMP
// gives no picture.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/play_messages.h"
#include "shell/pictures.h"
#include "shell_test_support.h"

namespace {

// The two headers of a BMP file (40-byte info header) and `after` more bytes.
std::vector<std::uint8_t> bmp_headers(int width, int height, int bits, std::size_t after) {
  std::vector<std::uint8_t> bytes(54 + after, 0);
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, bits <= 8 ? 54 + (4u << bits) : 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<std::uint8_t>(bits);
  return bytes;
}

// A 2 x 2 24-bit BMP of one colour.
std::vector<std::uint8_t> bmp_of(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> bytes = bmp_headers(2, 2, 24, 16);
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 2; ++x) {
      int at = 54 + row * 8 + x * 3;
      bytes[at] = b;
      bytes[at + 1] = g;
      bytes[at + 2] = r;
    }
  return bytes;
}

void load(int slot, const char* path) {
  image_slot = slot;
  std::strcpy(image_path, path);
  load_dib(nullptr);
}

class Pictures : public testing::Test {
 protected:
  void SetUp() override {
    shell_test::use_fixture_folders();
    delete_all_pictures();
    // A pack in hands\PK holding PIC.BMP (red); a loose PIC.BMP (blue) beside it.
    std::vector<std::uint8_t> index = {'O', 'T', 'H', 'E', 'R', '.', 'B', 'M', 'P', 0, 0, 0, 0};
    std::vector<std::uint8_t> other = bmp_of(0, 255, 0);
    int offset = static_cast<int>(other.size());
    for (char c : std::string("PIC.BMP")) index.push_back(static_cast<std::uint8_t>(c));
    index.push_back(0);
    index.push_back(static_cast<std::uint8_t>(offset / 10000));
    index.push_back(static_cast<std::uint8_t>(offset / 100 % 100));
    index.push_back(static_cast<std::uint8_t>(offset % 100));
    std::vector<std::uint8_t> data = other;
    std::vector<std::uint8_t> red = bmp_of(255, 0, 0);
    data.insert(data.end(), red.begin(), red.end());
    shell_test::write_user_file("hands/PK/INDEX", index);
    shell_test::write_user_file("hands/PK/DATA", data);
    shell_test::write_user_file("hands/PK/PIC.BMP", bmp_of(0, 0, 255));
  }
  void TearDown() override { delete_all_pictures(); }
};

TEST_F(Pictures, PackMemberWinsOverTheLooseFile) {
  load(2000, "hands\\PK\\pic.bmp");
  ASSERT_EQ(slot_has_picture(2000), 1);
  EXPECT_EQ(slot_picture(2000).pixel(0, 0), platform::rgb(255, 0, 0));
  EXPECT_EQ(slot_picture_size(2000), (platform::Size{2, 2}));
}

TEST_F(Pictures, DeckIsNeverLookedUpInThePack) {
  load(5, "hands\\PK\\PIC.BMP");
  ASSERT_EQ(slot_has_picture(5), 1);
  EXPECT_EQ(slot_picture(5).pixel(0, 0), platform::rgb(0, 0, 255));
}

TEST_F(Pictures, MissingBookPictureEmptiesItsSlot) {
  load(10002, "hands\\PK\\PIC.BMP");
  ASSERT_EQ(slot_has_picture(10002), 1);
  load(10002, "hands\\PK\\spNONE.bmp");
  EXPECT_EQ(slot_has_picture(10002), 0);
  // Other slots keep their picture when the new file is missing.
  load(2001, "hands\\PK\\PIC.BMP");
  load(2001, "hands\\PK\\nothing.bmp");
  EXPECT_EQ(slot_has_picture(2001), 1);
}

TEST_F(Pictures, PlayerPhotoUsesTheFirstEightCharacters) {
  shell_test::write_user_file("players/Abcdefgh.bmp", bmp_of(1, 2, 3));
  std::strcpy(result_word, "Abcdefghijk");
  load(4, "");
  EXPECT_STREQ(image_path, "players\\Abcdefgh.bmp");
  ASSERT_EQ(slot_has_picture(4), 1);
  EXPECT_EQ(slot_has_picture(0), 1);  // the photo is the main picture
}

// A 1-bit file of 8192 x 8192 pixels: 8 MiB on disk, but over the bound of
// 4096 x 4096 pixels, so it fails as a damaged file does and the slot keeps
// its picture.
TEST_F(Pictures, PictureOverTheSizeBoundIsRefused) {
  load(2003, "hands\\PK\\PIC.BMP");
  ASSERT_EQ(slot_has_picture(2003), 1);
  // Two palette entries (black, white), then 1024 bytes per row.
  std::vector<std::uint8_t> bytes = bmp_headers(8192, 8192, 1, 8 + 1024u * 8192u);
  bytes[58] = bytes[59] = bytes[60] = 0xFF;
  shell_test::write_user_file("hands/PK/HUGE.BMP", bytes);
  load(2003, "hands\\PK\\HUGE.BMP");
  EXPECT_EQ(slot_has_picture(2003), 1);
  EXPECT_EQ(slot_picture_size(2003), (platform::Size{2, 2}));
}

TEST_F(Pictures, DamagedBitmapGivesNoPicture) {
  auto bytes = bmp_of(9, 9, 9);
  bytes.resize(60);  // pixel rows cut off
  shell_test::write_user_file("hands/PK/CUT.BMP", bytes);
  load(2002, "hands\\PK\\CUT.BMP");
  EXPECT_EQ(slot_has_picture(2002), 0);
}

}  // namespace
