// The contents as a window of its own ("Contents window"), headless: the
// title area in cyan above a list box of the chapter titles at most ten line
// units high, Return or a double click opening the chosen chapter, and
// closing the window closing the book without its resume record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "deals/content_path.h"
#include "lessons/book.h"
#include "lessons/contents_window.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/settings_codec.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

using platform::WindowHandle;

// Fills the book globals directly instead of reading a book file, so each test starts from the
// same three chapters, with a 640 by 480 window as the parent. The globals outlive a test, which
// is why new_book runs both before the fill and after the parent is destroyed.
class ContentsChildWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(register_window_classes(0), 1);
    new_book();
    std::strcpy(book_title, "Test book");
    std::strcpy(book_code, "TST");
    // The empty middle title makes list rows and chapter indexes differ: row 0 is chapter 0, but
    // row 1 is chapter 2.
    const char* const titles[3] = {"Opening leads", "", "Second hand low"};
    for (int i = 0; i < 3; ++i) {
      std::strcpy(chapter_titles[i], titles[i]);
      std::snprintf(chapter_files[i], sizeof chapter_files[i], "ch%d.lin", i + 1);
    }
    chapter_count = 3;
    current_chapter = 2;
    parent_ = platform::create_window("Linear box", "", platform::style_child, 0, 0, 640, 480);
    ASSERT_NE(parent_, nullptr);
    std::string stale;
    // Takes away a resume record that an earlier test may have left, so that the check for no
    // record in the closing test speaks only of its own window.
    take_resume_file(stale);
  }
  void TearDown() override {
    platform::destroy_window(parent_);
    new_book();
  }
  WindowHandle parent_ = nullptr;
};

TEST_F(ContentsChildWindow, ListsTheTitledChaptersUnderTheTitleArea) {
  WindowHandle w = open_contents_window(parent_);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(open_contents_window(parent_), w) << "an open one is kept";
  ASSERT_EQ(platform::list_count(w, contents_list_id), 2) << "the chapter without a title is left out";
  EXPECT_EQ(platform::list_text(w, contents_list_id, 1), "Second hand low");
  EXPECT_EQ(platform::list_selection(w, contents_list_id), 1) << "the current chapter";
  EXPECT_EQ(contents_row_chapter(1), 2);
  const platform::Rect list = platform::window_rect(platform::child_by_id(w, contents_list_id));
  // Two titled chapters give two rows of one line unit each, and the list ends at the parent's
  // lower edge, 480.
  EXPECT_EQ(list.height(), 2 * line_unit);
  EXPECT_EQ(list.bottom, 480);
  // The pixel is read from what was painted, so the window has to be drawn first.
  platform::invalidate(w);
  platform::update_window(w);
  EXPECT_EQ(platform::test::window_pixel(w, 10, 10), platform::rgb(0, 255, 255));

  // Return opens the selected chapter.
  platform::list_select(w, contents_list_id, 0);
  // The key goes to the contents window itself, not to its list box.
  platform::send_message(w, platform::msg_key_down, platform::key_return);
  EXPECT_EQ(contents_window, nullptr);
  EXPECT_EQ(current_chapter, 0);
  EXPECT_NE(std::strstr(current_path, "ch1.lin"), nullptr);
}

TEST_F(ContentsChildWindow, TenRowsAtMostAndADoubleClickOpens) {
  for (int i = 0; i < 14; ++i) {
    std::snprintf(chapter_titles[i], sizeof chapter_titles[i], "Chapter %d", i + 1);
    std::snprintf(chapter_files[i], sizeof chapter_files[i], "ch%d.lin", i + 1);
  }
  chapter_count = 14;
  WindowHandle w = open_contents_window(parent_);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(platform::window_rect(platform::child_by_id(w, contents_list_id)).height(), 10 * line_unit);
  // Row 12 lies beyond the ten rows that fit. All fourteen chapters have titles, so row and
  // chapter index agree here.
  platform::list_select(w, contents_list_id, 12);
  // Stands in for the double click: the command message carries the list's id and its activation
  // code.
  platform::send_message(w, platform::msg_command, platform::make_wparam(contents_list_id, platform::list_activated));
  EXPECT_EQ(current_chapter, 12);
  EXPECT_EQ(contents_window, nullptr);
}

TEST_F(ContentsChildWindow, ClosingItClosesTheBookWithoutTheResumeRecord) {
  WindowHandle w = open_contents_window(parent_);
  ASSERT_NE(w, nullptr);
  // Shows that the book counts as open beforehand, so the 0 below is a real change.
  ASSERT_EQ(book_open, 1);
  platform::send_message(w, platform::msg_command, platform::make_wparam(2, 0));
  EXPECT_EQ(contents_window, nullptr);
  EXPECT_FALSE(platform::is_window(w));
  EXPECT_EQ(book_open, 0);
  std::string bytes;
  EXPECT_EQ(take_resume_file(bytes), 0) << "no resume record is written";
}

}  // namespace
