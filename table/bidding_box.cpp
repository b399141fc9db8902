// The auction cells and the bidding box: three rows of rounded buttons (Pass
// with Dbl or Rdbl; the levels from the lowest possible one to 7; after a
// level, the strains that make a legal bid), the hover, press and release of
// its buttons, and the drawing of one auction cell.
#include "table/bidding_box.h"

#include <algorithm>
#include <string>

#include "deals/deal_model.h"
#include "lessons/book_file.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "script/match_record.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/table_input.h"
#include "table/table_painter.h"

// The painter and the pointer handlers share the rectangles and the choice held here.
// draw_bidding_box lays the buttons out from the current auction, and button_at tests a point
// against that last layout, so a button can be hit only after it has been painted. A press records
// a button id, moves update the hover, and a release over the same button writes the chosen level
// and call; the repaint that follows a chosen level brings up its strains. draw_call and the two
// cell-word functions stand apart from this state and serve the auction cells.
int bidding_box_shown = 0;
int entry_mode = 0;
// Level and call are read as a pair: -1 and -1 is no choice, level 0 with a call is Pass, Dbl or
// Rdbl, and level 1 to 7 with call -1 is a level still waiting for its strain. With a strain the
// bid is complete, so level 3 and call 4 mean 3 clubs.
int bid_chosen_level = -1;
int bid_chosen_call = -1;
// Hover and pressed hold button ids, 0 for none. An id is a base plus an offset: bid_button_level
// + 3 is the level 3 button, bid_button_strain + 4 the clubs button.
int bid_hover_id = 0;
int bid_pressed_id = 0;
platform::Rect pass_button_rect;
platform::Rect double_button_rect{0, 0, 0, -1};
platform::Rect bid_level_rects[8];
platform::Rect bid_strain_rects[5];
platform::Rect strain_row_rect;
int bid_button_width = 0;
int bid_row_height = 0;

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour suit_red = rgb(255, 0, 0);
constexpr Colour pass_green = rgb(64, 255, 64);
constexpr Colour double_red = rgb(255, 64, 64);
constexpr Colour redouble_blue = rgb(48, 48, 207);
// The bottom lies above the top in both of these, so no y falls inside and button_at cannot hit a
// button that is not shown.
constexpr Rect no_level_rect{0, -1, 0, -2};
constexpr Rect no_double_rect{0, 0, 0, -1};

bool red_suit(int suit) { return suit == suit_hearts || suit == suit_diamonds; }

// The box's own words: Pass by language, Dbl and Rdbl in every language.
const char* box_pass_word() {
  switch (language_id) {
    case 1:
    case 2:
    case 10: return "Pas";
    case 5: return "Passe";
    default: return "Pass";
  }
}

const char* box_notrump_word() {
  switch (language_id) {
    case 1: return "ut";
    case 2:
    case 5: return "SA";
    default: return "NT";
  }
}

void measure(Canvas& dc) {
  dc.select_font(bold_table_font);
  // The width comes from "NT" in every language, even where the button shows another word, so the
  // level and strain columns do not move with the language.
  bid_button_width = dc.text_extent("NT").width + 1;
  // Multiplying before dividing keeps the extra fifth in whole numbers: a font size of 20 gives
  // 24, while 12 / 10 taken first would give 1.
  bid_row_height = font_sizes[0] * 12 / 10;
}

// The double button names the one of double and redouble that is legal.
int double_button_call() { return can_double() ? call_double : can_redouble() ? call_redouble : 0; }

bool chosen(int id) {
  if (id == bid_button_pass) return bid_chosen_level == 0 && bid_chosen_call == call_pass;
  // The stored call is compared with the one legal now, so a stored double stops showing as chosen
  // once the button stands for a redouble or for nothing.
  if (id == bid_button_double) return bid_chosen_level == 0 && bid_chosen_call >= 0 && bid_chosen_call == double_button_call();
  if (id > bid_button_level && id <= bid_button_level + 7) return bid_chosen_level == id - bid_button_level;
  // The level must be above 0 because calls and strains share small numbers: call 1 at level 0 is
  // a word such as Pass, but at level 1 it is a suit.
  if (id >= bid_button_strain && id <= bid_button_strain + 4)
    return bid_chosen_level > 0 && bid_chosen_call == id - bid_button_strain;
  return false;
}

