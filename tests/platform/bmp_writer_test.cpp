// BMP files written for the program's pictures read back as they were drawn.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "support/test_support.h"

TEST(BmpWriter, IndexedAndTrueColourPicturesReadBackUnchanged) {
  auto folder = test_support::make_temp_folder("bmp-writer");
  std::array<platform::Colour, 256> palette{};
  // Red is the index itself, so no two entries share a colour and a swapped or shifted palette
  // entry shows in the pixel check.
  for (int i = 0; i < 256; ++i) palette[i] = platform::rgb(i, 255 - i, (i * 7) & 255);
  // An odd width, so that every row carries padding.
  auto indexed = platform::Bitmap::create_indexed(13, 5, palette);
  // The largest value is 12 * 19 + 4 = 232, which fits a byte, and no two pixels share an index,
  // so a moved row or column is noticed.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) indexed.index_row(y)[x] = static_cast<std::uint8_t>(x * 19 + y);
  auto colour = platform::Bitmap::create(7, 3, platform::rgb(1, 2, 3));
  // The far corner alone differs, so a picture read back mirrored or upside down fails.
  colour.set_pixel(6, 2, platform::rgb(200, 100, 50));

  ASSERT_TRUE(platform::save_bitmap_bmp(indexed, folder / "indexed.bmp"));
  ASSERT_TRUE(platform::save_bitmap_bmp(colour, folder / "colour.bmp"));
  auto a = platform::load_bmp_file(folder / "indexed.bmp");
  auto b = platform::load_bmp_file(folder / "colour.bmp");
  ASSERT_TRUE(a.valid() && b.valid());
  EXPECT_EQ(a.source_bits(), 8);
  EXPECT_EQ(b.source_bits(), 24);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) {
      EXPECT_EQ(a.index_row(y)[x], indexed.index_row(y)[x]);
      EXPECT_EQ(a.pixel(x, y), palette[indexed.index_row(y)[x]]);
    }
  EXPECT_EQ(b.pixel(0, 0), platform::rgb(1, 2, 3));
  EXPECT_EQ(b.pixel(6, 2), platform::rgb(200, 100, 50));
  // The folder "missing" was not created, so the save must report failure through its result.
  EXPECT_FALSE(platform::save_bitmap_bmp(colour, folder / "missing" / "x.bmp"));
}
