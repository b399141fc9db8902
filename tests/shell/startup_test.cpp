// Start-up headless on the shell's own small book: the contents without a
// resume record, the restore of a saved chapter position, records that cannot
// be placed, the record deleted once read, the refusal of a small screen, and
// the record and profile written at shutdown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "shell/command_ids.h"
#include "shell/command_state.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "support/test_support.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace {

// Each test starts the program in-process against the fixture book and then reads the program's
// global variables to see where it landed. What a start finds is set by the user data folder:
// empty at first, then holding a record written by hand through write_record or left by
// shutdown_program. Tests that start twice call end_run in between, which clears the book and the
// window but keeps that folder, so the next init_instance reads what the run before it left. A
// chapter is entered by setting current_chapter and then calling open_chapter, and step_forward
// moves on inside it.
constexpr const char* record_file = "lastfile";

// Builds the record with the program's own encoder, so the tests follow its layout without
// spelling it out. The question is fixed at -1; only the place in the book varies. The name is
// copied with strcpy, so it must fit the record's name field.
std::string record_bytes(const char* name, int chapter, int page, int step) {
  LastFileRecord record{};
  std::strcpy(record.name, name);
  record.chapter = chapter;
  record.page = page;
  record.question = -1;
  record.step = step;
  return encode_last_file_record(record);
}

// Copies by iterator range rather than as a C string, because records contain zero bytes that have
// to reach the file.
void write_record(const std::string& bytes) {
  shell_test::write_user_file(record_file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

class Startup : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test_support::begin_program_run(test_support::fixture("shell/program"))); }
  void TearDown() override { test_support::finish_program_run(); }
  // For use between two starts in one test. Calling begin_program_run again instead would switch
  // to a new empty user data folder and lose the record under test.
  static void end_run() { test_support::end_program_run(); }
  // The ASSERT here leaves only this helper, not the calling test. It is needed so that the
  // visibility check does not run on a null window.
  static void expect_contents() {
    EXPECT_EQ(book_open, 1);
    EXPECT_STREQ(book_code, "STB");
    EXPECT_EQ(chapter_count, 3);
    EXPECT_EQ(selection_screen, 1);
    ASSERT_NE(play_window, nullptr);
    EXPECT_TRUE(platform::is_window_visible(play_window));
  }
};

TEST_F(Startup, WithoutRecordShowsTheDefaultBooksContents) {
  ASSERT_EQ(init_instance(1), 1);
  expect_contents();
  // Mode 5 goes with the contents; an opened chapter gives mode 2 in the tests below.
  EXPECT_EQ(program_mode, 5);
  EXPECT_EQ(play_window_shown, 1);
  EXPECT_STREQ(user_code, "OSK");
}

TEST_F(Startup, TheShippedDefaultBookOpensOnItsContents) {
  // Replaces the fixture folder chosen in SetUp, so it has to come before init_instance opens the
  // book.
  platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
  ASSERT_EQ(init_instance(1), 1);
  EXPECT_EQ(book_open, 1);
  EXPECT_EQ(program_mode, 5);
  EXPECT_GT(chapter_count, 0);
  EXPECT_EQ(selection_screen, 1);
  ASSERT_NE(play_window, nullptr);
  EXPECT_TRUE(platform::is_window_visible(play_window));
}

TEST_F(Startup, RecordWrittenOnTheContentsRestoresTheContents) {
  // Page -1 is what marks a record made on the contents. The chapter in it, 1, must not cause that
  // chapter to open.
  write_record(record_bytes("STB.bok", 1, -1, 0));
  ASSERT_EQ(init_instance(1), 1);
  expect_contents();
  EXPECT_FALSE(shell_test::user_file_exists(record_file));
}

TEST_F(Startup, ChapterRecordReopensThatChapterAtItsPageAndStep) {
  // Find a real position: the second stop of the first chapter.
  ASSERT_EQ(init_instance(1), 1);
  current_chapter = 0;
  open_chapter(1);
  ASSERT_EQ(program_mode, 2);
  step_forward();
  step_forward();
  // The record's page corresponds to target_segment and its step to step_count. Both are taken
  // from a live run, so the record stays valid if the fixture's chapter changes.
  const int page = target_segment;
  const int step = step_count;
  // A step of 0 would let a plain opening of the chapter pass as a restored position.
  ASSERT_GT(step, 0);
  // Closes the book without writing a resume record, so the next start sees only the one written
  // below.
  end_run();

  write_record(record_bytes("STB.bok", 0, page, step));
  ASSERT_EQ(init_instance(1), 1);
  EXPECT_FALSE(shell_test::user_file_exists(record_file));
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(step_count, step);
  EXPECT_EQ(target_segment, page);
  // The restore works under these two flags; left set, they would carry over into the student's
  // normal stepping.
  EXPECT_EQ(resuming, 0);
  EXPECT_EQ(quick_play, 0);
  EXPECT_EQ(chapter_start_step[0], 0);  // the saved step was only borrowed
  ASSERT_NE(play_window, nullptr);
  EXPECT_TRUE(platform::is_window_visible(play_window));

  // The record's book name is not read: written under another book's code it
  // reopens the default book at the same chapter, page and step.
  end_run();
  write_record(record_bytes("OTHER.bok", 0, page, step));
  ASSERT_EQ(init_instance(1), 1);
  EXPECT_STREQ(book_code, "STB");
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(step_count, step);
  EXPECT_EQ(target_segment, page);
}