void button(Canvas& dc, const Rect& r, int id, Colour plain, const std::string& text, const platform::Font& font,
            Colour text_colour) {
  const bool hovered = bid_hover_id == id;
  const bool pressed = bid_pressed_id == id;
  Colour fill = plain;
  // The chosen fill also serves a button held down under the pointer, which previews the result of
  // letting go. A button that is only hovered, or pressed with the pointer elsewhere, turns grey.
  if (chosen(id) || (hovered && pressed)) fill = no_lines_flag == 1 ? white : auction_brush.colour;
  else if (hovered || pressed) fill = light_grey;
  dc.select_pen(platform::Pen{platform::PenStyle::solid, 2, black});
  dc.select_brush(platform::Brush{false, fill});
  dc.round_rect(r, 10, 10);
  // Only the text shifts for the pressed look; the outline and the rectangle used for hit tests
  // stay where they are.
  Rect t = r;
  if (hovered && pressed) {
    t.left += 2;
    t.right += 2;
    t.top += 1;
    t.bottom += 1;
  }
  dc.select_font(font);
  dc.set_text_colour(text_colour);
  dc.draw_text(text, t, platform::text_center | platform::text_bottom | platform::text_single_line);
}

// The strains offered at the chosen level, clubs first.
bool strain_offered(int strain) {
  return bid_chosen_level >= 1 && bid_is_legal(current_auction_state(), bid_chosen_level, strain);
}

int lowest_level() { return lowest_level_offered(current_auction_state()); }

// Neighbouring buttons share a one-pixel border, so the test order decides who gets it: Pass
// before the double button, the upper row before the lower, and the smaller number within a row.
int button_at(int x, int y) {
  if (pass_button_rect.contains(x, y)) return bid_button_pass;
  if (double_button_rect.contains(x, y)) return bid_button_double;
  for (int level = 1; level <= 7; ++level)
    if (bid_level_rects[level].contains(x, y)) return bid_button_level + level;
  for (int strain = 0; strain <= 4; ++strain)
    if (bid_strain_rects[strain].contains(x, y)) return bid_button_strain + strain;
  return 0;
}

void redraw() {
  repaint_play_window(0);
  if (play_window) platform::update_window(play_window);
}

}  // namespace

const char* call_cell_word(int call) {
  static const char* const words[11][3] = {
      {"Pass", "Dbl", "Rdbl"},       // any other language
      {"Pas", "Dbl", "Rdbl"},        // 1 Danish
      {"Pas", "Dbl", "Rdb"},         // 2 Dutch
      {"Pass", "Dbl", "Rdbl"},       // 3 English
      {"Passe", "X", "XX"},          // 4 French
      {"Passe", "Ktr.", "Rktr."},    // 5 German
      {"Passo", "X", "XX"},          // 6 Italian
      {"Paso", "Dbl", "Rdbl"},       // 7 Spanish
      {"Pass", "X", "XX"},           // 8 Norwegian
      {"Pass", "D", "RD"},           // 9 Swedish
      {"Pas", "Ktr.", "Rktr."},      // 10 Polish
  };
  if (call < 1 || call > 3) return "";
  // Row 0 serves every language id outside 1 to 10, and a new language needs its row at the index
  // of its id. Language 6 with call 3 reads row 6, entry 2: "XX".
  const int row = language_id >= 1 && language_id <= 10 ? language_id : 0;
  return words[row][call - 1];
}

// These words differ from the box's own in some languages: for language 10 a cell says "BA" while
// the button says "NT".
const char* notrump_cell_word() {
  switch (language_id) {
    case 1: return "ut";
    case 2:
    case 4:
    case 5:
    case 6: return "SA";
    case 7: return "ST";
    case 10: return "BA";
    default: return "NT";
  }
}

