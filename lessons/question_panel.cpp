// The question panel: by the question's kind its cards or hands, the prompt,
// the answer buttons or the bidding box, the Tell me button and, once
// answered, the feedback line. Every paint records the rectangles of what it
// drew (answer buttons, cards, hands, Tell me) for the answer routines; what
// it does not draw is left empty.
//
// Panel texts carry two kinds of mark-up: "@S", "@H", "@D", "@C" (either
// case) draw a suit symbol, raised by a third of the line unit; '&' makes the
// next character the hot letter, drawn underlined.
#include "lessons/question_panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/answer_entry.h"
#include "lessons/answer_judging.h"
#include "lessons/answer_texts.h"
#include "lessons/point_counting.h"
#include "lessons/questions.h"
#include "platform/canvas.h"
#include "script/letters.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

// These globals describe the latest paint. Each paint clears them before drawing, and an index
// here is the same number that choice_hover, choice_press and chosen_answer hold, so labels,
// rectangles and hot letters must stay in one order.
platform::Rect choice_rects[8];
platform::Rect panel_card_rects[13];
// Starts out hidden, so a hit test before the first paint finds no button.
platform::Rect tell_me_rect{0, 0, 0, -1};
int answer_choice_last = -1;
char choice_hot_letters[8];

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour suit_red = rgb(255, 0, 0);
constexpr Colour light_grey = rgb(192, 192, 192);
constexpr Rect hidden_rect{0, 0, 0, -1};

// ------------------------------------------------------------- marked-up text

struct Piece {
  // 0 for a suit symbol, whose glyph is looked up from suit when it is measured or drawn.
  char byte;
  int suit;  // 1..4 a suit symbol, else 0
  bool hot;  // drawn underlined
};

// Cuts the text into single drawable characters. A mark without a valid partner stays literal: '@'
// before a letter that names no suit, or '&' as the last character. "&Yes" gives a hot 'Y', then
// plain 'e' and 's'.
std::vector<Piece> pieces_of(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '@' && i + 1 < text.size() && suit_of_letter(text[i + 1]) != 0) {
      pieces.push_back({0, suit_of_letter(text[i + 1]), false});
      // Steps over the mark's second character; the loop's own increment steps over the first.
      ++i;
    } else if (c == '&' && i + 1 < text.size()) {
      // "&&" is the way to write a plain ampersand, so that piece is not hot.
      pieces.push_back({text[i + 1], 0, text[i + 1] != '&'});
      ++i;
    } else {
      pieces.push_back({c, 0, false});
    }
  }
  return pieces;
}

// The upper-cased letter after the first '&', 0 when none.
char hot_letter_of(std::string_view text) {
  // Comparing i + 1 with the size keeps an empty text from wrapping the unsigned arithmetic, and a
  // trailing '&' yields no hot letter.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '&') {
      // A doubled '&' is skipped as a pair, in step with pieces_of, so "A && &B" gives 'B'.
      if (text[i + 1] == '&') {
        ++i;
        continue;
      }
      // toupper is undefined for negative values, hence the step through unsigned char for
      // accented letters.
      return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
  return 0;
}

// Measures and draws marked-up text on one canvas, which must outlive it. Measuring and drawing
// share pieces_of and piece_width, so a measured width is exactly how far draw advances; change
// them together or centring and wrapping drift.
class PanelText {
 public:
  explicit PanelText(Canvas& dc) : dc_(dc) {}

  // The marks themselves take no room. Measuring changes the canvas font: after a closing suit
  // symbol the symbol font stays selected.
  int width(std::string_view text) {
    int w = 0;
    for (const Piece& p : pieces_of(text)) w += piece_width(p);
    return w;
  }
  int height() {
    // Selected afresh because an earlier width call may have left the symbol font in place, which
    // would give the wrong line height.
    dc_.select_font(text_font);
    return dc_.text_metrics().height;
  }

