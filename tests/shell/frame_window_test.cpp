// The dormant frame procedure, message by message, on a stand-in window (no
// frame is ever made), and the fixed-count placeholder forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/dormant_shell.h"
#include "shell/frame_window.h"
#include "shell/options.h"
#include "shell/about_dialog.h"
#include "shell/command_ids.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"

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

// The messages the frame hands to the table window, as a stand-in table
// window receives them.
std::vector<unsigned>& table_messages() {
  static std::vector<unsigned> seen;
  return seen;
}
long table_stand_in_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message >= platform::msg_user || message == msg_media_notify) table_messages().push_back(message);
  return platform::default_window_proc(window, message, wparam, lparam);
}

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

  // Commands go to the dispatcher; a key and a character end a running
  // end-of-trick pause as on the table window.
  const int sound = sound_on;
  frame_proc(window, platform::msg_command, cmd_sound, 0);
  EXPECT_EQ(sound_on, -sound);
  frame_proc(window, platform::msg_command, cmd_sound, 0);
  trick_pause_count = 1;
  frame_proc(window, platform::msg_key_down, platform::key_escape, 0);
  EXPECT_LE(trick_pause_count, 0);
  trick_pause_count = 2;
  frame_proc(window, platform::msg_char, 'x', 0);
  EXPECT_LE(trick_pause_count, 0);
  trick_pause_count = 0;

  // Declarer play and the clip's end are the table window's.
  if (!platform::window_class_registered("Table stand-in"))
    platform::register_window_class({"Table stand-in", table_stand_in_proc});
  platform::WindowHandle saved_table = play_window;
  play_window = platform::create_window("Table stand-in", "", 0, 0, 0, 100, 100, nullptr);
  table_messages().clear();
  for (unsigned message : {start_declarer_play_message, program_plays_message, msg_media_notify})
    frame_proc(window, message, 0, 0);
  EXPECT_EQ(table_messages(), (std::vector<unsigned>{start_declarer_play_message, program_plays_message, msg_media_notify}));
  platform::destroy_window(play_window);
  play_window = saved_table;
}

// The frame's messages that open boxes and end the program, in a program run.
TEST(FrameWindowInProgram, ChooserLauncherCloseAndDestroy) {
  ASSERT_TRUE(test_support::begin_program_run(test_support::fixture("shell/program")));
  ASSERT_EQ(init_instance(1), 1);
  if (!platform::window_class_registered("Frame stand-in"))
    platform::register_window_class({"Frame stand-in", platform::default_window_proc});
  platform::WindowHandle frame = platform::create_window("Frame stand-in", "", 0, 0, 0, 400, 300, nullptr);

  // 1097: the deal chooser, asked once.
  program_mode = 0;
  frame_proc(frame, frame_deal_chooser_message, 0, 0);
  EXPECT_EQ(selection_screen, 2);
  EXPECT_NE(user_id_box, nullptr);
  close_user_id_box();

  // 1103: the launcher; 1138: the scoreboard, which shows nothing.
  int shown_mode = 0;
  platform::test::set_dialog_hook([&](platform::WindowHandle, const platform::DialogSpec&) {
    shown_mode = about_mode;
    return 103;
  });
  frame_proc(frame, frame_launcher_message, 0, 0);
  EXPECT_EQ(shown_mode, 2);
  EXPECT_EQ(frame_proc(frame, frame_scoreboard_message, 0, 0), 0);
  platform::test::set_dialog_hook(nullptr);

  // Close destroys the frame; its destroy runs the shutdown, which keeps the
  // profile.
  std::filesystem::remove(platform::user_data_folder() / "profiles/nprofile.OSK");  // the chooser wrote it
  frame_proc(frame, platform::msg_close, 0, 0);
  EXPECT_FALSE(platform::is_window(frame));
  frame_proc(frame, platform::msg_destroy, 0, 0);
  EXPECT_TRUE(shell_test::user_file_exists("profiles/nprofile.OSK"));
  test_support::finish_program_run();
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
