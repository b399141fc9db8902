// Deal, play and auction tokens: dealing and adding cards, cards by letter,
// calls to a contract, explanations, and the bounds that keep the deal
// model's tables intact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "lessons/answer_entry.h"
#include "lessons/question_box.h"
#include "script/stepping.h"
#include "shell/startup.h"
#include "table/bidding_box.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "script_test_support.h"

namespace {

// South holds the spades K 2, West the rest of the deal is irrelevant.
const char* const deal_n =
    "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|";

// Counts the cards a seat still holds. A played card carries its owner's negative number, so it
// drops out of the count.
int cards_of(int seat) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == seat) ++n;
  return n;
}

// One row of the table: a script and the state it must leave. The check is a plain function
// pointer, so its lambda can capture nothing and reads the engine's globals.
struct DealCase {
  const char* name;
  std::string text;
  void (*check)();
};

// Seats run 1 South, 2 West, 3 North, 4 East, and suits start with 1 for spades and 2 for hearts.
// card_owner is indexed by suit and rank, with the ace as 14, but suit_length and start_length by
// seat and then suit.
const DealCase deal_cases[] = {
    {"dealer 0 adds one hand to the deal", "md|1SA,,,|md|0,SK,,|",
     [] {
       // South's ace from the first MD must survive the second one: with dealer 0 the old deal is
       // kept and the king is added in West's place.
       EXPECT_EQ(card_owner[1][14], 1);
       EXPECT_EQ(card_owner[1][13], 2);
       EXPECT_EQ(suit_length[2][1], 1);
     }},
    {"three full hands give the fourth the rest", deal_n,
     [] {
       EXPECT_EQ(dealer, 3);
       for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(cards_of(seat), 13) << seat;
       // The three hands name the spades AK43, 87 and QJT2. The 9, 6 and 5 are left over for East,
       // which gives the start length of 3 below.
       EXPECT_EQ(card_owner[1][6], 4);
       EXPECT_EQ(start_length[4][1], 3);
     }},
    {"a card given twice to one seat counts once", "md|1SAA,,,|",
     [] {
       EXPECT_EQ(suit_length[1][1], 1);
       EXPECT_EQ(start_length[1][1], 1);
     }},
    {"a card moved to another seat leaves the first", "md|1SA,,,|md|0,SA,,|",
     [] {
       EXPECT_EQ(suit_length[1][1], 0);
       EXPECT_EQ(suit_length[2][1], 1);
     }},
    {"1N P P P: contract, declarer, leader", std::string(deal_n) + "mb|1N|mb|p|mb|p|mb|p|",
     [] {
       // The tricks needed are the level plus six, here 1 + 6. Trump 0 is no trump, the opening
       // lead falls to the seat after the declarer, and row -1 says that the auction is over.
       EXPECT_EQ(tricks_needed, 7);
       EXPECT_EQ(trump, 0);
       EXPECT_EQ(declarer, 3);
       EXPECT_EQ(seat_to_act, 4);
       EXPECT_EQ(auction_row, -1);
     }},
    {"the first of the side to name the strain declares",
     std::string(deal_n) + "mb|1Sp2Sp4Sppp|",
     [] {
       // North opens spades and South raises, so North is declarer whichever partner names them
       // last. The leader is already written into the first place of trick 1, before a card is
       // played.
       EXPECT_EQ(tricks_needed, 10);
       EXPECT_EQ(trump, 1);
       EXPECT_EQ(declarer, 3);
       EXPECT_EQ(trick_table[1][1].player, 4);
     }},
    {"four passes: passed out", std::string(deal_n) + "mb|p|mb|p|mb|p|mb|p|",
     [] {
       // No tricks needed and no seat to act mark a passed-out deal. Later PC tokens rely on that
       // zero seat to play nothing.
       EXPECT_EQ(tricks_needed, 0);
       EXPECT_EQ(seat_to_act, 0);
       EXPECT_EQ(pass_count, 3);
     }},
    {"doubles and alerts", std::string(deal_n) + "mb|1N!|mb|x|mb|r|mb|p|mb|p|mb|p|",
     [] {
       // A redouble stands as 4, and the contract under it is still 1N with its seven tricks. The
       // exclamation mark belongs to the call before it and does not count as a call.
       EXPECT_EQ(doubling, 4);
       EXPECT_EQ(tricks_needed, 7);
     }},
    {"AN after the auction explains the last call", std::string(deal_n) + "mb|1N|mb|p|mb|p|an|Pass again|mb|p|an|Last|",
     [] {
       // Columns are West, North, East, South, so North's 1N stands in column 2 and the two passes
       // in 3 and 4. The third pass wraps to row 2, column 1, where the second AN must land.
       EXPECT_STREQ(call_annotations[1][4], "Pass again") << "South's pass, the column before the next";
       EXPECT_STREQ(call_annotations[2][1], "Last") << "after the auction: the last call of the last round";
     }},
    {"AN after a passed-out auction explains the fourth pass",
     std::string(deal_n) + "mb|p|mb|p|mb|p|mb|p|an|Nobody opens|",
     [] {
       // North deals: the passes stand in row 1 at North, East, South and row 2 at West.
       EXPECT_STREQ(call_annotations[2][1], "Nobody opens");
       EXPECT_STREQ(call_annotations[1][4], "");
     }},
    {"a star after the auction sets the tricks needed", std::string(deal_n) + "mb|1N|mb|p|mb|p|mb|p|mb|*9|",
     [] { EXPECT_EQ(tricks_needed, 9); }},
    {"a runaway auction stops inside the tables", std::string(deal_n) + "mb|" + std::string(300, 'x') + "|",
     [] {
       // Three hundred calls would need at least 75 rows of four. The engine must stop taking
       // calls at its own limits instead of writing on past the grid.
       EXPECT_LE(next_call_index, 100);
       EXPECT_LE(auction_rows, 20);
     }},
    {"SV letters and an empty argument", "md|1,,,|sv|b|",
     [] {
       EXPECT_EQ(ns_vulnerable, 1);
       EXPECT_EQ(ew_vulnerable, 1);
       EXPECT_EQ(no_vulnerability, 0);
     }},
    {"SV 0 is nobody", "md|1,,,|sv|0|",
     [] {
       // Nobody vulnerable shows as 0 for both sides. no_vulnerability is 0 here and in the case
       // above, so it does not tell the two apart.
       EXPECT_EQ(ns_vulnerable + ew_vulnerable, 0);
       EXPECT_EQ(no_vulnerability, 0);
     }},
};

