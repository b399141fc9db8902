// Command and button state of the table window's toolbar. The step buttons
// are set through the stepping code's enable_nav_button (index 0 restart, 1
// back, 2 stop, 3 next, 4 run to end, 5 first page), which leaves hidden
// buttons alone.
#include "shell/command_state.h"

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/deal_tools.h"
#include "lessons/book.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/options.h"
#include "table/deal_chooser.h"
#include "table/toolbar.h"

int previous_button_enabled = 0;
int next_button_enabled = 0;

namespace {
constexpr int nav_restart = 0, nav_back = 1, nav_stop = 2, nav_next = 3, nav_run_to_end = 4;
// Deals per level of a deal series; the series is chosen through the deal
// chooser, which nothing opens, so its last deal is reached at once.
constexpr int deals_per_level = 0;
}  // namespace

void disable_session_commands() {
  for (int index : {nav_restart, nav_back, nav_stop, nav_next, nav_run_to_end}) enable_nav_button(index, 0);
}

void enable_play_commands() {
  int played = current_trick > 1 || trick_position > 2;
  if (program_mode == 1) {
    enable_nav_button(nav_restart, played);
    enable_nav_button(nav_back, played);
  }
  enable_nav_button(nav_run_to_end, 1);
  enable_nav_button(nav_next, 0);
  enable_nav_button(nav_stop, 0);
}

void update_prev_next_buttons() {
  int in_book = book_open == 1;
  int no_series = deal_set_level < 1;
  if (in_book)
    previous_button_enabled = current_chapter != 0;
  else
    previous_button_enabled = !(no_series || (skill_level == 1 && deal_index == 0));
  if (in_book)
    next_button_enabled = current_chapter != chapter_count - 1;
  else
    next_button_enabled = !(no_series || (skill_level == 5 && deal_index == deals_per_level));
  enable_toolbar_command(cmd_previous_chapter, previous_button_enabled);
  enable_toolbar_command(cmd_next_chapter, next_button_enabled);
}

void update_option_check() {}

platform::WindowHandle get_main_window() { return nullptr; }