  // One line with its top at y.
  void draw(std::string_view text, int x, int y) {
    // Keeps the button fill or card face visible behind the letters.
    dc_.set_background_mode(platform::BackgroundMode::transparent);
    for (const Piece& p : pieces_of(text)) {
      const int w = piece_width(p);
      if (p.suit != 0) {
        dc_.select_font(symbol_font);
        // Suits run 1 spades, 2 hearts, 3 diamonds, 4 clubs, so the two middle ones are red.
        dc_.set_text_colour(p.suit == 2 || p.suit == 3 ? suit_red : black);
        const char glyph = suit_glyph(p.suit);
        dc_.text_out(x, y - line_unit / 3, std::string_view(&glyph, 1));
      } else {
        dc_.select_font(text_font);
        dc_.set_text_colour(black);
        dc_.text_out(x, y, std::string_view(&p.byte, 1));
        if (p.hot) {
          // The top plus the ascent is the baseline; the underline lies one pixel below it.
          const int under = y + dc_.text_metrics().ascent + 1;
          dc_.select_pen(platform::solid_pen(1, black));
          dc_.move_to(x, under);
          dc_.line_to(x + w, under);
        }
      }
      x += w;
    }
    // A text ending in a suit symbol would otherwise leave the symbol font selected for the
    // caller.
    dc_.select_font(text_font);
  }

  // One line centred horizontally in [left, right) and vertically in [top, bottom).
  void draw_centred_line(std::string_view text, const Rect& area) {
    // An area from 100 to 200 and a text 60 wide give 100 + (100 - 60) / 2 = 120. A text wider
    // than the area sticks out on both sides, as nothing is clipped here.
    const int x = area.left + (area.right - area.left - width(text)) / 2;
    const int y = area.top + (area.bottom - area.top - height()) / 2;
    draw(text, x, y);
  }

  // Word-wrapped lines, each centred in [left, right), from top down to bottom.
  void draw_wrapped_centred(std::string_view text, const Rect& area) {
    const int h = height();
    int y = area.top;
    for (const std::string& line : wrap(text, area.right - area.left)) {
      // The first line is drawn even when it is taller than the area; later lines that would cross
      // the bottom are dropped.
      if (y + h > area.bottom && y > area.top) break;
      draw(line, area.left + (area.right - area.left - width(line)) / 2, y);
      y += h;
    }
  }

  // Word-wrapped and centred like draw_wrapped_centred, but moved up (not
  // above `highest_top`) so that its last line ends by area.bottom.
  void draw_wrapped_centred_ending_by(std::string_view text, const Rect& area, int highest_top) {
    const int lines = static_cast<int>(wrap(text, area.right - area.left).size());
    // With top 100, bottom 150 and three lines of 20, the text starts at 90. If highest_top is 95
    // it starts there instead, and the third line, which would end at 155, is dropped by
    // draw_wrapped_centred.
    const int top = std::max(highest_top, std::min(area.top, area.bottom - lines * height()));
    draw_wrapped_centred(text, Rect{area.left, top, area.right, area.bottom});
  }

 private:
  // Characters are measured one by one, just as draw places them, and the font each needs is
  // selected on the way.
  int piece_width(const Piece& p) {
    if (p.suit != 0) {
      dc_.select_font(symbol_font);
      const char glyph = suit_glyph(p.suit);
      return dc_.text_extent(std::string_view(&glyph, 1)).width;
    }
    dc_.select_font(text_font);
    return dc_.text_extent(std::string_view(&p.byte, 1)).width;
  }

  // Fills lines greedily by drawn width. Runs of spaces collapse to one, a word wider than the
  // limit gets a line of its own uncut, blank lines between breaks are kept, and an empty text
  // gives no lines.
  std::vector<std::string> wrap(std::string_view text, int limit) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\r' || text[i] == '\n') {
        lines.push_back(line);
        line.clear();
        // A carriage return with its line feed counts as one break; either one alone counts too.
        i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\r' && text[end] != '\n') ++end;
      // Empty when the text or a new line begins with a space; the space is then skipped below, so
      // the loop still moves on.
      const std::string word(text.substr(i, end - i));
      const std::string joined = line.empty() ? word : line + " " + word;
      // The check for an empty line lets an overlong word through instead of pushing a blank line
      // before it.
      if (!line.empty() && width(joined) > limit) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      i = end;
      while (i < text.size() && text[i] == ' ') ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