class DealTokens : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealTokens, Table) {
  load_script_text(GetParam().text);
  GetParam().check();
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so the rest is
// replaced. Two case names that differ only in punctuation would become equal and be rejected. The
// cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Table, DealTokens, ::testing::ValuesIn(deal_cases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// Play: East leads after 1S P 2S P 4S P P P by North.
const std::string bid_4s = std::string(deal_n) + "mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|";

TEST(PlayTokens, RankNotHeldPlaysTheLowestAndSkipsTheLetter) {
  // East holds S6 S5: "SA" plays S5, then "A" starts nothing.
  load_script_text(bid_4s + "pc|SA|");
  EXPECT_EQ(trick_position, 2);
  EXPECT_EQ(trick_table[1][1].suit, 1);
  EXPECT_EQ(trick_table[1][1].rank, 5);
  // Playing a card negates its owner instead of clearing it, so the engine can still tell whose
  // card it was when it is taken back.
  EXPECT_EQ(card_owner[1][5], -4);
  EXPECT_EQ(card_undo_count, 1);
}

TEST(PlayTokens, SeveralCardsInOneTokenAndAFifthCardStartsTrickTwo) {
  // Four cards fill trick 1, but the move to trick 2 comes with the fifth. SQ therefore has to
  // find the winner first and go in as North's lead.
  load_script_text(bid_4s + "pc|H7H5HQHA|pc|SQ|");
  EXPECT_EQ(current_trick, 2);
  EXPECT_EQ(trick_position, 2);
  EXPECT_EQ(trick_table[1][4].player, 3);
  EXPECT_EQ(trick_table[2][1].player, 3) << "North won trick 1 and leads";
  EXPECT_EQ(ns_tricks, 1);
}

TEST(PlayTokens, QuickCardIsMarkedAndUpWithAnArgumentTakesBack) {
  load_script_text(bid_4s + "pc|!H7|pc|H5|");
  EXPECT_EQ(quick_card_marks[2][7], 2);
  EXPECT_EQ(quick_card_marks[2][5], 0);
  // UP with a number takes back that many cards: the owner turns positive again and the place
  // returns to 1. H7 had no exclamation mark here, yet ends with mark 2.
  load_script_text(bid_4s + "pc|H7|pc|H5|up|2|");
  EXPECT_EQ(trick_position, 1);
  EXPECT_EQ(card_owner[2][7], 4);
  EXPECT_EQ(quick_card_marks[2][7], 2);
  // Cards taken back by number are not kept for redoing, whereas an UP without an argument leaves
  // its card on the redo list, as the next test shows.
  EXPECT_EQ(card_redo_count, 0);
}

TEST(PlayTokens, UpWithoutArgumentIsReplayedOnStepBack) {
  load_script_text(bid_4s + "pc|H7|up||");
  EXPECT_EQ(trick_position, 1);
  EXPECT_EQ(card_redo_count, 1);
}

TEST(PlayTokens, NoSeatToActPlaysNothing) {
  load_script_text(std::string(deal_n) + "mb|p|mb|p|mb|p|mb|p|pc|SA|");
  EXPECT_EQ(trick_position, 1);
  // A played ace would read -1. The 1 shows that South still holds it, both after four passes and
  // in the second script, which has no auction at all.
  EXPECT_EQ(card_owner[1][14], 1);
  load_script_text(std::string(deal_n) + "wt||pc|SA|");
  EXPECT_EQ(card_owner[1][14], 1);
}

}  // namespace

