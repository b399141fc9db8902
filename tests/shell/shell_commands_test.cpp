// Commands of the table window on the shell's own small book: the previous
// and next chapter buttons follow the chapter, the close commands, the colour
// and restore ids, and the font command's edit box.
#include <gtest/gtest.h>

#include "lessons/book.h"
#include "platform/test_mode.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/command_state.h"
#include "shell/dispatcher.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace {

class ShellCommands : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::begin_program_run(test_support::fixture("shell/program")));
    ASSERT_EQ(init_instance(1), 1);
    ASSERT_EQ(chapter_count, 3);
  }
  void TearDown() override { test_support::finish_program_run(); }
};

TEST_F(ShellCommands, PreviousAndNextChapterButtonsFollowTheChapter) {
  const struct {
    int chapter;
    int previous;
    int next;
  } cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    current_chapter = c.chapter;
    open_chapter(1);
    ASSERT_EQ(selection_screen, 0);
    EXPECT_EQ(toolbar_command_hidden(cmd_previous_chapter), 0);
    EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), c.previous);
    EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), c.next);
  }
  // The button's command goes one chapter back, and the states follow.
  dispatch_command(play_window, cmd_previous_chapter, nullptr, 0);
  EXPECT_EQ(current_chapter, 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), 1);
  // The contents grey both again.
  show_contents();
  EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), 0);
}

}  // namespace
