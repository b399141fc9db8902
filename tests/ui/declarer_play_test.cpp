// A declarer-play deal played through the table window with synthetic clicks
// and keys under the manual clock: cards fly, tricks pause and end, the result
// box waits for a key, and the rules that keep a pause from playing a card.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/declarer_play.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/token_state.h"
#include "shell/command_ids.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_input.h"
#include "table/table_painter.h"
#include "table/toolbar.h"

namespace fs = std::filesystem;

namespace {

// The deal tests' sample: four spades by South, North the dummy, West leading
// the club king from a short defence script with one rule.
std::vector<unsigned char> fixture_deal() { return deal_test::sample_deal_bytes(); }

class DeclarerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("ui-declarer-play");
    saved_folder_ = platform::program_folder();
    fs::create_directories(folder_ / "hands" / "tst");
    std::ofstream(folder_ / "HTYPES") << "TST,Test deals\r\n";
    std::vector<unsigned char> deal = fixture_deal();
    std::ofstream(folder_ / "hands" / "tst" / "TST01.S01", std::ios::binary)
        .write(reinterpret_cast<const char*>(deal.data()), static_cast<std::streamsize>(deal.size()));
    // The card decks come from the program folder's resources.
    fs::create_directory_symlink(fs::path(SELVARIN_SOURCE_CONTENT) / "resources", folder_ / "resources");
    platform::set_program_folder(folder_);
    read_hand_types();

    pictures_of_cards = 1;
    animate_cards = 1;
    animation_delay = 0;
    confirm_end_of_trick = -1;
    sound_on = -1;
    selection_screen = 0;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    load_deck_bitmaps();
    platform::show_window(play_window, platform::Show::normal);
    platform::test::reset();
    set_flight_frame_hook(nullptr);
  }

  void TearDown() override {
    set_flight_frame_hook(nullptr);
    platform::kill_timer(play_window, trick_pause_timer);
    trick_pause_count = 0;
    platform::set_program_folder(saved_folder_);
    fs::remove_all(folder_);
  }

  // Opens the deal; the program leads West's card at once.
  void open_deal() {
    std::snprintf(current_path, sizeof current_path, "hands\\tst\\TST01.S01");
    ASSERT_EQ(open_file(), 1);
    platform::deliver_pending_messages();
    ASSERT_EQ(program_mode, 1);
    ASSERT_EQ(current_trick, 1);
    ASSERT_EQ(trick_position, 2) << "West's lead is on the table";
  }

  static bool legal(int suit, int rank) {
    int seat = seat_to_act;
    if (card_owner[suit][rank] != seat) return false;
    int led = trick_position > 1 ? led_suit[current_trick] : 0;
    return led == 0 || suit == led || suit_length[seat][led] == 0;
  }

  // A card the student may play, with a place on the screen to click it.
  static bool playable_card(int& suit, int& rank, platform::Point& at) {
    for (int s = 1; s <= 4; ++s)
      for (int r = 2; r <= 14; ++r) {
        if (!legal(s, r)) continue;
        const platform::Rect& box = card_rects[s][r];
        if (box.empty()) continue;
        suit = s;
        rank = r;
        at = {box.left + box.width() / 2, box.top + box.height() / 2};
        return true;
      }
    return false;
  }

  void click_a_card() {
    int suit = 0, rank = 0;
    platform::Point at;
    ASSERT_TRUE(playable_card(suit, rank, at)) << "trick " << current_trick;
    int seat = seat_to_act;
    platform::test::mouse_move(play_window, at.x, at.y);
    ASSERT_EQ(selected_suit, suit);
    ASSERT_EQ(selected_rank, rank) << "hovering a playable card selects it";
    platform::test::click(play_window, at.x, at.y);
    EXPECT_EQ(card_owner[suit][rank], -seat) << "the clicked card is played";
  }

  // Home, End and the arrows choose; Enter plays.
  void key_a_card(int trick) {
    platform::test::key(play_window, trick % 2 == 0 ? platform::key_home : platform::key_end);
    int suit = selected_suit, rank = selected_rank;
    ASSERT_TRUE(valid_rank(rank));
    ASSERT_TRUE(legal(suit, rank));
    platform::test::key(play_window, platform::key_return);
    EXPECT_LT(card_owner[suit][rank], 0);
  }

  // Clicks cards and ends the pause by a key until the second trick begins.
  void play_first_trick() {
    while (current_trick == 1) {
      if (trick_pause_count > 0) {
        platform::test::key(play_window, platform::key_space);
      } else {
        click_a_card();
      }
    }
  }

  fs::path folder_, saved_folder_;
};

