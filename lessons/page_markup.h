// Reader of the page mark-up: cuts the page text into words and escape items
// in the order the painter must act on them. It knows nothing of fonts,
// measuring or drawing, so the format can be checked byte by byte.
// Invariant: the reader never looks at a byte at or beyond `length`; a
// parameter byte that would lie there ends the text instead.
#pragma once

#include <string>
#include <string_view>

constexpr int markup_word_size = 500;  // 499 bytes and a terminator

// Suit bytes inside page text.
constexpr char page_heart = 3;
constexpr char page_diamond = 4;
constexpr char page_club = 5;
constexpr char page_spade = 6;

enum class MarkupKind : unsigned char {
  word,               // text/length hold the word (suit bytes 3..6 included)
  end_of_text,
  left_margin_reset,  // @0
  right_margin_reset, // @1
  left_margin_here,   // @2
  right_margin_here,  // @3
  clear_below,        // @4
  double_rule,        // @-
  row_jump,           // ~A..~Z: value = row 0..25
  vertical_move,      // #c: value = c (the byte)
  box_open,           // { as the first byte of a word
  centring_toggle,    // ^-
  font_style,         // ^*x: value = upper-case letter U I B H G F, or 'N' for any other
  page_picture,       // ^0..^9: value = n
  toolbar_picture,    // ^$n: value = n
  script_font,        // ^ + byte 0..5: value = the byte
  text_colour,        // ^ + byte 6..15: value = the byte
  highlight_colour,   // ^ + byte 16..26: value = the byte
  hand_diagram,       // ^@ ... @: arg = the syntax between
  auction_diagram,    // ^! ... @
  column_jump,        // ^c: value = upper-case c - 'A'
};

struct MarkupItem {
  // Only the bytes up to the terminator of text are set: a page yields tens of
  // thousands of items per paint, so the word buffer is not cleared whole.
  MarkupItem() { text[0] = 0; }
  MarkupKind kind = MarkupKind::end_of_text;
  int value = 0;
  int start = 0;       // offset of the item's first byte (for a word: its first collected byte)
  int end = 0;         // offset just after the item's last byte
  int arg_start = 0;   // G/F target or diagram syntax
  int arg_length = 0;
  // Words only.
  char text[markup_word_size];
  int length = 0;
  bool line_break = false;  // ended by CR
  bool box_close = false;   // ended by }
};

class MarkupReader {
 public:
  MarkupReader(const char* text, int length, int position = 0);
  // Copies carry only the live part of the word buffers: the painter saves
  // and restores readers around every item of a centred line.
  MarkupReader(const MarkupReader& other);
  MarkupReader& operator=(const MarkupReader& other);

  // The next item. After end_of_text it keeps returning end_of_text.
  MarkupItem next();

  int position() const { return position_; }
  // While inside a box a '{' is an ordinary character.
  void set_in_box(bool in_box) { in_box_ = in_box; }
  // Shift-JIS text (Japanese): a lead byte and the byte after it are one
  // character, kept whole in its word, never read as a word end or an escape.
  void set_double_byte(bool on) { double_byte_ = on; }

 private:
  bool at_end(int offset) const { return offset >= length_; }
  unsigned char byte(int offset) const { return static_cast<unsigned char>(text_[offset]); }
  void append(char c, int offset);
  MarkupItem take_word();
  MarkupItem escape(MarkupKind kind, int value, int start, int end);
  // The offset of the first `stop` byte from t on (a double-byte character
  // is passed whole), or of the text's end.
  int scan_to(int t, unsigned char stop) const;

  const char* text_;
  int length_;
  int position_;
  bool in_box_ = false;
  bool double_byte_ = false;
  bool finished_ = false;
  // The word being collected.
  char word_[markup_word_size];
  int word_length_ = 0;
  int word_start_ = -1;
  // A word cut by a picture escape is returned after the picture.
  bool has_queued_word_ = false;
  MarkupItem queued_word_;
};

// The chapter-title banner settings of the P1 token: thirteen comma-separated
// fields, text colour (red, green, blue), first font (weight, height, face),
// second font (weight, height, face), split count, left, top, second top.
// A missing field reads as 0 or empty; a field keeps at most 99 bytes.
struct BannerFont {
  int weight = 0;
  int height = 0;
  std::string face;
};

struct BannerFields {
  int red = 0, green = 0, blue = 0;
  BannerFont first;
  BannerFont second;  // no face: the banner has no second font
  int split = 0, left = 0, top = 0, second_top = 0;
};

BannerFields parse_banner_settings(std::string_view text);
