// Stepping: forward and replay agree at every stop; back, restart and run to
// end land where they should; the fixtures in the public match-file form run
// to their end with the right contracts, cards and claims; and stepping back
// from the last of 500 pages is fast.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/files.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace {

// The position once a running end-of-trick pause is over (a replay never
// leaves one running).
EngineSnapshot settled_snapshot() {
  finish_waiting_trick();
  return take_snapshot();
}

// Steps forward from the first stop to the end; one snapshot per stop.
std::vector<EngineSnapshot> forward_snapshots(const std::string& text) {
  // Loading already runs to the first stop, so shots[0] is stop 1 and shots[k - 1] is stop k. The
  // comparisons below rely on this shift by one.
  load_script_text(text);
  std::vector<EngineSnapshot> shots{settled_snapshot()};
  while (resume_offset > 0) {
    step_forward();
    shots.push_back(settled_snapshot());
  }
  return shots;
}

// Reaches stop k in one uninterrupted run instead of k separate steps. The load resets the engine
// but also runs to the first stop, so step_count goes back to 0 before run_movie counts up to
// target_step. Both globals are put back afterwards, because a target or quick_play left set would
// carry over into the next walk.
void replay_to(const std::string& text, int k) {
  load_script_text(text);
  target_step = k;
  step_count = 0;
  quick_play = 2;
  run_movie(-1);
  target_step = -1;
  quick_play = 0;
}

class ForwardAndReplay : public ::testing::TestWithParam<const char*> {};

