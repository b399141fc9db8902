// The whole program run headless on its own program folder, for the tests of
// the default book: a fixture with a fresh user data folder, PNGs of the
// table window, and the pump that lets flights and pauses run their course.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "lessons/book.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/play_window.h"

// The index of the book's chapter with that file, -1 when none has it.
inline int chapter_index(const char* file) {
  for (int i = 0; i < chapter_count; ++i)
    if (std::strcmp(chapter_files[i], file) == 0) return i;
  return -1;
}

class BookRun : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test_support::begin_program_run(SELVARIN_SOURCE_CONTENT)); }
  void TearDown() override { test_support::finish_program_run(); }
  static void end_run() { test_support::end_program_run(); }
  static void save_png(const std::string& name) {
    ASSERT_NE(play_window, nullptr);
    platform::update_window(play_window);
    EXPECT_TRUE(platform::test::save_window_png(play_window, test_support::output_folder() / name));
  }
  // Opens the book's chapter with that file as a click on the contents would.
  static bool open_book_chapter(const char* file) {
    current_chapter = chapter_index(file);
    if (current_chapter < 0) return false;
    open_chapter(1);
    settle();
    return true;
  }
  // Lets flights, pauses and queued messages run their course.
  static void settle() {
    for (int i = 0; i < 20; ++i) {
      platform::deliver_pending_messages();
      platform::test::advance_clock(500);
    }
  }
};

