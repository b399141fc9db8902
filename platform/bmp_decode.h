// The BMP reader without a window system: it decodes the bytes of a Windows
// bitmap (file header optional) into a palette and indices, or into colours,
// honouring the file's own header (bit depth, colour count, row order and
// padding, pixel offset, the colour masks of 16- and 32-bit bitfield files).
// Invariant: a picture is decoded only when all its pixel rows lie inside the
// bytes and it holds at most bmp_max_pixels pixels; otherwise decode fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// The largest picture accepted: 4096 x 4096 pixels (64 MiB as colours), and
// no side longer than 16384 pixels.
constexpr std::int64_t bmp_max_pixels = 4096LL * 4096LL;
constexpr int bmp_max_side = 16384;

struct DecodedBmp {
  int width = 0;
  int height = 0;
  int bits = 0;          // bits per pixel of the file
  bool indexed = false;  // 1, 4 and 8 bits: indices into the palette
  int palette_used = 0;  // the header's colour count (0: all that the depth allows)
  std::array<Colour, 256> palette{};
  std::vector<std::uint8_t> indices;  // indexed: width x height, top row first
  std::vector<Colour> colours;        // otherwise: width x height, top row first
};

// A bitmap whose info header starts at `header`; `bits_at` is the offset of
// the pixels, or 0 for "right after the colour table".
bool decode_dib(const std::uint8_t* data, std::size_t size, std::size_t header, std::size_t bits_at,
                DecodedBmp& out);
// A whole BMP file ("BM", the file header, then the bitmap).
bool decode_bmp_file(const std::uint8_t* data, std::size_t size, DecodedBmp& out);

}  // namespace platform
