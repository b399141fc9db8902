// The book token, chapter and side-trip links of a book, and the gates that
// keep replays and searches from opening files, posing questions, playing
// clips or setting the pause timer.
#include <gtest/gtest.h>

#include <fstream>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/pictures.h"
#include "table/contents.h"
#include "support/test_support.h"

namespace {

TEST(BookToken, TitleCodeAlternativeAndChapters) {
  load_script_text(
      "bk|,10,20,22,4,0,0,0,7,16,Arial,1,2,3,4,5,6,7,8,9,10,11,12,Bridge Basics,BASIC/INTRO.LIN,"
      "Lesson 1: A first deal,LESSON1.LIN,A short match,match1.lin|");
  EXPECT_EQ(program_mode, 5);
  EXPECT_STREQ(book_title, "Bridge Basics");
  // The field BASIC/INTRO.LIN is split at the slash: the part before it is the book's code, which
  // also names the title picture, and the part after it is the alternative name.
  EXPECT_STREQ(book_code, "BASIC");
  EXPECT_STREQ(book_alt_name, "INTRO.LIN");
  EXPECT_STREQ(title_picture, "BASIC.bmp");
  // The fields after the code are read in pairs of title and file, so four fields make two
  // chapters.
  ASSERT_EQ(chapter_count, 2);
  EXPECT_STREQ(chapter_titles[0], "Lesson 1: A first deal");
  EXPECT_STREQ(chapter_files[1], "match1.lin");
  EXPECT_EQ(contents_style_on, 1);
  // Counting the 10 after the leading empty field as entry 0, the 20 is entry 1. The face name
  // takes up place 9, so the numbers 1 to 12 fall on entries 10 to 21.
  EXPECT_EQ(contents_style[1], 20);
  EXPECT_EQ(contents_style[21], 12);
  EXPECT_STREQ(contents_style_face, "Arial");
  clear_contents_style();
  book_open = 0;
}

// A book of two chapters and a side-trip file under a temporary program folder.
class BookLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("script_book");
    // The program folder is shared by the whole process; TearDown puts the saved one back so that
    // later tests find their own files.
    saved_ = platform::program_folder();
    platform::set_program_folder(folder_);
    std::ofstream(folder_ / "ONE.LIN") << "nt|one|pg||lf|two.lin|";
    std::ofstream(folder_ / "TWO.LIN") << "nt|two|pg||";
    std::ofstream(folder_ / "SIDE.LIN") << "nt|side|pg||rf||";
    new_book();
    chapter_count = 0;
    add_book_chapter("One", "ONE.LIN");
    add_book_chapter("Two", "two.lin");
    // These tests open files by name rather than through the chapter opener, so the current
    // chapter is set by hand.
    current_chapter = 0;
  }
  void TearDown() override {
    book_open = 0;
    chapter_count = 0;
    current_chapter = -1;
    replay_step = -1;
    platform::set_program_folder(saved_);
  }
  void open(const char* name) {
    open_script_file(name);
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_EQ(program_mode, 2);
  }
  std::filesystem::path folder_, saved_;
};

// The link and the chapter list write two.lin while the disk holds TWO.LIN. The target is a listed
// chapter, so the current chapter moves to 1 and no return step is stored.
TEST_F(BookLinks, ChapterNamesMatchWithoutRegardToCase) {
  open("ONE.LIN");
  continue_movie();
  EXPECT_EQ(page_text(), "two");
  EXPECT_EQ(current_chapter, 1);
  EXPECT_EQ(replay_step, -1);
}

TEST_F(BookLinks, SideTripRemembersTheStepAndAMissingFileMovesNothing) {
  std::ofstream(folder_ / "ONE.LIN") << "nt|one|pg||nt|page two|pg||lf|SIDE.LIN|";
  open("ONE.LIN");
  continue_movie();
  // The first call shows page two, the second meets the lf. SIDE.LIN is not in the chapter list,
  // so the chapter stays 0 and step 2, the page left, is stored for the return.
  continue_movie();
  EXPECT_EQ(page_text(), "side");
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(replay_step, 2);

  std::ofstream(folder_ / "ONE.LIN") << "nt|one|pg||lf|GONE.LIN|";
  // The side trip above left 2 here; with -1 restored, a step stored by the failed link would
  // show.
  replay_step = -1;
  open("ONE.LIN");
  continue_movie();
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(replay_step, -1) << "the position changes only once the file opens";
}

