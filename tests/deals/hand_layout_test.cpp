// A single-hand file made with the deal tool's description: its recorded
// auction and play read back, and the table window steps forward through
// every call and card and back to the start, with the auction and the hands
// at each step as a replay to that step leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/content_stream.h"
#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/hand_layout.h"
#include "deals/opener.h"
#include "description.h"
#include "platform/files.h"
#include "platform/window.h"
#include "script/deal_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_painter.h"
#include "table/toolbar.h"

namespace fs = std::filesystem;

namespace {

// Seat numbers index this directly: 1 south, 2 west, 3 north, 4 east. Index 0 is a filler, because
// 0 stands for no seat.
const char* const seat_keys[5] = {"", "south", "west", "north", "east"};
// Suit 1 is spades, 2 hearts, 3 diamonds and 4 clubs; the blank fills index 0.
const char* const suit_keys = " SHDC";
// A rank is its own index, so two blanks stand in for 0 and 1: rank 10 gives 'T' and rank 14 gives
// 'A'.
const char* const rank_keys = "  23456789TJQKA";

// A shuffled deal, an auction with a double and a redouble (three hearts
// redoubled by East, South to lead), and a legal play of all 52 cards: each
// seat plays its lowest card of the suit led, else its lowest card.
std::string layout_description(bool with_play) {
  std::vector<int> cards;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) cards.push_back(card_code(suit, rank));
  // The fixed seed repeats the same deal on every run with one C library. Another library's rand()
  // may deal differently, so the tests must not count on a given card lying in a given hand.
  std::srand(7);
  for (std::size_t i = cards.size() - 1; i > 0; --i)
    std::swap(cards[i], cards[static_cast<std::size_t>(std::rand()) % (i + 1)]);
  // owner[suit][rank] is the seat that holds a card. The play below sets an entry back to 0 once
  // its card is played, so 0 means the card is no longer available.
  int owner[5][15] = {};
  std::string text;
  for (int seat = 1; seat <= 4; ++seat) {
    text += seat_keys[seat];
    for (int suit = 1; suit <= 4; ++suit) {
      std::string holding;
      // Each seat owns a run of 13 shuffled cards, for example indexes 13 to 25 for West. This
      // pass records only the cards of the current suit, which the next loop then writes from the
      // ace down, with "-" for a void.
      for (int i = (seat - 1) * 13; i < seat * 13; ++i)
        if (code_suit(cards[static_cast<std::size_t>(i)]) == suit) owner[suit][code_rank(cards[static_cast<std::size_t>(i)])] = seat;
      for (int rank = 14; rank >= 2; --rank)
        if (owner[suit][rank] == seat) holding += rank_keys[rank];
      text += " " + (holding.empty() ? std::string("-") : holding);
    }
    text += "\n";
  }
  // West deals, so the calls run W P, N 1S, E 2H, S 2S, W 3H, N X, E XX and then three passes: ten
  // calls. East bid hearts before West did and is declarer, which puts South (seat 1) on lead
  // below.
  text += "auction W P 1S 2H 2S 3H X XX P P P\n";
  if (!with_play) return text;
  text += "play";
  int to_play = 1, leader = 1;
  std::vector<int> trick;
  for (int n = 0; n < 52; ++n) {
    int chosen = 0;
    const int led = trick.empty() ? 0 : code_suit(trick.front());
    // Pass 0 looks for the lowest card of the suit led, pass 1 for a card of any suit. On a lead,
    // led is 0 and matches no suit, so pass 1 chooses. It searches suit by suit: a leader with S5
    // and C2 plays S5.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
      for (int suit = 1; suit <= 4 && !chosen; ++suit)
        for (int rank = 2; rank <= 14 && !chosen; ++rank)
          if (owner[suit][rank] == to_play && (pass == 1 || suit == led)) chosen = card_code(suit, rank);
    owner[code_suit(chosen)][code_rank(chosen)] = 0;
    text += std::string(" ") + suit_keys[code_suit(chosen)] + rank_keys[code_rank(chosen)];
    trick.push_back(chosen);
    if (trick.size() == 4) {
      // best is a position in the trick, starting with the card led. A later card takes over if it
      // is higher in the same suit, or if it is a heart (suit 2, trumps) and the best so far is
      // not; another discard never wins.
      int best = 0;
      for (int i = 1; i < 4; ++i) {
        const int s = code_suit(trick[static_cast<std::size_t>(i)]), b = code_suit(trick[static_cast<std::size_t>(best)]);
        if ((s == b && code_rank(trick[static_cast<std::size_t>(i)]) > code_rank(trick[static_cast<std::size_t>(best)])) ||
            (s == 2 && b != 2))
          best = i;
      }
      // Turns the winning position into a seat: if North (3) led and the third card (best = 2)
      // wins, (3 - 1 + 2) % 4 + 1 = 1, South.
      leader = (leader - 1 + best) % 4 + 1;
      to_play = leader;
      trick.clear();
    } else {
      to_play = next_seat(to_play);
    }
  }
  return text + "\n";
}

