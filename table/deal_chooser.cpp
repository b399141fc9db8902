// The selection-screen set-up and the dormant deal chooser (see deal_chooser.h).
// Only the deal-chooser command (1097) would select the chooser, and nothing
// sends it; the common set-up runs every time the contents are shown.
#include "table/deal_chooser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/deal_lookup.h"
#include "deals/deal_tools.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "shell/command_ids.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "shell/settings_files.h"
#include "table/contents.h"
#include "table/table_input.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/toolbar.h"

// Sets up the selection screen and runs the deal chooser's own controls: level and sort buttons,
// result marks, bubbles and the user-ID box. Painting records the button rectangles,
// chooser_button_at turns a point into a button number from them, and chooser_click changes the
// level or the sort and repaints. Marks and bubbles follow the geometry that the contents painter
// records for the list. The box lives from enter_deal_chooser to close_user_id_box, which
// start_deal_number calls before it opens the deal.
int deal_index = 0;
// 0 sorts by title, 1 by hand type and 2 by result, which is the sort button's number minus 11.
int deal_sort = 0;
platform::WindowHandle user_id_box = nullptr;
// Indexed by entry, as chapter_titles is. Bytes other than 1, 2 and 3 get no mark and count as
// unplayed.
unsigned char deal_results[500];
// Compared with the button numbers of chooser_button_at: 1 to 5 for the levels, 11 to 14 for the
// four buttons below them.
int chooser_hover = 0;
int chooser_press = 0;