void end_entry_for_new_file() {
  // The match editor keeps its entry mode across a change of file.
  if (match_editor != 1) entry_mode = 0;
}

void start_bidding_box() {
  // Past row 20 the box is not opened, and the earlier choice and flags stay untouched.
  if (auction_row > 20) return;
  bid_chosen_level = -1;
  bid_chosen_call = -1;
  answer_choice_last = -1;
  bid_hover_id = 0;
  bidding_box_shown = 1;
  Canvas& dc = offscreen_canvas();
  // Measuring here gives the button width and row height their values before the first paint. A
  // one-pixel canvas is enough when there is no offscreen one, since only font sizes are read.
  if (dc.valid()) {
    measure(dc);
  } else {
    Canvas scratch = Canvas::create(1, 1);
    if (scratch.valid()) measure(scratch);
  }
  if (play_window) refresh_hover();
}

void draw_bidding_box(Canvas& dc, const Rect& area, int in_panel) {
  measure(dc);
  const int W = bid_button_width;
  const int H = bid_row_height;
  const int L0 = lowest_level();
  int x0, y0;
  if (in_panel == 1) {
    y0 = area.top + (area.bottom - area.top - 3 * H) / 2;
    // The level row has 8 - L0 buttons, five when L0 is 3, and is centred on area.right as the
    // width, which supposes an area starting at x 0.
    x0 = (area.right - (8 - L0) * W) / 2;
  } else {
    x0 = area.right * 2 / 3;
    int b;
    if (big_deal == 1) {
      b = area.bottom - 5;
    } else {
      b = bottom_strip_y + 1;
      // Seven buttons that overlap by one pixel span 7 * W - 6, so a full level row ends exactly
      // at area.right. With right 800 and W 30, x0 is 596, the seventh button starts at 596 + 6 *
      // 29 = 770 and ends at 800.
      x0 = area.right + 6 - 7 * W;
    }
    y0 = b - 3 * H;
  }

  // Row 1: Pass, then Dbl or Rdbl when one of them is legal.
  dc.select_font(bold_table_font);
  const char* pass = box_pass_word();
  const int pass_width = std::max(W, dc.text_extent(pass).width * 12 / 10);
  pass_button_rect = {x0, y0, x0 + pass_width, y0 + H};
  button(dc, pass_button_rect, bid_button_pass, pass_green, pass, bold_table_font, black);
  // Cleared before the test, or the rectangle of an earlier paint would still take clicks when
  // neither call is legal.
  double_button_rect = no_double_rect;
  const int second = double_button_call();
  if (second != 0) {
    const char* word = second == call_double ? "Dbl" : "Rdbl";
    dc.select_font(bold_table_font);
    const int width = std::max(W, dc.text_extent(word).width * 12 / 10);
    const int left = pass_button_rect.right - 1;
    double_button_rect = {left, y0, left + width, y0 + H};
    button(dc, double_button_rect, bid_button_double, second == call_double ? double_red : redouble_blue, word,
           bold_table_font, black);
  }

  // Row 2: the levels from L0 to 7.
  const int y1 = y0 + H - 1;
  int x = x0;
  for (int level = 1; level <= 7; ++level) {
    if (level < L0) {
      // Levels too low to bid take no room: with L0 at 3, button 3 stands at x0 and button 4 at x0
      // + W - 1.
      bid_level_rects[level] = no_level_rect;
      continue;
    }
    bid_level_rects[level] = {x, y1, x + W, y1 + H};
    button(dc, bid_level_rects[level], bid_button_level + level, names_brush.colour, std::string(1, char('0' + level)),
           bold_table_font, black);
    x += W - 1;
  }

  // Row 3: after a level, the strains that outrank the last bid, clubs first.
  const int y2 = y0 + 2 * H - 2;
  // This covers the full row of five strains, however many are offered.
  strain_row_rect = {x0, y2, x0 + 4 * (W - 1) + W, y2 + H};
  // All five are emptied first, so a strain that was offered for another level leaves no rectangle
  // behind.
  for (auto& r : bid_strain_rects) r = {};
  if (bid_chosen_level >= L0 && bid_chosen_level <= 7) {
    x = x0;
    // Counting down from 4 gives clubs, diamonds, hearts, spades and then notrump; x advances only
    // for an offered strain, so the row has no gaps.
    for (int strain = 4; strain >= 0; --strain) {
      if (!strain_offered(strain)) continue;
      bid_strain_rects[strain] = {x, y2, x + W, y2 + H};
      if (strain == strain_notrump)
        button(dc, bid_strain_rects[strain], bid_button_strain + strain, names_brush.colour, box_notrump_word(),
               bold_table_font, black);
      else
        button(dc, bid_strain_rects[strain], bid_button_strain + strain, names_brush.colour,
               std::string(1, suit_glyph(strain)), box_suit_glyph_font, red_suit(strain) ? suit_red : black);
      x += W - 1;
    }
  }
}