// A snapshot of the table flattened to integers, so that two moments of play compare with a single
// ==.
struct TableState {
  std::vector<int> values;
  bool operator==(const TableState&) const = default;
};

// Collects the globals that stepping changes, in a fixed order, so equal positions give equal
// vectors. A new piece of state that stepping must restore has to be added here, or the tests will
// not notice when it is left wrong.
TableState table_state() {
  TableState s;
  auto add = [&](int v) { s.values.push_back(v); };
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) add(card_owner[suit][rank]);
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) add(suit_length[seat][suit]);
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) add(auction_grid[row][column].level * 10 + auction_grid[row][column].call);
  for (int trick = 1; trick <= 13; ++trick)
    for (int pos = 1; pos <= 4; ++pos) {
      // Slots not yet played count as 0, whatever trick_table still holds there after a step back.
      // With current_trick 3 and trick_position 2, tricks 1 and 2 and the first card of trick 3
      // are recorded.
      const bool played = trick < current_trick || (trick == current_trick && pos < trick_position);
      add(played ? card_code(trick_table[trick][pos].suit, trick_table[trick][pos].rank) : 0);
      add(played ? trick_table[trick][pos].player : 0);
    }
  // next_call_index and next_card_index are included, so a step back must also rewind the place in
  // the recorded calls and cards.
  for (int v : {current_trick, trick_position, pass_count, contract_level, last_bid_strain, last_bidder, doubling,
                tricks_needed, trump, declarer, seat_to_act, ns_tricks, ew_tricks, auction_row, auction_column,
                next_call_index, next_card_index})
    add(v);
  return s;
}

class HandLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("hand-layout");
    saved_folder_ = platform::program_folder();
    fs::create_directories(folder_ / "hands" / "tst");
    platform::set_program_folder(folder_);
    pack_offset = pack_end = -1;  // read the file itself, not a pack member
    language_id = 3;
    set_language_strings();
    pictures_of_cards = -1;
    animate_cards = -1;
    confirm_end_of_trick = -1;
    sound_on = -1;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
  }
  void TearDown() override {
    platform::kill_timer(play_window, trick_pause_timer);
    trick_pause_count = 0;
    program_mode = 0;
    hand_layout_loaded = 0;
    pictures_of_cards = 1;
    animate_cards = 1;
    platform::set_program_folder(saved_folder_);
    fs::remove_all(folder_);
  }

  // Writes the description as a single-hand file, as "dealtool hand" does, and opens it.
  void open_layout(const std::string& description) {
    HandLayoutRecord record;
    std::string error;
    ASSERT_TRUE(dealtool::parse_hand_layout(description, record, error)) << error;
    std::vector<unsigned char> bytes;
    write_hand_layout(bytes, record);
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before open_file reads it.
    std::ofstream(folder_ / "hands" / "tst" / "LAYOUT.HND", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::snprintf(current_path, sizeof current_path, "hands\\tst\\LAYOUT.HND");
    open_file();
    // Messages posted while the file opened are handled now, so that the checks and the first
    // snapshot see the finished state.
    platform::deliver_pending_messages();
    ASSERT_EQ(program_mode, 2);
    ASSERT_EQ(hand_layout_loaded, 1);
  }
  // The state a step leaves, once the pause of a trick it completed is over
  // (as the next step would end it first).
  static TableState settled() {
    finish_waiting_trick();
    return table_state();
  }
  static bool enabled(int command) { return toolbar_command_enabled(command) == 1; }

  fs::path folder_, saved_folder_;
};

}  // namespace

