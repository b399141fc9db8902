// Language tables: names, seat names and rank letters per language number.
// Built-in texts are written in UTF-8 here and stored as Windows-1252 bytes.
#include "shell/languages.h"

#include <cstring>

#include "shell/dispatcher.h"
#include "shell/options.h"

namespace {

// Converts a UTF-8 literal holding only Latin-1 letters into Windows-1252
// bytes at compile time (U+00A0..U+00FF keep their code in Windows-1252).
template <std::size_t N>
struct Cp1252Text {
  char bytes[N] = {};
  consteval Cp1252Text(const char (&utf8)[N]) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < N && utf8[i] != 0; ++i) {
      unsigned char c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        bytes[out++] = static_cast<char>(c);
      } else if ((c & 0xE0) == 0xC0 && i + 1 < N) {
        unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        if (code < 0xA0 || code > 0xFF) throw "only Latin-1 letters";
        bytes[out++] = static_cast<char>(code);
        ++i;
      } else {
        throw "only Latin-1 letters";
      }
    }
  }
};

struct LanguageTable {
  const char* name;
  const char* seats[4];   // South, West, North, East
  const char* letters;    // ten, jack, queen, king, ace
};

constexpr Cp1252Text francais("Français");
constexpr Cp1252Text ost_danish("Øst");
constexpr Cp1252Text sud_german("Süd");
constexpr Cp1252Text vast_swedish("Väst");
constexpr Cp1252Text ost_swedish("Öst");

// [0] is the English fallback; [1..10] the selectable languages.
const LanguageTable language_tables[language_count + 1] = {
    {"English", {"South", "West", "North", "East"}, "TJQKA"},
    {"Dansk", {"Syd", "Vest", "Nord", ost_danish.bytes}, "TBDKE"},
    {"Nederlands", {"Zuid", "West", "Noord", "Oost"}, "TBVHA"},
    {"English", {"South", "West", "North", "East"}, "TJQKA"},
    {francais.bytes, {"Sud", "Ouest", "Nord", "Est"}, "TVDRA"},
    {"Deutsch", {sud_german.bytes, "West", "Nord", "Ost"}, "ZBDKA"},
    {"Italiano", {"Sud", "Ovest", "Nord", "Est"}, "TFDRA"},
    {"Espanol", {"Sur", "Oeste", "Norte", "Este"}, "TJQKA"},
    {"Norsk", {"Syd", "Vest", "Nord", ost_danish.bytes}, "TJQKA"},
    {"Svenska", {"Syd", vast_swedish.bytes, "Nord", ost_swedish.bytes}, "TkDKE"},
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

void set_language_strings() {
  fill_tables(table_of(language_id));
  int font_command = font_choice == 2 ? cmd_font_verdana : font_choice == 1 ? cmd_font_times : cmd_font_arial;
  (void)font_command;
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
      return;
    }
  }
}
