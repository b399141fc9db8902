// Changing the language of the running program.
#include "shell/languages.h"


#include "deals/deal_model.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "deals/play_messages.h"
#include "shell/dispatcher.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"
#include "shell/options.h"
#include "platform/text_encoding.h"

void set_language_strings() {
  apply_language_tables();
  // Typed letters arrive in the language's code page (Polish is Windows-1250).
  platform::set_keyboard_charset(language_id == 10 ? platform::charset_east_europe : platform::charset_ansi);
  play_view_hook();
  if (trick_position == 5) format_trick_winner();
  if (rating_state == -1) show_play_result();
  if (contract_defeated) result_incorrect();
  // The fonts are rebuilt with the new language's character set; before the
  // table window exists the command goes nowhere, as start-up builds them.
  int font_command = font_choice == 2 ? cmd_font_verdana : font_choice == 1 ? cmd_font_times : cmd_font_arial;
  platform::send_message(play_window, platform::msg_command, static_cast<std::uintptr_t>(font_command));
  if (play_window) repaint_play_window(0);
}

void select_language_by_name(char* arg) {
  const int n = language_by_name(arg);
  if (n == 0) return;
  language_id = n;
  set_language_strings();
  language_changed_hook();
  load_deck_bitmaps();
}
