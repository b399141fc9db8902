// The link follower: resolves a named file inside the book's folder (or the
// current file's folder) and acts on it by the link kind and its ending: a
// clip plays, a document or web address goes to the desktop, a picture loads
// into the selected image slot, a lesson or deal opens as the table window's
// next content. A missing or refused name beeps.
//
// Names from content stay confined: a name with "..", a path separator, a
// drive letter, a quote or a control byte is refused, and nothing is ever
// handed to a shell. Web addresses are validated by the desktop layer.
#include "lessons/link_follower.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "deals/deal_file.h"
#include "deals/content_stream.h"
#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "deals/play_editors.h"
#include "lessons/book.h"
#include "lessons/answer_entry.h"
#include "lessons/point_counting.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/media.h"
#include "script/dormant_tools.h"
#include "script/later_tokens.h"
#include "script/script_state.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/pictures.h"
#include "shell/program_random.h"
#include "table/bidding_box.h"
#include "table/play_window.h"
#include "table/table_dormant.h"

char pending_link_text[40];
char link_answer_text[100];
int clip_alias_number = 0;
int mci_notify_state = 0;
char answer_file_text[1001];

namespace {

// Both name buffers have the same size.
static_assert(sizeof link_answer_text == sizeof image_path);
char* name_buffer(int id) { return id == 3007 ? link_answer_text : image_path; }
char current_path_for_answer[sizeof current_path];

bool ends_with(const char* name, const char* ending) {
  const std::size_t n = std::strlen(name);
  const std::size_t e = std::strlen(ending);
  if (n < e) return false;
  for (std::size_t i = 0; i < e; ++i)
    if (std::toupper(static_cast<unsigned char>(name[n - e + i])) != ending[i]) return false;
  return true;
}

bool starts_with_nocase(const char* text, const char* head) {
  for (; *head; ++text, ++head)
    if (std::tolower(static_cast<unsigned char>(*text)) != *head) return false;
  return true;
}

// Document types the desktop may open for a lesson: pages, text and pictures.
bool document_type(const char* name) {
  static const char* const endings[] = {".HTM", ".HTML", ".PDF", ".TXT", ".PNG", ".JPG", ".JPEG", ".GIF", ".BMP"};
  for (const char* ending : endings)
    if (ends_with(name, ending)) return true;
  return false;
}

// The folder part and the file part of a resolved "hands\CODE\name" path.
void split_resolved(const char* path, std::string& folder, std::string& file) {
  const char* last = std::strrchr(path, '\\');
  folder = last ? std::string(path, static_cast<std::size_t>(last - path)) : std::string();
  file = last ? last + 1 : path;
}

// A document handed to the desktop: only of a known type, inside the book's
// folder of the user data folder or the program folder.
bool open_linked_document(const char* resolved) {
  if (!document_type(resolved)) return false;
  std::string folder, file;
  split_resolved(resolved, folder, file);
  for (const auto& base : {platform::user_data_folder(), platform::program_folder()}) {
    std::optional<std::filesystem::path> dir =
        folder.empty() ? std::optional<std::filesystem::path>(base) : platform::resolve_folder_under(base, folder);
    if (dir && platform::open_document(file, *dir)) return true;
  }
  return false;
}

// A clip plays through the media layer under a new alias; the previous clip
// is stopped and closed first, so that only one is ever open.
void play_clip(const char* resolved) {
  char command[200];
  std::snprintf(command, sizeof command, "stop mpeg%i", clip_alias_number);
  platform::media_command(command);
  std::snprintf(command, sizeof command, "close mpeg%i", clip_alias_number);
  platform::media_command(command);
  ++clip_alias_number;
  std::snprintf(command, sizeof command, "open \"%s\" type mpegvideo alias mpeg%i", resolved, clip_alias_number);
  platform::media_command(command);
  std::snprintf(command, sizeof command, "play mpeg%i from 0 notify", clip_alias_number);
  platform::media_command(command, play_window);
}

// The question of a ".BOX" link: the box file itself is not read. A box made
// for the same kind of question (for a card during play, with the same own
// hand) stays; otherwise the question is set up afresh in a new hidden box.
// The box's caption is kept across the path and written onto the box that is
// there at its end; a replay of a question still to be asked clears its
// second character.
void put_back_box_caption(std::string caption) {
  if (question_box == nullptr) return;
  if (lesson_replay == 1 && question_flags[0] == 1 && caption.size() > 1) caption.erase(1, 1);
  platform::set_window_text(question_box, caption);
}

void follow_question_box() {
  const int old_kind = question_box_kind();
  const int old_own_hand = question_box_own_hand();
  const std::string caption = question_box != nullptr ? platform::window_text(question_box) : std::string();
  if (question_box == nullptr) close_question_box();
  if (question_last < 0) {
    close_question_box();
    return;
  }
  count_seat = seat_to_act;
  if (question_box != nullptr && old_kind == question_kinds[0] &&
      (old_kind != kind_card_in_play || old_own_hand == own_hand_flags[0][0])) {
    refresh_question_box();
    put_back_box_caption(caption);
    return;
  }
  if (lesson_replay == 1 && question_flags[0] == 1) {
    put_back_box_caption(caption);
    return;
  }
  close_question_box();
  bid_chosen_level = bid_chosen_call = -1;
  question_open = 1;
  answer_state = 0;
  clear_answer_markers();
  if (question_kinds[0] == kind_points) {
    count_points_by_suit();
    point_answer = question_points();
    point_offset = std::min(program_random() % 5, std::max(point_answer, 0));
  }
  if (question_kinds[0] == kind_call) start_bidding_box();
  create_question_box();
  put_back_box_caption(caption);
}

// An answer file of the question box (link id 3007): at most 1,000 bytes read
// from the folder's pack or the file. The dialog "Question" that would show
// them is not among this program's windows, so they are only kept.
void read_answer_file(const char* resolved, const char* name) {
  answer_file_text[0] = 0;
  copy_text(current_path_for_answer, sizeof current_path_for_answer, current_path);
  copy_text(current_path, sizeof current_path, resolved);
  copy_text(pack_member_name, sizeof pack_member_name, name);
  pack_offset = -1;
  find_in_pack();
  if (open_content_stream(current_path)) {
    int n = 0;
    for (int c; n < 1000 && (c = content_stream.next_byte()) >= 0;) answer_file_text[n++] = static_cast<char>(c);
    answer_file_text[n] = 0;
    content_stream.close();
  }
  pack_offset = pack_end = -1;
  copy_text(current_path, sizeof current_path, current_path_for_answer);
}

// Opens a followed lesson, deal or book as the table window's next content.
// The window is kept and its content replaced, as the opener does for every
// chapter.
void open_followed_file(int id, const char* resolved, const char* name) {
  // Unsaved entries are offered for saving, and an authoring panel of the old
  // content does not outlive it.
  confirm_save_on_close();
  if (platform::is_window(editor_panel)) platform::destroy_window(editor_panel);
  editor_panel = nullptr;
  chapter_page = current_page;
  opening_link_id = id;
  reset_deal_state();
  copy_text(current_path, sizeof current_path, resolved);
  // A member of the folder's pack is read from its DATA.
  pack_offset = -1;
  find_in_pack();
  open_file();
  opening_link_id = 0;
  // A book file shows its own contents: the table would strand the student.
  if (program_mode == 5) show_contents();
  if (program_mode == 1) {
    copy_text(pending_link_text, sizeof pending_link_text, name);
    chapter_step = resume_step;
  }
}

}  // namespace

