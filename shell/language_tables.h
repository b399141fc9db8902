// Languages: the language number, the names the options dialog lists, and the
// per-language seat names and rank letters that the painters index directly.
// Texts are Windows-1252 bytes. Any language number without texts of its own
// is English.
#pragma once

constexpr int language_count = 10;
constexpr int language_danish = 1, language_dutch = 2, language_english = 3,
              language_french = 4, language_german = 5, language_italian = 6,
              language_spanish = 7, language_norwegian = 8, language_swedish = 9,
              language_polish = 10, language_greek = 11, language_japanese = 12,
              language_romanian = 13, language_chinese = 14;

// Starts at 10 (Polish) on every run; never stored in the profile.
extern int language_id;

// [1..10]: "Dansk" ... "Polski"; slot 0 empty. At most 19 characters each.
extern char LanguageNames[language_count + 1][20];

// [Seat 1 South, 2 West, 3 North, 4 East]; slot 0 empty. At most 9 characters.
extern char seat_names[5][10];
// Indexed by Rank: 0 a blank, 1-9 the digits, 10-14 ten, jack, queen, king, ace.
extern char rank_letters[16];
// The fixed letters of the script and match format: never changes.
extern const char script_rank_letters[16];

// Fills seat_names and rank_letters with the tables of language_id.
void apply_language_tables();
// Upper-cases name in place (ASCII letters only) and returns the number of the
// language of that name, or 0 when no language has it.
int language_by_name(char* name);
