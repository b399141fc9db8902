// Our own code-page tables: Windows-1252, Windows-1250 and Windows-1253, and
// the symbol font's suit bytes. Unknown character sets read as 1252.
#include "platform/text_encoding.h"

#include <cstring>

namespace platform {
namespace {

// Translates between single-byte text in several character sets and Unicode, in both directions.
// decode_byte picks the table for a charset, and decode_text and decode_to_utf8 apply it to each
// byte. encode_char is the reverse lookup, which encode_utf8 uses for whole strings.
// convert_utf8_in_place joins these for loaded text: it drops a cut-short last character, asks
// is_multibyte_utf8 whether the rest really is UTF-8, and only then rewrites the buffer. The
// functions share no mutable state.
constexpr char32_t unassigned = 0xFFFD;

// Windows-1250 bytes 0x80..0xFF; 0 marks an unassigned byte.
constexpr char32_t cp1250_high[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

char32_t cp1253(unsigned char b) {
  if (b < 0x80) return b;
  switch (b) {
    // These bytes must be caught before the range rules below, which would otherwise give them a
    // character: 0xD2 would come out as 0x0390 + 0x12 = U+03A2.
    case 0x81: case 0x88: case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F: case 0x90:
    case 0x98: case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: case 0xAA: case 0xD2: case 0xFF:
      return unassigned;
    case 0x83: return 0x0192;
    case 0xA1: return 0x0385;
    case 0xA2: return 0x0386;
    case 0xAF: return 0x2015;
    case 0xB4: return 0x0384;
    case 0xB8: return 0x0388;
    case 0xB9: return 0x0389;
    case 0xBA: return 0x038A;
    case 0xBC: return 0x038C;
    case 0xBE: return 0x038E;
    case 0xBF: return 0x038F;
    default: break;
  }
  // For example 0xC1 gives 0x0390 + 1 = U+0391, capital alpha.
  if (b >= 0xC0) return 0x0390 + (b - 0xC0);  // Greek letters in Unicode order
  // 0x80..0x9F borrows the Windows-1252 table, apart from the bytes already handled in the switch.
  if (b < 0xA0) {
    char32_t c = text_detail::cp1252_high[b - 0x80];
    return c ? c : unassigned;
  }
  return b;  // the rest of 0xA0..0xBF is Latin-1
}

char32_t cp1252(unsigned char b) {
  // Only 0x80..0x9F needs the table; elsewhere the byte value is the code point.
  if (b < 0x80 || b >= 0xA0) return b;
  char32_t c = text_detail::cp1252_high[b - 0x80];
  return c ? c : unassigned;
}

// Chooses one to four bytes by the size of the code point, putting the top bits in the lead byte
// and six bits in each byte after it. U+20AC takes the three-byte branch and gives E2 82 AC.
// Surrogates and values above U+10FFFF are not checked for.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t decode_byte(unsigned char byte, int charset) {
  switch (charset) {
    case charset_east_europe:
      if (byte < 0x80) return byte;
      // The table holds 0 for a gap, which must not leak out as a NUL character.
      return cp1250_high[byte - 0x80] ? cp1250_high[byte - 0x80] : unassigned;
    case charset_greek:
      return cp1253(byte);
    case charset_symbol:
      switch (byte) {
        case 0xAA: return 0x2660;  // spade
        case 0xA9: return 0x2665;  // heart
        case 0xA8: return 0x2666;  // diamond
        case 0xA7: return 0x2663;  // club
        default: return cp1252(byte);
      }
    default:
      return cp1252(byte);
  }
}

std::u32string decode_text(std::string_view bytes, int charset) {
  std::u32string out;
  // One byte gives exactly one code point here, so the reserved size is final.
  out.reserve(bytes.size());
  for (char b : bytes) out += decode_byte(static_cast<unsigned char>(b), charset);
  return out;
}

std::string decode_to_utf8(std::string_view bytes, int charset) {
  std::string out;
  // Only a lower bound: a byte from 0x80 up grows to two or three bytes of UTF-8.
  out.reserve(bytes.size());
  for (char b : bytes) append_utf8(out, decode_byte(static_cast<unsigned char>(b), charset));
  return out;
}

std::string utf8_of(char32_t character) {
  std::string out;
  append_utf8(out, character);
  return out;
}

int encode_char(char32_t character, int charset) {
  if (character < 0x80) return static_cast<int>(character);
  if (charset == charset_east_europe || charset == charset_greek || charset == charset_symbol) {
    // Searches by decoding each upper byte, so encoding cannot drift from the decode tables. The
    // lowest matching byte wins.
    for (int b = 0x80; b < 0x100; ++b)
      if (decode_byte(static_cast<unsigned char>(b), charset) == character) return b;
    // The symbol set goes on to the Windows-1252 lookup, the same fallback decode_byte uses for
    // bytes that are not suits.
    if (charset != charset_symbol) return -1;
  }
  return text_detail::cp1252_byte_of(character);
}

// Strict on purpose of telling UTF-8 from code-page text: one malformed sequence rejects the whole
// text. Plain ASCII and empty text also give false, as they need no conversion.
bool is_multibyte_utf8(std::string_view bytes) {
  bool multibyte = false;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t c = 0, least = 0;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms. `least`
    // is the smallest code point that needs this many bytes.
    if (b >= 0xC2 && b <= 0xDF) { extra = 1; c = b & 0x1F; least = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { extra = 2; c = b & 0x0F; least = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { extra = 3; c = b & 0x07; least = 0x10000; }
    else return false;
    if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values beyond Unicode and surrogates. E0 80 80 has the right bit
    // pattern but decodes to 0, below its least of 0x800, so it fails here.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    multibyte = true;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return multibyte;
}

namespace {

// The bytes of a UTF-8 sequence that the end of the text cut short: a lead
// byte followed by fewer continuation bytes than it announces. 0 when the
// text ends on a whole character.
std::size_t cut_sequence_length(std::string_view bytes) {
  const std::size_t n = bytes.size();
  // Looks back at most three bytes, the longest a cut sequence can be. A text ending in E2 82
  // finds the lead byte at back = 2, which needs 3, so 2 is returned; with the third byte present
  // the result is 0.
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const unsigned char b = static_cast<unsigned char>(bytes[n - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return needed > back ? back : 0;
  }
  return 0;
}

}  // namespace

std::size_t convert_utf8_in_place(char* text, std::size_t length, int charset) {
  // A text cut inside a character (a script that stopped at its size limit or
  // at a zero byte) is converted without the cut-short sequence.
  const std::size_t whole = length - cut_sequence_length(std::string_view(text, length));
  const std::string_view bytes(text, whole);
  // Returns the full old length, not `whole`: text that is not converted keeps its last bytes,
  // which may be ordinary code-page letters that only look like a lead byte.
  if (!is_multibyte_utf8(bytes)) return length;
  const std::string converted = encode_utf8(bytes, charset);
  // Fits because each UTF-8 sequence becomes one byte. At least one sequence was longer than a
  // byte, so the terminator also lands inside the old text.
  std::memcpy(text, converted.data(), converted.size());
  text[converted.size()] = 0;
  return converted.size();
}

// Lenient, unlike is_multibyte_utf8: it does not validate, so callers that need to know whether
// the input is UTF-8 must ask first. C3 A9 gives (3 << 6) | 0x29 = 0xE9, which is encoded as one
// byte.
std::string encode_utf8(std::string_view utf8, int charset) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t c = b;
    int extra = 0;
    if (b >= 0xF0) { c = b & 0x07; extra = 3; }
    else if (b >= 0xE0) { c = b & 0x0F; extra = 2; }
    else if (b >= 0xC0) { c = b & 0x1F; extra = 1; }
    ++i;
    // Also stops at the end of the text, so a sequence cut short is encoded from the bits read so
    // far rather than reading past the view.
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    int byte = encode_char(c, charset);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace platform