namespace {

TEST(PlayTokens, AutoplayOffTakesBackTheCardsPlayedSinceItWasOn) {
  load_script_text(bid_4s + "pc|H7|pf|y|pc|H5|pc|HQ|pf|n|");
  EXPECT_EQ(script_autoplay, 0);
  EXPECT_EQ(current_trick, 1);
  // Three cards had moved the place to 4. PF N undoes H5 and HQ, which brings it back to 2 and
  // gives the five of hearts to South again.
  EXPECT_EQ(trick_position, 2) << "only East's card, played before PF Y, stays";
  EXPECT_EQ(card_owner[2][5], 1);
}

TEST(PlayTokens, RevealAskedBySkIsAppliedAfterTheScan) {
  load_script_text(std::string(deal_n) + "sk|N|");
  // The request is left in place after it has been carried out, so both variables hold North's
  // number.
  EXPECT_EQ(revealed_seat, 3);
  EXPECT_EQ(reveal_request, 3);
}

TEST(PlayTokens, SelectorZeroRunsNoTokenButClearsTheReplayState) {
  load_script_text(std::string(deal_n) + "sb|NHello|nt|page|pg||nt|next|pg||");
  EXPECT_STREQ(seat_texts[3], "Hello");
  // The page text stays what the load left, since no NT runs, while the text that SB put at
  // North's seat is cleared.
  run_movie(0);
  EXPECT_EQ(page_text(), "page");
  EXPECT_EQ(seat_texts[3][0], 0);
  EXPECT_EQ(card_owner[1][14], 1) << "the deal stays";
}

}  // namespace

namespace {

// At namespace scope so that the note hook, a lambda without captures, can reach it.
std::vector<std::string> notes;

TEST(AuthorNotes, CardsNotHeldAndUnknownNamesAreReported) {
  notes.clear();
  script_author_note = [](const char* text) { notes.emplace_back(text); };
  load_script_text(bid_4s + "pc|SA|pc|CQ|nt|x|zz|y|");
  // The hook is taken out before the first assertion that can leave the test, or later scripts
  // would go on adding notes.
  script_author_note = nullptr;
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], "PC SA: East does not hold it; the lowest S is played");
  EXPECT_EQ(notes[1], "PC CQ: South does not hold it; the lowest C is played");
  EXPECT_NE(notes[2].find("\"ZZ\" is no token name"), std::string::npos);
}

}  // namespace

