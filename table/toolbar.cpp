// The toolbar of the table window (see toolbar.h): the button table, the
// buttons this edition hides, the enabled state by command id and the forced
// view of the CM token.
//
// The button pictures: one strip, "TOOLBAR", holds the picture of every
// command at toolbar_button_x (the same place the page text copies it from);
// the toolbar control's own strip is composed from it by the table's image
// indices, so a command shows the same picture on its button and in the text.
#include "table/toolbar.h"

#include <algorithm>
#include <vector>

#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/deal_tools.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/command_ids.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/toolbar_pictures.h"
#include "script/replay_state.h"

// The view a script forced, for the snapshots of stepping back.
REPLAY_STATE(pictures_of_cards_saved);

namespace {
// Opens a match movie; the button is always hidden and no other code sends it.
constexpr int open_match_movie_command = 1146;
}  // namespace

ToolbarButton toolbar_buttons[toolbar_button_count + 1] = {
    {0, open_match_movie_command, 1},    {2, cmd_contents, 1},           {3, cmd_previous_chapter, 0},
    {4, cmd_next_chapter, 0},        {5, cmd_first_page, 0},         {6, cmd_restart, 0},
    {7, cmd_run_to_end, 0},          {8, cmd_back, 0},               {9, cmd_stop_autoscroll, 0},
    {10, cmd_next, 0},               {11, cmd_show_movie, 1},        {12, cmd_scoreboard, 1},
    {13, cmd_other_room, 1},         {16, cmd_options, 1},           {17, cmd_pictures_of_cards, 1},
    {18, cmd_big_deal, 1},           {19, cmd_show_played_cards, 1}, {20, cmd_sound, 1},
    {22, cmd_print, 1},              {0, -1, 0},
};
int pictures_of_cards_saved = -99;

namespace {

// Gaps between the groups; the first two only when a book is open, the match
// editor is on or a deal level is set when the toolbar is made.
bool chapter_groups_shown() { return book_open == 1 || match_editor == 1 || deal_set_level > 0; }

int separators_after(int index) {
  switch (index) {
    case 3:   // after next chapter
    case 6:   // after run to end
      return chapter_groups_shown() ? 2 : 0;
    case 9:   // after next
      return 2;
    case 12:  // after other room
    case 17:  // after sound
      return 1;
    default:
      return 0;
  }
}

// The command a table entry sends: previous and next board replace previous
// and next chapter while the match editor is on.
int entry_command(int index) {
  int command = toolbar_buttons[index].command;
  if (match_editor == 1 && command == cmd_previous_chapter) return cmd_previous_board;
  if (match_editor == 1 && command == cmd_next_chapter) return cmd_next_board;
  return command;
}

bool in_table(int command_id) {
  for (int i = 0; i < toolbar_button_count && toolbar_buttons[i].command != -1; ++i)
    if (entry_command(i) == command_id) return true;
  return false;
}

bool page_fills_window() { return big_text == 1; }

// The control's strip: picture `image` at x = image x 40, taken from the
// "TOOLBAR" strip at the command's place there.
platform::Bitmap control_strip() {
  platform::Bitmap pictures = load_toolbar_pictures();
  int slots = 0;
  for (int i = 0; i < toolbar_button_count; ++i) slots = std::max(slots, toolbar_buttons[i].image + 1);
  platform::Canvas strip = platform::Canvas::create(slots * toolbar_button_width, toolbar_button_height);
  strip.fill_rect({0, 0, strip.width(), strip.height()}, platform::rgb(192, 192, 192));
  if (pictures.valid()) {
    for (int i = 0; i < toolbar_button_count; ++i) {
      int from = toolbar_button_x(toolbar_buttons[i].command);
      if (from < 0) continue;
      strip.copy_bitmap(toolbar_buttons[i].image * toolbar_button_width, 0, toolbar_button_width,
                        std::min(pictures.height(), toolbar_button_height), pictures, from, 0);
    }
  }
  return strip.to_bitmap();
}

}  // namespace