TEST_F(DeclarerPlay, PlayedToTheEndByClicksAndKeysWithFlightsAndPauses) {
  open_deal();
  int saved_at_frame = 0;
  bool gather_saved = false;
  set_flight_frame_hook([&](int kind, int frame) {
    if (kind == flight_hand_to_trick && frame == 25 && saved_at_frame == 0) {
      saved_at_frame = frame;
      platform::test::save_window_png(play_window, test_support::output_folder() / "trick_in_flight.png");
    }
    if ((kind == flight_trick_to_quitted || kind == flight_trick_to_quitted_sideways) && frame == 20 &&
        current_trick == 3 && !gather_saved) {
      gather_saved = true;
      platform::test::save_window_png(play_window, test_support::output_folder() / "trick_gathered_in_flight.png");
    }
  });
  EXPECT_GT(flight_frames_total(), 0) << "the opening lead flew";

  int pauses = 0;
  int cards = 0;
  for (int guard = 0; guard < 200 && current_trick < 14 && rating_state != -2; ++guard) {
    if (trick_pause_count > 0) {
      // Nine ticks of 400 ms with "Confirm end of trick" off.
      for (int tick = 1; tick <= 8; ++tick) {
        platform::test::advance_clock(400);
        ASSERT_GT(trick_pause_count, 0) << "tick " << tick;
        ASSERT_EQ(trick_position, 5);
      }
      long frames_before = flight_frames_total();
      int trick = current_trick;
      platform::test::advance_clock(400);
      if (rating_state == -2) break;
      EXPECT_EQ(trick_pause_count, 0);
      EXPECT_EQ(current_trick, trick + 1);
      EXPECT_GT(flight_frames_total(), frames_before) << "the trick flew to the quitted row";
      ++pauses;
      continue;
    }
    ASSERT_TRUE(seat_to_act == seat_south || seat_to_act == seat_north) << "student's turn";
    long frames_before = flight_frames_total();
    if (current_trick % 3 == 0) {
      key_a_card(current_trick);
    } else {
      click_a_card();
    }
    ++cards;
    EXPECT_GT(flight_frames_total(), frames_before) << "each card flies";
    platform::deliver_pending_messages();
  }
  // Every completed trick paused; the last one's pause led to the result box.
  EXPECT_GE(pauses, 5);
  EXPECT_EQ(pauses, current_trick - 2);
  EXPECT_GE(cards, 2 * pauses);
  EXPECT_GT(saved_at_frame, 0) << "a picture of a card in flight";
  EXPECT_TRUE(gather_saved) << "a picture of a trick flying to the quitted row";
  ASSERT_TRUE(contract_made == 1 || contract_defeated == 1 || current_trick == 14);
  if (rating_state == -2) {
    // The result box blinks until a key: the timer never ends it.
    for (int tick = 0; tick < 30; ++tick) platform::test::advance_clock(400);
    EXPECT_GT(trick_pause_count, 0);
    EXPECT_EQ(rating_state, -2);
    platform::test::key(play_window, platform::key_space);
    EXPECT_EQ(trick_pause_count, 0);
    EXPECT_EQ(rating_state, 0);
  }
  EXPECT_TRUE(std::strcmp(result_word, "Correct") == 0 || std::strcmp(result_word, "Incorrect") == 0)
      << result_word;
}

// "Confirm end of trick" on, or the script holding the trick (TC H): the
// timer never ends the pause; a key does, and plays no card.
TEST_F(DeclarerPlay, WithConfirmEndOfTrickOrAHeldTrickOnlyAKeyEndsThePause) {
  struct Case {
    int confirm;
    int hold;
  };
  for (Case c : {Case{1, 0}, Case{-1, -1}}) {
    confirm_end_of_trick = c.confirm;
    open_deal();
    trick_display_h = c.hold;
    while (trick_pause_count == 0 && current_trick == 1) click_a_card();
    ASSERT_GT(trick_pause_count, 0);
    for (int tick = 0; tick < 25; ++tick) platform::test::advance_clock(400);
    EXPECT_GT(trick_pause_count, 0) << "confirm " << c.confirm;
    EXPECT_EQ(trick_position, 5);
    int held_before = cards_held(seat_south) + cards_held(seat_north);
    platform::test::key(play_window, platform::key_return);
    EXPECT_EQ(trick_pause_count, 0);
    EXPECT_EQ(current_trick, 2);
    EXPECT_EQ(cards_held(seat_south) + cards_held(seat_north), held_before) << "the key played no card";
    trick_display_h = 0;
  }
}

