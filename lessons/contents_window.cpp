// The "Contents window": Return or a double click on a chapter opens it;
// closing the window (command 2) closes the book without its resume record.
#include "lessons/contents_window.h"

#include <algorithm>
#include <vector>

#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/pictures.h"
#include "table/play_window.h"

// Shows the chapter titles in a list under the book's picture and turns a choice into an opened
// chapter. Creating the window fills the list and records which chapter each row stands for;
// Return and list activation both go through that record to open_chapter. Sizing and painting
// split the client area by the same list height, so picture and list meet without overlap.
// Destroying the window clears the handle and the row record.
platform::WindowHandle contents_window = nullptr;

namespace {

using platform::WindowHandle;

// Needed because untitled chapters are left out: with titles at 0 and 2 but none at 1, row 1
// stands for chapter 2. It must grow in step with the list box.
std::vector<int> row_chapters;  // chapter index of each list row

constexpr platform::Colour cyan = platform::rgb(0, 255, 255);

// At least one row high even when no chapter is listed. With a line unit of 16, three titles give
// 48 and forty give 160.
int list_height() {
  const int rows = std::clamp(static_cast<int>(row_chapters.size()), 1, contents_list_rows);
  return rows * std::max(line_unit, 1);
}

platform::Rect title_area(WindowHandle window) {
  platform::Rect r = platform::client_rect(window);
  r.bottom = std::max(r.top, r.bottom - list_height());
  return r;
}

void fill_list(WindowHandle window) {
  row_chapters.clear();
  platform::list_clear(window, contents_list_id);
  const int count = std::clamp(chapter_count, 0, max_chapters);
  for (int entry = 0; entry < count; ++entry) {
    if (chapter_titles[entry][0] == 0) continue;
    platform::list_add(window, contents_list_id, chapter_titles[entry]);
    row_chapters.push_back(entry);
    // The new row's index is the record's size less one, since the entry was pushed just before.
    if (entry == current_chapter) platform::list_select(window, contents_list_id, static_cast<int>(row_chapters.size()) - 1);
  }
}

void layout(WindowHandle window) {
  const platform::Rect client = platform::client_rect(window);
  // In a window lower than the list, the list shrinks to the client height instead of starting
  // above the top edge.
  const int h = std::min(list_height(), client.height());
  if (WindowHandle list = platform::child_by_id(window, contents_list_id))
    platform::move_window(list, 0, client.height() - h, std::max(client.width(), 1), std::max(h, 1));
}

void open_selected(WindowHandle window) {
  const int chapter = contents_row_chapter(platform::list_selection(window, contents_list_id));
  if (chapter < 0) return;
  // The chapter is read out before the window goes, because msg_destroy empties row_chapters.
  // current_chapter must be set before open_chapter, which takes the entry from it.
  current_chapter = chapter;
  platform::destroy_window(window);
  open_chapter(1);
}

}  // namespace

// Gives -1 for a row outside the record, which also covers a list with no selection; open_selected
// then leaves the window open.
int contents_row_chapter(int row) {
  return row >= 0 && row < static_cast<int>(row_chapters.size()) ? row_chapters[static_cast<std::size_t>(row)] : -1;
}

WindowHandle open_contents_window(WindowHandle parent) {
  if (contents_window != nullptr) return contents_window;
  if (parent == nullptr) return nullptr;
  const platform::Rect area = platform::client_rect(parent);
  contents_window = platform::create_window(contents_window_class, book_title,
                                            platform::style_child | platform::style_visible, 0, 0,
                                            std::max(area.width(), 1), std::max(area.height(), 1), parent);
  return contents_window;
}

long contents_window_proc(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  using namespace platform;
  switch (message) {
    case msg_create: {
      ControlSpec list;
      list.kind = ControlKind::list_box;
      list.id = contents_list_id;
      create_child_control(window, list);
      fill_list(window);
      layout(window);
      return 0;
    }
    case msg_size:
      layout(window);
      return 0;
    case msg_erase_background: {
      Canvas dc = window_canvas(window);
      const Rect area = title_area(window);
      dc.fill_rect(area, cyan);
      const Bitmap& picture = slot_picture(0);
      if (picture.valid() && !area.empty())
        dc.stretch_bitmap(area, picture, Rect{0, 0, picture.width(), picture.height()});
      // 1 reports the background as erased, so no default erasing follows. The cyan fill stays
      // visible when slot 0 has no valid picture.
      return 1;
    }
    case msg_key_down:
      if (wparam == key_return) open_selected(window);
      return 0;
    case msg_command: {
      const unsigned id = low_word(wparam);
      if (id == contents_list_id && high_word(wparam) == list_activated) {
        open_selected(window);
      } else if (id == 2) {
        destroy_window(window);
        close_book(0);
      }
      return 0;
    }
    case msg_destroy:
      // Only the window the handle refers to may reset it; afterwards open_contents_window can
      // make a new one.
      if (window == contents_window) contents_window = nullptr;
      row_chapters.clear();
      return 0;
    default: return default_window_proc(window, message, wparam, lparam);
  }
}