// Compares two ways to the same place: stepping forward one stop at a time, and one replay from
// the start. A token whose effect depends on how the engine arrived shows up as a difference here.
TEST_P(ForwardAndReplay, AgreeAtEveryStop) {
  const std::string text = read_fixture(GetParam());
  const std::vector<EngineSnapshot> forward = forward_snapshots(text);
  // Guards against a comparison that passes because there is little to compare: a fixture that
  // fails to load or stops early would leave the loop below few rounds or none.
  ASSERT_GE(forward.size(), 8u);
  // The last snapshot is the end of the text, which no replay targets.
  for (std::size_t k = 1; k + 1 < forward.size(); ++k) {
    // With 8 snapshots k runs from 1 to 6, and each replay is held against forward[0] to
    // forward[5].
    replay_to(text, static_cast<int>(k));
    const EngineSnapshot replayed = take_snapshot();
    EXPECT_TRUE(replayed == forward[k - 1]) << "stop " << k << "\nforward  " << describe(forward[k - 1])
                                            << "\nreplayed " << describe(replayed);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForwardAndReplay,
                         ::testing::Values("script/lesson_pages.lin", "script/single_deal.lin", "script/match.lin",
                                           "script/team_match.lin"));

TEST(Stepping, BackFromEveryStopShowsThePreviousOne) {
  const std::string text = read_fixture("script/lesson_pages.lin");
  const std::vector<EngineSnapshot> forward = forward_snapshots(text);
  // Starts at 2 because stop 1 has no stop before it. Going back from stop k lands on stop k - 1,
  // which is forward[k - 2]: from stop 5 the expected picture is forward[3], stop 4.
  for (std::size_t k = 2; k + 1 < forward.size(); ++k) {
    // A fresh load each round keeps one faulty step back from spoiling the rounds after it.
    load_script_text(text);
    while (step_count < static_cast<int>(k)) step_forward();
    quick_play = 1;
    step_back();
    const EngineSnapshot back = take_snapshot();
    EXPECT_TRUE(back == forward[k - 2]) << "back from stop " << k << "\nexpected " << describe(forward[k - 2])
                                        << "\ngot      " << describe(back);
    // A step back works with a target and quick play, and both must be off again when it returns,
    // or the reader's next step forward would run as part of a replay.
    EXPECT_EQ(target_step, -1);
    EXPECT_EQ(quick_play, 0);
  }
}

TEST(Stepping, RestartAndFirstPageReplayToTheFirstStop) {
  const std::string text = read_fixture("script/lesson_pages.lin");
  const std::vector<EngineSnapshot> forward = forward_snapshots(text);
  load_script_text(text);
  // The load stands on stop 1, so four steps lead to stop 5, well away from the place the restart
  // must find.
  for (int i = 0; i < 4; ++i) step_forward();
  // With this flag set restart_deal goes back to the first stop of the text, while the next test,
  // without it, lands on pages of a record. The flag is a global that the test clears itself, so
  // that later restarts are not affected.
  restart_chapter = 1;
  restart_deal();
  restart_chapter = 0;
  EXPECT_TRUE(take_snapshot() == forward[0]) << describe(take_snapshot());
  EXPECT_EQ(lesson_replay, 0);
}

TEST(Stepping, RestartGoesToTheFirstPageOfTheRecordOrThePreviousOne) {
  // The stops are intro, r1p1, r1p2, r2p1 and r2p2, with a qx token opening each of the two
  // records. From r2p2 the first restart goes to r2p1; a second one, already on a first page, goes
  // to r1p1 and skips r1p2.
  const std::string text = "nt|intro|pg||qx|one|nt|r1p1|pg||nt|r1p2|pg||qx|two|nt|r2p1|pg||nt|r2p2|pg||";
  load_script_text(text);
  while (page_text() != "r2p2") step_forward();
  restart_deal();
  EXPECT_EQ(page_text(), "r2p1");
  restart_deal();
  EXPECT_EQ(page_text(), "r1p1") << "from a record's first page restart goes to the previous record";
}

TEST(Stepping, RunToEndStopsOnTheNextRecordsFirstPage) {
  const std::string text = "nt|a|pg||nt|b|pg||qx|two|nt|c|pg||nt|d|pg||";
  load_script_text(text);
  // The run starts on page a, passes the stop at b without staying there, crosses into the record
  // opened by qx and halts at c rather than at d. The two checks after the page text make sure
  // that the search and quick play end with the run.
  run_to_end();
  EXPECT_EQ(page_text(), "c");
  EXPECT_EQ(search_state, 0);
  EXPECT_EQ(quick_play, 0);
}

TEST(Stepping, NextIsDisabledAtTheEndAndBeforeAMatchBoard) {
  load_script_text("nt|a|pg||nt|b|pg||");
  update_nav_buttons();
  EXPECT_EQ(nav_button_enabled[3], 1);
  EXPECT_EQ(nav_button_enabled[1], 0) << "back at the first stop outside a book";
  // Two steps are needed: the first shows page b, the second runs past the last pg to the end of
  // the text. Index 3 is then off and index 1 is on, the reverse of the first stop.
  step_forward();
  step_forward();
  EXPECT_EQ(nav_button_enabled[3], 0);
  EXPECT_EQ(nav_button_enabled[1], 1);

  // Here text remains after the stop, yet the forward button is off, because the vg header makes
  // this a match and the next token opens a board.
  load_script_text("vg|M,S,I,1,1,A,0,B,0|nt|intro|pg||qx|o1|nt|board|pg||");
  update_nav_buttons();
  EXPECT_EQ(nav_button_enabled[3], 0) << "the token after the stop is QX";
}

// ---- fixtures through the real opener ---------------------------------------------

class Fixtures : public ::testing::Test {
 protected:
  // The program folder is shared by the whole test program, so the old one is kept and put back in
  // TearDown. Without that, tests that run later would look for their files among the fixtures.
  void SetUp() override {
    saved_ = platform::program_folder();
    platform::set_program_folder(test_support::fixture(""));
  }
  void TearDown() override { platform::set_program_folder(saved_); }
  std::filesystem::path saved_;
};

// Rank letters in the fixture's order "23456789TJQKA".
int rank_of(char c) { return static_cast<int>(std::string("..23456789TJQKA").find(c)); }
// The leading dot makes the numbers start at 1: S is 1, H is 2, D is 3 and C is 4, the numbering
// trick_table and card_owner use. Small letters are accepted too. In rank_of two dots do the same,
// so that 2 is 2, T is 10 and A is 14.
int suit_of(char c) { return static_cast<int>(std::string(".SHDC").find(static_cast<char>(std::toupper(c)))); }

TEST_F(Fixtures, SingleDealRunsToItsEndPlayingEveryNamedCard) {
  open_script_file("script\\single_deal.lin");
  ASSERT_EQ(program_mode, 2);
  // Remember every pc token's card in order, then check the trick table.
  const std::string text(script_text);
  // The expected cards come from the text itself, not from the engine. A token pc|H7| gives suit 2
  // and rank 7, and the search moves on by 3 to get past the token it has just read.
  std::vector<std::pair<int, int>> named;
  for (std::size_t at = text.find("pc|"); at != std::string::npos; at = text.find("pc|", at + 3))
    named.emplace_back(suit_of(text[at + 3]), rank_of(text[at + 4]));
  ASSERT_EQ(named.size(), 52u);
  bool auction_checked = false;
  while (resume_offset > 0) {
    step_forward();
    // An auction_row of -1 means that the auction is over. The contract is checked at the first
    // such stop, and the flag also shows after the loop that such a stop was reached at all.
    if (!auction_checked && auction_row == -1) {
      // Nine tricks with trump 0 is three no trump. Seats run 1 South, 2 West, 3 North, 4 East, so
      // with declarer 3 the lead belongs to seat 4.
      EXPECT_EQ(tricks_needed, 9);
      EXPECT_EQ(trump, 0);
      EXPECT_EQ(declarer, 3);
      EXPECT_EQ(seat_to_act, 4) << "East leads";
      EXPECT_EQ(doubling, 0);
      EXPECT_STREQ(call_annotations[1][2], "15-17 balanced");
      auction_checked = true;
    }
  }
  EXPECT_TRUE(auction_checked);
  // After thirteen full tricks the counter stands on the next one, 14.
  EXPECT_EQ(current_trick, 14);
  for (int i = 0; i < 52; ++i) {
    // Tricks and places count from 1, so card 0 is at [1][1] and card 51 at [13][4]. The owner of
    // a played card is negative, which is how the table tells it from a card still in hand.
    const TrickPlay& card = trick_table[i / 4 + 1][i % 4 + 1];
    EXPECT_EQ(card.suit, named[i].first) << "card " << i;
    EXPECT_EQ(card.rank, named[i].second) << "card " << i;
    EXPECT_LT(card_owner[card.suit][card.rank], 0);
  }
  EXPECT_EQ(ns_tricks, 11);
  EXPECT_EQ(ew_tricks, 2);
  EXPECT_NE(page_text().find("took 11 tricks"), std::string::npos);
}

TEST_F(Fixtures, TeamMatchBoardsHaveTheirContractsAndClaims) {
  open_script_file("script\\match.lin");
  ASSERT_EQ(program_mode, 2);
  EXPECT_EQ(match_header_seen, 1);
  struct Expected {
    int room, board, tricks_needed, trump, declarer, claim;
  };
  // The rows follow the order of the records: open room (0) then closed room (1) of board 1, then
  // the same for board 2. Tricks needed is the level plus 6, so 10 is a contract at the four level
  // and 8 one at the two level.
  const Expected boards[] = {{0, 1, 10, 1, 3, 10}, {1, 1, 10, 1, 3, 9}, {0, 2, 9, 0, 1, 9}, {1, 2, 8, 2, 2, 9}};
  int seen = 0;
  int last_record = 0;
  std::vector<int> claims;
  // Cleared before the walk so that a claim left by an earlier test is not counted as the first
  // one.
  claimed_tricks = 0;
  while (resume_offset > 0) {
    step_forward();
    // A record is checked once, at its first stop after the auction; last_record blocks its later
    // stops. The limit on seen keeps the index inside the four rows.
    if (deal_record_index != last_record && auction_row == -1 && seen < 4) {
      const Expected& e = boards[seen];
      EXPECT_EQ(current_room, e.room) << "record " << seen;
      EXPECT_EQ(current_board, e.board) << "record " << seen;
      EXPECT_EQ(tricks_needed, e.tricks_needed) << "record " << seen;
      EXPECT_EQ(trump, e.trump) << "record " << seen;
      EXPECT_EQ(declarer, e.declarer) << "record " << seen;
      last_record = deal_record_index;
      ++seen;
    }
    if (claimed_tricks > 0) {  // a new deal forgets the claim (-1)
      claims.push_back(claimed_tricks);
      // Clearing the value after noting it makes a claim that stays set over several stops count
      // once. The four values gathered must match the claim column above.
      claimed_tricks = 0;
    }
  }
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(claims, (std::vector<int>{10, 9, 9, 9}));
  EXPECT_EQ(ns_vulnerable, 1);
  EXPECT_EQ(ew_vulnerable, 0);
}

TEST_F(Fixtures, MatchBoardTwoOpenRoomLeadIsWestsJack) {
  open_script_file("script\\match.lin");
  while (resume_offset > 0 && !(deal_record_index == 3 && current_trick == 2)) step_forward();
  // Record 3 is board 2 in the open room, played by seat 1, so the lead comes from seat 2 and the
  // trick ends with seat 1. Rank 11 is the jack. Waiting for trick 2 ensures that the first trick
  // has been completed and counted.
  EXPECT_EQ(trick_table[1][1].player, 2);
  EXPECT_EQ(trick_table[1][1].rank, 11);
  EXPECT_EQ(trick_table[1][4].player, 1);
  EXPECT_EQ(ns_tricks, 1);
}

// ---- a text of 500 pages steps back from its last page quickly ------------------------

TEST(SteppingBenchmark, BackFromTheLastOf500Pages) {
  // The page bodies mix text, a hand diagram, a heading and highlights, so the step back has more
  // than plain text to rebuild.
  std::string text = "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|sv|b|";
  for (int page = 1; page <= 500; ++page) {
    text += "nt|Page " + std::to_string(page) + ": a paragraph of commentary about the deal, ";
    text += "with a hand diagram.|ih|PSAK43HKJ5DQ72C854|ah|Page|rh||hc|SA|lc|SA|pg||\r\n";
  }
  load_script_text(text);
  while (step_count < 500) step_forward();
  ASSERT_EQ(step_count, 500);
  quick_play = 1;
  // The clock covers the step back alone; loading the text and walking to page 500 are left out.
  const auto start = std::chrono::steady_clock::now();
  step_back();
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Speed counts for nothing if the wrong page is shown, so the step number and the page text are
  // checked before the time.
  EXPECT_EQ(step_count, 499);
  EXPECT_NE(page_text().find("Page 499:"), std::string::npos);
  std::printf("[ figure ] step back from page 500 of 500: %.2f ms (%zu bytes of script)\n", elapsed, text.size());
  // This is real elapsed time, so a heavily loaded machine can push it over the limit without any
  // change in the code.
  EXPECT_LT(elapsed, 50.0);
}

}  // namespace