TEST_F(HandLayout, RecordedAuctionAndPlayReadBack) {
  HandLayoutRecord written;
  std::string error;
  ASSERT_TRUE(dealtool::parse_hand_layout(layout_description(true), written, error)) << error;
  std::vector<unsigned char> bytes;
  write_hand_layout(bytes, written);
  // Keeps the deal and then clears card_owner, so that the comparison after read_hand_layout can
  // succeed only if the hands came back from the bytes.
  int owners[5][15];
  std::memcpy(owners, card_owner, sizeof owners);
  std::memset(card_owner, 0, sizeof card_owner);
  // The first byte marks the kind of file and is not part of what read_hand_layout reads, so the
  // stream starts one byte later.
  open_content_bytes(bytes.data() + 1, bytes.size() - 1);
  read_hand_layout();
  EXPECT_EQ(std::memcmp(owners, card_owner, sizeof owners), 0);
  EXPECT_EQ(hand_layout_record.dealer, 2);
  EXPECT_EQ(hand_layout_record.call_count, 10);
  // Calls are indexed from 0, and a bid is ten times its level plus its strain: 1S is 1 * 10 + 1 =
  // 11.
  EXPECT_EQ(hand_layout_record.calls[1], 11);  // 1S
  EXPECT_EQ(hand_layout_record.calls[6], 3);   // XX
  EXPECT_EQ(hand_layout_record.card_count, 52);

  // A damaged record is no record; the layout stands.
  std::vector<unsigned char> damaged = bytes;
  // The 52 cards take the last 52 bytes, one each, so their count lies just before them, 53 bytes
  // from the end.
  damaged[bytes.size() - 52 - 1] = 60;  // the card count
  open_content_bytes(damaged.data() + 1, damaged.size() - 1);
  read_hand_layout();
  EXPECT_EQ(hand_layout_record.dealer, 0);
  EXPECT_EQ(std::memcmp(owners, card_owner, sizeof owners), 0);

  // The tool refuses what the layout could not step through.
  const std::string text = layout_description(false);
  // Only the four lines of hands, to which each case below adds its own auction and play.
  const std::string hands = text.substr(0, text.find("auction"));
  EXPECT_FALSE(dealtool::parse_hand_layout(hands + "auction N 1S 1H\n", written, error)) << "an insufficient bid";
  EXPECT_FALSE(dealtool::parse_hand_layout(hands + "auction N 1S P X\n", written, error)) << "a double of partner";
  EXPECT_FALSE(dealtool::parse_hand_layout(hands + "auction N P P P P P\n", written, error)) << "after the end";
  // After 1S by North and three passes East leads. The ace of spades is legal only if the shuffle
  // gave it to East, so acceptance counts as a failure only when card_owner names another seat.
  // The && reads card_owner after the parse has run.
  EXPECT_FALSE(dealtool::parse_hand_layout(hands + "auction N 1S P P P\nplay SA\n", written, error) &&
               card_owner[1][14] != 4)
      << "a card of another seat than East's";
  EXPECT_FALSE(dealtool::parse_hand_layout(hands + "auction W P P P P\nplay SA\n", written, error))
      << "no play after a passed-out auction";
}