namespace {

using platform::Rect;
using platform::rgb;

// Language numbers without a case, such as 3 and 10, get the English title.
const char* chooser_title() {
  switch (language_id) {
    case 1: return "Norvane 2000 - Indholdsfortegnelse";
    case 2: return "Norvane 2000 - Inhoudsopgave";
    case 4: return "Norvane 2000 - Table des matières"_cp1252;
    case 5: return "Norvane 2000 - Inhalt";
    case 6: return "Norvane 2000 - Indice";
    case 7: return "Norvane 2000 - Índice"_cp1252;
    case 8: return "Norvane 2000 - Innhold";
    case 9: return "Norvane 2000 - Innehållsförteckning"_cp1252;
    default: return "Norvane 2000 - Table of Contents";
  }
}

std::string level_text(int level) {
  // Each translation must keep exactly one %i, because snprintf is given a single int to match it.
  const char* form = "Level %i";
  switch (language_id) {
    case 1: case 2: case 4: case 5: form = "Niveau %i"; break;
    case 6: form = "Livello %i"; break;
    case 7: form = "Nivel %i"; break;
    case 8: case 9: form = "Nivå %i"_cp1252; break;
    default: break;
  }
  char text[32];
  std::snprintf(text, sizeof text, form, level);
  return text;
}

const char* user_id_label() {
  switch (language_id) {
    case 1: return "Bruger ID";
    case 2: return "PIN-code";
    case 4: return "ID usager";
    case 5: return "Benutzer";
    case 7: return "Id. usuario";
    case 8: return "Bruker-ID";
    case 9: return "Användar ID"_cp1252;
    default: return "User ID";
  }
}

// Moves the user-ID box and its label down by the same amount in the large layout, so the two stay
// aligned.
int large_offset() { return large_layout == 1 ? 152 : 0; }

// Filled by the chooser's paint and indexed by the level itself, 1 to 5, whereas sort_rects counts
// from 0 for buttons 11 to 14.
Rect level_rects[6];
Rect sort_rects[4];

std::string level_bubble(int level) {
  const char* form = "Click to display level %i deals";
  switch (language_id) {
    case 1: form = "Klik for at vise spil på niveau %i"_cp1252; break;
    case 2: form = "Klik om de spellen van niveau %i te tonen"; break;
    case 4: form = "Cliquez pour afficher les donnes de niveau %i"; break;
    case 5: form = "Klicken Sie, um die Spiele der Stufe %i anzuzeigen"; break;
    case 6: form = "Fai clic per visualizzare le smazzate di livello %i"; break;
    case 7: form = "Haga clic para mostrar las manos del nivel %i"; break;
    case 8: form = "Klikk for å vise spill på nivå %i"_cp1252; break;
    case 9: form = "Klicka för att visa given på nivå %i"_cp1252; break;
    default: break;
  }
  char text[96];
  std::snprintf(text, sizeof text, form, level);
  return text;
}

std::string deal_bubble(const char* deal) {
  const char* form = "Click to play deal %s";
  switch (language_id) {
    case 1: form = "Klik for at spille spil %s"; break;
    case 2: form = "Klik om spel %s te spelen"; break;
    case 4: form = "Cliquez pour jouer la donne %s"; break;
    case 5: form = "Klicken Sie, um das Spiel %s zu spielen"; break;
    case 6: form = "Fai clic per giocare la smazzata %s"; break;
    case 7: form = "Haga clic para jugar la mano %s"; break;
    case 8: form = "Klikk for å spille spill %s"_cp1252; break;
    case 9: form = "Klicka för att spela giv %s"; break;
    default: break;
  }
  char text[120];
  // The title is an argument and not part of the form, so a percent sign in it prints as it
  // stands. Text beyond 119 bytes is cut.
  std::snprintf(text, sizeof text, form, deal);
  return text;
}

void draw_bubble(platform::Canvas& dc, const std::string& text, int x, int bottom, int right_limit) {
  platform::Size size = dc.text_extent(text);
  // Slides the bubble left so that it ends at right_limit at the latest: text 200 wide with x 500
  // and a limit of 640 starts at min(500, 430) = 430. The width is measured with the font selected
  // in dc, which also draws the text.
  int left = std::min(x, right_limit - size.width - 10);
  Rect box{left, bottom - size.height - 6, left + size.width + 10, bottom};
  dc.select_pen(platform::solid_pen(1, rgb(0, 0, 0)));
  dc.select_brush(platform::solid_brush(light_grey));
  dc.round_rect(box, 5, 5);
  dc.set_text_colour(rgb(0, 0, 0));
  dc.text_out(box.left + 5, box.top + 3, text);
}

// The result mark after a deal's title: a drawn tick, "X" or "?".
void draw_result_mark(platform::Canvas& dc, int entry, int x, int y, int row_height) {
  // deal_results has 500 slots, so an entry beyond them has no result to look up.
  if (entry < 0 || entry >= 500) return;
  dc.set_text_colour(rgb(0, 0, 0));
  switch (deal_results[entry]) {
    case 1: {
      // The tick is 14 wide and follows the row's height: in a row of 22 it runs from (0, 11) down
      // to (5, 18) and up to (14, 3), relative to x and y.
      dc.select_pen(platform::solid_pen(2, rgb(0, 128, 0)));
      dc.move_to(x, y + row_height / 2);
      dc.line_to(x + 5, y + row_height - 4);
      dc.line_to(x + 14, y + 3);
      break;
    }
    case 2: dc.text_out(x, y + 3, "X"); break;
    case 3: dc.text_out(x, y + 3, "?"); break;
    default: break;
  }
}

// A user code names the profile file: letters and digits only, at most three.
void take_user_code(const std::string& text) {
  char code[4] = {};
  int n = 0;
  for (char c : text) {
    if (n == 3) break;
    // The cast is needed because isalnum is undefined for negative char values. The text
    // "player12" gives the code "pla".
    if (std::isalnum(static_cast<unsigned char>(c))) code[n++] = c;
  }
  // Text without a letter or digit leaves user_code as it was. Otherwise all four bytes are
  // copied, so a shorter code is terminated and keeps no tail of the old one.
  if (n > 0) std::memcpy(user_code, code, sizeof code);
}

// The user-ID box: a bordered child window that takes letters and digits
// (up to nine, as the box's buffer holds) and Backspace.
constexpr const char* user_id_class = "Selvarin User ID";
// The box's font as the font commands last gave it; none: the trick text font.
platform::Font user_id_font;

// The typed text is held as the window's own text: each key reads it, changes its end and stores
// it back, and close_user_id_box fetches it from there.
long user_id_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_char: {
      std::string text = platform::window_text(window);
      int c = static_cast<int>(wparam);
      // Backspace on an empty text falls through to the second test, which rejects it as neither
      // letter nor digit. A tenth character is dropped.
      if (c == 8 && !text.empty()) text.pop_back();
      else if (std::isalnum(c) && text.size() < 9) text += static_cast<char>(c);
      platform::set_window_text(window, text);
      platform::invalidate(window);
      return 0;
    }
    case platform::msg_left_down:
      // Takes the keyboard focus, so that typed characters reach this window.
      platform::set_focus(window);
      return 0;
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      platform::Rect area = platform::client_rect(window);
      session.canvas.select_pen(platform::solid_pen(1, rgb(0, 0, 0)));
      session.canvas.select_brush(platform::solid_brush(rgb(255, 255, 255)));
      session.canvas.rectangle(area);
      session.canvas.select_font(user_id_font.valid() ? user_id_font : trick_text_font);
      session.canvas.set_text_colour(rgb(0, 0, 0));
      std::string text = platform::window_text(window);
      session.canvas.draw_text(text, area, platform::text_center | platform::text_vcenter | platform::text_single_line);
      platform::end_paint(window, session);
      return 0;
    }
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

