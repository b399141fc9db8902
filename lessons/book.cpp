// The book: header, chapter list and position values; the book-file reader,
// the contents step, the chapter opener and the resume record of close_book.
//
// The book-file reader consumes each field as the format lays it out (a string
// field up to its full width or its NUL) but stores at most width - 1 bytes and
// always a terminator, and it stops at the end of the data: a short or damaged
// file gives fewer chapters, never unterminated strings.
#include "lessons/book.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "deals/byte_offset.h"
#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "lessons/dormant_lessons.h"
#include "lessons/glossary.h"
#include "lessons/link_follower.h"
#include "lessons/questions.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/command_state.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "shell/settings_files.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/toolbar.h"

namespace {

const char* contents_caption_words() {
  switch (language_id) {
    case language_dutch: return "%s - Inhoudsopgave";
    case language_polish: return "%s - Spis tresci";
    case language_italian: return "%s - Tavolo dei Contenuti";
    case language_german: return "%s - Inhalt";
    case language_danish: return "%s - Indholdsfortegnelse";
    case language_norwegian: return "%s - Innhold";
    case language_swedish: return "%s - Innehållsförteckning"_cp1252;
    default: return "%s - Table of Contents";
  }
}

}  // namespace

void load_book_pictures() {
  static const char* const prefixes[4] = {"tc", "ch", "sp", "tp"};
  for (int k = 0; k < 4; ++k) {
    image_slot = contents_picture_slot + k;
    // The folder's pack is asked first under the prefixed name, then the file.
    std::snprintf(image_path, sizeof image_path, "HANDS\\%s\\%s%s", book_code, prefixes[k], title_picture);
    load_dib(play_window);
  }
  image_slot = 0;
}

void show_contents() {
  link_record_index = -1;
  current_page = -1;
  if (play_window == nullptr) create_play_window();

  if (startup_contents == 1 && book_alt_name[0] != 0) {
    startup_contents = 0;
    std::snprintf(current_path, sizeof current_path, "hands\\%s\\%s", book_code, book_alt_name);
    open_file();
    contents_pass = 1;
    current_chapter = -1;
    disable_session_commands();
    enter_deal_chooser();
    platform::show_window(play_window, large_layout ? platform::Show::maximized : platform::Show::normal);
    return;
  }

  char caption[120];
  std::snprintf(caption, sizeof caption, contents_caption_words(), book_title);
  platform::set_window_text(play_window, caption);
  disable_session_commands();
  question_open = 0;
  selection_screen = 1;
  list_page = 0;
  contents_relayout = 1;

  image_slot = 0;
  std::snprintf(image_path, sizeof image_path, "HANDS\\%s\\%s", book_code, title_picture);
  const int palette_before = picture_palette_size;
  picture_palette_size = 256;
  load_dib(play_window);
  picture_palette_size = palette_before;

  enter_deal_chooser();
  repaint_play_window(1);
}

void open_chapter(int from_entry) {
  if (current_chapter < 0 || current_chapter >= chapter_slots) {
    show_contents();
    return;
  }
  const int entry = current_chapter;
  reset_deal_state();
  replaying_position = 0;
  sd_empty = 0;
  no_vulnerability = 0;
  revealed_seat = 0;
  match_editor = 0;
  board_from_memory = 0;
  if (from_entry) {
    pending_link_text[0] = 0;
    chapter_step = chapter_start_step[entry];
    chapter_page = chapter_start_page[entry];
  }
  std::snprintf(current_path, sizeof current_path, "hands\\%s\\%s", book_code, chapter_files[entry]);
  find_in_pack();
  reset_view_buttons();
  open_file();
  // A book file opened as a chapter shows its own contents; nothing loaded
  // goes back to the contents.
  if (program_mode == 0 || program_mode == 5) {
    show_contents();
    return;
  }
  chapter_step = chapter_start_step[entry];
  selection_screen = 0;
  update_prev_next_buttons();
  repaint_play_window(0);
}

void previous_chapter() {
  link_record_index = -1;
  --current_chapter;
  while (current_chapter >= 1 && chapter_titles[current_chapter][0] == 0) --current_chapter;
  if (current_chapter < 0) current_chapter = 0;
  open_chapter(1);
}

std::size_t build_resume_record(unsigned char* out, std::size_t out_size) {
  const bool on_contents = selection_screen == 1 || contents_pass == 1;
  if (on_contents) current_page = -1;
  int page = current_page;
  int step = resume_step;
  if (program_mode == 1) {
    page = 1;
    step = replay_step + 1;
  } else if (program_mode == 2) {
    if (!on_contents) page = target_segment;
    step = topic_link_opened == 1 ? replay_step : step_count;
  }
  LastFileRecord record{};
  std::snprintf(record.name, sizeof record.name, "%s.bok", book_code);
  record.is_match = 0;
  record.chapter = current_chapter;
  record.page = page;
  record.question = -1;
  record.step = step;
  const std::string bytes = encode_last_file_record(record);
  const std::size_t n = bytes.size() < out_size ? bytes.size() : out_size;
  std::memcpy(out, bytes.data(), n);
  return n;
}

void close_book(int write_resume) {
  free_glossary();
  book_open = 0;
  if (selection_screen == 1 || contents_pass == 1) current_page = -1;
  if (write_resume) {
    unsigned char bytes[160];
    const std::size_t n = build_resume_record(bytes, sizeof bytes);
    write_resume_file(std::string(reinterpret_cast<const char*>(bytes), n));
  }
  book_closed_hook();
  disable_session_commands();
}

namespace {
// A replay leaves its loop after this many steps whatever happens.
constexpr int replay_step_limit = 26000;
}  // namespace

bool replay_chapter_to(int page, int step, int question) {
  auto reached = [&] {
    return target_segment >= page && step_count >= step && (question < 0 || current_question >= question);
  };
  for (int n = 0; program_mode == 2 && !reached(); ++n) {
    if (n >= replay_step_limit) return false;
    quick_play = 2;
    lesson_replay = step_count + 1 < step ? 1 : 0;
    int steps_before = step_count;
    int offset_before = resume_offset;
    int segment_before = target_segment;
    step_forward();
    if (step_count == steps_before && resume_offset == offset_before && target_segment == segment_before) return false;
  }
  return program_mode != 2 || reached();
}