TEST_F(BookLinks, ReplaysNeverOpenFiles) {
  std::ofstream(folder_ / "ONE.LIN") << "nt|one|pg||nt|two|pg||lm|SIDE.LIN|";
  open("ONE.LIN");
  restart_chapter = 1;
  restart_deal();
  restart_chapter = 0;
  EXPECT_EQ(page_text(), "one");
  // This leaves page two shown with the lm directly ahead, so the search has to pass it.
  step_forward();
  run_to_end();
  EXPECT_EQ(std::string(current_path), "ONE.LIN") << "a search passes LM without opening it";
}

TEST(Gates, PauseTimerIsClampedAndNotSetWhileSearching) {
  load_script_text("pa|3|");
  EXPECT_EQ(pause_ms, 3000);
  load_script_text("pa|-4|");
  EXPECT_EQ(pause_ms, 0);
  // The argument is in seconds and the timer in milliseconds. The ceiling of 86,400,000 is one
  // day; unclamped, 99,999,999 seconds would be far beyond a 32-bit int.
  load_script_text("pa|99999999|");
  EXPECT_EQ(pause_ms, 86400000);
  load_script_text("nt|a|pg||pa|5|nt|b|pg||");
  // The load stops at page a, before the pa, so the clamped value of the previous text could still
  // stand here. Cleared, it can become 5000 only if the search sets it.
  pause_ms = 0;
  run_to_end();
  EXPECT_EQ(pause_ms, 0);
}

TEST(Gates, ClipsAndLinksWaitForTheTargetAndNormalSpeed) {
  load_script_text("nt|a|pg||se|clip.mpg|db|topic.lin|nt|b|pg||nt|c|pg||");
  step_forward();
  EXPECT_STREQ(link_name, "topic.lin");
  // The forward run has already passed the clip, so the path is emptied: the name could come back
  // only through the replay that step_back makes.
  image_path[0] = 0;
  step_forward();
  quick_play = 1;
  step_back();
  EXPECT_STRNE(image_path, "clip.mpg") << "no clip plays in a replay";
  EXPECT_STREQ(link_name, "topic.lin") << "the link of the target page is kept (followed only outside a lesson replay)";
  EXPECT_EQ(page_text(), "b");
}

TEST(Gates, QuestionStopKeepsItsDefinitionForTheQuestionReader) {
  // The look-ahead after the LB stop must leave the stop's argument in place:
  // the question is read from it after the scan.
  load_script_text("nt|a|lb|*PHow many points?^^13^SAKQJ|nt|b|pg||");
  EXPECT_EQ(stop_token, tok_LB);
  EXPECT_EQ(step_count, 1);
  EXPECT_STREQ(token_argument, "*PHow many points?^^13^SAKQJ");
}

TEST(Gates, HeldTrickEndsBeforeTheNextCard) {
  // TC H holds the finished trick; the next card still finds a free trick.
  load_script_text(
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "tc|H|pc|H7|pc|H5|pc|HQ|pc|HA|pc|SQ|");
  // The four hearts fill trick 1, so the queen of spades, rank 12, is card 1 of trick 2. The
  // position already points to the next free place, 2.
  EXPECT_EQ(current_trick, 2);
  EXPECT_EQ(trick_position, 2);
  EXPECT_EQ(trick_table[2][1].rank, 12);
}

}  // namespace

namespace {

// A book with its chapters in hands\T\, as the book's chapter opener finds them.
class BookChapters : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("script_chapters");
    saved_ = platform::program_folder();
    platform::set_program_folder(folder_);
    std::filesystem::create_directories(folder_ / "hands" / "T");
    std::ofstream(folder_ / "hands" / "T" / "ONE.LIN") << "nt|one a|pg||nt|one b|pg||lf|TWO.LIN|";
    std::ofstream(folder_ / "hands" / "T" / "TWO.LIN") << "nt|two a|pg||nt|two b|pg||";
    new_book();
    chapter_count = 0;
    // The code names the folder under hands in which the chapter files are looked up, so it must
    // match the T created above.
    copy_book_code("T");
    add_book_chapter("One", "ONE.LIN");
    add_book_chapter("Two", "TWO.LIN");
  }
  void TearDown() override {
    book_open = 0;
    chapter_count = 0;
    current_chapter = -1;
    platform::set_program_folder(saved_);
  }
  static void copy_book_code(const char* code) { std::snprintf(book_code, sizeof book_code, "%s", code); }
  std::filesystem::path folder_, saved_;
};

