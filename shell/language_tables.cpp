// Language tables: names, seat names and rank letters per language number.
// Built-in texts are written in UTF-8 here and stored as Windows-1252 bytes.
#include "shell/language_tables.h"

#include <cstring>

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

void apply_language_tables() { fill_tables(table_of(language_id)); }

int language_by_name(char* name) {
  if (!name) return 0;
  upper_case_ascii(name);
  for (int n = 1; n <= language_count; ++n) {
    char listed[20];
    std::memcpy(listed, LanguageNames[n], sizeof listed);
    upper_case_ascii(listed);
    if (std::strcmp(listed, name) == 0) return n;
  }
  return 0;
}
