// The annotation window that is never made, the write-back of an edited
// segment into the script text, the re-run without the window, and the close
// item that a match header enables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/test_mode.h"
#include "script/annotation_window.h"
#include "script/dormant_tools.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script_test_support.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

class Annotation : public WithTableWindow {
 protected:
  // Three segments "AAA|", "BBBB|" and "CC".
  void three_segments() {
    // With their bars the segments are 4, 5 and 2 characters long, so they start at 0, 4 and 9.
    // Entry 4 is no segment but the end of the text, 11: a segment runs from its own start up to
    // the next entry.
    std::strcpy(script_text, "AAA|BBBB|CC");
    clear_segment_table();
    segment_start[1] = 0;
    segment_start[2] = 4;
    segment_start[3] = 9;
    segment_start[4] = 11;
    annotation_modified = 0;
  }
};

// Command 1070 in a running lesson: no window comes up, and the student is
// left on the page, the step and the focus that were there.
TEST_F(Annotation, ItsCommandLeavesTheLessonAsItWas) {
  ASSERT_EQ(register_window_classes(0), 1);
  load_script_text("nt|one|pg||nt|two|pg||");
  ASSERT_EQ(page_text(), "one");
  const int steps = step_count;
  platform::set_focus(play_window);
  command(1070);
  EXPECT_EQ(annotation_window, nullptr);
  EXPECT_EQ(page_text(), "one");
  EXPECT_EQ(step_count, steps);
  EXPECT_EQ(platform::focus_window(), play_window);
  EXPECT_EQ(platform::test::beep_count(), 0);
  continue_movie();
  EXPECT_EQ(page_text(), "two") << "the lesson goes on";
}

TEST_F(Annotation, AStoredSegmentMovesTheRestAndTheLaterStarts) {
  three_segments();
  // The bar belongs to the segment, so "xy" replaces all five characters of "BBBB|" and runs
  // straight into "CC". The text shrinks by 3, and the starts after segment 2 move with it: 9 to 6
  // and 11 to 8.
  ASSERT_TRUE(store_annotation(2, "xy"));
  EXPECT_STREQ(script_text, "AAA|xyCC");
  EXPECT_EQ(segment_start[2], 4);
  EXPECT_EQ(segment_start[3], 6);
  EXPECT_EQ(segment_start[4], 8);
  EXPECT_EQ(segment_start[5], 0) << "unused entries stay";
  EXPECT_EQ(annotation_modified, 1);
  // Thirteen characters replace four, so every later start moves up by 9: 4 to 13, and the end
  // from 8 to 17.
  ASSERT_TRUE(store_annotation(1, "longer first|"));
  EXPECT_STREQ(script_text, "longer first|xyCC");
  EXPECT_EQ(segment_start[2], 13);
  EXPECT_EQ(segment_start[4], 17);
  ASSERT_TRUE(store_annotation(3, ""));
  EXPECT_STREQ(script_text, "longer first|xy");
  EXPECT_EQ(platform::test::beep_count(), 0);
}

TEST_F(Annotation, ATextTooLongOrAnUnknownSegmentBeepsAndChangesNothing) {
  three_segments();
  EXPECT_FALSE(store_annotation(2, std::string(12000, 'x')));
  EXPECT_TRUE(store_annotation(2, std::string(11999, 'x'))) << "11,999 characters fit the box";
  // The accepted store has rewritten the text and its starts, so both are laid out afresh before
  // the refusals are checked for leaving them alone.
  three_segments();
  EXPECT_FALSE(store_annotation(0, "x"));
  EXPECT_FALSE(store_annotation(segment_table_size - 1, "x"));
  EXPECT_STREQ(script_text, "AAA|BBBB|CC");
  EXPECT_EQ(annotation_modified, 0);
  // One beep for each refusal: the 12,000 characters, segment 0 and the last index of the table.
  // The accepted store adds none.
  EXPECT_EQ(platform::test::beep_count(), 3);

  // A script that fills its buffer cannot grow.
  std::memset(script_text, 'a', script_text_size - 5);
  script_text[script_text_size - 5] = 0;
  clear_segment_table();
  segment_start[1] = 0;
  segment_start[2] = 10;
  segment_start[3] = script_text_size - 5;
  // Segment 1 is 10 characters long, so 20 would lengthen the text by 10, from 5 below the buffer
  // size to 5 above it.
  EXPECT_FALSE(store_annotation(1, std::string(20, 'b')));
  EXPECT_EQ(segment_start[3], script_text_size - 5);
  EXPECT_EQ(platform::test::beep_count(), 4);
  script_text[0] = 0;
}

TEST_F(Annotation, WithoutTheWindowTheScriptRunsAgainToThePageShown) {
  load_script_text("nt|one|pg||nt|two|pg||nt|three|pg||");
  continue_movie();
  ASSERT_EQ(page_text(), "two");
  // The step count is kept because the page text alone would not show a re-run that stopped at a
  // different step.
  const int steps = step_count;
  show_annotation();
  EXPECT_EQ(page_text(), "two");
  EXPECT_EQ(step_count, steps);
  EXPECT_EQ(quick_play, 0);
}

TEST_F(Annotation, AMatchHeaderEnablesTheCloseItem) {
  // Cleared first, so that the 1 at the end can only come from the vg header.
  close_item_enabled = 0;
  load_script_text("nt|lesson|pg||");
  EXPECT_EQ(close_item_enabled, 0);
  load_script_text("vg|Cup,Final,I,1,2,Lions,0,Tigers,0|nt|x|pg||");
  EXPECT_EQ(close_item_enabled, 1);
}

}  // namespace