void create_play_toolbar() {
  if (play_window == nullptr) return;
  std::vector<platform::ToolbarButton> buttons;
  for (int i = 0; i < toolbar_button_count && toolbar_buttons[i].command != -1; ++i) {
    platform::ToolbarButton button;
    button.image = toolbar_buttons[i].image;
    button.command = entry_command(i);
    button.enabled = toolbar_buttons[i].enabled == 1;
    buttons.push_back(button);
    for (int s = separators_after(i); s > 0; --s) buttons.push_back(platform::ToolbarButton{});
  }
  play_toolbar = platform::create_toolbar(play_window, toolbar_control_id, control_strip(), toolbar_button_width,
                                          toolbar_button_height, buttons);
  hide_toolbar_command(open_match_movie_command, 1);
  hide_toolbar_command(cmd_stop_autoscroll, 1);
  if (match_editor != 1) {
    hide_toolbar_command(cmd_other_room, 1);
    hide_toolbar_command(cmd_scoreboard, 1);
  }
  bool movie_button = (program_mode == 1 || selection_screen == 2) && book_open != 1 && movie_button_allowed == 1;
  if (!movie_button) hide_toolbar_command(cmd_show_movie, 1);
  if (!chapter_groups_shown()) {
    hide_toolbar_command(cmd_contents, 1);
    hide_toolbar_command(entry_command(2), 1);
    hide_toolbar_command(entry_command(3), 1);
  }
  hide_toolbar_command(cmd_big_deal, 1);
}

void recreate_toolbar() {
  if (play_toolbar != nullptr) platform::destroy_window(play_toolbar);
  play_toolbar = nullptr;
  selection_screen = 0;
  create_play_toolbar();
}

void enable_toolbar_command(int command_id, int on) {
  if (play_toolbar == nullptr || !in_table(command_id)) return;
  platform::toolbar_enable(play_toolbar, command_id, on != 0);
}

void hide_toolbar_command(int command_id, int hidden) {
  if (play_toolbar == nullptr || !in_table(command_id)) return;
  platform::toolbar_hide(play_toolbar, command_id, hidden != 0);
}

int toolbar_command_enabled(int command_id) {
  if (play_toolbar == nullptr || !in_table(command_id)) return -1;
  return platform::toolbar_is_enabled(play_toolbar, command_id) ? 1 : 0;
}

int toolbar_command_hidden(int command_id) {
  if (play_toolbar == nullptr || !in_table(command_id)) return -1;
  return platform::toolbar_is_hidden(play_toolbar, command_id) ? 1 : 0;
}

// The pictures and played-cards buttons are left to update_view_buttons and
// reset_view_buttons: the opener runs this for every file after the chapter
// opener has enabled them, and a declarer-play deal has no later step that
// would enable them again.
void disable_table_buttons() {
  enable_toolbar_command(cmd_scoreboard, 0);
  enable_toolbar_command(cmd_other_room, 0);
  enable_toolbar_command(cmd_next_board, 0);
  enable_toolbar_command(cmd_previous_board, 0);
  enable_toolbar_command(cmd_claim, 0);
  enable_toolbar_command(cmd_big_deal, 0);
  for (int index = 0; index <= 4; ++index) enable_nav_button(index, 0);
}

void update_mode_buttons() {
  bool match = match_editor == 1 || match_header_seen == 1;
  if (book_open != 1 && match) {
    enable_toolbar_command(cmd_scoreboard, 1);
    if (pairs_event != 1) enable_toolbar_command(cmd_other_room, 1);
  }
  update_view_buttons();
  if (!match) {
    enable_toolbar_command(cmd_next_board, 0);
    enable_toolbar_command(cmd_previous_board, 0);
  }
  enable_toolbar_command(cmd_first_page, 0);
  update_mode_button_hook();
  repaint_play_window(0);
}