// ---- with the table window: trick pauses start and must never block a card -------

TEST(SteppingWithWindow, HeldTricksNeverBlockTheNextCardForwardOrBack) {
  // The window has to exist before the text is loaded, or no trick pause starts and the test would
  // exercise nothing new.
  create_play_window();
  const std::string text =
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "tc|H|pg||pc|H7|pc|H5|pc|HQ|pc|HA|pg||pc|SQ|pc|S5|pc|S3|pc|S7|pg||pc|SJ|pc|S6|pg||";
  const std::vector<EngineSnapshot> forward = forward_snapshots(text);
  // The last page plays SJ and S6 as the first two cards of trick 3, so the next card goes to
  // place 3. A card refused during a held trick would leave these counters behind.
  EXPECT_EQ(current_trick, 3);
  EXPECT_EQ(trick_position, 3);
  load_script_text(text);
  while (resume_offset > 0) step_forward();
  quick_play = 1;
  step_back();
  EXPECT_EQ(current_trick, 3) << describe(take_snapshot());
  // The S7 is the fourth card of trick 2. It must still be there after the step back, although
  // that trick was held for a pause on the way.
  EXPECT_EQ(trick_table[2][4].rank, 7);
  quick_play = 1;
  step_back();
  // The tricks array has 12 numbers for each trick, 4 cards of 3, so index 12 begins trick 2 and
  // 12 + 1 is the second number of its first card.
  EXPECT_EQ(take_snapshot().tricks[12 + 1], forward[2].tricks[12 + 1]);
}

namespace {

TEST_F(Fixtures, RunToEndInAMatchShowsTheBoardsLastPage) {
  open_script_file("script\\match.lin");
  step_forward();
  ASSERT_EQ(deal_record_index, 1);
  // In a match the run stays inside the record and halts at its aq token, unlike the lesson text
  // above, where it goes on to the next record's first page.
  run_to_end();
  EXPECT_EQ(deal_record_index, 1) << "still the open room of board 1";
  EXPECT_EQ(stop_token, tok_AQ);
  EXPECT_STREQ(continue_caption, "&Closed room");
  EXPECT_EQ(nav_button_enabled[3], 0);
  EXPECT_EQ(nav_button_enabled[4], 0);
  // With both forward buttons off the way on is the continue button's step, which opens record 2,
  // the closed room of the same board.
  step_forward();
  EXPECT_EQ(deal_record_index, 2);
  EXPECT_EQ(current_room, 1);
}

}  // namespace