// hover_pass 0 is a press and anything else a move. A press only marks the button, and the choice
// is made in bidding_box_release. The return is 1 only when the pointer moves, with some button
// held, over a Pass, double or level button that is already chosen.
int bidding_box_mouse(platform::WindowHandle, int x, int y, int hover_pass) {
  if (answer_state == 1) return 0;
  const int old_hover = bid_hover_id;
  const int old_pressed = bid_pressed_id;
  const bool held = hover_pass != 0 && bid_pressed_id != 0;
  // A press drops the old pressed id before track runs, so that the new button can take both the
  // hover and the press.
  if (hover_pass == 0) bid_pressed_id = 0;
  bid_hover_id = 0;
  const int id = button_at(x, y);
  const int L0 = lowest_level();
  auto track = [&](int button_id) {
    // While one button is held no other lights up; sliding back onto the held one restores its
    // hover.
    if (bid_pressed_id == 0 || bid_pressed_id == button_id) bid_hover_id = button_id;
    if (hover_pass == 0) bid_pressed_id = button_id;
  };
  int result = 0;
  if (id == bid_button_pass) {
    if (held && chosen(bid_button_pass)) result = 1;
    else track(id);
  } else if (id == bid_button_double) {
    if (held && chosen(bid_button_double)) result = 1;
    else track(id);
  } else if (id > bid_button_level && id <= bid_button_level + 7 && id - bid_button_level >= L0) {
    if (held && bid_chosen_level == id - bid_button_level) {
      // Passing over the chosen level with a button held drops its strain, so the bid is
      // incomplete again.
      bid_chosen_call = -1;
      result = 1;
    } else {
      track(id);
    }
  } else if (id >= bid_button_strain && bid_chosen_level >= 1 && strain_offered(id - bid_button_strain) &&
             !chosen(id)) {
    track(id);
  }
  // The capture is given up when the pointer leaves the last hovered button, but kept while a
  // button is held so that the release can still be followed.
  if (hover_pass != 0 && bid_hover_id == 0 && bid_pressed_id == 0 && old_hover != 0) platform::release_capture();
  if (result == 1 || old_hover != bid_hover_id || old_pressed != bid_pressed_id) redraw();
  return result;
}

int bidding_box_release(int x, int y) {
  if (bid_pressed_id != 0) platform::release_capture();
  const int old_level = bid_chosen_level;
  const int old_call = bid_chosen_call;
  const int id = bid_pressed_id;
  // Letting go anywhere but on the pressed button cancels the press and keeps the earlier choice.
  if (id != 0 && button_at(x, y) == id) {
    if (id == bid_button_pass) {
      bid_chosen_level = 0;
      bid_chosen_call = call_pass;
    } else if (id == bid_button_double) {
      bid_chosen_level = 0;
      bid_chosen_call = can_double() ? call_double : call_redouble;
    } else if (id >= bid_button_strain) {
      bid_chosen_call = id - bid_button_strain;
    } else if (id > bid_button_level) {
      bid_chosen_level = id - bid_button_level;
      // A level always starts without a strain, even when the same level is chosen again: 3 with
      // call 2 becomes 3 with call -1, which counts as a change.
      bid_chosen_call = -1;
    }
  }
  // Both ids are cleared before the repaint so that no button is drawn as held.
  bid_pressed_id = 0;
  bid_hover_id = 0;
  repaint_table(0);
  // Choosing Pass twice ends here with 0, and the message text stays.
  if (bid_chosen_level == old_level && bid_chosen_call == old_call) return 0;
  message_text[0] = 0;
  return 1;
}