void update_view_buttons() {
  bool off = page_fills_window() && program_mode != 1;
  enable_toolbar_command(cmd_show_played_cards, off ? 0 : 1);
  bool forced = pictures_of_cards_saved != -99 && program_mode != 1;
  enable_toolbar_command(cmd_pictures_of_cards, off || forced ? 0 : 1);
}

void reset_view_buttons() {
  cancel_link_hover();
  hotspot_last = -1;
  // The text before the first deal record begins at the first stop, as every
  // record begins one stop after its QX: its step count is 0, so that a
  // restart from there comes back to the chapter's first page.
  deal_record_index = 0;
  deal_record_steps[0] = 0;
  record_found = 0;
  force_view_mode(0);
  enable_toolbar_command(cmd_contents, 1);
  if (!page_fills_window()) {
    enable_toolbar_command(cmd_pictures_of_cards, 1);
    enable_toolbar_command(cmd_show_played_cards, 1);
  }
  if (program_mode == 1 && book_open != 1) enable_toolbar_command(cmd_show_movie, movie_button_allowed == 1 ? 1 : 0);
}

// The student's own choice is given back even while the page text fills the
// window: it is the option the profile keeps, and dropping it would leave the
// forced view as the student's setting for good.
void force_view_mode(int letter) {
  int before = pictures_of_cards;
  if (letter == 'Y' || letter == 'y' || letter == 'N' || letter == 'n') {
    if (pictures_of_cards_saved == -99) pictures_of_cards_saved = pictures_of_cards;
    pictures_of_cards = (letter == 'Y' || letter == 'y') ? 1 : -1;
    enable_toolbar_command(cmd_pictures_of_cards, 0);
  } else {
    if (pictures_of_cards_saved != -99) pictures_of_cards = pictures_of_cards_saved;
    pictures_of_cards_saved = -99;
    enable_toolbar_command(cmd_pictures_of_cards, 1);
  }
  if (pictures_of_cards != before && !page_fills_window()) repaint_table(0);
}

void update_board_buttons() {
  if (match_editor != 1 && match_header_seen != 1) return;
  enable_toolbar_command(cmd_previous_board, current_board <= first_board ? 0 : 1);
  enable_toolbar_command(cmd_next_board, current_board >= last_board ? 0 : 1);
  update_score_window();
}

void update_step_buttons() {
  bool shown = text_mode == 1 && movie_allowed == 1;
  enable_toolbar_command(cmd_next_2, shown && step_count >= 1 ? 1 : 0);
  enable_toolbar_command(cmd_back_2, shown && step_count >= 2 ? 1 : 0);
}

void update_claim_button() {
  bool applies = (program_mode == 1 && book_open != 1) || selection_screen == 2 ||
                 (movie_allowed == 1 && text_mode == 1);
  if (!applies) return;
  bool open = current_trick >= 6 && contract_made == 0 && contract_defeated == 0;
  enable_toolbar_command(cmd_claim, open ? 1 : 0);
}

void update_toolbar_buttons() {
  if (movie_shown != 1) return;
  bool first = current_page <= 0;
  bool last = current_page >= page_last;
  enable_nav_button(0, first ? 0 : 1);
  enable_nav_button(1, first ? 0 : 1);
  enable_nav_button(2, link_name[0] != '\0' ? 1 : 0);
  enable_nav_button(3, last ? 0 : 1);
  enable_nav_button(4, last ? 0 : 1);
}

int toolbar_button_x(int command_id) {
  for (int i = 0; i < 100 && i < toolbar_button_count + 1; ++i) {
    if (toolbar_buttons[i].command == -1) return -1;
    if (toolbar_buttons[i].command == command_id) return toolbar_button_width * (i < 10 ? i : i + 2);
  }
  return -1;
}

void update_mode_button_hook() {}
void update_score_window() {}
void language_changed_hook() {}
