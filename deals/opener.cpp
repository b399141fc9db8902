// The content opener: per-file reset, path parse, choice of kind, the script
// and plain-text readers, the hand-offs to the book, deal-file and
// single-hand readers, and the finishing steps per kind.
// Invariant: every return leaves the stream closed and pack_offset at -1, and
// a refused deal file leaves program_mode 0 with nothing of it behind.
#include "deals/opener.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/declarer_play.h"
#include "deals/folder_pack.h"
#include "deals/hand_layout.h"
#include "deals/intro_page.h"
#include "deals/play_editors.h"
#include "deals/play_tree.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/panel_quiz.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/match_movie.h"
#include "script/match_record.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/about_dialog.h"
#include "shell/command_state.h"
#include "shell/dormant_shell.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"

int opening_link_id;
int reload_without_file;
int hand_layout_loaded;
int no_auction;
int movie_shown;
int movie_allowed;
int movie_button_allowed;
int page_list_index;

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// True when the path's last characters are `tail` (ASCII case ignored).
bool ends_with(const char* path, std::size_t length, const char* tail) {
  const std::size_t n = std::strlen(tail);
  if (length < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (upper(path[length - n + i]) != tail[i]) return false;
  return true;
}

bool is_script_name(const char* path) {
  const std::size_t length = std::strlen(path);
  return ends_with(path, length, ".LIN") || (length > 0 && ends_with(path, length - 1, ".LIN"));
}

void reset_per_file_state() {
  end_entry_for_new_file();
  cancel_trick_pause();
  reset_script_for_new_file(book_open == 1);
  movie_allowed = movie_button_allowed = 0;
  update_step_buttons();
  movie_shown = 0;
  program_mode = 0;
  free_play_tree_for_new_file();
  free_page_records();
  clear_segment_table();
  reset_deal_state();
  reset_movie_engine();  // reads hand_layout_loaded of the file before
  no_auction = 0;
  hand_layout_loaded = 0;
  clear_path_values();
  reset_seats_for_new_file();
  close_question_for_new_file();
  hilite_reset_hook();
}

// Reads a script whole into script_text, counting its deal records.
void read_script() {
  reset_script_counts_for_reading();
  if (!open_content_stream(current_path)) return;  // a missing script loads nothing
  int length = 0;
  for (;;) {
    const int c = content_stream.next_byte();
    if (c < 0) break;
    script_text[length++] = static_cast<char>(c);
    if (length >= 3 && script_text[length - 1] == '|' && upper(script_text[length - 2]) == 'X' &&
        upper(script_text[length - 3]) == 'Q')
      ++deal_record_count;
    if (c == 0 || length >= 499999) break;
  }
  // A zero byte or a text longer than the buffer ends the script early: the
  // student is told once, and the movie plays as far as it was read.
  const bool zero_byte = length > 0 && script_text[length - 1] == 0;
  if (zero_byte) --length;
  const bool too_long = !zero_byte && length >= 499999 && content_stream.next_byte() >= 0;
  script_text[length] = 0;
  content_stream.close();
  const int read_length = length;  // the zero byte's offset in the file
  // Text in UTF-8 (as today's tools write it) becomes the language's code page.
  length = static_cast<int>(platform::convert_utf8_in_place(script_text, static_cast<std::size_t>(length),
                                                            platform::content_charset(language_id)));
  if (zero_byte || too_long) {
    char message[400];
    std::snprintf(message, sizeof message,
                  too_long ? "The file \"%s\" is longer than a script can be (499,999 bytes). It plays only as far as it "
                             "was read."
                           : "The file \"%s\" holds a zero byte after %d bytes. It plays only as far as that.",
                  current_path, read_length);
    platform::message_box(play_window, message, "Message", platform::box_ok | platform::box_icon_warning);
  }
  commentary_text[0] = 0;
  commentary_length = 0;
  segment_start[1] = 0;
  segment_start[2] = length;
  lesson_replay = 0;
  program_mode = 2;
  update_board_title();
  run_movie(1);
  update_nav_buttons();
}

// A deal file read as text: line feeds and Ctrl-Z dropped; a carriage return
// before another one is kept, one before anything else becomes a space, or
// goes when a carriage return came before it (one break joins lines, a blank
// line keeps one break).
void read_plain_text_deal(int first_byte) {
  script_text[0] = static_cast<char>(first_byte);
  int length = 1;
  int previous = first_byte;  // the input byte before the current one (line feeds dropped)
  int pending_cr = 0;         // a carriage return whose fate the next byte decides
  int before_pending = 0;     // the input byte before that carriage return
  for (;;) {
    const int c = content_stream.next_byte();
    if (c < 0 || length >= 499999) break;
    if (c == 10 || c == 26) continue;
    if (pending_cr) {
      pending_cr = 0;
      if (c == 13)
        script_text[length++] = 13;
      else if (before_pending != 13)
        script_text[length++] = ' ';
      if (length >= 499999) break;
    }
    if (c == 13) {
      pending_cr = 1;
      before_pending = previous;
    } else {
      script_text[length++] = static_cast<char>(c);
    }
    previous = c;
  }
  if (pending_cr && length < 499999) script_text[length++] = 13;
  script_text[length] = 0;
  content_stream.close();
  clear_contract_for_text_deal();
  page_last = -1;
  if (chapter_page > 0 && !opening_link_id) chapter_page = 0;
  building_text_deal = 1;
  page_records[0] = new PageRecord{};
  page_last = 0;
  page_records[0]->text_start = 0;
  build_page_record(0, 1);
  building_text_deal = 0;
  current_page = 0;
  if (!opening_link_id) {
    const int kept = autoplay_interval;
    autoplay_interval = 0;
    set_current_page(0);
    autoplay_interval = kept;
  }
  page_list_index = page_last >= 0 ? 99 : 1;
}

// A deal file opened as a declarer-play deal. False when it was refused.
bool read_declarer_play_deal(int first_byte) {
  if (!read_deal_file(first_byte)) return false;
  if (book_open != 1) write_intro_page();
  else write_deal_text_page();
  content_stream.close();
  // Played lines belong to deals chosen through the level index (never).
  if (deal_set_level > 0 && user_code[0]) read_played_line();
  // South declares and North is dummy in every declarer-play deal.
  declarer = seat_south;
  dummy = seat_north;
  last_bidder = seat_south;
  seat_visibility[1] = -1;
  seat_visibility[2] = 1;
  seat_visibility[3] = -1;
  seat_visibility[4] = 1;
  return true;
}

// The auction and play recorded in the single-hand file become the recorded
// calls and cards that stepping goes through, from the recorded dealer.
void take_recorded_play() {
  const HandLayoutRecord& r = hand_layout_record;
  if (!valid_seat(r.dealer)) return;
  dealer = r.dealer;
  auction_start_column = seat_column(r.dealer);
  call_count = r.call_count;
  for (int i = 0; i < r.call_count; ++i) call_list[i] = r.calls[i];
  card_list[0] = r.card_count;
  for (int i = 0; i < r.card_count; ++i) card_list[i + 1] = r.cards[i];
  if (r.card_count < 52) card_list[r.card_count + 1] = 0;
}

// A declarer-play deal: the page text stays above the table inside a book;
// South and North are shown and the play starts from message 1027.
void finish_declarer_play_deal() {
  if (book_open == 1) {
    text_mode = 1;
    big_text = 0;
    // A deal file has no title of its own: the window shows the chapter's,
    // as a script's page title would, instead of the previous caption.
    if (play_window && current_chapter >= 0 && current_chapter < chapter_slots) {
      char caption[sizeof book_title + sizeof chapter_titles[0] + 4];
      std::snprintf(caption, sizeof caption, "%s - %s", book_title, chapter_titles[current_chapter]);
      platform::set_window_text(play_window, caption);
    }
  } else {
    update_prev_next_buttons();
  }
  seat_visibility[1] = -1;
  seat_visibility[2] = seat_visibility[3] = seat_visibility[4] = 1;
  platform::post_message(play_window, start_declarer_play_message);
  // The authoring open: the deal's defence in the two editors.
  if (open_command == 1086) {
    open_rules_editor();
    open_tree_editor();
  }
  open_command = 0;
}

// A single-hand file (or a board rebuilt from memory) starts its play with
// the recorded auction and cards.
void finish_single_hand() {
  for (int seat = 1; seat <= 4; ++seat)
    seat_visibility[seat] = revealed_seat == 0 || seat == revealed_seat ? -1 : 1;
  board_from_memory = 0;
  call_count = 0;
  card_list[0] = 0;
  update_board_title();
  start_play();
  if (reload_without_file == 0) take_recorded_play();
  if (reload_without_file == 1) board_from_memory = 1;
  if (match_editor != 1) {
    board_from_memory = 0;
    start_editor_auction(1);
  }
  update_nav_buttons();
  if (match_editor == 1) prepare_edited_match_board();
}

void show_table_window() {
  platform::set_focus(play_window);
  platform::show_window(play_window, large_layout ? platform::Show::maximized : platform::Show::normal);
  play_window_shown = 1;
}

void finish_after_loading() {
  file_opened_hook();
  if (program_mode == 1) finish_declarer_play_deal();
  if (program_mode == 2) clear_step_list();
  if (hand_layout_loaded == 1 && program_mode == 2) finish_single_hand();
  if (entry_mode == 0 && match_editor != 1 && board_from_memory == 0 && program_mode == 1) selected_rank = 0;
  if (program_mode == 5) book_opened_hook();
  pack_offset = -1;
  if (play_window && !resuming) show_table_window();
  if (program_mode == 2 && score_view) disable_table_buttons();
}

void read_single_hand_file() {
  program_mode = 2;
  hand_layout_loaded = 1;
  lesson_replay = 0;
  if (!reload_without_file) read_hand_layout();
}

void read_book() {
  new_book();
  program_mode = 5;
  chapter_count = 0;
  lesson_replay = 1;
  const std::size_t at = content_stream.position;
  read_book_file(content_stream.bytes.data() + at, content_stream.bytes.size() - at);
  list_page = 0;
  content_stream.close();
  read_glossary();
  rating_state = 99;
  show_about_dialog(0);
  rating_state = 0;
}

// A deal file: declarer play when its code is a listed hand type, else plain
// text. 1 after a declarer-play deal, 0 after a plain-text one, -1 when its
// header was refused (the stream closed, nothing of it kept).
int read_deal(int first_byte) {
  decide_deal_mode();
  if (program_mode != 1) {
    read_plain_text_deal(first_byte);
    return 0;
  }
  if (read_declarer_play_deal(first_byte)) return 1;
  program_mode = 0;
  platform::beep();
  content_stream.close();
  pack_offset = -1;
  return -1;
}

// The file's first byte (201 without reading while a board is rebuilt from
// memory); -1 when the file is missing or empty.
int read_first_byte() {
  if (reload_without_file) return 201;
  if (!open_content_stream(current_path)) return -1;
  const int first = content_stream.next_byte();
  if (first < 0) content_stream.close();  // an empty file is nothing to open
  return first;
}

// Any name but a script's or a quiz set's: the first byte decides the kind.
int open_by_first_byte() {
  const int first = read_first_byte();
  int result = 0;
  if (first == 201) read_single_hand_file();
  else if (first == 222) read_book();
  else if (first >= 0) result = read_deal(first);
  if (result < 0) return 0;
  content_stream.close();
  finish_after_loading();
  return result;
}

}  // namespace

