// The title box in the table's top left corner: its lines (the match's room
// and board, the book title, the script's headings or the deal's level), the
// vulnerability bands and the dealer's square. It records title_box_rect.
#include "table/title_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/book_file.h"
#include "lessons/page_painter.h"
#include "script/match_record.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "shell/languages.h"
#include "shell/settings_files.h"
#include "table/painter_helpers.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;
using namespace painter;

Colour script_colour_of(int n) { return drawing_colour(script_colour(n)); }

std::string lower_after_letters(const std::string& words) {
  std::string out = words;
  for (size_t i = 1; i < out.size(); ++i)
    if (out[i - 1] != ' ' && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  return out;
}

}  // namespace

// The book title in two lines: of k words the first (k + 1) / 2, one fewer
// when k is above 2, go to the first line. A one-word title stays on one line.
int book_title_lines(std::string lines[3]) {
  std::string title = lower_after_letters(book_title);
  std::vector<std::string> words;
  size_t i = 0;
  while (i < title.size()) {
    while (i < title.size() && title[i] == ' ') ++i;
    size_t j = i;
    while (j < title.size() && title[j] != ' ') ++j;
    if (j > i) words.push_back(title.substr(i, j - i));
    i = j;
  }
  int k = static_cast<int>(words.size());
  if (k == 0) return 0;
  if (k == 1) {
    lines[0] = words[0];
    return 1;
  }
  int m = (k + 1) / 2 - (k > 2 ? 1 : 0);
  for (int w = 0; w < k; ++w) {
    std::string& line = lines[w < m ? 0 : 1];
    if (!line.empty()) line += ' ';
    line += words[w];
  }
  return 2;
}

