// Empty hooks that live code calls, the frame window that never exists, and
// the dormant translation tables, players list and last-user file. Nothing in
// the running program calls the dormant pieces.
#include "shell/dormant_shell.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "deals/deal_model.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "shell/languages.h"
#include "shell/settings_files.h"
#include "table/table_dormant.h"

// Holds the shell's hooks and a small set of file-driven helpers built on one loader. A file is
// read whole into a FileBuffer, next_line hands it out line by line, and the translation tables
// and the players list are parsed from those lines. Lookups read one shared store of tables, so
// xlate_init has to run before xlate can find a key. The user code takes a shorter path, as plain
// bytes checked before they are copied or written.
platform::WindowHandle main_frame_handle = nullptr;

void menu_help_hook() {}
void book_opened_hook() {}
int room_auction_stub() { return 1; }
void mouse_move_hook() { update_status_bar(); }
void cancel_table_window_mode() {}

namespace {

// Built on the first call, so the store does not depend on the order in which globals are
// initialised.
std::map<std::string, std::map<std::string, std::string>>& tables() {
  static std::map<std::string, std::map<std::string, std::string>> loaded;
  return loaded;
}

void load_table(const char* code) {
  FileBuffer buffer;
  if (!read_whole_file((std::string(code) + "c").c_str(), buffer)) return;
  // Reached only after a successful read, so a missing file adds no entry and lookups pass on to
  // the other language.
  auto& table = tables()[code];
  int count = 0;
  std::string line;
  while (next_line(buffer, line)) {
    // The key fills columns 0 to 4, the tab is column 5 and the text starts at 6; a line with no
    // text after the tab is dropped. Skipped lines do not count towards the limit, and a repeated
    // key keeps its last text.
    if (line.size() <= 6 || line[0] == '%' || line[0] == '#' || line[5] != '\t') continue;
    if (++count > translation_line_limit) break;
    table[line.substr(0, 5)] = line.substr(6);
  }
  free_file_buffer(buffer);
}

// Accepts one to three ASCII letters or digits. A fourth character fails on n >= 3, so an accepted
// code needs at most four bytes with its terminator.
bool code_is_safe(const char* code) {
  int n = 0;
  for (; code[n]; ++n) {
    char c = code[n];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) || n >= 3) return false;
  }
  return n > 0;
}

}  // namespace

int read_whole_file(const char* name, FileBuffer& buffer) {
  // Emptying first resets the position and keeps old contents from outliving a failed read.
  free_file_buffer(buffer);
  return name && platform::read_whole_file(name, buffer.bytes) ? 1 : 0;
}