  Canvas& dc_;
};

// ----------------------------------------------------------------- the panel

struct Layout {
  int left, right, bottom;  // the page
  // P is the band's height, and the painters place their rows at fractions of it. With top 400 and
  // P 200, a row starting at 3 * P / 4 + 3 begins at 553.
  int top, P, band_bottom;  // the band
};

// An index outside the slots falls back to slot 0, so the question tables are not read out of
// bounds.
int slot() { return current_question >= 0 && current_question < question_slots ? current_question : 0; }
// Any other flag value shows the question without answer buttons or Tell me; a point question then
// shows its counts at once.
bool to_be_asked() { return question_flags[slot()] == 1; }
const char* answer() { return question_answers[slot()]; }

}  // namespace

// The position of a label is the answer number: draw_answer_buttons compares it with the right
// button, so reordering a list here changes which answer counts as right.
std::vector<std::string> choice_labels(int kind) {
  std::vector<std::string> labels;
  if (kind == kind_player) {
    for (int seat = 1; seat <= 4; ++seat) labels.emplace_back(seat_names[seat]);
  } else if (kind == kind_yes_no) {
    labels.emplace_back(yes_no_label(language_id, 0));
    labels.emplace_back(yes_no_label(language_id, 1));
  } else if (kind == kind_suit) {
    // Button 0 is clubs and button 3 spades, the reverse of the suit numbers, where 1 is spades.
    for (const char* mark : {"@C", "@D", "@H", "@S"}) labels.emplace_back(mark);
  } else if (kind == kind_points) {
    // Five consecutive numbers with the right one at position point_offset: an answer of 12 and an
    // offset of 2 give 10 to 14, with 12 on button 2.
    for (int i = 0; i < 5; ++i) labels.push_back(std::to_string(point_answer + i - point_offset));
  } else {
    const char* choices = question_choices[slot()];
    if (choices[0] == 0) return labels;
    // The first character is not part of a label: "|Pass|Bid" gives "Pass" and "Bid".
    std::string_view rest(choices + 1);
    // Eight is the size of choice_rects and choice_hot_letters, which are filled by label index.
    while (labels.size() < 8) {
      const std::size_t bar = rest.find('|');
      // Without another bar, find returns npos, the minimum becomes 49, and substr stops at the
      // end of the text.
      labels.emplace_back(rest.substr(0, std::min<std::size_t>(bar, 49)));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
  }
  return labels;
}

namespace {

int right_button(int kind) {
  // choice_labels puts the right number at this position, so no comparison with the answer text is
  // needed.
  if (kind == kind_points) return point_offset;
  return right_choice_button(kind, answer());
}

void outline_pen(Canvas& dc) { dc.select_pen(platform::solid_pen(2, black)); }

// The fill of a clickable item by the pointer state.
Colour item_fill(bool hovered, bool pressed, bool chosen_or_right, bool answered) {
  // The highlight wins over grey. A button pressed with the pointer since moved off it falls
  // through to light grey, which shows that it is not currently being hit.
  if ((hovered && pressed) || chosen_or_right) return auction_brush.colour;
  if (answered || pressed || hovered) return light_grey;
  return names_brush.colour;
}

// A row of answer buttons centred in [span_left, span_right) between top and bottom.
void draw_answer_buttons(Canvas& dc, PanelText& text, const Layout& L, int kind, int span_left, int span_right,
                         int top, int bottom) {
  const std::vector<std::string> labels = choice_labels(kind);
  const int count = static_cast<int>(labels.size());
  // Set before the early return, so a question without buttons leaves none to hit.
  answer_choice_last = -1;
  if (!to_be_asked() || count == 0) return;
  std::vector<int> widths;
  int widest = 0;
  for (const std::string& label : labels) {
    widths.push_back(text.width(label));
    widest = std::max(widest, widths.back());
  }
  const int common = widest + 10;
  // Equal widths are dropped when they would not fit the page. Four labels, the widest 90, need 4
  // * (100 + 5) = 420; on a page 400 wide, 390 is less, so each button takes its own width with
  // wider gaps. The test uses the page width, not the span.
  const bool own_widths = L.right - 10 < count * (common + 5);
  int total = 0;
  for (int i = 0; i < count; ++i) total += (own_widths ? widths[i] + 10 : common) + (i > 0 ? (own_widths ? 15 : 5) : 0);
  // A row too wide for its span starts at 5 instead of running off the left edge.
  int x = std::max(5, span_left + (span_right - span_left - total) / 2);
  const int right = right_button(kind);
  for (int i = 0; i < count; ++i) {
    const int w = own_widths ? widths[i] + 10 : common;
    const Rect r{x, top, x + w, bottom};
    choice_rects[i] = r;
    choice_hot_letters[i] = hot_letter_of(labels[i]);
    const bool hovered = choice_hover == i;
    const bool pressed = choice_press == i;
    // Once answered, the right button is highlighted along with the chosen one, so a wrong choice
    // shows both.
    const bool marked = chosen_answer == i || (answer_state == 1 && i == right);
    outline_pen(dc);
    dc.select_brush(platform::solid_brush(item_fill(hovered, pressed, marked, answer_state == 1)));
    dc.round_rect(r, 5, 5);
    text.draw_centred_line(labels[i], r);
    x += w + (own_widths ? 15 : 5);
  }
  answer_choice_last = count - 1;
}

void draw_tell_me(Canvas& dc, PanelText& text, int span, int top, int bottom) {
  // Hidden first, so the early return below leaves no stale button to press.
  tell_me_rect = hidden_rect;
  if (!to_be_asked() || answer_state == 1) return;
  const char* label = tell_me_label(language_id);
  const int w = text.width(label) + 6;
  // The button is centred between 0 and span, so callers pass the right edge of the column it
  // belongs to.
  const int x = (span - w) / 2;
  const Rect r{x, top, x + w, bottom};
  outline_pen(dc);
  const bool hovered = tell_me_hover == 1;
  const bool pressed = tell_me_press == 1;
  dc.select_brush(platform::solid_brush(item_fill(hovered, pressed, false, false)));
  dc.round_rect(r, 5, 5);
  text.draw_centred_line(label, r);
  tell_me_rect = r;
}

int hand_card_count(int hand) {
  int n = 0;
  // A zero code is an empty place in the hand, not a card.
  for (int code : question_cards[slot()][hand])
    if (code != 0) ++n;
  return n;
}

// Width of the strip that shows of a covered card. Multiplying first keeps the precision: a card
// 70 wide gives 1260 / 100 = 12.
int overlap_step() { return card_width * 18 / 100; }

// The cards a point question shows: its own first hand, else the counted
// seat's cards on the table (played cards included), highest suits first.
std::vector<int> point_hand_cards() {
  std::vector<int> cards;
  if (own_hand_flags[slot()][0] == 1) {
    for (int code : question_cards[slot()][0])
      if (code != 0) cards.push_back(code);
    return cards;
  }
  // A count_seat outside 1 to 4 is read as seat 1.
  const int seat = count_seat >= 1 && count_seat <= 4 ? count_seat : 1;
  // A negative owner is a card that seat has already played; it still belongs to the counted hand.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 14; rank >= 2; --rank)
      if (card_owner[suit][rank] == seat || card_owner[suit][rank] == -seat) cards.push_back(suit * 20 + rank);
  return cards;
}

void draw_card_code(Canvas& dc, int code, int variant, int x, int y) {
  // A code is suit * 20 + rank, so the ace of hearts is 2 * 20 + 14 = 54 and splits back into 2
  // and 14.
  draw_card_face(dc, code / 20, code % 20, variant, x, y, card_height, 1);
}

// Feedback of a call or card question: one line of suit symbols from the
// area's left + 20, or word-wrapped and centred.
void draw_marked_feedback(PanelText& text, const Layout& L, int left, int right, int wrapped_top) {
  if (answer_state == 0 || message_text[0] == 0) return;
  if (feedback_suit_marks == 1) {
    const int y = L.top + (L.P - text.height()) / 2;
    text.draw(message_text, left + 20, y);
  } else {
    text.draw_wrapped_centred(message_text, Rect{left, wrapped_top, right, L.band_bottom});
  }
}

// ------------------------------------------------------------------- by kind

void paint_hand_question(Canvas& dc, PanelText& text, const Layout& L) {
  int hands[2];
  int shown = 0;
  // Collects the hands to show. From here on l is the place on screen, from 1, while hand is the
  // index into the question's cards; hover, press and chosen answer go by l - 1.
  for (int h = 0; h < 2; ++h)
    if (own_hand_flags[slot()][h] == 1) hands[shown++] = h;
  const int step = overlap_step();
  // The answer's first character names the place shown, 1 or 2; 0 matches no hand.
  const int right_hand = answer()[0] == '2' ? 2 : answer()[0] == '1' ? 1 : 0;
  for (int l = 1; l <= shown; ++l) {
    const int hand = hands[l - 1];
    const int n = hand_card_count(hand);
    // Thirteen cards 70 wide with a step of 12 take 70 + 144, plus a margin of 5 on each side, 224
    // in all. The max keeps an empty hand from shrinking the box.
    const int w = card_width + step * std::max(0, n - 1) + 10;
    int left = L.left + 5;
    if (shown == 1) left = L.left + (L.right - L.left - w) / 2;
    else if (l == 2) left = L.right - 5 - w;
    dc.select_pen(platform::solid_pen(1, black));
    dc.select_brush(platform::solid_brush(deal_brush.colour));
    dc.round_rect(Rect{left, L.top, left + w, L.band_bottom + 1}, 5, 5);
    const int card_top = L.top - 1 + (L.band_bottom - L.top + 2 - card_height) / 2;
    const bool pressed_hovered = choice_press == l - 1 && choice_hover == l - 1;
    int variant = deck_normal;
    if ((answer_state == 1 && l == right_hand) || chosen_answer + 1 == l || pressed_hovered)
      variant = deck_highlighted;
    else if (answer_state == 1 || choice_hover == l - 1 || choice_press == l - 1)
      variant = deck_dimmed;
    int x = left + 5;
    int drawn = 0;
    for (int code : question_cards[slot()][hand]) {
      if (code == 0) continue;
      draw_card_code(dc, code, variant, x, card_top);
      ++drawn;
      // Not advanced after the last card, so x is still that card's left edge when the hand's
      // rectangle is recorded below.
      if (drawn < n) x += step;
    }
    panel_card_rects[l - 1] = Rect{left + 5, card_top, x + card_width, card_top + card_height};
  }
  // The targets here are whole hands, so the last index is 0 or 1, or -1 when no hand is shown.
  answer_choice_last = shown - 1;
  const Rect prompt_area{L.left, L.top, L.right, L.top + L.P / 4};
  text.draw_centred_line(question_prompts[slot()], prompt_area);
  if (answer_state != 0)
    text.draw_centred_line(message_text, Rect{L.left, L.top + L.P / 2, L.right, L.top + 3 * L.P / 4});
  draw_tell_me(dc, text, L.right, L.top + 3 * L.P / 4 + 3, L.band_bottom - 3);
}

void paint_point_table(Canvas& dc, PanelText& text, const Layout& L, int x0, int& table_right) {
  const int kind = point_kinds[slot()];
  const int method = distribution_methods[slot()];
  struct Column {
    const char* heading;
    const int* values;
  };
  std::vector<Column> columns;
  if (kind == count_distribution) {
    columns.push_back({distribution_heading(language_id, method), suit_distribution_points});
  } else {
    columns.push_back({high_card_heading(language_id), suit_hcp});
    if (kind == count_total) columns.push_back({distribution_heading(language_id, method), suit_distribution_points});
  }
  // Six rows: the heading, the four suits and the total.
  const int row_height = (L.band_bottom - L.top) / 6;
  const int suit_left = x0;
  int x = suit_left + 20;
  std::vector<int> lefts;
  std::vector<int> widths;
  for (const Column& c : columns) {
    lefts.push_back(x);
    widths.push_back(text.width(c.heading) + 10);
    x += widths.back();
  }
  // Tells the caller where the table ends, so the feedback can start to its right.
  table_right = x;
  for (int row = 0; row < 6; ++row) {
    const int top = L.top + row * row_height;
    const Rect suit_cell{suit_left, top, suit_left + 20, top + row_height};
    if (row >= 1 && row <= 4) {
      // Builds a mark such as "@S"; the leading space in the string lines row 1 up with spades.
      const char mark[3] = {'@', " SHDC"[row], 0};
      text.draw_centred_line(mark, suit_cell);
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Rect cell{lefts[c], top, lefts[c] + widths[c], top + row_height};
      if (row == 0) {
        text.draw_centred_line(columns[c].heading, cell);
      } else {
        // Rows 1 to 4 are the suit numbers themselves; the last row reads index 0, which holds the
        // total.
        const int value = columns[c].values[row == 5 ? 0 : row];
        text.draw_centred_line(std::to_string(value), cell);
      }
    }
    if (row == 5) {
      dc.select_pen(platform::solid_pen(1, black));
      dc.move_to(suit_left, top);
      dc.line_to(table_right, top);
    }
  }
}

void paint_point_question(Canvas& dc, PanelText& text, const Layout& L) {
  // Runs before the table is painted, as paint_point_table reads the totals it fills.
  count_points_by_suit();
  const std::vector<int> cards = point_hand_cards();
  const int n = static_cast<int>(cards.size());
  // Each card's visible strip is wide enough for its honour's figure with a
  // gap on either side, so that adjacent figures read apart.
  const int step = std::max(overlap_step(), text.width("4") + 6);
  const int w = card_width + step * std::max(0, n - 1) + 10;
  const int box_left = L.left + (L.right - L.left - w) / 2;
  const int box_right = box_left + w;
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(light_grey));
  dc.round_rect(Rect{box_left, L.top, box_right, L.band_bottom + 1}, 5, 5);
  // The whole hand stands inside the band, clear of its bottom edge.
  const int card_top = std::max(L.top + 2, L.band_bottom - 2 - card_height);
  // The counts would give the answer away, so they wait until the question is answered, unless it
  // is not to be asked at all.
  const bool counts_shown = !to_be_asked() || answer_state == 1;
  const bool honours_marked = counts_shown && point_kinds[slot()] != count_distribution;
  int x = box_left + 5;
  // The bound of 13 matches panel_card_rects.
  for (int i = 0; i < n && i < 13; ++i) {
    const int rank = cards[i] % 20;
    const bool honour = rank >= 11;
    draw_card_code(dc, cards[i], honours_marked && honour ? deck_highlighted : deck_normal, x, card_top);
    // Only the strip left uncovered belongs to a card, so neighbouring rectangles do not overlap;
    // the last card keeps its full width.
    panel_card_rects[i] = Rect{x, card_top, x + (i + 1 < n ? step : card_width), card_top + card_height};
    if (honours_marked && honour) {
      // The figure stands in the card's strip below its index, on the face.
      const int middle = card_top + card_height / 2;
      // Ranks 11 to 14 become the figures 1 to 4, jack to ace.
      text.draw_centred_line(std::to_string(rank - 10), Rect{x, middle - 10, x + step, middle + 10});
    }
    if (i + 1 < n) x += step;
  }
  // Stands in for the table's edge when no table is painted, so the feedback still clears the
  // hand.
  int table_right = box_right;
  if (counts_shown) paint_point_table(dc, text, L, box_right + 5, table_right);
  // The prompt stands above the number buttons: a prompt of more lines than
  // fit there starts higher in the band instead of running under them.
  text.draw_wrapped_centred_ending_by(question_prompts[slot()], Rect{5, L.top + L.P / 4, box_left - 5, L.top + L.P / 2},
                                      L.top + 2);
  if (answer_state != 0)
    text.draw_wrapped_centred(message_text, Rect{std::max(L.right * 2 / 3, table_right + 5), L.top + L.P / 4,
                                                 L.right - 15, L.band_bottom});
  draw_answer_buttons(dc, text, L, kind_points, 0, box_left, L.top + L.P / 2 + 3, L.top + 3 * L.P / 4 - 3);
  draw_tell_me(dc, text, box_left, L.top + 3 * L.P / 4 + 3, L.band_bottom - 3);
}

void paint_call_question(Canvas& dc, PanelText& text, const Layout& L) {
  draw_bidding_box(dc, Rect{L.left, L.top, L.right, L.band_bottom}, 1);
  text.draw_wrapped_centred(question_prompts[slot()], Rect{5, L.top + L.P / 8, L.right / 3, L.band_bottom});
  draw_marked_feedback(text, L, L.right * 2 / 3, L.right, L.top + L.P / 8);
  // Centred in the left third under the prompt. With P 200 it runs from 123 to 170 below the
  // band's top.
  draw_tell_me(dc, text, L.right / 3, L.top + 6 * L.P / 10 + 3, L.top + 6 * L.P / 10 + L.P / 4);
}

void paint_card_question(Canvas& dc, PanelText& text, const Layout& L) {
  const int n = hand_card_count(0);
  int spacing = card_width + 5;
  int box_width = n * spacing + 5;
  // Cards lie side by side while they fit a third of the page and overlap otherwise. Thirteen
  // cards 70 wide need 975; overlapped with a step of 12, the box is 13 * 12 + 70 = 226 wide.
  if (n * spacing > L.right / 3) {
    spacing = overlap_step();
    box_width = n * spacing + card_width;
  }
  const int box_height = card_height + 6;
  const int box_left = L.left + (L.right - L.left - box_width) / 2;
  const int box_top = L.top + (L.band_bottom - L.top - box_height) / 2;
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(deal_brush.colour));
  dc.round_rect(Rect{box_left, box_top, box_left + box_width, box_top + box_height}, 5, 5);
  int answer_cards[6];
  // Looked up once answered and not before, so no card is highlighted as right early. Several
  // cards may be right, and each of them is marked.
  const int alternatives = answer_state == 1 ? card_answer_alternatives(answer(), answer_cards, rank_letters) : 0;
  int x = box_left + 5;
  // Counts the cards drawn, skipping empty places, so it matches the hover, press and answer
  // numbers.
  int i = 0;
  for (int code : question_cards[slot()][0]) {
    if (code == 0) continue;
    bool right_card = false;
    for (int a = 0; a < alternatives; ++a)
      if (answer_cards[a] == code) right_card = true;
    int variant = deck_normal;
    if (right_card || chosen_answer == i || (choice_press == i && choice_hover == i)) variant = deck_highlighted;
    else if (answer_state == 1 || choice_hover == i || choice_press == i) variant = deck_dimmed;
    draw_card_code(dc, code, variant, x, box_top + 3);
    // Side by side, a spacing of 75 is cut to the card's 70 so the gap is not clickable;
    // overlapped, just the strip of 12 counts.
    const int visible = i + 1 < n ? std::min(spacing, card_width) : card_width;
    panel_card_rects[i] = Rect{x, box_top + 3, x + visible, box_top + 3 + card_height};
    x += spacing;
    ++i;
  }
  // An empty hand gives -1, which means no choices.
  answer_choice_last = n - 1;
  text.draw_wrapped_centred(question_prompts[slot()],
                            Rect{5, L.top + L.P / 4, std::min(L.right / 3, box_left - 5), L.top + L.P});
  draw_marked_feedback(text, L, std::max(L.right * 2 / 3, box_left + box_width + 5), L.right - 5, L.top + L.P / 4);
  draw_tell_me(dc, text, L.right / 3, L.top + 3 * L.P / 4 + 3, L.band_bottom - 3);
}