void prepare_edited_match_board() {
  const int b = current_board - first_board;
  if (b < 0 || b >= match_board_limit) return;
  // Pairs and board-a-match events name their players board by board.
  if (pairs_event || scoring_form == 1)
    for (int room = 0; room <= 1; ++room)
      for (int seat = 1; seat <= 4; ++seat)
        if (board_player_names[room][b][seat][0])
          std::snprintf(player_names[room][seat], sizeof player_names[room][seat], "%s", board_player_names[room][b][seat]);
  read_other_room_auction(current_room, current_board);
}

int open_file() {
  reset_per_file_state();
  parse_current_path();
  if (ends_with(current_path, std::strlen(current_path), "TPQ")) {
    // A panel-quiz set goes to the quiz reader; no such sets exist, so
    // nothing is loaded.
    content_stream.close();
    read_quiz_set(current_path);
  } else if (!reload_without_file && is_script_name(current_path)) {
    read_script();
  } else {
    return open_by_first_byte();
  }
  finish_after_loading();
  return 0;
}

int open_file(const char* path) {
  std::size_t n = 0;
  while (path && path[n] && n + 1 < sizeof current_path) {
    current_path[n] = path[n];
    ++n;
  }
  current_path[n] = 0;
  return open_file();
}

int content_file_exists(const char* path) {
  if (!path) return 0;
  // The folder pack first, as every opener asks it.
  char saved_path[sizeof current_path];
  std::memcpy(saved_path, current_path, sizeof saved_path);
  std::size_t n = 0;
  while (path[n] && n + 1 < sizeof current_path) {
    current_path[n] = path[n];
    ++n;
  }
  current_path[n] = 0;
  const char* name = std::strrchr(current_path, '\\');
  name = name ? name + 1 : current_path;
  std::size_t k = 0;
  while (name[k] && k + 1 < sizeof pack_member_name) {
    pack_member_name[k] = name[k];
    ++k;
  }
  pack_member_name[k] = 0;
  pack_offset = -1;
  find_in_pack();
  const bool in_pack = pack_offset >= 0;
  pack_offset = pack_end = -1;
  std::memcpy(current_path, saved_path, sizeof saved_path);
  if (in_pack) return 1;
  std::vector<unsigned char> bytes;
  return read_content_file(path, bytes) ? 1 : 0;
}