TEST_F(BookChapters, NextAtTheLfOpensTheNextChapterAndBackReturnsToItsLastPage) {
  // The opener takes the chapter from this variable, so it is set before the call.
  current_chapter = 0;
  open_chapter(1);
  ASSERT_EQ(page_text(), "one a");
  step_forward();
  EXPECT_EQ(page_text(), "one b");
  // The enabled states are worked out by this call, so it must come before the check.
  update_nav_buttons();
  EXPECT_EQ(nav_button_enabled[3], 1) << "an LF follows and this is not the last chapter";
  step_forward();
  EXPECT_EQ(page_text(), "two a");
  EXPECT_EQ(current_chapter, 1);
  quick_play = 1;
  // The movie stands on the first page of chapter 1, so a step back has to leave the file and run
  // the previous chapter to its end.
  step_back();
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(page_text(), "one b") << "the previous chapter at its last page";
}

}  // namespace

namespace {

TEST_F(BookChapters, RfReturnsFromASideTripToTheChapterPosition) {
  std::ofstream(folder_ / "hands" / "T" / "ONE.LIN") << "nt|one a|pg||nt|one b|pg||lf|SIDE.LIN|nt|one c|pg||";
  std::ofstream(folder_ / "hands" / "T" / "SIDE.LIN") << "nt|side|pg||rf||";
  current_chapter = 0;
  open_chapter(1);
  step_forward();
  // The first step shows "one b", step 2; the second meets the lf and opens the side trip, which
  // stores that step.
  step_forward();
  ASSERT_EQ(page_text(), "side");
  EXPECT_EQ(replay_step, 2);
  step_forward();
  EXPECT_EQ(current_chapter, 0);
  // The rf brings back the page from which the trip began, not "one c" behind the link, and clears
  // the stored step so that it is used once.
  EXPECT_EQ(step_count, 2);
  EXPECT_EQ(page_text(), "one b");
  EXPECT_EQ(replay_step, -1);
}

}  // namespace

namespace {

TEST_F(BookChapters, RunToEndStopsOnTheLastPageBeforeTheLf) {
  current_chapter = 0;
  open_chapter(1);
  run_to_end();
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(page_text(), "one b");
  EXPECT_EQ(search_state, 0);
  // The flag tells that the next step would open a file; the search ends here with its state back
  // at 0 instead of following the link.
  EXPECT_EQ(next_stop_opens_file, 1);
}

TEST_F(BookChapters, PageAndRecordTitlesGoToTheWindowInABook) {
  std::ofstream(folder_ / "hands" / "T" / "ONE.LIN") << "mn|First page|nt|a|pg||qx|r1,Deal one|nt|b|pg||";
  std::snprintf(book_title, sizeof book_title, "%s", "Book");
  current_chapter = 0;
  open_chapter(1);
  EXPECT_STREQ(page_title, "First page");
  EXPECT_EQ(title_banner_flag, 1);
  // This step passes the qx, whose argument holds the record's name and, after the comma, its
  // title. The page title's flag falls as the record title is set.
  step_forward();
  EXPECT_EQ(title_banner_flag, 0);
  EXPECT_STREQ(record_title, "Deal one");
}

}  // namespace

namespace {

// Restart before the chapter's first deal record comes back to its first
// page, inside the book and outside it.
TEST_F(BookChapters, RestartBeforeTheFirstRecordReturnsToTheFirstPage) {
  std::ofstream(folder_ / "hands" / "T" / "ONE.LIN") << "nt|one|pg||nt|two|pg||nt|three|pg||qx|r2|nt|four|pg||nt|five|pg||";
  current_chapter = 0;
  open_chapter(1);
  step_forward();
  step_forward();
  ASSERT_EQ(page_text(), "three");
  // No qx has been passed yet, so there is no record to return to and the restart goes to step 1.
  restart_deal();
  EXPECT_EQ(page_text(), "one");
  EXPECT_EQ(step_count, 1);
  // Only the book flag changes; the same text stays loaded, so both restarts are compared on one
  // script.
  book_open = 0;
  step_forward();
  ASSERT_EQ(page_text(), "two");
  restart_deal();
  EXPECT_EQ(page_text(), "one") << "outside a book";
  // Within the record, the restart goes to the record's first page.
  for (int i = 0; i < 3; ++i) step_forward();
  ASSERT_EQ(page_text(), "four");
  step_forward();
  ASSERT_EQ(page_text(), "five");
  restart_deal();
  EXPECT_EQ(page_text(), "four");
}

}  // namespace
