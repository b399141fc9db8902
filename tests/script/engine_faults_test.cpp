// Faults of the script engine that a student would meet: a timed pause that
// outlives its page, links and returns that end a lesson early, a forced view
// that leaks into the next file, a claim that outlives its board, scripts cut
// short without a word, UTF-8 texts, and numbers too large for the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace {

const char* const deal = "md|1SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT92HA43DK5CAQ7,|";

// Tells whether the script's timer is set on the table window. Without a window the answer is
// false and the timer is not asked for.
bool pause_running() { return play_window && platform::timer_running(play_window, script_pause_timer); }

class TimedPause : public WithTableWindow {
 protected:
  // Moves the test clock and then delivers what fell due. Both steps are needed: a timer that has
  // run out acts only when its message is delivered, and no real time passes.
  void wait(int ms) {
    platform::test::advance_clock(static_cast<std::uint64_t>(ms));
    platform::deliver_pending_messages();
  }
};

TEST_F(TimedPause, NextPastATimedPageEndsItsPause) {
  load_script_text("nt|a|pa|2|nt|b|pg||nt|c|pg||nt|d|pg||");
  ASSERT_TRUE(pause_running());
  command(cmd_next);
  EXPECT_EQ(page_text(), "b");
  EXPECT_FALSE(pause_running());
  // Five seconds is well past the two of the PA, so a timer left running would have turned the
  // page by now.
  wait(5000);
  EXPECT_EQ(page_text(), "b") << "the lesson does not move on by itself";
}

TEST_F(TimedPause, BackToBeforeATimedPageEndsItsPause) {
  load_script_text("nt|a|pg||nt|b|pa|2|nt|c|pg||nt|d|pg||");
  command(cmd_next);
  // Loading stops before the timed page, and the pause starts only with this step. The assertion
  // makes sure that there is a pause for the step back to end.
  ASSERT_TRUE(pause_running());
  command(cmd_back);
  EXPECT_EQ(page_text(), "a");
  wait(5000);
  EXPECT_EQ(page_text(), "a");
}

TEST_F(TimedPause, OpeningAnotherFileEndsThePause) {
  load_script_text("nt|a|pa|2|nt|b|pg||");
  ASSERT_TRUE(pause_running());
  load_script_text("nt|x|pg||nt|y|pg||");
  EXPECT_FALSE(pause_running());
  // A pause left over from the first file would move the second one on to y.
  wait(5000);
  EXPECT_EQ(page_text(), "x");
}

TEST_F(TimedPause, SecondsOfAnySizeStayWithinADay) {
  load_script_text("nt|a|pa|99999999999999999999|nt|b|pg||");
  // The number does not fit 64 bits and is held at one day, 86,400,000 milliseconds, which still
  // fits a 32-bit int.
  EXPECT_EQ(pause_ms, 86400 * 1000);
  // One below the smallest 32-bit int. It must become 0 and not wrap round to a huge positive
  // pause.
  load_script_text("nt|a|pa|-2147483649|at|b|pg||");
  EXPECT_EQ(pause_ms, 0);
  wait(10);
  EXPECT_EQ(page_text(), "ab") << "no time at all: the script continues at once";
}

TEST_F(TimedPause, AForcedViewIsTheStudentsAgainInTheNextFile) {
  // -1 stands for the student's own setting, which CM Y overrides with 1. The toolbar command is
  // disabled meanwhile, so the student cannot change a view that the script holds.
  pictures_of_cards = -1;
  load_script_text("cm|Y|nt|a|pg||");
  EXPECT_EQ(pictures_of_cards, 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 0);
  load_script_text("nt|b|pg||");
  EXPECT_EQ(pictures_of_cards, -1);
  // -99 means that nothing is saved. It has to differ from the settings themselves, or a restored
  // view would be taken for one still forced.
  EXPECT_EQ(pictures_of_cards_saved, -99);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 1);
}

