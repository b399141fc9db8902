// The BMP reader: the bound on a picture's size, the colour masks of 16- and
// 32-bit bitfield files, and the rows of a top-down file.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bmp_decode.h"

namespace {

using platform::rgb;

// A BMP file: the headers (40-byte info header, or `header_size` for a
// longer one), `extra` bytes after it (masks or palette), then `rows` bytes.
std::vector<std::uint8_t> bmp(int width, int height, int bits, std::uint32_t compression,
                              const std::vector<std::uint8_t>& extra, std::size_t rows, std::uint32_t header_size = 40) {
  std::vector<std::uint8_t> b(14 + header_size, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(14, header_size);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  b[26] = 1;
  b[28] = static_cast<std::uint8_t>(bits);
  put32(30, compression);
  b.insert(b.end(), extra.begin(), extra.end());
  put32(10, static_cast<std::uint32_t>(b.size()));
  b.resize(b.size() + rows, 0);
  return b;
}

std::vector<std::uint8_t> le32(std::initializer_list<std::uint32_t> values) {
  std::vector<std::uint8_t> out;
  for (std::uint32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  return out;
}

bool decodes(const std::vector<std::uint8_t>& b, platform::DecodedBmp& d) {
  return platform::decode_bmp_file(b.data(), b.size(), d);
}

TEST(BmpDecode, PicturesOverTheBoundAreRefused) {
  const std::vector<std::uint8_t> two_colours = le32({0x000000, 0xFFFFFF});
  platform::DecodedBmp d;
  // 4096 x 4096 at 1 bit: 2 MiB of rows, exactly the bound.
  EXPECT_TRUE(decodes(bmp(4096, 4096, 1, 0, two_colours, 512u * 4096u), d));
  EXPECT_EQ(d.width, 4096);
  // 8192 x 8192 at 1 bit: only 8 MiB of file, but 256 MiB as colours.
  EXPECT_FALSE(decodes(bmp(8192, 8192, 1, 0, two_colours, 1024u * 8192u), d));
  // A long thin picture is within the pixel bound but over the side bound.
  EXPECT_FALSE(decodes(bmp(16385, 1, 1, 0, two_colours, 2052), d));
  EXPECT_FALSE(decodes(bmp(4096, 4097, 1, 0, two_colours, 512u * 4097u), d));
}

TEST(BmpDecode, SixteenBitBitfieldsUseTheirMasks) {
  // 5-6-5: red 0xF800, green 0x07E0, blue 0x001F; pixels pure red, pure
  // green, pure blue and white, bottom row first (the file's order).
  std::vector<std::uint8_t> b = bmp(2, 2, 16, 3, le32({0xF800, 0x07E0, 0x001F}), 8);
  const std::size_t at = b.size() - 8;
  const std::uint16_t bottom[2] = {0xF800, 0x07E0}, top[2] = {0x001F, 0xFFFF};
  for (int x = 0; x < 2; ++x) {
    b[at + 2 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(bottom[x]);
    b[at + 2 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(bottom[x] >> 8);
    b[at + 4 + 2 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(top[x]);
    b[at + 4 + 2 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(top[x] >> 8);
  }
  platform::DecodedBmp d;
  ASSERT_TRUE(decodes(b, d));
  ASSERT_FALSE(d.indexed);
  EXPECT_EQ(d.colours[0], rgb(0, 0, 255));
  EXPECT_EQ(d.colours[1], rgb(255, 255, 255));
  EXPECT_EQ(d.colours[2], rgb(255, 0, 0));
  EXPECT_EQ(d.colours[3], rgb(0, 255, 0));

  // Without bitfields a 16-bit file is 5-5-5: 0x7C00 is red.
  std::vector<std::uint8_t> plain = bmp(1, 1, 16, 0, {}, 4);
  plain[plain.size() - 4] = 0x00;
  plain[plain.size() - 3] = 0x7C;
  ASSERT_TRUE(decodes(plain, d));
  EXPECT_EQ(d.colours[0], rgb(255, 0, 0));
}

TEST(BmpDecode, MasksInsideALongerHeaderAndThirtyTwoBits) {
  // A 108-byte (version 4) header holds the masks at its offset 40.
  std::vector<std::uint8_t> b = bmp(1, 1, 32, 3, {}, 4, 108);
  const std::vector<std::uint8_t> masks = le32({0x000000FF, 0x0000FF00, 0x00FF0000});
  std::copy(masks.begin(), masks.end(), b.begin() + 14 + 40);
  const std::size_t at = b.size() - 4;
  b[at] = 0x10;      // red in the low byte
  b[at + 1] = 0x20;  // green
  b[at + 2] = 0x30;  // blue
  platform::DecodedBmp d;
  ASSERT_TRUE(decodes(b, d));
  EXPECT_EQ(d.colours[0], rgb(0x10, 0x20, 0x30));
}

TEST(BmpDecode, DamagedHeadersAreRefused) {
  platform::DecodedBmp d;
  std::vector<std::uint8_t> b = bmp(2, 2, 16, 3, le32({0xF800, 0x07E0, 0x001F}), 8);
  std::vector<std::uint8_t> cut(b.begin(), b.begin() + 14 + 40 + 6);  // masks cut off
  EXPECT_FALSE(decodes(cut, d));
  EXPECT_FALSE(decodes(bmp(2, 2, 24, 3, le32({0xF800, 0x07E0, 0x001F}), 16), d)) << "bitfields at 24 bits";
  EXPECT_FALSE(decodes(bmp(0, 2, 24, 0, {}, 16), d));
  EXPECT_FALSE(decodes(bmp(2, 2, 7, 0, {}, 16), d));
  // A 50-byte header ends inside the masks: the file must hold the other two
  // bytes, and the rows start after them.
  EXPECT_FALSE(decodes(bmp(1, 1, 16, 3, {}, 0, 50), d)) << "masks past the end of the file";
  std::vector<std::uint8_t> short_header = bmp(1, 1, 16, 3, {0x00, 0x00}, 4, 50);
  short_header[10] = 0;  // no offset to the rows: they follow the masks
  short_header[14 + 44] = 0xE0;  // green mask 0x07E0
  short_header[14 + 45] = 0x07;
  short_header[short_header.size() - 4] = 0xE0;
  short_header[short_header.size() - 3] = 0x07;
  ASSERT_TRUE(decodes(short_header, d));
  EXPECT_EQ(d.colours[0], rgb(0, 255, 0));
}

}  // namespace