TEST_F(HandLayout, StepsForwardThroughCallsAndCardsAndBackToTheStart) {
  open_layout(layout_description(true));
  EXPECT_EQ(call_count, 10);
  EXPECT_EQ(card_list[0], 52);
  EXPECT_EQ(dealer, 2);
  EXPECT_EQ(seat_to_act, 2);
  EXPECT_TRUE(enabled(1064)) << "next: recorded calls";
  EXPECT_FALSE(enabled(1030)) << "back: nothing to take back";

  // states[k] is the table after k steps, with the start at index 0: 63 snapshots for 10 calls and
  // 52 cards. The walks back and forward again are checked against this list.
  std::vector<TableState> states{settled()};
  const int steps = 10 + 52;
  for (int k = 1; k <= steps; ++k) {
    step_forward();
    states.push_back(settled());
    EXPECT_TRUE(enabled(1030)) << "back after step " << k;
  }
  EXPECT_FALSE(enabled(1064)) << "nothing recorded is left";
  // With West dealing, four calls fill a row, so the tenth call stands in row 3, column 2. A pass
  // is level 0, call 1.
  EXPECT_EQ(auction_grid[3][2].level * 10 + auction_grid[3][2].call, 1) << "the last pass";
  // Three hearts needs 6 + 3 = 9 tricks.
  EXPECT_EQ(tricks_needed, 9);
  EXPECT_EQ(trump, 2);
  EXPECT_EQ(declarer, 4) << "East named hearts first";
  EXPECT_EQ(doubling, 4);
  // One past the thirteenth trick marks the play as over.
  EXPECT_EQ(current_trick, 14);
  EXPECT_EQ(ns_tricks + ew_tricks, 13);
  step_forward();
  EXPECT_EQ(settled(), states.back()) << "next at the end changes nothing";

  for (int k = steps - 1; k >= 0; --k) {
    step_back();
    ASSERT_EQ(settled(), states[static_cast<std::size_t>(k)]) << "back to step " << k;
  }
  EXPECT_FALSE(enabled(1030));
  EXPECT_TRUE(enabled(1064));

  // Forward again, k steps from the start, is the first run's state k.
  for (int k = 1; k <= steps; ++k) {
    step_forward();
    ASSERT_EQ(settled(), states[static_cast<std::size_t>(k)]) << "replay to step " << k;
  }
  // Restart goes back to the layout's start; run to end to its last card.
  restart_deal();
  EXPECT_EQ(settled(), states.front());
  run_to_end();
  EXPECT_EQ(settled(), states.back());
  restart_deal();
  // Twelve steps are the ten calls and the first two cards, so the saved image shows a trick in
  // progress. No check reads the image.
  for (int k = 1; k <= 12; ++k) step_forward();
  EXPECT_EQ(settled(), states[12]);
  repaint_play_window(1);
  offscreen_canvas().save_png(test_support::output_folder() / "hand_layout_step_12.png");
}

TEST_F(HandLayout, APassedOutAuctionStepsToItsEndAndBack) {
  const std::string text = layout_description(false);
  open_layout(text.substr(0, text.find("auction")) + "auction N P P P P\n");
  const TableState start = settled();
  for (int k = 0; k < 4; ++k) step_forward();
  EXPECT_EQ(pass_count, 3);
  EXPECT_EQ(tricks_needed, 0);
  EXPECT_EQ(seat_to_act, 0);
  EXPECT_TRUE(enabled(1064)) << "a passed-out auction keeps Next on, in a hand layout too";
  for (int k = 0; k < 4; ++k) step_back();
  EXPECT_EQ(settled(), start);
}

TEST_F(HandLayout, AFileWithoutARecordIsALayoutWithNothingToStep) {
  const std::string text = layout_description(false);
  // The description ends after the hands, so nothing is recorded, and a step in either direction
  // must leave the table as it was.
  open_layout(text.substr(0, text.find("auction")));
  EXPECT_EQ(call_count, 0);
  EXPECT_EQ(card_list[0], 0);
  EXPECT_FALSE(enabled(1064));
  const TableState start = settled();
  step_forward();
  step_back();
  EXPECT_EQ(settled(), start);
}

TEST_F(HandLayout, WithCardPicturesAndFlightsTheStepsAgree) {
  // The temporary program folder has no resources of its own, so it links to the source content.
  // remove_all in TearDown deletes the link and does not follow it into the real folder.
  fs::create_directory_symlink(fs::path(SELVARIN_SOURCE_CONTENT) / "resources", folder_ / "resources");
  pictures_of_cards = 1;
  animate_cards = 1;
  animation_delay = 0;
  load_deck_bitmaps();
  open_layout(layout_description(true));
  std::vector<TableState> states{settled()};
  // Twenty steps are ten calls and ten cards, so the walk back crosses the ends of two completed
  // tricks and starts inside a third.
  for (int k = 1; k <= 20; ++k) {
    step_forward();
    states.push_back(settled());
  }
  repaint_play_window(1);
  offscreen_canvas().save_png(test_support::output_folder() / "hand_layout_pictures.png");
  for (int k = 19; k >= 0; --k) {
    step_back();
    ASSERT_EQ(settled(), states[static_cast<std::size_t>(k)]) << "back to step " << k;
  }
  run_to_end();
  EXPECT_EQ(current_trick, 14);
  restart_deal();
  EXPECT_EQ(settled(), states.front());
}
