// Played lines of deals chosen by level (a real file in the user's data
// folder), the comparison of play with the line read, the point-count reset
// after the lead, and the deal chooser's lookup of a deal file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_lookup.h"
#include "deals/deal_tools.h"
#include "lessons/book_file.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "play_fixture.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/options.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "shell/languages.h"
#include "shell/settings_codec.h"
#include "support/test_support.h"

namespace {

class PlayedLines : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    // A folder per test: the tests may run at the same time.
    folder = test_support::output_folder() / "played_lines" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "program");
    saved_data = platform::user_data_folder();
    saved_program = platform::program_folder();
    platform::set_user_data_folder(folder / "data");
    platform::set_program_folder(folder / "program");
    deal_set_level = 2;
    book_open = 0;
    std::strcpy(user_code, "OSK");
    std::strcpy(current_path, "HANDS\\2\\TST01.S01");
    played_line_loaded = 0;
    line_deviation = 0;
  }
  void TearDown() override {
    clear_fixture();
    deal_set_level = 0;
    played_line_loaded = 0;
    line_deviation = 0;
    program_mode = 0;
    platform::set_user_data_folder(saved_data);
    platform::set_program_folder(saved_program);
  }
  std::filesystem::path line_file() const { return folder / "data" / "LINES" / "2" / "TST01.OSK"; }
  std::filesystem::path folder, saved_data, saved_program;
};

}  // namespace

TEST_F(PlayedLines, AreWrittenAndReadBackForADealChosenByLevel) {
  load_deal_a();
  begin_declarer_play();
  write_played_line();  // the opening lead alone is not kept
  EXPECT_FALSE(std::filesystem::exists(line_file()));
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("S2"));
  write_played_line();
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::read_whole_path(line_file(), bytes));
  ASSERT_EQ(bytes.size(), 58u);
  EXPECT_EQ(bytes[0], 2 + 33);  // neither made nor defeated
  EXPECT_EQ(bytes[6], card("SK") + 33);
  EXPECT_EQ(bytes[7], card("S4") + 33);

  card_list[1] = 0;
  read_played_line();
  EXPECT_EQ(played_line_loaded, 1);
  EXPECT_EQ(line_deviation, 0);
  EXPECT_EQ(card_list[1], card("SK"));
  EXPECT_EQ(card_list[2], card("S4"));

  // No file: the play has no line to follow. In a book nothing is kept.
  std::filesystem::remove(line_file());
  read_played_line();
  EXPECT_EQ(line_deviation, 1);
  book_open = 1;
  write_played_line();
  EXPECT_FALSE(std::filesystem::exists(line_file()));
}

TEST_F(PlayedLines, PlayIsComparedWithTheLineAndTakeBackReturnsToIt) {
  load_deal_a();
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("S2"));
  write_played_line();
  read_played_line();
  ASSERT_EQ(played_line_loaded, 1);

  load_deal_a();
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  EXPECT_EQ(line_deviation, 0);
  enable_nav_button(3, 1);
  enable_nav_button(4, 1);
  ASSERT_TRUE(student_plays("SA"));  // the line has the two here
  EXPECT_EQ(line_deviation, 1);
  EXPECT_EQ(nav_button_enabled[3], 0);
  EXPECT_EQ(nav_button_enabled[4], 0);
  undo_card();
  EXPECT_EQ(line_deviation, 0);
  ASSERT_TRUE(student_plays("S2"));
  EXPECT_EQ(line_deviation, 0);
}

TEST_F(PlayedLines, TheLeadStartsThePointCountRangesAgain) {
  std::memset(count_ranges, 0, sizeof count_ranges);
  load_deal_a();
  begin_declarer_play();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(count_ranges[seat][0].values[6], 13) << seat;
    EXPECT_EQ(count_ranges[seat][0].values[11], 37) << seat;
  }
}

