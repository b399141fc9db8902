// The BMP reader without a window system (see the header).
#include "platform/bmp_decode.h"

namespace platform {

namespace {

// Joins four bytes, lowest first, whatever the byte order of the host. There is no bounds test
// here, so the caller must know that at + 3 lies inside the buffer.
std::uint32_t u32(const std::uint8_t* b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::uint8_t* b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// One colour channel given by a bit mask: its value scaled to 0-255.
struct Channel {
  // The shift is the number of zero bits below the mask and max the largest value the channel can
  // hold: the mask 0x7C00 gives shift 10 and max 31.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    // A zero mask has no set bit for the loop below to stop at; max stays 0 and value() then
    // answers 0.
    if (mask == 0) return;
    while (!((mask >> shift) & 1u)) ++shift;
    max = mask >> shift;
  }
  int value(std::uint32_t pixel) const {
    if (max == 0) return 0;
    // The product is taken in 64 bits because a wide mask times 255 would not fit in 32. In a
    // five-bit channel 16 becomes 16 * 255 / 31 = 131.
    return static_cast<int>(static_cast<std::uint64_t>((pixel & mask) >> shift) * 255u / max);
  }
};

}  // namespace

// Every size is checked before the first palette entry or pixel is read, so the loops further down
// index the bytes without tests. The result is emptied first and filled only after the last check,
// so a refused picture leaves it in its default state.
bool decode_dib(const std::uint8_t* b, std::size_t size, std::size_t header, std::size_t bits_at, DecodedBmp& out) {
  out = DecodedBmp{};
  if (size < header + 12) return false;
  const std::uint32_t header_size = u32(b, header);
  std::int64_t width = 0, height = 0;
  int bits = 0;
  std::uint32_t compression = 0, used = 0;
  std::size_t entry_size = 4;
  // The 12-byte header has 16-bit sides and palette entries of three bytes, without the fourth
  // byte that the longer headers' tables carry.
  if (header_size == 12) {
    width = u16(b, header + 4);
    height = static_cast<std::int16_t>(u16(b, header + 6));
    bits = u16(b, header + 10);
    entry_size = 3;
  } else if (header_size >= 40 && header_size <= 1024 && size >= header + header_size) {
    width = static_cast<std::int32_t>(u32(b, header + 4));
    height = static_cast<std::int32_t>(u32(b, header + 8));
    bits = u16(b, header + 14);
    compression = u32(b, header + 16);
    used = u32(b, header + 32);
  } else {
    return false;
  }
  // A negative height marks rows stored top first. The 64-bit type lets even the smallest 32-bit
  // value be negated.
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > bmp_max_side || height > bmp_max_side) return false;
  if (width * height > bmp_max_pixels) return false;
  const bool bitfields = compression == 3;
  if (compression != 0 && !(bitfields && (bits == 16 || bits == 32))) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;

  // The colour masks sit at the header's offset 40: inside a header of 52
  // bytes or more, else as three entries after it (a header shorter than 52
  // ends inside them, so the table starts after the masks).
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  std::size_t table = header + header_size;
  if (bitfields) {
    if (size < header + 52) return false;
    if (header_size < 52) table = header + 52;
    for (int i = 0; i < 3; ++i) masks[i] = u32(b, header + 40 + 4 * static_cast<std::size_t>(i));
  }
  const bool indexed = bits <= 8;
  // A count of 0 means the full table of an indexed picture, 16 entries at 4 bits. At higher
  // depths a table is only stepped over to find the pixels.
  std::size_t colours = indexed ? (used ? used : (1u << bits)) : used;
  if (indexed && colours > 256) colours = 256;
  if (colours > size || table + colours * entry_size > size) return false;
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives
  // 16 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
  if (bits_at == 0) bits_at = table + colours * entry_size;
  // The first test must come first, or the unsigned subtraction in the second could wrap.
  if (bits_at > size || stride * static_cast<std::size_t>(height) > size - bits_at) return false;

  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.bits = bits;
  out.indexed = indexed;
  out.palette_used = static_cast<int>(used);
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  auto row_at = [&](int y) {
    // For a bottom-up picture 10 rows high, y = 0 reads stored row 9.
    return bits_at + stride * static_cast<std::size_t>(top_down ? y : static_cast<int>(height) - 1 - y);
  };
  if (indexed) {
    for (std::size_t i = 0; i < colours; ++i) {
      const std::size_t e = table + i * entry_size;
      out.palette[i] = rgb(b[e + 2], b[e + 1], b[e]);
    }
    out.indices.resize(pixels);
    for (int y = 0; y < out.height; ++y) {
      const std::size_t row = row_at(y);
      std::uint8_t* dst = &out.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
      for (int x = 0; x < out.width; ++x) {
        const std::size_t ux = static_cast<std::size_t>(x);
        // Packed pixels begin in the high bits: at 4 bits x = 5 is the low half of byte 2, at 1
        // bit x = 10 is bit 5 of byte 1.
        if (bits == 8) dst[x] = b[row + ux];
        else if (bits == 4) dst[x] = (x & 1) ? (b[row + ux / 2] & 0x0F) : (b[row + ux / 2] >> 4);
        else dst[x] = (b[row + ux / 8] >> (7 - (x & 7))) & 1;
      }
    }
    return true;
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  out.colours.resize(pixels);
  for (int y = 0; y < out.height; ++y) {
    const std::size_t row = row_at(y);
    Colour* dst = &out.colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    for (int x = 0; x < out.width; ++x) {
      const std::size_t ux = static_cast<std::size_t>(x);
      if (bits == 24) {
        const std::size_t p = row + ux * 3;
        dst[x] = rgb(b[p + 2], b[p + 1], b[p]);
      } else {
        const std::uint32_t v = bits == 16 ? u16(b, row + ux * 2) : u32(b, row + ux * 4);
        dst[x] = rgb(red.value(v), green.value(v), blue.value(v));
      }
    }
  }
  return true;
}

bool decode_bmp_file(const std::uint8_t* data, std::size_t size, DecodedBmp& out) {
  out = DecodedBmp{};
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t offset = u32(data, 10);
  // An offset inside the headers or past the end is passed as 0, which makes decode_dib look right
  // after the colour table.
  return decode_dib(data, size, 14, offset >= 14 + 12 && offset < size ? offset : 0, out);
}

}  // namespace platform
