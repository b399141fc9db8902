// The dormant frame procedure, message by message, on a stand-in window (no
// frame is ever made), and the fixed-count placeholder forms.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/dormant_shell.h"
#include "shell/frame_window.h"
#include "shell/options.h"
#include "shell/settings_files.h"

namespace {

class FrameWindow : public testing::Test {
 protected:
  void SetUp() override {
    platform::test::reset();
    if (!platform::window_class_registered("Frame stand-in"))
      platform::register_window_class({"Frame stand-in", platform::default_window_proc});
    window = platform::create_window("Frame stand-in", "", 0, 0, 0, 400, 300, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    platform::destroy_window(window);
    main_frame_handle = nullptr;
    window_state = 0;
  }
  platform::WindowHandle window = nullptr;
};

TEST_F(FrameWindow, EachMessageDoesWhatTheFrameWould) {
  // Creation keeps the frame; nothing else ever sets it.
  frame_proc(window, platform::msg_create, 0, 0);
  EXPECT_EQ(main_frame_handle, window);

  // Maximised: the state is kept; restored: the frame takes a 640 : 482 shape.
  frame_proc(window, platform::msg_size, platform::size_maximized, 0);
  EXPECT_EQ(window_state, 2);
  frame_proc(window, platform::msg_size, platform::size_restored, 0);
  EXPECT_EQ(window_state, 0);
  frame_proc(window, frame_restore_aspect_message, 0, 0);
  platform::Rect r = platform::window_rect(window);
  EXPECT_EQ(r.width(), r.height() * 640 / 482);
  frame_proc(window, platform::msg_size, platform::size_maximized, 0);
  frame_proc(window, platform::msg_sys_command, platform::sys_command_restore, 0);
  EXPECT_EQ(window_state, 0);

  // At most 95% of the screen, 4 : 3.
  platform::MinMaxInfo info{};
  frame_proc(window, platform::msg_get_min_max_info, 0, reinterpret_cast<std::intptr_t>(&info));
  EXPECT_LE(info.max_size.x, platform::screen_width() * 95 / 100);
  EXPECT_LE(info.max_size.y, platform::screen_height() * 95 / 100);
  EXPECT_NEAR(info.max_size.x * 3, info.max_size.y * 4, 4);
  EXPECT_EQ(info.min_track_size.y, 432);

  // Items are 60 x 28; F1 held over an open menu asks for help on the item.
  FrameMeasureItem item;
  EXPECT_EQ(frame_proc(window, msg_measure_item, 0, reinterpret_cast<std::intptr_t>(&item)), 1);
  EXPECT_EQ(item.width, 60u);
  EXPECT_EQ(item.height, 28u);
  help_on_menu = 0;
  frame_proc(window, msg_enter_idle, 2, 0);
  EXPECT_EQ(help_on_menu, 0);
  frame_proc(window, platform::msg_key_down, platform::key_f1, 0);
  frame_proc(window, msg_enter_idle, 2, 0);
  EXPECT_EQ(help_on_menu, 1);
  frame_proc(window, platform::msg_key_up, platform::key_f1, 0);

  frame_proc(window, msg_horizontal_scroll, 5 | (37 << 16), 0);
  EXPECT_EQ(speed_scroll_position, 37);
  EXPECT_EQ(frame_proc(window, platform::msg_erase_background, 0, 0), 1);
  EXPECT_EQ(frame_proc(window, platform::msg_timer, 1, 0), 0);
}

TEST(FormatPlaceholders, FixedCountFormsFillTheirArguments) {
  std::string out;
  EXPECT_EQ(format_placeholders_with("no place", out), 0);
  EXPECT_EQ(out, "no place");
  EXPECT_EQ(format_placeholders_with("{2} before {1}", out, "one", "two"), 0);
  EXPECT_EQ(out, "two before one");
  EXPECT_EQ(format_placeholders_with("{1}{9}", out, "a", "b", "c", "d", "e", "f", "g", "h", "i"), 0);
  EXPECT_EQ(out, "ai");
  // An argument the template names but the call does not give.
  EXPECT_EQ(format_placeholders_with("{1} and {3}", out, "x"), 1);
  EXPECT_EQ(out, "x and ");
}

}  // namespace
