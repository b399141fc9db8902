// Links of the page text under the pointer: hover by kind, a wrapped link hit
// on both of its lines, a press released outside the link. The handlers are
// called directly without a window, so no paint refills the hotspot table.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "lessons/hotspots.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_input.h"

namespace {

class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_window_ = play_window;
    play_window = nullptr;
    selection_screen = 0;
    hovered_trick = -1;
    hover_hotspot = pressed_hotspot = link_code = -1;
    mouse_pressed = press_held = 0;
    hotspot_last = 1;
    hotspot_rects[0] = {100, 50, 200, 70};
    hotspot_kinds[0] = 'H';
    // Wrapped: starts at x 700 on one line and ends at x 60 on the next.
    hotspot_rects[1] = {700, 100, 60, 140};
    hotspot_kinds[1] = 'F';
  }
  void TearDown() override {
    hotspot_last = -1;
    play_window = saved_window_;
  }
  static void move(int x, int y) { play_window_mouse_move(nullptr, x, y, 0); }
  platform::WindowHandle saved_window_ = nullptr;
};

TEST_F(Links, HoverSetsTheLinkKindAndAWrappedLinkIsHitOnBothLines) {
  struct Case {
    int x, y, hotspot, code;
  };
  const Case cases[] = {
      {150, 60, 0, 9999},   // a web link
      {250, 60, -1, -1},    // beside it
      {750, 110, 1, 9998},  // the wrapped link's first line, right part
      {20, 130, 1, 9998},   // its second line, left part
      {20, 110, -1, -1},    // left of its start on the first line
      {750, 130, -1, -1},   // right of its end on the second line
  };
  for (const Case& c : cases) {
    move(c.x, c.y);
    EXPECT_EQ(hover_hotspot, c.hotspot) << c.x << "," << c.y;
    EXPECT_EQ(link_code, c.code) << c.x << "," << c.y;
  }
}

TEST_F(Links, APressReleasedOutsideTheLinkFollowsNothing) {
  move(150, 60);
  play_window_button_down(nullptr, 0, 150, 60, 1);
  EXPECT_EQ(pressed_hotspot, 0);
  // While pressed only the pressed link is tested.
  move(750, 110);
  EXPECT_EQ(hover_hotspot, -1);
  play_window_button_up(nullptr, 750, 110, 0);
  EXPECT_EQ(pressed_hotspot, -1);
  EXPECT_EQ(link_code, -1);
  EXPECT_EQ(hover_hotspot, -1);
  EXPECT_EQ(mouse_pressed, 0);
}

}  // namespace