void create_user_id_box() {
  // An existing box is kept, and without a play window there is no parent to hold a new one.
  if (user_id_box != nullptr || play_window == nullptr) return;
  if (!platform::window_class_registered(user_id_class)) platform::register_window_class({user_id_class, user_id_proc});
  // The box starts with the current code as its text, so closing it untouched gives a code of
  // letters and digits back unchanged.
  user_id_box = platform::create_window(user_id_class, user_code, platform::style_child | platform::style_visible,
                                        user_id_box_x, user_id_box_y + large_offset(), user_id_box_width,
                                        user_id_box_height, play_window);
}

}  // namespace

void enter_deal_chooser() {
  cancel_link_hover();
  if (contents_pass != 1) destroy_continue_button();
  hotspot_last = -1;
  force_view_mode(0);
  for (int id : {cmd_first_page, cmd_contents, cmd_pictures_of_cards, cmd_previous_chapter, cmd_next_chapter,
                 cmd_show_played_cards})
    enable_toolbar_command(id, 0);
  // The request lasts for one paint and works only if that paint recounts the pages, so
  // contents_relayout has to be 1 by then.
  turn_contents_to_current_chapter();
  // The set-up for the table of contents ends here; the rest is the chooser's alone.
  // selection_screen must therefore be set before the call.
  if (selection_screen != 2) return;
  if (play_window != nullptr) platform::set_window_text(play_window, chooser_title());
  enable_toolbar_command(cmd_show_movie, 0);
  enable_toolbar_command(cmd_big_deal, 0);
  create_user_id_box();
  write_profile();
}

void paint_deal_chooser_extras(platform::Canvas& dc) {
  // list_frame uses the same 452 and 304 and adds 170. The lower buttons span logo + 10 to logo +
  // 160, which leaves ten pixels before the list, so the two places must change together.
  int logo = large_layout == 1 ? 452 : 304;
  static platform::Bitmap king;
  static bool king_loaded = false;
  if (!king_loaded) {
    // Set before the attempt, so a failed load is not repeated at every paint; the plain white
    // square then stays.
    king_loaded = true;
    std::vector<std::uint8_t> bytes;
    if (platform::load_resource("NVKING", bytes)) king = platform::load_bmp(bytes);
  }
  dc.select_pen(platform::solid_pen(1, rgb(0, 0, 0)));
  dc.select_brush(platform::solid_brush(rgb(255, 255, 255)));
  dc.rectangle({0, 0, logo, logo});
  if (king.valid()) dc.stretch_bitmap({0, 0, logo, logo}, king, {0, 0, king.width(), king.height()});
  dc.select_font(trick_text_font);
  dc.set_background_mode(platform::BackgroundMode::transparent);
  // One width, measured on the text for level 5, serves all five buttons.
  int width = dc.text_extent(level_text(5)).width + 10;
  int y = 10;
  // Buttons are 24 high and 30 apart: the levels start at y 10, 40, 70, 100 and 130, and the four
  // buttons below carry on from 160.
  for (int level = 1; level <= 5; ++level) {
    LevelColours colours = select_level_colours(level);
    dc.select_brush(platform::solid_brush(colours.fill));
    Rect button{logo + 10, y, logo + 10 + width, y + 24};
    level_rects[level] = button;
    dc.round_rect(button, 10, 10);
    dc.set_text_colour(colours.text);
    std::string text = level_text(level);
    dc.draw_text(text, button, platform::text_center | platform::text_vcenter | platform::text_single_line);
    y += 30;
  }
  const char* sorts[4] = {"Sort by name", "Sort by type", "Sort by result", "Install extra deals"};
  for (int i = 0; i < 4; ++i) {
    dc.select_brush(platform::solid_brush(sky_blue_brush_colour));
    Rect button{logo + 10, y, logo + 160, y + 24};
    sort_rects[i] = button;
    bool hovered = chooser_hover == 11 + i;
    bool pressed = chooser_press == 11 + i;
    if (hovered || pressed)
      dc.select_brush(platform::solid_brush(hovered && pressed ? auction_brush.colour : light_grey));
    dc.round_rect(button, 8, 8);
    dc.set_text_colour(rgb(0, 0, 0));
    dc.draw_text(sorts[i], button, platform::text_center | platform::text_vcenter | platform::text_single_line);
    y += 30;
  }
  Rect label{85, 314 + large_offset(), dc.width(), 347 + large_offset()};
  dc.set_text_colour(rgb(0, 0, 0));
  dc.draw_text(user_id_label(), label, platform::text_left | platform::text_vcenter | platform::text_single_line);
  // The level already selected gets no bubble. Drawing it last puts it over the buttons.
  if (chooser_hover >= 1 && chooser_hover <= 5 && chooser_hover != skill_level) {
    const Rect& button = level_rects[chooser_hover];
    draw_bubble(dc, level_bubble(chooser_hover), button.left, button.top - 2, dc.width());
  }
}

