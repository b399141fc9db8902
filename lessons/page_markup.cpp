// Reader of the page mark-up: the byte rules of the page text, turned into a
// stream of words and escape items for the painter.
//
// The order of the items is the order in which the painter acts: an escape
// that "acts at once" comes out when it is read (for # and ~X while the word
// goes on collecting, so the word is drawn at the new place); a font escape
// met inside a word first hands out the word collected so far and is then
// read again; a picture escape comes out before the letters collected before
// it. Escapes that empty the word drop the letters collected so far.
#include "lessons/page_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/text_encoding.h"

namespace {

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Bytes that end a run of plain word bytes: the text's end, word ends and the
// escapes.
struct PlainBytes {
  bool plain[256];
  constexpr PlainBytes() : plain() {
    for (int c = 1; c < 256; ++c) plain[c] = true;
    for (const char* c = "\r `}{@#~^"; *c; ++c) plain[static_cast<unsigned char>(*c)] = false;
  }
};
constexpr PlainBytes plain_bytes;

}  // namespace

MarkupReader::MarkupReader(const char* text, int length, int position)
    : text_(text), length_(length < 0 ? 0 : length), position_(position < 0 ? 0 : position) {}

MarkupReader::MarkupReader(const MarkupReader& other)
    : text_(other.text_), length_(other.length_), position_(other.position_) {
  *this = other;
}

MarkupReader& MarkupReader::operator=(const MarkupReader& other) {
  if (this == &other) return *this;
  text_ = other.text_;
  length_ = other.length_;
  position_ = other.position_;
  in_box_ = other.in_box_;
  double_byte_ = other.double_byte_;
  finished_ = other.finished_;
  word_length_ = other.word_length_;
  word_start_ = other.word_start_;
  std::memcpy(word_, other.word_, static_cast<std::size_t>(word_length_));
  has_queued_word_ = other.has_queued_word_;
  if (has_queued_word_) queued_word_ = other.queued_word_;
  return *this;
}

void MarkupReader::append(char c, int offset) {
  if (word_length_ == 0) word_start_ = offset;
  word_[word_length_++] = c;
}

MarkupItem MarkupReader::take_word() {
  MarkupItem item;
  item.kind = MarkupKind::word;
  item.start = word_start_;
  item.end = position_;
  std::memcpy(item.text, word_, static_cast<std::size_t>(word_length_));
  item.text[word_length_] = 0;
  item.length = word_length_;
  word_length_ = 0;
  word_start_ = -1;
  return item;
}

int MarkupReader::scan_to(int t, unsigned char stop) const {
  while (!at_end(t) && byte(t) != 0 && byte(t) != stop) {
    if (double_byte_ && platform::is_shift_jis_lead(byte(t)) && !at_end(t + 1) && byte(t + 1) != 0) ++t;
    ++t;
  }
  return t;
}

MarkupItem MarkupReader::escape(MarkupKind kind, int value, int start, int end) {
  MarkupItem item;
  item.kind = kind;
  item.value = value;
  item.start = start;
  item.end = end;
  return item;
}

