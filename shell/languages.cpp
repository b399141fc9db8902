// Language tables: names, seat names and rank letters per language number.
// Built-in texts are written in UTF-8 here and stored as Windows-1252 bytes.
#include "shell/languages.h"

#include <cstring>

#include "deals/deal_model.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "deals/play_messages.h"
#include "shell/dispatcher.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/toolbar.h"
#include "shell/options.h"
#include "platform/text_encoding.h"

namespace {

struct LanguageTable {
  const char* name;
  const char* seats[4];   // South, West, North, East
  const char* letters;    // ten, jack, queen, king, ace
};

// [0] is the English fallback; [1..10] the selectable languages.
const LanguageTable language_tables[language_count + 1] = {
    {"English", {"South", "West", "North", "East"}, "TJQKA"},
    {"Dansk", {"Syd", "Vest", "Nord", "Øst"_cp1252}, "TBDKE"},
    {"Nederlands", {"Zuid", "West", "Noord", "Oost"}, "TBVHA"},
    {"English", {"South", "West", "North", "East"}, "TJQKA"},
    {"Français"_cp1252, {"Sud", "Ouest", "Nord", "Est"}, "TVDRA"},
    {"Deutsch", {"Süd"_cp1252, "West", "Nord", "Ost"}, "ZBDKA"},
    {"Italiano", {"Sud", "Ovest", "Nord", "Est"}, "TFDRA"},
    {"Espanol", {"Sur", "Oeste", "Norte", "Este"}, "TJQKA"},
    {"Norsk", {"Syd", "Vest", "Nord", "Øst"_cp1252}, "TJQKA"},
    {"Svenska", {"Syd", "Väst"_cp1252, "Nord", "Öst"_cp1252}, "TkDKE"},
    {"Polski", {"S", "W", "N", "E"}, "TWDKA"},
};

// Romanian (13) has seat names of its own and the English letters; the other
// unreachable numbers (11, 12, 14) fall back to English here.
const LanguageTable romanian = {"", {"Sud", "Vest", "Nord", "Est"}, "TJQKA"};

const LanguageTable& table_of(int language) {
  if (language >= 1 && language <= language_count) return language_tables[language];
  if (language == 13) return romanian;
  return language_tables[0];
}

void fill_tables(const LanguageTable& table) {
  std::strcpy(rank_letters, " 123456789");
  std::memcpy(rank_letters + 10, table.letters, 5);
  rank_letters[15] = 0;
  seat_names[0][0] = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    std::strncpy(seat_names[seat], table.seats[seat - 1], sizeof seat_names[seat] - 1);
    seat_names[seat][sizeof seat_names[seat] - 1] = 0;
  }
}

void play_view_hook() {}

void upper_case_ascii(char* text) {
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
}

struct NamesInit {
  NamesInit() {
    for (int n = 1; n <= language_count; ++n) {
      std::strncpy(LanguageNames[n], language_tables[n].name, sizeof LanguageNames[n] - 1);
    }
    fill_tables(language_tables[0]);
  }
};

}  // namespace

int language_id = language_polish;
char LanguageNames[language_count + 1][20];
char seat_names[5][10];
char rank_letters[16];
const char script_rank_letters[16] = " 123456789TJQKA";

namespace {
// The names and the English start values exist before any code runs.
const NamesInit names_init;
}  // namespace

void set_language_strings() {
  fill_tables(table_of(language_id));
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
  if (!arg) return;
  upper_case_ascii(arg);
  for (int n = 1; n <= language_count; ++n) {
    char name[20];
    std::memcpy(name, LanguageNames[n], sizeof name);
    upper_case_ascii(name);
    if (std::strcmp(name, arg) == 0) {
      language_id = n;
      set_language_strings();
      language_changed_hook();
      load_deck_bitmaps();
      return;
    }
  }
}
