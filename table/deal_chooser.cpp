// The selection-screen set-up and the dormant deal chooser (see deal_chooser.h).
// Only the deal-chooser command (1097) would select the chooser, and nothing
// sends it; the common set-up runs every time the contents are shown.
#include "table/deal_chooser.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "platform/canvas.h"
#include "platform/text_encoding.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "shell/command_ids.h"
#include "shell/languages.h"
#include "shell/pending_tableinput.h"
#include "shell/settings_files.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/toolbar.h"

int skill_level = 3;
int deal_index = 0;
int deal_sort = 0;
platform::WindowHandle user_id_box = nullptr;

namespace {

using platform::Rect;
using platform::rgb;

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

int large_offset() { return large_layout == 1 ? 152 : 0; }

// A user code names the profile file: letters and digits only, at most three.
void take_user_code(const std::string& text) {
  char code[4] = {};
  int n = 0;
  for (char c : text) {
    if (n == 3) break;
    if (std::isalnum(static_cast<unsigned char>(c))) code[n++] = c;
  }
  if (n > 0) std::memcpy(user_code, code, sizeof code);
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
  turn_contents_to_current_chapter();
  if (selection_screen != 2) return;
  if (play_window != nullptr) platform::set_window_text(play_window, chooser_title());
  enable_toolbar_command(cmd_show_movie, 0);
  enable_toolbar_command(cmd_big_deal, 0);
  // The platform offers no stand-alone edit control outside dialogs, so the
  // chooser shows the code as text; the profile is written as the Part's
  // chooser does.
  write_profile();
}

void paint_deal_chooser_extras(platform::Canvas& dc) {
  int logo = large_layout == 1 ? 452 : 304;
  dc.select_pen(platform::solid_pen(1, rgb(0, 0, 0)));
  dc.select_brush(platform::solid_brush(rgb(255, 255, 255)));
  dc.rectangle({0, 0, logo, logo});
  dc.select_font(trick_text_font);
  dc.set_background_mode(platform::BackgroundMode::transparent);
  int width = dc.text_extent(level_text(5)).width + 10;
  int y = 10;
  for (int level = 1; level <= 5; ++level) {
    LevelColours colours = select_level_colours(level);
    dc.select_brush(platform::solid_brush(colours.fill));
    Rect button{logo + 10, y, logo + 10 + width, y + 24};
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
    dc.round_rect(button, 8, 8);
    dc.set_text_colour(rgb(0, 0, 0));
    dc.draw_text(sorts[i], button, platform::text_center | platform::text_vcenter | platform::text_single_line);
    y += 30;
  }
  Rect label{85, 314 + large_offset(), dc.width(), 347 + large_offset()};
  dc.set_text_colour(rgb(0, 0, 0));
  dc.draw_text(user_id_label(), label, platform::text_left | platform::text_vcenter | platform::text_single_line);
  Rect box{user_id_box_x, user_id_box_y + large_offset(), user_id_box_x + user_id_box_width,
           user_id_box_y + large_offset() + user_id_box_height};
  dc.select_brush(platform::solid_brush(rgb(255, 255, 255)));
  dc.rectangle(box);
  dc.draw_text(user_code, box, platform::text_center | platform::text_vcenter | platform::text_single_line);
}

void switch_to_play_window() {
  create_play_fonts();
  movie_shown = 0;
  text_mode = 0;
  if (skill_level < 1 || skill_level > 5) skill_level = 3;
  selection_screen = 2;
  create_play_window();
  if (play_window != nullptr) platform::show_window(play_window, platform::Show::normal);
  enter_deal_chooser();
  repaint_play_window(1);
}

void start_deal_number(int deal) {
  close_user_id_box();
  current_chapter = deal;
  deal_index = deal;
  text_mode = 0;
  movie_shown = 0;
  selection_screen = 0;
  // Finding the deal's file in the level's index belongs to the deal tools,
  // which only the chooser reaches; nothing is opened without them.
}

void close_user_id_box() {
  if (user_id_box == nullptr) return;
  take_user_code(platform::window_text(user_id_box));
  platform::destroy_window(user_id_box);
  user_id_box = nullptr;
}