void paint_choice_question(Canvas& dc, PanelText& text, const Layout& L, int kind) {
  // The band is split into quarters: prompt, buttons, feedback and Tell me, with 3 pixels kept
  // free around the buttons.
  text.draw_centred_line(question_prompts[slot()], Rect{L.left, L.top, L.right, L.top + L.P / 4});
  if (answer_state != 0)
    text.draw_centred_line(message_text, Rect{L.left, L.top + L.P / 2, L.right, L.top + 3 * L.P / 4});
  draw_answer_buttons(dc, text, L, kind, L.left, L.right, L.top + L.P / 4 + 3, L.top + L.P / 2 - 3);
  draw_tell_me(dc, text, L.right, L.top + 3 * L.P / 4 + 3, L.band_bottom - 3);
}

}  // namespace

PanelBand question_panel_band(int page_bottom) {
  PanelBand band{};
  if (big_text == 1) {
    // Large text moves the band up but keeps its height. With page_bottom 520, hf_index 20 and
    // bottom_strip_y 430, the top is 400, the height 90 and the bottom 490. The min keeps the top
    // above the strip.
    band.top = std::min(static_cast<int>(page_bottom / 26.0 * hf_index), bottom_strip_y - 1);
    band.height = page_bottom - bottom_strip_y;
    band.bottom = band.top + band.height;
  } else {
    band.top = bottom_strip_y;
    // One pixel short of the page: a page of 520 with the strip at 430 gives height 89 and bottom
    // 519.
    band.height = page_bottom - band.top - 1;
    band.bottom = band.top + band.height;
  }
  return band;
}