// Every call of every round stays in the grid, whichever column the auction
// ends in: the dealer moves round the table, so the last pass falls in each
// of the four columns (West, North, East, South).
TEST(AuctionGrid, EveryCallStaysWhicheverColumnEndsTheAuction) {
  struct Call { int level, call; };
  const Call short_auction[] = {{1, 1}, {0, 1}, {0, 1}, {0, 1}};
  // A level of 0 means a call that is no bid: call 1 is then a pass and call 2 a double. With a
  // level, call 1 is spades.
  const Call long_auction[] = {{1, 1}, {0, 1}, {2, 1}, {0, 1}, {4, 1}, {0, 2}, {0, 1}, {0, 1}, {0, 1}};
  struct Auction { const char* text; const Call* calls; int count; };
  const Auction auctions[] = {{"mb|1Sppp|", short_auction, 4}, {"mb|1Sp2Sp4Sxppp|", long_auction, 9}};
  for (const Auction& auction : auctions)
    for (int dealer_seat = 1; dealer_seat <= 4; ++dealer_seat) {
      std::string text = deal_n;
      // The fourth character of the deal text is the dealer digit, so overwriting it turns the
      // dealer and leaves the hands alone.
      text[3] = static_cast<char>('0' + dealer_seat);
      load_script_text(text + auction.text);
      SCOPED_TRACE(std::string(auction.text) + " dealer " + std::to_string(dealer_seat));
      ASSERT_EQ(tricks_needed, auction.calls[0].level == 1 && auction.count == 4 ? 7 : 10);
      // South is seat 1 but stands in the last column; West, North and East stand one column below
      // their seat number.
      const int start_column = dealer_seat == 1 ? 4 : dealer_seat - 1;
      for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column) {
          // The call number that belongs in this cell, negative before the dealer's first call.
          // With North dealing the start column is 2, so row 2, column 1 gives 4 + 1 - 2 = 3, the
          // last pass of the short auction.
          const int index = (row - 1) * 4 + column - start_column;
          const AuctionCall& cell = auction_grid[row][column];
          if (index >= 0 && index < auction.count) {
            EXPECT_EQ(cell.level, auction.calls[index].level) << row << "," << column;
            EXPECT_EQ(cell.call, auction.calls[index].call) << row << "," << column;
          } else {
            EXPECT_EQ(cell.level, 0) << "empty " << row << "," << column;
            EXPECT_EQ(cell.call, 0) << "empty " << row << "," << column;
          }
        }
      // The cells skipped in row 1 count as well: nine calls from column 4 end at cell 3 + 8 = 11,
      // counted from zero, and 11 / 4 + 1 is row 3.
      EXPECT_EQ(auction_rows, (start_column - 1 + auction.count - 1) / 4 + 1);
    }
}

class AuctionWindows : public WithTableWindow {};

TEST_F(AuctionWindows, ACallIsShownInAnOpenQuestionBoxAndOpensTheMissingAuctionBox) {
  ASSERT_EQ(register_lesson_classes(), 1);
  register_window_classes(0);
  // The load stops at the first PG, so the 1S is still to come when the question box is opened and
  // the auction box removed.
  load_script_text(std::string(deal_n) + "nt|a|pg||mb|1S|pg||");
  ASSERT_NE(create_question_box(), nullptr);
  side_window_parent = play_window;
  destroy_auction_window();
  // With no call chosen beforehand, the values below can only come from the step.
  bid_chosen_level = bid_chosen_call = -1;
  step_forward();
  EXPECT_NE(question_box, nullptr);
  EXPECT_EQ(bid_chosen_level, 1) << "the box shows the recorded one spade as its chosen call";
  EXPECT_EQ(bid_chosen_call, 1);
  EXPECT_NE(auction_window, nullptr) << "the call opened the auction box that was missing";
  // The windows, their parent and the chosen call are globals that outlive the test, so they are
  // put back by hand.
  destroy_auction_window();
  side_window_parent = nullptr;
  close_question_box();
  bid_chosen_level = bid_chosen_call = -1;
}
