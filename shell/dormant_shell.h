// Hooks that live code calls and that do nothing, and the shell's dormant
// pieces that nothing in the running program reaches: translation tables with
// message templates, a players list, a last-user file and the box expander.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

// The frame window never exists: everything sent or posted to it goes nowhere.
extern platform::WindowHandle main_frame_handle;

void menu_help_hook();
void book_opened_hook();
int room_auction_stub();     // returns 1
void mouse_move_hook();      // calls update_status_bar
void cancel_table_window_mode();

// The loader's buffer: a whole file in memory and the place of the next line.
struct FileBuffer {
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};
// Reads the whole file into the buffer: 1 read, 0 missing (the buffer empty).
int read_whole_file(const char* name, FileBuffer& buffer);
// The next line without its line end (LF or CR LF): 1 a line, 0 at the end.
int next_line(FileBuffer& buffer, std::string& line);
void free_file_buffer(FileBuffer& buffer);

// Translation tables: lines of a 5-character key, a tab and the text.
constexpr int translation_line_limit = 4998;
// Loads the English ("09c") and French ("0cc") tables anew from their files;
// a missing file leaves its table empty.
void xlate_init();
// Looks key up in the primary table (language code), then the fallback, and
// copies the text into out: 0 found in the primary, 1 in the fallback, -1 the
// text does not fit, -2 missing, -4 no key, -5 no output, -6 no room at all.
int xlate_find(const char* key, const char* primary, const char* fallback, char* out, int out_size);
// French first, English as fallback.
int xlate(const char* key, char* out, int out_size);
// Seat names from the keys "A0010" to "A0013" (nothing calls it).
void load_seat_names_from_translation();
// Loads the tables and looks the four seat keys up: how many were found.
int xlate_test();
// Replaces {1} .. {9} in the template by the arguments (at most 9,999
// characters); returns 1 when the result was cut or an argument is missing.
int format_placeholders(const char* format, const char* const args[9], std::string& result);
// The same with zero to nine arguments given one by one (the fixed-count
// forms): format_placeholders_with(format, result, "a", "b").
template <typename... Args>
int format_placeholders_with(const char* format, std::string& result, Args... args) {
  static_assert(sizeof...(Args) <= 9, "at most nine arguments");
  const char* list[9] = {static_cast<const char*>(args)...};
  return format_placeholders(format, list, result);
}
// The character set of a two-hex-digit language code ("11" Japanese, ...);
// face, when given, gets the face the language needs ("Simkai" for Chinese,
// "04") or is emptied.
int charset_for_language_code(const char* code, std::string* face = nullptr);

// "players\players.txt": up to 50 lines "name,text,text".
struct PlayerEntry {
  char name[20];
  char first[30];
  char second[20];
};
extern PlayerEntry players_list[50];
extern int players_count;
void read_players_list();

// "LASTUSER.": the 3-character user code.
void read_last_user();
void write_last_user();

// The box file "hands\<default book>\box": members, each after three bytes
// 245 and its name up to the "." and four more characters, are written to
// "hands\<default book>\<member>" while the "Expand" box shows the count
// every 10 members. Only bare file names are written (each through a
// temporary file renamed into place, in the user's data folder); the box is
// deleted only when every member was written. Returns the members written,
// -1 without a box file.
int expand_box_file();

// The quiz panel of program mode 6, which nothing enters: the frame's erase
// of the panel and the refresh of the quiz dialog's fonts after a font
// command. Both act only in mode 6.
void erase_quiz_panel(platform::WindowHandle window);
void refresh_quiz_dialog_fonts();
// Shows the suit windows and the revealed hand again (no caller).
void refresh_suit_windows_and_revealed_hand();