void draw_call(Canvas& dc, const Rect& cell, int level, int call, int style) {
  Rect r = cell;
  r.top -= 2;
  const bool italian = language_id == 6;
  const bool big_auction = current_trick == 1 && trick_position == 1 && pictures_of_cards == 1 &&
                           card_motion_busy == 0 && program_mode != 1 && r.bottom <= bottom_strip_y;
  const bool bold = style == 2 || big_auction;
  const platform::Font& font = bold ? bold_table_font : italian ? list_font_italian : list_font;
  const Colour colour = book_open == 1 && colour_index >= 0 ? drawing_colour(script_colour(colour_index)) : black;
  std::string suffix;
  // Only style 0 carries the doubling of the contract: 2 adds "x" and 4 adds "xx".
  if (style == 0) suffix = doubling == 4 ? "xx" : doubling == 2 ? "x" : "";

  const bool suit_bid = level >= 1 && level <= 7 && call >= 1 && call <= 4;
  dc.select_font(font);
  dc.set_text_colour(colour);
  if (!suit_bid) {
    std::string word;
    if (level == 0 && call >= 1 && call <= 3) word = call_cell_word(call);
    else if (level >= 1 && level <= 7 && (call == strain_notrump || call == strain_notrump_stored))
      word = std::to_string(level) + notrump_cell_word();
    else if (call == 6) word = "?";
    // Leaving here also keeps a doubling suffix from being drawn alone.
    if (word.empty()) return;
    word += suffix;
    Rect t = r;
    dc.draw_text(word, t, platform::text_center | platform::text_vcenter | platform::text_single_line);
    return;
  }
  const platform::Font& glyph_font = bold ? box_suit_glyph_font : cell_suit_glyph_font;
  const std::string digit(1, static_cast<char>('0' + level));
  const std::string glyph(1, suit_glyph(call));
  const int digit_width = dc.text_extent(digit).width;
  const int suffix_width = suffix.empty() ? 0 : dc.text_extent(suffix).width;
  dc.select_font(glyph_font);
  const int glyph_width = dc.text_extent(glyph).width;
  // The digit, symbol and suffix are centred as one group, each measured in its own font. Widths
  // of 10, 12 and 8 in a cell 60 wide start 15 from its left, with the symbol at 25 and the suffix
  // at 37.
  int x = r.left + (r.right - r.left - digit_width - glyph_width - suffix_width) / 2;
  const unsigned format = platform::text_left | platform::text_vcenter | platform::text_single_line;

  dc.select_font(font);
  dc.set_text_colour(colour);
  Rect d{x, r.top, x + digit_width, r.bottom};
  dc.draw_text(digit, d, format);
  x += digit_width;

  // The symbol stands on the level digit's base line.
  const platform::TextMetrics digit_metrics = dc.text_metrics();
  const int base_line = r.top + (r.height() - digit_metrics.height) / 2 + digit_metrics.ascent;
  dc.select_font(glyph_font);
  const platform::TextMetrics glyph_metrics = dc.text_metrics();
  // The symbol keeps its suit's red or black even when a script colour is set for the digit and
  // suffix.
  dc.set_text_colour(red_suit(call) ? suit_red : black);
  const int glyph_top = base_line - glyph_metrics.ascent;
  Rect g{x, glyph_top, x + glyph_width, glyph_top + glyph_metrics.height};
  dc.draw_text(glyph, g, platform::text_left | platform::text_top | platform::text_single_line | platform::text_no_clip);
  x += glyph_width;

  if (!suffix.empty()) {
    dc.select_font(font);
    dc.set_text_colour(colour);
    Rect s{x, r.top, x + suffix_width, r.bottom};
    dc.draw_text(suffix, s, format);
  }
}
