// The default book's glossary under the pointer: hovering a term of a chapter
// shows its definition as a tooltip; leaving it, or stepping on with a key
// while it shows, hides it and gives the mouse capture back. And a practice
// deal of the book followed as a link from a lesson.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "lessons/link_follower.h"
#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/script_buffers.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "shell/startup.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/play_window.h"
#include "table/table_input.h"

namespace {

const std::filesystem::path kContent = SELVARIN_SOURCE_CONTENT;

// Starts the program on the default book for each test and opens CH2.LIN, whose text holds the
// term the hover tests look for.
class GlossaryTooltip : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::begin_program_run(kContent));
    ASSERT_EQ(init_instance(1), 1);
    for (int i = 0; i < chapter_count; ++i)
      if (std::strcmp(chapter_files[i], "CH2.LIN") == 0) current_chapter = i;
    open_chapter(1);
    repaint();
  }
  // GoogleTest calls this even when an ASSERT stopped SetUp or the test body, so the run is still
  // ended.
  void TearDown() override { test_support::finish_program_run(); }

  // Pending messages go first, so that what they change is in the picture the tests then read.
  static void repaint() {
    platform::deliver_pending_messages();
    platform::invalidate(play_window);
    platform::update_window(play_window);
  }

  // Finds the first hotspot whose text is exactly the term, case included, or -1. Both ends are
  // inclusive, hence the + 1: start 10 and end 15 cover the six letters of "dealer". Entries whose
  // end lies before their start are passed over.
  static int link_of(const char* term) {
    for (int i = 0; i <= hotspot_last; ++i) {
      const int start = hotspot_starts[i], end = hotspot_ends[i];
      if (end >= start && std::string(commentary_text + start, end - start + 1) == term) return i;
    }
    return -1;
  }

  // Pixels of the tooltip's blue above the link.
  static int blue_above(const platform::Rect& link) {
    int n = 0;
    // Looks at up to 40 rows directly above the link, cut off at the window's top, across the full
    // client width. Only pure blue counts, so blended edge pixels do not.
    for (int y = std::max(0, link.top - 40); y < link.top; ++y)
      for (int x = 0; x < client_width(); ++x)
        if (platform::test::window_pixel(play_window, x, y) == platform::rgb(0, 0, 255)) ++n;
    return n;
  }
};

TEST_F(GlossaryTooltip, HoveringATermShowsItsDefinitionAndLeavingItHidesIt) {
  const int link = link_of("dealer");
  ASSERT_GE(link, 0);
  // A copy, so the later pixel counts look at the same place whatever the program does to its own
  // table.
  const platform::Rect r = hotspot_rects[link];
  // The band must hold no blue beforehand, or the counts below would prove nothing about the
  // tooltip.
  EXPECT_EQ(blue_above(r), 0);

  platform::test::mouse_move(play_window, r.left + 3, (r.top + r.bottom) / 2);
  repaint();
  // Fatal on failure, because the code is used to look up the definition next.
  ASSERT_GE(link_code, 0);
  int length = 0;
  const char* definition = glossary_definition(link_code, &length);
  // The string is built from the returned length and does not count on a terminator.
  EXPECT_EQ(std::string(definition, length),
            "The player who deals the cards and makes the first call of the auction.");
  EXPECT_GT(blue_above(r), 500) << "the tooltip stands above the link";
  EXPECT_EQ(platform::captured_window(), play_window);
  EXPECT_TRUE(platform::test::save_window_png(play_window, test_support::output_folder() / "glossary-tooltip.png"));

  // 60 pixels below the link is outside both the term and the counted band; the point must not
  // fall on another term either, or link_code would not be -1.
  platform::test::mouse_move(play_window, 400, r.bottom + 60);
  repaint();
  EXPECT_EQ(link_code, -1);
  EXPECT_EQ(hover_hotspot, -1);
  EXPECT_EQ(blue_above(r), 0);
  EXPECT_EQ(platform::captured_window(), nullptr);
}

TEST_F(GlossaryTooltip, AStepByKeyWhileATermShowsGivesTheCaptureBack) {
  const int link = link_of("dealer");
  ASSERT_GE(link, 0);
  const platform::Rect r = hotspot_rects[link];
  platform::test::mouse_move(play_window, r.left + 3, (r.top + r.bottom) / 2);
  ASSERT_GE(link_code, 0);
  // The capture has to be held before the key, otherwise finding it released afterwards would show
  // nothing.
  ASSERT_EQ(platform::captured_window(), play_window);
  const int step = step_count;
  // The pointer is not moved between hover and key, so the step itself has to hide the tooltip and
  // release the capture.
  platform::test::key(play_window, platform::key_right);
  repaint();
  EXPECT_GT(step_count, step);
  EXPECT_EQ(link_code, -1);
  EXPECT_EQ(hover_hotspot, -1);
  EXPECT_EQ(platform::captured_window(), nullptr) << "the next toolbar click would be swallowed";
}

TEST_F(GlossaryTooltip, ALinkedPracticeDealRecordsTheWayBackToTheLesson) {
  // Moves on from the chapter's opening stop first, so the step recorded for the way back is one
  // reached by stepping.
  step_forward();
  repaint();
  // Read before the link is followed, since opening the deal may change it; chapter_step is
  // compared with this value below.
  const int step = resume_step;
  // The test fills in the link's target itself instead of clicking a link, so only the following
  // of it is exercised.
  std::snprintf(image_path, sizeof image_path, "DP01.L01");
  EXPECT_EQ(follow_link(3008), 1);
  platform::deliver_pending_messages();
  EXPECT_EQ(program_mode, 1);
  // The bare file name has gained the folder of the book's deals, while pending_link_text and
  // image_path still hold the name as the link gave it.
  EXPECT_STREQ(current_path, "hands\\BASIC\\DP01.L01");
  EXPECT_STREQ(pending_link_text, "DP01.L01");
  EXPECT_EQ(chapter_step, step);
  EXPECT_STREQ(image_path, "DP01.L01");
}

}  // namespace