TEST_F(PlayedLines, TheChooserFindsTheDealByItsTitle) {
  // In the level's index by the extension, else among the level's files.
  std::filesystem::create_directories(folder / "program" / "HANDS" / "2");
  std::filesystem::create_directories(folder / "program" / "HANDS" / "3");
  const std::string member = "TST01.S01";
  // The member name, then its four-byte offset 0.
  std::vector<std::uint8_t> index(member.size() + 4, 0);
  std::copy(member.begin(), member.end(), index.begin());
  ASSERT_TRUE(platform::write_whole_path(folder / "program" / "HANDS" / "2" / "INDEX", index));
  ASSERT_TRUE(platform::write_whole_path(folder / "program" / "HANDS" / "3" / "ABC07.S07", {1}));

  deal_set_level = 0;
  find_deal_file("S 01 A first deal", 2);
  EXPECT_STREQ(current_path, "HANDS\\2\\TST01.S01");
  EXPECT_EQ(deal_set_level, 2);
  find_deal_file("S 07 In the folder", 3);
  EXPECT_STREQ(current_path, "HANDS\\3\\ABC07.S07");
  EXPECT_EQ(deal_set_level, 3);

  platform::test::reset();
  for (const char* title : {"S 09 Nowhere", "S .. Up", ""}) find_deal_file(title, 3);
  EXPECT_EQ(platform::test::beep_count(), 3);
  EXPECT_STREQ(current_path, "HANDS\\3\\ABC07.S07");
}

// Outside a book, the contents command keeps the played line of a deal of
// the series before the chooser opens; previous and next step through the
// series, from the end of one level into the next.
TEST_F(PlayedLines, SeriesCommandsKeepTheLineAndStepThroughTheDeals) {
  load_deal_a();
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("S2"));
  dispatch_command(play_window, cmd_contents, nullptr, 0);
  EXPECT_TRUE(std::filesystem::exists(line_file()));
  EXPECT_EQ(selection_screen, 2);
  close_user_id_box();
  clear_fixture();

  for (int level : {2, 3})
    for (const char* name : {"ABC07.S07", "ABC08.S08"}) {
      std::filesystem::create_directories(folder / "program" / "HANDS" / std::to_string(level));
      ASSERT_TRUE(platform::write_whole_path(folder / "program" / "HANDS" / std::to_string(level) / name, {'x'}));
    }
  book_open = 0;
  chapter_count = 2;
  std::strcpy(chapter_titles[0], "S 07 First");
  std::strcpy(chapter_titles[1], "S 08 Second");
  set_skill_level(2);
  deal_index = 0;
  const struct {
    int id;
    int level;
    int deal;
    const char* path;
  } steps[] = {{cmd_next_chapter, 2, 1, "HANDS\\2\\ABC08.S08"},
               {cmd_next_chapter, 3, 0, "HANDS\\3\\ABC07.S07"},
               {cmd_previous_chapter, 2, 1, "HANDS\\2\\ABC08.S08"},
               {cmd_previous_chapter, 2, 0, "HANDS\\2\\ABC07.S07"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.path);
    deal_set_level = 2;
    dispatch_command(play_window, step.id, nullptr, 0);
    EXPECT_EQ(deal_index, step.deal);
    EXPECT_EQ(chosen_deal_level, step.level);
    EXPECT_STREQ(current_path, step.path);
  }
  // Nothing before the first deal of level 1, or without a series.
  set_skill_level(1);
  deal_index = 0;
  dispatch_command(play_window, cmd_previous_chapter, nullptr, 0);
  EXPECT_EQ(deal_index, 0);
  EXPECT_STREQ(current_path, "HANDS\\2\\ABC07.S07");
  deal_set_level = 0;
  set_skill_level(2);
  dispatch_command(play_window, cmd_next_chapter, nullptr, 0);
  EXPECT_EQ(deal_index, 0);
  chapter_count = 0;
  if (play_window) platform::destroy_window(play_window);
  play_window = nullptr;
}

TEST_F(PlayedLines, RunToEndPlaysTheRecordedLineUntilPlayLeavesIt) {
  struct Case {
    const char* name;
    std::vector<const char*> line;
    int loaded;           // a played line read: the program's cards are compared with it
    int trick, position;  // where the play stands after run to end
  };
  const Case cases[] = {
      // SK is the program's lead; S4 and S2 are the student's, East's S8 the program's.
      {"the whole four-card line", {"SK", "S4", "S8", "S2"}, 0, 2, 2},
      {"East leaves the line at its card", {"SK", "S4", "S7", "S2"}, 1, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load_deal_a();
    begin_declarer_play();
    std::memset(card_list, 0, sizeof card_list);
    for (std::size_t i = 0; i < c.line.size(); ++i) card_list[i + 1] = card(c.line[i]);
    card_list[0] = static_cast<int>(c.line.size());
    played_line_loaded = c.loaded;
    line_deviation = 0;
    run_to_end();
    EXPECT_EQ(current_trick, c.trick);
    EXPECT_EQ(trick_position, c.position);
    EXPECT_EQ(trick_table[1][2].suit * 20 + trick_table[1][2].rank, card("S4"));
  }
}