TEST_F(DeclarerPlay, AClickDuringAPauseEndsItAndIsNoCard) {
  confirm_end_of_trick = 1;
  open_deal();
  while (trick_pause_count == 0 && current_trick == 1) click_a_card();
  ASSERT_GT(trick_pause_count, 0);
  ASSERT_EQ(trick_position, 5);
  // Click where a card of the student's hand lies.
  int suit = 0, rank = 0;
  platform::Point at;
  for (int s = 1; s <= 4 && suit == 0; ++s)
    for (int r = 2; r <= 14; ++r)
      if (card_owner[s][r] == seat_south && !card_rects[s][r].empty()) {
        suit = s;
        rank = r;
        at = {card_rects[s][r].left + 3, card_rects[s][r].top + 5};
        break;
      }
  ASSERT_NE(suit, 0);
  platform::test::mouse_move(play_window, at.x, at.y);
  EXPECT_EQ(trick_pause_count, 1) << "a move does not end the pause";
  platform::test::click(play_window, at.x, at.y);
  EXPECT_EQ(trick_pause_count, 0);
  EXPECT_EQ(current_trick, 2);
  EXPECT_GT(card_owner[suit][rank], 0) << "the click ended the pause and played nothing";
}

TEST_F(DeclarerPlay, PressedOnACardAndReleasedElsewherePlaysNothing) {
  open_deal();
  int suit = 0, rank = 0;
  platform::Point at;
  ASSERT_TRUE(playable_card(suit, rank, at));
  platform::test::mouse_move(play_window, at.x, at.y);
  platform::test::left_down(play_window, at.x, at.y);
  EXPECT_EQ(card_click_state, 1);
  EXPECT_EQ(platform::front_window(), play_window) << "a press on the table fronts the window";
  platform::test::mouse_move(play_window, 10, 200, platform::key_flag_left);
  EXPECT_EQ(card_press_inside, 0);
  platform::test::left_up(play_window, 10, 200);
  EXPECT_EQ(card_owner[suit][rank], seat_to_act);
  EXPECT_EQ(trick_position, 2);
  // A double click plays it.
  platform::test::mouse_move(play_window, at.x, at.y);
  platform::test::double_click(play_window, at.x, at.y);
  EXPECT_LT(card_owner[suit][rank], 0);
}

TEST_F(DeclarerPlay, OnlyTheLedSuitCanBeClickedWhenHeld) {
  open_deal();
  int led = led_suit[1];
  int seat = seat_to_act;
  ASSERT_GT(suit_length[seat][led], 0);
  for (int s = 1; s <= 4; ++s) {
    if (s == led) continue;
    for (int r = 2; r <= 14; ++r) {
      if (card_owner[s][r] != seat || card_rects[s][r].empty()) continue;
      const platform::Rect& box = card_rects[s][r];
      platform::test::mouse_move(play_window, box.left + 2, box.top + 5);
      EXPECT_FALSE(selected_suit == s && selected_rank == r) << "a card off the led suit is not selected";
      platform::test::click(play_window, box.left + 2, box.top + 5);
      EXPECT_EQ(card_owner[s][r], seat);
    }
  }
  EXPECT_EQ(trick_position, 2);
}

TEST_F(DeclarerPlay, EscapeMidDealGivesIncomplete) {
  open_deal();
  click_a_card();
  platform::deliver_pending_messages();
  platform::test::key(play_window, platform::key_escape);
  EXPECT_STREQ(result_word, "Incomplete");
}

}  // namespace

namespace {

TEST_F(DeclarerPlay, KeysKeepToTheLedSuit) {
  open_deal();
  int seat = seat_to_act;
  int led = led_suit[1];
  ASSERT_EQ(seat, seat_north);
  ASSERT_GT(suit_length[seat][led], 0);
  // Up and Down move through dummy's column; Left and Right (the other
  // columns) are closed while the seat must follow.
  const unsigned keys[] = {platform::key_up,   platform::key_left, platform::key_right, platform::key_down,
                           platform::key_down, platform::key_left, platform::key_up,    platform::key_up,
                           platform::key_up,   platform::key_right};
  for (unsigned k : keys) {
    platform::test::key(play_window, k);
    EXPECT_EQ(selected_suit, led);
    ASSERT_TRUE(valid_rank(selected_rank));
    EXPECT_EQ(card_owner[selected_suit][selected_rank], seat);
  }
  platform::test::key(play_window, platform::key_home);
  EXPECT_EQ(selected_rank, 7);  // dummy's clubs are 7 6 2
  platform::test::key(play_window, platform::key_end);
  EXPECT_EQ(selected_rank, 2);
  EXPECT_EQ(trick_position, 2) << "no key above played a card";
  // A stale selection in another suit: Enter still plays a card of the led suit.
  selected_suit = led == 1 ? 2 : 1;
  selected_rank = 14;
  while (selected_rank > 2 && card_owner[selected_suit][selected_rank] != seat) --selected_rank;
  platform::test::key(play_window, platform::key_return);
  EXPECT_EQ(trick_table[1][2].player, seat);
  EXPECT_EQ(trick_table[1][2].suit, led);
}

TEST_F(DeclarerPlay, HoveringAQuittedTrickRevealsItsCards) {
  open_deal();
  play_first_trick();
  const platform::Rect& slot = quitted_trick_rects[1];
  ASSERT_FALSE(slot.empty());
  struct Case {
    int animate;
    int first_count;
  };
  for (Case c : {Case{1, 1}, Case{0, 4}}) {
    animate_cards = c.animate;
    platform::test::mouse_move(play_window, 400, 300);
    ASSERT_EQ(hovered_trick, -1);
    platform::test::mouse_move(play_window, slot.left + 2, slot.top + 10);
    EXPECT_EQ(hovered_trick, 0);
    EXPECT_EQ(trick_reveal_count, c.first_count);
    EXPECT_EQ(platform::timer_running(play_window, trick_reveal_timer), c.animate == 1);
    for (int tick = 0; tick < 5; ++tick) platform::test::advance_clock(500);
    EXPECT_EQ(trick_reveal_count, 4);
    EXPECT_FALSE(platform::timer_running(play_window, trick_reveal_timer));
  }
  animate_cards = 1;
}

}  // namespace