// Scripts in a folder of their own, opened through the opener.
class ScriptFiles : public ::testing::Test {
 protected:
  // Points the program folder at a temporary one, so that the opener finds the scripts written by
  // the test, and keeps the old path for TearDown, which GoogleTest runs after a failed assertion
  // too.
  void SetUp() override {
    folder_ = test_support::make_temp_folder("engine_faults");
    saved_ = platform::program_folder();
    platform::set_program_folder(folder_);
    platform::test::reset();
    language_id = 3;
  }
  void TearDown() override { platform::set_program_folder(saved_); }
  // Binary mode keeps the bytes as given. The string is written by its length, so zero bytes
  // inside it reach the file as well.
  void write(const char* name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder_, saved_;
};

TEST_F(ScriptFiles, ALinkToAMissingFileBeepsAndTheLessonGoesOn) {
  write("ONE.LIN", "nt|a|pg||lm|GONE.LIN|nt|b|pg||nt|c|pg||");
  open_script_file("ONE.LIN");
  // Beeps add up, so the count before the step is kept and the link must add exactly one.
  const int beeps = platform::test::beep_count();
  step_forward();
  EXPECT_EQ(page_text(), "b");
  // An offset above zero means that the movie has stopped and can go on; a lesson ended by the
  // link would have nothing to resume.
  EXPECT_GT(resume_offset, 0);
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  step_forward();
  EXPECT_EQ(page_text(), "c");
}

TEST_F(ScriptFiles, AReturnOutsideASideTripGoesOn) {
  write("ONE.LIN", "nt|a|pg||rf||nt|b|pg||nt|c|pg||");
  open_script_file("ONE.LIN");
  step_forward();
  EXPECT_EQ(page_text(), "b");
  EXPECT_GT(resume_offset, 0);
  step_forward();
  EXPECT_EQ(page_text(), "c");
}

TEST_F(ScriptFiles, AScriptCutByAZeroByteIsToldOnce) {
  // The length must be given, since a string built from the literal alone would end at the zero: 9
  // + 9 + 1 + 9 = 28 bytes.
  write("CUT.LIN", std::string("nt|a|pg||nt|b|pg||\0nt|c|pg||", 28));
  open_script_file("CUT.LIN");
  ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
  EXPECT_NE(platform::test::shown_message_boxes()[0].text.find("CUT.LIN"), std::string::npos);
  step_forward();
  EXPECT_EQ(page_text(), "b");
  step_forward();
  EXPECT_EQ(page_text(), "b") << "the movie plays as far as it was read";
  step_back();
  EXPECT_EQ(platform::test::shown_message_boxes().size(), 1u) << "a replay tells nothing again";
}

TEST_F(ScriptFiles, AScriptLongerThanTheBufferIsToldOnce) {
  std::string text = "nt|a|pg||";
  while (text.size() < 520000) text += "at|" + std::string(1000, 'x') + "|";
  // The last page lies beyond what is read, while the first stop comes early enough to play as
  // usual.
  text += "pg||nt|z|pg||";
  write("LONG.LIN", text);
  open_script_file("LONG.LIN");
  ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
  EXPECT_NE(platform::test::shown_message_boxes()[0].text.find("LONG.LIN"), std::string::npos);
  EXPECT_EQ(page_text(), "a");
  write("SHORT.LIN", "nt|a|pg||");
  open_script_file("SHORT.LIN");
  EXPECT_EQ(platform::test::shown_message_boxes().size(), 1u) << "a whole script is not reported";
}

TEST_F(ScriptFiles, Utf8TextsBecomeTheLanguagesCodePage) {
  // The literal is split before the d because a hex escape takes in as many hex digits as follow,
  // and d is one of them.
  write("UTF.LIN", "pn|Jos\xc3\xa9,\xc5\x81ukasz|nt|Caf\xc3\xa9 \xc5\x81\xc3\xb3" "d\xc5\xba|pg||");
  open_script_file("UTF.LIN");
  // Language 3 uses a code page without the Polish L with stroke and z with acute, so both become
  // question marks, while the accented e and o have a byte there.
  EXPECT_EQ(page_text(), "Caf\xe9 ?\xf3" "d?");
  EXPECT_STREQ(player_names[0][1], "Jos\xe9");
  language_id = 10;
  // The conversion is done as a file is opened, so a change of language shows only after opening
  // it again.
  open_script_file("UTF.LIN");
  EXPECT_EQ(page_text(), "Caf\xe9 \xa3\xf3" "d\x9f") << "Windows-1250 for Polish";
  EXPECT_STREQ(player_names[0][2], "\xa3ukasz");
  // A file that is not UTF-8 is taken as it stands.
  write("OLD.LIN", "nt|Caf\xe9|pg||");
  open_script_file("OLD.LIN");
  EXPECT_EQ(page_text(), "Caf\xe9");
  language_id = 3;
}

TEST_F(ScriptFiles, AUtf8ScriptCutByAZeroByteIsConvertedAndToldWhereItWasCut) {
  struct Case {
    const char* name;
    std::string before_zero;  // the bytes the script keeps
    const char* page;
  };
  const Case cases[] = {
      {"cut after a whole character", "pn|Jos\xc3\xa9|nt|Caf\xc3\xa9|pg||", "Caf\xe9"},
      {"cut inside a two-byte character", "pn|Jos\xc3\xa9|nt|Caf\xc3\xa9 au lait \xc3", "Caf\xe9 au lait "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the boxes of the case before, so that a single box can be expected in each.
    platform::test::reset();
    write("CUT8.LIN", c.before_zero + std::string(1, '\0') + "\xa9|pg||");
    open_script_file("CUT8.LIN");
    EXPECT_STREQ(player_names[0][1], "Jos\xe9") << "the names are converted, not left as UTF-8";
    EXPECT_EQ(page_text(), c.page);
    ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
    const std::string& box = platform::test::shown_message_boxes()[0].text;
    // The count is of bytes in the file, before conversion. The first case has 22, although its
    // text is only 20 bytes long once both accented letters take one byte each.
    EXPECT_NE(box.find("after " + std::to_string(c.before_zero.size()) + " bytes"), std::string::npos)
        << "the box names the zero byte's offset in the file: " << box;
  }
}

TEST_F(ScriptFiles, AnLmOpensItsFileUnlessAStepBackRuns) {
  // Restart and the contents command set stepping_back too; only a step
  // back replaying past the LM keeps it from opening its file.
  std::filesystem::create_directories(folder_ / "L");
  // The link names TWO.LIN without a folder, so it has to be looked for beside the script that
  // holds it.
  write("L/TWO.LIN", "nt|two|pg||");
  write("L/ONE.LIN", "nt|a|pg||lm|TWO.LIN|nt|b|pg||");
  for (int back : {0, 1}) {
    SCOPED_TRACE(back ? "a step back runs" : "only stepping_back is set");
    open_script_file("L\\ONE.LIN");
    stepping_back = 1;
    // stepping_back is set in both rounds and only this flag differs, so it alone decides whether
    // the LM opens its file.
    step_back_running = back;
    step_forward();
    stepping_back = step_back_running = 0;
    EXPECT_EQ(page_text(), back ? "b" : "two");
  }
}

TEST(ScriptClaims, ANewDealForgetsTheClaim) {
  load_script_text(std::string(deal) + "mc|10|pg||" + deal + "nt|next|pg||");
  EXPECT_EQ(claimed_tricks, 10);
  step_forward();
  // -1 means no claim. The second MD belongs to the same file, so the deal itself has to drop the
  // claim, not the opening of a file.
  EXPECT_EQ(claimed_tricks, -1);
}

TEST(ScriptClaims, BoardNumbersOfAnySizeAreNoBoard) {
  const std::string header = "vg|E,S,I,1,2,Lions,0,Tigers,0|rs|3NN=,3NS-1,4SN=,4SN-1,|";
  // One below the range of a negated int, one above the largest int, a number beyond 64 bits, and
  // zero: each must end as board 0 and never as an index.
  for (const char* qx : {"o-2147483648", "o2147483648", "c99999999999999999999", "o0"}) {
    load_script_text(header + "qx|" + qx + "|" + deal + "mc|99999999999|pg||");
    EXPECT_EQ(current_board, 0) << qx;
    EXPECT_EQ(claimed_tricks, 13) << "at most thirteen tricks";
    EXPECT_STREQ(board_result_line, "") << qx;
    // Board 1 is 400 against -50, a difference of 450 and 10 IMPs; board 2, with North-South
    // vulnerable, is 620 against -100, 720 and 12 IMPs. Together they make 22.
    EXPECT_EQ(team_totals[0], 22) << "totals of RS, untouched";
  }
}

TEST(ScriptClaims, AClaimNoStopShowsScoresNothing) {
  // Board 1's claim follows its last stop: the next page shows board 2, so
  // the claim leaves the line and the totals alone.
  const std::string text = "vg|E,S,I,1,2,Lions,0,Tigers,0|rs|3NN=,3NS-1,4SN=,4SN-1,|qx|o1|" + std::string(deal) +
                           "nt|one|pg||mc|9|qx|o2|" + deal + "nt|two|pg||mc|10|pg||";
  load_script_text(text);
  EXPECT_EQ(team_totals[0], 22);
  step_forward();
  EXPECT_EQ(page_text(), "two");
  EXPECT_EQ(team_totals[0], 22) << "board 1's late claim did not cut the totals";
  step_forward();
  // This claim comes before a stop that shows its own board, so the result line is filled. Ten
  // tricks make the 4S of board 2, which agrees with RS, and the total stays 22.
  EXPECT_STREQ(board_result_line, "12 IMPs to Lions");
  EXPECT_EQ(team_totals[0], 22);
}

}  // namespace

TEST_F(ScriptFiles, ALinkNameTooLongForItsBufferIsRefusedNotCut) {
  // The 45-character name cut to 39 would be the name of the other file.
  const std::string fits(35, 'A');
  std::filesystem::create_directories(folder_ / "L");
  // This file has to exist: a link cut to 39 characters would then open it and show its page,
  // where a refused link beeps and goes on to b.
  write(("L/" + fits + ".LIN").c_str(), "nt|other file|pg||");
  write("L/ONE.LIN", "nt|a|pg||db|" + fits + ".LINXXXXXX|nt|b|pg||nt|c|pg||");
  open_script_file("L\\ONE.LIN");
  const int beeps = platform::test::beep_count();
  step_forward();
  EXPECT_EQ(page_text(), "b");
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
}