void paint_question_panel(Canvas& dc) { paint_question_panel(dc, question_panel_band(dc.height())); }

void paint_question_panel(Canvas& dc, const PanelBand& band) {
  // All hit data is cleared before the kind is checked, so closing a question and repainting
  // leaves nothing from the old one to click.
  answer_choice_last = -1;
  tell_me_rect = hidden_rect;
  for (Rect& r : choice_rects) r = Rect{};
  for (Rect& r : panel_card_rects) r = Rect{};
  std::memset(choice_hot_letters, 0, sizeof choice_hot_letters);
  const int kind = current_kind();
  if (kind < 0) return;

  const Layout L{0, dc.width(), dc.height(), band.top, band.height, band.bottom};
  dc.select_font(text_font);
  // Values outside 1 to 4 leave the band's background as it is. The fill must come before the
  // painters, or it would cover them.
  if (cq_value >= 1 && cq_value <= 4) {
    dc.select_brush(platform::solid_brush(drawing_colour(script_colour(cq_value))));
    dc.rectangle(Rect{L.left, L.top, L.right, L.band_bottom});
  }
  PanelText text(dc);
  switch (kind) {
    case kind_hand: paint_hand_question(dc, text, L); break;
    case kind_points: paint_point_question(dc, text, L); break;
    case kind_call: paint_call_question(dc, text, L); break;
    case kind_card: paint_card_question(dc, text, L); break;
    // Draws nothing, and the rectangles stay cleared.
    case kind_card_entry: break;
    // Seats, yes and no, suits and free choices share one painter; choice_labels tells them apart
    // by kind.
    default: paint_choice_question(dc, text, L, kind); break;
  }
}