TEST_F(Startup, ShutdownInAChapterAndStartAgainComesBackThere) {
  ASSERT_EQ(init_instance(1), 1);
  current_chapter = 0;
  open_chapter(1);
  step_forward();
  step_forward();
  const int page = target_segment;
  const int step = step_count;
  // Here the program writes the record itself. It must run before end_run, which closes the book
  // and would leave no chapter position to save.
  shutdown_program(nullptr);
  end_run();

  ASSERT_EQ(init_instance(1), 1);
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(step_count, step);
  EXPECT_EQ(target_segment, page);
}

// Closed while maximised, the program starts again in the large layout in a
// maximised window, on the contents and in a chapter alike.
TEST_F(Startup, TheLargeLayoutComesBackInAMaximisedWindow) {
  // Each pass makes three starts: one to maximise, one that must come back large, and one that
  // must come back normal. The last shutdown of the first pass is on the contents in the normal
  // layout, which is where the second pass begins.
  for (bool in_chapter : {false, true}) {
    ASSERT_EQ(init_instance(1), 1);
    if (in_chapter) {
      current_chapter = 0;
      open_chapter(1);
      step_forward();
    }
    platform::show_window(play_window, platform::Show::maximized);
    // The layout is checked only after the queued window messages have been handled.
    platform::deliver_pending_messages();
    ASSERT_EQ(large_layout, 1);
    shutdown_program(nullptr);
    end_run();

    ASSERT_EQ(init_instance(1), 1);
    platform::deliver_pending_messages();
    EXPECT_EQ(selection_screen, in_chapter ? 0 : 1);
    EXPECT_EQ(large_layout, 1) << in_chapter;
    EXPECT_TRUE(platform::is_maximized(play_window)) << in_chapter;
    // Window and layout must agree: a 1024 wide table in a 1024 wide client area here, and 800
    // after the window is restored.
    EXPECT_EQ(platform::client_rect(play_window).width(), table_width) << in_chapter;
    EXPECT_EQ(table_width, 1024) << in_chapter;
    if (!in_chapter) platform::test::save_window_png(play_window, test_support::output_folder() / "shell_startup_large_contents.png");

    // Restored and closed: the normal layout in a normal window.
    platform::show_window(play_window, platform::Show::normal);
    platform::deliver_pending_messages();
    shutdown_program(nullptr);
    end_run();
    ASSERT_EQ(init_instance(1), 1);
    platform::deliver_pending_messages();
    EXPECT_EQ(large_layout, 0) << in_chapter;
    EXPECT_FALSE(platform::is_maximized(play_window)) << in_chapter;
    EXPECT_EQ(platform::client_rect(play_window).width(), 800) << in_chapter;
    shutdown_program(nullptr);
    end_run();
  }
}

TEST_F(Startup, StartInAChapterHasTheToolbarOfAStartOnTheContents) {
  // The toolbar is made once, with the window; a start that reopens a chapter
  // must not lose the buttons that lead back to the contents and the chapters.
  const int book_buttons[] = {cmd_contents, cmd_previous_chapter, cmd_next_chapter};
  ASSERT_EQ(init_instance(1), 1);
  for (int id : book_buttons) EXPECT_EQ(toolbar_command_hidden(id), 0) << "on the contents: " << id;
  current_chapter = 1;
  open_chapter(1);
  step_forward();
  shutdown_program(nullptr);
  end_run();

  ASSERT_EQ(init_instance(1), 1);
  ASSERT_EQ(selection_screen, 0);
  // Only hiding is tested, since whether the previous and next buttons are enabled depends on the
  // chapter.
  for (int id : book_buttons) EXPECT_EQ(toolbar_command_hidden(id), 0) << "in the chapter: " << id;
}

