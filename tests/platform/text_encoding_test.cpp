// Code-page tables, the symbol suit bytes and the compile-time literal.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/text_encoding.h"

using namespace platform;

namespace {

// Checks the code-page conversions in both directions: the compile-time literal here, then single
// bytes decoded by character set, then whole strings encoded and decoded again. The expected
// literal is split after \xE7 because a hex escape would otherwise swallow the following a.
static_assert("Français"_cp1252.view() == std::string_view("Fran\xE7" "ais"));
// Ø takes two bytes in UTF-8 but one in code page 1252, so the three letters give three bytes, not
// four.
static_assert("Øst"_cp1252.size() == 3);
static_assert("€"_cp1252.view()[0] == '\x80');

TEST(TextEncoding, BytesDecodeByCharacterSet) {
  struct Case {
    unsigned char byte;
    int charset;
    char32_t expected;
  };
  const Case cases[] = {
      {0x41, charset_ansi, U'A'},           {0xE7, charset_ansi, U'ç'},
      {0x80, charset_ansi, U'€'},           {0x9C, charset_ansi, U'œ'},
      {0x81, charset_ansi, 0xFFFD},         {0xB3, charset_east_europe, U'ł'},
      {0xB9, charset_east_europe, U'ą'},    {0x9C, charset_east_europe, U'ś'},
      {0x8F, charset_east_europe, U'Ź'},    {0xAF, charset_east_europe, U'Ż'},
      {0xF1, charset_east_europe, U'ń'},    {0xE1, charset_greek, U'α'},
      {0xD3, charset_greek, U'Σ'},          {0xAA, charset_symbol, U'♠'},
      {0xA9, charset_symbol, U'♥'},         {0xA8, charset_symbol, U'♦'},
      {0xA7, charset_symbol, U'♣'},         {0xAA, charset_ansi, U'ª'},
      {0xE7, 77, U'ç'},  // unknown sets read as 1252
  };
  for (const Case& c : cases)
    EXPECT_EQ(decode_byte(c.byte, c.charset), c.expected) << int(c.byte) << " in " << c.charset;
}

TEST(TextEncoding, PolishRoundTrip) {
  const std::string utf8 = "Zażółć gęślą jaźń";
  const std::string bytes = encode_utf8(utf8, charset_east_europe);
  // One byte per character: 6 + 5 + 4 letters and two spaces, though the UTF-8 text has 26 bytes.
  EXPECT_EQ(bytes.size(), 17u);
  EXPECT_EQ(decode_to_utf8(bytes, charset_east_europe), utf8);
  // The string encoder puts a question mark for a character outside the set, while encode_char
  // reports it as -1.
  EXPECT_EQ(encode_utf8("ł", charset_ansi), "?");
  EXPECT_EQ(encode_char(U'ä', charset_ansi), 0xE4);
  EXPECT_EQ(encode_char(U'ł', charset_ansi), -1);
}

}  // namespace