void paint_deal_chooser_list_extras(platform::Canvas& dc) {
  const DealListGeometry& g = deal_list_geometry;
  dc.select_font(trick_text_font);
  for (int c = 0; c < g.column_count; ++c) {
    const DealListColumn& column = g.columns[c];
    for (int row = 0; row < column.entries; ++row) {
      int entry = list_entry_at(column, row);
      // Header rows have no result and no bubble.
      if (entry < 0) continue;
      // The mark uses the 30 pixels that layout_page adds to the chooser's columns. After the
      // widest title of a column that is not cut, it starts ten pixels past the end of the text.
      draw_result_mark(dc, entry, column.right - 25, g.top + row * g.row_height, g.row_height);
      if (entry == entry_hover)
        draw_bubble(dc, deal_bubble(chapter_titles[entry]), column.right + 5, g.top + row * g.row_height, g.right);
    }
  }
}

int chooser_button_at(int x, int y) {
  // The rectangles keep their values after the chooser is left, so without this test a click on
  // another screen could match them.
  if (selection_screen != 2) return 0;
  for (int level = 1; level <= 5; ++level)
    if (level_rects[level].contains(x, y)) return level;
  for (int i = 0; i < 4; ++i)
    if (sort_rects[i].contains(x, y)) return 11 + i;
  return 0;
}

void chooser_click(int button) {
  if (button >= 1 && button <= 5) {
    skill_level = button;
    // A new level starts at its first page. A new sort keeps the page number, which the next paint
    // bounds to the last page.
    list_page = 0;
    contents_relayout = 1;
  } else if (button >= 11 && button <= 13) {
    deal_sort = button - 11;
    contents_relayout = 1;
  }
  // 14, "Install extra deals": its action is empty.
  repaint_play_window(1);
}

void switch_to_play_window() {
  create_play_fonts();
  movie_shown = 0;
  text_mode = 0;
  std::snprintf(help_file_name, sizeof help_file_name, "NV2000.HLP");
  // The chooser has buttons for levels 1 to 5 only, so a value outside them becomes the middle
  // one.
  if (skill_level < 1 || skill_level > 5) skill_level = 3;
  // Set before enter_deal_chooser, which tests it. The window is also created before that call,
  // because the user-ID box needs it as parent.
  selection_screen = 2;
  create_play_window();
  if (play_window != nullptr) platform::show_window(play_window, platform::Show::normal);
  enter_deal_chooser();
  repaint_play_window(1);
}

void start_deal_number(int deal) {
  if (deal < 0 || deal >= chapter_count) return;
  char before[4];
  // Copied first, because closing the box can overwrite user_code.
  std::memcpy(before, user_code, sizeof before);
  close_user_id_box();
  // The code names the profile file, so the profile is read again only when the code has changed.
  if (std::strcmp(before, user_code) != 0) read_profile();
  current_chapter = deal;
  deal_index = deal;
  // Remembered with the deal, because draw_entry greys the current deal in the chooser only while
  // skill_level equals this.
  chosen_deal_level = skill_level;
  text_mode = 0;
  movie_shown = 0;
  selection_screen = 0;
  // The deal tools look the deal up in the level's index and set the path.
  current_path[0] = '\0';
  find_deal_file(chapter_titles[deal], skill_level);
  // The path was emptied before the lookup, so text in it now means a file was found; otherwise
  // nothing is opened.
  if (current_path[0] != '\0') open_file();
}

void set_user_id_box_font(const platform::Font& font) {
  // Kept even when no box exists, so that the next one created draws with it.
  user_id_font = font;
  if (user_id_box != nullptr) platform::invalidate(user_id_box);
}

const platform::Font& user_id_box_font() { return user_id_font; }

void close_user_id_box() {
  if (user_id_box == nullptr) return;
  // The text must be read before the window is destroyed. Clearing the handle afterwards lets
  // create_user_id_box make a new box.
  take_user_code(platform::window_text(user_id_box));
  platform::destroy_window(user_id_box);
  user_id_box = nullptr;
}
