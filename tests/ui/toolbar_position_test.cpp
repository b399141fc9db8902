// The step buttons follow the position in a script chapter opened from the
// contents: back and restart closed at the first stop, next closed at the end
// of a text that links to nothing further.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/command_ids.h"
#include "support/test_support.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace fs = std::filesystem;

namespace {

TEST(ToolbarPosition, StepButtonsFollowTheStops) {
  fs::path folder = test_support::make_temp_folder("ui-toolbar-position");
  fs::create_directories(folder / "hands" / "TUI");
  std::ofstream(folder / "hands" / "TUI" / "PAGES.LIN") << "NT|Page one.|PG||NT|Page two.|PG||NT|Page three.|PG||";
  fs::path saved_folder = platform::program_folder();
  platform::set_program_folder(folder);
  create_play_window();
  ASSERT_NE(play_toolbar, nullptr);
  new_book();
  chapter_count = 0;
  std::snprintf(book_code, sizeof book_code, "TUI");
  add_book_chapter("Pages", "PAGES.LIN");
  current_chapter = 0;
  open_chapter(1);
  platform::deliver_pending_messages();
  ASSERT_EQ(selection_screen, 0);

  EXPECT_EQ(toolbar_command_enabled(cmd_back), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_restart), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_next), 1);
  platform::toolbar_click(play_toolbar, cmd_next);
  platform::deliver_pending_messages();
  EXPECT_EQ(toolbar_command_enabled(cmd_back), 1);
  for (int i = 0; i < 5 && toolbar_command_enabled(cmd_next) == 1; ++i) {
    platform::toolbar_click(play_toolbar, cmd_next);
    platform::deliver_pending_messages();
  }
  EXPECT_EQ(toolbar_command_enabled(cmd_next), 0) << "the end of a text without a link";
  EXPECT_EQ(toolbar_command_enabled(cmd_back), 1);
  platform::set_program_folder(saved_folder);
  fs::remove_all(folder);
}

}  // namespace