namespace {

// The lines of the title box and the fill of its inner rectangle.
struct TitleLines {
  std::string lines[3];
  int count = 0;
  Colour fill = white;
};

// A team match: the board's real number in a pairs event, else the room and
// the board.
void team_match_lines(TitleLines& t) {
  char buffer[64];
  t.fill = light_grey;
  if (pairs_event == 1) {
    const int index = match_board_index(current_board);
    int real = (index >= 0 && board_numbers[index] > 0) ? board_numbers[index] : current_board;
    std::snprintf(buffer, sizeof buffer, "Board %i", real);
    t.lines[t.count++] = buffer;
  } else {
    t.lines[t.count++] = current_room == 1 ? "Closed room" : "Open room";
    std::snprintf(buffer, sizeof buffer, "Board %i", current_board);
    t.lines[t.count++] = buffer;
  }
}

void heading_title_lines(TitleLines& t) {
  int n = std::clamp(heading_count, 0, 3);
  for (int i = 0; i < n; ++i) t.lines[t.count++] = std::string(heading_lines[i], strnlen(heading_lines[i], 30));
}

const char* level_form() {
  switch (language_id) {
    case language_german: case language_dutch: case language_french: case language_danish: return "Niveau %i %c-%i";
    case language_italian: return "Livello %i %c-%i";
    case language_spanish: return "Nivel %i %c-%i";
    case language_norwegian: case language_swedish: return "Niv\xE5 %i %c-%i";
    default: return "Level %i %c-%i";
  }
}

// A declarer-play deal outside a book: the product name and the deal's
// level, series and number, in the level's colour.
void declarer_play_title_lines(TitleLines& t) {
  char buffer[64];
  const char series = series_letter ? series_letter : 'A';
  t.lines[t.count++] = "Norvane";
  if (skill_level == 0)
    std::snprintf(buffer, sizeof buffer, "%c-%i", series, deal_number);
  else
    std::snprintf(buffer, sizeof buffer, level_form(), skill_level, series, deal_number);
  t.lines[t.count++] = buffer;
  t.fill = select_level_colours(std::clamp(skill_level, 0, 5)).fill;
}

TitleLines choose_title_lines() {
  TitleLines t;
  t.fill = auction_brush.colour;
  if (movie_allowed != 0 || (program_mode == 1 && book_open != 1))
    declarer_play_title_lines(t);
  else if (match_header_seen == 1 || match_editor == 1)
    team_match_lines(t);
  else if (hand_layout_loaded == 1 && book_open == 1)
    t.count = book_title_lines(t.lines);
  else if (hand_layout_loaded == 1)
    t.fill = light_grey;
  else
    heading_title_lines(t);
  return t;
}

// The box at (1, 1): bands b wide round the lines, each b high, measured in
// the selected title font.
Rect title_box_outer(Canvas& dc, const TitleLines& t, int b) {
  int widest = 0;
  for (int i = 0; i < t.count; ++i) widest = std::max(widest, dc.text_extent(t.lines[i]).width);
  const int width = 2 * b + 7 + std::max(b, widest + 10);
  const int height = (std::max(t.count, 1) + 2) * b + 1;
  return {1, 1, 1 + width, 1 + height};
}

void draw_title_inner(Canvas& dc, const Rect& outer, int b, Colour fill) {
  Rect inner{outer.left + b, outer.top + b, outer.right - b + 1, outer.bottom - b + 1};
  if (no_lines_flag == 1 && pictures_of_cards == 1)
    dc.fill_rect(inner, white);
  else
    box(dc, inner, fill, 0);
}

// Vulnerability bands along the edges: top and bottom belong to the pair at
// screen positions 1 and 3.
void draw_vulnerability_bands(Canvas& dc, const Rect& outer, int b) {
  const int left = outer.left, top = outer.top, right = outer.right, bottom = outer.bottom;
  int bottom_seat = screen_to_seat(1);
  bool ns_top_bottom = bottom_seat == 1 || bottom_seat == 3;
  bool tb_vul = ns_top_bottom ? ns_vulnerable == 1 : ew_vulnerable == 1;
  bool lr_vul = ns_top_bottom ? ew_vulnerable == 1 : ns_vulnerable == 1;
  auto band = [&](platform::Point a, platform::Point b2, platform::Point c, platform::Point d, bool vul) {
    platform::Point pts[4] = {a, b2, c, d};
    dc.select_pen(platform::solid_pen(1, black));
    dc.select_brush(platform::solid_brush(vul ? red_brush_colour : white));
    dc.polygon(pts, 4);
  };
  band({left, top}, {right, top}, {right - b, top + b}, {left + b, top + b}, tb_vul);
  band({left, bottom}, {right, bottom}, {right - b, bottom - b}, {left + b, bottom - b}, tb_vul);
  band({left, top}, {left + b, top + b}, {left + b, bottom - b}, {left, bottom}, lr_vul);
  band({right, top}, {right - b, top + b}, {right - b, bottom - b}, {right, bottom}, lr_vul);
}

const char* dealer_letter() {
  if (language_id == language_dutch || language_id == language_danish || language_id == language_swedish) return "G";
  if (language_id == language_german) return "T";
  return "D";
}

// The dealer's square on the band of the dealer's screen position.
void draw_dealer_square(Canvas& dc, const Rect& outer, int b) {
  const int left = outer.left, top = outer.top, right = outer.right, bottom = outer.bottom;
  int cx = (left + right) / 2, cy = (top + bottom) / 2;
  Rect sq;
  switch (seat_to_screen(dealer)) {
    case 1: sq = {cx - b / 2, bottom - b, cx - b / 2 + b, bottom}; break;
    case 2: sq = {left, cy - b / 2, left + b, cy - b / 2 + b}; break;
    case 3: sq = {cx - b / 2, top, cx - b / 2 + b, top + b}; break;
    default: sq = {right - b, cy - b / 2, right, cy - b / 2 + b}; break;
  }
  Rect inset{sq.left + 3, sq.top + 3, sq.right - 3, sq.bottom - 3};
  box(dc, inset, black, 8);
  dc.set_text_colour(rgb(255, 255, 64));
  centred_text(dc, inset, dealer_letter());
}

// A book whose script made its own title fonts writes the lines in its colour.
void draw_title_lines(Canvas& dc, const Rect& outer, int b, const TitleLines& t) {
  const bool script_titles = book_open == 1 && title_fonts_made() == 1 && colour_index != -1;
  dc.set_text_colour(script_titles ? script_colour_of(colour_index) : black);
  for (int i = 0; i < t.count; ++i) {
    Rect line{outer.left + b, outer.top + b + i * b, outer.right - b, outer.top + b + (i + 1) * b};
    centred_text(dc, line, t.lines[i]);
  }
}

}  // namespace

void draw_title_box(Canvas& dc) {
  const TitleLines t = choose_title_lines();
  const int b = large_layout == 1 ? 27 : card_height - 71;
  dc.select_font(title_font);
  const Rect outer = title_box_outer(dc, t, b);
  title_box_rect = outer;
  dc.select_pen(platform::solid_pen(2, black));
  dc.select_brush(platform::solid_brush(white));
  dc.rectangle(outer);
  // The inner rectangle first: the bands drawn after it keep their inner edges.
  if (!(t.count == 0 && no_vulnerability == 1)) draw_title_inner(dc, outer, b, t.fill);
  if (no_vulnerability != 1) draw_vulnerability_bands(dc, outer, b);
  if (valid_seat(dealer)) draw_dealer_square(dc, outer, b);
  draw_title_lines(dc, outer, b, t);
}