bool plain_link_name(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  if (std::strstr(name, "..") != nullptr) return false;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < ' ' || c == 0x7F || c == '\\' || c == '/' || c == ':' || c == '"') return false;
  }
  return true;
}

bool is_web_address(const char* name) {
  return name != nullptr && (starts_with_nocase(name, "http://") || starts_with_nocase(name, "https://"));
}

char* resolve_link_path(int id) {
  char* buffer = name_buffer(id);
  // Composed apart from the buffer it reads, then copied back.
  char composed[100];
  int n;
  if (book_open) {
    n = std::snprintf(composed, sizeof composed, "hands\\%s\\%s", book_code, buffer);
  } else {
    const char* last = std::strrchr(current_path, '\\');
    const int folder = last ? static_cast<int>(last - current_path) : 0;
    n = std::snprintf(composed, sizeof composed, "%.*s\\%s", folder, current_path, buffer);
  }
  if (n < 0 || n >= static_cast<int>(sizeof composed)) return nullptr;
  std::memcpy(buffer, composed, static_cast<std::size_t>(n) + 1);
  return buffer;
}

int follow_link(int id) {
  char* buffer = name_buffer(id);
  const int kind = link_kind;
  link_kind = 0;
  // A document link may name a web address, which goes to the desktop as it is.
  if (kind == 2 && is_web_address(buffer)) {
    if (!platform::open_web_address(buffer)) platform::beep();
    return 0;
  }
  char name[40];
  if (std::strlen(buffer) >= sizeof name || !plain_link_name(buffer)) {
    platform::beep();  // too long for the link buffers, or not a plain name of the folder
    return kind == 1 || kind == 2 ? 0 : 1;
  }
  copy_text(name, sizeof name, buffer);
  if (resolve_link_path(id) == nullptr) {
    platform::beep();
    return kind == 1 || kind == 2 ? 0 : 1;
  }
  if (kind == 1) {
    play_clip(buffer);
    return 0;  // the resolved path stays in the buffer
  }
  if (kind == 2) {
    if (!open_linked_document(buffer)) platform::beep();
    return 0;
  }
  copy_text(pack_member_name, sizeof pack_member_name, name);
  if (id == 3008 && ends_with(name, ".BMP")) {
    load_dib(play_window);
  } else if (id == 3008 && ends_with(name, ".WAV")) {
    mci_notify_state = -1;
    play_sound_hook();
  } else if (id == 3008 && ends_with(name, ".BOX")) {
    follow_question_box();
  } else if (id == 3007 && ends_with(name, ".ANS") && current_question >= 0 && current_question < question_slots &&
             answer_file_flags[current_question] != 0) {
    read_answer_file(buffer, name);
  } else if (!content_file_exists(buffer)) {
    platform::beep();
  } else {
    open_followed_file(id, buffer, name);
  }
  copy_text(buffer, sizeof image_path, name);  // the caller's name again
  return 1;
}