MarkupItem MarkupReader::next() {
  if (has_queued_word_) {
    has_queued_word_ = false;
    return queued_word_;
  }
  for (;;) {
    // The end of the text: a zero byte, or the end of the filled part.
    if (finished_ || at_end(position_) || byte(position_) == 0) {
      if (!finished_ && word_length_ > 0) {
        finished_ = true;
        return take_word();
      }
      finished_ = true;
      word_length_ = 0;
      return escape(MarkupKind::end_of_text, 0, position_, position_);
    }
    // A run without word end is cut into words of at most 499 bytes.
    if (word_length_ >= markup_word_size - 1) return take_word();

    const int here = position_;
    const unsigned char c = byte(here);

    if (double_byte_ && platform::is_shift_jis_lead(c) && !at_end(here + 1) && byte(here + 1) != 0) {
      if (word_length_ >= markup_word_size - 2) return take_word();  // the pair goes whole into the next word
      append(static_cast<char>(c), here);
      append(static_cast<char>(byte(here + 1)), here + 1);
      position_ = here + 2;
      continue;
    }

    if (c == '\r') {
      position_ = here + 1;
      if (!at_end(position_) && byte(position_) != 0) ++position_;  // the LF of the pair
      MarkupItem item = take_word();
      item.start = item.length > 0 ? item.start : here;
      item.line_break = true;
      return item;
    }
    if (c == ' ') {
      append(' ', here);
      position_ = here + 1;
      return take_word();
    }
    if (c == '`') {
      position_ = here + 1;
      if (word_length_ > 0) return take_word();
      continue;
    }
    if (c == '}') {
      position_ = here + 1;
      MarkupItem item = take_word();
      if (item.length == 0) item.start = here;
      item.box_close = true;
      return item;
    }
    if (c == '{' && word_length_ == 0 && !in_box_) {
      position_ = here + 1;
      return escape(MarkupKind::box_open, 0, here, here + 1);
    }

    // Escapes take the byte after them as their parameter; a parameter that
    // would lie past the filled text ends the text instead.
    if (c == '@' || c == '#' || c == '~' || c == '^') {
      if (at_end(here + 1)) {
        position_ = here + 1;
        finished_ = true;
        if (word_length_ > 0) return take_word();
        return escape(MarkupKind::end_of_text, 0, here, here);
      }
    }
    const unsigned char p = (c == '@' || c == '#' || c == '~' || c == '^') ? byte(here + 1) : 0;

    if (c == '@') {
      position_ = here + 2;
      switch (std::toupper(p)) {
        case 'S': append(page_spade, here); continue;
        case 'H': append(page_heart, here); continue;
        case 'D': append(page_diamond, here); continue;
        case 'C': append(page_club, here); continue;
        default: break;
      }
      MarkupKind kind;
      switch (p) {
        case '0': kind = MarkupKind::left_margin_reset; break;
        case '1': kind = MarkupKind::right_margin_reset; break;
        case '2': kind = MarkupKind::left_margin_here; break;
        case '3': kind = MarkupKind::right_margin_here; break;
        case '4': kind = MarkupKind::clear_below; break;
        case '-': kind = MarkupKind::double_rule; break;
        default:
          // The '@' stays and the byte after it is dropped.
          append('@', here);
          continue;
      }
      word_length_ = 0;  // letters before these escapes are lost
      return escape(kind, 0, here, here + 2);
    }

    if (c == '#') {
      position_ = here + 2;
      if (p == '#') {
        append('#', here);
        continue;
      }
      return escape(MarkupKind::vertical_move, p, here, here + 2);
    }

    if (c == '~') {
      if (p >= 'A' && p <= 'Z') {
        position_ = here + 2;
        return escape(MarkupKind::row_jump, p - 'A', here, here + 2);
      }
      append('~', here);
      position_ = (p == '~') ? here + 2 : here + 1;
      continue;
    }

    if (c == '^') {
      // Escapes that hand out the word collected so far and are read again.
      const bool cuts_word = p == '*' || p <= 5;
      if (cuts_word && word_length_ > 0) {
        position_ = here;
        return take_word();
      }
      if (p == '-') {
        position_ = here + 2;
        word_length_ = 0;
        return escape(MarkupKind::centring_toggle, 0, here, here + 2);
      }
      if (p == '*') {
        if (at_end(here + 2) || byte(here + 2) == 0) {
          position_ = here + 2;
          finished_ = true;
          return escape(MarkupKind::end_of_text, 0, here, here + 2);
        }
        const int letter = std::toupper(byte(here + 2));
        const int style = (letter == 'U' || letter == 'I' || letter == 'B' || letter == 'H' ||
                           letter == 'G' || letter == 'F')
                              ? letter
                              : 'N';
        MarkupItem item = escape(MarkupKind::font_style, style, here, here + 3);
        if (style == 'G' || style == 'F') {
          // The target up to the comma is not shown; without a comma the rest
          // of the text is swallowed.
          const int t = scan_to(here + 3, ',');
          item.arg_start = here + 3;
          item.arg_length = t - (here + 3);
          if (at_end(t) || byte(t) == 0) {
            finished_ = true;
            item.end = t;
          } else {
            item.end = t + 1;
          }
        }
        position_ = item.end;
        return item;
      }
      if (is_digit(p) || p == '$') {
        MarkupItem item;
        if (p == '$') {
          int n = 0;
          int t = here + 2;
          for (int digits = 0; digits < 9 && !at_end(t) && is_digit(byte(t)); ++digits, ++t)
            n = n * 10 + (byte(t) - '0');
          item = escape(MarkupKind::toolbar_picture, n, here, t);
        } else {
          item = escape(MarkupKind::page_picture, p - '0', here, here + 2);
        }
        position_ = item.end;
        if (word_length_ > 0) {
          // The letters before the escape are drawn after the picture.
          queued_word_ = take_word();
          queued_word_.end = here;
          has_queued_word_ = true;
        }
        return item;
      }
      if (p <= 5) {
        position_ = here + 2;
        return escape(MarkupKind::script_font, p, here, here + 2);
      }
      // Everything below empties the word.
      word_length_ = 0;
      if (p <= 15) {
        position_ = here + 2;
        return escape(MarkupKind::text_colour, p, here, here + 2);
      }
      if (p <= 26) {
        position_ = here + 2;
        return escape(MarkupKind::highlight_colour, p, here, here + 2);
      }
      if (p == '@' || p == '!') {
        const int t = scan_to(here + 2, '@');
        MarkupItem item = escape(p == '@' ? MarkupKind::hand_diagram : MarkupKind::auction_diagram, 0,
                                 here, t);
        item.arg_start = here + 2;
        item.arg_length = t - (here + 2);
        if (!at_end(t) && byte(t) == '@') item.end = t + 1;
        position_ = item.end;
        return item;
      }
      position_ = here + 2;
      return escape(MarkupKind::column_jump, std::toupper(p) - 'A', here, here + 2);
    }

    append(static_cast<char>(c), here);
    position_ = here + 1;
    // The rest of a run of plain bytes in one go.
    while (position_ < length_ && word_length_ < markup_word_size - 1 && plain_bytes.plain[byte(position_)] &&
           !(double_byte_ && platform::is_shift_jis_lead(byte(position_))))
      word_[word_length_++] = text_[position_++];
  }
}

BannerFields parse_banner_settings(std::string_view text) {
  std::string fields[13];
  std::size_t at = 0;
  for (std::string& field : fields) {
    const std::size_t comma = text.find(',', at);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    field = std::string(text.substr(at, std::min<std::size_t>(99, end - at)));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  auto number = [&](int i) { return std::atoi(fields[i].c_str()); };
  BannerFields banner;
  banner.red = number(0);
  banner.green = number(1);
  banner.blue = number(2);
  banner.first = BannerFont{number(3), number(4), fields[5]};
  banner.second = BannerFont{number(6), number(7), fields[8]};
  banner.split = number(9);
  banner.left = number(10);
  banner.top = number(11);
  banner.second_top = number(12);
  return banner;
}
