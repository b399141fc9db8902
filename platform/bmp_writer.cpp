// Writes bitmaps as BMP files for the tools that draw the program's pictures:
// an indexed bitmap as 8 bits with its 256-entry palette, any other as 24 bits.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// The whole file is built in memory before the path is opened, so an invalid bitmap neither
// creates nor truncates a file.
bool save_bitmap_bmp(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (!bitmap.valid()) return false;
  const int w = bitmap.width();
  const int h = bitmap.height();
  const bool indexed = bitmap.indexed();
  // Rows are padded to four bytes: a width of 5 takes 8 bytes when indexed and 16 at 24 bits.
  const int row = indexed ? (w + 3) / 4 * 4 : (w * 3 + 3) / 4 * 4;
  // The two headers take 14 + 40 bytes; the palette moves the pixels of an indexed bitmap to 1078.
  const std::uint32_t bits_offset = 54 + (indexed ? 256 * 4 : 0);
  std::vector<std::uint8_t> out;
  // Appends the low `bytes` bytes of v, lowest first, as the format requires.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
  };
  out.push_back('B');
  out.push_back('M');
  put(bits_offset + static_cast<std::uint32_t>(row * h), 4);
  put(0, 4);
  put(bits_offset, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(w), 4);
  put(static_cast<std::uint32_t>(h), 4);
  put(1, 2);
  put(indexed ? 8 : 24, 2);
  put(0, 4);
  put(static_cast<std::uint32_t>(row * h), 4);
  put(2835, 4);
  put(2835, 4);
  put(indexed ? 256 : 0, 4);
  put(0, 4);
  if (indexed)
    for (Colour c : bitmap.palette()) {
      out.push_back(static_cast<std::uint8_t>(blue_of(c)));
      out.push_back(static_cast<std::uint8_t>(green_of(c)));
      out.push_back(static_cast<std::uint8_t>(red_of(c)));
      out.push_back(0);
    }
  // The positive height in the header promises the bottom row first.
  for (int y = h - 1; y >= 0; --y) {
    if (indexed) {
      const std::uint8_t* indices = bitmap.index_row(y);
      out.insert(out.end(), indices, indices + w);
      for (int x = w; x < row; ++x) out.push_back(0);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      Colour c = bitmap.pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(blue_of(c)));
      out.push_back(static_cast<std::uint8_t>(green_of(c)));
      out.push_back(static_cast<std::uint8_t>(red_of(c)));
    }
    for (int x = w * 3; x < row; ++x) out.push_back(0);
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // The file is closed even after a short write, because ok is tested last. Closing flushes the
  // buffer, so its failure also means an incomplete file.
  return std::fclose(f) == 0 && ok;
}

}  // namespace platform
