// Single-byte text of the program and its content files, decoded by character
// set where it is drawn or measured: 0 (and anything unknown) Windows-1252,
// 238 Windows-1250, 161 Windows-1253, 2 (symbol) maps the suit bytes 0xAA,
// 0xA9, 0xA8, 0xA7 to U+2660, U+2665, U+2666, U+2663 and the rest as 1252.
// 128 (Shift-JIS) holds double-byte characters; it is decoded where Qt draws
// (qstring_of), and decode_byte reads its bytes as 1252.
//
// Built-in texts are written in readable UTF-8 and turned into Windows-1252
// bytes at compile time:   const char* s = "Français"_cp1252;
// A character that Windows-1252 cannot hold is a compile error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Character sets of fonts and text.
constexpr int charset_ansi = 0;
constexpr int charset_default = 1;
constexpr int charset_symbol = 2;
constexpr int charset_shiftjis = 128;
constexpr int charset_greek = 161;
constexpr int charset_arabic = 178;
constexpr int charset_east_europe = 238;


// The Unicode character of one byte; U+FFFD for an unassigned byte.
char32_t decode_byte(unsigned char byte, int charset);
std::u32string decode_text(std::string_view bytes, int charset);
std::string decode_to_utf8(std::string_view bytes, int charset);
// The byte of a character in a charset, or -1 when it has none (typed input).
int encode_char(char32_t character, int charset);
// UTF-8 to bytes of a charset at run time; '?' for what it cannot hold.
std::string encode_utf8(std::string_view utf8, int charset);
std::string utf8_of(char32_t character);
// Whether the bytes are valid UTF-8 holding at least one multi-byte sequence
// (a file written by today's tools rather than in a single-byte code page).
bool is_multibyte_utf8(std::string_view bytes);
// Text that is_multibyte_utf8 accepts becomes the charset's bytes in place
// ('?' for a character it cannot hold) and is terminated; other text stays as
// it is. A sequence cut short by the end of the text is dropped first.
// Returns the new length (never more than the old).
std::size_t convert_utf8_in_place(char* text, std::size_t length, int charset);
// A Shift-JIS lead byte: it and the byte after it are one character.
constexpr bool is_shift_jis_lead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
// The bytes of the character at `at`: 2 for a Shift-JIS lead byte with a byte
// after it, else 1.
inline std::size_t character_length(std::string_view bytes, std::size_t at, int charset) {
  return charset == charset_shiftjis && at + 1 < bytes.size() && is_shift_jis_lead(static_cast<unsigned char>(bytes[at]))
             ? 2
             : 1;
}
// The single-byte charset of the content texts in language n: Windows-1250
// for Polish (10), else Windows-1252.
inline int content_charset(int language) { return language == 10 ? charset_east_europe : charset_ansi; }

namespace text_detail {

// Windows-1252 bytes 0x80..0x9F; 0 marks an unassigned byte. 0xA0..0xFF are Latin-1.
inline constexpr char32_t cp1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr int cp1252_byte_of(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (cp1252_high[i] == c) return 0x80 + i;
  return -1;
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
struct SingleByteText {
  char bytes[N]{};
  std::size_t length = 0;
  constexpr const char* c_str() const { return bytes; }
  constexpr operator const char*() const { return bytes; }
  constexpr std::string_view view() const { return {bytes, length}; }
  constexpr std::size_t size() const { return length; }
};

template <std::size_t N>
constexpr SingleByteText<N> to_cp1252(const Utf8Literal<N>& s) {
  SingleByteText<N> out{};
  std::size_t i = 0;
  while (i + 1 < N && s.text[i] != 0) {
    unsigned char b = static_cast<unsigned char>(s.text[i]);
    char32_t c = 0;
    int extra = 0;
    if (b < 0x80) { c = b; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else throw "invalid UTF-8 in a built-in text";
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i + 1 >= N) throw "invalid UTF-8 in a built-in text";
      c = (c << 6) | (static_cast<unsigned char>(s.text[i]) & 0x3F);
    }
    int byte = cp1252_byte_of(c);
    if (byte < 0) throw "character not in Windows-1252 in a built-in text";
    out.bytes[out.length++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto cp1252_storage = to_cp1252(S);

}  // namespace text_detail

inline namespace text_literals {
// "Français"_cp1252: Windows-1252 bytes with static storage, NUL-terminated.
template <text_detail::Utf8Literal S>
constexpr const auto& operator""_cp1252() {
  return text_detail::cp1252_storage<S>;
}
}  // namespace text_literals

}  // namespace platform

// Logic code uses the literal without naming the namespace.
using platform::text_literals::operator""_cp1252;