int next_line(FileBuffer& buffer, std::string& line) {
  line.clear();
  // An empty line still returns 1 with empty text; only a used-up buffer returns 0. A last line
  // without a line feed is delivered too.
  if (buffer.position >= buffer.bytes.size()) return 0;
  while (buffer.position < buffer.bytes.size()) {
    const char c = static_cast<char>(buffer.bytes[buffer.position++]);
    if (c == '\n') break;
    line.push_back(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 1;
}

void free_file_buffer(FileBuffer& buffer) {
  buffer.bytes.clear();
  buffer.bytes.shrink_to_fit();
  buffer.position = 0;
}

void xlate_init() {
  tables().clear();
  load_table("09");
  load_table("0c");
}

int xlate_find(const char* key, const char* primary, const char* fallback, char* out, int out_size) {
  if (!key || std::strlen(key) != 5) return -4;
  if (!out) return -5;
  if (out_size < 1) return -6;
  out[0] = 0;
  int source = 0;
  for (const char* code : {primary, fallback}) {
    if (code) {
      auto table = tables().find(code);
      if (table != tables().end()) {
        auto it = table->second.find(key);
        if (it != table->second.end()) {
          // The terminator needs a byte: with out_size 10, nine characters fit and ten give -1.
          // That ends the search without trying the fallback.
          if (static_cast<int>(it->second.size()) >= out_size) return -1;
          std::memcpy(out, it->second.c_str(), it->second.size() + 1);
          return source;
        }
      }
    }
    // Counts a null or unloaded primary as well, so a fallback hit is reported as 1 in every case.
    ++source;
  }
  return -2;
}

int xlate(const char* key, char* out, int out_size) { return xlate_find(key, "0c", "09", out, out_size); }

void load_seat_names_from_translation() {
  const char* keys[4] = {"A0010", "A0011", "A0012", "A0013"};
  for (int seat = 1; seat <= 4; ++seat) {
    // Same size as a seat_names row, so the strcpy fits; a longer or missing text leaves the
    // current name in place.
    char text[10];
    if (xlate(keys[seat - 1], text, sizeof text) >= 0) std::strcpy(seat_names[seat], text);
  }
}

int xlate_test() {
  xlate_init();
  int found = 0;
  char text[100];
  for (const char* key : {"A0010", "A0011", "A0012", "A0013"})
    if (xlate(key, text, sizeof text) >= 0) ++found;
  return found;
}

int format_placeholders(const char* format, const char* const args[9], std::string& result) {
  constexpr std::size_t limit = 9999;
  result.clear();
  int short_of_something = 0;
  for (const char* p = format ? format : ""; *p; ++p) {
    // "{0}" and "{10}" do not match and are copied as they stand. Inserted text is not scanned
    // again. For example "{1} of {2}" with "3" and a null gives "3 of " and returns 1.
    if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
      const char* arg = args ? args[p[1] - '1'] : nullptr;
      if (arg)
        result += arg;
      else
        short_of_something = 1;
      // The loop's own step skips the third character of the placeholder.
      p += 2;
    } else {
      result.push_back(*p);
    }
    if (result.size() > limit) {
      result.resize(limit);
      return 1;
    }
  }
  return short_of_something;
}

int charset_for_language_code(const char* code, std::string* face) {
  if (face) face->clear();
  struct Row {
    const char* code;
    int charset;
  };
  const Row rows[] = {{"11", 128}, {"04", 134}, {"08", 161}, {"1f", 162}, {"0d", 177},
                      {"01", 178}, {"19", 204}, {"05", 238}, {"0e", 238}, {"15", 238}};
  if (!code) return 0;
  if (face && std::strcmp(code, "04") == 0) *face = "Simkai";
  for (const Row& row : rows)
    if (std::strcmp(row.code, code) == 0) return row.charset;
  return 0;
}

PlayerEntry players_list[50];
int players_count = 0;

void read_players_list() {
  players_count = 0;
  FileBuffer buffer;
  if (!read_whole_file("players\\players.txt", buffer)) return;
  std::string line;
  while (players_count < 50 && next_line(buffer, line)) {
    PlayerEntry& entry = players_list[players_count];
    std::size_t a = line.find(',');
    std::size_t b = a == std::string::npos ? a : line.find(',', a + 1);
    // With one comma b is npos, and the oversized length makes substr run to the line's end.
    // "a,b,c,d" splits into "a", "b" and "c,d".
    std::string fields[3] = {line.substr(0, a), a == std::string::npos ? "" : line.substr(a + 1, b - a - 1),
                             b == std::string::npos ? "" : line.substr(b + 1)};
    std::snprintf(entry.name, sizeof entry.name, "%s", fields[0].c_str());
    std::snprintf(entry.first, sizeof entry.first, "%s", fields[1].c_str());
    std::snprintf(entry.second, sizeof entry.second, "%s", fields[2].c_str());
    ++players_count;
  }
  free_file_buffer(buffer);
}

void read_last_user() {
  std::vector<std::uint8_t> bytes;
  if (!platform::read_whole_file("LASTUSER.", bytes) || bytes.size() < 3) return;
  char code[4] = {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), static_cast<char>(bytes[2]), 0};
  // user_code keeps its value unless the bytes pass the check.
  if (code_is_safe(code)) std::strcpy(user_code, code);
}

void write_last_user() {
  if (!code_is_safe(user_code)) return;
  platform::write_whole_file("LASTUSER.", std::vector<std::uint8_t>(user_code, user_code + std::strlen(user_code)));
}

void erase_quiz_panel(platform::WindowHandle window) {
  if (program_mode != 6 || !window) return;
  // The panel's page background is the Hand colour in the quiz.
  platform::Canvas canvas = platform::window_canvas(window);
  if (canvas.valid()) canvas.fill_rect(platform::client_rect(window), hand_colour);
}

void refresh_quiz_dialog_fonts() {
  // The quiz dialogs exist only in program mode 6, which nothing enters.
  if (program_mode != 6) return;
}

void refresh_suit_windows_and_revealed_hand() {
  // The suit windows are never made; the revealed hand is shown again.
  if (revealed_seat >= 1 && revealed_seat <= 4) seat_visibility[revealed_seat] = -1;
}
