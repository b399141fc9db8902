// The book token of the default book's script, the page title and the deal
// records with their search and window captions.
#include "script/book_tokens.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "platform/window.h"
#include "script/letters.h"
#include "script/match_record.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/about_dialog.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "table/contents.h"
#include "table/play_window.h"

namespace {

void set_window_titles(const char* text) {
  if (play_window) platform::set_window_text(play_window, text);
}

// Copies the field at p up to ",", stop2 or the end, keeping what fits, and
// leaves p on the character that ended it.
void read_field(const char*& p, char* out, std::size_t size, char stop2 = 0) {
  std::size_t n = 0;
  while (*p && *p != ',' && *p != stop2) {
    if (n + 1 < size) out[n++] = *p;
    ++p;
  }
  out[n] = 0;
}

// The contents screen's look: 22 fields, field 9 the font's face.
void read_contents_style(const char*& p) {
  int values[contents_style_fields] = {};
  char face[32] = "";
  for (int field = 0; field < contents_style_fields && *p; ++field) {
    const char* comma = std::strchr(p, ',');
    const std::size_t length = comma ? static_cast<std::size_t>(comma - p) : std::strlen(p);
    if (field == 9) {
      const std::size_t kept = length < sizeof face - 1 ? length : sizeof face - 1;
      std::memcpy(face, p, kept);
      face[kept] = 0;
    } else {
      values[field] = std::atoi(p);
    }
    p = comma ? comma + 1 : p + length;
  }
  set_contents_style(values, face);
}

// The book title, then the code; a "/" in the code starts the other name.
void read_book_names(const char*& p) {
  read_field(p, book_title, sizeof book_title);
  if (*p == ',') ++p;
  read_field(p, book_code, sizeof book_code, '/');
  if (*p == '/') {
    ++p;
    read_field(p, book_alt_name, sizeof book_alt_name);
  }
  if (*p == ',') ++p;
}

// Pairs of chapter title and file name to the argument's end.
void read_chapters(const char*& p) {
  chapter_count = 0;
  while (*p) {
    char title[60], file[20];
    read_field(p, title, sizeof title);
    if (*p != ',') break;
    ++p;
    read_field(p, file, sizeof file);
    if (!add_book_chapter(title, file)) break;
    if (*p == ',') ++p;
  }
}

void count_deal_record() {
  if (deal_record_index < deal_record_table_size - 1) {
    ++deal_record_index;
    deal_record_steps[deal_record_index] = step_count;
  }
  score_view = 0;
}

// The record name before the first ",", the record title after it.
void split_record_argument(const char* argument, char (&name)[100]) {
  const char* comma = std::strchr(argument, ',');
  const std::size_t name_length = comma ? static_cast<std::size_t>(comma - argument) : std::strlen(argument);
  const std::size_t kept = name_length < sizeof name - 1 ? name_length : sizeof name - 1;
  std::memcpy(name, argument, kept);
  name[kept] = 0;
  copy_text(record_title, sizeof record_title, comma ? comma + 1 : "");
}

// In a match movie the name is the room letter and the board number.
void select_room_and_board(const char* name) {
  if (!match_header_seen) return;
  current_room = upper_letter(name[0]) == 'O' ? 0 : 1;
  // A board number beyond any match is no board (0): nothing scores it.
  if (name[0]) {
    const int board = match_number(name + 1, -1, match_board_number_max + 1);
    current_board = (board < 0 || board > match_board_number_max) ? 0 : board;
  }
}

// Whether the search, or a return from a link, reaches this record.
bool deal_record_reached(const char* name) {
  if (!replaying_position && !back_to_previous_chapter &&
      (search_name[0] == 0 || strcasecmp(search_name, name) == 0)) {
    record_found = 1;
    search_state = 0;
    return true;
  }
  if (deal_record_index == link_record_index + 1 && link_record_index >= 0) {
    lesson_replay = 0;
    link_record_index = -1;
    search_state = 0;
    return true;
  }
  return search_state == 0;
}

// The window caption of a reached record in a book: book, chapter and record.
void show_record_caption() {
  if (!book_open || current_chapter < 0 || current_chapter >= chapter_slots) return;
  if (!((stepping_back && deal_record_index == target_record_index) || target_step < 1)) return;
  if (!(lesson_replay == 0 || resuming == 1 || deal_record_index == target_record_index)) return;
  char caption[300];
  if (record_title[0])
    std::snprintf(caption, sizeof caption, "%s - %s - %s", book_title, chapter_titles[current_chapter],
                  record_title);
  else
    std::snprintf(caption, sizeof caption, "%s - %s", book_title, chapter_titles[current_chapter]);
  set_window_titles(caption);
}

}  // namespace

// BK: the book token of the default book's script.
void book_token(const char* argument) {
  program_mode = 5;
  big_deal = -1;
  book_alt_name[0] = 0;
  const char* p = argument;
  if (*p == ',') {
    ++p;
    read_contents_style(p);
  }
  read_book_names(p);
  copy_text(title_picture, sizeof title_picture, book_code);
  std::strncat(title_picture, ".bmp", sizeof title_picture - std::strlen(title_picture) - 1);
  read_chapters(p);
  read_glossary();
  load_book_pictures();
  image_slot = 0;
  show_about_dialog(0);
}

// MN: the page title and the window caption.
void page_title_token(int at_target, const char* argument) {
  const bool acts = (!stepping_back || target_step == 1) && (at_target || replaying_position == 1);
  if (!acts && !back_to_previous_chapter) return;
  replaying_position = 0;
  copy_text(page_title, sizeof page_title, argument);
  char caption[200];
  if (book_open) std::snprintf(caption, sizeof caption, "%s - %s", book_title, page_title);
  else copy_text(caption, sizeof caption, page_title);
  set_window_titles(caption);
  title_banner_flag = 1;
}

// QX: a deal record opens.
void deal_record_token(const char* argument) {
  count_deal_record();
  char name[100];
  split_record_argument(argument, name);
  select_room_and_board(name);
  if (deal_record_reached(name)) show_record_caption();
}