TEST_F(Startup, RecordsThatCannotBePlacedStartOnTheContents) {
  // A well-formed record of 14 bytes, 7 of name and 7 more; the first case cuts it to 13. The
  // chapter case asks for 7 where the book has chapters 0 to 2.
  const std::string good = record_bytes("STB.bok", 0, 1, 1);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a byte short", good.substr(0, good.size() - 1)},
      {"no terminator", std::string(120, 'A')},
      {"name only", std::string("STB.bok")},
      {"chapter beyond the book", record_bytes("STB.bok", 7, 1, 1)},
      {"step beyond the chapter's end", record_bytes("STB.bok", 1, 40, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_record(c.bytes);
    ASSERT_EQ(init_instance(1), 1);
    expect_contents();
    // A refused record is deleted as well, so it cannot affect the start of the next case.
    EXPECT_FALSE(shell_test::user_file_exists(record_file));
    end_run();
  }
}

TEST_F(Startup, ShutdownWritesTheRecordAndTheProfile) {
  ASSERT_EQ(init_instance(1), 1);
  shutdown_program(nullptr);
  auto record = shell_test::read_user_file(record_file);
  // 7 + 7 = 14 bytes, indexes 0 to 13. Being an ASSERT, it also keeps the two reads below inside
  // the vector.
  ASSERT_EQ(record.size(), std::strlen("STB.bok") + 7);
  EXPECT_EQ(record[9], 0);
  EXPECT_EQ(record[10], 0);
  EXPECT_EQ(shell_test::read_user_file("profiles/nprofile.OSK").size(), 61u);

  // The next start comes back to the contents.
  end_run();
  ASSERT_EQ(init_instance(1), 1);
  expect_contents();
}

TEST_F(Startup, ContentsDisableTheStepButtonsButNotFirstPage) {
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_NE(play_toolbar, nullptr);
  for (int id : {1031, 1030, 1064, 1065}) EXPECT_FALSE(platform::toolbar_is_enabled(play_toolbar, id)) << id;
  // Switched on by hand first, so that disable_session_commands would be caught if it turned this
  // button off.
  platform::toolbar_enable(play_toolbar, 1143, true);
  disable_session_commands();
  EXPECT_TRUE(platform::toolbar_is_enabled(play_toolbar, 1143));
}

TEST_F(Startup, DeclarerPlayEnablesBackAndRestartOnlyOnceSomethingIsPlayed) {
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_NE(play_toolbar, nullptr);
  // No deal is opened; the mode and the trick counters are set directly, as enable_play_commands
  // works from them. It must be called again after each change for the buttons to follow.
  program_mode = 1;
  current_trick = 1;
  // The position is that of the card due next, so 2 means one card played and 3 means two.
  trick_position = 2;  // the opening lead alone
  enable_play_commands();
  EXPECT_FALSE(platform::toolbar_is_enabled(play_toolbar, 1031));
  EXPECT_FALSE(platform::toolbar_is_enabled(play_toolbar, 1030));
  EXPECT_TRUE(platform::toolbar_is_enabled(play_toolbar, 1065));
  EXPECT_FALSE(platform::toolbar_is_enabled(play_toolbar, 1064));
  trick_position = 3;  // the student's first card
  enable_play_commands();
  EXPECT_TRUE(platform::toolbar_is_enabled(play_toolbar, 1031));
  EXPECT_TRUE(platform::toolbar_is_enabled(play_toolbar, 1030));
  trick_position = 1;
}

TEST_F(Startup, MatchRecordLeadsToTheContentsWithChapterZero) {
  // The length 14 takes the 13 characters of the name and the byte 2. The zero is added as a
  // single char, because a literal appended as a C string would stop at it. The total is 17 bytes.
  std::string match = std::string("matches\\m.lin\x02", 14) + '\0' + "\x01\x02";
  write_record(match);
  ASSERT_EQ(init_instance(1), 1);
  expect_contents();
  EXPECT_EQ(current_chapter, 0);
}

// Global because the window procedure is a plain function and cannot capture a test's local
// variable.
std::vector<platform::Message> keys_seen;
// Notes the four kinds of key message and passes everything on to the default procedure, so the
// window is still created and destroyed normally.
long recording_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == platform::msg_key_down || message == platform::msg_char || message == platform::msg_sys_key_down ||
      message == platform::msg_sys_char)
    keys_seen.push_back({window, message, wparam, lparam});
  return platform::default_window_proc(window, message, wparam, lparam);
}

