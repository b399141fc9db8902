// The link follower: resolves a named file inside the book's folder (or the
// current file's folder) and acts on it by its ending. Pictures load into the
// selected image slot; a missing file beeps. Clips, documents and linked
// lessons are not opened yet: those requests are taken and do nothing.
#include "lessons/link_follower.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/pictures.h"
#include "table/play_window.h"

char pending_link_text[40];
char link_answer_text[100];

namespace {

// Both name buffers have the same size.
static_assert(sizeof link_answer_text == sizeof image_path);
char* name_buffer(int id) { return id == 3007 ? link_answer_text : image_path; }

bool ends_with(const char* name, const char* ending) {
  const std::size_t n = std::strlen(name);
  const std::size_t e = std::strlen(ending);
  if (n < e) return false;
  for (std::size_t i = 0; i < e; ++i)
    if (std::toupper(static_cast<unsigned char>(name[n - e + i])) != ending[i]) return false;
  return true;
}

}  // namespace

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
  char name[40];
  if (std::strlen(buffer) >= sizeof name) {
    platform::beep();  // a name too long for the link buffers
    link_kind = 0;
    return 1;
  }
  copy_text(name, sizeof name, buffer);
  if (resolve_link_path(id) == nullptr) {
    platform::beep();
    link_kind = 0;
    return 1;
  }
  int result = 1;
  if (link_kind == 1 || link_kind == 2) {
    link_kind = 0;
    result = 0;
  } else if (ends_with(buffer, ".BMP")) {
    load_dib(play_window);
  } else if (ends_with(buffer, ".WAV") || ends_with(buffer, ".BOX")) {
    // Nothing sounds; the question-box files belong to dormant windows.
  } else if (!platform::file_exists(buffer)) {
    platform::beep();
  }
  copy_text(buffer, sizeof image_path, name);  // the caller's name again
  return result;
}