namespace {

TEST_F(DeclarerPlay, TakingBackFliesTheTrickBackThenTheCard) {
  open_deal();
  play_first_trick();
  platform::deliver_pending_messages();
  std::vector<int> kinds;
  set_flight_frame_hook([&](int kind, int frame) {
    if (frame == 1) kinds.push_back(kind);
  });
  undo_card();
  platform::deliver_pending_messages();
  ASSERT_FALSE(kinds.empty());
  // Any card of the next trick goes back first; then the finished trick flies
  // from the quitted row to the middle, and after it a card of it to its hand.
  std::string order;
  for (int kind : kinds) order += static_cast<char>('0' + kind);
  std::size_t trick_back = order.find_first_of("68");
  ASSERT_NE(trick_back, std::string::npos) << order;
  EXPECT_NE(order.find('5', trick_back), std::string::npos) << order;
  EXPECT_EQ(current_trick, 1);
}

}  // namespace

namespace {

// Opening a file closes the board and claim buttons but leaves the pictures
// and played-cards buttons to the view rules: a declarer-play deal has no
// later step that would open them again.
TEST_F(DeclarerPlay, ViewButtonsStayOpenWhenADealIsOpened) {
  reset_view_buttons();
  open_deal();
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_show_played_cards), 1);
}

}  // namespace

namespace {

TEST_F(DeclarerPlay, NoFlightWithAnimationOffOrTextHandsAndTheTrickStillPauses) {
  struct Case {
    int pictures;
    int animate;
  };
  for (Case c : {Case{1, 0}, Case{-1, 1}}) {
    pictures_of_cards = c.pictures;
    animate_cards = c.animate;
    open_deal();
    long frames = flight_frames_total();
    for (int guard = 0; guard < 8 && trick_pause_count == 0; ++guard) {
      platform::test::key(play_window, platform::key_end);
      platform::test::key(play_window, platform::key_return);
    }
    EXPECT_GT(trick_pause_count, 0) << "pictures " << c.pictures;
    EXPECT_EQ(trick_position, 5);
    EXPECT_EQ(flight_frames_total(), frames) << "pictures " << c.pictures;
    platform::test::key(play_window, platform::key_space);
    EXPECT_EQ(current_trick, 2);
  }
  pictures_of_cards = 1;
  animate_cards = 1;
}

TEST_F(DeclarerPlay, AWaitingKeyStopsAFlightAndStillActs) {
  open_deal();
  int suit = 0, rank = 0;
  platform::Point at;
  ASSERT_TRUE(playable_card(suit, rank, at));
  platform::test::mouse_move(play_window, at.x, at.y);
  std::vector<int> frames_of_flights;
  set_flight_frame_hook([&](int kind, int frame) {
    if (kind == flight_hand_to_trick && frame == 1) frames_of_flights.push_back(0);
    if (kind == flight_hand_to_trick) frames_of_flights.back() = frame;
  });
  // The key waits in the queue while the click plays the card.
  platform::test::queue_input(play_window, platform::msg_key_down, platform::key_escape, 0);
  play_window_button_down(play_window, 0, at.x, at.y, platform::key_flag_left);
  play_window_button_up(play_window, at.x, at.y, 0);
  ASSERT_FALSE(frames_of_flights.empty());
  EXPECT_EQ(frames_of_flights[0], 1) << "the flight stopped at its first frame";
  EXPECT_LT(card_owner[suit][rank], 0) << "the card is played all the same";
  EXPECT_EQ(flying_suit, 0);
  platform::deliver_pending_messages();
  EXPECT_STREQ(result_word, "Incomplete") << "the waiting Escape acted after the flight";
}

}  // namespace
