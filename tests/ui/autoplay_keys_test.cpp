// The keys of a lesson whose play runs by itself (PF): a key that ends the
// pause after a trick does only that.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/files.h"
#include "platform/window.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_input.h"
#include "table/toolbar.h"

namespace fs = std::filesystem;

namespace {

// Runs a small lesson from disk to its autoplay state and checks which keys do what while a trick
// pause is on. SetUp writes the lesson into a temporary program folder and opens it through
// open_file, so the script itself switches autoplay on. The test then sets the shared pause count
// and sends keys through handle_key, comparing step_count before and after.
class AutoplayKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("autoplay-keys");
    // Must be read before set_program_folder below replaces it, as TearDown puts it back.
    saved_folder_ = platform::program_folder();
    fs::create_directories(folder_ / "hands" / "tst");
    platform::set_program_folder(folder_);
    language_id = 3;
    set_language_strings();
    pictures_of_cards = 1;
    animate_cards = -1;
    selection_screen = 0;
    text_mode = big_text = 0;
    trick_pause_count = 0;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    // Each listed hand has 13 cards, leaving 13 for the empty fourth place.
    const char* lines[] = {"MD|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|", "MB|1Sp2Sp4Sppp|", "PF|Y|",
                           "NT|Play on|", "PG||", "NT|Second page|", "PG||", "NT|Third page|", "PG||"};
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    // Binary mode keeps each "\r\n" as written, with no newline translation.
    std::ofstream(folder_ / "hands" / "tst" / "PF.LIN", std::ios::binary) << text;
    std::snprintf(current_path, sizeof current_path, "hands\\tst\\PF.LIN");
    open_file();
    platform::deliver_pending_messages();
    ASSERT_EQ(program_mode, 2);
    ASSERT_EQ(script_autoplay, 1);
  }
  void TearDown() override {
    platform::kill_timer(play_window, trick_pause_timer);
    trick_pause_count = 0;
    script_autoplay = 0;
    program_mode = 0;
    animate_cards = 1;
    platform::set_program_folder(saved_folder_);
    fs::remove_all(folder_);
  }
  static void key(unsigned k) {
    handle_key(play_window, static_cast<int>(k));
    // Anything the key merely posted is handled here, before the caller checks the counters.
    platform::deliver_pending_messages();
  }

  fs::path folder_, saved_folder_;
};

TEST_F(AutoplayKeys, AKeyThatEndsATrickPauseDoesNotStepTheLesson) {
  // Without this, an unchanged step_count could just mean that stepping was disabled.
  ASSERT_EQ(toolbar_command_enabled(1064), 1) << "the lesson could step";
  for (unsigned k : {platform::key_right, platform::key_left, platform::key_home, platform::key_end}) {
    const int steps = step_count;
    // Set again for each key, because the key before has brought it to 0.
    trick_pause_count = 1;  // the pause after a trick runs
    key(k);
    EXPECT_EQ(trick_pause_count, 0) << k << ": the key ends the pause";
    EXPECT_EQ(step_count, steps) << k << ": and does nothing else";
  }
}

}  // namespace
