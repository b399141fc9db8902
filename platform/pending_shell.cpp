// Stand-in until the platform layer defines it.
#include "platform/pending_shell.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

// Builds the whole BMP in memory, a 54-byte header and then the padded pixel rows, and writes it
// in one call. The header sizes and the pixel loop share one row length, so they must change
// together.
bool save_bitmap_bmp(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (!bitmap.valid()) return false;
  const int w = bitmap.width();
  const int h = bitmap.height();
  // Rounds up to a multiple of four: width 5 has 15 pixel bytes, and 18 / 4 * 4 gives 16.
  const int row = (w * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  auto put = [&](std::uint32_t v, int bytes) {
    // Lowest byte first, as BMP requires.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
  };
  out.push_back('B');
  out.push_back('M');
  put(static_cast<std::uint32_t>(54 + row * h), 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(w), 4);
  put(static_cast<std::uint32_t>(h), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(static_cast<std::uint32_t>(row * h), 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = h - 1; y >= 0; --y) {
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
  // Closing comes first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace platform