TEST_F(Startup, LoopTurnsAltHotLetterIntoThePlainKeyAndDropsF1) {
  ASSERT_EQ(init_instance(1), 1);  // stands at the button of the chapter below
  current_chapter = 2;
  open_chapter(1);
  ASSERT_EQ(continue_button_shown, 1);
  ASSERT_EQ(continue_letter, 'N');

  platform::WindowClass recorder;
  recorder.name = "Shell Key Recorder";
  recorder.procedure = recording_proc;
  platform::register_window_class(recorder);
  platform::WindowHandle window = platform::create_window(recorder.name, "", platform::style_popup, 0, 0, 50, 50);
  // The keys go to the recorder window, so whatever it receives is what the filter let through.
  // The filter is taken off again before the window is destroyed.
  platform::set_message_filter(startup_message_filter);
  keys_seen.clear();
  // The last argument holds Alt down; unfiltered, the key would arrive as a system key message.
  platform::test::key(window, 'N', true);
  platform::test::key(window, platform::key_f1);
  platform::set_message_filter(nullptr);
  platform::destroy_window(window);

  ASSERT_FALSE(keys_seen.empty());
  EXPECT_EQ(keys_seen[0].message, platform::msg_key_down);
  EXPECT_EQ(keys_seen[0].wparam, static_cast<std::uintptr_t>('N'));
  for (const platform::Message& m : keys_seen) {
    EXPECT_NE(m.message, platform::msg_sys_key_down);
    EXPECT_NE(m.wparam, static_cast<std::uintptr_t>(platform::key_f1));
  }
}

TEST_F(Startup, ToolbarSoundButtonFlipsTheOptionOnce) {
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_NE(play_toolbar, nullptr);
  const int before = sound_on;
  ASSERT_TRUE(platform::toolbar_is_enabled(play_toolbar, cmd_sound));
  ASSERT_FALSE(platform::toolbar_is_hidden(play_toolbar, cmd_sound));
  platform::toolbar_click(play_toolbar, cmd_sound);
  platform::deliver_pending_messages();
  // The option changes sign. A click handled twice would go from 1 to -1 and back to 1, and fail
  // here.
  EXPECT_EQ(sound_on, -before);
}

TEST_F(Startup, WinMainRunsHeadlessToTheContents) {
  // In test mode the message loop returns once the queue is empty.
  EXPECT_EQ(WinMain(1, 0, "", 1), 0);
  expect_contents();
  EXPECT_TRUE(platform::test::shown_message_boxes().empty());
  platform::test::save_window_png(play_window, test_support::output_folder() / "shell_startup_contents.png");
}

TEST_F(Startup, LogNamesTheSystemAndEndsTheSession) {
  const std::string config = "LOGFILE=run.log\nLOG_EVERYTHING=TRUE\nUSER=CI\n";
  // Must be in place before WinMain, which reads it at start. The log named in it lands in the
  // same user data folder, and its USER value appears as GEN[CI].
  shell_test::write_user_file("DebugConfig.txt", std::vector<std::uint8_t>(config.begin(), config.end()));
  EXPECT_EQ(WinMain(1, 0, "", 1), 0);
  auto bytes = shell_test::read_user_file("run.log");
  std::string log(bytes.begin(), bytes.end());
  EXPECT_NE(log.find("GEN[CI]"), std::string::npos) << log;
  EXPECT_NE(log.find(".\\nvwin(2228)"), std::string::npos) << log;
  EXPECT_NE(log.find("TRACE(-3)"), std::string::npos) << log;
  EXPECT_NE(log.find("WinNT"), std::string::npos) << log;
  EXPECT_NE(log.find("Ending QVL Session"), std::string::npos) << log;
}

TEST_F(Startup, ClosingTheTableWindowSavesAndEndsTheLoop) {
  ASSERT_EQ(init_instance(1), 1);
  // The close is handled before send_message returns, so the quit request is already waiting and
  // the loop below ends at once with 0.
  platform::send_message(play_window, platform::msg_close);
  EXPECT_TRUE(platform::quit_requested());
  EXPECT_EQ(platform::run_message_loop(), 0);
  EXPECT_TRUE(shell_test::user_file_exists(record_file));
  EXPECT_TRUE(shell_test::user_file_exists("profiles/nprofile.OSK"));
}

TEST_F(Startup, SmallScreenRefusesToStart) {
  // One pixel narrower than the 800 of the normal layout. TearDown puts the real screen size back.
  platform::set_screen_size_for_tests(799, 600);
  // The code is a global that an earlier test's start may have filled in.
  std::strcpy(user_code, "");
  // A normal headless run also returns 0, so the refusal shows only in the message box and the
  // null window.
  EXPECT_EQ(WinMain(1, 0, "", 1), 0);
  const auto& boxes = platform::test::shown_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, small_screen_message);
  EXPECT_EQ(play_window, nullptr);
  // Nothing of the student's is overwritten by the refused start.
  EXPECT_FALSE(shell_test::user_file_exists("profiles/nprofile.OSK"));
  EXPECT_FALSE(shell_test::user_file_exists(record_file));
}

}  // namespace
